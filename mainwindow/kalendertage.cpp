/*
 * Computes special calendar days for the dialog: Fridays the 13th, bridge days by German state,
 * one date over 25 years with its holiday name, and the zodiac sign of a birthday. The dialog also
 * transfers marked days into the Vetlon file. Free functions build the lines, and the dialog's
 * change handlers refill its lists from them. feiertageZeigen keeps the right-hand holiday list on
 * the year of whichever field changed last, and a tab switch sets it for that tab. The transfer
 * inserts lines through an Uebernahmeziel. Editorziel either writes into the open editor or loads
 * a hidden one that saves when it closes. The main-window command builds one modal dialog per
 * call.
 */
#include "mainwindow/kalendertage.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/datumsfeld.h"
#include "editing/editor.h"
#include "evaluation/feiertagsliste.h"
#include "evaluation/ostern.h"
#include "evaluation/standarddatei.h"
#include "platform/gui/desktop.h"
#include "platform/gui/schriften.h"
#include "evaluation/tabellen.h"
#include "evaluation/tagnummer.h"
#include "dialogs/druck.h"
#include "dialogs/symbole.h"
#include "mainwindow/haupt.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/meldungen.h"
#include "platform/sicherung.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"

namespace vetlon {

namespace {

// Serves both as a choice in the bridge-day combo box and as the text by which a bridge line marks
// a day for every state.
const QString kAlle = QStringLiteral("alle Bundesländer");
// Bounds shared by the three date pickers, by tagXTage and by the 25-year jumps.
constexpr int kErstesJahr = 1753;
constexpr int kLetztesJahr = 9998;

// Always ten characters, which the transfer relies on when it cuts a bridge line's date with
// left(10).
QString ddmmyyyy(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Weekday names counted from Sunday = 1, as the program's format settings name them.
QString wochentagsname(const QDate& d) { return V_ST_Wochentag[size_t(d.dayOfWeek() % 7)]; }

// For example, 29.02.2024 moved to 2023 becomes min(29, 28) = 28.02.2023.
QDate aufJahr(const QDate& d, int jahr)
{
    // A 29 February becomes the 28th in a year without it.
    return QDate(jahr, d.month(), std::min(d.day(), QDate(jahr, d.month(), 1).daysInMonth()));
}

} // namespace

// ---- the special days --------------------------------------------------------------------------

QStringList freitage13(int jahr)
{
    QStringList l;
    // Tests the 13th of each month, where a dayOfWeek of 5 is Friday, so the list comes out in
    // month order.
    for (int m = 1; m <= 12; ++m) {
        const QDate d(jahr, m, 13);
        if (d.dayOfWeek() == 5)
            l << ddmmyyyy(d);
    }
    return l;
}

// Qt counts Monday as 1. A holiday on Tuesday (2) gives the Monday before as a bridge day, and one
// on Thursday (4) gives the Friday after. Each line reads "dd.MM.yyyy (Mo|Fr) states (holiday)".
// Berlin's Frauentag and Thuringia's Weltkindertag count only from 2019.
QStringList brueckentage(int jahr)
{
    QStringList l;
    // Weekday of a date in the chosen year.
    auto wt = [jahr](int monat, int tag) { return QDate(jahr, monat, tag).dayOfWeek(); };
    // Appends one finished line for a date in the chosen year.
    auto neu = [&l, jahr](int monat, int tag, const char* text) {
        l << ddmmyyyy(QDate(jahr, monat, tag)) + QString::fromUtf8(text);
    };
    if (wt(1, 1) == 4)
        neu(1, 2, " (Fr) alle Bundesländer (Neujahr)");
    if (wt(1, 6) == 2)
        neu(1, 5, " (Mo) BW, BY, ST (Heilige Drei Könige)");
    if (wt(1, 6) == 4)
        neu(1, 7, " (Fr) BW, BY, ST (Heilige Drei Könige)");
    if (jahr >= 2019 && wt(3, 8) == 2)
        neu(3, 7, " (Mo) BE (Internationaler Frauentag)");
    if (jahr >= 2019 && wt(3, 8) == 4)
        neu(3, 9, " (Fr) BE (Internationaler Frauentag)");
    if (wt(5, 1) == 2)
        neu(4, 30, " (Mo) alle Bundesländer (Maifeiertag)");
    if (wt(5, 1) == 4)
        neu(5, 2, " (Fr) alle Bundesländer (Maifeiertag)");
    // The Easter-based days are written like every other line, so the transfer always finds
    // its date in the first ten characters.
    if (const int E = F_Ostertag(jahr); E != 0) {
        if (E + 39 > tagAusJMT(jahr, 5, 1))
            l << ddmmyyyy(datumAusTag(E + 40)) + QStringLiteral(" (Fr) alle Bundesländer (Christi Himmelfahrt)");
        l << ddmmyyyy(datumAusTag(E + 61)) + QStringLiteral(" (Fr) BW, BY, HE, NW, RP, SL (Fronleichnam)");
    }
    if (wt(8, 15) == 2)
        neu(8, 14, " (Mo) BY, SL (Mariä Himmelfahrt)");
    if (wt(8, 15) == 4)
        neu(8, 16, " (Fr) BY, SL (Mariä Himmelfahrt)");
    if (jahr >= 2019 && wt(9, 20) == 2)
        neu(9, 19, " (Mo) TH (Weltkindertag)");
    if (jahr >= 2019 && wt(9, 20) == 4)
        neu(9, 21, " (Fr) TH (Weltkindertag)");
    if (wt(10, 3) == 2)
        neu(10, 2, " (Mo) alle Bundesländer (Tag der Deutschen Einheit)");
    if (wt(10, 3) == 4)
        neu(10, 4, " (Fr) alle Bundesländer (Tag der Deutschen Einheit)");
    // 2017 was a holiday in every state. From 2018 four more states keep the day, so the state
    // list depends on the year.
    if (wt(10, 31) == 2) {
        if (jahr == 2017)
            neu(10, 30, " (Mo) alle Bundesländer (500. Reformationstag)");
        else if (jahr < 2018)
            neu(10, 30, " (Mo) BB, MV, SN, ST, TH (Reformationstag)");
        else
            neu(10, 30, " (Mo) BB, HB, HH, MV, NI, SH, SN, ST, TH (Reformationstag)");
    }
    if (wt(10, 31) == 4) {
        if (jahr < 2018)
            neu(11, 1, " (Fr) BB, MV, SN, ST, TH (Reformationstag)");
        else
            neu(11, 1, " (Fr) BB, HB, HH, MV, NI, SH, SN, ST, TH (Reformationstag)");
    }
    if (wt(11, 1) == 2)
        neu(10, 31, " (Mo) BW, BY, NW, RP, SL (Allerheiligen)");
    if (wt(11, 1) == 4)
        neu(11, 2, " (Fr) BW, BY, NW, RP, SL (Allerheiligen)");
    // The 25th on Tuesday gives Monday the 24th. The 26th on Thursday gives Friday the 27th, and
    // with the 25th on Thursday no bridge day arises.
    if (wt(12, 25) == 2)
        neu(12, 24, " (Mo) alle Bundesländer (1. Weihnachtstag)");
    if (wt(12, 26) == 4)
        neu(12, 27, " (Fr) alle Bundesländer (2. Weihnachtstag)");
    // A Tuesday New Year of the following year makes 31 December a bridge day. The year guard
    // keeps the date of the following year within 9999.
    if (jahr < 9999 && QDate(jahr + 1, 1, 1).dayOfWeek() == 2)
        neu(12, 31, " (Mo) alle Bundesländer (Neujahr)");
    return l;
}

// Index 0 means all, 1 none and 2 only all-state days. From index 3 on, each entry's first two
// letters are the code that bridge lines name. The combo box and the state labels both follow this
// order.
const QStringList& brueckentagauswahl()
{
    static const QStringList l{
        QStringLiteral("alle auswählen"), QStringLiteral("keinen auswählen"), kAlle,
        QStringLiteral("BW: Baden-Württemberg"), QStringLiteral("BY: Bayern"), QStringLiteral("BE: Berlin"),
        QStringLiteral("BB: Brandenburg"), QStringLiteral("HB: Bremen"), QStringLiteral("HH: Hamburg"),
        QStringLiteral("HE: Hessen"), QStringLiteral("MV: Mecklenburg-Vorpommern"),
        QStringLiteral("NI: Niedersachsen"), QStringLiteral("NW: Nordrhein-Westfalen"),
        QStringLiteral("RP: Rheinland-Pfalz"), QStringLiteral("SL: Saarland"), QStringLiteral("SN: Sachsen"),
        QStringLiteral("ST: Sachsen-Anhalt"), QStringLiteral("SH: Schleswig-Holstein"),
        QStringLiteral("TH: Thüringen")};
    return l;
}

bool brueckentagGewaehlt(const QString& zeile, int eintrag)
{
    const QStringList& a = brueckentagauswahl();
    if (eintrag < 2 || eintrag >= a.size())
        return eintrag == 0;
    const QString code = eintrag == 2 ? kAlle : a[eintrag].left(2);
    return zeile.contains(code) || zeile.contains(kAlle);
}

// Up to 25 yearly dates from start on, fewer near the last year. A start in 9990 gives the nine
// years 9990 to 9998.
QVector<QDate> tagXTage(const QDate& start)
{
    const int n = std::max(0, std::min(25, kLetztesJahr - start.year() + 1));
    QVector<QDate> tage;
    for (int k = 0; k < n; ++k)
        tage << start.addYears(k);   // Qt moves 29 February to the 28th in years without it
    return tage;
}

// Names the day in a fixed order of precedence. The fixed January and February days come first,
// then Easter-based days, then the other fixed days and the Advent-based days. t is the day number
// compared with Easter and the fourth Advent.
QString tagXZeile(const QDate& d)
{
    const int t = tagAusDatum(d);
    const int m = d.month(), tg = d.day();
    auto am = [&](int monat, int tag) { return m == monat && tg == tag; };
    QString zusatz;

    if (am(1, 1))
        zusatz = QStringLiteral("Neujahr");
    else if (am(1, 6))
        zusatz = QStringLiteral("Heilige Drei Könige");
    else if (am(2, 2))
        zusatz = QStringLiteral("Mariä Lichtmess");
    else if (am(2, 14))
        zusatz = QStringLiteral("Valentinstag");

    const int E = F_Ostertag(d.year());
    // A later kOsterfeste entry with a matching offset overwrites an earlier one. The two checks
    // after the loop override both.
    if (zusatz.isEmpty() && E != 0) {
        for (const Osterfest& f : kOsterfeste)
            if (t == E + f.versatz)
                zusatz = QString::fromUtf16(f.name);
        // This list also names Holy Saturday, and Ascension when it falls on May Day.
        if (t == E - 1)
            zusatz = QStringLiteral("Karsamstag");
        else if (t == E + 39 && am(5, 1))
            zusatz = QStringLiteral("Maifeiertag/Christi Himmelfahrt");
    }

    if (zusatz.isEmpty()) {
        // The November and Advent days count back from the fourth Advent. In 2024 that is 22
        // December, so Buß- und Bettag is 22 December minus 32 = 20 November and Volkstrauertag
        // minus 35 = 17 November. A fourth Advent on 24 December is named as Advent, since that
        // test comes first.
        const int A4 = vierterAdvent(d.year());
        if (am(5, 1))
            zusatz = QStringLiteral("Maifeiertag");
        else if (am(8, 15))
            zusatz = QStringLiteral("Mariä Himmelfahrt");
        else if (am(10, 3))
            zusatz = QStringLiteral("Tag der Deutschen Einheit");
        else if (am(10, 31))
            zusatz = QStringLiteral("Reformationstag");
        else if (am(11, 1))
            zusatz = QStringLiteral("Allerheiligen");
        else if (am(11, 2))
            zusatz = QStringLiteral("Allerseelen");
        else if (t == A4 - 35)
            zusatz = QStringLiteral("Volkstrauertag");
        else if (t == A4 - 32)
            zusatz = QStringLiteral("Buß- und Bettag");
        else if (t == A4 - 28)
            zusatz = QStringLiteral("Totensonntag");
        else if (t == A4 - 21)
            zusatz = QStringLiteral("1. Advent");
        else if (t == A4 - 14)
            zusatz = QStringLiteral("2. Advent");
        else if (t == A4 - 7)
            zusatz = QStringLiteral("3. Advent");
        else if (t == A4)
            zusatz = QStringLiteral("4. Advent");
        else if (am(12, 6))
            zusatz = QStringLiteral("Nikolaustag");
        else if (am(12, 24))
            zusatz = QStringLiteral("Heiligabend");
        else if (am(12, 25))
            zusatz = QStringLiteral("1. Weihnachtstag");
        else if (am(12, 26))
            zusatz = QStringLiteral("2. Weihnachtstag");
        else if (am(12, 31))
            zusatz = QStringLiteral("Silvester");
    }

    // For example "Der 24.12.2024 ist ein <weekday> (Heiligabend).", or ending with a bare full
    // stop when no name applies.
    QString z = QStringLiteral("Der ") + ddmmyyyy(d) + QStringLiteral(" ist ein ") + wochentagsname(d);
    return zusatz.isEmpty() ? z + QLatin1Char('.') : z + QStringLiteral(" (") + zusatz + QStringLiteral(").");
}

// The first boundary not below x wins. For example, 20 March is day 79, Fische, and 21 March is
// day 80, Widder. 20 December is day 354, Schütze, and the 21st is day 355, Steinbock.
QString tierkreis(const QDate& geburtstag)
{
    // The day of the year in 2022, a year without 29 February; that day counts as a Pisces day.
    const bool schalttag = geburtstag.month() == 2 && geburtstag.day() == 29;
    const int x = schalttag ? 60 : QDate(2022, geburtstag.month(), geburtstag.day()).dayOfYear();
    struct Grenze {
        int bis;
        const char* text;
    } static const grenzen[] = {
        {19, "Steinbock (Element: Erde)"},     {49, "Wassermann (Element: Luft)"},
        {79, "Fische (Element: Wasser)"},      {110, "Widder (Element: Feuer)"},
        {141, "Stier (Element: Erde)"},        {172, "Zwillinge (Element: Luft)"},
        {203, "Krebs (Element: Wasser)"},      {234, "Löwe (Element: Feuer)"},
        {265, "Jungfrau (Element: Erde)"},     {295, "Waage (Element: Luft)"},
        {326, "Skorpion (Element: Wasser)"},   {354, "Schütze (Element: Feuer)"},
        {366, "Steinbock (Element: Erde)"},
    };
    for (const Grenze& g : grenzen)
        if (x <= g.bis)
            return QString::fromUtf8(g.text);
    return {};
}

// Row 0 is the heading and rows 1 to 12 the signs, matching the 13 rows of the dialog's table.
const std::array<Tierkreiszeile, 13>& tierkreistabelle()
{
    static const std::array<Tierkreiszeile, 13> t{{
        {"Tierkreiszeichen", "Zeitraum", "Element"},
        {"Widder", "21. März - 20. April", "Feuer"},
        {"Stier", "21. April – 21. Mai", "Erde"},
        {"Zwilling", "22. Mai – 21. Juni", "Luft"},
        {"Krebs", "22. Juni – 22. Juli", "Wasser"},
        {"Löwe", "23. Juli - 22 August", "Feuer"},
        {"Jungfrau", "23. August - 22. September", "Erde"},
        {"Waage", "23. September - 22. Oktober", "Luft"},
        {"Skorpion", "23. Oktober - 22. November", "Wasser"},
        {"Schütze", "23. November - 20. Dezember", "Feuer"},
        {"Steinbock", "21. Dezember - 19. Januar", "Erde"},
        {"Wassermann", "20. Januar - 18. Februar", "Luft"},
        {"Fische", "19. Februar - 20. März", "Wasser"},
    }};
    return t;
}

// ---- transfer ----------------------------------------------------------------------------------

Editorziel::Editorziel(TC_FORM_Editor* editor, bool eigenes, Auswertung& engine)
    : m_editor(editor), m_eigenes(eigenes), m_engine(engine)
{
    // Only a hidden editor's save is read later, so its flag starts false and abschliessen sees
    // this transfer's save alone.
    if (m_eigenes)
        m_engine.V_BL_DateiGespeichert = false;
}

// Only the hidden editor belongs to this object; a shown editor stays with the main window.
Editorziel::~Editorziel()
{
    if (m_eigenes)
        delete m_editor;
}

// False for a null editor or one whose file did not load; the transfer then writes nothing.
bool Editorziel::bereit() { return m_editor && m_editor->V_BL_EditorDateiGeladen; }

int Editorziel::einmaligeVetloneKopf()
{
    // Tab 13 is the one-time block; the jump appends the block when the file has none.
    {
        // Blocking the signal while the tab is set lets the explicit call below run the handler
        // once, with this editor as sender. The caret then stands on the block's header line, so
        // the first day line is the next one.
        const QSignalBlocker sperre(m_editor->C_TC_Vetlonblock);
        m_editor->C_TC_Vetlonblock->setCurrentIndex(13);
    }
    m_editor->C_TC_VetlonblockChange(m_editor);
    return m_editor->caretZeile();
}

int Editorziel::zeilenzahl() const { return m_editor->C_RE_Vetlon->document()->blockCount(); }

// A number past the end yields an invalid block, whose text is empty.
QString Editorziel::zeile(int i) const { return m_editor->C_RE_Vetlon->document()->findBlockByNumber(i).text(); }

void Editorziel::einfuegen(int i, const QString& text, const QString& fehlertext)
{
    QTextDocument* d = m_editor->C_RE_Vetlon->document();
    QTextCursor c(d);
    const bool amEnde = i >= d->blockCount();
    if (amEnde)
        c.movePosition(QTextCursor::End);
    else
        c.setPosition(d->findBlockByNumber(i).position());
    m_editor->C_RE_Vetlon->setTextCursor(c);
    m_editor->P_PasteFromClipboard(amEnde ? QStringLiteral("\r\n") + text : text + QStringLiteral("\r\n"), fehlertext);
}

// The change flag is read before EndeClick, since ending the hidden editor saves it. The result is
// true when nothing changed or the save succeeded.
bool Editorziel::abschliessen()
{
    if (!m_eigenes)
        return true;   // a shown editor keeps the new lines unsaved and undoable
    const bool geaendert = m_editor->geaendert();
    m_editor->C_MItem_EndeClick();
    m_gespeichert = m_engine.V_BL_DateiGespeichert;
    // The editor has reported a failed save itself.
    return !geaendert || m_gespeichert;
}

// F is the block's first line after its header. G stops at the next line starting with '@', which
// opens another block, or at the end. New lines go to F plus the count so far, so they keep list
// order at the top of the block, Fridays before bridge days. G grows with each insertion so that
// the duplicate check covers the new lines too.
Uebernahmeergebnis tageUebernehmen(Uebernahmeziel& ziel, const QStringList& freitage,
                                   const QStringList& brueckentage, int farbcode, Meldungen& meldungen)
{
    Uebernahmeergebnis e;
    const int F = ziel.einmaligeVetloneKopf() + 1;
    int G = F;
    while (G < ziel.zeilenzahl() && !ziel.zeile(G).startsWith(QLatin1Char('@')))
        ++G;
    // The colour tag is two digits with a leading zero. Code 7 gives " ~07~" and code 0 gives no
    // tag.
    const QString farbe = farbcode > 0 ? QStringLiteral(" ~%1~").arg(farbcode, 2, 10, QLatin1Char('0')) : QString();

    // Only exact matches inside the one-time block count as duplicates.
    auto vorhanden = [&](const QString& neu) {
        for (int i = F; i < G && i < ziel.zeilenzahl(); ++i) {
            const QString z = ziel.zeile(i);
            if (z.startsWith(QLatin1Char('@')))
                break;
            if (z == neu)
                return true;
        }
        return false;
    };
    auto weiter = [&](const QString& frage) {
        return meldungen.melden(Boxart::Bestaetigung, frage, Knoepfe::JaNein) == IDYES;
    };

    for (const QString& f : freitage) {
        const QString neu = f + farbe + QStringLiteral(" Freitag der 13.");
        if (vorhanden(neu)) {
            // Answering no ends the transfer and returns the counts so far; yes skips only this
            // day.
            if (!weiter(QStringLiteral("Freitag der ") + f
                        + QStringLiteral(" ist bereits vorhanden und wird daher ignoriert!\r\r"
                                         "Sollen die übrigen Kalendertage noch importiert werden?")))
                return e;
            continue;
        }
        ziel.einfuegen(F + e.freitage, neu,
                       QStringLiteral("wurde der Vetlon Freitag der ") + f + QStringLiteral(" direkt eingefügt."));
        ++e.freitage;
        ++G;
    }
    for (const QString& b : brueckentage) {
        // The search starts at index 12, past the weekday's "(Fr)", and finds the holiday in
        // brackets; the state list is dropped. For example, "02.01.2026 (Fr) alle Bundesländer
        // (Neujahr)" with code 7 becomes "02.01.2026 ~07~ Brückentag (Neujahr)".
        const int klammer = int(b.indexOf(QLatin1Char('('), 12));
        const QString neu = b.left(10) + farbe + QStringLiteral(" Brückentag ") + (klammer < 0 ? QString() : b.mid(klammer));
        if (vorhanden(neu)) {
            if (!weiter(QStringLiteral("Der nachfolgende Brückentag ist bereits vorhanden und wird daher ignoriert!\r\r")
                        + neu + QStringLiteral("\r\rSollen die übrigen Brückentage noch importiert werden?")))
                return e;
            continue;
        }
        ziel.einfuegen(F + e.freitage + e.brueckentage, neu,
                       QStringLiteral("wurde der Vetlon ") + neu + QStringLiteral(" direkt eingefügt."));
        ++e.brueckentage;
        ++G;
    }
    return e;
}

// For example, 2 Fridays and 1 bridge day give "Es wurden 2 Freitag der 13. und 1 Brückentag
// übernommen."
QString uebernahmemeldung(const Uebernahmeergebnis& e)
{
    QString t = e.freitage == 0 ? QStringLiteral("Es wurden kein Freitag der 13. ")
                                : QStringLiteral("Es wurden %1 Freitag der 13. ").arg(e.freitage);
    if (e.brueckentage == 0)
        t += QStringLiteral("und kein Brückentag übernommen.");
    else if (e.brueckentage == 1)
        t += QStringLiteral("und 1 Brückentag übernommen.");
    else
        t += QStringLiteral("und %1 Brückentage übernommen.").arg(e.brueckentage);
    return t;
}

// ---- the window --------------------------------------------------------------------------------

namespace {

QWidget* benennen(QWidget* x, const char* name)
{
    x->setObjectName(QLatin1String(name));
    return x;
}

QLabel* beschriftung(const QString& text, QWidget* eltern, const char* name = nullptr)
{
    auto* l = new QLabel(text, eltern);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// Each tab page is one named group box that fills the page; its grid takes the page's fields.
QGridLayout* rahmenseite(QWidget*& seite, QGroupBox*& rahmen, const char* name)
{
    // The page is created without a parent; addTab later makes the tab widget its parent.
    seite = new QWidget;
    auto* s = new QVBoxLayout(seite);
    s->setContentsMargins(0, 0, 0, 0);
    rahmen = new QGroupBox(seite);
    benennen(rahmen, name);
    s->addWidget(rahmen);
    return new QGridLayout(rahmen);
}

} // namespace

// The pages come before the side bar and the print field, so every widget exists before the colour
// targets are set. The size is fixed only once all content is laid out, so the minimum size hints
// are complete. Signals are connected last, so building the widgets runs no handler.
TC_FORM_Kalendertage::TC_FORM_Kalendertage(Meldungen& meldungen, const Uhr& uhr, Desktop& desktop, QWidget* owner)
    : Dialograhmen(owner), m_meldungen(meldungen), m_uhr(uhr), m_desktop(desktop)
{
    setObjectName(QStringLiteral("C_FORM_Kalendertage"));
    setWindowTitle(QStringLiteral("Besondere Kalendertage"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setzeBezug(Bezug::EditorWennVorhanden);
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setPixelSize(11);
    setFont(schrift);

    QWidget* w = inhalt();
    auto* haupt = new QHBoxLayout(w);

    C_TC_Kalendertage = new QTabWidget(w);
    C_TC_Kalendertage->setObjectName(QStringLiteral("C_TC_Kalendertage"));
    // At least the designed size; wider where the system's font needs it for the tab captions.
    C_TC_Kalendertage->setUsesScrollButtons(false);
    // The tabs take two parts of the width and the side bar one.
    haupt->addWidget(C_TC_Kalendertage, 2);

    freitagsseiteAnlegen();
    tagXSeiteAnlegen();
    tierkreisseiteAnlegen(schrift);
    seitenleisteAnlegen(haupt);
    druckfeldAnlegen();

    // The tab bar too: its captions take the dialog's font colour, which on the style's light tab
    // faces would be unreadable with a light-on-dark skin.
    setzeFarbziele({C_CMBX_Freitag13, C_CMBX_Brueckentage, C_TC_Kalendertage->tabBar()});
    groesseFestlegen();
    verbinden();
    FormCreate();
}

// Puts the question in column 0 and the date field in column 1 of the grid's row 0.
QDateEdit* TC_FORM_Kalendertage::datumszeile(QGridLayout* g, const Feldzeile& z)
{
    QWidget* rahmen = g->parentWidget();
    g->addWidget(beschriftung(z.frage, rahmen, z.frageName), 0, 0);
    auto* d = new Datumsfeld(m_meldungen, rahmen);
    benennen(d, z.name);
    d->setDisplayFormat(z.format);
    d->setToolTip(z.hinweis);
    g->addWidget(d, 0, 1);
    return d;
}

void TC_FORM_Kalendertage::freitagsseiteAnlegen()
{
    QWidget* seite = nullptr;
    auto* g = rahmenseite(seite, C_GRBX_Freitag13, "C_GRBX_Freitag13");
    C_DTP_Jahr = datumszeile(g, {QStringLiteral("Besondere Kalendertage im Jahr"), "C_LB_Jahr", "C_DTP_Jahr",
                                 QStringLiteral("yyyy"),
                                 QStringLiteral("Hier können Sie das Jahr für die besonderen Kalendertage ändern.")});

    auto* fz = new QHBoxLayout;
    fz->addWidget(beschriftung(QStringLiteral("Freitag der 13."), C_GRBX_Freitag13, "C_LB_Freitag13"));
    fz->addStretch(1);
    fz->addWidget(beschriftung(QStringLiteral("- Freitage auswählen"), C_GRBX_Freitag13, "C_LB_Freitagsauswahl"));
    C_CMBX_Freitag13 = new QComboBox(C_GRBX_Freitag13);
    benennen(C_CMBX_Freitag13, "C_CMBX_Freitag13");
    C_CMBX_Freitag13->addItems({QStringLiteral("alle auswählen"), QStringLiteral("keinen auswählen")});
    // No entry is shown at first. Both handlers ignore index -1, so a fresh page leaves every mark
    // alone.
    C_CMBX_Freitag13->setCurrentIndex(-1);
    C_CMBX_Freitag13->setToolTip(QStringLiteral("Alle oder keinen Freitag den 13. markieren."));
    fz->addWidget(C_CMBX_Freitag13);
    g->addLayout(fz, 1, 0, 1, 2);
    C_CLSBX_Freitag13 = new QListWidget(C_GRBX_Freitag13);
    benennen(C_CLSBX_Freitag13, "C_CLSBX_Freitag13");
    C_CLSBX_Freitag13->setToolTip(
        QStringLiteral("Soll ein Freitag der 13. in Vetlon importiert/gedruckt werden, ist er zuvor zu markieren."));
    C_CLSBX_Freitag13->setMaximumHeight(70);
    g->addWidget(C_CLSBX_Freitag13, 2, 0, 1, 2);

    g->addWidget(beschriftung(QStringLiteral("Brückentage (verursachende Feiertage)"), C_GRBX_Freitag13,
                              "C_LB_Brueckentag"),
                 3, 0, 1, 2);
    auto* bz = new QHBoxLayout;
    bz->addStretch(1);
    bz->addWidget(
        beschriftung(QStringLiteral("- Brückentage auswählen"), C_GRBX_Freitag13, "C_LB_Brueckentagauswahl"));
    C_CMBX_Brueckentage = new QComboBox(C_GRBX_Freitag13);
    benennen(C_CMBX_Brueckentage, "C_CMBX_Brueckentage");
    C_CMBX_Brueckentage->addItems(brueckentagauswahl());
    C_CMBX_Brueckentage->setCurrentIndex(-1);
    C_CMBX_Brueckentage->setToolTip(QStringLiteral("Brückentage z.B. gemäß Bundesland markieren."));
    bz->addWidget(C_CMBX_Brueckentage);
    g->addLayout(bz, 4, 0, 1, 2);
    C_CLSBX_Brueckentage = new QListWidget(C_GRBX_Freitag13);
    benennen(C_CLSBX_Brueckentage, "C_CLSBX_Brueckentage");
    C_CLSBX_Brueckentage->setToolTip(
        QStringLiteral("Soll ein Brückentag in Vetlon importiert/gedruckt werden, ist er zuvor zu markieren."));
    g->addWidget(C_CLSBX_Brueckentage, 5, 0, 1, 2);

    C_GRBX_Bundeslaender = new QGroupBox(C_GRBX_Freitag13);
    benennen(C_GRBX_Bundeslaender, "C_GRBX_Bundeslaender");
    C_GRBX_Bundeslaender->setToolTip(
        QStringLiteral("Mausklick wählt Brückentag(e) für zugehöriges Bundesland aus."));
    auto* lg = new QGridLayout(C_GRBX_Bundeslaender);
    lg->setVerticalSpacing(0);
    // One clickable label per state, skipping the three choice entries. The label's name ends in
    // the state code, which C_LB_BBClick reads back. The sixteen states fill eight rows in two
    // columns.
    for (int i = 3; i < brueckentagauswahl().size(); ++i) {
        const QString& text = brueckentagauswahl()[i];
        auto* l = new QLabel(text, C_GRBX_Bundeslaender);
        l->setObjectName(QStringLiteral("C_LB_") + text.left(2));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        bundeslaender << l;
        const int n = i - 3;
        lg->addWidget(l, n % 8, n / 8);
    }
    g->addWidget(C_GRBX_Bundeslaender, 6, 0, 1, 2);

    auto* uz = new QHBoxLayout;
    // The selected index is passed as the colour code, so index 0, the standard colour, writes no
    // tag.
    C_CMBX_Farbe = new Farbliste(C_GRBX_Freitag13);
    benennen(C_CMBX_Farbe, "C_CMBX_Farbe");
    C_CMBX_Farbe->setToolTip(
        QStringLiteral("Die ausgewählten Kalendertage werden mit dieser Farbe in Vetlon eingetragen."));
    C_CMBX_Farbe->setItemText(0, QStringLiteral("Vetlon Standardfarbe"));
    C_CMBX_Farbe->setCurrentIndex(0);
    uz->addWidget(C_CMBX_Farbe);
    C_PSBT_uebernehmen = new QPushButton(QStringLiteral("&Markierte Tage übernehmen"), C_GRBX_Freitag13);
    benennen(C_PSBT_uebernehmen, "C_PSBT_uebernehmen");
    C_PSBT_uebernehmen->setToolTip(
        QStringLiteral("Die markierten Kalentertage werden in der ausgewählten Farbe in Vetlon übernommen."));
    uz->addWidget(C_PSBT_uebernehmen);
    g->addLayout(uz, 7, 0, 1, 2);
    C_TC_Kalendertage->addTab(seite, QStringLiteral("&Freitag der 13. + Brückentage"));
}

void TC_FORM_Kalendertage::tagXSeiteAnlegen()
{
    QWidget* seite = nullptr;
    auto* g = rahmenseite(seite, C_GRBX_TagX, "C_GRBX_TagX");
    C_DTP_Datum = datumszeile(g, {QStringLiteral("Bitte geben Sie das auszuwertende Datum vor"), "C_LB_Datum",
                                  "C_DTP_Datum", QStringLiteral("dd.MM.yyyy"),
                                  QStringLiteral("Bitte das gewünschte Datum vorgeben.")});
    g->addWidget(beschriftung(QStringLiteral("Das Auswertungsdatum mittels Symbole ändern"), C_GRBX_TagX,
                              "C_LB_Symbolleiste"),
                 1, 0);
    C_TBa_TagX = new QToolBar(C_GRBX_TagX);
    benennen(C_TBa_TagX, "C_TBa_TagX");
    // Symbols that stand out on whatever colour the window takes; the texts stay as the
    // buttons' names.
    auto knopf = [&](const char* name, const QString& text, const QString& hinweis, const QIcon& symbol) {
        QAction* a = C_TBa_TagX->addAction(symbol, text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hinweis);
        return a;
    };
    C_TBa_TagX->setToolButtonStyle(Qt::ToolButtonIconOnly);
    C_TBu_Heute = knopf("C_TBu_Heute", QStringLiteral("Heute"),
                        QStringLiteral("Jahr des Auswahldatums auf das aktuelle Jahr setzen."),
                        buchstabensymbol(QStringLiteral("H"), QColor(0x3a, 0x8a, 0x3a)));
    C_TBu_zurueck = knopf("C_TBu_zurueck", QStringLiteral("<<"),
                          QStringLiteral("Das Auswertungsdatum um 25 Jahre zurückstellen."),
                          sprungsymbol(false));
    C_TBu_vor = knopf("C_TBu_vor", QStringLiteral(">>"), QStringLiteral("Das Auswertungsdatum um 25 Jahre vorstellen."),
                      sprungsymbol(true));
    g->addWidget(C_TBa_TagX, 1, 1);
    C_LSBX_TagX = new QListWidget(C_GRBX_TagX);
    benennen(C_LSBX_TagX, "C_LSBX_TagX");
    C_LSBX_TagX->setToolTip(QStringLiteral("Das Jahr der Feiertagsliste wird dem gewählten Eintrag angepasst."));
    g->addWidget(C_LSBX_TagX, 2, 0, 1, 2);
    C_TC_Kalendertage->addTab(seite, QStringLiteral("&Tag x der nächsten 25 Jahre"));
}

void TC_FORM_Kalendertage::tierkreisseiteAnlegen(const QFont& schrift)
{
    QWidget* seite = nullptr;
    auto* g = rahmenseite(seite, C_GRBX_Tierkreiszeichen, "C_GRBX_Tierkreiszeichen");
    C_DTP_GebDatum = datumszeile(g, {QStringLiteral("Bitte geben Sie das Geburtsdatum vor"), "C_LB_GebDatum",
                                     "C_DTP_GebDatum", QStringLiteral("dd.MM."),
                                     QStringLiteral("Bitte das Geburtsdatum (Tag und Monat) vorgeben.")});
    auto* tz = new QHBoxLayout;
    tz->addWidget(beschriftung(QStringLiteral("Das Geburtsdatum gehört zum Tierkreis"), C_GRBX_Tierkreiszeichen,
                               "C_LB_Tierkreis"));
    C_LB_Tierkreisname = beschriftung(QString(), C_GRBX_Tierkreiszeichen, "C_LB_Tierkreisname");
    tz->addWidget(C_LB_Tierkreisname, 1);
    g->addLayout(tz, 1, 0, 1, 2);
    // Rows are 24 pixels high except row 6 at 21. The fixed height, 12·24+21 plus both frames,
    // shows all 13 rows without a scroll bar: 311 pixels with a one-pixel frame.
    C_StrGr_Tierkreiszeichen = new QTableWidget(13, 3, C_GRBX_Tierkreiszeichen);
    benennen(C_StrGr_Tierkreiszeichen, "C_StrGr_Tierkreiszeichen");
    C_StrGr_Tierkreiszeichen->horizontalHeader()->hide();
    C_StrGr_Tierkreiszeichen->verticalHeader()->hide();
    C_StrGr_Tierkreiszeichen->setSelectionBehavior(QAbstractItemView::SelectRows);
    C_StrGr_Tierkreiszeichen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    C_StrGr_Tierkreiszeichen->setFont(schrift);
    QPalette pal = C_StrGr_Tierkreiszeichen->palette();
    // The cells take the button colour instead of the usual white base.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    C_StrGr_Tierkreiszeichen->setPalette(pal);
    for (int r = 0; r < 13; ++r)
        C_StrGr_Tierkreiszeichen->setRowHeight(r, r == 6 ? 21 : 24);
    C_StrGr_Tierkreiszeichen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    C_StrGr_Tierkreiszeichen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    C_StrGr_Tierkreiszeichen->setFixedHeight(12 * 24 + 21 + 2 * C_StrGr_Tierkreiszeichen->frameWidth());
    g->addWidget(C_StrGr_Tierkreiszeichen, 2, 0, 1, 2, Qt::AlignLeft);
    C_LB_Hinweis1 = beschriftung(QStringLiteral("Die Datumsangaben sind Mittelwerte, aus Kalendergründen"),
                                 C_GRBX_Tierkreiszeichen, "C_LB_Hinweis1");
    C_LB_Hinweis2 = beschriftung(QStringLiteral("(Schaltjahre) können die Daten um +/- einen Tag abweichen."),
                                 C_GRBX_Tierkreiszeichen, "C_LB_Hinweis2");
    g->addWidget(C_LB_Hinweis1, 3, 0, 1, 2);
    g->addWidget(C_LB_Hinweis2, 4, 0, 1, 2);
    C_TC_Kalendertage->addTab(seite, QStringLiteral("T&ierkreiszeichen"));
}

void TC_FORM_Kalendertage::seitenleisteAnlegen(QHBoxLayout* haupt)
{
    QWidget* w = inhalt();
    auto* rechts = new QVBoxLayout;
    C_LB_Feiertagsjahr = beschriftung(QString(), w, "C_LB_Feiertagsjahr");
    rechts->addWidget(C_LB_Feiertagsjahr);
    C_LSBX_Feiertage = new QListWidget(w);
    benennen(C_LSBX_Feiertage, "C_LSBX_Feiertage");
    C_LSBX_Feiertage->setToolTip(QStringLiteral("Feiertage des ausgewählten Jahres."));
    // Tooltip events reach the list's viewport, not the list itself, so the filter sits there.
    C_LSBX_Feiertage->viewport()->installEventFilter(this);
    // Wide enough for the sample line plus two scroll bar widths.
    C_LSBX_Feiertage->setMinimumWidth(
        C_LSBX_Feiertage->fontMetrics().horizontalAdvance(QStringLiteral("14.05. (Do) Christi Himmelfahrt (Vatertag)"))
        + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    rechts->addWidget(C_LSBX_Feiertage, 1);
    C_PSBT_Drucken = new QPushButton(QStringLiteral("&Drucken"), w);
    benennen(C_PSBT_Drucken, "C_PSBT_Drucken");
    C_PSBT_Drucken->setToolTip(QStringLiteral("(Ausgewählte) Daten des aktiven Reiters drucken."));
    rechts->addWidget(C_PSBT_Drucken);
    C_PSBT_Schliessen = new QPushButton(QStringLiteral("Fenster &schließen"), w);
    benennen(C_PSBT_Schliessen, "C_PSBT_Schliessen");
    C_PSBT_Schliessen->setToolTip(
        QStringLiteral("Dieses Fenster schließen ohne (weitere) Kalendertage zu übernehmen."));
    rechts->addWidget(C_PSBT_Schliessen);
    haupt->addLayout(rechts, 1);
}

// The hidden text the first two tabs are printed from.
void TC_FORM_Kalendertage::druckfeldAnlegen()
{
    QWidget* w = inhalt();
    // Never shown; it only holds the document that the first two tabs print from.
    C_RE_Druck = new QPlainTextEdit(w);
    benennen(C_RE_Druck, "C_RE_Druck");
    C_RE_Druck->setFont(QFont(QStringLiteral("Tahoma")));
    C_RE_Druck->hide();
}

void TC_FORM_Kalendertage::groesseFestlegen()
{
    // The designed size, or larger where the system's fonts need more room.
    C_TC_Kalendertage->setMinimumSize(QSize(400, 455).expandedTo(C_TC_Kalendertage->minimumSizeHint()));
    resize(QSize(630, 499).expandedTo(inhalt()->minimumSizeHint()));
}

void TC_FORM_Kalendertage::verbinden()
{
    connect(C_DTP_Jahr, &QDateEdit::dateChanged, this, [this] { C_DTP_JahrChange(); });
    // activated fires even when the same entry is chosen again, so re-choosing "alle auswählen"
    // marks the list again.
    connect(C_CMBX_Freitag13, qOverload<int>(&QComboBox::activated), this, [this] { C_CMBX_Freitag13Change(); });
    connect(C_CMBX_Brueckentage, qOverload<int>(&QComboBox::activated), this,
            [this] { C_CMBX_BrueckentageChange(); });
    connect(C_PSBT_uebernehmen, &QPushButton::clicked, this, [this] { C_PSBT_uebernehmenClick(); });
    connect(C_DTP_Datum, &QDateEdit::dateChanged, this, [this] { C_DTP_DatumChange(); });
    connect(C_TBu_Heute, &QAction::triggered, this, [this] { C_TBu_HeuteClick(); });
    connect(C_TBu_vor, &QAction::triggered, this, [this] { C_TBu_vorClick(); });
    connect(C_TBu_zurueck, &QAction::triggered, this, [this] { C_TBu_zurueckClick(); });
    // A click, and also a move through the list with the keys.
    connect(C_LSBX_TagX, &QListWidget::itemClicked, this, [this] { C_LSBX_TagXClick(); });
    // Clearing the list reports row -1, which is ignored. On other tabs a row change leaves the
    // holiday list alone.
    connect(C_LSBX_TagX, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0 && C_TC_Kalendertage->currentIndex() == 1)
            C_LSBX_TagXClick();
    });
    connect(C_LSBX_Feiertage, &QListWidget::itemDoubleClicked, this, [this] { C_LSBX_FeiertageDblClick(); });
    connect(C_DTP_GebDatum, &QDateEdit::dateChanged, this, [this] { C_DTP_GebDatumChange(); });
    connect(C_PSBT_Drucken, &QPushButton::clicked, this, [this] { C_PSBT_DruckenClick(); });
    // The close button rejects the dialog.
    connect(C_PSBT_Schliessen, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(C_TC_Kalendertage, &QTabWidget::currentChanged, this, [this] { C_TC_KalendertageChange(); });
}

TC_FORM_Kalendertage::~TC_FORM_Kalendertage() = default;

void TC_FORM_Kalendertage::FormCreate()
{
    // The three pickers cannot leave the years the calculations support.
    for (QDateEdit* d : {C_DTP_Jahr, C_DTP_Datum, C_DTP_GebDatum})
        d->setDateRange(QDate(kErstesJahr, 1, 1), QDate(kLetztesJahr, 12, 31));
    // The pages and their group boxes paint the window's colour, so that the labels' font colour
    // (the display's, with the dialog settings taken over) stands on the background it belongs to
    // rather than on the style's tab panel.
    for (int i = 0; i < C_TC_Kalendertage->count(); ++i)
        C_TC_Kalendertage->widget(i)->setAutoFillBackground(true);
    for (QGroupBox* g : {C_GRBX_Freitag13, C_GRBX_TagX, C_GRBX_Tierkreiszeichen})
        g->setAutoFillBackground(true);
}

// m_gezeigt limits FormShow to the first showing of this dialog object, and it runs before the
// base class shows the window.
void TC_FORM_Kalendertage::showEvent(QShowEvent* e)
{
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    Dialograhmen::showEvent(e);
}

// The pickers are set with their signals blocked, and the handlers then run in a fixed order. Each
// handler sets the holiday list's year, and the last, for the current tab, decides which year it
// finally shows.
void TC_FORM_Kalendertage::FormShow()
{
    const QDate heute = m_uhr.jetzt().date();
    datumSetzen(C_DTP_Jahr, heute);
    datumSetzen(C_DTP_Datum, heute);
    datumSetzen(C_DTP_GebDatum, heute);
    C_DTP_DatumChange();
    C_DTP_JahrChange();
    C_DTP_GebDatumChange();
    C_TC_KalendertageChange();
}

// Blocking dateChanged lets the caller run the matching handler once itself.
void TC_FORM_Kalendertage::datumSetzen(QDateEdit* picker, const QDate& d)
{
    const QSignalBlocker sperre(picker);
    picker->setDate(d);
}

// m_feiertagsjahr is what a double click reads. The label's last four characters are what
// feiertagHinweis reads, and years 1753 to 9998 always have four digits.
void TC_FORM_Kalendertage::feiertageZeigen(int jahr)
{
    m_feiertagsjahr = jahr;
    C_LSBX_Feiertage->clear();
    C_LSBX_Feiertage->addItems(feiertagsliste(jahr));
    C_LB_Feiertagsjahr->setText(QStringLiteral("Feiertage im Jahr ") + QString::number(jahr));
}

// Texts of the checked items, in list order.
QStringList TC_FORM_Kalendertage::markierte(const QListWidget* liste) const
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            l << liste->item(i)->text();
    return l;
}

void TC_FORM_Kalendertage::alleMarkieren(QListWidget* liste, bool an)
{
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

// The new year's lists start unmarked. The combos' current choices are then applied again, so a
// chosen "all" or state survives a change of year.
void TC_FORM_Kalendertage::C_DTP_JahrChange()
{
    const int Y = C_DTP_Jahr->date().year();
    feiertageZeigen(Y);
    auto fuellen = [](QListWidget* liste, const QStringList& zeilen) {
        liste->clear();
        for (const QString& z : zeilen) {
            auto* it = new QListWidgetItem(z, liste);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    };
    fuellen(C_CLSBX_Freitag13, freitage13(Y));
    fuellen(C_CLSBX_Brueckentage, brueckentage(Y));
    C_CMBX_Freitag13Change();
    C_CMBX_BrueckentageChange();
}

void TC_FORM_Kalendertage::C_CMBX_Freitag13Change()
{
    // Index 0 marks all, 1 clears all, and -1 changes nothing.
    const int i = C_CMBX_Freitag13->currentIndex();
    if (i == 0 || i == 1)
        alleMarkieren(C_CLSBX_Freitag13, i == 0);
}

void TC_FORM_Kalendertage::C_CMBX_BrueckentageChange()
{
    const int i = C_CMBX_Brueckentage->currentIndex();
    if (i < 0)
        return;
    for (int z = 0; z < C_CLSBX_Brueckentage->count(); ++z) {
        QListWidgetItem* it = C_CLSBX_Brueckentage->item(z);
        it->setCheckState(brueckentagGewaehlt(it->text(), i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TC_FORM_Kalendertage::C_LB_BBClick(QLabel* Sender)
{
    // The first combo entry containing the label's state code is selected and applied, as if
    // chosen in the combo box.
    const QString code = Sender->objectName().right(2);
    for (int i = 0; i < C_CMBX_Brueckentage->count(); ++i) {
        if (C_CMBX_Brueckentage->itemText(i).contains(code)) {
            C_CMBX_Brueckentage->setCurrentIndex(i);
            C_CMBX_BrueckentageChange();
            return;
        }
    }
}

void TC_FORM_Kalendertage::C_PSBT_uebernehmenClick()
{
    const QStringList freitage = markierte(C_CLSBX_Freitag13);
    const QStringList bruecken = markierte(C_CLSBX_Brueckentage);
    // Nothing marked: nothing to open or write.
    if (freitage.isEmpty() && bruecken.isEmpty()) {
        m_meldungen.melden(Boxart::Information,
                           QStringLiteral("Derzeit ist keiner der Kalendertage zur Übernahme markiert."));
        return;
    }
    // Without a factory, or with a target whose file did not load, the click ends silently.
    std::unique_ptr<Uebernahmeziel> ziel = uebernahmeziel ? uebernahmeziel() : nullptr;
    if (!ziel || !ziel->bereit())
        return;
    const Uebernahmeergebnis e =
        tageUebernehmen(*ziel, freitage, bruecken, std::max(0, C_CMBX_Farbe->currentIndex()), m_meldungen);
    const bool gesichert = ziel->abschliessen();
    // A written file reloads the main view even when the transfer was cut short.
    if (ziel->dateiGespeichert() && neuLaden)
        neuLaden();
    // A failed save has been reported; claiming the days were taken over would be wrong.
    if (!gesichert)
        return;
    m_meldungen.melden(Boxart::Information, uebernahmemeldung(e));
}

void TC_FORM_Kalendertage::C_DTP_DatumChange()
{
    // The holiday list follows the start year, and the 25 lines are built afresh.
    const QDate S = C_DTP_Datum->date();
    feiertageZeigen(S.year());
    C_LSBX_TagX->clear();
    for (const QDate& d : tagXTage(S))
        C_LSBX_TagX->addItem(tagXZeile(d));
}

void TC_FORM_Kalendertage::C_TBu_HeuteClick()
{
    // 29 February in a current year without it becomes the 28th.
    datumSetzen(C_DTP_Datum, aufJahr(C_DTP_Datum->date(), m_uhr.jetzt().date().year()));
    C_DTP_DatumChange();
}

void TC_FORM_Kalendertage::C_TBu_vorClick()
{
    const QDate d = C_DTP_Datum->date();
    // addMonths(300) is exactly 25 years. A start in 9973 reaches 9998 and is allowed, while 9980
    // would give 10005, so it is set to 9998 after a message.
    if (d.year() + 25 > kLetztesJahr) {
        m_meldungen.melden(Boxart::Information,
                           QStringLiteral("Das Auswertungsjahr darf nicht nach dem Jahr %1 liegen.\r"
                                          "Daher wird es auf das Jahr %1 gesetzt.")
                               .arg(kLetztesJahr));
        datumSetzen(C_DTP_Datum, aufJahr(d, kLetztesJahr));
    } else {
        datumSetzen(C_DTP_Datum, d.addMonths(300));
    }
    C_DTP_DatumChange();
}

void TC_FORM_Kalendertage::C_TBu_zurueckClick()
{
    const QDate d = C_DTP_Datum->date();
    // For example, 1777 minus 25 is 1752, below 1753, so the date goes to 1753.
    if (d.year() - 25 < kErstesJahr) {
        m_meldungen.melden(Boxart::Information,
                           QStringLiteral("Das Auswertungsjahr darf nicht vor dem Jahr %1 liegen.\r"
                                          "Daher wird es auf das Jahr %1 gesetzt.")
                               .arg(kErstesJahr));
        datumSetzen(C_DTP_Datum, aufJahr(d, kErstesJahr));
    } else {
        datumSetzen(C_DTP_Datum, d.addMonths(-300));
    }
    C_DTP_DatumChange();
}

void TC_FORM_Kalendertage::C_LSBX_TagXClick()
{
    // Row k stands for the start date plus k years, and no row counts as row 0. When no holiday
    // line starts with that day and month, the selection stays as it was.
    const int k = std::max(0, C_LSBX_TagX->currentRow());
    const QDate d = C_DTP_Datum->date().addYears(k);
    feiertageZeigen(d.year());
    // The day's line is found by its date, whatever date format the lines of the tab use.
    const QString ttmm = d.toString(QStringLiteral("dd.MM."));
    for (int i = 0; i < C_LSBX_Feiertage->count(); ++i) {
        if (C_LSBX_Feiertage->item(i)->text().startsWith(ttmm)) {
            C_LSBX_Feiertage->setCurrentRow(i);
            return;
        }
    }
}

// Expects lines shaped "dd.MM. (Wd) name" and takes the year from the label. For example, "14.05.
// (Do) Christi Himmelfahrt" under "Feiertage im Jahr 2026" gives "Den 14.05.2026 (Christi
// Himmelfahrt) per Doppelklick auswerten."
QString TC_FORM_Kalendertage::feiertagHinweis(int zeile) const
{
    if (zeile < 0 || zeile >= C_LSBX_Feiertage->count())
        return {};
    const QString t = C_LSBX_Feiertage->item(zeile)->text();
    return QStringLiteral("Den ") + t.left(6) + C_LB_Feiertagsjahr->text().right(4) + QStringLiteral(" (") + t.mid(12)
           + QStringLiteral(") per Doppelklick auswerten.");
}

void TC_FORM_Kalendertage::C_LSBX_FeiertageDblClick()
{
    // Only once the second tab has set the flag. The first tab clears it again, and the third
    // leaves it as it was.
    if (!m_feiertageAuswerten)
        return;
    const QListWidgetItem* it = C_LSBX_Feiertage->currentItem();
    if (!it)
        return;
    // The date comes from the line's first six characters and the year the list was last filled
    // for. An unparsable line does nothing.
    const QDate d = QDate::fromString(it->text().left(6) + QString::number(m_feiertagsjahr), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return;
    datumSetzen(C_DTP_Datum, d);
    C_DTP_DatumChange();
}

void TC_FORM_Kalendertage::C_DTP_GebDatumChange()
{
    const QDate d = C_DTP_GebDatum->date();
    C_LB_Tierkreisname->setText(tierkreis(d));
    // The birthday picker shows only day and month, but its date still carries a year, so the
    // holiday list follows that year.
    feiertageZeigen(d.year());
}

void TC_FORM_Kalendertage::C_TC_KalendertageChange()
{
    // Each tab shows the holiday year of its own date field.
    switch (C_TC_Kalendertage->currentIndex()) {
    case 0:
        feiertageZeigen(C_DTP_Jahr->date().year());
        m_feiertageAuswerten = false;
        C_LSBX_Feiertage->setToolTip(QStringLiteral("Feiertage des ausgewählten Jahres."));
        break;
    case 1:
        C_LSBX_TagXClick();
        m_feiertageAuswerten = true;
        break;
    case 2: {
        QFont fett = C_LB_Tierkreisname->font();
        fett.setBold(true);
        // The window's bitmap face has no bold; a face that has one shows it.
        C_LB_Tierkreisname->setFont(zeichenschrift(fett));
        feiertageZeigen(C_DTP_GebDatum->date().year());
        QTableWidget* g = C_StrGr_Tierkreiszeichen;
        const QFontMetrics fm(font());
        // Each column is as wide as its widest text plus 9 pixels, and the table as wide as all
        // columns plus 8 and its frames. Widths of 70, 140 and 50 give columns of 79, 149 and 59
        // and a total of 295.
        int breite = 8;
        for (int s = 0; s < 3; ++s) {
            int w = 0;
            for (int r = 0; r < 13; ++r) {
                const Tierkreiszeile& z = tierkreistabelle()[size_t(r)];
                const QString text = QString::fromUtf8(s == 0 ? z.zeichen : s == 1 ? z.zeitraum : z.element);
                if (!g->item(r, s))
                    g->setItem(r, s, new QTableWidgetItem);
                g->item(r, s)->setText(text);
                w = std::max(w, fm.horizontalAdvance(text));
            }
            g->setColumnWidth(s, w + 1 + 8);
            breite += w + 1 + 8;
        }
        g->setFixedWidth(breite + 2 * g->frameWidth());
        break;
    }
    default:
        break;
    }
}

bool TC_FORM_Kalendertage::eventFilter(QObject* obj, QEvent* e)
{
    // While the flag is clear, the event goes on to the base class, which shows the list's plain
    // tooltip.
    if (C_LSBX_Feiertage && obj == C_LSBX_Feiertage->viewport() && e->type() == QEvent::ToolTip) {
        // Since the second tab was shown, each line offers itself for a double click.
        if (m_feiertageAuswerten) {
            auto* h = static_cast<QHelpEvent*>(e);
            const QString text = feiertagHinweis(C_LSBX_Feiertage->row(C_LSBX_Feiertage->itemAt(h->pos())));
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), text, C_LSBX_Feiertage);
            return true;
        }
    }
    // Releasing the mouse on a state label selects that state's bridge days.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (auto* l = qobject_cast<QLabel*>(obj); l && bundeslaender.contains(l)) {
            C_LB_BBClick(l);
            return true;
        }
    }
    return Dialograhmen::eventFilter(obj, e);
}

// Tab 0 prints the heading, the marked Fridays and the marked bridge days, with the state legend
// only when bridge days are listed. Tab 1 prints all 25 lines, marked or not. Any other tab yields
// no lines.
QStringList TC_FORM_Kalendertage::druckzeilen() const
{
    QStringList z;
    if (C_TC_Kalendertage->currentIndex() == 0) {
        z << QStringLiteral("Ausgewählte besondere Kalendertage im Jahr ") + QString::number(C_DTP_Jahr->date().year())
          << QString();
        for (const QString& f : markierte(C_CLSBX_Freitag13))
            z << QStringLiteral("Freitag, der ") + f;
        z << QString();
        const QStringList b = markierte(C_CLSBX_Brueckentage);
        for (const QString& t : b)
            z << QStringLiteral("Brückentag ") + t;
        if (!b.isEmpty()) {
            z << QString() << QStringLiteral("Abkürzungen der Bundesländer:");
            for (const QLabel* l : bundeslaender)
                z << QStringLiteral("- ") + l->text();
        }
    } else if (C_TC_Kalendertage->currentIndex() == 1) {
        z << QStringLiteral("Tag X der nächsten 25 Jahre") << QString();
        for (int i = 0; i < C_LSBX_TagX->count(); ++i)
            z << C_LSBX_TagX->item(i)->text();
    }
    return z;
}

void TC_FORM_Kalendertage::C_PSBT_DruckenClick()
{
    const int reiter = C_TC_Kalendertage->currentIndex();
    if (reiter < 0 || reiter > 2) {
        m_meldungen.melden(Boxart::Fehler, QStringLiteral("Unbekannter Reiter beim Drucken in Besondere "
                                                          "Kalendertage. Bitte den Programmierer informieren."));
        return;
    }

    QPrinter drucker(QPrinter::HighResolution);
    auto dialogOk = [&] { return m_desktop.druckerWaehlen(drucker, this, m_meldungen); };

    // The zodiac tab is drawn as a grid; the first two tabs print from the hidden text at 11
    // points, with their first line as the title.
    if (reiter == 2) {
        if (dialogOk())
            P_GridDruck(drucker, *C_StrGr_Tierkreiszeichen, 50, 80, 1.0);
        return;
    }

    C_RE_Druck->clear();
    QFont f = C_RE_Druck->font();
    f.setPointSize(11);
    C_RE_Druck->setFont(f);
    C_RE_Druck->document()->setDefaultFont(f);
    const QStringList zeilen = druckzeilen();
    C_RE_Druck->setPlainText(zeilen.join(QLatin1Char('\n')));
    if (!dialogOk())
        return;
    anzeigeDrucken(*C_RE_Druck->document(), drucker, zeilen.value(0), m_meldungen);
}

// Converts sizes in points to printer pixels as points·dpi/72·scal; 50 points at 1200 dpi become
// 833 pixels. The table's pixel widths and heights go through the same conversion, each plus one.
// The two headings stand at fixed printer-pixel heights, 260 and 460 from the page top. A scale of
// zero or below prints nothing.
bool TC_FORM_Kalendertage::P_GridDruck(QPrinter& drucker, const QTableWidget& grd, int links, int oben, double scal)
{
    if (scal <= 0)
        return false;
    drucker.setDocName(QStringLiteral("Grid-Druck"));
    drucker.setFullPage(true);
    const int dpiX = drucker.resolution(), dpiY = drucker.resolution();
    auto F_PunkteInPixel = [scal](double p, int dpi) { return int(std::lround(p * dpi / 72.0 * scal)); };
    const QRect druckbar = drucker.pageLayout().paintRectPixels(dpiX);
    const int L = F_PunkteInPixel(links, dpiX);
    const int T = F_PunkteInPixel(oben, dpiY);
    const int P = F_PunkteInPixel(3, dpiX);

    // The face as for every print: the grid's own, or after the question a standard one.
    const std::optional<QFont> druckfont = druckschrift(grd.font(), m_meldungen, druckerschriften());
    if (!druckfont)
        return false;
    QPainter p;
    if (!druckBeginnen(p, drucker, m_meldungen))
        return false;
    QFont schrift = *druckfont;
    const qreal groesse = schrift.pointSizeF() > 0 ? schrift.pointSizeF() : QFontInfo(schrift).pointSizeF();
    // A 10-point face becomes round(10/0.72) = 14 points at scale 1.
    schrift.setPointSize(std::max(1, int(std::lround(groesse / 0.72 * scal))));
    p.setFont(schrift);
    const int h = p.fontMetrics().height();
    const QColor stift(0x33, 0x33, 0x33);

    const int x0 = druckbar.left() + L + 1;
    p.setPen(stift);
    p.drawText(QPoint(x0, 260 + p.fontMetrics().ascent()), QStringLiteral("Tierkreiszeichen"));
    const QDate geb = C_DTP_GebDatum->date();
    p.drawText(QPoint(x0, 460 + p.fontMetrics().ascent()),
               QStringLiteral("Das Geburtsdatum %1.%2. gehört zum Tierkreis ").arg(geb.day()).arg(geb.month())
                   + C_LB_Tierkreisname->text());

    const QColor flaeche = grd.palette().color(QPalette::Base);
    int x = x0;
    int unten = 0;
    for (int s = 0; s < grd.columnCount(); ++s) {
        if (grd.showGrid())
            p.setPen(QPen(stift, 1));
        else
            p.setPen(Qt::NoPen);
        int y = druckbar.top() + T + 1;
        const int rechts = x + F_PunkteInPixel(grd.columnWidth(s) + 1, dpiX);
        // Each cell is filled with the table's base colour and outlined when the grid shows lines.
        // Its text is clipped to the cell less P on each side and centred vertically.
        for (int r = 0; r < grd.rowCount(); ++r) {
            const int zeilenunten = y + F_PunkteInPixel(grd.rowHeight(r) + 1, dpiY);
            const QRect zelle(QPoint(x, y), QPoint(rechts, zeilenunten));
            p.setBrush(flaeche);
            p.drawRect(zelle);
            const QTableWidgetItem* it = grd.item(r, s);
            const QRect text = zelle.adjusted(P, 1, -P, -1);
            p.save();
            p.setPen(stift);
            p.setClipRect(text);
            p.drawText(QPoint(x + P, y + (zelle.height() - h) / 2 + p.fontMetrics().ascent()),
                       it ? it->text() : QString());
            p.restore();
            y = zeilenunten;
        }
        p.fillRect(QRect(QPoint(x, y + 1), QPoint(rechts, y + h)), Qt::white);
        unten = std::max(unten, y);
        x = rechts;
    }
    p.setPen(stift);
    p.drawText(QPoint(x0, unten + 80 + p.fontMetrics().ascent()), C_LB_Hinweis1->text());
    p.drawText(QPoint(x0, unten + 280 + p.fontMetrics().ascent()), C_LB_Hinweis2->text());
    // The result is whether the painter finished the print job.
    return p.end();
}

// ---- the main window's command ---------------------------------------------------------------

std::unique_ptr<TC_FORM_Kalendertage> kalendertageFenster(TC_FORM_Haupt& haupt)
{
    // The factories capture the main window by reference, so the dialog must not outlive it;
    // kalendertageOeffnen destroys the dialog right after exec.
    auto fenster = std::make_unique<TC_FORM_Kalendertage>(haupt.meldungen(), haupt.uhr(), haupt.desktop(), &haupt);
    fenster->uebernahmeziel = [&haupt]() -> std::unique_ptr<Uebernahmeziel> {
        // While an editor is open the transfer writes into its text, unsaved and undoable.
        if (TC_FORM_Editor* offen = haupt.editor())
            return std::make_unique<Editorziel>(offen, false, haupt.engine());
        // No editor open: one of the transfer's own, never shown, which saves when it closes.
        TC_FORM_Editor* e = haupt.editorErzeugen();
        // The target is made before the file loads, so its constructor resets the save flag first.
        // A target whose load failed is still returned, and bereit reports the failure.
        auto ziel = std::make_unique<Editorziel>(e, true, haupt.engine());
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return ziel;
    };
    // The transfer wrote the file: show it anew.
    fenster->neuLaden = [&haupt] { haupt.anzeigeNeuLaden(); };
    return fenster;
}

void kalendertageOeffnen(TC_FORM_Haupt& haupt)
{
    haupt.P_Timer();
    // The dialog exists only for this modal run and is destroyed when the statement ends.
    kalendertageFenster(haupt)->exec();
    // Focus goes back to the display only when no editor window is open.
    if (haupt.isVisible() && !haupt.editor()) {
        haupt.C_RE_VetlonAnzeige->setFocus();
        haupt.P_Caret();
    }
}

} // namespace vetlon

namespace vetlon {

void TC_FORM_Haupt::kalendertageVerbinden()
{
    // The menu item and the toolbar button open the same dialog.
    for (QAction* a : {C_MItem_BesondereKalendertage, C_TBu_BesondereKalendertage})
        connect(a, &QAction::triggered, this, [this, a] { C_MItem_BesondereKalendertageClick(a); });
}

void TC_FORM_Haupt::C_MItem_BesondereKalendertageClick(QObject* Sender)
{
    (void)Sender;
    kalendertageOeffnen(*this);
}

} // namespace vetlon
