// Recurrence blocks and school holidays, evaluated through a whole run.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <vector>

#include "evaluation/auswertung.h"
#include "support/blocklauf.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/golden.h"

namespace vetlon {
namespace {

// Test double for the engine's host: it stores every warning and check-list line in order, counts
// output calls, answers 1 to every warning, and reports one fixed time-zone answer for any date,
// so nothing depends on the machine running the tests.
class Host : public AuswertungHost {
public:
    // Every warning text in arrival order; most tests require it to stay empty, the error tests
    // count its entries and search them for the quoted line.
    QStringList warnungen;
    // Lines written in check mode, read by the Pruefmodus tests in the order the engine added
    // them.
    QStringList pruefliste;
    // Counts output calls only; the check-mode test expects zero.
    int ausgaben = 0;

    int warnungOkAbbrechen(const QString& text) override
    {
        warnungen << text;
        return 1;
    }
    void prueflisteHinzufuegen(const QString& zeile) override { pruefliste << zeile; }
    void P_Vetlonausgabe(const QVector<V_RD_VetlonM>&) override { ++ausgaben; }
    void zeitzone(const QDateTime&, int& offset, bool& sommerzeit) override
    {
        // The same offset and no summer time whatever date is passed, so results cannot shift with
        // the season or the local zone.
        offset = 60;
        sommerzeit = false;
    }
};

// Parses strict "dd.MM.yyyy", so "15.01.2024" gives 15 January 2024, while a one-digit day or
// month gives an invalid QDate.
QDate tag(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

// One engine with a fixed clock. "Today" lies far from the test dates unless a test moves it,
// so view 0 shows plain dates and every verb is in the present tense.
struct Lauf {
    Host host;
    // The clock's day lies years before and after the test dates, which keeps "Heute" out of view
    // 0; at the calendar minimum the dates lie before it, which is why those holiday lines come
    // out in past tense.
    FesteUhr uhr{QDateTime(QDate(2000, 6, 15), QTime(12, 0))};
    QtDateischreiber schreiber;
    // Members are built in declaration order, so host, uhr and schreiber already exist when the
    // engine is given references to them; moving this line above them would hand it unbuilt
    // objects.
    Auswertung a{host, uhr, schreiber};

    // Sets the file, evaluation date and view, then runs the whole evaluation; the caller reads
    // the result from a.V_RD_Vetlonliste and from host.
    void starten(const QStringList& datei, const QDate& datum, int ansicht)
    {
        a.V_SL_Vetlondatei = datei;
        a.V_IN_Auswertungsdatum = tagAusDatum(datum);
        a.ansicht = Ansicht(ansicht);
        a.P_Auswertung();
    }

    // The texts of the result list, in its order.
    QStringList zeigen(const QStringList& datei, const QDate& datum, int ansicht)
    {
        // Goes through the shared helper with this same engine, so the host's warnings and check
        // lines from the run stay here for the test to inspect.
        return ergebnistexte(a, datei, datum, ansicht);
    }
};

// One table row: a trace name, the block kind, the block's entry lines, the evaluation date as
// "dd.MM.yyyy", the view number and the expected texts in result order.
struct Fall {
    const char* name;
    Dateiblock art;
    QStringList eintraege;
    const char* datum;
    int ansicht;
    QStringList erwartet;
};

// Each row gets a fresh Lauf, so warnings and engine state never carry from one case to the next;
// a row passes only if the texts match exactly, order included, and no warning was raised.
void pruefen(const std::vector<Fall>& faelle)
{
    for (const auto& f : faelle) {
        // Adds the case name to any failure reported inside this iteration.
        SCOPED_TRACE(f.name);
        Lauf l;
        EXPECT_EQ(l.zeigen(block(f.art, f.eintraege), tag(f.datum), f.ansicht), f.erwartet);
        EXPECT_TRUE(l.host.warnungen.isEmpty()) << l.host.warnungen.join(u'\n').toStdString();
    }
}

// Lines that are refused: exactly one warning each, naming the line, and no result.
struct Fehlerfall {
    Dateiblock art;
    QString eintrag;
    QString meldungsteil;    // expected in the warning after the quoted line
};

void fehlerPruefen(const std::vector<Fehlerfall>& faelle)
{
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag.toStdString());
        Lauf l;
        // A refused line must produce no result at all, not even a shifted or partial one.
        EXPECT_TRUE(l.zeigen(block(f.art, {f.eintrag}), tag("15.01.2024"), 4).isEmpty());
        // ASSERT leaves the whole helper, not just this case, so later rows go unchecked once a
        // count is wrong; it guards the index below.
        ASSERT_EQ(l.host.warnungen.size(), 1);
        EXPECT_TRUE(l.host.warnungen[0].contains(QStringLiteral("Die Vetlonzeile \"") + f.eintrag + QStringLiteral("\"") + f.meldungsteil))
            << l.host.warnungen[0].toStdString();
        EXPECT_TRUE(l.host.warnungen[0].contains(QStringLiteral("Bitte korrigieren Sie die Zeile 2 im Vetloneditor")));
    }
}

// ---- weekly ---------------------------------------------------------------------------------

TEST(Wiederholungen, Woechentlich)
{
    // The views as these rows bear them out: 0 is the start day plus the seven after it, 1 is 28
    // days from the date, 2 its calendar month, 3 the 28 days ending on it, 4 its calendar year;
    // windows are clipped to 01.01.1753 through 31.12.9998.
    pruefen({
        {"view 0 starting on the weekday holds two", BlockWoechentlich, {"MO Turnen"}, "01.01.2024", 0,
         {"01.01.2024 Turnen", "08.01.2024 Turnen"}},
        {"view 0 starting the day after", BlockWoechentlich, {"MO Turnen"}, "02.01.2024", 0, {"08.01.2024 Turnen"}},
        {"four weeks, weekday in any case", BlockWoechentlich, {"mo Turnen"}, "03.01.2024", 1,
         {"08.01.2024 Turnen", "15.01.2024 Turnen", "22.01.2024 Turnen", "29.01.2024 Turnen"}},
        {"month view", BlockWoechentlich, {"So Messe"}, "20.02.2024", 2,
         {"04.02.2024 Messe", "11.02.2024 Messe", "18.02.2024 Messe", "25.02.2024 Messe"}},
        {"four weeks back clipped at the calendar minimum", BlockWoechentlich, {"MO Markt", "MI Post"}, "10.01.1753", 3,
         {"01.01.1753 Markt", "03.01.1753 Post", "08.01.1753 Markt", "10.01.1753 Post"}},
        {"four weeks ahead clipped at the calendar maximum", BlockWoechentlich, {"DO Chor"}, "20.12.9998", 1,
         {"24.12.9998 Chor", "31.12.9998 Chor"}},
        {"comments and deactivated lines are passed over", BlockWoechentlich, {"* Notiz", "~MO Pause", "DI Kurs"}, "01.01.2024", 0,
         {"02.01.2024 Kurs"}},
    });
}

// 01.01.9998 is a Thursday and the year has 365 days, 52 weeks and one day, so a Thursday entry
// falls 53 times, the last on 31.12.9998.
TEST(Wiederholungen, WoechentlichJahresansichtBisZumKalenderende)
{
    Lauf l;
    const QStringList t = l.zeigen(block(BlockWoechentlich, {"DO Chor"}), tag("15.06.9998"), 4);
    ASSERT_EQ(t.size(), 53);
    EXPECT_EQ(t.first(), QStringLiteral("01.01.9998 Chor"));
    EXPECT_EQ(t.last(), QStringLiteral("31.12.9998 Chor"));
}

// ---- every n days -------------------------------------------------------------------------

TEST(Wiederholungen, AlleXTage)
{
    // Occurrences step from the start date by the fixed interval and only those inside the window
    // show. Example: start 17.12.2023, step 14: 31.12.2023 is before the window, so 14.01.2024 is
    // the first. Six-weekly from 01.01.2023: 378 days, 9 steps of 42, lands on 14.01.2024.
    pruefen({
        {"two-weekly, start 14 days before S: S itself", BlockZweiwoechentlich, {"18.12.2023 Müll"}, "01.01.2024", 0, {"01.01.2024 Müll"}},
        {"two-weekly, start 15 days before S: S+13 first", BlockZweiwoechentlich, {"17.12.2023 Müll"}, "01.01.2024", 1,
         {"14.01.2024 Müll", "28.01.2024 Müll"}},
        {"four-weekly, start inside the window is the first", BlockVierwoechentlich, {"10.01.2024 Kurs"}, "01.01.2024", 1,
         {"10.01.2024 Kurs"}},
        {"four-weekly, start on the window's last day", BlockVierwoechentlich, {"28.01.2024 Kurs"}, "01.01.2024", 1, {"28.01.2024 Kurs"}},
        {"six-weekly, start after the window", BlockSechswoechentlich, {"29.01.2024 Arzt"}, "01.01.2024", 1, {}},
        {"six-weekly over a year", BlockSechswoechentlich, {"01.01.2023 Arzt"}, "01.07.2024", 4,
         {"14.01.2024 Arzt", "25.02.2024 Arzt", "07.04.2024 Arzt", "19.05.2024 Arzt", "30.06.2024 Arzt",
          "11.08.2024 Arzt", "22.09.2024 Arzt", "03.11.2024 Arzt", "15.12.2024 Arzt"}},
        {"every 10 days", BlockAlleXTage, {"01.01.2024 010 Gießen"}, "01.01.2024", 1,
         {"01.01.2024 Gießen", "11.01.2024 Gießen", "21.01.2024 Gießen"}},
        {"every 3 days from before the window", BlockAlleXTage, {"28.12.2023 003 Tabletten"}, "01.01.2024", 0,
         {"03.01.2024 Tabletten", "06.01.2024 Tabletten"}},
        {"two-digit count, text from column 15", BlockAlleXTage, {"01.01.2024 07 Sport"}, "01.01.2024", 1,
         {"01.01.2024 Sport", "08.01.2024 Sport", "15.01.2024 Sport", "22.01.2024 Sport"}},
        {"start date outside the calendar is still a start", BlockAlleXTage, {"01.01.1700 999 Uralt"}, "01.01.2025", 4,
         {"27.06.2025 Uralt"}},
        {"across New Year", BlockZweiwoechentlich, {"18.12.2023 Müll"}, "20.12.2023", 1, {"01.01.2024 Müll", "15.01.2024 Müll"}},
    });
}

// Counts of zero, a negative count, non-digit text and an empty field are each refused. A bad date
// is reported as the date error rather than as a count error. For the one-digit date only the
// start of the message is checked.
TEST(Wiederholungen, AlleXTageUngueltigeAnzahl)
{
    const QString m = QStringLiteral(" enthält die ungültige Anzahl an Tagen: ");
    fehlerPruefen({
        {BlockAlleXTage, QStringLiteral("01.01.2024 000 Nie"), m + QStringLiteral("\"000\".")},
        {BlockAlleXTage, QStringLiteral("01.01.2024 -05 Rückwärts"), m + QStringLiteral("\"-05\".")},
        {BlockAlleXTage, QStringLiteral("01.01.2024 1x Text"), m + QStringLiteral("\"1x\".")},
        {BlockAlleXTage, QStringLiteral("01.01.2024"), m + QStringLiteral("\"\".")},
        {BlockAlleXTage, QStringLiteral("32.01.2024 005 Falsch"), QStringLiteral(" enthält das fehlerhafte Datum \"32.01.2024\".")},
        {BlockZweiwoechentlich, QStringLiteral("1.1.2024 Kurz"), QStringLiteral(" enthält das fehlerhafte Datum ")},
    });
}

// ---- monthly ------------------------------------------------------------------------------

TEST(Wiederholungen, Monatlich)
{
    // "+n" is day n of the month and is dropped where the month is shorter; "-n" counts back from
    // the month's end, so -01 is the last day and -31 hits only the first of 31-day months (31 -
    // 31 + 1 = 1). A leading blank reads as "+".
    pruefen({
        {"+31 in a month of 30 days", BlockMonatlich, {"+31 Miete"}, "10.04.2024", 2, {}},
        {"+31 in a month of 31 days", BlockMonatlich, {"+31 Miete"}, "10.03.2024", 2, {"31.03.2024 Miete"}},
        {"-01 in February of a leap year", BlockMonatlich, {"-01 Abschluss"}, "10.02.2024", 2, {"29.02.2024 Abschluss"}},
        {"-01 in February of a common year", BlockMonatlich, {"-01 Abschluss"}, "10.02.2023", 2, {"28.02.2023 Abschluss"}},
        {"-31 only on the first of long months", BlockMonatlich, {"-31 Erster"}, "10.02.2024", 4,
         {"01.01.2024 Erster", "01.03.2024 Erster", "01.05.2024 Erster", "01.07.2024 Erster", "01.08.2024 Erster",
          "01.10.2024 Erster", "01.12.2024 Erster"}},
        {"+30 never in February", BlockMonatlich, {"+30 Zahltag"}, "01.01.2023", 4,
         {"30.01.2023 Zahltag", "30.03.2023 Zahltag", "30.04.2023 Zahltag", "30.05.2023 Zahltag",
          "30.06.2023 Zahltag", "30.07.2023 Zahltag", "30.08.2023 Zahltag", "30.09.2023 Zahltag",
          "30.10.2023 Zahltag", "30.11.2023 Zahltag", "30.12.2023 Zahltag"}},
        {"December and January both, across New Year", BlockMonatlich, {"+01 Anfang", "-01 Ende"}, "20.12.2023", 1,
         {"31.12.2023 Ende", "01.01.2024 Anfang"}},
        {"window edges", BlockMonatlich, {"+20 Erster Tag", "+16 Letzter Tag", "+17 Danach"}, "20.12.2023", 1,
         {"20.12.2023 Erster Tag", "16.01.2024 Letzter Tag"}},
        {"a leading blank in place of the sign", BlockMonatlich, {" 05 Abo"}, "10.01.2024", 2, {"05.01.2024 Abo"}},
        {"last day of the calendar", BlockMonatlich, {"-01 Ultimo"}, "20.12.9998", 1, {"31.12.9998 Ultimo"}},
    });
}

// The day field must be a sign or blank followed by 01 to 31; zero, 32, an unsigned three-digit
// value and letters are each refused with the field quoted as written.
TEST(Wiederholungen, MonatlichUngueltigerTag)
{
    const QString m = QStringLiteral(" enthält die ungültige Tagesangabe: ");
    fehlerPruefen({
        {BlockMonatlich, QStringLiteral("+00 Nie"), m + QStringLiteral("\"+00\".")},
        {BlockMonatlich, QStringLiteral("+32 Nie"), m + QStringLiteral("\"+32\".")},
        {BlockMonatlich, QStringLiteral("-32 Nie"), m + QStringLiteral("\"-32\".")},
        {BlockMonatlich, QStringLiteral("257 Nie"), m + QStringLiteral("\"257\".")},
        {BlockMonatlich, QStringLiteral("+a1 Nie"), m + QStringLiteral("\"+a1\".")},
    });
}

// ---- yearly -------------------------------------------------------------------------------

TEST(Wiederholungen, Jaehrlich)
{
    // "99.02" means the last day of February. "29.02" falls back to 28.02 in a common year without
    // a warning. The year view covers the calendar year of the date, so 20.12.2023 in view 4 shows
    // 05.01.2023.
    pruefen({
        {"99.02 in a leap year", BlockJaehrlich, {"99.02 Februarende"}, "01.06.2024", 4, {"29.02.2024 Februarende"}},
        {"99.02 in a common year", BlockJaehrlich, {"99.02 Februarende"}, "01.06.2023", 4, {"28.02.2023 Februarende"}},
        {"29.02 in a common year: 28 February, silently", BlockJaehrlich, {"29.02 Schalttag"}, "01.06.2023", 4,
         {"28.02.2023 Schalttag"}},
        {"29.02 in a leap year", BlockJaehrlich, {"29.02 Schalttag"}, "10.02.2024", 2, {"29.02.2024 Schalttag"}},
        {"across New Year in four weeks", BlockJaehrlich, {"05.01 Dreikönig", "24.12 Heiligabend"}, "20.12.2023", 1,
         {"24.12.2023 Heiligabend", "05.01.2024 Dreikönig"}},
        {"the year view is one calendar year", BlockJaehrlich, {"05.01 Dreikönig"}, "20.12.2023", 4, {"05.01.2023 Dreikönig"}},
        {"window's first and last day", BlockJaehrlich, {"20.12 A", "16.01 B", "17.01 C"}, "20.12.2023", 1,
         {"20.12.2023 A", "16.01.2024 B"}},
        {"four weeks back from the calendar minimum", BlockJaehrlich, {"01.01 Neujahr", "31.12 Silvester"}, "10.01.1753", 3,
         {"01.01.1753 Neujahr"}},
        {"year view at the calendar maximum", BlockJaehrlich, {"31.12 Silvester"}, "01.01.9998", 4, {"31.12.9998 Silvester"}},
    });
}

// The year of the evaluation date, 2024 here, is added to the day and month, so the warning quotes
// "31.04.2024".
TEST(Wiederholungen, JaehrlichUnmoeglichesDatum)
{
    fehlerPruefen({
        {BlockJaehrlich, QStringLiteral("31.04 April"), QStringLiteral(" enthält das fehlerhafte Datum \"31.04.2024\".")},
        {BlockJaehrlich, QStringLiteral("1.5 Kurz"), QStringLiteral(" enthält das fehlerhafte Datum ")},
    });
}

// ---- one-time -----------------------------------------------------------------------------

TEST(Wiederholungen, Einmalig)
{
    // Only the exact date counts; a date one year before a window day is not repeated into it.
    pruefen({
        {"inside the window across New Year", BlockEinmalig, {"05.01.2024 Termin"}, "20.12.2023", 1, {"05.01.2024 Termin"}},
        {"twelve months before a window day", BlockEinmalig, {"05.01.2023 Alt"}, "20.12.2023", 1, {}},
        {"calendar minimum", BlockEinmalig, {"01.01.1753 Anfang"}, "10.01.1753", 3, {"01.01.1753 Anfang"}},
        {"calendar maximum", BlockEinmalig, {"31.12.9998 Ende"}, "15.06.9998", 4, {"31.12.9998 Ende"}},
        {"29 February of a leap year", BlockEinmalig, {"29.02.2024 Schalttag"}, "01.02.2024", 2, {"29.02.2024 Schalttag"}},
    });
}

// An impossible day in a one-time date is refused; the yearly 28 February fallback does not apply
// here.
TEST(Wiederholungen, EinmaligUngueltigesDatum)
{
    fehlerPruefen({
        {BlockEinmalig, QStringLiteral("29.02.2023 Gibt es nicht"), QStringLiteral(" enthält das fehlerhafte Datum \"29.02.2023\".")},
    });
}

// ---- every n months -----------------------------------------------------------------------

TEST(Wiederholungen, AlleXMonate)
{
    // Each occurrence is computed from the start date, not from the one before: from 31.01 the
    // result is 28.02 and then back to 31.03. Every 7 months from March 1800 reaches March 2024
    // after 2688 months, 384 steps.
    pruefen({
        {"monthly from 31 January keeps to the month's end", BlockAlleXMonate, {"31.01.2023 001 Monatsende"}, "15.01.2023", 4,
         {"31.01.2023 Monatsende", "28.02.2023 Monatsende", "31.03.2023 Monatsende", "30.04.2023 Monatsende",
          "31.05.2023 Monatsende", "30.06.2023 Monatsende", "31.07.2023 Monatsende", "31.08.2023 Monatsende",
          "30.09.2023 Monatsende", "31.10.2023 Monatsende", "30.11.2023 Monatsende", "31.12.2023 Monatsende"}},
        {"yearly from 29 February, common year", BlockAlleXMonate, {"29.02.2024 012 Schalttag"}, "01.01.2025", 4,
         {"28.02.2025 Schalttag"}},
        {"yearly from 29 February, three years on", BlockAlleXMonate, {"29.02.2024 012 Schalttag"}, "01.01.2027", 4,
         {"28.02.2027 Schalttag"}},
        {"yearly from 29 February, next leap year", BlockAlleXMonate, {"29.02.2024 012 Schalttag"}, "01.01.2028", 4,
         {"29.02.2028 Schalttag"}},
        {"every 7 months from long ago", BlockAlleXMonate, {"15.03.1800 007 Alt"}, "01.01.2024", 4,
         {"15.03.2024 Alt", "15.10.2024 Alt"}},
        {"start after the window", BlockAlleXMonate, {"01.02.2025 001 Später"}, "01.01.2024", 4, {}},
        {"start inside the window", BlockAlleXMonate, {"10.01.2024 001 Neu"}, "01.01.2024", 1, {"10.01.2024 Neu"}},
        {"quarterly across New Year", BlockAlleXMonate, {"31.03.2023 003 Quartal"}, "20.12.2023", 1, {"31.12.2023 Quartal"}},
        {"up to the calendar maximum", BlockAlleXMonate, {"31.01.9998 001 Ultimo"}, "01.12.9998", 2, {"31.12.9998 Ultimo"}},
    });
}

// The month count follows the same rules as the day count: zero, negatives and letters are
// refused.
TEST(Wiederholungen, AlleXMonateUngueltigeAnzahl)
{
    const QString m = QStringLiteral(" enthält die ungültige Anzahl an Monaten: ");
    fehlerPruefen({
        {BlockAlleXMonate, QStringLiteral("01.01.2024 000 Nie"), m + QStringLiteral("\"000\".")},
        {BlockAlleXMonate, QStringLiteral("01.01.2024 -12 Nie"), m + QStringLiteral("\"-12\".")},
        {BlockAlleXMonate, QStringLiteral("01.01.2024 1a2 Nie"), m + QStringLiteral("\"1a2\".")},
    });
}

// ---- validity period and exception days hide, never move ----------------------------------

TEST(Wiederholungen, ZeitraumUndAusnahmetageVerbergenNur)
{
    // Validity periods and exception days only hide occurrences, the schedule keeps its anchor.
    // Example: two-weekly from 01.01.2024 with a period from 05.01 shows 15.01 and 29.01, not
    // 05.01. Every 6 months from 31.08.2020 gives 29.02.2024 inside the period.
    pruefen({
        {"weekly with a validity period", BlockWoechentlich, {"MO ~01.01.2024-15.01.2024~ Kurs"}, "01.01.2024", 1,
         {"01.01.2024 Kurs", "08.01.2024 Kurs", "15.01.2024 Kurs"}},
        {"weekly with an exception day", BlockWoechentlich, {"MO ~-08.01.2024-~ Kurs"}, "01.01.2024", 1,
         {"01.01.2024 Kurs", "15.01.2024 Kurs", "22.01.2024 Kurs"}},
        {"every 10 days with an exception day", BlockAlleXTage, {"01.01.2024 010 ~-11.01.2024-~ Gießen"}, "01.01.2024", 1,
         {"01.01.2024 Gießen", "21.01.2024 Gießen"}},
        {"two-weekly period starting between steps", BlockZweiwoechentlich, {"01.01.2024 ~05.01.2024-31.12.2024~ Müll"}, "01.01.2024", 2,
         {"15.01.2024 Müll", "29.01.2024 Müll"}},
        {"monthly with an exception day", BlockMonatlich, {"-01 ~-31.03.2024,30.04.2024-~ Bericht"}, "01.01.2024", 4,
         {"31.01.2024 Bericht", "29.02.2024 Bericht", "31.05.2024 Bericht", "30.06.2024 Bericht",
          "31.07.2024 Bericht", "31.08.2024 Bericht", "30.09.2024 Bericht", "31.10.2024 Bericht",
          "30.11.2024 Bericht", "31.12.2024 Bericht"}},
        {"every 6 months with a period", BlockAlleXMonate, {"31.08.2020 006 ~01.01.2024-30.06.2024~ Wartung"}, "01.01.2024", 4,
         {"29.02.2024 Wartung"}},
    });
}

// ---- school holidays ----------------------------------------------------------------------

QStringList ferienDatei(const QStringList& ferien, const QStringList& woche)
{
    // Holiday block first, then a weekly block, so the holidays are known when the weekly lines
    // are evaluated.
    return block(BlockFerien, ferien) + block(BlockWoechentlich, woche);
}

// Holiday spans add a begin line and an end line, or one "sind die" line for a single day. Weekly
// entries marked ~F~ or ~f~ are hidden on holiday days. A span covering the whole window adds no
// lines but still marks days. Option fields are removed from the holiday text.
TEST(Wiederholungen, FerienZeilenUndMarkierung)
{
    struct F {
        const char* name;
        QStringList ferien;
        QStringList woche;
        const char* datum;
        int ansicht;
        QStringList erwartet;
    };
    const std::vector<F> faelle = {
        {"begin and end in the window; ~F~ hides marked days", {"25.03.2024-05.04.2024 Osterferien"},
         {"MO ~F~ Schule", "MO Sport"}, "25.03.2024", 1,
         {"25.03.2024 Sport", "25.03.2024 beginnen die Osterferien.", "01.04.2024 Sport", "05.04.2024 enden die Osterferien.",
          "08.04.2024 Schule", "08.04.2024 Sport", "15.04.2024 Schule", "15.04.2024 Sport"}},
        {"one day", {"03.10.2024-03.10.2024 Brückentag"}, {}, "01.10.2024", 0, {"03.10.2024 sind die Brückentag."}},
        {"covering the whole window: no line, every day marked", {"01.07.2024-31.08.2024 Sommerferien"},
         {"MO ~f~ Schule", "MO Sport"}, "08.07.2024", 1,
         {"08.07.2024 Sport", "15.07.2024 Sport", "22.07.2024 Sport", "29.07.2024 Sport"}},
        {"last day on the window's first day", {"01.07.2024-22.07.2024 Sommerferien"}, {"MO ~F~ Schule"},
         "22.07.2024", 0, {"22.07.2024 enden die Sommerferien.", "29.07.2024 Schule"}},
        {"first day on the window's last day", {"29.07.2024-02.08.2024 Sommerferien"}, {"MO ~F~ Schule"},
         "22.07.2024", 0, {"22.07.2024 Schule", "29.07.2024 beginnen die Sommerferien."}},
        {"an entry with ~F~ hides its own lines", {"25.03.2024-05.04.2024 ~F~ Osterferien"}, {}, "25.03.2024", 1, {}},
        {"options are cut off the text", {"25.03.2024-25.03.2024 ~10~ Tag"}, {}, "25.03.2024", 0,
         {"25.03.2024 sind die Tag."}},
        {"across New Year", {"23.12.2023-05.01.2024 Weihnachtsferien"}, {"MO ~F~ Schule"}, "20.12.2023", 1,
         {"23.12.2023 beginnen die Weihnachtsferien.", "05.01.2024 enden die Weihnachtsferien.", "08.01.2024 Schule",
          "15.01.2024 Schule"}},
        {"calendar minimum", {"01.01.1753-03.01.1753 Anfang"}, {"MO ~F~ Schule"}, "10.01.1753", 3,
         {"01.01.1753 begannen die Anfang.", "03.01.1753 endeten die Anfang.", "08.01.1753 Schule"}},
        {"calendar maximum", {"28.12.9998-31.12.9998 Ende"}, {"DO ~F~ Chor"}, "20.12.9998", 1,
         {"24.12.9998 Chor", "28.12.9998 beginnen die Ende.", "31.12.9998 enden die Ende."}},
    };
    // A fresh Lauf per row keeps each holiday table and its warnings separate.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf l;
        EXPECT_EQ(l.zeigen(ferienDatei(f.ferien, f.woche), tag(f.datum), f.ansicht), f.erwartet);
        EXPECT_TRUE(l.host.warnungen.isEmpty());
    }
}

