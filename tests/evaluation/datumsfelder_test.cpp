/*
 * Tests date handling in Auswertung: calendar day numbers, checks of dd.mm.yyyy fields and the
 * messages they produce, window tests for yearly, plain and thousand-day dates, weekday fields,
 * and the date text of a result line. The Datumsfelder fixture turns on check mode so messages
 * collect in host.pruefliste. fenster sets the evaluation window before a call. Tests that run
 * several cases call host.leeren first, so each case's message list is compared on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "evaluation/auswertung.h"
#include "evaluation/blockarten.h"
#include "support/testhost.h"
#include "support/zeitzone.h"

using namespace vetlon;

namespace {

// Shared setup for the tests that check single fields: one Auswertung wired to a test host, a
// fixed clock and a file writer.
class Datumsfelder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Findings land in the check list, where they are easy to read.
        a.V_BL_Pruefmodus = true;
        a.V_SL_Vetlondatei = QStringList{"*", "Zeile"};
        a.V_IN_aktZeile = 1;
    }
    // Sets the evaluation window: start as a day number, length in days, year and view. The view
    // comes in as a raw int cast to Ansicht.
    void fenster(int jahr, int monat, int tag, int laenge, int ansicht = 2)
    {
        a.V_IN_Zeitraumbeginn = tagAusJMT(jahr, monat, tag);
        a.V_IN_Zeitraumlaenge = laenge;
        a.V_WD_Jahr = jahr;
        a.V_WD_Ansicht = Ansicht(ansicht);
    }

    TestHost host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    // Declared after host, uhr and schreiber because members are built in declaration order, and a
    // holds these three from its constructor.
    Auswertung a{host, uhr, schreiber};
};

} // namespace

// Day numbers are calendar days: the same in every zone, both ways, and the clock's day from its
// first minute to its last.
TEST(Tagnummer, KalendertageInJederZeitzone)
{
    // Day 0 is 30.12.1899, so 1900-01-01 is day 2. The list includes the range limits 1753 and
    // 9998, a leap day, and 29.03. and 25.10.2026, the last Sundays of March and October.
    const struct {
        QDate datum;
        int tag;
    } faelle[] = {{{1899, 12, 30}, 0},       {{1900, 1, 1}, 2},        {{1753, 1, 1}, -53688},
                  {{1990, 11, 15}, 33192},   {{2026, 3, 29}, 46110},   {{2026, 10, 25}, 46320},
                  {{2028, 2, 29}, 46812},    {{9998, 12, 31}, 2958100}};
    // z is kept for the whole inner loop, so every conversion and clock reading for this zone runs
    // while it exists.
    for (const char* zone : kZeitzonen) {
        const Zeitzone z(zone);
        for (const auto& f : faelle) {
            const std::string was = std::string(zone) + " " + f.datum.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(tagAusDatum(f.datum), f.tag) << was;
            EXPECT_EQ(datumAusTag(f.tag), f.datum) << was;
            EXPECT_EQ(tagAusJMT(f.datum.year(), f.datum.month(), f.datum.day()), f.tag) << was;
            // Round trip through the ten-character text, so formatting and parsing must agree on
            // each day number.
            EXPECT_EQ(tagAusDatumsfeld(Auswertung::F_Datum10(f.tag)), f.tag) << was;
            // 00:00 and 23:59 are the first and last minute of the day. 02:30 lies in the hour
            // that clocks skip or repeat on change days in zones that switch at 02:00.
            for (const QTime zeit : {QTime(0, 0), QTime(2, 30), QTime(23, 59)}) {
                FesteUhr uhr(QDateTime(f.datum, zeit));
                TestHost host;
                QtDateischreiber schreiber;
                // A fresh Auswertung per time, so heute() reads this case's fixed clock.
                const Auswertung a(host, uhr, schreiber);
                EXPECT_EQ(a.heute(), f.tag) << was << " " << zeit.toString().toStdString();
                // The integer part of tagMitZeit must be the same calendar day at every time,
                // including 23:59.
                EXPECT_EQ(int(std::floor(tagMitZeit(uhr.jetzt()))), f.tag) << was;
            }
        }
    }
}

// bereich adds the range check, 01.01.1753 to 31.12.9998: 01.01.1700 passes without it. The format
// must be exactly two digits, point, two digits, point, four digits, and characters after the
// tenth are ignored. A name such as "ohne ML" gets the result without a message. The prefixes
// "Vetlonzeitraum" and "Ausnahmetage" choose other templates, and the rest of the name goes into
// the parentheses.
TEST_F(Datumsfelder, DatumsfeldPruefungUndMeldungen)
{
    // %1 is the date text and %2 the block name; ";2" is the reported line from SetUp.
    const QString fehlerhaft = "Die Vetlonzeile \"Zeile\" enthält das fehlerhafte Datum \"%1\". (%2;2)";
    const QString unzulaessig = "Die Vetlonzeile \"Zeile\" enthält das unzulässige Datum \"%1\". (%2;2)";
    struct Fall {
        const char* datum;
        const char* name;
        bool bereich;
        bool ok;
        QString meldung;   // empty: silent
    };
    const Fall faelle[] = {
        {"01.02.2022", "Geburtstage", true, true, {}},
        {"29.02.2024", "Einmalige Vetlone", true, true, {}},
        {"01.02.2022 Anna", "Geburtstage", true, true, {}},   // only the first ten characters count
        {"31.04.2022", "Einmalige Vetlone", true, false, fehlerhaft.arg("31.04.2022", "Einmalige Vetlone")},
        {"01.01.1700", "Einmalige Vetlone", true, false, unzulaessig.arg("01.01.1700", "Einmalige Vetlone")},
        {"01.01.1700", "Einmalige Vetlone", false, true, {}},
        {"31.12.1752", "Einmalige Vetlone", true, false, unzulaessig.arg("31.12.1752", "Einmalige Vetlone")},
        {"01.01.1753", "Einmalige Vetlone", true, true, {}},
        {"31.12.9998", "Einmalige Vetlone", true, true, {}},
        {"01.01.9999", "Einmalige Vetlone", true, false, unzulaessig.arg("01.01.9999", "Einmalige Vetlone")},
        {"1.1.2022", "Einmalige Vetlone", false, false, fehlerhaft.arg("1.1.2022", "Einmalige Vetlone")},
        {"01-01-2022", "Einmalige Vetlone", false, false, fehlerhaft.arg("01-01-2022", "Einmalige Vetlone")},
        {"0a.01.2022", "Einmalige Vetlone", false, false, fehlerhaft.arg("0a.01.2022", "Einmalige Vetlone")},
        {"01.01. 022", "Einmalige Vetlone", false, false, fehlerhaft.arg("01.01. 022", "Einmalige Vetlone")},
        {"00.01.2022", "Einmalige Vetlone", false, false, fehlerhaft.arg("00.01.2022", "Einmalige Vetlone")},
        {"01.13.2022", "Einmalige Vetlone", false, false, fehlerhaft.arg("01.13.2022", "Einmalige Vetlone")},
        {"01.01.0000", "Einmalige Vetlone", false, false, fehlerhaft.arg("01.01.0000", "Einmalige Vetlone")},
        {"", "Einmalige Vetlone", false, false, fehlerhaft.arg("", "Einmalige Vetlone")},
        // 29 February of a common year is reported under any name (this year's date of a yearly
        // kind is tested apart, below)
        {"29.02.9999", "Geburtstage", false, false, fehlerhaft.arg("29.02.9999", "Geburtstage")},
        {"29.02.2023", "Seit x Jahren", false, false, fehlerhaft.arg("29.02.2023", "Seit x Jahren")},
        {"30.02.2023", "Jährliche Vetlone", false, false, fehlerhaft.arg("30.02.2023", "Jährliche Vetlone")},
        {"31.04.2022", "ohne ML", true, false, {}},
        {"01.01.1700", "ohne ML", true, false, {}},
        // the option fields' prefixes
        {"31.04.2022", "VetlonzeitraumGeburtstage", true, false,
         "Die Vetlonzeile \"Zeile\" enthält im Vetlonzeitraum das fehlerhafte Datum \"31.04.2022\". Der Vetlonzeitraum "
         "wird daher ignoriert. (Geburtstage;2)"},
        {"01.01.1700", "VetlonzeitraumJährliche Vetlone", true, false,
         "Die Vetlonzeile \"Zeile\" enthält im Vetlonzeitraum das unzulässige Datum \"01.01.1700\". Der Vetlonzeitraum "
         "wird daher ignoriert. (Jährliche Vetlone;2)"},
        {"29.02.2023", "AusnahmetageJährliche Vetlone", true, false,
         "Die Vetlonzeile \"Zeile\" enthält einen Ausnahmetag mit dem fehlerhaften Datum \"29.02.2023\". Dieser "
         "Ausnahmetag wird daher ignoriert. (Jährliche Vetlone;2)"},
        {"01.01.9999", "AusnahmetageGeburtstage", true, false,
         "Die Vetlonzeile \"Zeile\" enthält einen Ausnahmetag mit dem unzulässigen Datum \"01.01.9999\". Dieser "
         "Ausnahmetag wird daher ignoriert. (Geburtstage;2)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datum) + " / " + f.name);
        host.leeren();
        // fromUtf8 because names such as "Jährliche Vetlone" hold non-ASCII characters.
        EXPECT_EQ(a.F_DatumOkML(f.datum, QString::fromUtf8(f.name), f.bereich), f.ok);
        EXPECT_EQ(host.pruefliste, f.meldung.isEmpty() ? QStringList() : QStringList{f.meldung});
    }
}

TEST_F(Datumsfelder, MeldungAusserhalbDesPruefmodusAlsWarnung)
{
    a.V_BL_Pruefmodus = false;
    EXPECT_FALSE(a.F_DatumOkML("31.04.2022", "Einmalige Vetlone", true));
    ASSERT_EQ(host.warnungen.size(), 1);
    EXPECT_EQ(host.warnungen[0],
              "A C H T U N G ! ! !\r\rDie Vetlonzeile \"Zeile\" enthält das fehlerhafte Datum \"31.04.2022\".\r\r"
              "Bitte korrigieren Sie die Zeile 2 im Vetloneditor im Vetlonblock Einmalige Vetlone.\r"
              "Nutzen Sie hierzu auch die Prüfliste des Vetloneditors.\r\r(\"Abbrechen\" unterdrückt die Ausgabe "
              "weiterer Fehlermeldungen.)");
}

// For yearly kinds, the date's day and month are moved into the window's year. The end day is
// inclusive. Example: window 10.12.2023 with length 30 and date 05.01. gives 05.01.2024, which is
// 21 + 5 = 26 days after the start, so Differenz is 26 and Folgejahr is true. With view 4 the same
// date does not match.
TEST_F(Datumsfelder, JaehrlichesDatumImFenster)
{
    struct Fall {
        const char* name;
        int jahr, monat, tag, laenge, ansicht;
        const char* datum;
        Dateiblock block;
        bool ergebnis;
        int differenz;
        bool folgejahr;
    };
    const Fall faelle[] = {
        {"im Fenster", 2023, 6, 1, 30, 2, "15.06.2023", BlockJaehrlich, true, 14, false},
        {"Fensteranfang", 2023, 6, 1, 0, 0, "01.06.2023", BlockJaehrlich, true, 0, false},
        {"Fensterende", 2023, 6, 1, 30, 2, "01.07.2023", BlockJaehrlich, true, 30, false},
        {"nach dem Fenster", 2023, 6, 1, 30, 2, "02.07.2023", BlockJaehrlich, false, 0, false},
        {"ueber den Jahreswechsel", 2023, 12, 10, 30, 2, "05.01.2023", BlockJaehrlich, true, 26, true},
        {"nicht in der Jahresansicht", 2023, 12, 10, 30, 4, "05.01.2023", BlockJaehrlich, false, 0, false},
        {"29.02. im Gemeinjahr", 2023, 2, 28, 0, 0, "29.02.2023", BlockGeburtstage, true, 0, false},
        {"29.02. im Schaltjahr", 2024, 2, 28, 1, 0, "29.02.2024", BlockGeburtstage, true, 1, false},
        {"29.02. unter anderem Namen", 2023, 2, 28, 0, 0, "29.02.2023", BlockEinmalig, false, 0, false},
        {"fehlerhaftes Datum", 2023, 2, 28, 0, 0, "31.02.2023", BlockJaehrlich, false, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fenster(f.jahr, f.monat, f.tag, f.laenge, f.ansicht);
        // Both outputs are preset to values the call must overwrite. Folgejahr starts true yet
        // must end false in every case but the year change. Differenz is compared only on a match.
        a.V_IN_Differenz = 0;
        a.V_BL_Folgejahr = true;
        EXPECT_EQ(a.F_imIntervallML(f.datum, f.block), f.ergebnis);
        if (f.ergebnis) {
            EXPECT_EQ(a.V_IN_Differenz, f.differenz);
        }
        EXPECT_EQ(a.V_BL_Folgejahr, f.folgejahr);
    }
}

// This year's 29 February of a kind that recurs each year falls on the 28th of a common year,
// silently; a kind that does not recur reports it.
TEST_F(Datumsfelder, SchalttagDerJaehrlichenArten)
{
    // Runs every block kind. Only the five yearly kinds listed below may move 29.02. in a common
    // year.
    for (const Blockart& b : kBlockarten) {
        const QString name = QString::fromUtf16(b.art.name);
        SCOPED_TRACE(name.toStdString());
        fenster(2023, 2, 28, 0, 0);
        host.leeren();
        const bool jaehrlich = b.datei == BlockGeburtstage || b.datei == BlockNamenstage || b.datei == BlockJaehrlich
            || b.datei == BlockSeitXJahren || b.datei == BlockTodestage;
        // For a yearly kind, 29.02.2023 becomes 28.02.2023, which is exactly the start of the
        // zero-length window, so it matches with Differenz 0. Any other kind reports it as a
        // faulty date.
        EXPECT_EQ(a.F_imIntervallML("29.02.2023", b.datei), jaehrlich);
        EXPECT_EQ(host.pruefliste,
                  jaehrlich ? QStringList()
                            : QStringList{"Die Vetlonzeile \"Zeile\" enthält das fehlerhafte Datum \"29.02.2023\". ("
                                          + name + ";2)"});
        if (jaehrlich) {
            EXPECT_EQ(a.V_IN_Differenz, 0);
        }
        // Any other bad date is reported under the kind's name.
        host.leeren();
        // 30.02. has no yearly meaning, so every kind rejects it and reports it under its own
        // name.
        EXPECT_FALSE(a.F_imIntervallML("30.02.2023", b.datei));
        EXPECT_EQ(host.pruefliste,
                  QStringList{"Die Vetlonzeile \"Zeile\" enthält das fehlerhafte Datum \"30.02.2023\". (" + name + ";2)"});
    }
}

TEST_F(Datumsfelder, TagImFenster)
{
    // The window runs from 01.03.2024 with length 6, so it covers s to s+6, seven days.
    fenster(2024, 3, 1, 6);
    const int s = a.V_IN_Zeitraumbeginn;
    EXPECT_FALSE(a.F_imIntervall(s - 1));
    // Differenz is set to day minus start even when the day is outside, here -1.
    EXPECT_EQ(a.V_IN_Differenz, -1);
    EXPECT_TRUE(a.F_imIntervall(s));
    EXPECT_TRUE(a.F_imIntervall(s + 6));
    EXPECT_EQ(a.V_IN_Differenz, 6);
    EXPECT_FALSE(a.F_imIntervall(s + 7));
}

// A date matches when its age in days reaches a multiple of 1000 inside the window. s-3000 is 3000
// days old at s, so Differenz is 0. s-1970 turns 2000 at s+30, the last window day. s-1969 would
// do so at s+31.
TEST_F(Datumsfelder, TausendTageImFenster)
{
    fenster(2024, 3, 1, 30);
    const int s = a.V_IN_Zeitraumbeginn;
    int alter = -1;
    EXPECT_TRUE(a.F_imIntervall_1000(Auswertung::F_Datum10(s - 3000), alter));
    EXPECT_EQ(a.V_IN_Differenz, 0);
    EXPECT_EQ(alter, 3000);
    EXPECT_TRUE(a.F_imIntervall_1000(Auswertung::F_Datum10(s - 1970), alter));
    EXPECT_EQ(a.V_IN_Differenz, 30);
    EXPECT_EQ(alter, 2000);
    EXPECT_FALSE(a.F_imIntervall_1000(Auswertung::F_Datum10(s - 1969), alter));   // one day too late
    EXPECT_FALSE(a.F_imIntervall_1000(Auswertung::F_Datum10(s), alter));          // age 0 is no anniversary
    for (int nach : {1, 10, 500, 998})                                             // a date after S
        EXPECT_FALSE(a.F_imIntervall_1000(Auswertung::F_Datum10(s + nach), alter)) << nach;
    // A faulty date here only returns false; the check list stays empty.
    EXPECT_FALSE(a.F_imIntervall_1000("31.02.2020", alter));
    EXPECT_TRUE(host.pruefliste.isEmpty());
}

TEST_F(Datumsfelder, Wochentagsfeld)
{
    struct Fall {
        const char* text;
        int code;
    };
    const Fall faelle[] = {
        {"Mo", 1}, {"mo", 1}, {"MONTAG", 1}, {"di", 2}, {"Mi", 3}, {"DO", 4}, {"fr Kegeln", 5}, {"Sa", 6}, {"SO", 7},
        {"FX", 9}, {"", 9}, {"M", 9}, {" Mo", 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        host.leeren();
        // Preset to 0 so the test sees that a failed parse still writes 9.
        int code = 0;
        EXPECT_EQ(a.F_WochentagML(f.text, "Wöchentliche Vetlone", code), f.code != 9);
        EXPECT_EQ(code, f.code);
        if (f.code == 9)
            EXPECT_EQ(host.pruefliste, QStringList{QString("Die Vetlonzeile \"Zeile\" enthält den ungültigen Wochentag \"%1\"."
                                                           " (Wöchentliche Vetlone;2)")
                                                       .arg(f.text)});
        else
            EXPECT_TRUE(host.pruefliste.isEmpty());
    }
}

TEST_F(Datumsfelder, ZahlenUndDatumstexte)
{
    EXPECT_EQ(Auswertung::F_2stellig(7), "07");
    EXPECT_EQ(Auswertung::F_2stellig(0), "00");
    EXPECT_EQ(Auswertung::F_2stellig(99), "99");
    // Only the last two digits are kept: 123 gives "23".
    EXPECT_EQ(Auswertung::F_2stellig(123), "23");
    EXPECT_EQ(Auswertung::F_Datum10(tagAusJMT(1753, 1, 1)), "01.01.1753");
    EXPECT_EQ(Auswertung::F_Datum10(tagAusJMT(9998, 12, 31)), "31.12.9998");
    // The year is not padded to four digits: year 999 gives "04.03.999".
    EXPECT_EQ(Auswertung::F_Datum10(tagAusJMT(999, 3, 4)), "04.03.999");
}

TEST_F(Datumsfelder, DatumstextEinerErgebniszeile)
{
    // 15.03.2024 is a Friday.
    const int freitag = tagAusJMT(2024, 3, 15);
    struct Fall {
        int ansicht;
        bool wtagHeute, amHeute, wtagRest, amRest;
        const char* text;
    };
    // View 0 follows the two "Heute" options and the other views follow the two "Rest" options.
    // With the weekday the text ends in a comma and uses "Am …, dem" or "…, den". Without the
    // weekday it is the plain date, with or without "Am".
    const Fall faelle[] = {
        {0, true, true, false, false, "Am Freitag, dem 15.03.2024,"},
        {0, true, false, true, true, "Freitag, den 15.03.2024,"},
        {0, false, true, true, true, "Am 15.03.2024"},
        {0, false, false, true, true, "15.03.2024"},
        {1, true, true, true, false, "Freitag, den 15.03.2024,"},
        {4, true, true, false, true, "Am 15.03.2024"},
        {3, false, false, true, true, "Am Freitag, dem 15.03.2024,"},
    };
    for (const Fall& f : faelle) {
        a.V_WD_Ansicht = Ansicht(f.ansicht);
        a.optionen.C_MItem_WTagHeute = f.wtagHeute;
        a.optionen.C_MItem_MitAmBeginnenHeute = f.amHeute;
        a.optionen.C_MItem_WTagRest = f.wtagRest;
        a.optionen.C_MItem_MitAmBeginnenRest = f.amRest;
        EXPECT_EQ(a.F_WoDatum(freitag), f.text);
    }
    // The Rest options are left at true/true from the last case. So "Sonntag, den" shows that
    // AnsichtTag follows the Heute options, and it also checks the weekday name of a Sunday.
    a.V_WD_Ansicht = AnsichtTag;
    a.optionen.C_MItem_WTagHeute = true;
    a.optionen.C_MItem_MitAmBeginnenHeute = false;
    EXPECT_EQ(a.F_WoDatum(tagAusJMT(2024, 3, 17)), "Sonntag, den 17.03.2024,");
}
