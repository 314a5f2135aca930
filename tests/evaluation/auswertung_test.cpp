#include <functional>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "evaluation/auswertung.h"
#include "support/golden.h"
#include "support/testhost.h"

using namespace vetlon;

namespace {

const QString kEnde = QStringLiteral("@ E N D E");

// A block of kind `art` with its header, the given entries and its end line.
QStringList block(Dateiblock art, const QStringList& eintraege)
{
    return QStringList{V_ST_Blocksyntax[art]} + eintraege + QStringList{kEnde};
}

QStringList texte(const QVector<V_RD_VetlonM>& liste)
{
    QStringList t;
    for (const V_RD_VetlonM& r : liste)
        t << r.text;
    return t;
}

// Remembers whether the run flag was set whenever the engine called out.
class FlaggenHost : public TestHost {
public:
    const Auswertung* a = nullptr;
    QVector<bool> flaggen;
    void P_Vetlonausgabe(const QVector<V_RD_VetlonM>& liste) override
    {
        flaggen << a->V_BL_Auswertung;
        TestHost::P_Vetlonausgabe(liste);
    }
    int warnungOkAbbrechen(const QString& text) override
    {
        flaggen << a->V_BL_Auswertung;
        return TestHost::warnungOkAbbrechen(text);
    }
};

class Lauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.a = &a;
        a.V_ST_Speicherpfad = ablage.path() + u'/';   // where a repair would be saved
    }
    void lauf(const QDate& datum, int ansicht = 0)
    {
        a.V_IN_Auswertungsdatum = tagAusDatum(datum);
        a.ansicht = Ansicht(ansicht);
        a.P_Auswertung();
    }

    QTemporaryDir ablage;
    FlaggenHost host;
    FesteUhr uhr{QDateTime(QDate(2024, 3, 13), QTime(8, 0))};   // a Wednesday
    QtDateischreiber schreiber;
    Auswertung a{host, uhr, schreiber};
};

TEST_F(Lauf, FensterDerAnsichtenAnDenKalendergrenzen)
{
    struct Fall {
        int ansicht;
        QDate d;
        QDate s;
        int l;
    } faelle[] = {
        {0, {2024, 3, 13}, {2024, 3, 13}, 7},
        {0, {1753, 1, 1}, {1753, 1, 1}, 7},
        {1, {2024, 3, 13}, {2024, 3, 13}, 27},
        {1, {9998, 12, 4}, {9998, 12, 4}, 27},
        {1, {9998, 12, 5}, {9998, 12, 5}, 26},     // clipped at the calendar maximum
        {1, {9998, 12, 31}, {9998, 12, 31}, 0},
        {2, {2024, 2, 29}, {2024, 2, 1}, 28},
        {2, {2023, 2, 10}, {2023, 2, 1}, 27},
        {2, {9998, 12, 31}, {9998, 12, 1}, 30},
        {2, {1753, 1, 1}, {1753, 1, 1}, 30},
        {3, {2024, 3, 13}, {2024, 2, 15}, 27},
        {3, {1753, 1, 28}, {1753, 1, 1}, 27},
        {3, {1753, 1, 10}, {1753, 1, 1}, 9},       // clipped at the calendar minimum
        {3, {1753, 1, 1}, {1753, 1, 1}, 0},
        {4, {2024, 3, 13}, {2024, 1, 1}, 365},
        {4, {2023, 12, 31}, {2023, 1, 1}, 364},
        {4, {1753, 1, 1}, {1753, 1, 1}, 364},
        {4, {9998, 12, 31}, {9998, 1, 1}, 364},
    };
    for (const Fall& f : faelle) {
        lauf(f.d, f.ansicht);
        const int s = tagAusDatum(f.s);
        EXPECT_EQ(a.V_IN_Zeitraumbeginn, s) << f.ansicht << " " << qPrintable(f.d.toString());
        EXPECT_EQ(a.V_IN_Zeitraumlaenge, f.l) << f.ansicht << " " << qPrintable(f.d.toString());
        EXPECT_EQ(a.anzeigefenster.ansicht, f.ansicht);
        EXPECT_EQ(a.anzeigefenster.beginn, s);
        EXPECT_EQ(a.anzeigefenster.laenge, f.l);
        EXPECT_EQ(a.V_WD_Ansicht, f.ansicht);
        EXPECT_EQ(a.V_BL_Ausgabetag.size(), size_t(f.l) + 1);
        EXPECT_EQ(a.V_BL_Ferientag.size(), size_t(f.l) + 1);
        EXPECT_EQ(a.V_WD_Jahr * 10000 + a.V_WD_Monat * 100 + a.V_WD_Tag, f.s.year() * 10000 + f.s.month() * 100 + f.s.day());
        EXPECT_EQ(a.V_WD_Wochentag, f.s.dayOfWeek());
    }
    EXPECT_EQ(host.reiter.size(), int(std::size(faelle)));
}