// The tense follows the clock, not the evaluation date: with today 05.04 the earlier lines are
// past and the end day is still present. One day later the same end line turns past.
TEST(Wiederholungen, FerienZeitformNachHeute)
{
    const QStringList datei = block(BlockFerien, {"25.03.2024-05.04.2024 Osterferien", "03.04.2024-03.04.2024 Brückentag",
                                         "10.04.2024-10.04.2024 Schulfest"});
    Lauf l;
    l.uhr.setzen(2024, 4, 5);
    EXPECT_EQ(l.zeigen(datei, tag("25.03.2024"), 1),
              (QStringList{"25.03.2024 begannen die Osterferien.", "03.04.2024 waren die Brückentag.",
                           "05.04.2024 enden die Osterferien.", "10.04.2024 sind die Schulfest."}));
    l.uhr.setzen(2024, 4, 6);
    EXPECT_EQ(l.zeigen(datei, tag("25.03.2024"), 1),
              (QStringList{"25.03.2024 begannen die Osterferien.", "03.04.2024 waren die Brückentag.",
                           "05.04.2024 endeten die Osterferien.", "10.04.2024 sind die Schulfest."}));
}

// In view 0, a line dated today shows "Heute" instead of the date.
TEST(Wiederholungen, FerienHeuteInDerAnsichtHeute)
{
    Lauf l;
    l.uhr.setzen(2024, 3, 25);
    EXPECT_EQ(l.zeigen(block(BlockFerien, {"25.03.2024-05.04.2024 Osterferien"}), tag("25.03.2024"), 0),
              QStringList{"Heute beginnen die Osterferien."});
}

