// Birthdays, name days, "Seit x Jahren" and death days through a whole evaluation run.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "support/blocklauf.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"

using namespace vetlon;

namespace {

// Keeps what the evaluation reports, in call order: warnings, check-list lines and editor line
// replacements.
class Aufzeichner : public AuswertungHost {
public:
    QStringList warnungen;
    QStringList pruefliste;
    QVector<QPair<int, QString>> ersetzt;

    // Records the text and answers 1 to every warning, so a run never waits for a user.
    int warnungOkAbbrechen(const QString& text) override
    {
        warnungen << text;
        return 1;
    }
    void prueflisteHinzufuegen(const QString& zeile) override { pruefliste << zeile; }
    // The index is 0-based in the built block file: the header is at 0 and the first entry at 1.
    void editorZeileErsetzen(int index, const QString& zeile) override { ersetzt.append({index, zeile}); }
};

const QString kEnde = QStringLiteral("@ E N D E");

// Takes day, month and year in the order German dates are written, and hands them to QDate as
// year, month, day.
QDate d(int t, int m, int j) { return QDate(j, m, t); }

class Jahrestage : public ::testing::Test {
protected:
    Aufzeichner host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};
    QTemporaryDir ordner;   // repairs are saved here, never into the working folder

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Repairs are saved as vetlon.dat under this path, which ends in a slash.
        a.V_ST_Speicherpfad = ordner.path() + u'/';
    }

    // One block (header of file block `dateiblock` plus the entries) evaluated for `datum` in the
    // given view, with `heute` as today; the texts of the result lines.
    QStringList lauf(Dateiblock dateiblock, const QStringList& eintraege, QDate datum, int ansicht = 0, QDate heute = {})
    {
        // An invalid heute falls back to the evaluation date. Day words such as "Gestern" count
        // from this clock date, not from datum.
        uhr.setzen(QDateTime(heute.isValid() ? heute : datum, QTime(8, 0)));
        // The header comes first and the entries follow from index 1. The block is evaluated for
        // datum in the given view.
        return ergebnistexte(a, block(dateiblock, eintraege), datum, ansicht);
    }
};

// One table row. An empty erwartet means the line must give no result at all.
struct Fall {
    const char* name;
    Dateiblock dateiblock;
    const char* zeile;
    QDate datum;
    int ansicht;
    QDate heute;      // invalid: the evaluation date
    QStringList erwartet;
};

// gtest prints only the case name for a failing parameter instead of the struct's bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Saetze : public Jahrestage, public ::testing::WithParamInterface<Fall> {};

TEST_P(Saetze, ErgebnistextStimmt)
{
    const Fall& f = GetParam();
    // Each case evaluates one entry line in its own block on a fresh fixture.
    EXPECT_EQ(lauf(f.dateiblock, {QString::fromUtf8(f.zeile)}, f.datum, f.ansicht, f.heute), f.erwartet);
    // A correct line must not warn, so a result that matches only after a repair still fails.
    EXPECT_TRUE(host.warnungen.isEmpty()) << host.warnungen.join(u'\n').toStdString();
}

