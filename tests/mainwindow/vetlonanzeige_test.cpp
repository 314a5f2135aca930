/*
 * Tests the text display widget by sending it synthetic key and mouse events, then checking caret
 * positions as (line, column), the selected text and its offsets, scroll positions, and pixels
 * grabbed from the viewport. The fixture sets a fixed monospace pixel font and a small size, then
 * shows and focuses the widget so that layout and viewport geometry exist before any test runs.
 * Its helpers fill numbered lines, send key presses, and send mouse events to the viewport.
 * `punktVon` finds the pixel centre of a character place by moving the caret there for a moment
 * and restoring it afterwards.
 */
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "mainwindow/vetlonanzeige.h"

using namespace vetlon;
using Stelle = Vetlonanzeige::Stelle;

namespace {

class Anzeige : public ::testing::Test {
protected:
    Vetlonanzeige a;

    void SetUp() override
    {
        // A monospace font with a pixel size gives the same character widths and line heights on
        // every screen, whatever its DPI, so pixel positions and page sizes stay predictable.
        QFont f(QStringLiteral("Monospace"));
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(12);
        a.setFont(f);
        // The widget is small, so 100 lines overflow it and a 2000-character line wraps into far
        // more visual lines than fit; processing events after show lets the geometry settle before
        // tests query cursorRect.
        a.resize(240, 120);
        a.show();
        a.setFocus();
        QApplication::processEvents();
    }

    // Joins the lines with '\n' and adds no trailing newline, so the line count is exactly n; for
    // example, zeilen(100) gives lines "Zeile 0" to "Zeile 99".
    void zeilen(int n)
    {
        QStringList t;
        for (int i = 0; i < n; ++i)
            t << QStringLiteral("Zeile %1").arg(i);
        a.setPlainText(t.join(u'\n'));
    }

    void taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // The key event carries no text, so only the key code and modifiers drive the widget, and
        // sendEvent delivers it at once.
        QKeyEvent k(QEvent::KeyPress, key, mod);
        QCoreApplication::sendEvent(&a, &k);
    }

    void maus(QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe = Qt::LeftButton)
    {
        // Press and release events name the left button. A move names no button, while `knoepfe`
        // still reports the left button held, which is how a drag looks; callers pass NoButton for
        // a release because the button is already up.
        const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(art, p, a.viewport()->mapToGlobal(p), knopf, knoepfe, Qt::NoModifier);
        // The event goes to the viewport, where the widget's mouse handling gets positions in
        // viewport coordinates.
        QCoreApplication::sendEvent(a.viewport(), &e);
    }

    // The middle of a character place in viewport coordinates.
    QPoint punktVon(Stelle s)
    {
        // The caret is restored afterwards, so probing a position leaves the caret state the test
        // set up unchanged.
        const Stelle alt = a.caret();
        a.caretSetzen(s);
        const QPoint p = a.cursorRect().center();
        a.caretSetzen(alt);
        return p;
    }

    // The caret counts as visible only when its whole rectangle lies inside the viewport; a partly
    // clipped caret fails.
    bool caretSichtbar() const { return a.viewport()->rect().contains(a.cursorRect()); }
};

} // namespace

