// The x-th weekday of a month through a whole evaluation run.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "support/blocklauf.h"
#include "evaluation/tabellen.h"

using namespace vetlon;

namespace {

// Collects every warning and check-list line the engine sends, so tests can check what was
// reported. Each warning is answered with 1, and the run goes on: the test at 106 gets both a
// result and a warning from one line.
class Aufzeichner : public AuswertungHost {
public:
    QStringList warnungen;
    QStringList pruefliste;

    int warnungOkAbbrechen(const QString& text) override
    {
        warnungen << text;
        return 1;
    }
    void prueflisteHinzufuegen(const QString& zeile) override { pruefliste << zeile; }
};

// Takes day, month and year in that order and passes them to QDate as year, month, day, so d(1, 1,
// 2024) is 1 January 2024.
QDate d(int t, int m, int j) { return QDate(j, m, t); }

// The view numbers handed to ergebnistexte as `ansicht`.
constexpr int kHeute = 0, kVierWochen = 1, kMonat = 2, kJahr = 4;

// Host, clock and writer are declared before the engine `a`, which takes all three in its
// initialiser. Members are built in declaration order, so they already exist when `a` is
// constructed. Each test gets a fresh set.
class XWotag : public ::testing::Test {
protected:
    Aufzeichner host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};
    QTemporaryDir ordner;

    void SetUp() override
    {
        // Stops the test here if no temporary folder could be made, before the engine is given a
        // storage path.
        ASSERT_TRUE(ordner.isValid());
        // The folder is given with a trailing '/', as the fuzz helper's run also does.
        a.V_ST_Speicherpfad = ordner.path() + u'/';
    }

    // The result texts of one x-th-weekday block evaluated for `datum` (also today) in a view.
    QStringList lauf(const QStringList& eintraege, QDate datum, int ansicht)
    {
        // The clock is set to the evaluation date at 08:00, so "today" and the start of the view
        // are the same day. A view from 20.12.2023 therefore begins there.
        uhr.setzen(QDateTime(datum, QTime(8, 0)));
        return ergebnistexte(a, block(BlockXWoTag, eintraege), datum, ansicht);
    }
};

// One case: `name` becomes the test's name and its printout, then the line, the date and view, and
// the texts expected in this order.
struct Fall {
    const char* name;
    const char* zeile;
    QDate datum;
    int ansicht;
    QStringList erwartet;
};

// Without this, gtest prints a failing parameter as raw bytes; this prints the case name instead.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Termine : public XWotag, public ::testing::WithParamInterface<Fall> {};

TEST_P(Termine, FallenAufDieRichtigenTage)
{
    const Fall& f = GetParam();
    EXPECT_EQ(lauf({QString::fromUtf8(f.zeile)}, f.datum, f.ansicht), f.erwartet);
    // A valid line must also raise no warning; the join shows all warnings if it does.
    EXPECT_TRUE(host.warnungen.isEmpty()) << host.warnungen.join(u'\n').toStdString();
}

