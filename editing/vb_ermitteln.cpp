/*
 * Builds the dialog in which the user picks a kind of recurring entry and sees the document block
 * it belongs to. The constructor lays out the fifteen radio buttons in their group boxes, adds the
 * result row, and fixes the result label's width. Only then does it check the start kind. Turning
 * a button on runs C_RDBT_Click, which shows the block's name from m_blocknamen and keeps the
 * block in V_WD_gewaehlterBlock for the caller to read after OK. `radio` maps each block to its
 * button; the constructor and the event filter both reach buttons through it.
 */
#include "editing/vb_ermitteln.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vetlon {

namespace {
// One row of a group box: the button's object name, the block it chooses, and its label text. The
// '&' in the label text marks the mnemonic letter.
struct Zeile {
    const char* name;
    Dateiblock block;
    const char* text;
};
// A group box's title and its rows, in the order they are shown.
struct Gruppe {
    const char* titel;
    std::vector<Zeile> zeilen;
};

// The kinds in the group boxes they stand in, from top to bottom.
std::vector<Gruppe> artengruppen()
{
    // Order matters here: groups are laid out top to bottom and rows within a group likewise. The
    // first row of the first two groups gets a note beneath it.
    return {
        {"Täglich und wöchentlich wiederkehrende Vetlone.",
         {{"C_RDBT_Alle_x_Tage", BlockAlleXTage, "Jeden &x.ten Tag bzw. jede x.te Woche, z. B. alle 12 Tage oder alle 5 Wochen."},
          {"C_RDBT_Woechentlich", BlockWoechentlich, "&Wöchentlich, z. B. jeden Montag oder jeden Dienstag."},
          {"C_RDBT_2woechentlich", BlockZweiwoechentlich, "&Zweiwöchentlich,  z. B. alle 2 Wochen Donnerstags."},
          {"C_RDBT_4woechentlich", BlockVierwoechentlich, "&Vierwöchentliche Vetlone, z. B. alle 4 Wochen Freitags."},
          {"C_RDBT_6woechentlich", BlockSechswoechentlich, "&Sechswöchentliche Vetlone, z. B. alle 6 Wochen Sonntags."}}},
        {"(x-) monatlich bzw. (x-) jährlich wiederkehrende Vetlone.",
         {{"C_RDBT_X_Wochentag", BlockXWoTag, "M&onatlicher Vetlon nach Wochentag, z. B. jeden dritten Freitag in jedem  Monat."},
          {"C_RDBT_Monatlich", BlockMonatlich, "&Monatlicher Vetlon, z. B. jeder dritte Tag im Monat oder der vorletze Tag im Monat."},
          {"C_RDBT_Alle_x_Monate", BlockAlleXMonate, "A&lle x Monate/Jahre, z. B. alle 3 Monate oder alle zwei Jahre."}}},
        {"Jedes Jahr wiederkehrende Vetlone. => Siehe auch zweite Zeile des ersten monatlichen Vetlons!",
         {{"C_RDBT_Geburtstag", BlockGeburtstage, "&Geburtstag. (Mit Angabe, wie alt das Geburtstagskind wird.)"},
          {"C_RDBT_Namenstag", BlockNamenstage, "&Namenstag."},
          {"C_RDBT_Jaehrlich", BlockJaehrlich, "&Jährlicher Vetlon, z. B.  \"Am 6. Dezember ist Nikolaus.\""},
          {"C_RDBT_Seit_x_Jahren", BlockSeitXJahren,
           "J&ährlicher Vetlon mit \"Alters\"-Angabe, z. B. \"Vor 5 Jahren haben wir uns kennengelernt.\""},
          {"C_RDBT_Todestag", BlockTodestage, "&Todestag einer Person. (Optional mit Angabe, der wievielte Todestag es ist.)"}}},
        {"Ferienvetlone.", {{"C_RDBT_Ferien", BlockFerien, "&Ferienbeginn und -ende."}}},
        {"Vetlone ohne Wiederholung.", {{"C_RDBT_Einmalig", BlockEinmalig, "&Ein Vetlon, der nur an einem Tag fällig wird."}}},
    };
}
} // namespace

