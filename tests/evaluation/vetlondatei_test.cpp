/*
 * Exercises how Auswertung finds its data folder, loads vetlon.dat, upgrades old file heads and
 * block frames, and writes repairs back. The Vetlondatei fixture points XDG_DATA_HOME at a
 * temporary folder, lets P_Speicherpfad_ermitteln pick the storage path and copies named test
 * files there before F_DateiLaden. TestHost records messages, requests and editor edits, and
 * Testschreiber can be made to refuse a path. Repair tests follow the run order: load, then
 * bloeckePruefen walks the block frames, then P_Fehlerkorrektur_speichern writes the result only
 * while the repair flag is set and the file on disk is still the one that was loaded.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "platform/dateistand.h"
#include "platform/textdatei.h"
#include "support/fifowaechter.h"
#include "support/testhost.h"
#include "support/testschreiber.h"

using namespace vetlon;

namespace {

// Test data folder from the build's VETLON_TESTDATA; the trailing slash lets file names be
// appended directly.
const QString kDaten = QStringLiteral(VETLON_TESTDATA "/datei/");

// Returns an empty array when the file cannot be opened, so an unreadable file and an empty one
// compare alike; callers that need real content check for that first.
QByteArray bytesVon(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Truncate drops any longer old content. The ASSERT only ends this helper, not the calling test,
// which goes on after a failed open.
void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Expected lines come from the same textZeilen decoding the tests apply to saved bytes.
QStringList zeilenVon(const QString& fixture)
{
    return textZeilen(bytesVon(kDaten + fixture));
}

// What a run does to the block frames: every header is checked, then its block is passed over.
void bloeckePruefen(Auswertung& a)
{
    // Starts at the top, as a run does, whatever position earlier checks left.
    a.V_IN_aktZeile = 0;
    while (a.V_IN_aktZeile < a.V_SL_Vetlondatei.size()) {
        const QString z = a.V_SL_Vetlondatei[a.V_IN_aktZeile];
        std::optional<Dateiblock> art;
        // A line's kind is chosen by comparing its first character, upper-cased, with each
        // header's first character; these are distinct, so at most one kind matches, and a
        // lower-case header such as "geburtstage:" still reaches its block check. Empty lines
        // never match.
        for (Dateiblock k : kAlleDateibloecke)
            if (!z.isEmpty() && V_ST_Blocksyntax[k].at(0) == z.at(0).toUpper())
                art = k;
        if (!art) {
            ++a.V_IN_aktZeile;
            continue;
        }
        // A passed check leaves the position on the line after the header and P_BlockEnde moves on
        // through the block; a failed one is stepped over by one line so the walk cannot stick on
        // it.
        if (a.F_VBlockpruefen(*art, V_ST_Blocknamen[anzeigeblockVonDateiblock(*art)]))
            a.P_BlockEnde();
        else
            ++a.V_IN_aktZeile;
    }
}

// Two empty temporary folders stand for the user data root and the program folder, so each test
// starts with its own storage path and no vetlon.dat.
class Vetlondatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appdaten.isValid() && programm.isValid());
        // qputenv changes the whole process's environment; the tests that derive a storage path
        // each set it first, so none inherits another's folder.
        qputenv("XDG_DATA_HOME", appdaten.path().toUtf8());
        a.programmordner = programm.path();
        a.P_Speicherpfad_ermitteln();
        // datei is the data file F_DateiLaden reads at this storage path.
        datei = a.V_ST_Speicherpfad + QStringLiteral("vetlon.dat");
    }

    void fixtureLaden(const QString& name)
    {
        // QFile::copy does not replace an existing file, so tests that load several test files in
        // turn remove datei first.
        ASSERT_TRUE(QFile::copy(kDaten + name, datei));
        ASSERT_TRUE(a.F_DateiLaden());
    }

    QTemporaryDir appdaten;
    QTemporaryDir programm;
    TestHost host;
    FesteUhr uhr;
    Testschreiber schreiber;
    // Declared after host, uhr and schreiber, so these are built before the Auswertung that is
    // given them.
    Auswertung a{host, uhr, schreiber};
    QString datei;
};

} // namespace

// ---- data folder -------------------------------------------------------------------------

TEST(Speicherpfad, ErsterStartKopiertNurFehlendeDateien)
{
    QTemporaryDir appdaten, programm;
    qputenv("XDG_DATA_HOME", appdaten.path().toUtf8());
    for (const char* n : {"vetlon.ini", "vetlon.dat", "vetlon.bak"})
        schreiben(programm.filePath(n), QByteArray("aus dem Programmordner ") + n);
    // The data subfolder already holds its own vetlon.dat, which must survive while the two files
    // it lacks are copied in.
    QDir().mkpath(appdaten.filePath("Vetlon"));
    schreiben(appdaten.filePath("Vetlon/vetlon.dat"), "eigene Daten");

    TestHost host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    a.programmordner = programm.path();
    a.P_Speicherpfad_ermitteln();

    // The storage path ends in a slash, matching how file names are appended to it.
    EXPECT_EQ(a.V_ST_Speicherpfad, appdaten.path() + "/Vetlon/");
    EXPECT_FALSE(a.V_BL_portabel);
    EXPECT_EQ(bytesVon(appdaten.filePath("Vetlon/vetlon.dat")), "eigene Daten");
    EXPECT_EQ(bytesVon(appdaten.filePath("Vetlon/vetlon.ini")), "aus dem Programmordner vetlon.ini");
    EXPECT_EQ(bytesVon(appdaten.filePath("Vetlon/vetlon.bak")), "aus dem Programmordner vetlon.bak");
}

// The first start copies as every file is read and written: a pipe in the program folder is
// not opened (the start would wait for ever) and not copied; a copy the writer cannot make
// leaves nothing behind.
TEST(Speicherpfad, ErsterStartKopiertNurDateienUndSicher)
{
    QTemporaryDir appdaten, programm;
    qputenv("XDG_DATA_HOME", appdaten.path().toUtf8());
    // The program folder's vetlon.dat is a named pipe whose watcher reports through geoeffnet
    // whether anything opened it.
    Fifowaechter pipe(programm.filePath("vetlon.dat"), std::chrono::seconds(5));
    ASSERT_TRUE(pipe.angelegt());
    // vetlon.bak is a link to that pipe, so following the link must not turn it into a file to
    // copy.
    ASSERT_TRUE(QFile::link(programm.filePath("vetlon.dat"), programm.filePath("vetlon.bak")));
    schreiben(programm.filePath("vetlon.ini"), "[Anzeige]\r\n");

    TestHost host;
    FesteUhr uhr;
    Testschreiber schreiber;
    // The only regular file, vetlon.ini, cannot be written into the data folder.
    schreiber.sperren(appdaten.filePath("Vetlon/vetlon.ini"));
    Auswertung a(host, uhr, schreiber);
    a.programmordner = programm.path();
    a.P_Speicherpfad_ermitteln();

    EXPECT_EQ(a.V_ST_Speicherpfad, appdaten.path() + "/Vetlon/");
    // Hidden and system entries are listed too, so a leftover partial or temporary file would show
    // up here.
    EXPECT_EQ(QDir(appdaten.filePath("Vetlon")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{});
    EXPECT_FALSE(pipe.geoeffnet());
}

TEST(Speicherpfad, PortabelBleibtImProgrammordner)
{
    QTemporaryDir appdaten, programm;
    qputenv("XDG_DATA_HOME", appdaten.path().toUtf8());
    schreiben(programm.filePath("vetlon.por"), "");
    schreiben(programm.filePath("vetlon.dat"), "x");

    TestHost host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    // Given with its trailing slash, the program folder still yields the storage path with a
    // single one.
    a.programmordner = programm.path() + "/";
    a.P_Speicherpfad_ermitteln();

    EXPECT_EQ(a.V_ST_Speicherpfad, programm.path() + "/");
    EXPECT_TRUE(a.V_BL_portabel);
    // The marker file keeps everything in the program folder: no data subfolder is created.
    EXPECT_FALSE(QFileInfo::exists(appdaten.filePath("Vetlon")));
}

TEST(Speicherpfad, UnanlegbarerOrdnerFaelltAufProgrammordnerZurueck)
{
    QTemporaryDir appdaten, programm;
    // A file where the folder should go: the subfolder cannot be created.
    schreiben(appdaten.filePath("blockiert"), "");
    // XDG_DATA_HOME names a regular file, so creating the Vetlon folder beneath it must fail.
    qputenv("XDG_DATA_HOME", appdaten.filePath("blockiert").toUtf8());

    TestHost host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    a.programmordner = programm.path();
    a.P_Speicherpfad_ermitteln();

    EXPECT_EQ(a.V_ST_Speicherpfad, programm.path() + "/");
    // The fallback counts as portable, the same state the marker file gives.
    EXPECT_TRUE(a.V_BL_portabel);
}

// ---- loading -------------------------------------------------------------------------------

TEST_F(Vetlondatei, FehlendeOderLeereDateiWirdStandarddatei)
{
    // Both a missing and a zero-byte vetlon.dat are treated as no data and replaced by the
    // standard file.
    for (bool leer : {false, true}) {
        SCOPED_TRACE(leer ? "leer" : "fehlt");
        QFile::remove(datei);
        if (leer)
            schreiben(datei, "");
        // The backup holds the last real data and must survive.
        schreiben(a.V_ST_Speicherpfad + "vetlon.bak", "echte Daten\r\n");
        // Records of the previous round are cleared so each round's expectations count only its
        // own.
        host.leeren();

        ASSERT_TRUE(a.F_DateiLaden());
        // The host is asked once, with the exact path, to write the standard file; this host
        // leaves the writing to the engine, which then saves the 19.00/2022 standard file.
        EXPECT_EQ(host.standarddateiPfade, QStringList{datei});
        EXPECT_EQ(a.V_SL_Vetlondatei, standarddatei("19.00", "2022"));
        EXPECT_EQ(a.V_SL_Vetlondatei.size(), 150);
        EXPECT_TRUE(a.V_BL_DateiGeladen);
        EXPECT_FALSE(a.V_BL_Fehlerkorrektur);   // the standard file needs no upgrade
        // befehle gets a single true here, where each failed load below records a single false.
        EXPECT_EQ(host.befehle, QVector<bool>{true});
        EXPECT_EQ(bytesVon(datei), textKodieren(standarddatei("19.00", "2022")));
        EXPECT_EQ(bytesVon(a.V_ST_Speicherpfad + "vetlon.bak"), "echte Daten\r\n");
    }
}

TEST_F(Vetlondatei, StandarddateiDesEditorsWirdGeladen)
{
    // The editor writes it (with its own save) and says so; the engine then only loads it.
    struct Editor : TestHost {
        // Calls the base so the request is still recorded, then writes the standard file itself
        // and reports whether that succeeded.
        bool standarddateiSchreiben(const QString& pfad) override
        {
            TestHost::standarddateiSchreiben(pfad);
            return textdateiAnlegen(pfad, standarddatei("19.00", "2022")).ok;
        }
    } editor;
    QtDateischreiber schreiber;
    Auswertung b(editor, uhr, schreiber);
    // b shares the fixture's storage path, where no vetlon.dat exists yet.
    b.V_ST_Speicherpfad = a.V_ST_Speicherpfad;
    ASSERT_TRUE(b.F_DateiLaden());
    EXPECT_EQ(editor.standarddateiPfade.size(), 1);
    EXPECT_EQ(b.V_SL_Vetlondatei.size(), 150);
}

TEST_F(Vetlondatei, FehlerA_StandarddateiNichtGeschrieben)
{
    // The host claims to have written it but did not; and the engine's own write fails too.
    host.standarddateiSelbstSchreiben = true;
    ASSERT_FALSE(a.F_DateiLaden());
    EXPECT_FALSE(a.V_BL_DateiGeladen);
    EXPECT_TRUE(a.V_SL_Vetlondatei.isEmpty());
    EXPECT_EQ(host.befehle, QVector<bool>{false});
    // The same three lines go to the host one by one and, joined with "\r\r", as one box; the box
    // drops the trailing blank of the last line.
    EXPECT_EQ(host.fehlerzeilen,
              (QStringList{"Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.",
                           "Falls sie von einer anderen Anwendung gesperrt wird, beenden Sie bitte diese Anwendung.",
                           "Danach starten Sie Vetlon bitte neu. "}));
    EXPECT_EQ(host.fehlerboxen,
              QStringList{"Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.\r\rFalls sie von einer anderen "
                          "Anwendung gesperrt wird, beenden Sie bitte diese Anwendung.\r\rDanach starten Sie Vetlon bitte neu."});
    // The load failure stops the host's timer at least once.
    EXPECT_GE(host.timerStopps, 1);

    host.leeren();
    host.standarddateiSelbstSchreiben = false;
    // Second round: the host leaves the writing to the engine, whose writer refuses datei, so the
    // load fails again and no file is left behind.
    schreiber.sperren(datei);
    EXPECT_FALSE(a.F_DateiLaden());
    EXPECT_EQ(host.fehlerboxen.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(datei));
}

// What stands in the file's place and is no file (a folder, a pipe, a link to one) is no missing
// file: nothing is written over it, and the failure says what it is.
TEST_F(Vetlondatei, FehlerB_UnlesbareDatei)
{
    const QString pipe = a.V_ST_Speicherpfad + "pipe";
    // A separate pipe that the link case points to; its watcher shows whether anything opened it.
    Fifowaechter waechter(pipe, std::chrono::seconds(5));
    ASSERT_TRUE(waechter.angelegt());
    // Holds the pipe made in place of datei so it outlives the lambda that creates it and can be
    // checked at the end.
    std::optional<Fifowaechter> anStelle;
    const struct {
        const char* name;
        std::function<bool()> anlegen;
        QString grund;
    } faelle[] = {
        {"Ordner", [&] { return QDir().mkpath(datei); }, "ist ein Ordner und keine Datei"},
        {"FIFO", [&] { return anStelle.emplace(datei, std::chrono::seconds(5)).angelegt(); },
         "ist eine benannte Pipe (FIFO) und keine Datei"},
        {"Verweis auf einen FIFO", [&] { return QFile::link(pipe, datei); },
         "ist eine benannte Pipe (FIFO) und keine Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears whatever the previous case left: a file, link or pipe by remove, an empty folder
        // by rmdir.
        QFile::remove(datei);
        QDir().rmdir(datei);
        ASSERT_TRUE(f.anlegen());
        host.leeren();
        // Stale lines from an earlier load must not survive a failed one.
        a.V_SL_Vetlondatei = QStringList{"alt"};
        ASSERT_FALSE(a.F_DateiLaden());
        EXPECT_TRUE(a.V_SL_Vetlondatei.isEmpty());
        EXPECT_FALSE(a.V_BL_DateiGeladen);
        EXPECT_TRUE(host.standarddateiPfade.isEmpty());
        EXPECT_EQ(host.befehle, QVector<bool>{false});
        // Unlike the locked-file message, the second line names the path and what it is, and the
        // advice asks to remove the cause.
        const QStringList zeilen{"Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.",
                                 "Die Fehlermeldung lautet: Der Pfad " + datei + " " + f.grund + ".",
                                 "Nach Beheben der Fehlerursache starten Sie Vetlon bitte neu."};
        EXPECT_EQ(host.fehlerzeilen, zeilen);
        EXPECT_EQ(host.fehlerboxen, QStringList{zeilen.join("\r\r")});
        // Nothing was created as a regular file in place of what stands there.
        EXPECT_FALSE(QFileInfo(datei).isFile());
    }
    EXPECT_FALSE(waechter.geoeffnet());
    // anStelle was filled by the FIFO case, so dereferencing it is valid here.
    EXPECT_FALSE(anStelle->geoeffnet());
}

// Whether the file is empty is what reading it gives, not the size its file system reports: a
// file of /proc says 0 and holds text, which is loaded, not replaced by the standard file.
TEST_F(Vetlondatei, InhaltNichtGemeldeteGroesseZaehlt)
{
    const QString quelle = QStringLiteral("/proc/version");
    const QByteArray echt = bytesVon(quelle);
    // The test only means something where /proc/version has text yet reports size 0, as on Linux;
    // elsewhere it is skipped.
    if (echt.isEmpty() || QFileInfo(quelle).size() != 0)
        GTEST_SKIP() << "no file here reports size 0 for its text";
    QFile::remove(datei);
    // vetlon.dat becomes a link to that file, so the load reads through the link.
    ASSERT_TRUE(QFile::link(quelle, datei));
    ASSERT_TRUE(a.F_DateiLaden());
    // No standard file is requested, since the read gave text despite the reported size.
    EXPECT_TRUE(host.standarddateiPfade.isEmpty());
    EXPECT_TRUE(a.V_SL_Vetlondatei.contains(textZeilen(echt).value(0)));
    // The link stays a link: the load does not replace it.
    EXPECT_TRUE(QFileInfo(datei).isSymLink());
}

TEST_F(Vetlondatei, KodierungenWerdenErkannt)
{
    // The 1252 variant defines the expected lines; the three Unicode variants must decode to
    // exactly the same list.
    const QStringList erwartet = zeilenVon("kodierung_1252.dat");
    // Makes sure the expected list holds non-ASCII letters and a euro sign, so the comparison
    // really tests decoding.
    ASSERT_TRUE(erwartet.contains("02.03.1991 Renée Größe €"));
    for (const char* name : {"kodierung_1252.dat", "kodierung_utf8.dat", "kodierung_utf16le.dat", "kodierung_utf16be.dat"}) {
        SCOPED_TRACE(name);
        QFile::remove(datei);
        fixtureLaden(name);
        EXPECT_EQ(a.V_SL_Vetlondatei, erwartet);
        // None of the four needs a repair, whatever its encoding.
        EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
    }
}

// ---- header upgrade and repairs written back -------------------------------------------------

TEST_F(Vetlondatei, ReparaturenWerdenByteGenauZurueckgeschrieben)
{
    struct Fall {
        const char* datei;
        int warnungen;   // findings of the block check outside check mode
    };
    // Each name has a matching _erwartet.dat with the exact bytes expected after the repair is
    // saved.
    const Fall faelle[] = {
        {"kopf_kurz_alt", 0}, {"kopf_lang_alt", 0}, {"kopf_gesperrt", 0}, {"veraltete_bloecke", 0},
        // Inserted end lines are reported, the misspelt header stays and is reported as outside.
        {"reparatur", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        QFile::remove(datei);
        host.leeren();
        fixtureLaden(QString(f.datei) + ".dat");
        // Each of these files needs a repair as soon as it is loaded.
        EXPECT_TRUE(a.V_BL_Fehlerkorrektur);
        bloeckePruefen(a);
        EXPECT_EQ(host.warnungen.size(), f.warnungen) << host.warnungen.join("\n").toStdString();
        // Outside check mode nothing goes to the editor's check list.
        EXPECT_TRUE(host.pruefliste.isEmpty());
        a.P_Fehlerkorrektur_speichern();
        EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
        const QByteArray erwartet = bytesVon(kDaten + f.datei + "_erwartet.dat");
        ASSERT_FALSE(erwartet.isEmpty());
        // Lines are compared before bytes so a mismatch shows which line differs; the byte compare
        // then covers encoding and line ends.
        EXPECT_EQ(textZeilen(bytesVon(datei)), textZeilen(erwartet));
        EXPECT_EQ(bytesVon(datei), erwartet);
        // The repair save leaves no vetlon.bak behind.
        EXPECT_FALSE(QFileInfo::exists(a.V_ST_Speicherpfad + "vetlon.bak"));

        // A second load finds nothing to repair.
        ASSERT_TRUE(a.F_DateiLaden());
        bloeckePruefen(a);
        EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
        // So this save must leave the bytes exactly as the first save wrote them.
        a.P_Fehlerkorrektur_speichern();
        EXPECT_EQ(bytesVon(datei), erwartet);
    }
}

TEST_F(Vetlondatei, ReparaturMeldungenDerEndezeile)
{
    fixtureLaden("reparatur.dat");
    bloeckePruefen(a);
    // Warnings come in file order: the birthday block's end line, the misspelt header, then the
    // death-day block's end line.
    ASSERT_EQ(host.warnungen.size(), 3);
    EXPECT_EQ(host.warnungen[0],
              "A C H T U N G ! ! !\r\rDer Vetlonblock \"Geburtstage\" wurde um die fehlende \"@ E N D E\"-Zeile erweitert."
              "\r\rDie Änderung wird automatisch gespeichert.\r\r(\"Abbrechen\" unterdrückt die Ausgabe weiterer "
              "Fehlermeldungen.)");
    EXPECT_TRUE(host.warnungen[1].contains("\"Geburtstag:  falsch\" befindet sich außerhalb eines gültigen Vetlonblocks."));
    EXPECT_TRUE(host.warnungen[2].contains("Der Vetlonblock \"Todestage\" wurde um die fehlende"));
}

TEST_F(Vetlondatei, UnicodeBleibtBeimZurueckschreibenErhalten)
{
    fixtureLaden("kodierung_utf8_polnisch.dat");   // one blank line to remove
    ASSERT_TRUE(a.V_BL_Fehlerkorrektur);
    a.P_Fehlerkorrektur_speichern();
    const QByteArray b = bytesVon(datei);
    // The UTF-8 byte order mark of the loaded file is written back.
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(textZeilen(b).contains("01.02.1990 Łukasz Dąbrowski"));
    // Lines end in CR LF, the last one included.
    EXPECT_TRUE(b.endsWith("@ E N D E\r\n"));
}

TEST_F(Vetlondatei, FehlgeschlagenesSpeichernBehaeltDasReparaturkennzeichen)
{
    fixtureLaden("reparatur.dat");
    const QByteArray vorher = bytesVon(datei);
    // Testschreiber now refuses datei, so each save attempt fails.
    schreiber.sperren(datei);
    for (int lauf = 0; lauf < 2; ++lauf) {
        a.P_Fehlerkorrektur_speichern();
        EXPECT_TRUE(a.V_BL_Fehlerkorrektur);
    }
    // Each run tries again, but the same failure is said once (a read-only folder would
    // otherwise answer every tab click with the box).
    ASSERT_EQ(host.fehlerboxen.size(), 1);
    EXPECT_EQ(host.fehlerboxen[0], "A C H T U N G ! ! !\r\rBeim Speichern der automatisch korrigierten Vetlondatei "
                                   "vetlon.dat ist folgender Fehler aufgetreten: Zugriff verweigert.");
    // The failed saves left the file as loaded.
    EXPECT_EQ(bytesVon(datei), vorher);

    // With no fehler set, the writer lets the save through and the flag clears.
    schreiber.fehler = nullptr;
    a.P_Fehlerkorrektur_speichern();
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
    EXPECT_NE(bytesVon(datei), vorher);

    // After a save that worked, a new failure is news again.
    a.V_BL_Fehlerkorrektur = true;
    schreiber.sperren(datei);
    a.P_Fehlerkorrektur_speichern();
    EXPECT_EQ(host.fehlerboxen.size(), 2);
}

TEST_F(Vetlondatei, ReparaturUeberschreibtKeineInzwischenGeaenderteDatei)
{
    // Another program saved after the load: its text stays, the next load repairs that one.
    fixtureLaden("reparatur.dat");
    ASSERT_TRUE(a.V_BL_Fehlerkorrektur);
    // textdateiAnlegen stands for the other program, replacing the file after the load.
    ASSERT_TRUE(textdateiAnlegen(datei, QStringList{"*", "fremd"}).ok);
    const QByteArray fremd = bytesVon(datei);
    // The save sees the file changed since the load and writes nothing, and shows no error box
    // either.
    a.P_Fehlerkorrektur_speichern();
    EXPECT_EQ(bytesVon(datei), fremd);
    EXPECT_TRUE(host.fehlerboxen.isEmpty());
}

TEST_F(Vetlondatei, PruefmodusSpeichertNieUndDieZweiteFassungSchreibtDieEditorzeilen)
{
    fixtureLaden("reparatur.dat");
    const QByteArray vorher = bytesVon(datei);
    a.V_BL_Pruefmodus = true;
    // In check mode the save is skipped and the flag stays, so the repair is not lost.
    a.P_Fehlerkorrektur_speichern();
    EXPECT_EQ(bytesVon(datei), vorher);
    EXPECT_TRUE(a.V_BL_Fehlerkorrektur);

    a.V_BL_Pruefmodus = false;
    Leseergebnis editor = textdateiLesen(datei);
    // This overload takes the editor's lines with the stand and encoding from its own read; the
    // lines are written as given, each ending in CR LF.
    a.P_Fehlerkorrektur_speichern(QStringList{"*", "Editortext"}, editor.stand, editor.kodierung);
    EXPECT_EQ(bytesVon(datei), QByteArray("*\r\nEditortext\r\n"));
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
    // With the flag already cleared, this call writes nothing, so "nichts zu tun" never reaches
    // the file.
    a.P_Fehlerkorrektur_speichern(QStringList{"nichts zu tun"}, editor.stand, editor.kodierung);
    EXPECT_EQ(bytesVon(datei), QByteArray("*\r\nEditortext\r\n"));
}

// The editor's repair after its load checks the file as its sibling does: another program's
// save after the editor read the file stays; the stand the save leaves is the file's.
TEST_F(Vetlondatei, ReparaturDerEditorzeilenUeberschreibtKeineInzwischenGeaenderteDatei)
{
    fixtureLaden("reparatur.dat");
    // The editor's read records the file's stand before the other program writes.
    Leseergebnis editor = textdateiLesen(datei);
    ASSERT_TRUE(textdateiAnlegen(datei, QStringList{"*", "fremd"}).ok);
    const QByteArray fremd = bytesVon(datei);
    a.P_Fehlerkorrektur_speichern(QStringList{"*", "Editortext"}, editor.stand, editor.kodierung);
    EXPECT_EQ(bytesVon(datei), fremd);
    // The stale stand blocks the write and the flag stays set, with no error box.
    EXPECT_TRUE(a.V_BL_Fehlerkorrektur);
    EXPECT_TRUE(host.fehlerboxen.isEmpty());

    // A fresh read gives a current stand, so this save goes through.
    editor = textdateiLesen(datei);
    a.P_Fehlerkorrektur_speichern(QStringList{"*", "Editortext"}, editor.stand, editor.kodierung);
    EXPECT_EQ(bytesVon(datei), QByteArray("*\r\nEditortext\r\n"));
    // The stand held in editor matches the file after the save, so a later check against it sees
    // no change.
    EXPECT_FALSE(inzwischenGeaendert(datei, editor.stand));
}

// ---- header upgrade in memory ----------------------------------------------------------------

TEST_F(Vetlondatei, KopfzeileNullMitBlanksIstKeinStern)
{
    QStringList l = kopfzeilen("19.00", "2022");
    // Index 0 holds "* " rather than a bare star, so the head no longer counts as current.
    l[0] = "* ";
    l << "*" << V_ST_Blocksyntax[BlockEinmalig] << "@ E N D E";
    a.P_alteVBloecke(l);
    EXPECT_TRUE(a.V_BL_Fehlerkorrektur);
    // A fresh header goes in front; the old line moves down and stays, the old header's
    // version, notice and e-mail lines below line 7 go.
    EXPECT_EQ(l, (kopfzeilen("19.00", "2022") + QStringList{"* ", "*", "*", "*", "*", V_ST_Blocksyntax[BlockEinmalig], "@ E N D E"}));
}

TEST_F(Vetlondatei, LeerzeichenVorDemSternGenuegen)
{
    QStringList l = kopfzeilen("19.00", "2022");
    // A star after leading spaces still counts, so this head is accepted unchanged.
    l[2] = "  *";
    l << "*" << V_ST_Blocksyntax[BlockEinmalig] << "@ E N D E";
    const QStringList vorher = l;
    a.P_alteVBloecke(l);
    EXPECT_EQ(l, vorher);
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
}

TEST_F(Vetlondatei, VeralteterBlockAmEndeUndImKopfbereich)
{
    // At the end of the list the removal stops there; the e-mail line above is never taken.
    QStringList l = kopfzeilen("19.00", "2022");
    // An obsolete header with its J and N lines after a star line; the star line goes with them.
    l << "*" << "advent: j" << "J" << "N";
    a.P_alteVBloecke(l);
    EXPECT_EQ(l, kopfzeilen("19.00", "2022"));
}

TEST_F(Vetlondatei, VeralteterBlockNimmtAlleFolgendenEndeJUndNZeilen)
{
    // Old files end such a block with more than one "@" line, or hold two of them one under the
    // other; everything up to the first other line goes. A real header beginning with J or N stays.
    QStringList l = kopfzeilen("19.00", "2022");
    // The blank line, the lower-case n and every @ variant count among the removed lines, and the
    // star line above each obsolete header goes too.
    l << "*" << "OSTERN: alt" << "J" << "@ E N D E" << "" << "@" << "n" << "@ende" << V_ST_Blocksyntax[BlockJaehrlich]
      << "01.01. Neujahr" << "@ E N D E" << "*" << "Feiertage" << "N" << "@" << "@" << V_ST_Blocksyntax[BlockNamenstage] << "@ E N D E";
    a.P_alteVBloecke(l);
    const QStringList bleibt{V_ST_Blocksyntax[BlockJaehrlich], "01.01. Neujahr", "@ E N D E", V_ST_Blocksyntax[BlockNamenstage], "@ E N D E"};
    EXPECT_EQ(l, kopfzeilen("19.00", "2022") + bleibt);
    EXPECT_TRUE(a.V_BL_Fehlerkorrektur);
}

// ---- block frame ---------------------------------------------------------------------------

TEST_F(Vetlondatei, BlockBeginnErkenntKopfzeilenMitSchreibung)
{
    // A block start needs a block name in its exact case followed by a colon; the rest of the line
    // is free.
    EXPECT_TRUE(Auswertung::F_VBlockBeginn("Geburtstage:"));
    EXPECT_TRUE(Auswertung::F_VBlockBeginn("Namenstage: irgendwas"));
    EXPECT_TRUE(Auswertung::F_VBlockBeginn(V_ST_Blocksyntax[BlockAlleXMonate]));
    EXPECT_FALSE(Auswertung::F_VBlockBeginn("geburtstage:"));
    EXPECT_FALSE(Auswertung::F_VBlockBeginn("Geburtstag:"));
    EXPECT_FALSE(Auswertung::F_VBlockBeginn("Geburtstage"));
    EXPECT_FALSE(Auswertung::F_VBlockBeginn(":"));
    EXPECT_FALSE(Auswertung::F_VBlockBeginn(""));
}

TEST_F(Vetlondatei, KleingeschriebenerKopfImPruefmodus)
{
    // In check mode the lower-case header and the informal end line are rewritten to their
    // official spelling.
    a.V_BL_Pruefmodus = true;
    a.V_SL_Vetlondatei = QStringList{"geburtstage: alt", "01.02.1990 Anna", "@ende"};
    a.V_IN_aktZeile = 0;
    ASSERT_TRUE(a.F_VBlockpruefen(BlockGeburtstage, "Geburtstage"));
    // After a passed check the position stands on the line after the header.
    EXPECT_EQ(a.V_IN_aktZeile, 1);
    EXPECT_EQ(a.V_SL_Vetlondatei, (QStringList{V_ST_Blocksyntax[BlockGeburtstage], "01.02.1990 Anna", "@ E N D E"}));
    // host.ersetzt mirrors each replaced line into the editor by zero-based index, while the check
    // list names the one-based line.
    EXPECT_EQ(host.ersetzt, (QVector<QPair<int, QString>>{{0, V_ST_Blocksyntax[BlockGeburtstage]}, {2, "@ E N D E"}}));
    EXPECT_EQ(host.pruefliste,
              (QStringList{"Die einleitende Vetlonblockzeile des Vetlonblocks \"Geburtstage\" wurde an die aktuelle "
                           "Vetlonsyntax angepasst. (Geburtstage;1)",
                           "Die Ende-Zeile des Vetlonblocks \"Geburtstage\" wurde durch die offizielle Schreibweise "
                           "\"@ E N D E\" ersetzt. (Geburtstage;3)"}));
    EXPECT_TRUE(host.warnungen.isEmpty());
}

TEST_F(Vetlondatei, EndezeileEinfuegenPruefmodusSpiegeltInDenEditor)
{
    struct Fall {
        const char* name;
        QStringList vorher;
        QStringList nachher;
        int eingefuegtBei;
    };
    // n is the names header in lower case, which is not taken as a block start.
    const QString G = V_ST_Blocksyntax[BlockGeburtstage], N = V_ST_Blocksyntax[BlockNamenstage], n = N.toLower(), E = "@ E N D E";
    // eingefuegtBei is the zero-based index of the inserted end line, or -1 when none is inserted.
    // The end line goes in before comment lines that precede the next header or the file's end;
    // when the last line is a header, it is appended after it.
    const Fall faelle[] = {
        {"vor den Kommentaren des naechsten Kopfes", {G, "x", "*", "* k", N, "y", E}, {G, "x", E, "*", "* k", N, "y", E}, 2},
        {"Kopf ist letzte Zeile", {G}, {G, E}, 1},
        {"letzte Zeile ist ein fremder Kopf", {G, "x", N}, {G, "x", N, E}, 3},
        {"Kommentare am Dateiende", {G, "x", "*", "*"}, {G, "x", E, "*", "*"}, 2},
        // A header in other case is no block start: the walk goes on to that block's end line.
        {"fremder Kopf in anderer Schreibung", {G, "x", n, "y", E}, {G, "x", n, "y", E}, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        host.leeren();
        a.V_BL_Pruefmodus = true;
        a.V_BL_Fehlerkorrektur = false;
        a.V_SL_Vetlondatei = f.vorher;
        a.V_IN_aktZeile = 0;
        ASSERT_TRUE(a.F_VBlockpruefen(BlockGeburtstage, "Geburtstage"));
        EXPECT_EQ(a.V_IN_aktZeile, 1);
        EXPECT_EQ(a.V_SL_Vetlondatei, f.nachher);
        if (f.eingefuegtBei < 0) {
            EXPECT_TRUE(host.eingefuegt.isEmpty());
            EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
            continue;
        }
        EXPECT_TRUE(a.V_BL_Fehlerkorrektur);
        EXPECT_EQ(host.eingefuegt, (QVector<QPair<int, QString>>{{f.eingefuegtBei, E}}));
        // The check list counts lines from one, hence the +1.
        EXPECT_EQ(host.pruefliste,
                  QStringList{QString("Der Vetlonblock \"Geburtstage\" wurde um die fehlende \"@ E N D E\"-Zeile erweitert. "
                                      "(Geburtstage;%1)")
                                  .arg(f.eingefuegtBei + 1)});
    }
}

TEST_F(Vetlondatei, FalscherKopfWirdGemeldetUndNichtRepariert)
{
    a.V_SL_Vetlondatei = QStringList{"Geburtstag: x", "01.02.1990 Anna", "@ E N D E"};
    a.V_IN_aktZeile = 0;
    // A misspelt header fails the check: the position, the line and the repair flag are left as
    // they were.
    EXPECT_FALSE(a.F_VBlockpruefen(BlockGeburtstage, "Geburtstage"));
    EXPECT_EQ(a.V_IN_aktZeile, 0);
    EXPECT_EQ(a.V_SL_Vetlondatei[0], "Geburtstag: x");
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
    ASSERT_EQ(host.warnungen.size(), 1);
    EXPECT_TRUE(host.warnungen[0].contains("\"Geburtstag: x\" befindet sich außerhalb eines gültigen Vetlonblocks."));
    // The warning names the line counting from one.
    EXPECT_TRUE(host.warnungen[0].endsWith(
        "Bitte korrigieren Sie die Zeile 1 im Vetloneditor.\rNutzen Sie hierzu auch die Prüfliste des Vetloneditors."
        "\r\r(\"Abbrechen\" unterdrückt die Ausgabe weiterer Fehlermeldungen.)"));
}

TEST_F(Vetlondatei, KommentareUndDeaktivierteZeilen)
{
    a.V_SL_Vetlondatei = QStringList{"* k", "~01.02.1990 Anna", "01.02.1990 Anna"};
    a.V_IN_aktZeile = 0;
    // A star comment and a line disabled with a leading tilde both count as comments and move the
    // position one line on.
    EXPECT_TRUE(a.F_Kommentar());
    EXPECT_TRUE(a.F_Kommentar());
    EXPECT_EQ(a.V_IN_aktZeile, 2);
    // An ordinary line is no comment and leaves the position where it was.
    EXPECT_FALSE(a.F_Kommentar());
    EXPECT_EQ(a.V_IN_aktZeile, 2);
}