TEST_F(Lauf, PruefUndStillerLaufLassenDieAnzeigeStehen)
{
    a.V_SL_Vetlondatei = block(BlockEinmalig, {QStringLiteral("14.03.2024 Zahnarzt")});
    lauf(QDate(2024, 3, 13), 4);
    const auto liste = a.V_RD_Vetlonliste;
    ASSERT_EQ(liste.size(), 1);
    for (bool pruef : {true, false}) {
        a.V_BL_Pruefmodus = pruef;
        a.V_BL_Alarmmodus = !pruef;
        lauf(QDate(2024, 3, 14), 4);
        EXPECT_EQ(a.V_WD_Ansicht, 0);
        EXPECT_EQ(a.V_IN_Zeitraumbeginn, tagAusJMT(2024, 3, 14));
        EXPECT_EQ(a.V_IN_Zeitraumlaenge, 0);
        // The display's window and list are those of the display run.
        EXPECT_EQ(a.anzeigefenster.ansicht, 4);
        EXPECT_EQ(a.anzeigefenster.beginn, tagAusJMT(2024, 1, 1));
        EXPECT_EQ(a.anzeigefenster.laenge, 365);
        EXPECT_EQ(texte(a.V_RD_Vetlonliste), texte(liste));
    }
    EXPECT_EQ(host.reiter.size(), 1);
    EXPECT_EQ(host.ausgaben.size(), 1);
    EXPECT_EQ(host.geleert, QVector<bool>{true});
    EXPECT_EQ(host.vetlonende.size(), 3);   // every mode stores the time
    EXPECT_EQ(host.vetlonende.last(), uhr.jetzt());
    EXPECT_EQ(host.fokussiert, 3);
}

TEST_F(Lauf, UnbekannteAnsicht)
{
    lauf(QDate(2024, 3, 13), 5);
    EXPECT_EQ(host.fehlerboxen, QStringList{QStringLiteral("Unbekanntes TabControl Nr. 5")});
    EXPECT_FALSE(a.V_BL_Auswertung);
    EXPECT_TRUE(host.ausgaben.isEmpty());
    EXPECT_TRUE(host.vetlonende.isEmpty());
}

TEST_F(Lauf, LaufflaggeNurWaehrendDesLaufs)
{
    a.V_SL_Vetlondatei = QStringList{QStringLiteral("1 außerhalb")};
    lauf(QDate(2024, 3, 13));
    EXPECT_EQ(host.flaggen, (QVector<bool>{true, true}));   // the warning box, then the output
    EXPECT_FALSE(a.V_BL_Auswertung);
}