// Had the first holiday block counted, Schule would be hidden on 25.03 and 01.04. Both still show,
// and only Neu appears, so a later holiday block replaces the earlier one.
TEST(Wiederholungen, NurDerLetzteFerienblockZaehlt)
{
    const QStringList datei = block(BlockFerien, {"25.03.2024-05.04.2024 Alt"}) + block(BlockWoechentlich, {"MO ~F~ Schule"})
        + block(BlockFerien, {"26.03.2024-26.03.2024 Neu"});
    Lauf l;
    EXPECT_EQ(l.zeigen(datei, tag("25.03.2024"), 0),
              (QStringList{"25.03.2024 Schule", "26.03.2024 sind die Neu.", "01.04.2024 Schule"}));
}

// A span that ends before it begins is warned about once, with the block named, and marks no days,
// so the weekly ~F~ entries still show.
TEST(Wiederholungen, FerienWidersinnig)
{
    Lauf l;
    EXPECT_EQ(l.zeigen(ferienDatei({"05.04.2024-25.03.2024 Verdreht"}, {"MO ~F~ Schule"}), tag("25.03.2024"), 0),
              (QStringList{"25.03.2024 Schule", "01.04.2024 Schule"}));
    ASSERT_EQ(l.host.warnungen.size(), 1);
    EXPECT_TRUE(l.host.warnungen[0].contains(
        "Die Vetlonzeile \"05.04.2024-25.03.2024 Verdreht\" enthält widersinnige Angaben. Der Ferienbeginn liegt nach "
        "dem Ferienende."));
    EXPECT_TRUE(l.host.warnungen[0].contains("im Vetlonblock Ferien."));
}