// View 0 is the week from the evaluation date with day words; view 1 the four weeks from it
// with date texts; view 4 the year.
INSTANTIATE_TEST_SUITE_P(
    Jahrestage, Saetze,
    ::testing::Values(
        Fall{"Standarddatei_Hochzeitstag", BlockSeitXJahren, "09.09.1999 haben wir unseren |. Hochzeitstag!", d(8, 9, 2000), 0, {},
             {"Morgen haben wir unseren 1. Hochzeitstag!"}},
        Fall{"Standarddatei_Todestag", BlockTodestage, "26.02.2019 Tibor Wessel | 75 Jahren", d(26, 2, 2024), 0, {},
             {"Heute ist der 5. Todestag von Tibor Wessel, gestorben im Alter von 75 Jahren."}},
        // birthdays
        Fall{"Alter0_amGeburtstag", BlockGeburtstage, "10.03.2024 Anna", d(10, 3, 2024), 0, {}, {"Heute wird Anna 0 Jahre alt."}},
        Fall{"Alter1", BlockGeburtstage, "11.03.2023 Ben", d(10, 3, 2024), 0, {}, {"Morgen wird Ben 1 Jahr alt."}},
        Fall{"Alter2", BlockGeburtstage, "12.03.2022 Cara", d(10, 3, 2024), 0, {}, {"Übermorgen wird Cara 2 Jahre alt."}},
        Fall{"Jahr9999", BlockGeburtstage, "13.03.9999 Dora", d(10, 3, 2024), 0, {}, {"In 3 Tagen wird Dora (?) Jahre alt."}},
        Fall{"Vergangen", BlockGeburtstage, "09.03.1990 Emil", d(8, 3, 2024), 0, d(10, 3, 2024),
             {"Gestern ist Emil 34 Jahre alt geworden."}},
        Fall{"NochNichtGeboren", BlockGeburtstage, "12.03.2025 Fritz", d(10, 3, 2024), 0, {}, {}},
        Fall{"Schalttag_Gemeinjahr", BlockGeburtstage, "29.02.2000 Gina", d(28, 2, 2023), 0, {}, {"Heute wird Gina 23 Jahre alt."}},
        Fall{"Schalttag_Schaltjahr", BlockGeburtstage, "29.02.2000 Gina", d(28, 2, 2024), 0, {}, {"Morgen wird Gina 24 Jahre alt."}},
        Fall{"UeberNeujahr_Alter_des_Folgejahres", BlockGeburtstage, "05.01.2000 Hans", d(20, 12, 2023), 1, {},
             {"05.01.2024 wird Hans 24 Jahre alt."}},
        Fall{"Jahresansicht_ohneFolgejahr", BlockGeburtstage, "05.01.2000 Hans", d(20, 12, 2023), 4, {},
             {"05.01.2023 ist Hans 23 Jahre alt geworden."}},
        Fall{"Optionen_bleibenVorn", BlockGeburtstage, "14.03.1980 ~F~ ~07~ Ida", d(10, 3, 2024), 0, {},
             {"In 4 Tagen wird Ida 44 Jahre alt."}},
        // name days
        Fall{"Namenstag_einer", BlockNamenstage, "15.03 Hans", d(10, 3, 2024), 0, {}, {"In 5 Tagen hat Hans Namenstag."}},
        Fall{"Namenstag_Komma", BlockNamenstage, "15.03 Hans, Grete", d(10, 3, 2024), 0, {}, {"In 5 Tagen haben Hans, Grete Namenstag."}},
        Fall{"Namenstag_und", BlockNamenstage, "15.03 Hans UND Grete", d(10, 3, 2024), 0, {},
             {"In 5 Tagen haben Hans UND Grete Namenstag."}},
        Fall{"Namenstag_Kaufmannsund_vergangen", BlockNamenstage, "10.03 Hans & Grete", d(10, 3, 2024), 0, d(12, 3, 2024),
             {"Vorgestern hatten Hans & Grete Namenstag."}},
        Fall{"Namenstag_Ausnahmetage_zaehlenNicht", BlockNamenstage, "10.03 ~-01.01.2024,02.01.2024-~ Hans", d(10, 3, 2024), 0,
             d(12, 3, 2024), {"Vorgestern hatte Hans Namenstag."}},
        Fall{"Namenstag_29Februar_Gemeinjahr", BlockNamenstage, "29.02 Roman", d(28, 2, 2023), 0, {}, {"Heute hat Roman Namenstag."}},
        // years since
        Fall{"Seit_mitOptionsfeld", BlockSeitXJahren, "10.03.2014 ~07~ Seit |. Jahr gemeinsam", d(8, 3, 2024), 0, {},
             {"Übermorgen Seit 10. Jahr gemeinsam"}},
        Fall{"Seit_Startjahr9999", BlockSeitXJahren, "10.03.9999 a |b", d(8, 3, 2024), 0, {}, {}},
        Fall{"Seit_StartjahrZukunft", BlockSeitXJahren, "10.03.2025 a |b", d(8, 3, 2024), 0, {}, {}},
        Fall{"Seit_amStarttag", BlockSeitXJahren, "10.03.2024 Heute vor |. Jahren", d(10, 3, 2024), 0, {}, {"Heute Heute vor 0. Jahren"}},
        // death days
        Fall{"Todestag_imSterbejahr", BlockTodestage, "10.03.2024 Otto", d(10, 3, 2024), 0, {}, {"Heute ist der 0. Todestag von Otto."}},
        Fall{"Todestag_Jahr9999", BlockTodestage, "11.03.9999 Otto", d(10, 3, 2024), 0, {}, {"Morgen ist der (?) Todestag von Otto."}},
        Fall{"Todestag_vergangen", BlockTodestage, "09.03.2000 Otto | 80 Jahren", d(8, 3, 2024), 0, d(10, 3, 2024),
             {"Gestern war der 24. Todestag von Otto, gestorben im Alter von 80 Jahren."}},
        Fall{"Todestag_Zukunft", BlockTodestage, "10.03.2030 Otto", d(10, 3, 2024), 0, {}, {}},
        Fall{"Todestag_Optionen", BlockTodestage, "12.03.2020 ~F~ ~03~ Otto | 80 Jahren", d(10, 3, 2024), 0, {},
             {"Übermorgen ist der 4. Todestag von Otto, gestorben im Alter von 80 Jahren."}}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST_F(Jahrestage, SchalttagskindErscheintImSchaltjahrAm29Februar)
{
    // In the 2024 year view, a leap year, the leap-day birthday stays on 29.02, and 2024 − 2000
    // gives 24.
    const QStringList texte = lauf(BlockGeburtstage, {QStringLiteral("29.02.2000 Gina")}, d(1, 1, 2024), 4);
    EXPECT_EQ(texte, QStringList{"29.02.2024 wird Gina 24 Jahre alt."});
    // 2023 has no 29 February, so the same birthday moves to 28.02, at age 23.
    EXPECT_EQ(lauf(BlockGeburtstage, {QStringLiteral("29.02.2000 Gina")}, d(1, 1, 2023), 4),
              QStringList{"28.02.2023 wird Gina 23 Jahre alt."});
}

TEST_F(Jahrestage, Geburtstag29FebruarOhneJahrWirdGemeldetUndNichtAusgegeben)
{
    // 9999 is not a leap year, so 29.02.9999 is not a date. The line gives no result and exactly
    // one warning.
    EXPECT_TRUE(lauf(BlockGeburtstage, {QStringLiteral("29.02.9999 Paul")}, d(28, 2, 2024), 4).isEmpty());
    ASSERT_EQ(host.warnungen.size(), 1);
    EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral("\"29.02.9999 Paul\" enthält das fehlerhafte Datum \"29.02.9999\".")))
        << host.warnungen[0].toStdString();
    // The warning names the line, the bad date and the block.
    EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral("im Vetlonblock Geburtstage.")));
}

