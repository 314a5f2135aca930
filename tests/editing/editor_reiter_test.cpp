#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include "editing/editor.h"
#include "evaluation/tabellen.h"
#include "support/fensterpruefung.h"
#include "support/beispieleditor.h"

namespace vetlon {
namespace {

// The block tabs of the editor as the main window opens it on the example file.
class EditorReiter : public BeispielEditorTest {
protected:
    QString caretzeile() const { return e->C_RE_Vetlon->textCursor().block().text(); }
    void klick(int reiter, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseClick(e->C_TC_Vetlonblock, Qt::LeftButton, tasten, e->C_TC_Vetlonblock->tabRect(reiter).center());
    }
};

// Every tab in sight, in rows above the text, at the opening width, at the smallest width, with
// the calendar taking its column away, and at the smallest size the window allows.
TEST_F(EditorReiter, AlleReiterStehenInZeilenUeberDemText)
{
    Mehrzeilenreiter* r = e->C_TC_Vetlonblock;
    ASSERT_EQ(r->count(), 17);
    EXPECT_EQ(r->tabText(16), QStringLiteral("&Prüfliste"));
    QAction* kalender = e->findChild<QAction*>(QStringLiteral("C_MItem_Kalender"));
    ASSERT_TRUE(kalender);
    struct Fall {
        int breite;  // 0: as the editor opens
        bool kalender;
        bool kleinsteHoehe;
    };
    int reihenVorher = 0;
    for (const Fall f : {Fall{0, false, false}, Fall{470, false, false}, Fall{470, true, false}, Fall{470, true, true}}) {
        SCOPED_TRACE(f.breite);
        SCOPED_TRACE(f.kalender);
        SCOPED_TRACE(f.kleinsteHoehe);
        if (f.kalender != kalender->isChecked())
            kalender->trigger();
        if (f.breite)
            e->resize(f.breite, f.kleinsteHoehe ? 1 : e->height());
        QCoreApplication::processEvents();
        QStringList maengel = fenstermaengel(*e);
        // A window narrower than the tool bar folds its last buttons behind its "»".
        if (e->width() < e->C_TBa_Editor->sizeHint().width())
            maengel.removeIf([](const QString& m) { return m.contains(QStringLiteral("C_TBa_Editor")); });
        EXPECT_EQ(maengel.join(u'\n').toStdString(), "");
        for (int i = 0; i < r->count(); ++i) {
            const QRect t = r->tabRect(i);
            EXPECT_FALSE(t.isEmpty()) << i;
            EXPECT_TRUE(r->rect().contains(t)) << i;
            for (int k = 0; k < i; ++k)
                EXPECT_FALSE(t.intersects(r->tabRect(k))) << i << " " << k;
        }
        // The text begins below the last row and the strip is as high as its rows.
        const QRect strip(r->mapTo(e, QPoint(0, 0)), r->size());
        EXPECT_LE(strip.bottom(), e->C_RE_Vetlon->mapTo(e, QPoint(0, 0)).y());
        EXPECT_EQ(strip.height(), r->tabRect(r->count() - 1).bottom() + 1);
        EXPECT_GE(r->reihen(), reihenVorher);  // narrower: more rows
        reihenVorher = r->reihen();
    }
    EXPECT_GT(reihenVorher, 2);
}

// A click on a tab jumps to its block, leaves the keyboard with the text, and the hint follows
// the tab under the mouse.
TEST_F(EditorReiter, KlickSpringtZumBlockUndDerTextBehaeltDenFokus)
{
    EXPECT_EQ(QApplication::focusWidget(), e->C_RE_Vetlon);
    e->resize(470, e->height());
    QCoreApplication::processEvents();
    klick(13);
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 13);
    EXPECT_EQ(caretzeile(), V_ST_Blocksyntax[BlockEinmalig]);
    EXPECT_EQ(QApplication::focusWidget(), e->C_RE_Vetlon);