TEST(Wiederholungen, FerienBleibtAufDerEndzeileStehen)
{
    Lauf l;
    Auswertung& a = l.a;
    a.V_SL_Vetlondatei = QStringList{"* Kommentar"} + block(BlockFerien, {"02.01.2024-03.01.2024 Kurz", "~01.01.2024-08.01.2024 Aus"})
        + block(BlockWoechentlich, {"MO Turnen"});
    a.V_IN_Zeitraumbeginn = tagAusDatum(tag("01.01.2024"));
    a.V_IN_Zeitraumlaenge = 7;
    // Index 0 is the period's first day, 01.01.2024, so the span 02.01 to 03.01 marks indices 1
    // and 2.
    a.V_BL_Ferientag.assign(8, false);
    a.V_BL_Ausgabetag.assign(8, false);
    // The pass starts on the holiday block's header line.
    a.V_IN_aktZeile = 1;
    a.P_Ferien();
    EXPECT_EQ(a.V_IN_aktZeile, 4);
    // Only the active line marks days; the deactivated one marks nothing.
    EXPECT_EQ(a.V_BL_Ferientag, (std::vector<bool>{false, true, true, false, false, false, false, false}));
}

// A refused header passes over that line alone; its entries are then lines outside any block.
TEST(Wiederholungen, AbgelehnterBlockkopf)
{
    // Replacing the header with an unknown text turns the block's entry and end line into stray
    // lines, three warnings in all, while the following monthly block is still evaluated normally.
    Lauf l;
    QStringList datei = block(BlockWoechentlich, {"MO Turnen"}) + block(BlockMonatlich, {"+05 Miete"});
    datei[0] = QStringLiteral("Woechentliche Vetlone:  Wo");
    EXPECT_EQ(l.zeigen(datei, tag("01.01.2024"), 2), QStringList{"05.01.2024 Miete"});
    ASSERT_EQ(l.host.warnungen.size(), 3) << l.host.warnungen.join(u'\n').toStdString();
    EXPECT_TRUE(l.host.warnungen[0].contains("\"Woechentliche Vetlone:  Wo\" befindet sich außerhalb eines gültigen Vetlonblocks."));
    EXPECT_TRUE(l.host.warnungen[1].contains("\"MO Turnen\" befindet sich außerhalb"));
    EXPECT_TRUE(l.host.warnungen[2].contains("\"@ E N D E\" befindet sich außerhalb"));
}

