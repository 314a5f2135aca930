/*
 * Tests the reading of school-holiday files and the merging of their entries into an appointment
 * file's holiday block. ferienTitel and ferienLaender read the title and the state names from the
 * lines, ferienEintraege picks one state's entries, and feriendateiBrauchbar judges a read result
 * through a Meldungen sink. ferienblockKopf finds the block header, and ferienEinfuegen inserts
 * below it, asking a callback about duplicates.
 */
#include <gtest/gtest.h>

#include "evaluation/ferdatei.h"
#include "platform/meldungen.h"
#include "platform/textdatei.h"

namespace vetlon {
namespace {

QStringList fixture(const char* name)
{
    // VETLON_TESTDATA is a path macro from the build, and the files sit in its ferien subfolder.
    const Leseergebnis r = textdateiLesen(QStringLiteral(VETLON_TESTDATA "/ferien/") + QLatin1String(name));
    // A failed read reports its error text but does not stop the test. The lines are returned
    // either way.
    EXPECT_TRUE(r.ok) << r.fehler.toStdString();
    return r.zeilen;
}

TEST(Ferdatei, SchuljahrLaenderUndEintraegeAusAnsiDatei)
{
    const QStringList z = fixture("schuljahr.fer");
    // The school-year line "2022/2023" goes into the title text.
    EXPECT_EQ(ferienTitel(z), QStringLiteral("Ferien für das Schuljahr 2022/2023 importieren"));
    // The school-year line has a digit first, so it is no state; umlauts start a state.
    EXPECT_EQ(ferienLaender(z), (QStringList{"Bayern", "Berlin", QStringLiteral("Österreich")}));

    QStringList e;
    ASSERT_TRUE(ferienEintraege(z, QStringLiteral("Bayern"), e));
    // The empty line ends the run: the orphan line after it belongs to no state.
    EXPECT_EQ(e, (QStringList{"31.10.2022-04.11.2022 Herbstferien", "29.03.2022-08.04.2022 Osterferien"}));
    ASSERT_TRUE(ferienEintraege(z, QStringLiteral("Berlin"), e));
    EXPECT_EQ(e, QStringList{"24.10.2022-05.11.2022 Herbstferien"});
    ASSERT_TRUE(ferienEintraege(z, QStringLiteral("Österreich"), e));
    EXPECT_TRUE(e.isEmpty());
    // The name lookup is case-sensitive, and an unknown name returns false.
    EXPECT_FALSE(ferienEintraege(z, QStringLiteral("bayern"), e)); // exact comparison
}

TEST(Ferdatei, DateiOhneBundeslandBietetEineLeereListeUndHatKeineEintraege)
{
    // The first line starts with a digit, the second is blank and the third starts with a digit,
    // so none of them names a state.
    const QStringList z{"2023/2024", "", "01.01.2024-02.01.2024 Ferien", "-- Ende --"};
    EXPECT_TRUE(ferienLaender(z).isEmpty());
    Leseergebnis gelesen;
    gelesen.ok = true;
    gelesen.zeilen = z;
    // Stays silent: ton does nothing, and zeigen records each text and answers IDOK. Any message
    // the check shows would therefore land in texte.
    struct Still : Meldungen {
        void ton(Ton) override {}
        int zeigen(const Box& b) override { texte << b.text; return IDOK; }
        QStringList texte;
    } meldungen;
    EXPECT_TRUE(feriendateiBrauchbar(meldungen, QStringLiteral("/tmp/schule.fer"), gelesen));
    // A file without any state still counts as usable and raises no message.
    EXPECT_TRUE(meldungen.texte.isEmpty());
    // No state chosen: the empty line does not pass for one.
    QStringList e{"alt"};
    // The preset "alt" is cleared, so the call replaces the list rather than appending to it.
    EXPECT_TRUE(ferienEintraege(z, QString(), e));
    EXPECT_TRUE(e.isEmpty());
}

TEST(Ferdatei, ErsteZeileOhneSchraegstrichUndUtf8)
{
    const QStringList z = fixture("ohnejahr.fer");
    EXPECT_EQ(ferienTitel(z), QStringLiteral("Ferien importieren"));
    EXPECT_EQ(ferienLaender(z), (QStringList{"Ferien ohne Jahr", QStringLiteral("Thüringen")}));
    // A leading blank, "#" or "_" keeps a line from being a state.
    EXPECT_TRUE(ferienLaender({"2022/2023", " Bayern", "#x", "_y"}).isEmpty());
    EXPECT_EQ(ferienTitel({}), QStringLiteral("Ferien importieren"));
}

class FerienEinfuegen : public ::testing::Test {
protected:
    // Index 4 is the holiday header, 5 an existing entry, 6 the block end and 7 a line after the
    // block.
    QStringList datei{"* Kopf",
                      "Einmalige Vetlone:  TT.MM.JJJJ",
                      "01.01.2022-02.01.2022 Einmalig",
                      "@ Ende",
                      "Ferien:  TT.MM.JJJJ-TT.MM.JJJJ Ferienname",
                      "24.10.2022-05.11.2022 Herbstferien",
                      "@ Ende",
                      "24.12.2022-31.12.2022 nach dem Block"};
    int fragen = 0;
    bool antwort = true;
    // Counts the questions and answers with antwort. Tests can set the reply and check how often a
    // duplicate was asked about.
    std::function<bool(const QString&)> frage = [this](const QString&) {
        ++fragen;
        return antwort;
    };
};

TEST_F(FerienEinfuegen, KopfWirdAmAnfangBisZumDoppelpunktErkannt)
{
    // The search starts at the given index. From index 5 on there is no header, so the result is
    // −1.
    EXPECT_EQ(ferienblockKopf(datei), 4);
    EXPECT_EQ(ferienblockKopf(datei, 5), -1);
    // The header must begin exactly with "Ferien" and carry a colon.
    EXPECT_EQ(ferienblockKopf({"ferien:  klein", "Ferien ohne Doppelpunkt"}), -1);
}

TEST_F(FerienEinfuegen, NeueOben_InDateireihenfolge_DuplikateNurImBlock)
{
    // The last entry only matches a line after the block end, so it is no duplicate.
    const int n = ferienEinfuegen(datei, 4,
                                  {"01.07.2022-15.08.2022 Sommerferien", "24.10.2022-05.11.2022 Herbstferien",
                                   "29.03.2022-08.04.2022 Osterferien", "24.12.2022-31.12.2022 nach dem Block"},
                                  false, QStringLiteral("Berlin"), frage);
    // Three of the four lines are new. The one duplicate asks once and, answered yes, is skipped
    // while the rest still go in.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(fragen, 1);
    // New lines go directly under the header, at index 5, in their given order. This pushes the
    // old Herbstferien entry to index 8.
    EXPECT_EQ(datei.mid(5, 4), (QStringList{"01.07.2022-15.08.2022 Sommerferien", "29.03.2022-08.04.2022 Osterferien",
                                            "24.12.2022-31.12.2022 nach dem Block",
                                            "24.10.2022-05.11.2022 Herbstferien"}));
}

TEST_F(FerienEinfuegen, NeinBeimErstenDuplikatBeendet)
{
    antwort = false;
    const int n = ferienEinfuegen(datei, 4,
                                  {"01.07.2022-15.08.2022 Sommerferien", "24.10.2022-05.11.2022 Herbstferien",
                                   "29.03.2022-08.04.2022 Osterferien"},
                                  false, {}, frage);
    // Sommerferien is inserted before the duplicate is met. Answering no there ends the run, so
    // Osterferien is never added and the file grows from 8 to 9 lines.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(datei.size(), 9);
}

TEST_F(FerienEinfuegen, MitLandnameZaehltNurGegenGleichenLandnamen)
{
    // Without the state name the line is present; with it, it is new.
    EXPECT_EQ(ferienEinfuegen(datei, 4, {"24.10.2022-05.11.2022 Herbstferien"}, true, QStringLiteral("Berlin"), frage),
              1);
    // With the flag set, " in " and the state name are appended, and the longer text is what gets
    // compared against existing lines.
    EXPECT_EQ(datei.at(5), QStringLiteral("24.10.2022-05.11.2022 Herbstferien in Berlin"));
    // A second run of the same state finds it, and a later duplicate asks no more.
    EXPECT_EQ(ferienEinfuegen(datei, 4,
                              {"24.10.2022-05.11.2022 Herbstferien", "24.10.2022-05.11.2022 Herbstferien"}, true,
                              QStringLiteral("Berlin"), frage),
              0);
    // The first call met no duplicate. In the second call only the first duplicate asked, so the
    // total is one.
    EXPECT_EQ(fragen, 1);
}

} // namespace
} // namespace vetlon