TC_FORM_VB_ermitteln::TC_FORM_VB_ermitteln(QWidget* owner, const QStringList& blocknamen,
                                           std::optional<Dateiblock> gewaehlt)
    : Dialograhmen(owner), m_blocknamen(blocknamen)
{
    setObjectName(QStringLiteral("C_FORM_VB_ermitteln"));
    setWindowTitle(QStringLiteral("Vetlonblock ermitteln"));
    setzeBezug(Bezug::Eigenes, owner);
    auto* haupt = new QVBoxLayout(inhalt());
    artenAnlegen(haupt);
    ergebnisreiheAnlegen(haupt);
    ergebnisbreiteFestlegen();

    // Without a preselected block, the one-time kind is checked. The connection made in
    // artenAnlegen is already in place, so checking the button runs C_RDBT_Click as well.
    const Dateiblock start = gewaehlt.value_or(BlockEinmalig);
    radio[start]->setChecked(true);
    // Makes sure the label shows the start kind's name rather than the last name left there by the
    // width measurement.
    C_RDBT_Click(start);
}

void TC_FORM_VB_ermitteln::artenAnlegen(QVBoxLayout* haupt)
{
    const std::vector<Gruppe> gruppen = artengruppen();
    // The fifteen kinds are one choice, whichever group box each stands in.
    auto* arten = new QButtonGroup(this);
    arten->setExclusive(true);
    auto* ueberschrift = new QLabel(QStringLiteral("Bitte wählen Sie die gewünschte Vetlonart/Vetlonwiederholung aus."), inhalt());
    ueberschrift->setObjectName(QStringLiteral("C_LB_Ueberschrift"));
    haupt->addWidget(ueberschrift);
    for (size_t g = 0; g < gruppen.size(); ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(gruppen[g].titel), inhalt());
        auto* spalte = new QVBoxLayout(box);
        for (size_t z = 0; z < gruppen[g].zeilen.size(); ++z) {
            const Zeile& zeile = gruppen[g].zeilen[z];
            auto* reihe = new QHBoxLayout;
            auto* rb = new QRadioButton(box);
            rb->setObjectName(QString::fromLatin1(zeile.name));
            // Both the tag and the button group id are the block number, so the button and its
            // text can be traced back to the block.
            setzeTag(rb, blocknummer(zeile.block));
            arten->addButton(rb, blocknummer(zeile.block));
            QString text = QString::fromUtf8(zeile.text);
            // Only the yearly kind's text changes, e.g. "Am 6. Dezember" becomes "Am 06.
            // Dezember". QString::replace edits `text` in place and returns it.
            auto* zwilling = new Zwillingstext(zeile.block == BlockJaehrlich ? text.replace(QStringLiteral("6."), QStringLiteral("06."))
                                                                : text,
                                               Zwillingstext::Art::Gebunden, box, rb);
            setzeTag(zwilling, blocknummer(zeile.block));
            reihe->addWidget(rb);
            reihe->addWidget(zwilling, 1);
            spalte->addLayout(reihe);
            radio[zeile.block] = rb;
            // Only the switching-on edge acts. In the exclusive group, the button that is turned
            // off emits toggled(false), and that is ignored.
            connect(rb, &QRadioButton::toggled, this, [this, b = zeile.block](bool an) {
                if (an)
                    C_RDBT_Click(b);
            });
            // This note sits under the first row of the first group, above the four weekly kinds
            // that follow.
            if (g == 0 && z == 0) {
                auto* hinweis = new QLabel(QStringLiteral("- Die 4 nachfolgenden Vetlonarten können auch mit der oberen "
                                                          "Vetlonart erstellt werden -"),
                                           box);
                hinweis->setObjectName(QStringLiteral("C_LB_Hinweis_x_woechentlich"));
                spalte->addWidget(hinweis);
            }
            // This note sits under the first row of the second group. The event filter lets a
            // click on it choose that row's kind.
            if (g == 1 && z == 0) {
                C_LB_Hinweis_monatl_jaehrl = new QLabel(
                    QStringLiteral("- Jährlicher Vetlon: Der obige Vetlon mit bestimmten Monat, z. B. erster Montag im Mai."), box);
                C_LB_Hinweis_monatl_jaehrl->setObjectName(QStringLiteral("C_LB_Hinweis_monatl_jaehrl"));
                C_LB_Hinweis_monatl_jaehrl->setToolTip(QStringLiteral(
                    "Bei dieser Vetlonart kann sowohl ein monatlicher als auch ein jährlicher Vetlon eingegeben werden."));
                C_LB_Hinweis_monatl_jaehrl->installEventFilter(this);
                spalte->addWidget(C_LB_Hinweis_monatl_jaehrl);
            }
        }
        haupt->addWidget(box);
    }
}

