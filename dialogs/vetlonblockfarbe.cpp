// The block colour dialog: the default colour code of each display block.
#include "dialogs/vetlonblockfarbe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QVBoxLayout>

#include "evaluation/blockarten.h"
#include "evaluation/tabellen.h"
#include "settings/farbwert.h"

namespace vetlon {

// Built once on the first call and kept for the program's run. A name's row is its colour code,
// the index that farbeintragZeichnen looks up in V_IN_Farbtabelle.
const QStringList& farbnamen()
{
    static const QStringList namen{
        QStringLiteral("Standardfarbe"), QStringLiteral("Schwarz"),  QStringLiteral("Dunkelrot"),
        QStringLiteral("Grün"),          QStringLiteral("Olivgrün"), QStringLiteral("Marineblau"),
        QStringLiteral("Purpur"),        QStringLiteral("Blaugrün"), QStringLiteral("Grau"),
        QStringLiteral("Silber"),        QStringLiteral("Rot"),      QStringLiteral("Gelbgrün"),
        QStringLiteral("Gelb"),          QStringLiteral("Blau"),     QStringLiteral("Violett"),
        QStringLiteral("Aquamarin"),     QStringLiteral("Weiß"),     QStringLiteral("Orange")};
    return namen;
}

namespace {

// Draws each row of the open drop-down with farbeintragZeichnen, the row number serving as the
// colour code.
class Farbdelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Focus counts as marked too, so the row under the keyboard cursor is highlighted like a
        // selected one.
        const bool markiert = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        farbeintragZeichnen(*p, option.rect, index.row(), index.data().toString(), markiert, option.palette);
    }

    // Widens Qt's width by 35 px for the colour field left of the name.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Every entry has the same fixed height, whatever the font.
        return {QStyledItemDelegate::sizeHint(option, index).width() + 35, kFarbzeilenhoehe};
    }
};

} // namespace