TEST_F(Anzeige, CaretTastenAnDenEnden)
{
    a.setPlainText(QStringLiteral("eins\nzwei zwei\n\ndrei"));
    struct Fall {
        Stelle von;
        int key;
        Qt::KeyboardModifiers mod;
        Stelle nach;
    } faelle[] = {
        {{0, 0}, Qt::Key_Up, {}, {0, 0}},
        {{0, 0}, Qt::Key_Left, {}, {0, 0}},
        {{0, 0}, Qt::Key_PageUp, {}, {0, 0}},
        {{3, 4}, Qt::Key_Down, {}, {3, 4}},
        {{3, 4}, Qt::Key_Right, {}, {3, 4}},
        {{3, 2}, Qt::Key_PageDown, {}, {3, 2}},
        {{0, 4}, Qt::Key_Right, {}, {1, 0}},
        {{1, 0}, Qt::Key_Left, {}, {0, 4}},
        {{1, 3}, Qt::Key_Home, {}, {1, 0}},
        {{1, 3}, Qt::Key_End, {}, {1, 9}},
        {{1, 3}, Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        {{1, 3}, Qt::Key_End, Qt::ControlModifier, {3, 4}},
        {{1, 7}, Qt::Key_Up, {}, {0, 4}},          // the shorter line above: its end
        {{1, 7}, Qt::Key_Down, {}, {2, 0}},        // an empty line
        {{1, 0}, Qt::Key_Right, Qt::ControlModifier, {1, 4}},
    };
    // Each case starts from its own caret position and checks that keys without Shift never leave
    // a selection; the ones at the document ends must not move the caret.
    for (const Fall& f : faelle) {
        a.caretSetzen(f.von);
        taste(f.key, f.mod);
        EXPECT_EQ(a.caret(), f.nach) << f.key << " from " << f.von.zeile << "," << f.von.spalte;
        EXPECT_FALSE(a.hatAuswahl());
    }
    // Up and down keep the column across a shorter line.
    a.caretSetzen({1, 7});
    // Up from column 7 lands at {0,4}, and Down still returns to column 7, so the widget keeps the
    // wanted column across the shorter line.
    taste(Qt::Key_Up);
    taste(Qt::Key_Down);
    EXPECT_EQ(a.caret(), (Stelle{1, 7}));
}

TEST_F(Anzeige, AuswahlUndKopierenUeberZeilen)
{
    a.setPlainText(QStringLiteral("eins\nzwei\ndrei"));
    QSignalSpy kopierbar(&a, &Vetlonanzeige::copyAvailable);
    a.caretSetzen({0, 2});
    // Shift+Down from {0,2} goes to {1,2} and Shift+Right to {1,3}. The offsets count '\n' as one
    // character: the start is 2 and the end is 4 + 1 + 3 = 8.
    taste(Qt::Key_Down, Qt::ShiftModifier);
    taste(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(a.ausgewaehlterText(), QStringLiteral("ns\nzwe"));
    EXPECT_EQ(a.auswahlStart(), 2);
    EXPECT_EQ(a.auswahlEnde(), 8);
    // copyAvailable fires once when the selection becomes non-empty and not again when it grows.
    ASSERT_EQ(kopierbar.size(), 1);
    EXPECT_TRUE(kopierbar[0][0].toBool());

    taste(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ns\nzwe"));

    // Shift+Left back over the start turns the selection around its anchor.
    a.auswahlSetzen(Stelle{1, 1}, Stelle{1, 1});
    // A selection with equal ends counts as empty and sends copyAvailable(false).
    ASSERT_EQ(kopierbar.size(), 2);
    EXPECT_FALSE(kopierbar[1][0].toBool());
    // From {1,1}, the first Shift+Left reaches {1,0} and the second crosses the line break to
    // {0,4}, selecting "\nz" backwards from the anchor.
    taste(Qt::Key_Left, Qt::ShiftModifier);
    taste(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(a.ausgewaehlterText(), QStringLiteral("\nz"));
    // Left without Shift goes to the selection's start and drops it.
    taste(Qt::Key_Left);
    EXPECT_EQ(a.caret(), (Stelle{0, 4}));
    EXPECT_FALSE(a.hatAuswahl());

    // Ctrl+A selects everything, and copy() then puts the whole plain text on the clipboard.
    taste(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(a.ausgewaehlterText(), a.toPlainText());
    a.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("eins\nzwei\ndrei"));
}

TEST_F(Anzeige, MausSetztCaretZiehenWaehltDoppelklickNimmtDasWort)
{
    a.setPlainText(QStringLiteral("Heute Zahnarzt\nMorgen Kino"));
    const QPoint start = punktVon({0, 6});
    maus(QEvent::MouseButtonPress, start);
    // A click at a character boundary may be resolved to either neighbouring place, so the column
    // is allowed to differ by one.
    maus(QEvent::MouseButtonRelease, start, Qt::NoButton);
    EXPECT_EQ(a.caret().zeile, 0);
    EXPECT_NEAR(a.caret().spalte, 6, 1);
    EXPECT_FALSE(a.hatAuswahl());

    // Both points sit 2 pixels left of the boundary before column 6, inside the preceding
    // character. The expected "Zahnarzt\nMorgen" shows that each resolves to column 6 of its line.
    const QPoint von = punktVon({0, 6}) - QPoint(2, 0);
    const QPoint bis = punktVon({1, 6}) - QPoint(2, 0);
    maus(QEvent::MouseButtonPress, von);
    maus(QEvent::MouseMove, bis);
    maus(QEvent::MouseButtonRelease, bis, Qt::NoButton);
    EXPECT_EQ(a.ausgewaehlterText(), QStringLiteral("Zahnarzt\nMorgen"));

    // Column 9 of "Morgen Kino" lies inside "Kino" (columns 7 to 10), and a double-click there
    // selects the whole word.
    const QPoint kino = punktVon({1, 9});
    QMouseEvent doppel(QEvent::MouseButtonDblClick, kino, a.viewport()->mapToGlobal(kino),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.viewport(), &doppel);
    EXPECT_EQ(a.ausgewaehlterText(), QStringLiteral("Kino"));
}

TEST_F(Anzeige, SeiteWeiterUndCaretBleibtImBlick)
{
    zeilen(100);
    const int seite = a.sichtbareSichtzeilen();
    ASSERT_GE(seite, 3);
    taste(Qt::Key_PageDown);
    EXPECT_EQ(a.caretZeile(), seite);
    EXPECT_TRUE(caretSichtbar());
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(a.caretZeile(), 99);
    EXPECT_TRUE(caretSichtbar());
    // At the bottom the last line is the last one in view: no empty space below it.
    EXPECT_EQ(a.ersteSichtbareZeile(), 100 - seite);
    // The scroll range counts lines. With 100 lines and a page of `seite` lines, the largest first
    // visible line is 100 - seite, so the last line ends the view.
    EXPECT_EQ(a.verticalScrollBar()->maximum(), 100 - seite);
    taste(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(a.ersteSichtbareZeile(), 0);
    EXPECT_TRUE(caretSichtbar());
}

// Switching word wrap keeps the caret on its record and in view.
TEST_F(Anzeige, UmbruchEinUndAusBehaeltDenDatensatzDesCarets)
{
    QStringList t;
    for (int i = 0; i < 60; ++i)
        t << QStringLiteral("Zeile %1 ").arg(i) + QStringLiteral("lang ").repeated(i % 3 ? 1 : 20);
    a.setPlainText(t.join(u'\n'));
    a.caretSetzen({45, 3});
    a.ensureCursorVisible();
    // The sequence on, off, on checks the switch in both directions and again after a round trip.
    for (const bool umbruch : {true, false, true}) {
        a.setZeilenumbruch(umbruch);
        QApplication::processEvents();
        EXPECT_EQ(a.caret(), (Stelle{45, 3})) << umbruch;
        EXPECT_TRUE(caretSichtbar()) << umbruch;
        EXPECT_EQ(a.sichtzeilenVon(45) > 1, umbruch);
    }
}

// A line many times the display's width: with wrap the caret walks through its visual lines,
// and the view follows it inside the line.
TEST_F(Anzeige, LangeZeileMitUmbruch)
{
    a.setZeilenumbruch(true);
    const QString lang = QStringLiteral("Wort ").repeated(400);
    // The middle line is 400 × "Wort " = 2000 characters, between the one-line records "oben" and
    // "unten".
    a.setPlainText(QStringLiteral("oben\n") + lang + QStringLiteral("\nunten"));
    const int teile = a.sichtzeilenVon(1);
    ASSERT_GT(teile, a.sichtbareSichtzeilen() + 2);
    EXPECT_EQ(a.sichtzeilenAnzahl(), teile + 2);
    EXPECT_EQ(a.sichtzeileZuZeile(teile), 1);
    EXPECT_EQ(a.sichtzeileZuZeile(teile + 1), 2);

    a.caretSetzen({1, 0});
    for (int i = 1; i < teile; ++i) {
        taste(Qt::Key_Down);
        ASSERT_EQ(a.caretZeile(), 1) << i;
        ASSERT_TRUE(caretSichtbar()) << i;
    }
    taste(Qt::Key_End);
    // On the last visual line, End reaches column 2000, the full length of the line including its
    // trailing space.
    EXPECT_EQ(a.caret(), (Stelle{1, int(lang.size())}));
    taste(Qt::Key_Down);
    EXPECT_EQ(a.caretZeile(), 2);
    EXPECT_TRUE(caretSichtbar());
    // Without wrap the line is one visual line that scrolls sideways.
    a.setZeilenumbruch(false);
    // Without wrap, a caret at column 2000 lies far beyond the width, so showing it needs a
    // horizontal scroll.
    a.caretSetzen({1, int(lang.size())});
    a.ensureCursorVisible();
    EXPECT_GT(a.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(caretSichtbar());
}

// Each line is painted in its own colour; lines without one take the palette's text colour.
TEST_F(Anzeige, ZeilenInIhrenFarben)
{
    QFont f = a.font();
    // A larger bold font makes the strokes thick enough to hold pixels of exactly the line colour,
    // not only blended edges.
    f.setPixelSize(16);
    f.setBold(true);
    a.setFont(f);
    QPalette p = a.palette();
    p.setColor(QPalette::Text, QColor(0, 128, 0));
    p.setColor(QPalette::Base, Qt::white);
    a.setPalette(p);
    // An invalid QColor() marks a line with no colour of its own, which must fall back to the
    // palette's Text colour.
    a.zeilenSetzen({{QStringLiteral("XXXXXXXX"), QColor(Qt::red)},
                    {QStringLiteral("XXXXXXXX"), QColor()},
                    {QStringLiteral("XXXXXXXX"), QColor(Qt::blue)}});
    // Focus is removed before grabbing, so focus-dependent drawing such as the caret adds no
    // pixels.
    a.clearFocus();
    const QImage bild = a.viewport()->grab().toImage();
    const int hoehe = QFontMetrics(f).lineSpacing();
    const auto hat = [&](int zeile, QColor farbe) {
        // Each line occupies a band of `hoehe` rows below the offset kAnzeigeoben, and the lambda
        // looks for an exact colour match anywhere in that band.
        for (int y = kAnzeigeoben + zeile * hoehe; y < kAnzeigeoben + (zeile + 1) * hoehe; ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == farbe)
                    return true;
        return false;
    };
    EXPECT_TRUE(hat(0, Qt::red));
    EXPECT_FALSE(hat(0, Qt::blue));
    EXPECT_TRUE(hat(1, QColor(0, 128, 0)));
    EXPECT_TRUE(hat(2, Qt::blue));
    EXPECT_FALSE(hat(2, Qt::red));
    EXPECT_EQ(a.zeilenfarbe(1), QColor(0, 128, 0));
}