    // Also the selected tab jumps back to its header.
    QTextCursor c = e->C_RE_Vetlon->textCursor();
    c.movePosition(QTextCursor::End);
    e->C_RE_Vetlon->setTextCursor(c);
    klick(1);
    klick(1);
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 1);
    EXPECT_EQ(caretzeile(), V_ST_Blocksyntax[BlockGeburtstage]);

    QTest::mouseMove(e->C_TC_Vetlonblock, e->C_TC_Vetlonblock->tabRect(14).center());
    EXPECT_EQ(e->C_TC_Vetlonblock->toolTip(), QStringLiteral("Zum Vetlonblock \"Todestage\" wechseln."));
    QTest::mouseMove(e->C_TC_Vetlonblock, e->C_TC_Vetlonblock->tabRect(16).center());
    EXPECT_EQ(e->C_TC_Vetlonblock->toolTip(), QStringLiteral("Die Vetlondatei auf Fehler überprüfen."));

    klick(16);
    EXPECT_TRUE(e->C_LSBX_Fehler->isVisible());
    EXPECT_FALSE(e->C_RE_Vetlon->isVisible());
}

// Counts how often a tab is measured.
class Messzaehler : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& groesse,
                           const QWidget* w) const override
    {
        if (art == CT_TabBarTab)
            ++messungen;
        return QProxyStyle::sizeFromContents(art, option, groesse, w);
    }
    mutable int messungen = 0;
};

// Moving the mouse over the tabs and painting them measures nothing: the arrangement is worked
// out once for a width and a font, and anew when the font changes.
TEST_F(EditorReiter, AnordnungNurEinmalJeBreiteUndSchrift)
{
    Mehrzeilenreiter* r = e->C_TC_Vetlonblock;
    Messzaehler zaehler;
    r->setStyle(&zaehler);
    e->resize(470, e->height());
    QCoreApplication::processEvents();
    const QRect letzter = r->tabRect(r->count() - 1);
    EXPECT_GT(zaehler.messungen, 0);

    zaehler.messungen = 0;
    for (int i = 0; i < r->count(); ++i) {
        QTest::mouseMove(r, r->tabRect(i).center());
        r->repaint();
    }
    EXPECT_EQ(zaehler.messungen, 0);

    // A scalable face: the window's own may be a bitmap face of one size.
    QFont gross = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    gross.setPixelSize(2 * QFontInfo(r->font()).pixelSize());
    r->setFont(gross);
    QCoreApplication::processEvents();
    EXPECT_GT(zaehler.messungen, 0);
    EXPECT_NE(r->tabRect(r->count() - 1), letzter);
    r->setStyle(nullptr);
}

// The editor opens ready for typing: letters land in the text, and arrows move the caret
// rather than switching tabs.
TEST_F(EditorReiter, DerTextHatBeimOeffnenDenFokus)
{
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_EQ(fokus, e->C_RE_Vetlon);
    QTextCursor c = e->C_RE_Vetlon->textCursor();
    const int zeile = e->zeilen().indexOf(QStringLiteral("MO ~18:30~ Chorprobe"));
    ASSERT_GT(zeile, 0);
    c.setPosition(e->C_RE_Vetlon->document()->findBlockByNumber(zeile).position());
    e->C_RE_Vetlon->setTextCursor(c);
    e->P_CursorPos(true);
    const int reiter = e->C_TC_Vetlonblock->currentIndex();
    QTest::keyClick(fokus, Qt::Key_Right);
    QTest::keyClick(fokus, Qt::Key_X);
    EXPECT_EQ(e->zeilen()[zeile], QStringLiteral("MxO ~18:30~ Chorprobe"));
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), reiter);
}

// A tab's underlined letter with Alt selects it, as the block tabs always did.
TEST_F(EditorReiter, AltMitDemUnterstrichenenBuchstabenWaehltDenReiter)
{
    QTest::keyClick(e->C_RE_Vetlon, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 14);
    EXPECT_EQ(caretzeile(), V_ST_Blocksyntax[BlockTodestage]);
    EXPECT_EQ(QApplication::focusWidget(), e->C_RE_Vetlon);
}

} // namespace
} // namespace vetlon