TEST_F(Jahrestage, TausendTageZeilenNurMitMenuepunkt)
{
    // Born 10000 days before 13.03.2024, the fourth day of the window.
    const QStringList zeilen{QStringLiteral("26.10.1996 Max")};
    // 26.10.1996 plus 10000 days is 13.03.2024. Without the menu option no line appears.
    EXPECT_TRUE(lauf(BlockGeburtstage, zeilen, d(10, 3, 2024)).isEmpty());
    // Options stay set on a across the later lauf calls, so each step builds on this state.
    a.optionen.C_MItem_GeburtstageMit = true;
    // Counting from 10.03, 13.03 is 3 days away.
    EXPECT_EQ(lauf(BlockGeburtstage, zeilen, d(10, 3, 2024)), QStringList{"In 3 Tagen wird Max 10000 Tage alt."});
    // Past 1000-day lines take the past tense.
    EXPECT_EQ(lauf(BlockGeburtstage, zeilen, d(10, 3, 2024), 0, d(21, 3, 2024)), QStringList{"13.03.2024 ist Max 10000 Tage alt geworden."});
    // The birthday block's shown flag rules them too.
    a.optionen.blockanzeige[AnzeigeGeburtstage] = false;
    // Hiding the birthday block also hides its 1000-day lines.
    EXPECT_TRUE(lauf(BlockGeburtstage, zeilen, d(10, 3, 2024)).isEmpty());
    // An unknown year of birth never has 1000-day lines.
    a.optionen.blockanzeige[AnzeigeGeburtstage] = true;
    // Year 9999 gives "(?)" as the age and no day count. Today is 10.03.2024, so 01.01 reads as
    // past.
    EXPECT_EQ(lauf(BlockGeburtstage, {QStringLiteral("01.01.9999 Max")}, d(10, 3, 2024), 4),
              QStringList{"01.01.2024 ist Max (?) Jahre alt geworden."});
}

