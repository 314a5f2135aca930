// Composing appointment lines from the entry dialog's values, every refusal, the number fields,
// the alarm time found in a description and the exception days.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "editing/zeilenbau.h"
#include "evaluation/auswertung.h"
#include "support/blocklauf.h"

using namespace vetlon;

namespace {

// Fixed "today" passed to every build and check run, so past-date questions and the check run
// depend only on these values and not on the wall clock.
const QDate kHeute(2022, 6, 1);
// Fixed "now" on kHeute; an alarm at exactly this time counts as past, one minute later does not.
const QTime kJetzt(12, 0);

// All defaults lie after kHeute (datum 5 June, holiday end 20 June, period end 31 December), so no
// past-date question arises and the table cases can expect zero findings.
Eintragswerte werte(Dateiblock block, const QString& text = QStringLiteral("Text"))
{
    Eintragswerte w;
    w.block = block;
    // 5 June 2022 is a Sunday; only the weekly case sets the weekday field explicitly.
    w.datum = QDate(2022, 6, 5);
    w.ferienende = QDate(2022, 6, 20);
    w.beginn = QDate(2022, 1, 1);
    w.ende = QDate(2022, 12, 31);
    w.text1 = text;
    return w;
}

// Runs the composer, recording every finding; questions are answered with `ja`.
struct Lauf {
    // Every finding in call order; tests check both its count and its content.
    QList<Befund> befunde;
    // Returned for every finding, so a question's answer decides whether a line is built; refusals
    // return nullopt whatever this is.
    bool ja = true;
    std::optional<QString> bauen(const Eintragswerte& w, QDate heute = kHeute, QTime jetzt = kJetzt)
    {
        // The callback captures this run, so findings accumulate only in this Lauf; use one Lauf
        // per build to keep counts exact.
        return zeileBauen(w, heute, jetzt, [this](const Befund& b) {
            befunde << b;
            return ja;
        });
    }
};

struct Fall {
    const char* name;
    Eintragswerte w;
    const char* zeile;
};

// Takes w by value, so the lambda changes a copy and the base from werte stays untouched.
Eintragswerte mit(Eintragswerte w, const std::function<void(Eintragswerte&)>& f)
{
    f(w);
    return w;
}

// Built afresh on each call; both the line table test and the check-run test iterate the same
// cases.
std::vector<Fall> faelle()
{
    // Number fields are written one higher than stored (xterTag 30 gives "+31", 1 from the end
    // gives "-02"); weeks and years become days and months (142 × 7 = 994, 83 × 12 = 996, 7 × 12 =
    // 84 padded to "084").
    return {
        {"Geburtstag", werte(BlockGeburtstage, "Anna"), "05.06.2022 Anna"},
        {"GeburtstagJahrUnbekannt", mit(werte(BlockGeburtstage, "Anna"), [](auto& w) { w.jahrUnbekannt = true; }), "05.06.9999 Anna"},
        {"Namenstag", werte(BlockNamenstage, "Alfons"), "05.06 Alfons"},
        {"NamenstagSchalttag", mit(werte(BlockNamenstage, "Alfons"), [](auto& w) { w.datum = QDate(2024, 2, 29); }), "29.02 Alfons"},
        {"NamenstagDeaktiviert", mit(werte(BlockNamenstage, "Alfons"), [](auto& w) { w.deaktiviert = true; }), "~05.06 Alfons"},
        {"Woechentlich", mit(werte(BlockWoechentlich), [](auto& w) { w.wochentag = 6; }), "So Text"},
        {"Zweiwoechentlich", werte(BlockZweiwoechentlich), "05.06.2022 Text"},
        {"Vierwoechentlich", werte(BlockVierwoechentlich), "05.06.2022 Text"},
        {"Sechswoechentlich", werte(BlockSechswoechentlich), "05.06.2022 Text"},
        {"Monatlich", mit(werte(BlockMonatlich), [](auto& w) { w.xterTag = 30; }), "+31 Text"},
        {"MonatlichVomEnde", mit(werte(BlockMonatlich), [](auto& w) { w.xterTag = 1; w.vomMonatsende = true; }), "-02 Text"},
        {"Jaehrlich", werte(BlockJaehrlich), "05.06 Text"},
        {"JaehrlichLetzterFebruar", mit(werte(BlockJaehrlich), [](auto& w) { w.letzterFebruar = true; }), "99.02 Text"},
        {"SeitXJahren", mit(werte(BlockSeitXJahren, "Hochzeit"), [](auto& w) { w.text2 = QStringLiteral(". Jahrestag"); }),
         "05.06.2022 Hochzeit |. Jahrestag"},
        {"SeitXJahrenOhneErstenTeil", mit(werte(BlockSeitXJahren, ""), [](auto& w) { w.text2 = QStringLiteral(". Jahrestag"); }),
         "05.06.2022  |. Jahrestag"},
        {"SeitXJahrenOhneDrittenTeil", werte(BlockSeitXJahren, "Seit"), "05.06.2022 Seit |"},
        // A separator right behind a "~" would lack its blank: the composer writes it.
        {"SeitXJahrenTeil1EndetMitTilde", mit(werte(BlockSeitXJahren, "Hochzeit~"), [](auto& w) { w.text2 = QStringLiteral(". Tag"); }),
         "05.06.2022 Hochzeit~  |. Tag"},
        {"XWoTag", mit(werte(BlockXWoTag, "Stammtisch"), [](auto& w) { w.xterWoTag = 1; w.wochentag = 1; w.tage2 = "3"; }),
         "2.Di 00 ~-03~ Stammtisch"},
        {"XWoTagLetzterNach", mit(werte(BlockXWoTag), [](auto& w) { w.xterWoTag = 5; w.wochentag = 4; w.monat = 12; w.tage2 = "28"; w.nach = true; }),
         "9.Fr 12 ~+28~ Text"},
        {"AlleXTage5", mit(werte(BlockAlleXTage), [](auto& w) { w.tage = "5"; }), "05.06.2022 005 Text"},
        {"AlleXTage999", mit(werte(BlockAlleXTage), [](auto& w) { w.tage = "999"; }), "05.06.2022 999 Text"},
        {"AlleXWochen142", mit(werte(BlockAlleXTage), [](auto& w) { w.tage = "142"; w.zweiteEinheit = true; }), "05.06.2022 994 Text"},
        {"Ferien", werte(BlockFerien, "Sommerferien"), "05.06.2022-20.06.2022 Sommerferien"},
        {"FerienEintaegig", mit(werte(BlockFerien), [](auto& w) { w.ferienende = w.datum; }), "05.06.2022-05.06.2022 Text"},
        {"EinmaligAlleOptionen",
         mit(werte(BlockEinmalig, "Bescherung"), [](auto& w) { w.datum = QDate(2022, 12, 24); w.ferien = true; w.alarm = true;
             // Seconds of the alarm time are dropped ("18:00"), and neither the period nor the
             // exception day appears for a one-time entry.
             w.alarmzeit = QTime(18, 0, 42); w.farbe = 5; w.zeitraum = true; w.ausnahmetage = {"01.07.2022"}; }),
         "24.12.2022 ~F~ ~18:00~ ~05~ Bescherung"},
        // Line breaks in a text field would split the line in the file: each one becomes a blank.
        // Line and paragraph separators are characters of the line.
        {"ZeilenumbruchWirdLeerzeichen", werte(BlockEinmalig, "Zeile1\nZeile2"), "05.06.2022 Zeile1 Zeile2"},
        {"ZeilenumbruecheInBeidenTeilen",
         mit(werte(BlockSeitXJahren, "Seit\r\nHochzeit"), [](auto& w) { w.text2 = QString::fromUtf8("\u2029. Jahrestag\u2028"); }),
         "05.06.2022 Seit  Hochzeit |\u2029. Jahrestag\u2028"},
        {"ZeilenumbruchImAlter", mit(werte(BlockTodestage, "Tibor"), [](auto& w) { w.text2 = QStringLiteral("75\rJahren"); }),
         "05.06.2022 Tibor | 75 Jahren"},
        {"Todestag", werte(BlockTodestage, "Tibor"), "05.06.2022 Tibor"},
        {"TodestagMitAlter", mit(werte(BlockTodestage, "Tibor"), [](auto& w) { w.text2 = QStringLiteral("75 Jahren"); w.jahrUnbekannt = true; }),
         "05.06.9999 Tibor | 75 Jahren"},
        {"AlleXJahre7MitZeitraum", mit(werte(BlockAlleXMonate, "Filter wechseln"), [](auto& w) { w.datum = QDate(2022, 3, 15);
             // Seven years with a period give the months "084" followed by the period
             // "~01.01.2022-31.12.2022~" before the text.
             w.tage = "7"; w.zweiteEinheit = true; w.zeitraum = true; }),
         "15.03.2022 084 ~01.01.2022-31.12.2022~ Filter wechseln"},
        {"AlleXJahre83", mit(werte(BlockAlleXMonate), [](auto& w) { w.tage = "83"; w.zweiteEinheit = true; }), "05.06.2022 996 Text"},
        {"AlleOptionenInReihenfolge", mit(werte(BlockWoechentlich), [](auto& w) { w.ferien = true; w.zeitraum = true; w.alarm = true;
             // Fixes the option order: deactivation "~" prefixes the weekday, then holidays,
             // period, alarm, two-digit colour, then the exception days joined by commas between
             // "~-" and "-~".
             w.alarmzeit = QTime(7, 5); w.farbe = 17; w.ausnahmetage = {"06.06.2022", "13.06.2022"}; w.deaktiviert = true; }),
         "~Mo ~F~ ~01.01.2022-31.12.2022~ ~07:05~ ~17~ ~-06.06.2022,13.06.2022-~ Text"},
    };
}

} // namespace