// ---- switched-off blocks, long texts --------------------------------------------------------

TEST(Wiederholungen, AusgeschalteterBlockMeldetNurFehler)
{
    // For each block kind: one valid and one invalid entry. With the block's display switched off
    // nothing is shown, but the invalid line still yields exactly one warning. Switched on again
    // in the same Lauf, after the warnings are cleared, the valid line shows.
    struct F {
        Dateiblock art;
        QString gut;
        QString schlecht;
    };
    const std::vector<F> faelle = {
        {BlockWoechentlich, "MO A", "XX B"},
        {BlockZweiwoechentlich, "01.01.2024 A", "99.01.2024 B"},
        {BlockVierwoechentlich, "01.01.2024 A", "99.01.2024 B"},
        {BlockSechswoechentlich, "01.01.2024 A", "99.01.2024 B"},
        {BlockMonatlich, "+01 A", "+40 B"},
        {BlockJaehrlich, "01.01 A", "40.01 B"},
        {BlockAlleXTage, "01.01.2024 001 A", "01.01.2024 000 B"},
        {BlockFerien, "01.01.2024-02.01.2024 A", "03.01.2024-02.01.2024 B"},
        {BlockEinmalig, "01.01.2024 A", "99.01.2024 B"},
        {BlockAlleXMonate, "01.01.2024 001 A", "01.01.2024 000 B"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(blocknummer(f.art));
        Lauf l;
        l.a.optionen.blockanzeige[anzeigeblockVonDateiblock(f.art)] = false;
        EXPECT_TRUE(l.zeigen(block(f.art, {f.gut, f.schlecht}), tag("01.01.2024"), 4).isEmpty());
        EXPECT_EQ(l.host.warnungen.size(), 1);
        l.host.warnungen.clear();
        l.a.optionen.blockanzeige[anzeigeblockVonDateiblock(f.art)] = true;
        EXPECT_FALSE(l.zeigen(block(f.art, {f.gut, f.schlecht}), tag("01.01.2024"), 4).isEmpty());
    }
}

// Of a 1200-character text only the first 999 characters reach the result.
TEST(Wiederholungen, TextteilHoechstens999Zeichen)
{
    Lauf l;
    const QString lang(1200, u'x');
    const QStringList t = l.zeigen(block(BlockWoechentlich, {QStringLiteral("MO ") + lang}), tag("01.01.2024"), 2);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t[0], QStringLiteral("01.01.2024 ") + QString(999, u'x'));
}