TEST_F(Jahrestage, TodestagTausendTageZeilenMitUndOhneAlter)
{
    // 23.12.2015 plus 3000 days is 10.03.2024, the evaluation date. Karl's line takes its age from
    // " | 80 Jahren", and "~05~" does not reach the text.
    a.optionen.C_MItem_TodestageMit = true;
    // 3000 days before 10.03.2024.
    EXPECT_EQ(lauf(BlockTodestage, {QStringLiteral("23.12.2015 Otto"), QStringLiteral("23.12.2015 ~05~ Karl | 80 Jahren")},
                   d(10, 3, 2024)),
              (QStringList{"Heute ist Karl, gestorben im Alter von 80 Jahren, seit 3000 Tagen tot.",
                           "Heute ist Otto seit 3000 Tagen tot."}));
    a.optionen.C_MItem_TodestageMit = false;
    // With the option off nothing remains, because the death day 23.12 lies outside the week.
    EXPECT_TRUE(lauf(BlockTodestage, {QStringLiteral("23.12.2015 Otto")}, d(10, 3, 2024)).isEmpty());
}

TEST_F(Jahrestage, TodestagOptionenWirkenWeiter)
{
    // The alarm field in front of the name still sets today's alarm.
    lauf(BlockTodestage, {QStringLiteral("10.03.2020 ~09:30~ Otto | 80 Jahren")}, d(10, 3, 2024));
    // "~09:30~" before the name makes exactly one alarm for the evaluation day.
    ASSERT_EQ(a.V_RD_Alarme.anzahl(), 1);
    // Alarm times are minutes after midnight: 9·60 + 30 = 570.
    EXPECT_EQ(a.V_RD_Alarme.zeit[0], 9 * 60 + 30);
    // The alarm message is the same sentence as the result line.
    EXPECT_EQ(a.V_RD_Alarme.meldung[0], QStringLiteral("Heute ist der 4. Todestag von Otto, gestorben im Alter von 80 Jahren."));
}

TEST_F(Jahrestage, GeburtstagsblockAusgeschaltetGibtKeineZeilen)
{
    // These four flags cover all four anniversary blocks exercised in this file.
    a.optionen.blockanzeige[AnzeigeGeburtstage] = false;
    a.optionen.blockanzeige[AnzeigeNamenstage] = false;
    a.optionen.blockanzeige[AnzeigeTodestage] = false;
    a.optionen.blockanzeige[AnzeigeSeitXJahren] = false;
    // Every entry falls on the evaluation date, yet none may give a line.
    EXPECT_TRUE(lauf(BlockGeburtstage, {QStringLiteral("10.03.2000 Anna")}, d(10, 3, 2024)).isEmpty());
    EXPECT_TRUE(lauf(BlockNamenstage, {QStringLiteral("10.03 Anna")}, d(10, 3, 2024)).isEmpty());
    EXPECT_TRUE(lauf(BlockSeitXJahren, {QStringLiteral("10.03.2000 a |b")}, d(10, 3, 2024)).isEmpty());
    EXPECT_TRUE(lauf(BlockTodestage, {QStringLiteral("10.03.2000 Anna")}, d(10, 3, 2024)).isEmpty());
}

// ---- "Seit x Jahren": separators --------------------------------------------------------

TEST_F(Jahrestage, SeitOhneTrennerMeldetUndHaengtZahlAn)
{
    // Without " |" the whole description stays in front and the count, 2024 − 2014 = 10, is
    // appended after it, with one warning.
    EXPECT_EQ(lauf(BlockSeitXJahren, {QStringLiteral("10.03.2014 Verheiratet seit")}, d(10, 3, 2024)),
              QStringList{"Heute Verheiratet seit 10"});
    ASSERT_EQ(host.warnungen.size(), 1);
    EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral(
        "Die Vetlonzeile \"10.03.2014 Verheiratet seit\" ist unvollständig. Es fehlt der Trenner \" |\" der Vetlonbeschreibung.")))
        << host.warnungen[0].toStdString();
}