// Worked examples. 2.So 05 in 2024: 1 May is a Wednesday, so the Sundays are 5 and 12 May, and the
// second is 12 May. 9.MO 03: the Mondays of March 2024 are 4, 11, 18 and 25, and 25 is the last.
// 1.MO 02 ~-28~: 5 February minus 28 days is 8 January, inside four weeks from 20.12.2023. With
// ~-14~ it is 22 January, which lies outside.
INSTANTIATE_TEST_SUITE_P(
    XWotag, Termine,
    ::testing::Values(
        Fall{"Muttertag", "2.So 05 ist Muttertag.", d(1, 1, 2024), kJahr, {"12.05.2024 ist Muttertag."}},
        Fall{"JedenMonat_Kegeln", "2.Fr 00 ist Kegeln.", d(15, 3, 2024), kMonat, {"08.03.2024 ist Kegeln."}},
        Fall{"FuenfterMontag_nurWoEsIhnGibt", "5.MO 00 Fünfter", d(1, 1, 2024), kJahr,
             {"29.01.2024 Fünfter", "29.04.2024 Fünfter", "29.07.2024 Fünfter", "30.09.2024 Fünfter", "30.12.2024 Fünfter"}},
        // the last weekday in months of 28, 29, 30 and 31 days
        Fall{"Letzter_28Tage", "9.DO 02 x", d(1, 1, 2026), kJahr, {"26.02.2026 x"}},
        Fall{"Letzter_29Tage", "9.DO 02 x", d(1, 1, 2024), kJahr, {"29.02.2024 x"}},
        Fall{"Letzter_30Tage", "9.DI 04 x", d(1, 1, 2024), kJahr, {"30.04.2024 x"}},
        Fall{"Letzter_31Tage_fuenfter", "9.SO 03 x", d(1, 1, 2024), kJahr, {"31.03.2024 x"}},
        Fall{"Letzter_31Tage_vierter", "9.MO 03 x", d(1, 1, 2024), kJahr, {"25.03.2024 x"}},
        Fall{"Letzter_jedenMonat", "9.FR 00 x", d(1, 1, 2024), kJahr,
             {"26.01.2024 x", "23.02.2024 x", "29.03.2024 x", "26.04.2024 x", "31.05.2024 x", "28.06.2024 x",
              "26.07.2024 x", "30.08.2024 x", "27.09.2024 x", "25.10.2024 x", "29.11.2024 x", "27.12.2024 x"}},
        // windows across New Year and shifted days across month ends
        Fall{"Januar_imFolgejahr", "1.MO 01 x", d(20, 12, 2023), kVierWochen, {"01.01.2024 x"}},
        Fall{"Februar_minus28_imJanuar", "1.MO 02 ~-28~ x", d(20, 12, 2023), kVierWochen, {"08.01.2024 x"}},
        Fall{"Februar_minus14_ausserhalb", "1.MO 02 ~-14~ x", d(20, 12, 2023), kVierWochen, {}},
        Fall{"Dezember_plus28_ausVorjahr", "1.MO 12 ~+28~ x", d(1, 1, 2024), kVierWochen, {"01.01.2024 x"}},
        Fall{"JedenMonat_minus21_Folgemonat", "1.MO 00 ~-21~ x", d(20, 12, 2023), kVierWochen, {"15.01.2024 x"}},
        Fall{"JedenMonat_plus3_Vormonat", "9.FR 00 ~+03~ x", d(2, 3, 2025), kVierWochen, {"03.03.2025 x"}},
        Fall{"Versatz_ueberMonatsende", "9.FR 01 ~+03~ x", d(1, 1, 2025), kJahr, {"03.02.2025 x"}},
        Fall{"Monat_mitLeerzeichen", "1.MO  5 x", d(1, 1, 2024), kJahr, {"06.05.2024 x"}}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// 1.MO 12 of 2023 is 4 December, and plus 28 days gives 1 January 2024. Of 2024 it is 2 December,
// and plus 28 gives 30 December. Both fall in the year 2024.
TEST_F(XWotag, JahresansichtHaeltBeideVerschobenenDezember)
{
    // The December of the year before, shifted into January, and the December of the year itself.
    EXPECT_EQ(lauf({QStringLiteral("1.MO 12 ~+28~ x")}, d(1, 1, 2024), kJahr),
              (QStringList{"01.01.2024 x", "30.12.2024 x"}));
}

TEST_F(XWotag, VersatzMitEinerZifferIstTeilDesTextes)
{
    // "~+5~ " is no day offset: the first Monday itself is the day, and the field stays in the
    // text, where the output reads it as a colour field.
    EXPECT_EQ(lauf({QStringLiteral("1.MO 00 ~+5~ x")}, d(1, 1, 2024), kMonat), QStringList{"01.01.2024 x"});
    // Exactly one warning, and it names the unread field as a colour code.
    ASSERT_EQ(host.warnungen.size(), 1);
    EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral("Farbcode \"+5\""))) << host.warnungen[0].toStdString();
}