// ---- check mode ---------------------------------------------------------------------------

// Every entry line is looked at on the checked day, whether it falls on it or not; nothing is output.
TEST(Wiederholungen, PruefmodusPrueftJedeZeile)
{
    // 01.01.2024 is a Monday. Every entry carries the invalid colour code 99; the second
    // entry of each block has no occurrence on that day.
    const QStringList datei = block(BlockWoechentlich, {"MO ~99~ a", "DI ~99~ b"})                              // lines 1, 2
        + block(BlockZweiwoechentlich, {"01.01.2024 ~99~ a", "02.01.2024 ~99~ b"})                                   // 5, 6
        + block(BlockVierwoechentlich, {"04.12.2023 ~99~ a", "05.12.2023 ~99~ b"})                                   // 9, 10
        + block(BlockSechswoechentlich, {"20.11.2023 ~99~ a", "21.11.2023 ~99~ b"})                                   // 13, 14
        + block(BlockMonatlich, {"+01 ~99~ a", "-01 ~99~ b"})                                                 // 17, 18
        + block(BlockJaehrlich, {"01.01 ~99~ a", "02.01 ~99~ b"})                                             // 21, 22
        + block(BlockAlleXTage, {"01.01.2024 005 ~99~ a", "02.01.2024 005 ~99~ b"})                          // 25, 26
        + block(BlockEinmalig, {"01.01.2024 ~99~ a", "02.01.2024 ~99~ b"})                                  // 29, 30
        + block(BlockAlleXMonate, {"01.01.2024 002 ~99~ a", "01.02.2024 002 ~99~ b"})                          // 33, 34
        + block(BlockFerien, {"25.12.2023-01.01.2024 ~99~ a", "01.01.2024-05.01.2024 ~99~ b",             // 37, 38
                     "02.01.2024-05.01.2024 ~99~ c"});                                           // 39
    // Check mode runs over the four weeks ending 01.01.2024; it must neither fill the result list,
    // call the output, nor raise warnings, and reports only through the check list.
    Lauf l;
    l.a.V_BL_Pruefmodus = true;
    l.starten(datei, tag("01.01.2024"), 3);
    EXPECT_TRUE(l.a.V_RD_Vetlonliste.isEmpty());
    EXPECT_EQ(l.host.ausgaben, 0);
    EXPECT_TRUE(l.host.warnungen.isEmpty());

    // File lines are numbered from 0 in the comments above; the check list numbers them from 1,
    // hence index + 1.
    QStringList erwartet;
    // The holidays are evaluated before the walk, so their lines come first.
    const std::vector<std::pair<int, QString>> zeilen = {
        {37, "Ferien"},                    {38, "Ferien"},                    {39, "Ferien"},
        {1, "Wöchentliche Vetlone"},      {2, "Wöchentliche Vetlone"},      {5, "Zweiwöchentliche Vetlone"},
        {6, "Zweiwöchentliche Vetlone"},  {9, "Vierwöchentliche Vetlone"},  {10, "Vierwöchentliche Vetlone"},
        {13, "Sechswöchentliche Vetlone"}, {14, "Sechswöchentliche Vetlone"}, {17, "Monatliche Vetlone"},
        {18, "Monatliche Vetlone"},       {21, "Jährliche Vetlone"},         {22, "Jährliche Vetlone"},
        {25, "+Alle x Tage/Wochen"},       {26, "+Alle x Tage/Wochen"},       {29, "Einmalige Vetlone"},
        {30, "Einmalige Vetlone"},         {33, "Alle x Monate/Jahre"},       {34, "Alle x Monate/Jahre"},
    };
    // Each expected entry reads "(block name;line)", the tail that the loop below cuts from every
    // colour-code message.
    for (const auto& [index, name] : zeilen)
        erwartet << QStringLiteral("(") + name + QStringLiteral(";") + QString::number(index + 1) + QStringLiteral(")");

    // Each line is listed exactly once, also the holiday line whose last day is the checked day.
    QStringList gefunden;
    // Only colour-code messages are collected, from their last "(" on, so other check-list lines
    // cannot disturb the comparison.
    for (const QString& p : l.host.pruefliste) {
        if (p.contains(QStringLiteral("Farbcode")))
            gefunden << p.mid(p.lastIndexOf(u'('));
    }
    EXPECT_EQ(gefunden, erwartet) << l.host.pruefliste.join(u'\n').toStdString();
}