TEST_F(Jahrestage, SeitTrennerDirektNachDemDatumWirdErgaenztUndGespeichert)
{
    // Both lines are repaired before evaluation. "10.03.2014 |" has empty parts on both sides but
    // still gives "Heute 10".
    EXPECT_EQ(lauf(BlockSeitXJahren, {QStringLiteral("10.03.2014 |. Jahrestag"), QStringLiteral("10.03.2014 |")}, d(10, 3, 2024)),
              (QStringList{"Heute 10", "Heute 10. Jahrestag"}));
    // The repair adds one blank before "|", which leaves two blanks after the date.
    EXPECT_EQ(a.V_SL_Vetlondatei[1], QStringLiteral("10.03.2014  |. Jahrestag"));
    EXPECT_EQ(a.V_SL_Vetlondatei[2], QStringLiteral("10.03.2014  |"));

    // Repair of line 1, then repair of line 2 and its empty parts.
    ASSERT_EQ(host.warnungen.size(), 3);
    // The message quotes the line as repaired, and "\r\r" sets off the part that announces the
    // save.
    EXPECT_TRUE(host.warnungen[0].contains(
        QStringLiteral("Die Vetlonzeile \"10.03.2014  |. Jahrestag\" wurde um das fehlende Leerzeichen vor dem Trennstrich "
                       "zwischen der ersten und dritten Vetlonbeschreibung erweitert.\r\rDie Änderung wird automatisch "
                       "gespeichert.")))
        << host.warnungen[0].toStdString();
    // The second line first gets its repair and then the warning about its empty parts, so this is
    // the third warning.
    EXPECT_TRUE(host.warnungen[2].contains(QStringLiteral(
        "\"10.03.2014  |\" ist unvollständig. Teil 1 und Teil 3 der Vetlonbeschreibung dürfen nicht beide leer sein.")))
        << host.warnungen[2].toStdString();

    const Leseergebnis datei = textdateiLesen(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(datei.ok);
    // The saved file matches the repaired lines in memory exactly.
    EXPECT_EQ(datei.zeilen, a.V_SL_Vetlondatei);
    // After the save the correction flag is false.
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);

    // Repaired once: the next run finds nothing to repair.
    host.warnungen.clear();
    // The saved line is already repaired, so the run raises no warning.
    EXPECT_EQ(lauf(BlockSeitXJahren, {datei.zeilen[1]}, d(10, 3, 2024)), QStringList{"Heute 10. Jahrestag"});
    EXPECT_TRUE(host.warnungen.isEmpty());
}

TEST_F(Jahrestage, SeitTrennerDirektNachOptionsfeldWirdErgaenzt)
{
    // The missing blank is also added when "|" directly follows an option field.
    EXPECT_EQ(lauf(BlockSeitXJahren, {QStringLiteral("10.03.2014 ~07~ |. Jahrestag")}, d(10, 3, 2024)), QStringList{"Heute 10. Jahrestag"});
    EXPECT_EQ(a.V_SL_Vetlondatei[1], QStringLiteral("10.03.2014 ~07~  |. Jahrestag"));
}

TEST_F(Jahrestage, SeitOhneVorkommenBleibtAusserhalbDerPruefungUnberuehrt)
{
    // 11.05 lies outside the week from 10.03, so outside check mode the line is not examined.
    lauf(BlockSeitXJahren, {QStringLiteral("11.05.2014 |. Jahrestag")}, d(10, 3, 2024));
    EXPECT_EQ(a.V_SL_Vetlondatei[1], QStringLiteral("11.05.2014 |. Jahrestag"));
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
    EXPECT_TRUE(host.warnungen.isEmpty());
}

TEST_F(Jahrestage, PruefmodusListetReparaturSpiegeltSieUndSpeichertNicht)
{
    // In check mode every line is examined, whether or not it falls in the window.
    a.V_BL_Pruefmodus = true;
    // None of these lines falls on the evaluation date.
    lauf(BlockSeitXJahren,
         {QStringLiteral("11.05.2014 |. Jahrestag"), QStringLiteral("11.05.2014 ohne Trenner"),
          QStringLiteral("11.05.2014 ~07~ |")},
         d(10, 3, 2024));
    // Each repaired line is mirrored to the editor at its 0-based index, here entries 1 and 3. The
    // line without a separator is listed but not replaced.
    EXPECT_EQ(host.ersetzt, (QVector<QPair<int, QString>>{{1, QStringLiteral("11.05.2014  |. Jahrestag")},
                                                          {3, QStringLiteral("11.05.2014 ~07~  |")}}));
    EXPECT_EQ(host.pruefliste,
              (QStringList{
                  "Die Vetlonzeile \"11.05.2014  |. Jahrestag\" wurde um das fehlende Leerzeichen vor dem Trennstrich "
                  "zwischen der ersten und dritten Vetlonbeschreibung erweitert. (Seit x Jahren;2)",
                  "Die Vetlonzeile \"11.05.2014 ohne Trenner\" ist unvollständig. Es fehlt der Trenner \" |\" der "
                  "Vetlonbeschreibung. (Seit x Jahren;3)",
                  "Die Vetlonzeile \"11.05.2014 ~07~  |\" wurde um das fehlende Leerzeichen vor dem Trennstrich zwischen "
                  "der ersten und dritten Vetlonbeschreibung erweitert. (Seit x Jahren;4)",
                  "Die Vetlonzeile \"11.05.2014 ~07~  |\" ist unvollständig. Teil 1 und Teil 3 der Vetlonbeschreibung "
                  "dürfen nicht beide leer sein. (Seit x Jahren;4)"}));
    // Check mode saves nothing, so no file appears in the temporary folder.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon.dat"))));
}