TEST_F(Lauf, ZeilenAusserhalbEinesBlocks)
{
    a.V_SL_Vetlondatei = QStringList{
        QStringLiteral("@ irgendwas"),
        QStringLiteral("~abc"),
        QStringLiteral("1234"),
        QStringLiteral("f kein Ferienblock"),   // taken as a school-holiday block, skipped silently
        QStringLiteral("99 im übersprungenen Block"),
        kEnde,
        QStringLiteral("* Kommentar"),
        QString(),
        QStringLiteral("9 danach"),
    };
    a.V_BL_Pruefmodus = true;
    lauf(QDate(2024, 3, 13));
    const QString m = QStringLiteral("Die Vetlonzeile \"%1\" befindet sich außerhalb eines gültigen Vetlonblocks. (;%2)");
    EXPECT_EQ(host.pruefliste, (QStringList{m.arg(QStringLiteral("@ irgendwas")).arg(1), m.arg(QStringLiteral("~abc")).arg(2),
                                            m.arg(QStringLiteral("1234")).arg(3), m.arg(QStringLiteral("9 danach")).arg(9)}));
    EXPECT_TRUE(host.warnungen.isEmpty());

    // Display run: warning boxes naming no block.
    a.V_BL_Pruefmodus = false;
    lauf(QDate(2024, 3, 13));
    ASSERT_EQ(host.warnungen.size(), 4);
    EXPECT_EQ(host.warnungen[0],
              QStringLiteral("A C H T U N G ! ! !\r\rDie Vetlonzeile \"@ irgendwas\" befindet sich außerhalb eines gültigen "
                             "Vetlonblocks.\r\rBitte korrigieren Sie die Zeile 1 im Vetloneditor.\rNutzen Sie hierzu auch die "
                             "Prüfliste des Vetloneditors.\r\r(\"Abbrechen\" unterdrückt die Ausgabe weiterer Fehlermeldungen.)"));

    // Cancel silences every further box, also of later runs.
    host.warnungen.clear();
    host.warnungsantworten = {2};
    lauf(QDate(2024, 3, 13));
    lauf(QDate(2024, 3, 13));
    EXPECT_EQ(host.warnungen.size(), 1);

    // A silent run drops findings.
    a.V_IN_Fehlerdialog = 1;
    host.warnungen.clear();
    a.V_BL_Alarmmodus = true;
    lauf(QDate(2024, 3, 13));
    EXPECT_TRUE(host.warnungen.isEmpty());
}

TEST_F(Lauf, NurDerLetzteFerienblockZaehlt)
{
    a.optionen.blockanzeige[AnzeigeFerien] = false;
    a.V_SL_Vetlondatei = block(BlockFerien, {QStringLiteral("11.03.2024-12.03.2024 Frühe Ferien")})
        + block(BlockWoechentlich, {QStringLiteral("MO ~F~ Schwimmen"), QStringLiteral("DO ~F~ Chor")})
        + block(BlockFerien, {QStringLiteral("14.03.2024-14.03.2024 Späte Ferien")});
    lauf(QDate(2024, 3, 11), 1);
    // 11.03. (Monday) was a holiday only in the earlier block; 14.03. (Thursday) is one now.
    const QStringList t = texte(a.V_RD_Vetlonliste);
    EXPECT_TRUE(t.contains(QStringLiteral("11.03.2024 Schwimmen"))) << qPrintable(t.join('\n'));
    EXPECT_FALSE(t.contains(QStringLiteral("14.03.2024 Chor")));
    EXPECT_TRUE(t.contains(QStringLiteral("21.03.2024 Chor")));

    // A header with a small f is not found: no holidays at all, and its block is skipped.
    a.V_SL_Vetlondatei[a.V_SL_Vetlondatei.size() - 3][0] = u'f';
    a.V_SL_Vetlondatei[0][0] = u'f';
    lauf(QDate(2024, 3, 11), 1);
    EXPECT_TRUE(texte(a.V_RD_Vetlonliste).contains(QStringLiteral("14.03.2024 Chor")));
}

TEST_F(Lauf, TrennzeilenUndSortierung)
{
    a.optionen.C_MItem_Leerzeile = true;
    a.V_SL_Vetlondatei = block(BlockEinmalig, {QStringLiteral("15.03.2024 b"), QStringLiteral("13.03.2024 Zahnarzt"),
                                    QStringLiteral("13.03.2024 Äpfel"), QStringLiteral("13.03.2024 apfel"),
                                    QStringLiteral("15.03.2024 a"), QStringLiteral("20.03.2024 Ende")});
    lauf(QDate(2024, 3, 13), 1);
    QStringList zeilen;
    for (const V_RD_VetlonM& r : a.V_RD_Vetlonliste)
        zeilen << r.tag + u'|' + r.text + u'|' + QString::number(r.zeile);
    // Ordinal by code units: upper case before lower case before umlauts.
    EXPECT_EQ(zeilen, (QStringList{
                          "20240313 |13.03.2024 Zahnarzt|2",
                          "20240313 |13.03.2024 apfel|4",
                          "20240313 |13.03.2024 Äpfel|3",
                          "202403139||-9",
                          "20240315 |15.03.2024 a|5",
                          "20240315 |15.03.2024 b|1",
                          "202403159||-9",
                          "20240320 |20.03.2024 Ende|6",   // no separator after the last day
                      }));
}