// Each case must build on the first try: a question or refusal would leave a finding and fail the
// emptiness check.
TEST(Zeilenbau, ZeilenJeBlockUndOption)
{
    for (const Fall& f : faelle()) {
        Lauf l;
        EXPECT_EQ(l.bauen(f.w), std::optional<QString>(QString::fromUtf8(f.zeile))) << f.name;
        // Even a finding answered with yes would fail here, so none of these inputs may trigger a
        // question.
        EXPECT_TRUE(l.befunde.isEmpty()) << f.name;
    }
}

// Every composed line is read by the engine's check run without a single finding.
TEST(Zeilenbau, ZeilenBestehenDiePruefung)
{
    // Records instead of showing dialogs; warnungOkAbbrechen answers 1 so a warning never stops
    // the run, and both warning paths land in the same list.
    class Host : public AuswertungHost {
    public:
        QStringList pruefliste, warnungen;
        void prueflisteHinzufuegen(const QString& z) override { pruefliste << z; }
        int warnungOkAbbrechen(const QString& t) override { warnungen << t; return 1; }
        void fehlerbox(const QString& t) override { warnungen << t; }
    } host;
    // The clock is set to the same moment the lines were built against, so dates judged future
    // when composing stay future when checked.
    FesteUhr uhr;
    uhr.setzen(QDateTime(kHeute, kJetzt));
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const Fall& f : faelle()) {
        // A fresh writer and evaluator per case keep settings and correction flags from leaking
        // between cases; only the host is shared and is cleared at the end of each loop.
        QtDateischreiber schreiber;
        Auswertung a(host, uhr, schreiber);
        // The trailing slash lets the path be joined with file names directly; the temporary
        // directory vanishes with the test.
        a.V_ST_Speicherpfad = ordner.path() + u'/';
        a.V_BL_Pruefmodus = true;
        Lauf l;
        const std::optional<QString> zeile = l.bauen(f.w);
        ASSERT_TRUE(zeile) << f.name;
        // Wraps the single composed line in a block of its own kind, so each line is read under
        // the block it was composed for.
        ergebnistexte(a, block(f.w.block, {*zeile}), kHeute, 0);
        // Joined entries show which check fired when a case fails.
        EXPECT_TRUE(host.pruefliste.isEmpty()) << f.name << ": " << host.pruefliste.join('|').toStdString();
        EXPECT_TRUE(host.warnungen.isEmpty()) << f.name;
        EXPECT_FALSE(a.V_BL_Fehlerkorrektur) << f.name;
        // Needed because the host outlives the loop; without clearing, one failing case would fail
        // all later ones.
        host.pruefliste.clear();
        host.warnungen.clear();
    }
}

