// The editor while another program owns the X clipboard and never answers: the alarm tick,
// keys, menus and dialogs go on, and only a paste asks the owner. Runs under Xvfb (see
// tests/CMakeLists.txt); the offscreen platform has no other program's clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "support/beispieleditor.h"
#include "support/dialogantworten.h"

namespace vetlon {
namespace {

class EditorStummeAblage : public BeispielEditorTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "only X has another program's clipboard";
        BeispielEditorTest::SetUp();
        QSignalSpy wechsel(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        besitzer.start(QStringLiteral(VETLON_STUMME_ABLAGE), {});
        ASSERT_TRUE(besitzer.waitForReadyRead(10000)) << besitzer.errorString().toStdString();
        ASSERT_EQ(besitzer.readLine(), "bereit\n");
        // Only the change signal comes, and it comes without asking the owner.
        ASSERT_TRUE(wechsel.wait(5000));
        ASSERT_EQ(gefragt(), 0);
    }
    void TearDown() override
    {
        if (besitzer.state() != QProcess::NotRunning) {
            besitzer.closeWriteChannel();
            if (!besitzer.waitForFinished(5000))
                besitzer.kill();
        }
        BeispielEditorTest::TearDown();
    }
    // The requests the owner swallowed since the last look; it reports each as it comes.
    int gefragt()
    {
        besitzer.waitForReadyRead(300);
        return int(besitzer.readAllStandardOutput().count("gefragt"));
    }

    QProcess besitzer;
};

TEST_F(EditorStummeAblage, NurEinfuegenFragtDenBesitzer)
{
    ASSERT_TRUE(e->isVisible());
    QPlainTextEdit* t = e->C_RE_Vetlon;
    e->activateWindow();
    t->setFocus();
    const int eintrag = int(e->zeilen().indexOf(QStringLiteral("14.12.1996 Anna Berger")));
    ASSERT_GT(eintrag, 8);
    QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < eintrag; ++i)
        QTest::keyClick(t, Qt::Key_Down);
    QTest::keyClick(t, Qt::Key_End);
    QTest::keyClicks(t, QStringLiteral("x"));
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_EQ(e->caretZeile(), eintrag);
    // The alarm timer ticks with the editor open.
    QTest::qWait(1500);
    // The "Bearbeiten" menu opens with its commands' states.
    e->C_MItem_Bearbeiten->popup(e->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    e->C_MItem_Bearbeiten->hide();
    // "Neuer Vetlon" shows its dialog.
    int dialoge = 0;
    {
        const auto antworten = dialogeBeantworten<TC_FORM_VEingabe>([&](TC_FORM_VEingabe&) {
            ++dialoge;
            return int(QDialog::Rejected);
        });
        e->C_MItem_NeuerVetlon->trigger();
    }
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(gefragt(), 0);
    // Another program's data may be text: the paste is offered.
    t->setTextCursor(QTextCursor(t->document()->findBlockByNumber(eintrag)));
    e->P_CursorPos(true);
    EXPECT_TRUE(e->C_MItem_Einfuegen->isEnabled());

    // The paste asks; the owner never answers, and nothing goes in.
    const QStringList vorher = e->zeilen();
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_GE(gefragt(), 1);
    EXPECT_EQ(e->zeilen(), vorher);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();

    // In column 0 of an end line whole lines may go in: unread, the data may be such lines.
    // Only the paste reads it; here it brings nothing, and the command says so with a beep.
    const int ende = int(e->zeilen().indexOf(QStringLiteral("@ E N D E"), eintrag));
    t->setTextCursor(QTextCursor(t->document()->findBlockByNumber(ende)));
    e->P_CursorPos(true);
    EXPECT_TRUE(e->C_MItem_Einfuegen->isEnabled());
    EXPECT_EQ(gefragt(), 0);
    meldungen.toene.clear();
    e->C_MItem_Einfuegen->trigger();
    EXPECT_GE(gefragt(), 1);
    EXPECT_EQ(e->zeilen(), vorher);
    EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Standard});
    EXPECT_FALSE(e->C_MItem_Einfuegen->isEnabled());
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();
}

// The editor while nobody owns the X clipboard: there is nothing to paste, so "Einfügen" is grey
// in the menu, on the tool button and in the text's popup, and Ctrl+V changes nothing. Once a
// program takes the clipboard, "Einfügen" is offered without asking it; when that program ends,
// it is grey again.
class EditorAblageOhneBesitzer : public BeispielEditorTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "only X tells who owns the clipboard";
        BeispielEditorTest::SetUp();
    }

    // The three "Einfügen" of the editor, each enabled or not.
    std::string einfuegen()
    {
        emit e->C_RE_Vetlon->customContextMenuRequested(QPoint(5, 5));
        e->C_PopupMenu_Editor->hide();
        std::string r;
        for (QAction* a : {e->C_MItem_Einfuegen, e->C_TBu_einfuegen, e->C_KMItem_Einfuegen})
            r += a->isEnabled() ? "an " : "aus ";
        return r;
    }
};

TEST_F(EditorAblageOhneBesitzer, EinfuegenNurWennJemandDieAblageBesitzt)
{
    QPlainTextEdit* t = e->C_RE_Vetlon;
    e->activateWindow();
    t->setFocus();
    const int eintrag = int(e->zeilen().indexOf(QStringLiteral("14.12.1996 Anna Berger")));
    ASSERT_GT(eintrag, 8);
    t->setTextCursor(QTextCursor(t->document()->findBlockByNumber(eintrag)));
    e->P_CursorPos(true);
    // Nobody owns the clipboard: this program gives it up, should it hold it from before.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return einfuegen() == "aus aus aus "; }, 5000)) << einfuegen();
    const QStringList vorher = e->zeilen();
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->zeilen(), vorher);

    QProcess besitzer;
    besitzer.start(QStringLiteral(VETLON_STUMME_ABLAGE), {});
    ASSERT_TRUE(besitzer.waitForReadyRead(10000)) << besitzer.errorString().toStdString();
    ASSERT_EQ(besitzer.readLine(), "bereit\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return einfuegen() == "an an an "; }, 5000)) << einfuegen();
    EXPECT_FALSE(besitzer.waitForReadyRead(300)) << "the owner was asked";

    besitzer.closeWriteChannel();
    ASSERT_TRUE(besitzer.waitForFinished(5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return einfuegen() == "aus aus aus "; }, 5000)) << einfuegen();
}

} // namespace
} // namespace vetlon