// Draws only inside `rechteck`, in its own coordinates, so the same routine serves the rows of the
// open list and the edit field of the closed box.
void farbeintragZeichnen(QPainter& p, const QRect& rechteck, int code, const QString& text, bool markiert,
                         const QPalette& palette)
{
    // Pen and brush are changed below; save and restore leave the caller's painter as it was.
    p.save();
    p.fillRect(rechteck, palette.color(markiert ? QPalette::Highlight : QPalette::Base));
    p.setPen(palette.color(markiert ? QPalette::HighlightedText : QPalette::Text));
    // The name starts 35 px right of the edge, after the field; the width is clamped at zero for a
    // rectangle narrower than that.
    p.drawText(QRect(rechteck.left() + 35, rechteck.top() + 1, std::max(0, rechteck.width() - 35), rechteck.height() - 1),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    // A code outside the table gets its name but no colour field.
    if (code >= 0 && code < int(V_IN_Farbtabelle.size())) {
        // The field from the left edge to x = 30, one pixel in from the top and the bottom and
        // one to the right, framed by a one-pixel line.
        const QRect feld(QPoint(rechteck.left() + 1, rechteck.top() + 1), QPoint(rechteck.left() + 30, rechteck.bottom() - 1));
        p.fillRect(feld, farbeAusBgr(V_IN_Farbtabelle[std::size_t(code)]));
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // Width 0 is a one-pixel cosmetic pen, and drawRect with it covers one pixel more to the
        // right and below, so the frame is shrunk by one to stay on the field's edge.
        p.drawRect(feld.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

Farbliste::Farbliste(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // The delegate has the combo box as parent and is deleted with it.
    setItemDelegate(new Farbdelegat(this));
    addItems(farbnamen());
    // Eighteen visible entries show every code 0..17 at once, without scrolling.
    setMaxVisibleItems(18);
}

// The style draws the frame and arrow with text and icon emptied; then the current entry is
// painted with its colour field into the edit area, marked while the box has focus.
void Farbliste::paintEvent(QPaintEvent* e)
{
    (void)e;
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With no entry selected (index -1) only the empty frame is drawn.
    if (currentIndex() >= 0)
        farbeintragZeichnen(p, feld, currentIndex(), currentText(), hasFocus(), palette());
}

TC_FORM_Vetlonblockfarbe::TC_FORM_Vetlonblockfarbe(QWidget* owner) : Dialograhmen(owner)
{
    setObjectName(QStringLiteral("C_FORM_Vetlonblockfarbe"));
    setWindowTitle(QStringLiteral("Vetlonblockfarbe"));
    // Title, system menu, minimise and close, but no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* spalte = new QVBoxLayout(inhalt());
    spalte->setContentsMargins(8, 6, 8, 8);
    C_GRBX_Blockfarbe = new QGroupBox(QStringLiteral("Standardfarbe für Vetlonblöcke festlegen"), inhalt());
    C_GRBX_Blockfarbe->setObjectName(QStringLiteral("C_GRBX_Blockfarbe"));
    auto* raster = new QGridLayout(C_GRBX_Blockfarbe);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(0);
    // Equal stretch, so the three columns share the group box's width evenly.
    for (int s = 0; s < 3; ++s)
        raster->setColumnStretch(s, 1);
    spalte->addWidget(C_GRBX_Blockfarbe, 1);

    // Three columns of eight, each name above its list; the settings keep the codes by the
    // kind's number, not by the lists' names.
    QList<QWidget*> farbziele;
    for (Anzeigeblock art : kAlleAnzeigebloecke) {
        const int tag = blocknummer(art);
        const QLatin1String name(kAnzeigearten[art].farbliste);
        auto* liste = new Farbliste(C_GRBX_Blockfarbe);
        liste->setObjectName(QStringLiteral("C_CMBX_") + name);
        setzeTag(liste, tag);
        liste->setToolTip(art == AnzeigeTipps ? QStringLiteral("Standardfarbe für die Tipps in Vetlon festlegen")
                                              : QStringLiteral("Standardfarbe für den Vetlonblock ") + V_ST_Blocknamen[art] +
                                                    QStringLiteral(" festlegen"));
        auto* beschriftung = new QLabel(V_ST_Blocknamen[art] + QLatin1Char(':'), C_GRBX_Blockfarbe);
        beschriftung->setObjectName(QStringLiteral("C_LABL_") + name);
        beschriftung->setBuddy(liste);
        beschriftung->setContentsMargins(0, 5, 0, 1);
        // The tag picks the grid cell: tag 10 puts its label in row 10 % 8 * 2 = 4 and its list in
        // row 5, both in column 10 / 8 = 1.
        const int zeile = tag % 8 * 2;
        const int spalteNr = tag / 8;
        raster->addWidget(beschriftung, zeile, spalteNr);
        raster->addWidget(liste, zeile + 1, spalteNr);
        // `listen` is indexed by the kind, not by the tag; laden, uebernehmen and the Standard
        // button all go through it.
        listen[art] = liste;
        farbziele << liste;
    }
    setzeFarbziele(farbziele);

    auto knopf = [this](const char* name, const QString& text) {
        auto* k = new QPushButton(text, inhalt());
        k->setObjectName(QLatin1String(name));
        // Without auto-default a focused button does not take Enter for itself; only OK is the
        // default.
        k->setAutoDefault(false);
        return k;
    };
    C_PSBT_Standard = knopf("C_PSBT_Standard", QStringLiteral("Alle Vetlonblöcke auf die &Standardfarbe von Vetlon setzen"));
    C_PSBT_Ok = knopf("C_PSBT_Ok", QStringLiteral("&Ok"));
    C_PSBT_Abbruch = knopf("C_PSBT_Abbruch", QStringLiteral("&Abbrechen"));
    C_PSBT_Ok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(C_PSBT_Standard);
    knoepfe->addStretch(1);
    knoepfe->addWidget(C_PSBT_Ok);
    knoepfe->addWidget(C_PSBT_Abbruch);
    spalte->addLayout(knoepfe);

    connect(C_PSBT_Standard, &QPushButton::clicked, this, [this] { C_PSBT_StandardClick(); });
    connect(C_PSBT_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(C_PSBT_Abbruch, &QPushButton::clicked, this, &QDialog::reject);

    resize(571, 459);
    listen[AnzeigeGeburtstage]->setFocus();
}

void TC_FORM_Vetlonblockfarbe::laden(const Anzeigetabelle<int>& codes)
{
    for (Anzeigeblock art : kAlleAnzeigebloecke) {
        const int code = codes[art];
        // A stored code outside 0..count-1, such as -1 or 25, selects row 0, the standard colour.
        listen[art]->setCurrentIndex(code >= 0 && code < listen[art]->count() ? code : 0);
    }
}

void TC_FORM_Vetlonblockfarbe::uebernehmen(Anzeigetabelle<int>& codes) const
{
    // currentIndex is -1 only for an empty list; max then stores 0.
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        codes[art] = std::max(0, listen[art]->currentIndex());
}

// Sets every list to code 0; nothing is stored until uebernehmen reads the lists.
void TC_FORM_Vetlonblockfarbe::C_PSBT_StandardClick()
{
    for (Farbliste* liste : listen)
        liste->setCurrentIndex(0);
}

} // namespace vetlon