// Exception days are written only for repeating entries; a one-time line comes out as if none were
// given, without any finding.
TEST(Zeilenbau, AusnahmetageNichtImEinmaligenBlock)
{
    Lauf l;
    auto w = werte(BlockEinmalig);
    w.ausnahmetage = {"06.06.2022"};
    EXPECT_EQ(l.bauen(w), std::optional<QString>("05.06.2022 Text"));
}

// Each input must be refused with exactly one finding whose text matches and whose field names the
// dialog control to focus.
TEST(Zeilenbau, AblehnungenMitMeldungUndFokus)
{
    // Part 1 may not contain " |" even without a trailing blank, since that pair alone separates
    // part 3.
    const char* const kTrennerImTeil1 =
        "Teil 1 der Vetlonbeschreibung darf weder mit einem senkrechten Strich \"|\" beginnen noch die Zeichenfolge "
        "\" |\" enthalten, weil diese der Trenner zu Teil 3 ist.\r\rBitte ändern Sie Teil 1 der Vetlonbeschreibung.";
    // For a death day the separator includes the blank after the bar, so a bare " |" in the name
    // passes this check.
    const char* const kTrennerImNamen =
        "Die Vetlonbeschreibung darf weder mit einem senkrechten Strich \"|\" beginnen noch die Zeichenfolge "
        "\" | \" enthalten, weil diese der Trenner zur Altersangabe ist.\r\rBitte ändern Sie die Vetlonbeschreibung.";
    struct A {
        const char* name;
        Eintragswerte w;
        Befund::Art art;
        const char* text;
        const char* feld;
    } faelle[] = {
        {"OhneText", werte(BlockEinmalig, ""), Befund::Art::Information, "Bitte geben Sie zunächst eine Vetlonbeschreibung ein.",
         "C_EDTX_Text1"},
        {"SeitXJahrenBeideLeer", werte(BlockSeitXJahren, ""), Befund::Art::Information,
         "Teil 1 und Teil 3 der Vetlonbeschreibung dürfen nicht beide leer sein.\r\rBitte geben Sie zumindest einen "
         "Teil der Vetlonbeschreibung ein.",
         "C_EDTX_Text1"},
        {"143Wochen", mit(werte(BlockAlleXTage), [](auto& w) { w.tage = "143"; w.zweiteEinheit = true; }), Befund::Art::Warnung,
         "Vetlon kann maximal 142 Wochen berücksichtigen.\r\rBitte korrigieren Sie die Anzahl der Wochen!", "C_EDTX_Tage"},
        {"84Jahre", mit(werte(BlockAlleXMonate), [](auto& w) { w.tage = "84"; w.zweiteEinheit = true; }), Befund::Art::Warnung,
         "Vetlon kann maximal 83 Jahre berücksichtigen.\r\rBitte korrigieren Sie die Anzahl der Jahre!", "C_EDTX_Tage"},
        {"KeineZahl", mit(werte(BlockAlleXTage), [](auto& w) { w.tage = "x"; }), Befund::Art::Warnung,
         "Die eingegebene Zahl \"x\" ist keine gültige Zahl.\r\rBitte korrigieren Sie gegebenenfalls die Zahl!",
         "C_EDTX_Tage"},
        {"FerienendeVorBeginn", mit(werte(BlockFerien), [](auto& w) { w.ferienende = QDate(2022, 6, 4); }), Befund::Art::Warnung,
         "Das Ferienende darf nicht vor dem Ferienbeginn liegen.\r\rBei eintägigen Ferien ist das Ferienende identisch "
         "mit dem Ferienbeginn vorzugeben.",
         "C_DTP_Ferienende"},
        {"ZeitraumendeVorBeginn", mit(werte(BlockZweiwoechentlich), [](auto& w) { w.zeitraum = true; w.ende = QDate(2021, 12, 31); }),
         Befund::Art::Warnung, "Das Ende des Vetlonzeitraums darf nicht vor dessen Beginn liegen.", "C_DTP_Ende"},
        // The year 9999 that stands for an unknown year is no leap year: the reader would
        // reject "29.02.9999".
        {"GeburtstagSchalttagOhneJahr",
         mit(werte(BlockGeburtstage, "Schalt"), [](auto& w) { w.datum = QDate(2024, 2, 29); w.jahrUnbekannt = true; }),
         Befund::Art::Warnung,
         "Ein Geburtstag am 29. Februar kann nicht mit unbekanntem Geburtsjahr gespeichert werden, weil das dafür "
         "stehende Jahr 9999 kein Schaltjahr ist.\r\rBitte geben Sie das Geburtsjahr an.",
         "C_CHBX_GebJahr"},
        {"TodestagSchalttagOhneJahr",
         mit(werte(BlockTodestage, "Schalt"), [](auto& w) { w.datum = QDate(2024, 2, 29); w.jahrUnbekannt = true; }),
         Befund::Art::Warnung,
         "Ein Todestag am 29. Februar kann nicht mit unbekanntem Sterbejahr gespeichert werden, weil das dafür "
         "stehende Jahr 9999 kein Schaltjahr ist.\r\rBitte geben Sie das Sterbejahr an.",
         "C_CHBX_GebJahr"},
        // The first text of "Seit x Jahren" must not hold what reads as the separator " |".
        {"SeitXJahrenStrichAmAnfang", mit(werte(BlockSeitXJahren, "|x"), [](auto& w) { w.text2 = QStringLiteral("y"); }),
         Befund::Art::Information, kTrennerImTeil1, "C_EDTX_Text1"},
        {"SeitXJahrenTrennerImTeil1", mit(werte(BlockSeitXJahren, "a |b"), [](auto& w) { w.text2 = QStringLiteral("y"); }),
         Befund::Art::Information, kTrennerImTeil1, "C_EDTX_Text1"},
        // A death day's name must not hold what reads as the age's separator " | ".
        {"TodestagStrichAmAnfang", mit(werte(BlockTodestage, "| x"), [](auto& w) { w.text2 = QStringLiteral("80"); }),
         Befund::Art::Information, kTrennerImNamen, "C_EDTX_Text1"},
        {"TodestagTrennerImNamen", werte(BlockTodestage, "a | b"), Befund::Art::Information, kTrennerImNamen, "C_EDTX_Text1"},
    };
    // Each refusal must return nullopt; ja stays true, so answering yes never lets a refused input
    // through.
    for (const A& f : faelle) {
        Lauf l;
        EXPECT_FALSE(l.bauen(f.w)) << f.name;
        // ASSERT stops this case before indexing befunde[0] when the count differs.
        ASSERT_EQ(l.befunde.size(), 1) << f.name;
        EXPECT_EQ(l.befunde[0].art, f.art) << f.name;
        EXPECT_EQ(l.befunde[0].text, QString::fromUtf8(f.text)) << f.name;
        EXPECT_EQ(l.befunde[0].feld, QString::fromUtf8(f.feld)) << f.name;
    }
}