void TC_FORM_VB_ermitteln::ergebnisreiheAnlegen(QVBoxLayout* haupt)
{
    auto* ergebnisReihe = new QHBoxLayout;
    auto* hinweis = new QLabel(QStringLiteral("Die gewählte Vetlonart  entspricht dem Vetlonblock:"), inhalt());
    hinweis->setObjectName(QStringLiteral("C_LB_Hinweis"));
    C_LB_Vetlonblock = new QLabel(inhalt());
    C_LB_Vetlonblock->setObjectName(QStringLiteral("C_LB_Vetlonblock"));
    ergebnisReihe->addWidget(hinweis);
    ergebnisReihe->addWidget(C_LB_Vetlonblock, 1);
    C_PSBT_OK = new QPushButton(QStringLiteral("O&K"), inhalt());
    C_PSBT_OK->setObjectName(QStringLiteral("C_PSBT_OK"));
    C_PSBT_OK->setDefault(true);
    C_PSBT_Abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), inhalt());
    C_PSBT_Abbrechen->setObjectName(QStringLiteral("C_PSBT_Abbrechen"));
    ergebnisReihe->addWidget(C_PSBT_OK);
    ergebnisReihe->addWidget(C_PSBT_Abbrechen);
    haupt->addLayout(ergebnisReihe);
    connect(C_PSBT_OK, &QPushButton::clicked, this, &TC_FORM_VB_ermitteln::C_PSBT_OKClick);
    // Cancel closes the dialog as rejected. V_WD_gewaehlterBlock then still holds the last kind
    // that was chosen.
    connect(C_PSBT_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TC_FORM_VB_ermitteln::ergebnisbreiteFestlegen()
{
    // The dialog's size is fixed where it fits, so the result label keeps room for the longest
    // block name, whichever kind is chosen.
    int breiteste = 0;
    // Each name is set on the label in turn and its width hint read, so the minimum width fits the
    // widest one. With no names the width stays 0.
    for (const QString& name : m_blocknamen) {
        C_LB_Vetlonblock->setText(name);
        breiteste = std::max(breiteste, C_LB_Vetlonblock->sizeHint().width());
    }
    C_LB_Vetlonblock->setMinimumWidth(breiteste);
}

void TC_FORM_VB_ermitteln::C_RDBT_Click(Dateiblock block)
{
    // QStringList::value gives an empty string for a block number outside m_blocknamen, so the
    // label goes blank instead of failing.
    C_LB_Vetlonblock->setText(m_blocknamen.value(blocknummer(block)));
    V_WD_gewaehlterBlock = block;
}

void TC_FORM_VB_ermitteln::C_PSBT_OKClick()
{
    accept();
}

bool TC_FORM_VB_ermitteln::eventFilter(QObject* obj, QEvent* e)
{
    // The note about yearly x-th weekdays chooses the radio button above it.
    if (obj == C_LB_Hinweis_monatl_jaehrl && e->type() == QEvent::MouseButtonRelease) {
        // Checking the button runs C_RDBT_Click through its toggled connection, just as a click on
        // the button itself would.
        radio[BlockXWoTag]->setFocus();
        radio[BlockXWoTag]->setChecked(true);
        // The release is consumed, so the label handles it no further.
        return true;
    }
    // Every other event, and every other watched object, goes on to the base dialog's filter.
    return Dialograhmen::eventFilter(obj, e);
}

} // namespace vetlon