// A run empties the list of the run before, thousands of records with texts of their own, texts
// shared with others, empty separators and the literal tip: copies of the texts or of the whole
// list taken in between keep what they held, and each run gives the same list again.
TEST_F(Lauf, NeuerLaufGibtDieErgebnisseDesVorigenFrei)
{
    a.optionen.C_MItem_Leerzeile = true;
    a.optionen.C_MItem_Tipps = true;
    const char* const tage[] = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};
    QStringList woechentlich;
    for (int k = 0; k < 100; ++k)
        woechentlich << QStringLiteral("%1 Termin %2").arg(QLatin1String(tage[k % 7])).arg(k);
    a.V_SL_Vetlondatei = block(BlockWoechentlich, woechentlich);
    a.zufall.seed(1);
    lauf(QDate(2024, 3, 13), 4);
    const QVector<V_RD_VetlonM> erster = a.V_RD_Vetlonliste;
    ASSERT_GT(erster.size(), 5000);
    const QStringList ersteTexte = texte(erster);
    const auto gleich = [&](const QVector<V_RD_VetlonM>& liste) {
        ASSERT_EQ(liste.size(), erster.size());
        for (int k = 0; k < liste.size(); ++k)
            ASSERT_TRUE(liste[k].tag == erster[k].tag && liste[k].text == ersteTexte[k] && liste[k].zeile == erster[k].zeile) << k;
    };
    for (int fall = 0; fall < 3; ++fall) {
        // 0: the texts are shared; 1: the whole list is; 2: nothing is.
        const QStringList geteilteTexte = fall == 0 ? texte(a.V_RD_Vetlonliste) : QStringList();
        const QVector<V_RD_VetlonM> geteilteListe = fall == 1 ? a.V_RD_Vetlonliste : QVector<V_RD_VetlonM>();
        a.zufall.seed(1);
        lauf(QDate(2024, 3, 13), 4);
        gleich(a.V_RD_Vetlonliste);
        if (fall == 0) {
            EXPECT_EQ(geteilteTexte, ersteTexte);
        }
        if (fall == 1) {
            gleich(geteilteListe);
        }
    }
}
TEST_F(Lauf, Tipps)
{
    a.optionen.C_MItem_Tipps = true;
    a.optionen.C_MItem_Leerzeile = true;
    lauf(QDate(2024, 3, 13));
    // Also an empty window ends with the empty line and a tip.
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 2);
    for (const V_RD_VetlonM& r : a.V_RD_Vetlonliste) {
        EXPECT_TRUE(r.tag.isEmpty());
        EXPECT_EQ(r.zeile, -7);
        EXPECT_EQ(r.farbe, 0);
        EXPECT_EQ(r.block, AnzeigeTipps);
    }
    EXPECT_TRUE(a.V_RD_Vetlonliste[0].text.isEmpty());

    // Every one of the seven tips comes up.
    std::set<QString> gesehen;
    a.zufall.seed(7);
    for (int i = 0; i < 200; ++i) {
        lauf(QDate(2024, 3, 13));
        const QString tipp = a.V_RD_Vetlonliste.last().text;
        EXPECT_TRUE(tipp.startsWith(QStringLiteral("- Tipp: ")));
        gesehen.insert(tipp);
    }
    EXPECT_EQ(gesehen.size(), 7u);
    EXPECT_TRUE(gesehen.count(QStringLiteral(
        "- Tipp: Sofern der Kalender eingeblendet ist (Menü Ansicht -> Kalender), kann die Vetlonanzeige durch Auswahl "
        "eines Tages im Kalender geändert werden.")));
}