// A two-weekly line with a bad date yields only the date message, its colour code is never
// reached. The yearly line yields its date and then its colour code. The one-time line has no
// colour field, so only its date. That makes four lines in this order.
TEST(Wiederholungen, PruefmodusUngueltigesDatumNurEinmal)
{
    const QStringList datei = block(BlockZweiwoechentlich, {"32.01.2024 ~99~ a"}) + block(BlockJaehrlich, {"31.04 ~99~ b"}) + block(BlockEinmalig, {"30.02.2024 c"});
    Lauf l;
    l.a.V_BL_Pruefmodus = true;
    l.starten(datei, tag("01.01.2024"), 0);
    // The two-weekly line is skipped after its date; yearly and one-time lines still have their fields checked.
    ASSERT_EQ(l.host.pruefliste.size(), 4) << l.host.pruefliste.join(u'\n').toStdString();
    EXPECT_TRUE(l.host.pruefliste[0].contains("fehlerhafte Datum \"32.01.2024\""));
    EXPECT_TRUE(l.host.pruefliste[1].contains("fehlerhafte Datum \"31.04.2024\""));
    EXPECT_TRUE(l.host.pruefliste[2].contains("Farbcode"));
    EXPECT_TRUE(l.host.pruefliste[3].contains("fehlerhafte Datum \"30.02.2024\""));
}