// Every case runs with both answers: a question case must build exactly when answered yes, and a
// quiet case must build either way.
TEST(Zeilenbau, FragenNachVergangenheit)
{
    const QString einmalig = QStringLiteral("Achtung!\r\rSie beabsichtigen einen einmaligen Vetlon anzulegen, der in der "
                                            "Vergangenheit liegt.\r\rSoll dieser Vetlon so angelegt werden?");
    const QString alarm = QStringLiteral("Achtung!\r\rSie beabsichtigen einen einmaligen Vetlon anzulegen, dessen "
                                         "Alarmzeit in der Vergangenheit liegt.\r\rSoll dieser Vetlon so angelegt werden?");
    const QString ferien = QStringLiteral("Achtung!\r\rSie beabsichtigen einen Ferienvetlon anzulegen, der in der "
                                          "Vergangenheit liegt.\r\rSoll dieser Vetlon so angelegt werden?");
    const QString zeitraum = QStringLiteral("Achtung!\r\rSie beabsichtigen einen Vetlon anzulegen, dessen Vetlonzeitraum "
                                            "in der Vergangenheit endet.\r\rSoll dieser Vetlon so angelegt werden?");
    struct F {
        const char* name;
        Eintragswerte w;
        // An empty frage also expects an empty feld, but feld is checked only for question cases.
        QString frage;   // empty: no question
        const char* feld;
    } faelle[] = {
        {"EinmaligGestern", mit(werte(BlockEinmalig), [](auto& w) { w.datum = kHeute.addDays(-1); }), einmalig, "C_DTP_Datum"},
        {"EinmaligHeuteOhneAlarm", mit(werte(BlockEinmalig), [](auto& w) { w.datum = kHeute; }), {}, ""},
        {"AlarmJetzt", mit(werte(BlockEinmalig), [](auto& w) { w.datum = kHeute; w.alarm = true; w.alarmzeit = kJetzt; }), alarm,
         "C_DTP_Alarm"},
        {"AlarmSpaeter", mit(werte(BlockEinmalig), [](auto& w) { w.datum = kHeute; w.alarm = true; w.alarmzeit = kJetzt.addSecs(60); }),
         {}, ""},
        {"FerienVorbei", mit(werte(BlockFerien), [](auto& w) { w.datum = QDate(2022, 5, 1); w.ferienende = QDate(2022, 5, 31); }),
         ferien, "C_DTP_Ferienende"},
        {"FerienEndenHeute", mit(werte(BlockFerien), [](auto& w) { w.datum = QDate(2022, 5, 1); w.ferienende = kHeute; }), {}, ""},
        {"ZeitraumEndeGestern", mit(werte(BlockWoechentlich), [](auto& w) { w.zeitraum = true; w.ende = kHeute.addDays(-1); }), zeitraum,
         "C_DTP_Ende"},
        {"ZeitraumEndeHeute", mit(werte(BlockWoechentlich), [](auto& w) { w.zeitraum = true; w.ende = kHeute; }), {}, ""},
    };
    for (const F& f : faelle) {
        for (bool ja : {true, false}) {
            Lauf l;
            l.ja = ja;
            const bool gebaut = l.bauen(f.w).has_value();
            // Quiet cases stop here, so their feld is never compared.
            if (f.frage.isEmpty()) {
                EXPECT_TRUE(gebaut) << f.name;
                EXPECT_TRUE(l.befunde.isEmpty()) << f.name;
                continue;
            }
            // The question is recorded even when answered no, so the finding count is one in both
            // runs.
            EXPECT_EQ(gebaut, ja) << f.name;
            ASSERT_EQ(l.befunde.size(), 1) << f.name;
            EXPECT_EQ(l.befunde[0].art, Befund::Art::Frage) << f.name;
            EXPECT_EQ(l.befunde[0].text, f.frage) << f.name;
            EXPECT_EQ(l.befunde[0].feld, QString::fromUtf8(f.feld)) << f.name;
        }
    }
}