TEST_F(Lauf, Biorhythmus)
{
    a.optionen.blockanzeige[AnzeigeBiorhythmus] = true;
    a.optionen.C_MItem_Leerzeile = true;
    lauf(QDate(2024, 3, 13));
    // Without a birth date every day of the window asks for one; separators between the days.
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 8 + 7);
    EXPECT_EQ(a.V_RD_Vetlonliste[0].text,
              QStringLiteral("Heute - Biorhythmus: Bitte geben Sie zunächst ein Geburtsdatum im Menü Extras ein."));
    EXPECT_EQ(a.V_RD_Vetlonliste[0].block, AnzeigeBiorhythmus);
    EXPECT_EQ(a.V_RD_Vetlonliste[0].zeile, -8);
    EXPECT_TRUE(a.V_RD_Vetlonliste[1].text.isEmpty());

    a.optionen.C_MItem_Leerzeile = false;
    a.optionen.V_IN_Geburtsdatum = tagAusJMT(2024, 3, 15);
    lauf(QDate(2024, 3, 13));
    ASSERT_EQ(a.V_RD_Vetlonliste.size(), 8);
    EXPECT_EQ(a.V_RD_Vetlonliste[0].text, QStringLiteral("Heute - Biorhythmus: Ist vor der Geburt nicht existent."));
    EXPECT_EQ(a.V_RD_Vetlonliste[1].text, QStringLiteral("Morgen - Biorhythmus: Ist vor der Geburt nicht existent."));
    int k = 0, e = 0, g = 0, M = 0;
    ASSERT_TRUE(a.F_Biorhythmuswerte(tagAusJMT(2024, 3, 20), k, e, g, M));
    EXPECT_EQ(a.V_RD_Vetlonliste[7].text, QStringLiteral("In einer Woche - Biorhythmus: k=%1, e=%2, g=%3, M=%4, A=5")
                                              .arg(k)
                                              .arg(e)
                                              .arg(g)
                                              .arg(M));
}

// The clock is read once per run, and again after each warning box: an alarm whose minute
// passed while the box stood is taken as missed, as a reading per line would take it.
TEST_F(Lauf, UhrzeitNachEinerWarnungNeuGelesen)
{
    struct UhrHost : FlaggenHost {
        FesteUhr* uhr = nullptr;
        int warnungOkAbbrechen(const QString& text) override
        {
            uhr->setzen(QDateTime(QDate(2024, 3, 13), QTime(8, 45)));
            return FlaggenHost::warnungOkAbbrechen(text);
        }
    } uhrHost;
    uhrHost.uhr = &uhr;
    uhrHost.a = &a;
    QtDateischreiber schreiber;
    Auswertung b(uhrHost, uhr, schreiber);
    b.V_ST_Speicherpfad = a.V_ST_Speicherpfad;
    b.optionen.C_MItem_AlarmNachholen = true;
    b.V_WD_letzteMinute = 479;
    b.V_SL_Vetlondatei = block(BlockEinmalig, {QStringLiteral("13.03.2024 ~08:10~ Vorher"), QStringLiteral("32.03.2024 Kaputt"),
                                    QStringLiteral("13.03.2024 ~08:30~ Zahnarzt")});
    b.V_IN_Auswertungsdatum = tagAusJMT(2024, 3, 13);
    b.P_Auswertung();
    ASSERT_EQ(uhrHost.warnungen.size(), 1);
    EXPECT_EQ(b.V_RD_Alarme.zeit, (QVector<int>{490, 525}));
    EXPECT_EQ(b.V_RD_Alarme.meldung,
              (QStringList{QStringLiteral("Heute Vorher"), QStringLiteral("Verpasst: Heute Zahnarzt")}));
    // Outside a run the engine reads the clock itself.
    EXPECT_EQ(b.heute(), tagAusJMT(2024, 3, 13));
    EXPECT_EQ(b.jetztMinute(), 525);
}

