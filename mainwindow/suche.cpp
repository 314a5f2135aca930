/*
 * Finds text in the main appointment display. textSuchen is the bare match, optionally whole-word
 * and case-sensitive. Suchlauf keeps the first and the last hit across calls, so that after
 * wrapping past the text's end it reports the end of the search when the run reaches its first hit
 * again. Suchdialog is the non-modal input. Anzeigesuche ties it to the display and to the
 * find-next action: it takes the display's text and selection, lets Suchlauf choose the next hit
 * and selects it, or shows the message and, in those cases, reopens the dialog.
 */
#include "mainwindow/suche.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/vetlonanzeige.h"
#include "platform/gui/fensterrahmen.h"

namespace vetlon {

namespace {

// The underscore counts as part of a word, so "Haus" is no whole word in "Haus_1".
bool wortzeichen(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

int textSuchen(const QString& text, const QString& such, int von, int bis, Suchoptionen o)
{
    // An empty pattern would match at every position.
    if (such.isEmpty())
        return -1;
    bis = std::min<int>(bis, int(text.size()));
    const Qt::CaseSensitivity cs = o.grossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Each step goes on from p + 1, so overlapping hits are tried. The loop stops at the first hit
    // that would end past bis, because every later hit starts further right.
    for (int p = int(text.indexOf(such, std::max(0, von), cs)); p >= 0 && p + such.size() <= bis;
         p = int(text.indexOf(such, p + 1, cs))) {
        if (!o.ganzesWort)
            return p;
        const int e = p + int(such.size());
        // Example: "Hausarzt Haus", whole word "Haus". p = 0 fails on the 'a' after it; p = 9 has
        // a blank on its left and the text's end on its right, so 9 is returned.
        const bool links = p == 0 || !wortzeichen(text[p - 1]);
        const bool rechts = e >= text.size() || !wortzeichen(text[e]);
        if (links && rechts)
            return p;
    }
    return -1;
}

Suchlauf::Ergebnis Suchlauf::suchen(const QString& text, int auswahlStart, int auswahlLaenge,
                                    const QString& suchtext, Suchoptionen o)
{
    const int n = int(suchtext.size());
    // The selection is itself a hit only when it has the pattern's length and a match starts
    // exactly at its start.
    const bool auswahlTreffer = auswahlLaenge > 0 && auswahlLaenge == n
        && textSuchen(text, suchtext, auswahlStart, auswahlStart + auswahlLaenge, o) == auswahlStart;

    // A run that begins on a selected hit counts that hit as its first, so the search ends when it
    // comes back to it.
    if (V_IN_ErsterTreffer == -1 && auswahlTreffer) {
        V_ST_Suchtext = suchtext;
        V_IN_ErsterTreffer = auswahlStart;
        V_WD_Suchoptionen = o;
    } else if (!(auswahlStart == V_IN_LetzterTreffer && o == V_WD_Suchoptionen && auswahlLaenge == n
                 && suchtext == V_ST_Suchtext)) {
        V_ST_Suchtext = suchtext;
        V_WD_Suchoptionen = o;
        if (auswahlTreffer) {
            V_IN_ErsterTreffer = V_IN_LetzterTreffer = auswahlStart;
        } else {
            V_IN_ErsterTreffer = -1;
            V_IN_LetzterTreffer = 1;
        }
    }

    const auto treffer = [&](int p) {
        if (V_IN_ErsterTreffer < 0)
            V_IN_ErsterTreffer = p;
        V_IN_LetzterTreffer = p;
        return Ergebnis{Ergebnis::Treffer, p, QString()};
    };
    const auto abgeschlossen = [&] {
        V_IN_ErsterTreffer = V_IN_LetzterTreffer = -1;
        return Ergebnis{Ergebnis::Abgeschlossen, -1,
                        QStringLiteral("Der Suchvorgang innerhalb der Vetlonansicht ist abgeschlossen.")};
    };

    // Searches forward from the end of the selection; with no selection that is the cursor.
    int p = textSuchen(text, suchtext, auswahlStart + auswahlLaenge, int(text.size()), o);
    if (p >= 0)
        return p == V_IN_ErsterTreffer ? abgeschlossen() : treffer(p);

    p = textSuchen(text, suchtext, 0, int(text.size()), o);
    if (p < 0)
        return Ergebnis{Ergebnis::NichtGefunden, -1,
                        QStringLiteral("Die Zeichenkette \"") + suchtext + QStringLiteral("\" wurde nicht gefunden.")};
    // Example: "ab ab ab", looking for "ab". The hits run 0, 3, 6; from 8 nothing is left, the
    // wrap finds 0, which is the first hit, so the search is over and the state is reset for a new
    // run. A run that began at 6 still shows 0 and 3 after the wrap, and ends at 6.
    if (p == V_IN_ErsterTreffer || (V_IN_ErsterTreffer > 0 && p > V_IN_ErsterTreffer))
        return abgeschlossen();
    return treffer(p);
}

Suchdialog::Suchdialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("C_FindDialog_Haupt"));
    setWindowTitle(QStringLiteral("Suchen"));
    // Non-modal, so the display can be used while the dialog is open; Weitersuchen is the default
    // button, so Enter searches.
    setModal(false);

