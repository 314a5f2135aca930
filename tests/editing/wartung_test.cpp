/*
 * Tests the maintenance functions: sorting the entries of each block, finding a line's validity
 * period, deciding which lines have elapsed, and walking elapsed lines with answers that decide
 * deletions. The engine tests run on a fixed clock at 15.03.2024 10:00. The editor and main-window
 * tests write a standard file with inserted lines into a temporary folder and run the sort,
 * delete-elapsed and reactivate commands on it. Questions are answered either through
 * `meldungen.antworten` or by clicking a button in each real `QMessageBox` that
 * `dialogeBeantworten` or `Dauerantwort` hands to a callback.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <map>
#include <vector>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/wartung.h"
#include "mainwindow/hintergrundwartung.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "mainwindow/haupt.h"
#include "platform/gui/fensterrahmen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/dialogantworten.h"
#include "support/fensterpruefung.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Functions, not globals: the tables live in another translation unit.
const QString& E() { return kEndeZeile; }
// `K(block)` is the header line of a block and `E()` the end line that closes a block.
const QString& K(Dateiblock block) { return V_ST_Blocksyntax[block]; }

// ---- sorting ------------------------------------------------------------------------------------

TEST(WartungSortieren, JederBlockSortiertNachSeinemSchluessel)
{
    struct Fall {
        // An empty block stands for lines outside every block.
        std::optional<Dateiblock> block;
        QStringList eintraege, erwartet;
    };
    const std::vector<Fall> faelle = {
        // month and day first, then the rest of the line
        {BlockGeburtstage,
         {"24.12.1980 Anna", "05.03.1950 Bert", "05.03.9999 Carl"},
         {"05.03.1950 Bert", "05.03.9999 Carl", "24.12.1980 Anna"}},
        // weekdays in calendar order, unknown codes last, case of the code ignored
        {BlockWoechentlich,
         {"So Kirche", "xx Unbekannt", "Mi Chor", "mo Sport", "Fr Markt", "Di Kurs", "Sa Bad", "Do Skat"},
         {"mo Sport", "Di Kurs", "Mi Chor", "Do Skat", "Fr Markt", "Sa Bad", "So Kirche", "xx Unbekannt"}},
        // x first, then the weekday
        {BlockXWoTag,
         {"9.Mo 00 Letzter", "2.Fr 00 Zweiter", "1.So 00 Erster So", "1.Mo 00 Erster Mo"},
         {"1.Mo 00 Erster Mo", "1.So 00 Erster So", "2.Fr 00 Zweiter", "9.Mo 00 Letzter"}},
        // the full date across years
        {BlockEinmalig,
         {"01.02.2025 B", "15.03.2024 A", "31.12.2024 C"},
         {"15.03.2024 A", "31.12.2024 C", "01.02.2025 B"}},
        // school holidays by their begin
        {BlockFerien,
         {"01.07.2024-10.08.2024 Sommer", "25.03.2024-06.04.2024 Ostern"},
         {"25.03.2024-06.04.2024 Ostern", "01.07.2024-10.08.2024 Sommer"}},
        // monthly: the text of the line, case-insensitive
        {BlockMonatlich, {"15 b", "01 Z", "01 a"}, {"01 a", "01 Z", "15 b"}},
        // blank lines drop out; comment and deactivated lines stay in the block
        {BlockEinmalig,
         {"", "31.12.2024 C", "   ", "* Notiz", "~01.01.2024 Alt", "01.01.2024 A"},
         {"* Notiz", "~01.01.2024 Alt", "01.01.2024 A", "31.12.2024 C"}},
        // short lines come back exactly as they were
        {BlockGeburtstage, {"12.3", "x"}, {"12.3", "x"}},
        // lines outside every block only lose their blank lines
        {std::nullopt, {"b", "", "a"}, {"b", "a"}},
    };
    // For the case outside every block, the failure message shows -1 as the block number.
    for (const Fall& f : faelle)
        EXPECT_EQ(eintraegeSortieren(f.eintraege, f.block), f.erwartet) << "Block " << (f.block ? blocknummer(*f.block) : -1);
}

TEST(WartungSortieren, GanzerTextOderNurEinBlockUndLeerzeilenVerschwindenUeberall)
{
    const QStringList text = {"* Kopf", "", K(BlockEinmalig), "02.01.2024 B", "", "01.01.2024 A", E(), "  ",
                              K(BlockJaehrlich), "05.05 Y", "01.01 X", E()};
    // Sorting the whole text drops every blank line, the whitespace-only one after the first end
    // line included, and sorts each block on its own.
    EXPECT_EQ(textSortieren(text),
              (QStringList{"* Kopf", K(BlockEinmalig), "01.01.2024 A", "02.01.2024 B", E(), K(BlockJaehrlich), "01.01 X", "05.05 Y", E()}));
    // only the block at line 8; the other block keeps its order but loses its blank lines
    EXPECT_EQ(textSortieren(text, 8),
              (QStringList{"* Kopf", K(BlockEinmalig), "02.01.2024 B", "01.01.2024 A", E(), K(BlockJaehrlich), "01.01 X", "05.05 Y", E()}));
}

TEST(WartungSortieren, BlockOhneEndezeileReichtNurBisZumNaechstenKopf)
{
    // The one-time block has no end line, so its sort stops at the yearly header and the yearly
    // lines are sorted in their own block.
    const QStringList text = {K(BlockEinmalig), "02.01.2024 B", "01.01.2024 A", K(BlockJaehrlich), "05.05 Y", "01.01 X", E()};
    EXPECT_EQ(textSortieren(text), (QStringList{K(BlockEinmalig), "01.01.2024 A", "02.01.2024 B", K(BlockJaehrlich), "01.01 X", "05.05 Y", E()}));
}

// ---- elapsed appointments ---------------------------------------------------------------------------

class WartungEngine : public ::testing::Test {
protected:
    void SetUp() override { uhr.setzen(2024, 3, 15, 10, 0); }
    // The engine's day number for the fixed clock, used as the cut-off day by the deletion walk.
    int heute() const { return engine.heute(); }
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
};

TEST_F(WartungEngine, ZeitraumFindetOptionsspalteUndPeriode)
{
    struct Fall {
        Dateiblock block;
        QString zeile;
        bool ok;
        // `spalte` is one more than the index where the period would begin: in "1.Mo 03
        // ~01.01.2022-31.12.2022~ Text" the `~` is at index 8 and `spalte` is 9. Blocks without a
        // period, such as holidays and one-time lines, give 0.
        int spalte;
        // True when both `ende` and `beginn` come back non-zero; a reversed period fills them
        // while returning false, and an impossible date such as 31.02. leaves them unset.
        bool tageGesetzt;
    };
    const std::vector<Fall> faelle = {
        {BlockXWoTag, "1.Mo 03 ~+02~ ~01.01.2022-31.12.2022~ Text", true, 15, true},
        {BlockXWoTag, "1.Mo 03 ~01.01.2022-31.12.2022~ Text", true, 9, true},
        {BlockWoechentlich, "Mo ~F~ Sport", false, 8, false},
        {BlockWoechentlich, "~Mo ~01.01.2022-31.12.2022~ Sport", true, 5, true},
        {BlockFerien, "01.01.2024-02.01.2024 Ferien", false, 0, false},
        {BlockEinmalig, "01.01.2024 ~01.01.2022-31.12.2022~ x", false, 0, false},
        {BlockWoechentlich, "Mo ~31.12.2022-01.01.2022~ rückwärts", false, 4, true},
        {BlockWoechentlich, "Mo ~31.02.2022-01.03.2022~ kein Tag", false, 4, false},
        {BlockAlleXTage, "01.01.2024 12 ~01.01.2022-31.12.2022~ x", true, 15, true},
        {BlockAlleXTage, "01.01.2024 123 ~01.01.2022-31.12.2022~ x", true, 16, true},
        {BlockJaehrlich, "24.12 ~F~ ~01.01.2022-31.12.2022~ x", true, 11, true},
    };
    for (const Fall& f : faelle) {
        int spalte = -1, ende = -1, beginn = -1;
        EXPECT_EQ(gueltigkeitszeitraum(engine, f.zeile, f.block, spalte, ende, beginn), f.ok) << f.zeile.toStdString();
        EXPECT_EQ(spalte, f.spalte) << f.zeile.toStdString();
        EXPECT_EQ(ende != 0 && beginn != 0, f.tageGesetzt) << f.zeile.toStdString();
    }
}

TEST_F(WartungEngine, WelcheZeilenVerstrichenSind)
{
    struct Fall {
        Dateiblock block;
        QString zeile;
        bool verstrichen;
    };
    const std::vector<Fall> faelle = {
        {BlockEinmalig, "14.03.2024 gestern", true},
        {BlockEinmalig, "15.03.2024 heute", false},
        {BlockEinmalig, "31.02.2024 unlesbar", false},
        {BlockEinmalig, "~01.01.2020 deaktiviert", false},
        {BlockEinmalig, "* 01.01.2020 Kommentar", false},
        {BlockEinmalig, "", false},
        {BlockFerien, "01.03.2024-14.03.2024 vorbei", true},
        {BlockFerien, "01.03.2024-15.03.2024 endet heute", false},
        {BlockFerien, "01.03.2024-99.99.2024 unlesbar", false},
        {BlockWoechentlich, "Mo ~01.01.2024-14.03.2024~ Sport", true},
        {BlockWoechentlich, "Mo ~01.01.2024-15.03.2024~ Sport", false},
        {BlockWoechentlich, "Mo Sport ohne Zeitraum", false},
        {BlockXWoTag, "1.Mo 03 ~+02~ ~01.01.2022-31.12.2022~ mit Versatz", true},
        {BlockGeburtstage, "01.01.1950 ~01.01.2020-31.12.2020~ Geburtstag", true},
    };
    // A line has elapsed only when its date, end date or period end lies before 15.03.2024. A line
    // ending on that very day, an unreadable date, a deactivated or comment line and a line
    // without a period all stay.
    for (const Fall& f : faelle)
        EXPECT_EQ(verstrichen(engine, f.zeile, f.block, heute()), f.verstrichen) << f.zeile.toStdString();
}

// Runs the deletion walk on a line list, answering from a queue, and applies the deletions.
struct Lauf {
    QStringList zeilen;
    std::deque<int> antworten = {};
    QStringList gefragt = {};
    int anzahl = 0;
    bool gefunden = false;

    void starten(Auswertung& engine, int stichtag, int zustand = W_NEIN)
    {
        // The walk reads this unchanged copy while the deletions go to `zeilen`, so the list it
        // walks does not change under it.
        const QStringList original = zeilen;
        Loeschschritte s;
        s.fragen = [&](int z, Dateiblock block) {
            gefragt << loeschfrage(zeilen[z], block);
            // When the queue is used up, every further question is answered W_NEIN.
            const int a = antworten.empty() ? W_NEIN : antworten.front();
            if (!antworten.empty())
                antworten.pop_front();
            return a;
        };
        s.loeschen = [&](int z) { zeilen.removeAt(z); };
        // Returns how many lines were deleted and reports through `gefunden` whether any elapsed
        // line was found. With `zustand` W_ALLE the walk deletes without asking.
        anzahl = verstricheneDurchgehen(engine, original, stichtag, zustand, s, gefunden);
    }
};

QStringList zweiBloecke()
{
    // A, B and C end on 01.02.2024 and X and Y lie before 15.03.2024, so five lines have elapsed;
    // "Zukunft" has not.
    return {K(BlockWoechentlich),          "Mo ~01.01.2024-01.02.2024~ A", "Di ~01.01.2024-01.02.2024~ B",
                                  "Mi ~01.01.2024-01.02.2024~ C", E(),             K(BlockEinmalig),
                                  "01.01.2024 X",                 "02.01.2024 Y", "01.01.2099 Zukunft", E()};
}

TEST_F(WartungEngine, AntwortenSteuernDenLoeschlauf)
{
    const QString A = "Mo ~01.01.2024-01.02.2024~ A", B = "Di ~01.01.2024-01.02.2024~ B",
                  C = "Mi ~01.01.2024-01.02.2024~ C", X = "01.01.2024 X", Y = "02.01.2024 Y";
    struct Fall {
        const char* name;
        std::deque<int> antworten;
        int gefragt;
        QStringList geloescht;
    };
    const std::vector<Fall> faelle = {
        // block yes: the rest of the block goes without questions, the next block asks again
        {"BlockJa", {W_NEIN, W_JA_ALLE, W_JA, W_NEIN}, 4, {B, C, X}},
        // all: everything elapsed in every block
        {"Alle", {W_JA, W_ALLE}, 2, {A, B, C, X, Y}},
        // block no: keeps the line and skips the rest of its block
        {"BlockNein", {W_NEIN_ALLE, W_JA, W_JA}, 3, {X, Y}},
        // cancel stops; what was deleted so far counts
        {"Abbrechen", {W_JA, W_ABBRECHEN}, 2, {A}},
    };
    const QStringList kZweiBloecke = zweiBloecke();
    for (const Fall& f : faelle) {
        Lauf l{.zeilen = kZweiBloecke, .antworten = f.antworten};
        l.starten(engine, heute());
        EXPECT_TRUE(l.gefunden) << f.name;
        EXPECT_EQ(l.gefragt.size(), f.gefragt) << f.name;
        EXPECT_EQ(l.anzahl, f.geloescht.size()) << f.name;
        QStringList erwartet = kZweiBloecke;
        for (const QString& z : f.geloescht)
            erwartet.removeOne(z);
        EXPECT_EQ(l.zeilen, erwartet) << f.name;
    }
}

TEST_F(WartungEngine, FrageNenntBlockUndZeile)
{
    Lauf l{.zeilen = {K(BlockEinmalig), "01.01.2024 " + QString(200, u'x'), E(), K(BlockWoechentlich), "Mo ~01.01.2024-01.02.2024~ A", E()},
           .antworten = {W_NEIN, W_NEIN}};
    l.starten(engine, heute());
    ASSERT_EQ(l.gefragt.size(), 2);
    // The question is block name, line and "Löschen?" separated by double `\r`; the line is cut to
    // 150 characters, that is the 11 characters "01.01.2024 " plus 139 of the 200 `x`.
    EXPECT_EQ(l.gefragt[0], "Vetlonblock: Einmalige Vetlone\r\r01.01.2024 " + QString(139, u'x') + "\r\rLöschen?");
    EXPECT_EQ(l.gefragt[1], "Vetlonblock: Wöchentliche Vetlone\r\rMo ~01.01.2024-01.02.2024~ A\r\rLöschen?");
    EXPECT_EQ(l.anzahl, 0);
}

TEST_F(WartungEngine, BlockOhneEndezeileLoeschtNichtsAusDemNaechstenBlock)
{
    // The one-time line below the weekly header without end line belongs to the one-time block.
    Lauf l{.zeilen = {K(BlockWoechentlich), "Mo Sport", K(BlockEinmalig), "01.01.2024 X", E()}};
    // The weekly "Mo Sport" has no period and stays; X is deleted as a one-time line without
    // questions because of W_ALLE.
    l.starten(engine, heute(), W_ALLE);
    EXPECT_EQ(l.zeilen, (QStringList{K(BlockWoechentlich), "Mo Sport", K(BlockEinmalig), E()}));
}

TEST_F(WartungEngine, MindestalterBeimProgrammstart)
{
    // minimum age 7: 8.3. (7 days ago) goes, 9.3. (6 days ago) stays
    Lauf l{.zeilen = {K(BlockEinmalig), "08.03.2024 sieben", "09.03.2024 sechs", "14.03.2024 gestern", E()}};
    // The cut-off is 09.03.2024, six days before the fixed day: 08.03 lies before it and goes,
    // while 09.03 and 14.03 stay.
    l.starten(engine, heute() - 6, W_ALLE);
    EXPECT_TRUE(l.gefragt.isEmpty());
    EXPECT_EQ(l.zeilen, (QStringList{K(BlockEinmalig), "09.03.2024 sechs", "14.03.2024 gestern", E()}));
}

// ---- the editor commands ---------------------------------------------------------------------------

class WartungEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2024, 3, 15, 10, 0);
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
    }
    // The standard file with the given lines inserted below the header of their block.
    void datei(const std::vector<std::pair<Dateiblock, QStringList>>& eintraege)
    {
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        for (const auto& [block, zeilen] : eintraege) {
            const int kopf = z.indexOf(K(block));
            // Inserting at `kopf + 1 + i` keeps the given lines in their order directly below the
            // header.
            for (int i = 0; i < zeilen.size(); ++i)
                z.insert(kopf + 1 + i, zeilen[i]);
        }
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
    }
    std::unique_ptr<TC_FORM_Editor> geladen()
    {
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return e;
    }
    // Scripted answers of the maintenance questions, given in their boxes as a user would: the
    // button of the answer code is clicked (no answer left: "Nein").
    void antworten(TC_FORM_Editor&, std::deque<int> a) { antworten(std::move(a)); }
    void antworten(std::deque<int> a)
    {
        skript = std::move(a);
        fragenbeantworter = dialogeBeantworten<QMessageBox>([this](QMessageBox& box) {
            // Line breaks become `\r` so the captured texts compare with the `\r`-separated
            // expected texts.
            fragen << box.text().replace(u'\n', u'\r');
            for (QAbstractButton* k : box.buttons())
                beschriftungen << k->text();
            const int r = skript.empty() ? W_NEIN : skript.front();
            if (!skript.empty())
                skript.pop_front();
            const std::map<int, QStringList> beschriftung = {
                {W_JA, {"&Ja"}},          {W_NEIN, {"&Nein"}},
                {W_ABBRECHEN, {"Abbrechen"}}, {W_ALLE, {"&Alle"}},
                {W_NEIN_ALLE, {"&Block: Nein", "&Alle Nein"}}, {W_JA_ALLE, {"B&lock: Ja", "A&lle Ja"}}};
            for (QAbstractButton* k : box.buttons())
                if (beschriftung.at(r).contains(k->text())) {
                    k->click();
                    break;
                }
            return int(QDialog::Rejected);
        });
    }
    QStringList blockzeilen(const TC_FORM_Editor& e, Dateiblock block) const
    {
        const QStringList z = e.zeilen();
        const int kopf = z.indexOf(K(block));
        // The lines strictly between the block's header and the first end line after it.
        return z.mid(kopf + 1, z.indexOf(E(), kopf) - kopf - 1);
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
    std::deque<int> skript;
    std::unique_ptr<Dialogantworten> fragenbeantworter;
    QStringList fragen, beschriftungen;
};

TEST_F(WartungEditor, SortierenAufDemErstenReiterSortiertAllesInEinemRueckgaengigSchritt)
{
    datei({{BlockEinmalig, {"02.01.2025 B", "", "01.01.2024 A"}}, {BlockJaehrlich, {"05.05 Y", "01.01 X"}}});
    auto e = geladen();
    const QStringList vorher = e->zeilen();
    // Tab 0 sorts the whole file without asking whether only one block should be sorted.
    e->C_TC_Vetlonblock->setCurrentIndex(0);
    e->wartung->C_MItem_SortierenClick();

    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"01.01.2024 A", "02.01.2025 B"}));
    EXPECT_EQ(blockzeilen(*e, BlockJaehrlich), (QStringList{"01.01 X", "05.05 Y"}));
    EXPECT_EQ(meldungen.texte(), QStringList{"Die Vetlondatei wurde erfolgreich sortiert."});
    EXPECT_TRUE(e->geaendert());
    // Sorting leaves the error list empty.
    EXPECT_EQ(e->C_LSBX_Fehler->count(), 0);

    // The sort, together with dropping the blank line, is one undo step.
    e->C_RE_Vetlon->undo();
    EXPECT_EQ(e->zeilen(), vorher);
}

// Line and paragraph separators that another program wrote into a line stay characters of it.
TEST_F(WartungEditor, SortierenLaesstTrennzeichenInIhrerZeile)
{
    const QString a = QString::fromUtf8("01.01.2024 A\u2029a\u2028b\vc\fd\u0085e"), b = QStringLiteral("02.01.2025 B");
    datei({{BlockEinmalig, {b, a}}});
    auto e = geladen();
    e->C_TC_Vetlonblock->setCurrentIndex(0);
    e->wartung->C_MItem_SortierenClick();
    // The separators U+2029, U+2028, `\v`, `\f` and U+0085 do not split line `a`, so it sorts by
    // its date as a single entry ahead of the 2025 line.
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{a, b}));
}

TEST_F(WartungEditor, SortierenNurDesAktuellenBlocksOderAbbrechen)
{
    datei({{BlockEinmalig, {"02.01.2025 B", "01.01.2024 A"}}, {BlockJaehrlich, {"05.05 Y", "01.01 X"}}});
    auto e = geladen();
    const QStringList vorher = e->zeilen();
    e->C_TC_Vetlonblock->setCurrentIndex(13);  // one-time appointments

    // With Cancel, neither block changes and the text stays unmodified.
    meldungen.antworten = {IDCANCEL};
    e->wartung->C_MItem_SortierenClick();
    EXPECT_EQ(e->zeilen(), vorher);
    EXPECT_FALSE(e->geaendert());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              "Sollen alle Vetlonblöcke oder soll nur der aktuelle Vetlonblock (Einmalige Vetlone) sortiert werden?");

    // the buttons in their order: the OK button relabelled, Cancel, All
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::OkAbbrechenAlle);
    EXPECT_EQ(meldungen.boxen[0].beschriftungen, (QStringList{"A&ktuelle", "Abbrechen", "&Alle"}));

    // OK sorts only the one-time block; the yearly block keeps its order Y, X until the All answer
    // below.
    meldungen.antworten = {IDOK};  // "A&ktuelle"
    e->wartung->C_MItem_SortierenClick();
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"01.01.2024 A", "02.01.2025 B"}));
    EXPECT_EQ(blockzeilen(*e, BlockJaehrlich), (QStringList{"05.05 Y", "01.01 X"}));
    EXPECT_EQ(meldungen.texte().last(), "Der Vetlonblock \"Einmalige Vetlone\" wurde erfolgreich sortiert.");

    meldungen.antworten = {IDALLE};  // "&Alle"
    e->wartung->C_MItem_SortierenClick();
    EXPECT_EQ(blockzeilen(*e, BlockJaehrlich), (QStringList{"01.01 X", "05.05 Y"}));
    EXPECT_EQ(meldungen.texte().last(), "Die Vetlondatei wurde erfolgreich sortiert.");
}

TEST_F(WartungEditor, VerstricheneLoeschenFragtUndMeldetDieAnzahl)
{
    datei({{BlockEinmalig, {"14.03.2024 gestern", "15.03.2024 heute", "~01.01.2020 aus"}},
           {BlockWoechentlich, {"Mo ~01.01.2024-14.03.2024~ vorbei", "Di ohne Zeitraum"}}});
    auto e = geladen();
    antworten(*e, {W_JA, W_JA});
    // Only the line dated 14.03 and the weekly line ending 14.03 are asked about; today's line,
    // the deactivated line and the line without a period are not.
    e->wartung->C_MItem_VerstricheneClick(e->wartung->C_MItem_Verstrichene);

    EXPECT_EQ(fragen.size(), 2);
    // The box orders its buttons by their role.
    EXPECT_EQ(QSet<QString>(beschriftungen.begin(), beschriftungen.begin() + 6),
              (QSet<QString>{"&Ja", "&Nein", "Abbrechen", "&Alle", "&Block: Nein", "B&lock: Ja"}));
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"15.03.2024 heute", "~01.01.2020 aus"}));
    EXPECT_EQ(blockzeilen(*e, BlockWoechentlich), QStringList{"Di ohne Zeitraum"});
    EXPECT_EQ(meldungen.texte().last(), "Es sind 2 verstrichene Vetlone gelöscht worden.");
    EXPECT_EQ(e->wartung->V_IN_BlockAbfrageTop, -1000);
    EXPECT_TRUE(e->geaendert());
    // both deletions are one undo step
    e->C_RE_Vetlon->undo();
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"14.03.2024 gestern", "15.03.2024 heute", "~01.01.2020 aus"}));
}

// Twenty questions of one run, each answered "Nein" where it came up and not moved: each comes
// up where the first did, and none climbs over the editor's menu.
TEST_F(WartungEditor, FragenEinesLaufsBleibenWoSieKamen)
{
    QStringList vorbei;
    // `arg(i, 2, 10, '0')` pads to two digits, so the lines run from "01.01.2024 vorbei 01" to
    // "20.01.2024 vorbei 20", all elapsed.
    for (int i = 1; i <= 20; ++i)
        vorbei << QStringLiteral("%1.01.2024 vorbei %1").arg(i, 2, 10, QChar(u'0'));
    datei({{BlockEinmalig, vorbei}});
    auto e = geladen();
    e->show();
    fensterEingerichtet(*e);
    std::vector<QRect> lagen;
    Dauerantwort<QMessageBox> antwort([&](QMessageBox& box) {
        fensterEingerichtet(box);
        // The frame of each question is recorded after the box is set up and before it is
        // answered.
        lagen.push_back(rahmenJetzt(box));
        for (QAbstractButton* k : box.buttons())
            if (k->text() == QStringLiteral("&Nein")) {
                k->click();
                return;
            }
    });
    // Triggering the action runs the command through the menu item instead of calling the handler.
    e->wartung->C_MItem_Verstrichene->trigger();
    ASSERT_EQ(lagen.size(), 20u);
    const QRect bereich = arbeitsbereichFuer(rahmenJetzt(*e));
    for (size_t i = 0; i < lagen.size(); ++i) {
        EXPECT_EQ(lagen[i], lagen.front()) << "question " << i + 1;
        EXPECT_TRUE(bereich.contains(lagen[i])) << "question " << i + 1;
    }
    // Its own place is the middle of the screen.
    EXPECT_LE(std::abs(lagen.front().center().y() - bereich.center().y()), 1);
    // Every answer was No, so all twenty lines remain.
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), vorbei);
}

TEST_F(WartungEditor, VerstricheneLoeschenMeldungen)
{
    struct Fall {
        QStringList eintraege;
        std::deque<int> antworten;
        QString meldung;
    };
    const std::vector<Fall> faelle = {
        {{"15.03.2024 heute"}, {}, "Es sind keine verstrichenen Vetlone vorhanden."},
        {{"14.03.2024 a", "13.03.2024 b"}, {W_NEIN, W_NEIN}, "Es sind keine verstrichenen Vetlone gelöscht worden."},
        {{"14.03.2024 a", "13.03.2024 b"}, {W_NEIN, W_JA}, "Es ist ein verstrichener Vetlon gelöscht worden."},
    };
    for (const Fall& f : faelle) {
        // Each case rewrites the file and clears the earlier boxes, so only this case's closing
        // message is compared.
        datei({{BlockEinmalig, f.eintraege}});
        meldungen.boxen.clear();
        auto e = geladen();
        antworten(*e, f.antworten);
        // The editor itself is passed as sender here.
        e->wartung->C_MItem_VerstricheneClick(e.get());
        EXPECT_EQ(meldungen.texte(), QStringList{f.meldung});
    }
}

TEST_F(WartungEditor, ProgrammstartLoeschtStillMitMindestalter)
{
    datei({{BlockEinmalig, {"08.03.2024 sieben", "09.03.2024 sechs"}}});
    auto e = geladen();
    antworten(*e, {});
    // A minimum age of 7 runs the deletion without questions or messages: 08.03 (seven days before
    // 15.03) goes and 09.03 stays.
    e->wartung->C_MItem_VerstricheneClick(nullptr, 7);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), QStringList{"09.03.2024 sechs"});
}

TEST_F(WartungEditor, AktivierenMitAlleJaUndWarnungAusserhalbDerBloecke)
{
    datei({{BlockEinmalig, {"~14.03.2024 eins", "~15.03.2024 zwei"}}, {BlockJaehrlich, {"~24.12 drei"}}});
    auto e = geladen();
    // a deactivated line in the file header, outside every block
    QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(8));
    c.insertText(QStringLiteral("~draussen\n"));
    // The first question concerns the yearly line and is answered No; the second concerns the
    // first one-time line, and All Yes then activates both one-time lines.
    antworten(*e, {W_NEIN, W_JA_ALLE});
    // OK answers the warning about the line outside every block, which stays deactivated.
    meldungen.antworten = {IDOK};
    e->wartung->C_MItem_AktivierenClick();

    ASSERT_FALSE(meldungen.boxen.isEmpty());
    EXPECT_EQ(meldungen.boxen[0].text,
              "~draussen\rbefindet sich außerhalb eines gültigen Vetlonblocks!\r\rBitte korrigieren Sie diese Zeile "
              "(Zeilen-Nr. 9) im Vetloneditor.\r(Abbrechen unterdrückt die Ausgabe weiterer Fehler.)");
    EXPECT_EQ(fragen.size(), 2);
    EXPECT_EQ(QSet<QString>(beschriftungen.begin(), beschriftungen.begin() + 4),
              (QSet<QString>{"&Ja", "&Nein", "&Alle Nein", "A&lle Ja"}));
    EXPECT_TRUE(fragen[0].startsWith("Soll der im Vetlonblock Jährliche Vetlone deaktivierte Vetlon\r\r~24.12 drei"))
        << fragen[0].toStdString();
    EXPECT_EQ(blockzeilen(*e, BlockJaehrlich), QStringList{"~24.12 drei"});
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"14.03.2024 eins", "15.03.2024 zwei"}));
    EXPECT_TRUE(e->zeilen().contains("~draussen"));
    EXPECT_EQ(meldungen.texte().last(), "Es sind 2 deaktivierte Vetlone aktiviert worden.");
}

TEST_F(WartungEditor, AktivierenAlleNeinBeendetDenLauf)
{
    datei({{BlockEinmalig, {"~14.03.2024 eins", "~15.03.2024 zwei"}}});
    auto e = geladen();
    antworten(*e, {W_NEIN_ALLE});
    e->wartung->C_MItem_AktivierenClick();
    // All No ends the run after the first question, so no line is activated.
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"~14.03.2024 eins", "~15.03.2024 zwei"}));
    EXPECT_EQ(meldungen.texte().last(), "Es sind keine deaktivierten Vetlone aktiviert worden.");
}

TEST_F(WartungEditor, AktivierenFrageSchliesstMitEscOderSchliessfeldUndBeendetDenLauf)
{
    for (const bool mitEsc : {true, false}) {
        SCOPED_TRACE(mitEsc ? "Esc" : "Schliessfeld");
        datei({{BlockEinmalig, {"~14.03.2024 eins", "~15.03.2024 zwei"}}});
        auto e = geladen();
        int fragenZahl = 0;
        bool nochOffen = true;
        QStringList sichtbar;
        // The callback captures this iteration's locals by reference, so it is reset at the end of
        // each pass before those locals go out of scope.
        fragenbeantworter = dialogeBeantworten<QMessageBox>([&](QMessageBox& box) {
            ++fragenZahl;
            for (QAbstractButton* k : box.buttons())
                if (k->isVisible())
                    sichtbar << k->text();
            if (mitEsc)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
            nochOffen = box.isVisible();
            return int(QDialog::Accepted);
        });
        e->wartung->C_MItem_AktivierenClick();
        // Esc and the close box each close the question, end the whole run after it, and activate
        // nothing.
        EXPECT_FALSE(nochOffen);
        EXPECT_EQ(fragenZahl, 1);
        sichtbar.sort();
        EXPECT_EQ(sichtbar, (QStringList{"&Alle Nein", "&Ja", "&Nein", "A&lle Ja"}));
        EXPECT_EQ(blockzeilen(*e, BlockEinmalig), (QStringList{"~14.03.2024 eins", "~15.03.2024 zwei"}));
        EXPECT_EQ(meldungen.texte().last(), "Es sind keine deaktivierten Vetlone aktiviert worden.");
        fragenbeantworter.reset();
    }
}

// ---- the main window's command ----------------------------------------------------------------------

// While the frame lines are protected, reactivating never makes a block's header or end line:
// such a line stays deactivated with the protection's message, the others are asked about.
TEST_F(WartungEditor, HauptfensterAktiviertKeineRahmenzeilenBeiZeilenschutz)
{
    // The first and third lines would become a header and an end line once activated; only the
    // middle line is asked about.
    datei({{BlockTodestage, {"~Ferien: Test", "~15.03.2020 Opa", "~@ E N D E"}}});
    SkriptDesktop desktop;
    Testschreiber schreiber;
    // A local `Testschreiber` shadows the fixture's `schreiber` and is given to the main window.
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    h.show();
    // Pending events run before the message list is cleared, so only the command's messages are
    // counted.
    QCoreApplication::processEvents();
    meldungen.boxen.clear();
    antworten({W_JA, W_JA, W_JA});
    h.C_MItem_Aktivieren->trigger();

    const QString schutz = QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem "
                                          "Überschreiben geschützt!");
    EXPECT_EQ(fragen.size(), 1);
    // Each protected line gives the protection message, and the one question answered Yes
    // activates "15.03.2020 Opa".
    EXPECT_EQ(meldungen.texte(), (QStringList{schutz, schutz, "Es ist ein deaktivierter Vetlon aktiviert worden."}));
    QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList z = textZeilen(f.readAll());
    const int kopf = int(z.indexOf(K(BlockTodestage)));
    ASSERT_GE(kopf, 0);
    // The result is checked in the file the main window wrote, not in an editor.
    EXPECT_EQ(z.mid(kopf + 1, 4), (QStringList{"~Ferien: Test", "15.03.2020 Opa", "~@ E N D E", E()}));
}

TEST_F(WartungEditor, HauptfensterLoeschtImVerstecktenEditorMitSicherung)
{
    datei({{BlockEinmalig, {"14.03.2024 gestern", "15.03.2024 heute"}}});
    QFile alt(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    const QByteArray vorher = alt.readAll();
    alt.close();

    SkriptDesktop desktop;

    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    meldungen.boxen.clear();
    // With minimum age 1, the line dated 14.03 (one day before 15.03) is deleted while 15.03
    // stays.
    verstricheneImHintergrund(h, nullptr, 1);  // quiet: no question, no message

    QFile neu(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    const QStringList z = textZeilen(neu.readAll());
    EXPECT_FALSE(z.contains("14.03.2024 gestern"));
    EXPECT_TRUE(z.contains("15.03.2024 heute"));
    QFile bak(ordner.filePath(QStringLiteral("vetlon.bak")));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    // The backup holds the bytes the file had before the deletion.
    EXPECT_EQ(bak.readAll(), vorher);
    // The engine's in-memory list no longer contains the deleted line either.
    EXPECT_FALSE(h.engine().V_SL_Vetlondatei.contains("14.03.2024 gestern"));
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(" | ").toStdString();
}

} // namespace
} // namespace vetlon
