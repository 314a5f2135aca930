// Copies of frame lines pasted over a selection that ends on the line after a header, in the
// editor on the example file: the real header stays the line it is, with nothing joined to it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "support/beispieleditor.h"

namespace vetlon {
namespace {

const QString kRahmen =
    QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem Überschreiben geschützt!");

class EditorRahmenkopie : public BeispielEditorTest {
protected:
    void taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent druck(QEvent::KeyPress, key, mod);
        QApplication::sendEvent(e->C_RE_Vetlon, &druck);
        QKeyEvent los(QEvent::KeyRelease, key, mod);
        QApplication::sendEvent(e->C_RE_Vetlon, &los);
    }
    // The caret to the end of `zeile`, as a click there puts it.
    void caretAnsEnde(int zeile)
    {
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::EndOfBlock);
        e->C_RE_Vetlon->setTextCursor(c);
        e->P_CursorPos(true);
    }
    // From the end of `zeile` to the end of the line below, with Shift and the arrow keys.
    void bisZumEndeDerNaechstenZeile(int zeile)
    {
        caretAnsEnde(zeile);
        taste(Qt::Key_Down, Qt::ShiftModifier);
        taste(Qt::Key_End, Qt::ShiftModifier);
    }
};

TEST_F(EditorRahmenkopie, KopieDerKopfzeileUeberDerMarkierungWirdAbgewiesen)
{
    const QStringList vorher = e->zeilen();
    int kopf = 0;
    while (kopf < vorher.size() && !vorher[kopf].startsWith(QStringLiteral("Geburtstage:")))
        ++kopf;
    ASSERT_GT(kopf, 7);
    ASSERT_EQ(vorher[kopf + 1], QStringLiteral("14.12.1996 Anna Berger"));

    // The line above the header and the header, copied with the keys.
    caretAnsEnde(kopf - 2);
    taste(Qt::Key_Right);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    taste(Qt::Key_End, Qt::ShiftModifier);
    taste(Qt::Key_C, Qt::ControlModifier);
    const QString kopie = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(kopie.endsWith(vorher[kopf])) << kopie.toStdString();

    struct Fall {
        const char* name;
        QString ablage;
        int key;
        Qt::KeyboardModifiers mod;
    };
    const Fall faelle[] = {
        {"Strg+V", kopie, Qt::Key_V, Qt::ControlModifier},
        {"Umschalt+Einfg", kopie, Qt::Key_Insert, Qt::ShiftModifier},
        {"mit Zeilenumbruch davor", u'\n' + kopie, Qt::Key_V, Qt::ControlModifier},
        {"ganzer Text", vorher.join(QStringLiteral("\r\n")), Qt::Key_V, Qt::ControlModifier},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.boxen.clear();
        QGuiApplication::clipboard()->setText(f.ablage);
        bisZumEndeDerNaechstenZeile(kopf);
        ASSERT_EQ(e->caretZeile(), kopf + 1);
        ASSERT_FALSE(e->schreibgeschuetzt());
        taste(f.key, f.mod);
        EXPECT_EQ(e->zeilen(), vorher);
        EXPECT_EQ(meldungen.texte(), QStringList{kRahmen});
    }

    // The same selection takes a plain text, and the header stays as it is.
    QGuiApplication::clipboard()->setText(QStringLiteral("\n15.12.1996 Neu"));
    bisZumEndeDerNaechstenZeile(kopf);
    taste(Qt::Key_V, Qt::ControlModifier);
    QStringList erwartet = vorher;
    erwartet[kopf + 1] = QStringLiteral("15.12.1996 Neu");
    EXPECT_EQ(e->zeilen(), erwartet);
}

} // namespace
} // namespace vetlon