// Both checkers return the corrected text, an optional message that accompanies a replacement, and
// for intervals an optional advice that leaves the value unchanged.
TEST(Zahlfelder, IntervallUndTagesabstand)
{
    const QString ende = QStringLiteral("\r\rBitte korrigieren Sie gegebenenfalls die Zahl!");
    // A leading plus is accepted and stripped, giving "7" without any message.
    Zahlpruefung p = intervallPruefen(QStringLiteral("+7"), BlockAlleXTage, false);
    EXPECT_EQ(p.text, "7");
    EXPECT_FALSE(p.meldung);
    // Text that is no number is replaced by "1", the smallest valid interval.
    p = intervallPruefen(QStringLiteral("abc"), BlockAlleXTage, false);
    EXPECT_EQ(p.text, "1");
    EXPECT_EQ(p.meldung, QStringLiteral("Die eingegebene Zahl \"abc\" ist keine gültige Zahl. Sie wird daher durch die "
                                        "Zahl \"1\" ersetzt.") + ende);
    // Zero is below the minimum of 1 and is replaced with its own message.
    p = intervallPruefen(QStringLiteral("0"), BlockAlleXMonate, false);
    EXPECT_EQ(p.text, "1");
    EXPECT_EQ(p.meldung, QStringLiteral("Die eingegebene Zahl \"0\" ist kleiner oder gleich Null und somit unzulässig. "
                                        "Sie wird daher durch die Zahl \"1\" ersetzt.") + ende);
    // Above the unit's limit: advice only, the value stays.
    p = intervallPruefen(QStringLiteral("150"), BlockAlleXTage, true);
    // With the larger unit chosen, 150 weeks exceeds 142, yet the text stays "150" and only advice
    // is given; the limits are 142 weeks and 83 years.
    EXPECT_EQ(p.text, "150");
    EXPECT_FALSE(p.meldung);
    EXPECT_EQ(p.hinweis, QStringLiteral("Vetlon kann maximal 142 Wochen berücksichtigen.\r\rBitte korrigieren Sie die "
                                        "Anzahl der Wochen oder wählen Sie die Option Tage aus!"));
    EXPECT_EQ(intervallPruefen(QStringLiteral("84"), BlockAlleXMonate, true).hinweis,
              QStringLiteral("Vetlon kann maximal 83 Jahre berücksichtigen.\r\rBitte korrigieren Sie die Anzahl der "
                             "Jahre oder wählen Sie die Option Monate aus!"));
    // In the smaller unit 150 days is within range, so no advice.
    EXPECT_FALSE(intervallPruefen(QStringLiteral("150"), BlockAlleXTage, false).hinweis);

    // Day distances are clamped to 0 through 28: 35 becomes "28" and -2 becomes "0", each with a
    // message naming the bound crossed.
    p = tagesabstandPruefen(QStringLiteral("35"));
    EXPECT_EQ(p.text, "28");
    EXPECT_EQ(p.meldung, QStringLiteral("Die eingegebene Zahl \"35\" ist größer als 28 und somit unzulässig. Sie wird "
                                        "daher durch die Zahl \"28\" ersetzt.") + ende);
    p = tagesabstandPruefen(QStringLiteral("-2"));
    EXPECT_EQ(p.text, "0");
    EXPECT_EQ(p.meldung, QStringLiteral("Die eingegebene Zahl \"-2\" ist kleiner als Null und somit unzulässig. Sie "
                                        "wird daher durch die Zahl \"0\" ersetzt.") + ende);
    // Non-numbers become "0" here, not "1" as in intervallPruefen.
    EXPECT_EQ(tagesabstandPruefen(QStringLiteral("x")).text, "0");
    // Surrounding blanks are trimmed before parsing.
    EXPECT_EQ(tagesabstandPruefen(QStringLiteral(" 12 ")).text, "12");
}