TEST_F(Lauf, AlarmlisteJeNachModus)
{
    a.V_SL_Vetlondatei = block(BlockEinmalig, {QStringLiteral("13.03.2024 ~09:00~ Zahnarzt"), QStringLiteral("14.03.2024 ~09:00~ Morgen")});
    auto vorbelegen = [&] {
        a.V_RD_Alarme.leeren();
        a.V_RD_Alarme.zeit << 1441;
        a.V_RD_Alarme.meldung << QStringLiteral("alt");
        a.V_RD_Alarme.farbe << 0;
    };

    // A silent run on today empties the list and refills it.
    vorbelegen();
    a.V_BL_Alarmmodus = true;
    lauf(QDate(2024, 3, 13));
    EXPECT_EQ(a.V_RD_Alarme.meldung, QStringList{QStringLiteral("Heute Zahnarzt")});
    EXPECT_EQ(a.V_RD_Alarme.zeit, QVector<int>{540});
    EXPECT_TRUE(host.ausgaben.isEmpty());

    // A check run leaves it as it was.
    vorbelegen();
    a.V_BL_Alarmmodus = false;
    a.V_BL_Pruefmodus = true;
    lauf(QDate(2024, 3, 13));
    EXPECT_EQ(a.V_RD_Alarme.meldung, QStringList{QStringLiteral("alt")});

    // A display run whose window does not hold today leaves it too.
    a.V_BL_Pruefmodus = false;
    lauf(QDate(2024, 3, 14));
    EXPECT_EQ(a.V_RD_Alarme.meldung, QStringList{QStringLiteral("alt")});
    lauf(QDate(2024, 3, 1), 2);
    EXPECT_EQ(a.V_RD_Alarme.meldung, QStringList{QStringLiteral("Heute Zahnarzt")});
}

TEST(Sortierung, OrdinalNachTagUndText)
{
    auto rec = [](const char* tag, const char* text) {
        V_RD_VetlonM r;
        r.tag = QString::fromUtf8(tag);
        r.text = QString::fromUtf8(text);
        return r;
    };
    QVector<V_RD_VetlonM> liste{
        rec("20240102 ", "b"),  rec("202401019", ""),   rec("20240101 ", "ab"), rec("20240101 ", "a"),
        rec("20240101 ", "Z"),  rec("20240101 ", "é"),  rec("17530101 ", "x"),  rec("20240101 ", "a"),
    };
    Auswertung::P_ErgebnisseSortieren(liste, -1);   // nothing to sort
    EXPECT_EQ(liste[0].text, QStringLiteral("b"));
    Auswertung::P_ErgebnisseSortieren(liste, int(liste.size()) - 1);
    QStringList ist;
    for (const V_RD_VetlonM& r : liste)
        ist << r.tag + r.text;
    EXPECT_EQ(ist, (QStringList{"17530101 x", "20240101 Z", "20240101 a", "20240101 a", "20240101 ab", "20240101 é",
                                "202401019", "20240102 b"}));

    // The key is tag and text joined, also where tags differ in length.
    QVector<V_RD_VetlonM> frei{rec("20240101 ", "b"), rec("2024", "0101 a"), rec("20240101", ""), rec("", "20240101 ab"),
                               rec("2024010", "1 a")};
    Auswertung::P_ErgebnisseSortieren(frei, int(frei.size()) - 1);
    QStringList freiIst;
    for (const V_RD_VetlonM& r : frei)
        freiIst << r.tag + r.text;
    EXPECT_EQ(freiIst, (QStringList{"20240101", "20240101 a", "20240101 a", "20240101 ab", "20240101 b"}));

    // Only records 0..hi are touched.
    QVector<V_RD_VetlonM> teil{rec("3", ""), rec("2", ""), rec("1", "")};
    Auswertung::P_ErgebnisseSortieren(teil, 1);
    EXPECT_EQ(teil[0].tag + teil[1].tag + teil[2].tag, QStringLiteral("231"));
}

TEST(Sortierung, GleicheOrdnungWieDerVerbundeneSchluessel)
{
    // Many records with few distinct days and texts, so that equal keys and equal tags abound;
    // once with the usual tags, once with one odd tag among them.
    std::mt19937 g(5);
    for (bool ungewoehnlich : {false, true}) {
        QVector<V_RD_VetlonM> liste;
        for (int k = 0; k < 3000; ++k) {
            V_RD_VetlonM r;
            r.tag = QStringLiteral("202403%1").arg(1 + int(g() % 5), 2, 10, QLatin1Char('0')) + (g() % 4 == 0 ? u'9' : u' ');
            r.text = QStringLiteral("Text %1").arg(QChar(u'A' + int(g() % 40)));
            liste << r;
        }
        if (ungewoehnlich)
            liste[1234].tag = QStringLiteral("20240303");
        QStringList erwartet;
        for (const V_RD_VetlonM& r : liste)
            erwartet << r.tag + r.text;
        std::sort(erwartet.begin(), erwartet.end(), [](const QString& a, const QString& b) { return QStringView(a).compare(b) < 0; });
        Auswertung::P_ErgebnisseSortieren(liste, int(liste.size()) - 1);
        QStringList ist;
        for (const V_RD_VetlonM& r : liste)
            ist << r.tag + r.text;
        EXPECT_EQ(ist, erwartet);
    }
}