// ---- check mode: lines without an occurrence are still checked --------------------------

TEST_F(Jahrestage, PruefmodusPrueftZeilenOhneVorkommen)
{
    // Each case puts "~99~" on a line that has no occurrence in the week, and each block must
    // report it exactly once.
    a.V_BL_Pruefmodus = true;
    struct {
        Dateiblock dateiblock;
        const char* zeile;
        const char* blockname;
    } faelle[] = {
        {BlockGeburtstage, "01.01.1990 ~99~ Anna", "Geburtstage"},
        {BlockGeburtstage, "01.01.2030 ~99~ Anna", "Geburtstage"},   // not yet born
        {BlockNamenstage, "01.01 ~99~ Anna", "Namenstage"},
        {BlockTodestage, "01.01.1990 ~99~ Anna", "Todestage"},
        {BlockSeitXJahren, "01.01.1990 ~99~ a |b", "Seit x Jahren"},
    };
    // pruefliste is cleared per case, while check mode stays on throughout.
    for (const auto& f : faelle) {
        host.pruefliste.clear();
        lauf(f.dateiblock, {QString::fromUtf8(f.zeile)}, d(10, 3, 2024));
        ASSERT_EQ(host.pruefliste.size(), 1) << f.zeile;
        EXPECT_TRUE(host.pruefliste[0].contains(QStringLiteral("Farbcode \"99\"")))
            << host.pruefliste[0].toStdString();
        // Every entry is the first in its block, so the suffix is ";2".
        EXPECT_TRUE(host.pruefliste[0].endsWith(QStringLiteral("(") + QString::fromUtf8(f.blockname) + QStringLiteral(";2)")))
            << host.pruefliste[0].toStdString();
    }
}

} // namespace

namespace {

// A whole file from disk: loaded, evaluated for the year 2024 with the 1000-day lines on, and the
// repaired "Seit x Jahren" line written back in the file's own encoding.
TEST_F(Jahrestage, JahresansichtEinerDateiMitAllenJahrestagsbloecken)
{
    // The test data is copied into the temporary folder, so the saved repair never touches the
    // source file.
    const QString quelle = QStringLiteral(VETLON_TESTDATA "/jahrestage/");
    ASSERT_TRUE(QFile::copy(quelle + QStringLiteral("jahrestage.dat"), ordner.filePath(QStringLiteral("vetlon.dat"))));
    // Loads vetlon.dat from V_ST_Speicherpfad, the folder set in SetUp.
    ASSERT_TRUE(a.F_DateiLaden());

    a.optionen.C_MItem_GeburtstageMit = true;
    a.optionen.C_MItem_TodestageMit = true;
    uhr.setzen(2024, 3, 10);
    // The evaluation date and the clock both stand at 10.03.2024, so the verbs change at that day.
    a.V_IN_Auswertungsdatum = tagAusDatum(d(10, 3, 2024));
    a.ansicht = AnsichtJahr;
    a.P_Auswertung();

    QStringList texte;
    for (const auto& r : a.V_RD_Vetlonliste)
        texte << r.text;
    QFile erwartet(quelle + QStringLiteral("jahr2024.txt"));
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the final newline of the expected file.
    EXPECT_EQ(texte, QString::fromUtf8(erwartet.readAll()).split(u'\n', Qt::SkipEmptyParts));

    // The whole file holds exactly one line that needs repair.
    ASSERT_EQ(host.warnungen.size(), 1);
    EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral("\"01.06.2010  |. Jahr im Verein\" wurde um das fehlende")));

    const Leseergebnis gespeichert = textdateiLesen(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(gespeichert.ok);
    // The saved file holds the repaired form of the line and no longer the old one.
    EXPECT_TRUE(gespeichert.zeilen.contains(QStringLiteral("01.06.2010  |. Jahr im Verein")));
    // A line with an umlaut reads back unchanged after the save.
    EXPECT_TRUE(gespeichert.zeilen.contains(QStringLiteral("19.03 Josef & Jürgen")));
    EXPECT_FALSE(gespeichert.zeilen.contains(QStringLiteral("01.06.2010 |. Jahr im Verein")));
}

} // namespace
