/*
 * Exercises TC_FORM_Editor against an Auswertung engine that is built from a fixed clock, a test
 * host and a test writer, and that saves into a temporary folder. Each test writes vetlon.dat into
 * that folder, loads an editor from it and then drives the editor. It does so through menu
 * handlers, key and mouse events sent straight to the text widget or tab bar, and scripted answers
 * that SkriptMeldungen hands to the editor's questions. The tests then compare the text lines, the
 * modified flag, menu enablement, the files on disk and every recorded message box. A few plain
 * tests check the free functions zeilenblock and sicherungsfilterIndex on their own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTextBlock>

#include "editing/editor.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Expected verbatim as the last recorded box whenever an edit would touch a block's header or end
// line.
const QString kRahmen =
    QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem Überschreiben geschützt!");
const QString kKopf = QStringLiteral("Die ersten 8 Zeilen (der Infobereich) können nicht geändert werden!");

// Every test gets a fresh folder, clock, writer and engine, so no files or flags carry over
// between tests; inside a loop the test body resets them itself.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs without its folder.
        ASSERT_TRUE(ordner.isValid());
        // The clock is fixed to the date of the sample entry in beispiel(), so anything that
        // depends on "today" gives the same result on every run.
        uhr.setzen(2024, 3, 15, 10, 0);
        // The trailing separator is part of the save path; the tests expect vetlon.dat and
        // vetlon.bak directly inside this folder.
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
    }

    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    // A file that cannot be opened reads as an empty array, so checks on a missing file fail by
    // comparison instead of by exception.
    QByteArray lesen(const char* name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ASSERT inside this void helper only leaves the helper; the failure is still recorded
    // against the running test.
    void schreiben(const char* name, const QByteArray& daten)
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }
    // The standard file with one entry in the one-time block.
    static QStringList beispiel()
    {
        // With version "19.00" and year "2022" the header matches what the other tests build with
        // kopfzeilen; the entry goes right after the one-time block's header, so it is that
        // block's first line.
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        const int kopf = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        z.insert(kopf + 1, QStringLiteral("15.03.2024 Zahnarzt in Köln"));
        return z;
    }
    // Showing the editor before loading matters: a visible editor asks before closing and can
    // refuse to close, a hidden one does not.
    std::unique_ptr<TC_FORM_Editor> geladen(bool zeigen = false)
    {
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        if (zeigen)
            e->show();
        // The load result is stored by the helper, and the tests read it back from
        // V_BL_EditorDateiGeladen.
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return e;
    }
    // sendEvent delivers synchronously and without keyboard focus, so the effect of the key is in
    // the text as soon as this returns.
    static void taste(TC_FORM_Editor& e, int key, const QString& text = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent druck(QEvent::KeyPress, key, mod, text);
        QApplication::sendEvent(e.C_RE_Vetlon, &druck);
        QKeyEvent los(QEvent::KeyRelease, key, mod, text);
        QApplication::sendEvent(e.C_RE_Vetlon, &los);
    }
    // Sends only the press; the release is left to the caller, which lets a test type a second key
    // while this one still counts as held.
    static void druecken(TC_FORM_Editor& e, int key, const QString& text, bool wiederholt,
                         Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent druck(QEvent::KeyPress, key, mod, text, wiederholt);
        QApplication::sendEvent(e.C_RE_Vetlon, &druck);
    }
    // A key held down: the platform repeats the press, each repetition after a release that
    // is marked as one.
    static void halten(TC_FORM_Editor& e, int key, int druecke, const QString& text = {})
    {
        druecken(e, key, text, false);
        // For druecke = 6 this sends the first press, then five autorepeat release/press pairs,
        // then one final real release: six presses in all.
        for (int i = 1; i < druecke; ++i) {
            QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(e.C_RE_Vetlon, &los);
            druecken(e, key, text, true);
        }
        QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text, false);
        QApplication::sendEvent(e.C_RE_Vetlon, &los);
    }
    static void tastenfolge(TC_FORM_Editor& e, QKeySequence::StandardKey k)
    {
        // Only the first binding and the first key of its sequence are used, so the platform's own
        // primary shortcut for the action is what gets sent.
        const QKeyCombination t = QKeySequence::keyBindings(k).first()[0];
        taste(e, t.key(), {}, t.keyboardModifiers());
    }
    // Moves right spalte characters from the start of block zeile; the editor's tab, menu and
    // status bar state is then refreshed through P_CursorPos(true), which the later checks depend
    // on.
    static void caret(TC_FORM_Editor& e, int zeile, int spalte = 0)
    {
        QTextCursor c(e.C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        e.C_RE_Vetlon->setTextCursor(c);
        e.P_CursorPos(true);
    }
    // Gives -1 when the text is not a line of the editor.
    static int zeileVon(const TC_FORM_Editor& e, const QString& text) { return e.zeilen().indexOf(text); }

    // Removed with its contents when the fixture is destroyed, since QTemporaryDir removes
    // automatically by default.
    QTemporaryDir ordner;
    // antworten is the queue of answers given to the editor's questions; boxen records every box
    // in order, and texte() lists their texts.
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    // sperren makes writes to one path fail; this drives the tests for failed saving and copying.
    Testschreiber schreiber;
    // Declared after host, uhr and schreiber because members are built in declaration order and
    // the engine is built from those three.
    Auswertung engine{host, uhr, schreiber};
};

// ---- load and save ---------------------------------------------------------------------------

TEST_F(EditorTest, LadenUndSpeichernErhaltenDieDateiByteFuerByte)
{
    // The reference bytes; both the rewritten file and its backup must equal them exactly.
    const QByteArray alt = textKodieren(beispiel());
    schreiben("vetlon.dat", alt);
    auto e = geladen();
    EXPECT_TRUE(e->V_BL_EditorDateiGeladen);
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_FALSE(e->geaendert());

    // Saving unchanged text still writes the file and creates the backup.
    ASSERT_TRUE(e->F_DateiSpeichern());
    EXPECT_EQ(lesen("vetlon.dat"), alt);
    EXPECT_EQ(lesen("vetlon.bak"), alt);
    EXPECT_TRUE(engine.V_BL_DateiGespeichert);
    // The menu item for loading the backup becomes usable as soon as a backup exists.
    EXPECT_TRUE(e->C_MItem_Sicherungsdateiladen->isEnabled());
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(EditorTest, ZweimalSpeichernHaeltDieVorgaengerversionInDerSicherung)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen();
    caret(*e, zeileVon(*e, QStringLiteral("15.03.2024 Zahnarzt in Köln")));
    // Pasting a whole line with the caret at column 0 of the entry puts the new line in front of
    // the entry.
    e->P_PasteFromClipboard(QStringLiteral("16.03.2024 Eins\r\n"), {});
    EXPECT_TRUE(e->geaendert());
    ASSERT_TRUE(e->F_DateiSpeichern());
    EXPECT_FALSE(e->geaendert());
    const QByteArray erste = lesen("vetlon.dat");
    // The caret is not moved again, so the second line goes in where the first paste left it.
    e->P_PasteFromClipboard(QStringLiteral("17.03.2024 Zwei\r\n"), {});
    ASSERT_TRUE(e->F_DateiSpeichern());
    // The backup holds the file as it was after the first save, not the original file.
    EXPECT_EQ(lesen("vetlon.bak"), erste);
    EXPECT_TRUE(textZeilen(lesen("vetlon.dat")).contains(QStringLiteral("17.03.2024 Zwei")));
}

TEST_F(EditorTest, FehlgeschlagenesSpeichernMeldetUndVerliertNichts)
{
    const QByteArray alt = textKodieren(beispiel());
    schreiben("vetlon.dat", alt);
    auto e = geladen();
    e->P_PasteFromClipboard(QStringLiteral("neu"), {});
    // From here on every write to vetlon.dat fails.
    schreiber.sperren(pfad("vetlon.dat"));

    EXPECT_FALSE(e->F_DateiSpeichern());
    ASSERT_FALSE(meldungen.boxen.isEmpty());
    EXPECT_EQ(meldungen.boxen.last().text, QStringLiteral("A C H T U N G ! ! !\r\rBeim Speichern der Vetlondatei "
                                                          "vetlon.dat ist ein Fehler aufgetreten!\rBitte heben Sie "
                                                          "einen eventuellen Schreibschutz auf."));
    EXPECT_TRUE(e->geaendert());
    EXPECT_FALSE(engine.V_BL_DateiGespeichert);
    // The failed save must not leave a cut-off file behind.
    EXPECT_EQ(lesen("vetlon.dat"), alt);  // the old file is whole
    EXPECT_TRUE(e->zeilen().join(u'\n').contains(QStringLiteral("neu")));

    // A visible editor stays open after the failed save, so the text can be saved again.
    e->show();
    // Yes asks for a save on close; that save fails again, so close() must return false.
    meldungen.antworten = {IDYES};
    EXPECT_FALSE(e->close());
    // With the writer's error cleared, the same text saves normally.
    schreiber.fehler = nullptr;
    EXPECT_TRUE(e->F_DateiSpeichern());
}

TEST_F(EditorTest, SchliessfrageMitIhrenDreiAntworten)
{
    struct Fall {
        int antwort;
        bool geschlossen;
        bool gespeichert;
    };
    // Yes closes and saves, which creates the backup; No closes without writing; Cancel keeps the
    // editor open.
    for (const Fall f : {Fall{IDYES, true, true}, Fall{IDNO, true, false}, Fall{IDCANCEL, false, false}}) {
        schreiben("vetlon.dat", textKodieren(beispiel()));
        // Removing the backup first means its existence afterwards shows whether this round saved.
        QFile::remove(pfad("vetlon.bak"));
        engine.V_BL_DateiGespeichert = false;
        meldungen.boxen.clear();
        // Only a visible editor asks; see the next test for a hidden one.
        auto e = geladen(true);
        e->P_PasteFromClipboard(QStringLiteral("x"), {});
        meldungen.antworten = {f.antwort};
        EXPECT_EQ(e->close(), f.geschlossen) << f.antwort;
        // Exactly one question per close, whatever the answer.
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.\r\rÄnderungen speichern ?"));
        EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
        EXPECT_EQ(engine.V_BL_DateiGespeichert, f.gespeichert) << f.antwort;
        EXPECT_EQ(QFile::exists(pfad("vetlon.bak")), f.gespeichert) << f.antwort;
    }
}

TEST_F(EditorTest, VerstecktSpeichertGeaendertesOhneFrageUndUnveraendertesGarNicht)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    {
        auto e = geladen();
        // An unchanged hidden editor closes without writing, so no backup appears.
        EXPECT_TRUE(e->close());
        EXPECT_FALSE(engine.V_BL_DateiGespeichert);
        EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
    }
    auto e = geladen();
    caret(*e, zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]));
    // With the caret on the one-time header, the blank-line button inserts an empty line directly
    // below the header; the saved file grows by that one line.
    e->C_PSBT_leerzeileClick(e->C_PSBT_leerzeile);
    EXPECT_TRUE(e->close());
    // The hidden editor saves its change on close without a question.
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    EXPECT_TRUE(engine.V_BL_DateiGespeichert);
    const QStringList z = textZeilen(lesen("vetlon.dat"));
    EXPECT_EQ(z.size(), beispiel().size() + 1);
    EXPECT_EQ(z[z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1], QString());
}

TEST_F(EditorTest, FehlendeDateiBietetDieStandarddateiAn)
{
    // No declines the offer to create the standard file.
    meldungen.antworten = {IDNO};
    {
        auto e = geladen();
        EXPECT_FALSE(e->V_BL_EditorDateiGeladen);
        // Declined: the editor holds only two lines, counts as not loaded and writes nothing on
        // close.
        EXPECT_EQ(e->zeilen().size(), 2);
        EXPECT_EQ(meldungen.boxen[0].text,
                  QStringLiteral("Die Vetlondatei vetlon.dat konnte nicht gefunden werden.\rSoll sie erstellt werden?"));
        e->close();
        EXPECT_FALSE(QFile::exists(pfad("vetlon.dat")));
    }
    meldungen.antworten = {IDYES};
    auto e = geladen();
    EXPECT_TRUE(e->V_BL_EditorDateiGeladen);
    // Accepted: the editor holds the 150-line standard file and counts as modified, with nothing
    // to undo.
    EXPECT_EQ(e->zeilen().size(), 150);
    EXPECT_TRUE(e->geaendert());
    EXPECT_FALSE(e->C_MItem_Rueckgaengig->isEnabled());
    EXPECT_FALSE(QFile::exists(pfad("vetlon.dat")));  // nothing is written before the close
    e->close();
    // The file written on close equals standarddatei for the engine's own version and year.
    EXPECT_EQ(textZeilen(lesen("vetlon.dat")), standarddatei(engine.V_ST_Version, engine.V_ST_Versionsjahr));
}

TEST_F(EditorTest, VeralteterKopfWirdBeimLadenSofortOhneSicherungZurueckgeschrieben)
{
    QStringList alt = beispiel();
    alt[1] = QStringLiteral("*    Vetlon 18.50");
    schreiben("vetlon.dat", textKodieren(alt));
    auto e = geladen();
    EXPECT_TRUE(e->V_BL_EditorDateiGeladen);
    EXPECT_EQ(e->zeilen(), beispiel());
    // The corrected text is written at once, with no backup and without marking the editor
    // modified or setting V_BL_Fehlerkorrektur.
    EXPECT_EQ(textZeilen(lesen("vetlon.dat")), beispiel());
    EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
    EXPECT_FALSE(e->geaendert());
    EXPECT_FALSE(engine.V_BL_Fehlerkorrektur);
}

TEST_F(EditorTest, LadefehlerSteht3ZeiligImTextUndSperrtDasBearbeiten)
{
    // A folder in place of the file makes the load fail while the name still exists.
    QDir(ordner.path()).mkdir(QStringLiteral("vetlon.dat"));  // a folder cannot be read as a file
    auto e = geladen(true);
    EXPECT_FALSE(e->V_BL_EditorDateiGeladen);
    const QStringList z = e->zeilen();
    // The text shows the failure in three lines: a fixed sentence, the error message and one more
    // line.
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0], QStringLiteral("Die Vetlondatei (vetlon.dat) konnte nicht geladen werden."));
    EXPECT_TRUE(z[1].startsWith(QStringLiteral("Die Fehlermeldung lautet: ")));
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    // After a failed load the editor stays read-only, and the commands that need a loaded file are
    // disabled.
    EXPECT_TRUE(e->schreibgeschuetzt());
    EXPECT_FALSE(e->C_MItem_SicherungErstellen->isEnabled());
    EXPECT_FALSE(e->C_MItem_FerienImportieren->isEnabled());
    EXPECT_FALSE(e->geaendert());
}

TEST_F(EditorTest, NeuLadenVerwirftAenderungenNurNachJa)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen();
    e->P_PasteFromClipboard(QStringLiteral("x"), {});
    // No keeps the change; Yes reloads from disk and drops it.
    meldungen.antworten = {IDNO};
    e->C_MItem_letzte_Version_ladenClick();
    EXPECT_NE(e->zeilen(), beispiel());
    meldungen.antworten = {IDYES};
    e->C_MItem_letzte_Version_ladenClick();
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_FALSE(e->geaendert());
    EXPECT_EQ(meldungen.boxen.last().text, QStringLiteral("Die Vetlondatei wurde neu geladen."));

    // Unchanged: no question.
    meldungen.boxen.clear();
    e->C_MItem_letzte_Version_ladenClick();
    // An unchanged editor reloads without asking, so the one box is the "neu geladen" notice.
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

TEST_F(EditorTest, NeuErstellenErsetztDenTextErstNachJaUndSchreibtNichts)
{
    const QByteArray alt = textKodieren(beispiel());
    schreiben("vetlon.dat", alt);
    auto e = geladen();
    meldungen.antworten = {IDNO};
    // No leaves the text as it is.
    e->C_MItem_Neu_erstellenClick();
    EXPECT_EQ(e->zeilen(), beispiel());
    meldungen.antworten = {IDYES};
    e->C_MItem_Neu_erstellenClick();
    EXPECT_EQ(e->zeilen(), standarddatei(engine.V_ST_Version, engine.V_ST_Versionsjahr));
    EXPECT_TRUE(e->geaendert());
    EXPECT_FALSE(e->C_MItem_Rueckgaengig->isEnabled());
    EXPECT_EQ(e->caretZeile(), 0);
    EXPECT_EQ(lesen("vetlon.dat"), alt);
}

TEST_F(EditorTest, AenderungImSichtbarenEditorIstRueckgaengigZuMachenUndLaesstDieZwischenablage)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    // The clipboard holds a marker, so the check below proves the paste did not go through the
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    caret(*e, zeileVon(*e, QStringLiteral("15.03.2024 Zahnarzt in Köln")));
    e->P_PasteFromClipboard(QStringLiteral("16.03.2024 Neu\r\n"), QStringLiteral("wurde der Vetlon direkt eingefügt."));
    // The pasted line sits directly above the entry, whose index has moved down by one.
    EXPECT_EQ(e->zeilen()[zeileVon(*e, QStringLiteral("15.03.2024 Zahnarzt in Köln")) - 1], QStringLiteral("16.03.2024 Neu"));
    EXPECT_TRUE(e->geaendert());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    // One undo takes the paste back and clears the modified flag as well.
    e->C_MItem_RueckgaengigClick();
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_FALSE(e->geaendert());
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(EditorTest, BlockskelettWirdAngehaengt)
{
    // An editor that never loaded a file; creating a block on its empty text gives exactly the
    // skeleton.
    auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
    e->P_Vetlonblock_erzeugen(BlockFerien);
    EXPECT_EQ(e->zeilen(), blockskelett(BlockFerien));
    EXPECT_TRUE(e->geaendert());
}

// ---- backups and restores ---------------------------------------------------------------------------

TEST_F(EditorTest, AutomatischeSicherungWiederherstellen)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    QStringList alt = beispiel();
    // The backup differs from the file by the missing entry, so the result shows which of the two
    // was loaded.
    alt.removeAt(alt.indexOf(QStringLiteral("15.03.2024 Zahnarzt in Köln")));
    schreiben("vetlon.bak", textKodieren(alt));
    auto e = geladen();
    meldungen.antworten = {IDYES};
    // Yes restores the backup into the editor and into vetlon.dat; the backup is then deleted and
    // its menu item disabled.
    e->C_MItem_SicherungsdateiladenClick();
    EXPECT_EQ(e->zeilen(), alt);
    EXPECT_EQ(textZeilen(lesen("vetlon.dat")), alt);
    EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
    EXPECT_FALSE(e->C_MItem_Sicherungsdateiladen->isEnabled());
    EXPECT_TRUE(engine.V_BL_DateiGespeichert);
    EXPECT_EQ(meldungen.boxen.last().text, QStringLiteral("Die automatisch erstellte Sicherungsdatei wurde erfolgreich "
                                                          "wiederhergestellt und zum Bearbeiten geöffnet."));
}

TEST_F(EditorTest, GewaehlteSicherungWiederherstellenUndSichSelbstAblehnen)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    schreiben("alt.dat", textKodieren(standarddatei(engine.V_ST_Version, engine.V_ST_Versionsjahr)));
    auto e = geladen();
    QString gewaehlt;
    // Every file dialog gets the window title checked and returns whatever path gewaehlt holds at
    // that moment.
    const auto dialoge = dateidialogeBeantworten([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sicherung der Vetlondatei wiederherstellen"));
        return gewaehlt;
    });
    // The file itself, under any path that leads to it, is refused.
    ASSERT_TRUE(QFile::link(pfad("vetlon.dat"), pfad("verweis.dat")));
    // The same file as a plain path, with a "/./" step and through a symbolic link: each time the
    // restore is refused and the text stays.
    for (const QString& selbst : {pfad("vetlon.dat"), ordner.path() + QStringLiteral("/./vetlon.dat"), pfad("verweis.dat")}) {
        gewaehlt = selbst;
        meldungen.antworten = {IDYES};
        e->C_MItem_SicherungWiederherstellenClick();
        EXPECT_TRUE(meldungen.boxen.last().text.contains(QStringLiteral("nicht durch sich selbst"))) << selbst.toStdString();
        EXPECT_EQ(e->zeilen(), beispiel());
    }

    // Letter case makes another file on this system: it is restored.
    QStringList gross = beispiel();
    // The inserted entry marks the upper-case file, so the result shows it was restored.
    gross.insert(gross.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("16.03.2024 Aus der großen Datei"));
    schreiben("VETLON.DAT", textKodieren(gross));
    // On a case-sensitive file system VETLON.DAT is a separate file, and the test expects it to be
    // restored.
    gewaehlt = pfad("VETLON.DAT");
    meldungen.antworten = {IDYES};
    e->C_MItem_SicherungWiederherstellenClick();
    EXPECT_EQ(e->zeilen(), gross);
    EXPECT_EQ(textZeilen(lesen("vetlon.dat")), gross);

    gewaehlt = pfad("alt.dat");
    meldungen.antworten = {IDYES};
    e->C_MItem_SicherungWiederherstellenClick();
    EXPECT_EQ(textZeilen(lesen("vetlon.dat")), standarddatei(engine.V_ST_Version, engine.V_ST_Versionsjahr));
    EXPECT_EQ(e->zeilen(), standarddatei(engine.V_ST_Version, engine.V_ST_Versionsjahr));
    // Restoring copies the chosen file; the chosen file itself stays in place.
    EXPECT_TRUE(QFile::exists(pfad("alt.dat")));
    EXPECT_FALSE(e->geaendert());
}

TEST_F(EditorTest, SicherungskopieSchreibtDenTextUndMeldetFehler)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen();
    Dateiauswahl gefragt;
    const auto dialoge = dateidialogeBeantworten([&](QFileDialog& d) {
        // auswahlVon records what the dialog was opened with; the path returned is where the copy
        // is written.
        gefragt = auswahlVon(d);
        return pfad("kopie.dat");
    });
    e->C_MItem_SicherungErstellenClick();
    // Filter 1 is picked because the editor's file name ends in .dat, as sicherungsfilterIndex
    // shows below.
    EXPECT_EQ(gefragt.filterindex, 1);
    EXPECT_EQ(textZeilen(lesen("kopie.dat")), beispiel());

    schreiber.sperren(pfad("kopie.dat"));
    e->C_MItem_SicherungErstellenClick();
    // The first copy already left one box, so the failure makes the second.
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_TRUE(meldungen.boxen[1].text.startsWith(QStringLiteral("A C H T U N G ! ! !\r\rBeim Erstellen der Sicherungsdatei")));
}

TEST(Sicherungsfilter, NamenOhneDatEndungWaehlenAlleDateien)
{
    // ".dat" in either letter case and a path with no file name give filter 1; any other ending
    // gives 2.
    EXPECT_EQ(sicherungsfilterIndex(QStringLiteral("/a/vetlon.dat")), 1);
    EXPECT_EQ(sicherungsfilterIndex(QStringLiteral("/a/VETLON.DAT")), 1);
    EXPECT_EQ(sicherungsfilterIndex(QStringLiteral("/a/")), 1);
    EXPECT_EQ(sicherungsfilterIndex(QStringLiteral("/a/sicherung.txt")), 2);
}

// ---- the caret's block ---------------------------------------------------------------------------------

TEST(Zeilenblock, KommentareKopfEndeUndZwischenraum)
{
    QStringList z = kopfzeilen(QStringLiteral("19.00"), QStringLiteral("2022"));  // 0..7
    z << QStringLiteral("*") << V_ST_Blocksyntax[BlockGeburtstage] << QStringLiteral("01.01.1990 Anna") << kEndeZeile;  // 8..11
    z << QString() << V_ST_Blocksyntax[BlockEinmalig] << QString() << kEndeZeile;                                    // 12..15
    // The fields are the line tested, the protection switch, the block the line belongs to, and
    // whether it is protected, editable and may take a blank line.
    struct Fall {
        int zeile;
        bool schutz;
        std::optional<Dateiblock> block;
        bool geschuetzt;
        bool bearbeitbar;
        bool leerzeile;
    };
    const Fall faelle[] = {
        {3, false, std::nullopt, true, false, false},   // file header, protected even with the switch off
        {8, true, BlockGeburtstage, false, false, false},    // comment above the header belongs to the block
        {9, true, BlockGeburtstage, true, false, true},      // header line
        {9, false, BlockGeburtstage, false, false, true},
        {10, true, BlockGeburtstage, false, true, true},     // entry line
        {11, true, BlockGeburtstage, true, false, false},    // end line
        {12, true, std::nullopt, false, false, false},  // between two blocks
        {14, true, BlockEinmalig, false, true, true},    // empty line after a header that follows an end line directly
    };
    for (const Fall& f : faelle) {
        const Zeilenblock r = zeilenblock(z, f.zeile, f.schutz);
        EXPECT_EQ(r.block, f.block) << f.zeile;
        EXPECT_EQ(r.geschuetzt, f.geschuetzt) << f.zeile;
        EXPECT_EQ(r.bearbeitbar, f.bearbeitbar) << f.zeile;
        EXPECT_EQ(r.leerzeileErlaubt, f.leerzeile) << f.zeile;
    }
}

// ---- block tabs --------------------------------------------------------------------------------------------

TEST_F(EditorTest, ReiterSpringtZumBlockUndZeigtDenBlockDesCarets)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen();
    // Tab 13 is the one-time block; selecting it moves the caret to that block's header.
    e->C_TC_Vetlonblock->setCurrentIndex(13);  // one-time appointments
    EXPECT_EQ(e->caretZeile(), zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]));
    caret(*e, zeileVon(*e, QStringLiteral("15.03.2024 Zahnarzt in Köln")));
    // Moving the caret into a block selects the block's tab, and the entry commands become usable.
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 13);
    EXPECT_TRUE(e->C_MItem_VetlonAendern->isEnabled());
    caret(*e, 2);
    // In the file header the caret selects tab 0, the delete command is disabled and the text is
    // read-only.
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 0);
    EXPECT_FALSE(e->C_MItem_VetlonLoeschen->isEnabled());
    EXPECT_TRUE(e->schreibgeschuetzt());
}

TEST_F(EditorTest, FehlenderBlockWirdAngehaengtUndLaesstSichRueckgaengigMachen)
{
    QStringList ohne = kopfzeilen(QStringLiteral("19.00"), QStringLiteral("2022"));
    ohne << blockskelett(BlockGeburtstage);
    schreiben("vetlon.dat", textKodieren(ohne));
    auto e = geladen(true);
    // Selecting the tab of an absent block appends its skeleton as one undoable change and puts
    // the caret inside it.
    e->C_TC_Vetlonblock->setCurrentIndex(12);  // school holidays, missing
    EXPECT_EQ(e->zeilen(), QStringList(ohne) << blockskelett(BlockFerien));
    // size() - 2 places the caret on the skeleton's second-to-last line.
    EXPECT_EQ(e->caretZeile(), e->zeilen().size() - 2);
    EXPECT_TRUE(e->geaendert());
    EXPECT_TRUE(e->C_MItem_Rueckgaengig->isEnabled());

    e->C_MItem_RueckgaengigClick();
    EXPECT_EQ(e->zeilen(), ohne);
    EXPECT_FALSE(e->geaendert());
}

TEST_F(EditorTest, StrgKlickAufFehlendenReiterFuegtLeerzeileEinUndOeffnetDenDialog)
{
    QStringList ohne = kopfzeilen(QStringLiteral("19.00"), QStringLiteral("2022"));
    schreiben("vetlon.dat", textKodieren(ohne));
    auto e = geladen(true);
    // What the entry dialog finds when it comes up; it is cancelled.
    int dialoge = 0;
    QStringList z;
    int caret = -1;
    // Records the text and caret at the moment the entry dialog opens, then cancels it.
    const auto antworten = dialogeBeantworten<TC_FORM_VEingabe>([&](TC_FORM_VEingabe&) {
        ++dialoge;
        z = e->zeilen();
        caret = e->caretZeile();
        return int(QDialog::Rejected);
    });
    // A wide tab bar gives tab 14 a visible rectangle, so the click lands on it.
    e->C_TC_Vetlonblock->resize(4000, 40);
    const QPoint p = e->C_TC_Vetlonblock->tabRect(14).center();
    // The mouse press carries the Control modifier; press alone is enough for the tab bar to
    // react.
    QMouseEvent klick(QEvent::MouseButtonPress, p, e->C_TC_Vetlonblock->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(e->C_TC_Vetlonblock, &klick);
    ASSERT_EQ(dialoge, 1);
    const int kopf = z.indexOf(V_ST_Blocksyntax[BlockTodestage]);
    ASSERT_GT(kopf, 0);
    ASSERT_GT(z.size(), kopf + 2);
    // While the dialog is open, the appended block holds one blank line between its header and end
    // line, and the caret is on it.
    EXPECT_EQ(z[kopf + 1], QString());
    EXPECT_EQ(z[kopf + 2], kEndeZeile);
    EXPECT_EQ(caret, kopf + 1);
    // Cancel takes the blank line back; the appended block stays.
    const QStringList danach = e->zeilen();
    // The cancelled dialog leaves header and end line next to each other again.
    EXPECT_EQ(danach.mid(kopf, 2), (QStringList{V_ST_Blocksyntax[BlockTodestage], kEndeZeile}));
}

// ---- protection of the frame lines ----------------------------------------------------------------------------

TEST_F(EditorTest, GeschuetzteZeilenNehmenKeineEingabeAn)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    const int kopf = zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]);

    // Column 3 of a block header: typing is refused with the frame message.
    caret(*e, kopf, 3);
    taste(*e, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_EQ(meldungen.boxen.last().text, kRahmen);

    caret(*e, 4, 1);
    taste(*e, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_EQ(meldungen.boxen.last().text, kKopf);

    // The letter the line begins with gives no message.
    meldungen.boxen.clear();
    caret(*e, kopf + 2, 0);  // the end line
    // Neither key may change the end line.
    taste(*e, Qt::Key_At, QStringLiteral("@"));
    taste(*e, Qt::Key_Delete);
    EXPECT_EQ(e->zeilen(), beispiel());
}

TEST_F(EditorTest, RahmenzeileDieAngehaengtWurdeWirdZurueckgenommen)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    const int kopf = zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]);

    // Backspace at the start of the first entry joins it onto the header.
    caret(*e, kopf + 1, 0);
    // Backspace at column 0 of the first entry would join it onto the header; it is refused.
    taste(*e, Qt::Key_Backspace);
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_EQ(meldungen.boxen.last().text, kRahmen);

    // Delete at the end of the last entry joins the end line onto it.
    caret(*e, kopf + 1, e->zeilen()[kopf + 1].size());
    // Delete at the end of the only entry would pull the end line up; it is refused with a second
    // box.
    taste(*e, Qt::Key_Delete);
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_EQ(meldungen.boxen.size(), 2);

    // Backspace at the start of line 8 would damage the file header.
    caret(*e, 8, 0);
    taste(*e, Qt::Key_Backspace);
    EXPECT_EQ(e->zeilen(), beispiel());
    EXPECT_EQ(meldungen.boxen.last().text, kKopf);

    // Ordinary typing on an entry line goes in.
    caret(*e, kopf + 1, 0);
    taste(*e, Qt::Key_A, QStringLiteral("a"));
    // Plain typing in an entry line is taken as usual.
    EXPECT_EQ(e->zeilen()[kopf + 1], QStringLiteral("a15.03.2024 Zahnarzt in Köln"));
}

TEST_F(EditorTest, GehalteneTasteBeschaedigtKeineRahmenzeile)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    const int kopf = beispiel().indexOf(V_ST_Blocksyntax[BlockEinmalig]);
    const QString eintrag = QStringLiteral("15.03.2024 Zahnarzt in Köln");
    struct Fall {
        const char* name;
        int zeile;
        int spalte;  // -1: end of the line
        int taste;
        int druecke;
        QString danach;  // the entry line afterwards
        QString meldung;
    };
    // Each case starts at a column, holds a key for a number of presses and gives the expected
    // entry line and the one message expected.
    const Fall faelle[] = {
        {"EntfAmEndeDesLetztenEintrags", kopf + 1, -1, Qt::Key_Delete, 6, eintrag, kRahmen},
        {"RuecktasteUnterDemKopf", kopf + 1, 0, Qt::Key_Backspace, 6, eintrag, kRahmen},
        {"RuecktasteInZeile8", 8, 0, Qt::Key_Backspace, 4, eintrag, kKopf},
        // The characters before the line end go; only the press that would join is taken back.
        {"RuecktasteBisZumZeilenanfang", kopf + 1, 3, Qt::Key_Backspace, 7, eintrag.mid(3), kRahmen},
        {"EntfBisZumZeilenende", kopf + 1, int(eintrag.size()) - 2, Qt::Key_Delete, 7, eintrag.chopped(2), kRahmen},
    };
    for (const Fall& f : faelle) {
        meldungen.boxen.clear();
        // Each case loads a fresh editor, so deletions from earlier cases do not carry over.
        auto e = geladen(true);
        caret(*e, f.zeile, f.spalte < 0 ? int(e->zeilen()[f.zeile].size()) : f.spalte);
        halten(*e, f.taste, f.druecke);
        QStringList erwartet = beispiel();
        erwartet[kopf + 1] = f.danach;
        EXPECT_EQ(e->zeilen(), erwartet) << f.name;
        EXPECT_EQ(meldungen.texte(), QStringList{f.meldung}) << f.name;
        // The caret stays where the last press that went in left it.
        const QTextCursor c = e->C_RE_Vetlon->textCursor();
        // After Delete the caret is at the end of the shortened line, after Backspace at column 0.
        const int spalte = f.taste == Qt::Key_Delete ? int(f.danach.size()) : 0;
        EXPECT_EQ(c.blockNumber(), f.zeile) << f.name;
        EXPECT_EQ(c.positionInBlock(), spalte) << f.name;
        // The status bar counts from 1: caret line kopf + 1 and column 0 show as kopf + 2 and 1.
        EXPECT_EQ(e->C_SBAR_Editor->currentMessage(), QStringLiteral("(Zeile:Spalte) %1:%2").arg(f.zeile + 1).arg(spalte + 1))
            << f.name;
        // What was refused cannot be redone.
        tastenfolge(*e, QKeySequence::Redo);
        EXPECT_EQ(e->zeilen(), erwartet) << f.name;
    }
}

TEST_F(EditorTest, TastenDieNichtsSchreibenBleibenAufGeschuetztenZeilenStill)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    const int ende = zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]) + 2;
    ASSERT_EQ(e->zeilen()[ende], kEndeZeile);
    struct Fall {
        int zeile, spalte, taste;
        QString text;
    };
    // Return, Enter, Tab, Escape and F8 on the end line and inside the file header must leave the
    // text alone without any message.
    const Fall faelle[] = {
        {ende, 3, Qt::Key_Return, QStringLiteral("\r")}, {ende, 3, Qt::Key_Enter, QStringLiteral("\r")},
        {ende, 0, Qt::Key_Tab, QStringLiteral("\t")},    {ende, 0, Qt::Key_Escape, QStringLiteral("\x1b")},
        {2, 0, Qt::Key_Return, QStringLiteral("\r")},    {5, 4, Qt::Key_Tab, QStringLiteral("\t")},
        {5, 4, Qt::Key_Escape, QStringLiteral("\x1b")},  {ende, 2, Qt::Key_F8, {}},
    };
    for (const Fall& f : faelle) {
        caret(*e, f.zeile, f.spalte);
        taste(*e, f.taste, f.text);
        EXPECT_EQ(e->zeilen(), beispiel()) << f.zeile << ' ' << f.taste;
    }
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
}

TEST_F(EditorTest, SchutzGiltSchonBeimDrueckenDerNaechstenTaste)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    const int eintrag = zeileVon(*e, QStringLiteral("15.03.2024 Zahnarzt in Köln"));

    // The arrow key is still held when the letter is typed: the end line is protected already.
    caret(*e, eintrag, 0);
    // The Down press is never released, so the letter arrives while the arrow key still counts as
    // held.
    druecken(*e, Qt::Key_Down, {}, false);
    ASSERT_EQ(e->caretZeile(), eintrag + 1);
    taste(*e, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(e->zeilen(), beispiel());
    // The end line is protected as soon as the caret reaches it, not after the arrow key is
    // released.
    EXPECT_EQ(meldungen.texte(), QStringList{kRahmen});

    // A selection that reaches over the end line is neither overtyped nor cut.
    meldungen.boxen.clear();
    // From column 5 of the entry, two Shift+Down presses give a selection over the end line; the
    // caret's own line is not read-only, so only the selection's reach protects it.
    auto markieren = [&] {
        caret(*e, eintrag, 5);
        for (int i = 0; i < 2; ++i)
            taste(*e, Qt::Key_Down, {}, Qt::ShiftModifier);
        ASSERT_TRUE(e->C_RE_Vetlon->textCursor().hasSelection());
        ASSERT_FALSE(e->schreibgeschuetzt());
    };
    markieren();
    taste(*e, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(e->zeilen(), beispiel());
    markieren();
    tastenfolge(*e, QKeySequence::Cut);
    EXPECT_EQ(e->zeilen(), beispiel());
    markieren();
    e->C_MItem_AusschneidenClick();
    EXPECT_EQ(e->zeilen(), beispiel());
    // Overtyping, the Cut shortcut and the Cut menu each give one frame message.
    EXPECT_EQ(meldungen.texte(), (QStringList{kRahmen, kRahmen, kRahmen}));
}

TEST_F(EditorTest, BearbeitungFreigebenSchaltetAlleTextbefehle)
{
    // Names of the actions that depend on a loaded file; each is looked up by object name.
    const char* const befehle[] = {"C_MItem_SuchenNach",   "C_TBu_suchen",       "C_MItem_Ersetzen",
                                   "C_TBu_ersetzen",       "C_MItem_Sortieren",  "C_TBu_sortieren",
                                   "C_MItem_Verstrichene", "C_TBu_verstrichene", "C_MItem_Aktivieren",
                                   "C_MItem_AufFehlerUeberpruefen"};
    // Declining the standard file leaves the editor without a loaded file.
    meldungen.antworten = {IDNO};  // no standard file for the missing one
    auto e = geladen(true);
    ASSERT_FALSE(e->V_BL_EditorDateiGeladen);
    for (const char* name : befehle) {
        auto* a = e->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(a) << name;
        EXPECT_FALSE(a->isEnabled()) << name;
    }
    schreiben("vetlon.dat", textKodieren(beispiel()));
    // Reloading after the file exists enables every one of these actions.
    e->C_MItem_letzte_Version_ladenClick();
    ASSERT_TRUE(e->V_BL_EditorDateiGeladen);
    for (const char* name : befehle)
        EXPECT_TRUE(e->findChild<QAction*>(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(EditorTest, EnterAufKopfUndEndezeile)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    const int kopf = zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]);

    caret(*e, kopf, 5);
    // Enter in the middle of a header does not split it; an empty line appears below it and the
    // caret moves there.
    taste(*e, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(e->zeilen()[kopf], V_ST_Blocksyntax[BlockEinmalig]);
    EXPECT_EQ(e->zeilen()[kopf + 1], QString());
    EXPECT_EQ(e->caretZeile(), kopf + 1);

    // kopf + 3 because the blank line just inserted has moved the end line down by one.
    const int ende = kopf + 3;
    ASSERT_EQ(e->zeilen()[ende], kEndeZeile);
    caret(*e, ende, 0);
    // At column 0 of the end line, Enter inserts an empty line in front of it.
    taste(*e, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(e->zeilen()[ende], QString());
    EXPECT_EQ(e->zeilen()[ende + 1], kEndeZeile);

    const int n = e->zeilen().size();
    caret(*e, ende + 1, 3);
    // Enter inside the end line changes nothing, not even the line count.
    taste(*e, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(e->zeilen().size(), n);
}

TEST_F(EditorTest, EinfuegenAufGeschuetzterZeileNurGanzeZeilenVorDerEndezeile)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen(true);
    const int ende = zeileVon(*e, V_ST_Blocksyntax[BlockEinmalig]) + 2;
    ASSERT_EQ(e->zeilen()[ende], kEndeZeile);

    QGuiApplication::clipboard()->setText(QStringLiteral("ohne Zeilenende"));
    caret(*e, ende, 0);
    // Text without a line ending cannot be pasted on the end line; the menu item is disabled and
    // the handler does nothing.
    EXPECT_FALSE(e->C_MItem_Einfuegen->isEnabled());
    e->C_MItem_EinfuegenClick();
    EXPECT_EQ(e->zeilen(), beispiel());

    // Both "\n" and "\r\n" end a line; the two entries go in front of the end line.
    QGuiApplication::clipboard()->setText(QStringLiteral("17.03.2024 A\n18.03.2024 B\r\n"));
    caret(*e, ende, 0);
    EXPECT_TRUE(e->C_MItem_Einfuegen->isEnabled());
    e->C_MItem_EinfuegenClick();
    EXPECT_EQ(e->zeilen().mid(ende, 3), (QStringList{QStringLiteral("17.03.2024 A"), QStringLiteral("18.03.2024 B"), kEndeZeile}));

    // Column 1 of the end line no longer allows paste at all.
    caret(*e, ende + 2, 1);
    EXPECT_FALSE(e->C_MItem_Einfuegen->isEnabled());
}

// ---- go to ----------------------------------------------------------------------------------------------------------

TEST_F(EditorTest, GeheZuBleibtInDenGrenzen)
{
    schreiben("vetlon.dat", textKodieren(beispiel()));
    auto e = geladen();
    const int n = e->zeilen().size();
    for (const auto& [ziel, zeile] : {std::pair{0, 0}, std::pair{20, 19}, std::pair{n + 50, n - 1}}) {
        e->V_IN_GeheZuZeile = ziel;
        // With a null sender the handler uses V_IN_GeheZuZeile without asking.
        e->C_MItem_GeheZuClick(nullptr);
        EXPECT_EQ(e->caretZeile(), zeile) << ziel;
    }
    int gefragt = 0;
    // With the menu action as sender an input dialog asks; answering false cancels it and leaves
    // the caret on line n - 1.
    eingabenBeantworten([&](TC_FORM_Eingabe&) {
        ++gefragt;
        return false;
    });
    e->C_MItem_GeheZuClick(e->C_MItem_GeheZu);
    // Removes the handler so later dialogs are not answered by it.
    eingabenBeantworten({});
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(e->caretZeile(), n - 1);
}

} // namespace
} // namespace vetlon