    auto* label = new QLabel(QStringLiteral("Suchen &nach:"), this);
    m_eingabe = new QLineEdit(this);
    label->setBuddy(m_eingabe);
    m_ganzesWort = new QCheckBox(QStringLiteral("Nur ganzes &Wort suchen"), this);
    m_grossKlein = new QCheckBox(QStringLiteral("&Groß-/Kleinschreibung"), this);
    m_weiter = new QPushButton(QStringLiteral("&Weitersuchen"), this);
    m_weiter->setDefault(true);
    m_weiter->setEnabled(false);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(label);
    zeile->addWidget(m_eingabe, 1);
    zeile->addWidget(m_weiter);
    auto* unten = new QHBoxLayout;
    auto* boxen = new QVBoxLayout;
    boxen->addWidget(m_ganzesWort);
    boxen->addWidget(m_grossKlein);
    unten->addLayout(boxen, 1);
    unten->addWidget(abbrechen, 0, Qt::AlignTop);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(zeile);
    alles->addLayout(unten);

    connect(m_eingabe, &QLineEdit::textChanged, this, [this](const QString& t) { m_weiter->setEnabled(!t.isEmpty()); });
    // Passes the click on as the dialog's suchen signal, which Anzeigesuche handles.
    connect(m_weiter, &QPushButton::clicked, this, &Suchdialog::suchen);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void Suchdialog::sucheingabeFokussieren()
{
    // The command is there to type what to look for: the text goes into the search field,
    // over what it holds.
    m_eingabe->setFocus(Qt::ShortcutFocusReason);
    m_eingabe->selectAll();
}

QString Suchdialog::suchtext() const { return m_eingabe->text(); }
void Suchdialog::setSuchtext(const QString& text) { m_eingabe->setText(text); }
Suchoptionen Suchdialog::optionen() const { return {m_ganzesWort->isChecked(), m_grossKlein->isChecked()}; }

Anzeigesuche::Anzeigesuche(Vetlonanzeige& anzeige, Meldungen& meldungen, QWidget* hauptfenster, QAction* naechstes)
    : QObject(hauptfenster), m_anzeige(anzeige), m_meldungen(meldungen), m_hauptfenster(hauptfenster),
      m_naechstes(naechstes)
{
    m_dialog = new Suchdialog(hauptfenster);
    connect(m_dialog, &Suchdialog::suchen, this, [this] { suchenAus(false); });
    // The focus goes back to the display only while the main window is visible.
    connect(m_dialog, &QDialog::finished, this, [this] {
        if (m_hauptfenster && m_hauptfenster->isVisible())
            m_anzeige.setFocus();
    });
}

bool Anzeigesuche::dialogOffen() const { return m_dialog->isVisible(); }

void Anzeigesuche::oeffnen()
{
    // Only a closed dialog is placed and filled; an open one keeps its place and text and is
    // merely raised.
    if (!dialogOffen()) {
        if (m_hauptfenster) {
            // Right below the main window's upper left corner; the place holds for the dialog's
            // frame, also once the window manager has framed it.
            m_dialog->adjustSize();
            const QRect f = sichtbarerRahmen(*m_hauptfenster);
            const QRect arbeit = arbeitsbereichFuer(f);
            // Example: main window left at 100 and a work area from 0 to 1920 wide gives x =
            // min(max(300, 30), 1520) = 300.
            const int x = std::min(std::max(f.left() + 200, arbeit.left() + 30), arbeit.left() + arbeit.width() - 400);
            const int y = std::min(f.top() + 80, arbeit.top() + arbeit.height() - 200);
            // The size is grown by the frame margins, so the rectangle is that of the framed
            // dialog.
            aussenrahmenSetzen(*m_dialog, QRect(QPoint(x, y), m_dialog->size().grownBy(rahmenraender(*m_dialog))));
        }
        const QString auswahl = m_anzeige.ausgewaehlterText();
        // A selection in the display becomes the search text, over what the field held before.
        if (!auswahl.isEmpty())
            m_dialog->setSuchtext(auswahl);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->sucheingabeFokussieren();
}

void Anzeigesuche::weitersuchen()
{
    // Nothing to search for yet: ask for it instead of reporting an empty text as missing.
    if (m_dialog->suchtext().isEmpty()) {
        oeffnen();
        return;
    }
    suchenAus(true);
}

void Anzeigesuche::suchenAus(bool vonF3)
{
    // An optional callback, called only when it is set.
    if (timerStoppen)
        timerStoppen();
    // After the first search, the find-next command can repeat it.
    if (m_naechstes)
        m_naechstes->setEnabled(true);
    const QString text = m_anzeige.toPlainText();
    const int start = m_anzeige.auswahlStart();
    // 0 when nothing is selected.
    const int laenge = m_anzeige.auswahlEnde() - start;
    const Suchlauf::Ergebnis e = m_lauf.suchen(text, start, laenge, m_dialog->suchtext(), m_dialog->optionen());

    if (e.art == Suchlauf::Ergebnis::Treffer) {
        // The hit is selected, which also makes it the selection from which the next call goes on.
        m_anzeige.auswahlSetzen(e.position, e.position + int(m_dialog->suchtext().size()));
        m_anzeige.ensureCursorVisible();
        return;
    }
    // Read before the message is shown, so the choice below rests on whether the dialog was open
    // when the search ran.
    const bool offen = dialogOffen();
    m_meldungen.melden(Ton::Information, {.art = Boxart::Information, .text = e.meldung});
    // From F3 with the dialog closed, only the message is shown; otherwise the dialog comes up so
    // the search can be changed.
    if (offen || !vonF3)
        oeffnen();
}

} // namespace vetlon