// The order of the plain recursive Hoare quicksort on tag + text, record for record: texts of
// one day that share long heads, differ early or late, are prefixes of each other or hold NUL
// characters, and equal keys from different lines, whose order the partitioning decides: many
// of them among few texts, or a few among many numbered texts, as a year of appointments has.
TEST(Sortierung, WieDieHoarePartitionierungAufDemVerbundenenSchluessel)
{
    const std::function<void(QVector<V_RD_VetlonM>&, int, int)> hoare = [&](QVector<V_RD_VetlonM>& v, int lo, int hi) {
        const auto key = [&](int k) { return v[k].tag + v[k].text; };
        const QString pivot = key((lo + hi) / 2);
        int i = lo, j = hi;
        do {
            while (QStringView(key(i)).compare(pivot) < 0)
                ++i;
            while (QStringView(key(j)).compare(pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(v[i], v[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            hoare(v, lo, j);
        if (i < hi)
            hoare(v, i, hi);
    };
    std::mt19937 g(11);
    const QString stuecke[] = {QStringLiteral("Mittwoch, den 13.03.2024, "), QStringLiteral("Mittwoch, den 13.03.2024, ist ")};
    const QChar zeichen[] = {u'a', u'b', QChar(0), u'\u00e9', QChar(0xD83D), u' '};
    // Three days; the days of a year; days centuries apart.
    const std::function<QString()> tage[] = {
        [&] { return QStringLiteral("2024031%1").arg(int(g() % 3)); },
        [&] {
            return QStringLiteral("2024%1%2")
                .arg(1 + int(g() % 12), 2, 10, QLatin1Char('0'))
                .arg(1 + int(g() % 28), 2, 10, QLatin1Char('0'));
        },
        [&] { return QStringLiteral("%1031%2").arg(g() % 2 ? 1753 : 9998).arg(int(g() % 3)); },
    };
    for (int fall = 0; fall < 6; ++fall) {
        const auto& tag = tage[fall / 2];
        const bool nummeriert = fall % 2 == 1;
        QVector<V_RD_VetlonM> liste;
        for (int k = 0; k < 4000; ++k) {
            V_RD_VetlonM r;
            r.tag = tag() + (g() % 8 == 0 ? u'9' : u' ');
            if (!r.tag.endsWith(u'9')) {
                r.text = stuecke[g() % 2];
                if (nummeriert)   // equal numbers differ late, after a long shared tail, or not at all
                    r.text += QStringLiteral("Termin ") + QString::number(g() % 3000)
                        + (g() % 2 ? QStringLiteral(" in der Praxis am Marktplatz") : QString());
                for (int n = int(g() % 7); n > 0; --n)
                    r.text += zeichen[g() % 6];
            }
            r.zeile = k;
            liste << r;
        }
        liste[17].text = QStringLiteral("KW 11 - ") + liste[17].text;   // a head that differs at once
        QVector<V_RD_VetlonM> erwartet = liste;
        hoare(erwartet, 0, int(erwartet.size()) - 1);
        Auswertung::P_ErgebnisseSortieren(liste, int(liste.size()) - 1);
        ASSERT_EQ(liste.size(), erwartet.size());
        for (int k = 0; k < liste.size(); ++k) {
            EXPECT_EQ(liste[k].tag + liste[k].text, erwartet[k].tag + erwartet[k].text) << k;
            EXPECT_EQ(liste[k].zeile, erwartet[k].zeile) << fall << ": " << k;
        }
    }
}

// Whole runs against result files in tests/data/golden.
TEST(Golden, Auswertungen)
{
    for (const char* fall : {"woche_anzeige", "monat_kw", "pruefung", "alarme_still"})
        EXPECT_TRUE(golden::vergleichen(QString::fromUtf8(fall)));
}

} // namespace