TEST(Wiederholungen, PruefmodusZweistelligeAnzahlBrauchtLeerzeichen)
{
    // With a two-digit count the text begins at column 15; a letter there is reported.
    Lauf l;
    l.a.V_BL_Pruefmodus = true;
    l.starten(block(BlockAlleXTage, {"01.01.2024 07 Sport", "01.01.2024 07XSport"}), tag("05.01.2024"), 0);
    ASSERT_EQ(l.host.pruefliste.size(), 1) << l.host.pruefliste.join(u'\n').toStdString();
    EXPECT_TRUE(l.host.pruefliste[0].contains("kein Leerzeichen"));
    EXPECT_TRUE(l.host.pruefliste[0].endsWith("(+Alle x Tage/Wochen;3)"));
}

// ---- a realistic year, compared with stored results ---------------------------------------

QString datenpfad(const QString& name) { return QStringLiteral(VETLON_TESTDATA "/wiederholung/") + name; }

// The expected results are UTF-8, one record a line in the shared golden form.
::testing::AssertionResult mitGoldenVergleichen(const QVector<V_RD_VetlonM>& liste, const QString& datei)
{
    // Each record becomes one line in the shared golden form. With VETLON_GOLDEN_SCHREIBEN set to
    // exactly "1", the expected file is overwritten and the check passes; otherwise the stored
    // lines are compared.
    QStringList ist;
    for (const auto& r : liste)
        ist << golden::ergebniszeile(r);
    QFile f(datenpfad(datei));
    if (qEnvironmentVariable("VETLON_GOLDEN_SCHREIBEN") == QStringLiteral("1")) {
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "kann " << datei.toStdString() << " nicht schreiben";
        // The file is written with a final newline, which splitting later turns into one empty
        // trailing entry.
        f.write((ist.join(u'\n') + u'\n').toUtf8());
        return ::testing::AssertionSuccess();
    }
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << datei.toStdString() << " fehlt";
    QStringList soll = QString::fromUtf8(f.readAll()).split(u'\n');
    // Drops that empty entry, so a file written above compares equal to the same records; an empty
    // file splits to one empty entry and becomes an empty list.
    if (!soll.isEmpty() && soll.last().isEmpty())
        soll.removeLast();
    // Adds the file name to whatever message the line comparison produces.
    return golden::zeilenGleich(soll, ist) << " (" << datei.toStdString() << ")";
}

TEST(Wiederholungen, GoldenJahr)
{
    // One year of realistic entries. It is compared twice: in the year view at mid-2024, and in
    // the four-week view from 16.12.2024 across New Year. Each run uses a fresh Lauf and must
    // raise no warning.
    const Leseergebnis datei = textdateiLesen(datenpfad(QStringLiteral("jahr.dat")));
    ASSERT_TRUE(datei.ok);
    struct G {
        const char* datum;
        int ansicht;
        const char* soll;
    };
    for (const G& g : {G{"15.06.2024", 4, "jahr_ansicht4.erwartet"}, G{"16.12.2024", 1, "jahr_ansicht1.erwartet"}}) {
        SCOPED_TRACE(g.soll);
        Lauf l;
        l.starten(datei.zeilen, tag(g.datum), g.ansicht);
        EXPECT_TRUE(l.host.warnungen.isEmpty()) << l.host.warnungen.join(u'\n').toStdString();
        EXPECT_TRUE(mitGoldenVergleichen(l.a.V_RD_Vetlonliste, QString::fromLatin1(g.soll)));
    }
}

} // namespace
} // namespace vetlon
