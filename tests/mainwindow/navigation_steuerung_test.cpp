/*
 * Drives Anzeigenavigation on a real Vetlonanzeige and QCalendarWidget, with the clock fixed at
 * 10.03.2024 09:00. The hooks for stopping the timer and for the tab only count their calls, and
 * the evaluation hook runs lauf, which fills the record list itself and then calls
 * P_Vetlonausgabe. The tests check the caret line, the calendar date, the evaluation date and
 * these counters.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "mainwindow/navigation.h"
#include "tests/support/skriptmeldungen.h"

using namespace vetlon;

namespace {

int tag(int j, int m, int t) { return tagAusJMT(j, m, t); }

// A display with a stand-in for the display run: it takes the window from the evaluation date
// and puts three lines and a separator on every day of it.
class Steuerung : public ::testing::Test {
protected:
    FesteUhr uhr{QDateTime(QDate(2024, 3, 10), QTime(9, 0))};
    AuswertungHost host;
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};
    Vetlonanzeige anzeige;
    QCalendarWidget kalender;
    SkriptMeldungen m;
    // Declared after everything it refers to, since members are built in declaration order.
    Anzeigenavigation nav{a, anzeige, kalender, m};
    int laeufe = 0, reiterAufrufe = 0, timerStopps = 0;

    void SetUp() override
    {
        anzeige.resize(300, 120);   // a few lines only, so that placing the view means scrolling
        anzeige.show();
        a.V_BL_DateiGeladen = true;
        a.optionen.C_MItem_Leerzeile = true;
        a.V_IN_Auswertungsdatum = a.heute();
        kalender.setSelectedDate(QDate(2024, 3, 10));
        nav.timerStoppen = [this] { ++timerStopps; };
        nav.reiter = [this] { ++reiterAufrufe; };
        nav.auswerten = [this] { lauf(); };
    }

    void lauf()
    {
        ++laeufe;
        // The window starts at the evaluation date with length 7, and the loop below runs to the
        // date plus 7, so it holds eight days: from 10.03, the 16.03 lies inside and the 20.03
        // outside.
        a.anzeigefenster = {AnsichtTag, a.V_IN_Auswertungsdatum, 7};
        a.V_RD_Vetlonliste.clear();
        for (int t = a.V_IN_Auswertungsdatum; t <= a.V_IN_Auswertungsdatum + 7; ++t) {
            const QString k = tagSchluessel(t);
            for (int i = 0; i < 3; ++i) {
                V_RD_VetlonM r;
                r.tag = k;
                r.text = datumAusTag(t).toString(QStringLiteral("dd.MM.")) + QStringLiteral(" Termin %1").arg(i);
                r.zeile = 3 + i;
                r.block = AnzeigeXWoTag;
                a.V_RD_Vetlonliste << r;
            }
            // Every day but the last gets a separator record whose key ends in '9' and whose line
            // is -9; eight days give 24 records and 7 separators.
            if (t < a.V_IN_Auswertungsdatum + 7) {
                V_RD_VetlonM s;
                s.tag = k.left(8) + QLatin1Char('9');
                s.zeile = -9;
                a.V_RD_Vetlonliste << s;
            }
        }
        nav.P_Vetlonausgabe();
        QApplication::processEvents();
    }

    QString caretzeile() const { return anzeige.zeilentext(anzeige.caretZeile()); }
    // True when the caret's top lies within one line height of the view's top, that is, when its
    // line is scrolled to the top.
    bool caretzeileOben() const { return anzeige.cursorRect().top() < anzeige.fontMetrics().height(); }
};

} // namespace

TEST_F(Steuerung, AusgabeSetztCaretAufDenKalendertagOben)
{
    kalender.setSelectedDate(QDate(2024, 3, 14));
    lauf();
    EXPECT_EQ(caretzeile(), QStringLiteral("14.03. Termin 0"));
    EXPECT_TRUE(caretzeileOben());
    EXPECT_EQ(nav.V_IN_Zeilenindex.size(), a.V_RD_Vetlonliste.size());

    // Calendar outside the window, today inside: the calendar jumps to today.
    kalender.setSelectedDate(QDate(2024, 5, 1));
    lauf();
    // 01.05 lies outside 10.03 to 17.03 while today lies inside, so the output moves the calendar
    // to today.
    EXPECT_EQ(kalender.selectedDate(), QDate(2024, 3, 10));
    EXPECT_EQ(caretzeile(), QStringLiteral("10.03. Termin 0"));
}

TEST_F(Steuerung, KalenderklickInnerhalbScrolltAusserhalbWertetAus)
{
    lauf();
    laeufe = 0;
    // A silent run afterwards leaves its own window in the run state; the display's counts.
    a.V_IN_Zeitraumbeginn = tag(2024, 3, 10);
    a.V_IN_Zeitraumlaenge = 0;

    kalender.setSelectedDate(QDate(2024, 3, 16));
    // 16.03 lies inside the shown window: the view scrolls, no run starts, the timer is stopped
    // once and the evaluation date stays.
    nav.kalenderKlick(true);
    EXPECT_EQ(laeufe, 0);
    EXPECT_EQ(timerStopps, 1);
    EXPECT_EQ(caretzeile(), QStringLiteral("16.03. Termin 0"));
    EXPECT_EQ(a.V_IN_Auswertungsdatum, tag(2024, 3, 10));

    kalender.setSelectedDate(QDate(2024, 3, 20));
    // 20.03 lies outside: one run, with 20.03 as the new evaluation date.
    nav.kalenderKlick(true);
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(a.V_IN_Auswertungsdatum, tag(2024, 3, 20));
    EXPECT_EQ(caretzeile(), QStringLiteral("20.03. Termin 0"));

    // Go to today: outside the current window, so it evaluates again.
    nav.geheZuHeute();
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(a.V_IN_Auswertungsdatum, a.heute());

    // Without a loaded file the click still evaluates.
    a.V_BL_DateiGeladen = false;
    kalender.setSelectedDate(QDate(2024, 6, 1));
    nav.kalenderKlick(false);
    EXPECT_EQ(laeufe, 3);
}

TEST_F(Steuerung, DatumsbefehleWertenNurMitGeladenerDateiAus)
{
    // Month view: vor moves 10.03 to 10.04 and heute back to 10.03, each with a run and a timer
    // stop.
    nav.gewaehlteAnsicht = [] { return AnsichtMonat; };
    nav.vor();
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(a.V_IN_Auswertungsdatum, tag(2024, 4, 10));
    EXPECT_EQ(kalender.selectedDate(), QDate(2024, 4, 10));
    nav.heute();
    EXPECT_EQ(a.V_IN_Auswertungsdatum, tag(2024, 3, 10));
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(timerStopps, 2);

    a.V_BL_DateiGeladen = false;
    // Without a loaded file the step still moves the date to 10.02, but calls the tab hook instead
    // of a run and shows no message.
    nav.zurueck();
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(reiterAufrufe, 1);
    EXPECT_EQ(a.V_IN_Auswertungsdatum, tag(2024, 2, 10));
    EXPECT_TRUE(m.boxen.isEmpty());

    // A month back from 10.01.1753 would leave the range, so the date is clamped to 01.01.1753
    // with an information box.
    a.V_IN_Auswertungsdatum = tag(1753, 1, 10);
    nav.zurueck();
    ASSERT_EQ(m.boxen.size(), 1);
    EXPECT_EQ(m.boxen[0].art, Boxart::Information);
    EXPECT_EQ(a.V_IN_Auswertungsdatum, tag(1753, 1, 1));
    EXPECT_EQ(kalender.selectedDate(), QDate(1753, 1, 1));
}

TEST_F(Steuerung, ZeilenbefehleNurMitGeladenerDateiUndFehlschlagLeertIndex)
{
    lauf();
    EXPECT_GE(nav.caretDatensatz(), 0);
    a.V_BL_DateiGeladen = false;
    EXPECT_EQ(nav.caretDatensatz(), -1);

    a.V_BL_DateiGeladen = true;
    // A failed load shows its lines as the display text and empties the record list and the index,
    // so no line maps to a record.
    nav.fehlerzeilenZeigen({QStringLiteral("Die Vetlondatei konnte nicht geladen werden.")});
    EXPECT_TRUE(a.V_RD_Vetlonliste.isEmpty());
    EXPECT_TRUE(nav.V_IN_Zeilenindex.isEmpty());
    EXPECT_EQ(nav.caretDatensatz(), -1);
    EXPECT_EQ(anzeige.toPlainText(), QStringLiteral("Die Vetlondatei konnte nicht geladen werden."));
}

TEST_F(Steuerung, BreiterCaretUndKopierknopf)
{
    bool kopieren = true;
    bool breit = true;
    nav.kopierenFreigeben = [&](bool an) { kopieren = an; };
    nav.breiterCursor = [&] { return breit; };
    QFont f = anzeige.font();
    f.setPixelSize(13);
    anzeige.setFont(f);
    lauf();
    EXPECT_FALSE(kopieren);
    // A 13-pixel font gives a caret 4 pixels wide while nothing is selected.
    EXPECT_EQ(anzeige.cursorWidth(), 4);

    const Vetlonanzeige::Stelle caret = anzeige.caret();
    // Moving the caret to the line's end with the second argument true makes the selection the
    // checks below rely on: copying is enabled and the caret drops to 1 pixel.
    anzeige.caretSetzen({caret.zeile, int(anzeige.zeilentext(caret.zeile).size())}, true);
    nav.P_Caret();
    EXPECT_TRUE(kopieren);
    EXPECT_EQ(anzeige.cursorWidth(), 1);   // not drawn wide over a selection

    breit = false;
    anzeige.caretSetzen(anzeige.caret());
    nav.P_Caret();
    EXPECT_EQ(anzeige.cursorWidth(), 1);
    // With the wide caret turned off the width is 1 even without a selection; caretbreite gives 4
    // for -13 with the wide caret.
    EXPECT_EQ(caretbreite(-13, true), 4);
}
