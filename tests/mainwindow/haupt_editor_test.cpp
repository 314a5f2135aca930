/*
 * Tests that the main window, built over a temporary folder with a clock fixed at 15 March 2024
 * 10:00, writes the standard data file when none exists without opening an editor. They also check
 * that the editor opened from the window's button saves an inserted line on closing, after which
 * the window holds that line and records the editor's bounds. Message boxes go through
 * SkriptMeldungen, whose answers list supplies the reply to any question the code asks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editing/editor.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "dialogs/dialograhmen.h"
#include "mainwindow/haupt.h"
#include "platform/textdatei.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

class EditorHauptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test reads and writes vetlon.dat and vetlon.ini in this folder, so a folder that
        // could not be made stops the test before a window is built.
        ASSERT_TRUE(ordner.isValid());
        // With the clock fixed, today is 15.03.2024, so the standard file and the saved state do
        // not depend on when the test runs.
        uhr.setzen(2024, 3, 15, 10, 0);
    }
    QStringList dateizeilen() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        // An absent or unreadable file gives an empty list, which then fails the comparisons
        // instead of aborting the test.
        return f.open(QIODevice::ReadOnly) ? textZeilen(f.readAll()) : QStringList();
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
};

TEST_F(EditorHauptTest, FehlendeDateiSchreibtEinVerstecktesEditorfenster)
{
    SkriptDesktop desktop;
    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    // With no vetlon.dat present, loading must still succeed: the checks below expect the standard
    // file for the engine's version and year on disk, the file marked saved, no box shown and no
    // editor created.
    ASSERT_TRUE(h.engine().F_DateiLaden());
    EXPECT_EQ(dateizeilen(), standarddatei(h.engine().V_ST_Version, h.engine().V_ST_Versionsjahr));
    EXPECT_TRUE(h.engine().V_BL_DateiGespeichert);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    EXPECT_EQ(h.editor(), nullptr);
}

TEST_F(EditorHauptTest, EditorKnopfOeffnetDenEditorUndGespeichertesWirdNeuGeladen)
{
    SkriptDesktop desktop;
    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    ASSERT_TRUE(h.engine().F_DateiLaden());
    h.C_PSBT_Vetloneditor->click();
    ASSERT_TRUE(h.vetloneditor);
    TC_FORM_Editor* e = h.vetloneditor;
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->V_BL_EditorDateiGeladen);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Vetloneditor"));

    // A new line in the one-time block, saved on closing.
    const int kopf = e->zeilen().indexOf(V_ST_Blocksyntax[BlockEinmalig]);
    // The cursor goes onto the one-time block's header line, so the blank line added next and the
    // pasted text land inside that block.
    e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(kopf)));
    e->C_PSBT_leerzeileClick(e->C_PSBT_leerzeile);
    e->P_PasteFromClipboard(QStringLiteral("16.03.2024 Neu"), {});
    // IDYES is the reply to the save question that closing an edited editor raises.
    meldungen.antworten = {IDYES};
    EXPECT_TRUE(e->close());
    // The editor is deleted later, so deferred deletes are flushed before checking that the
    // window's pointer to it has gone null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(h.vetloneditor);
    EXPECT_TRUE(dateizeilen().contains(QStringLiteral("16.03.2024 Neu")));
    EXPECT_TRUE(h.engine().V_SL_Vetlondatei.contains(QStringLiteral("16.03.2024 Neu")));
    // After a save the menu item that loads the automatic backup is enabled.
    EXPECT_TRUE(h.C_MItem_Sicherungsdateiladen->isEnabled());
    // The shown editor keeps its window bounds.
    QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("[Editor]"));
}

} // namespace
} // namespace vetlon