TEST_F(XWotag, FehlerhafteZeilenWerdenGemeldetUndUebersprungen)
{
    // Each bad line paired with the part of the warning it must produce. "2 " fails as a month
    // while " 5" passes (case Monat_mitLeerzeichen). An offset of 28 passes, while 29 and 30 fail.
    struct {
        const char* zeile;
        const char* meldung;
    } faelle[] = {
        {"0.MO 05 x", "beginnt nicht mit \"9\" bzw. einer Zahl zwischen \"1\" und \"5\" sondern mit \"0\"."},
        {"6.MO 05 x", "beginnt nicht mit \"9\" bzw. einer Zahl zwischen \"1\" und \"5\" sondern mit \"6\"."},
        {"L.MO 05 x", "beginnt nicht mit \"9\" bzw. einer Zahl zwischen \"1\" und \"5\" sondern mit \"L\"."},
        {"1.XX 05 x", "enthält den ungültigen Wochentag \"XX\"."},
        {"1.MO 13 x", "enthält den ungültigen Monat \"13\"."},
        {"1.MO 1x x", "enthält den ungültigen Monat \"1x\"."},
        {"1.MO 2  x", "enthält den ungültigen Monat \"2 \"."},
        {"1.MO 05 ~+29~ x", "enthält die ungültige Anzahl an Tagen vor bzw. nach dem xten Wochentag \"29\"."},
        {"1.MO 05 ~-30~ x", "enthält die ungültige Anzahl an Tagen vor bzw. nach dem xten Wochentag \"30\"."},
    };
    for (const auto& f : faelle) {
        // The host lives for the whole test, so warnings from the previous line are cleared first.
        host.warnungen.clear();
        const QString zeile = QString::fromUtf8(f.zeile);
        EXPECT_TRUE(lauf({zeile}, d(1, 1, 2024), kJahr).isEmpty()) << f.zeile;
        ASSERT_EQ(host.warnungen.size(), 1) << f.zeile;
        EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral("Die Vetlonzeile \"") + zeile + QStringLiteral("\" ")
                                               + QString::fromUtf8(f.meldung)))
            << host.warnungen[0].toStdString();
        EXPECT_TRUE(host.warnungen[0].contains(QStringLiteral("im Vetlonblock X-Wo-Tag-auswerten.")));
    }
}

TEST_F(XWotag, PruefmodusPrueftZeilenOhneVorkommenAberKeineFehlerhaften)
{
    // In check mode, the colour fields 99, 98 and 97 are looked at even though no line has an
    // occurrence on 10.03.2024.
    a.V_BL_Pruefmodus = true;
    lauf({QStringLiteral("1.MO 05 ~99~ x"), QStringLiteral("1.MO 05 ~+05~ ~98~ y"), QStringLiteral("6.MO 05 ~97~ z")},
         d(10, 3, 2024), kHeute);
    ASSERT_EQ(host.pruefliste.size(), 3) << host.pruefliste.join(u'\n').toStdString();
    EXPECT_TRUE(host.pruefliste[0].contains(QStringLiteral("Farbcode \"99\"")));
    EXPECT_TRUE(host.pruefliste[0].endsWith(QStringLiteral("(X-Wo-Tag-auswerten;2)")));
    // The second line's colour field comes after a valid offset field and is still checked.
    EXPECT_TRUE(host.pruefliste[1].contains(QStringLiteral("Farbcode \"98\"")));
    // A line with a bad first field reports that alone; its colour field is never looked at.
    EXPECT_TRUE(host.pruefliste[2].contains(QStringLiteral("sondern mit \"6\".")));
}

TEST_F(XWotag, AusgeschalteterBlockGibtKeineZeilen)
{
    // With this block's display switched off, even a valid line such as Mother's Day gives no
    // result.
    a.optionen.blockanzeige[AnzeigeXWoTag] = false;
    EXPECT_TRUE(lauf({QStringLiteral("2.SO 05 x")}, d(1, 1, 2024), kJahr).isEmpty());
}

} // namespace