// Converting to the smaller unit multiplies and caps at 999 with a warning; converting to the
// larger unit divides downward but never below 1.
TEST(Zahlfelder, Einheitenumrechnung)
{
    // 150 weeks × 7 = 1050 days, capped to 999; 84 years × 12 = 1008 months likewise.
    const Umrechnung u = inKleineEinheit(150, BlockAlleXTage);
    EXPECT_EQ(u.zahl, 999);
    EXPECT_EQ(u.warnung, QStringLiteral("Vetlon kann maximal 999 Tage berücksichtigen.\r\rDie Anzahl der von Wochen in "
                                        "Tage umgerechneten Tage wird daher auf 999 begrenzt!"));
    EXPECT_EQ(inKleineEinheit(84, BlockAlleXMonate).warnung,
              QStringLiteral("Vetlon kann maximal 999 Monate berücksichtigen.\r\rDie Anzahl der von Jahren in Monate "
                             "umgerechneten Monate wird daher auf 999 begrenzt!"));
    // 3 years × 12 = 36 months, under the cap, so no warning.
    EXPECT_EQ(inKleineEinheit(3, BlockAlleXMonate).zahl, 36);
    EXPECT_FALSE(inKleineEinheit(3, BlockAlleXMonate).warnung);
    // 30 months / 12 = 2.5 gives 2; 5 months gives 1 rather than 0; 20 days / 7 ≈ 2.86 gives 2
    // weeks.
    EXPECT_EQ(inGrosseEinheit(30, BlockAlleXMonate), 2);
    EXPECT_EQ(inGrosseEinheit(5, BlockAlleXMonate), 1);
    EXPECT_EQ(inGrosseEinheit(20, BlockAlleXTage), 2);
}

// The first valid time in the text wins; the offset in minutes is added and the result is clamped
// into the same day.
TEST(Alarmzeit, AusDerBeschreibung)
{
    struct {
        const char* text;
        int versatz;
        int minuten;   // -1: none found
    } faelle[] = {
        {"Zahnarzt um 9:30", 0, 9 * 60 + 30},
        {"Zahnarzt um 9:30", -15, 9 * 60 + 15},
        {"Treffen 10.15 oder 9.30", 0, 10 * 60 + 15},
        {"Treffen 9.30 oder 10.15", 0, 9 * 60 + 30},
        {"Feier am 24.12.2022", 0, -1},
        {"Arzt am 1.12", 0, 72},
        {"Meeting 12:305", 0, -1},
        {"25:30 Uhr", 0, -1},
        {"00:05", -30, 0},
        {"23:50", 30, 1439},
        {"Hochzeit|um 14:00", 0, 14 * 60},
        {"kurz", 0, -1},
    };
    for (const auto& f : faelle) {
        const std::optional<int> m = alarmzeitAusText(QString::fromUtf8(f.text), f.versatz);
        EXPECT_EQ(m.value_or(-1), f.minuten) << f.text;
    }
}

// Sorting is by date rather than by string: "15.12.2022" comes before "03.01.2023" although "03"
// sorts first as text.
TEST(Ausnahmetage, SortiertOhneDoppelteHoechstensSechs)
{
    // The duplicate "03.01.2023" appears once in the result.
    EXPECT_EQ(ausnahmetageOrdnen({"03.01.2023", "01.02.2022", "03.01.2023", "15.12.2022"}),
              (QStringList{"01.02.2022", "15.12.2022", "03.01.2023"}));
    // Seven distinct valid dates are reduced to six entries.
    EXPECT_EQ(ausnahmetageOrdnen({"07.01.2022", "06.01.2022", "05.01.2022", "04.01.2022", "03.01.2022", "02.01.2022",
                                  "01.01.2022"})
                  .size(),
              6);
    // A date that does not exist is dropped, so the list can come back empty.
    EXPECT_TRUE(ausnahmetageOrdnen({"32.01.2022"}).isEmpty());
}

// Returns a leap-year date with the same day and month, needed to show 29 February in a date
// picker.
TEST(Schaltjahr, DatumFuerTagUndMonat)
{
    // With the flag set, the first date is used: 2022 moves forward to 2024, and a leap year is
    // kept.
    EXPECT_EQ(schaltjahrDatum(QDate(2022, 3, 15), true, {}), QDate(2024, 3, 15));
    EXPECT_EQ(schaltjahrDatum(QDate(2024, 3, 15), true, {}), QDate(2024, 3, 15));
    // Near the end of the range the date moves back instead: 9997 becomes 9996.
    EXPECT_EQ(schaltjahrDatum(QDate(9997, 3, 15), true, {}), QDate(9996, 3, 15));
    // With the flag unset, the third date supplies day and month; 9998 falls back to 9996 as
    // above.
    EXPECT_EQ(schaltjahrDatum({}, false, QDate(2021, 2, 1)), QDate(2024, 2, 1));
    EXPECT_EQ(schaltjahrDatum({}, false, QDate(9998, 12, 31)), QDate(9996, 12, 31));
}
