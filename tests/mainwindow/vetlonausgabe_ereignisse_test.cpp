/*
 * Tests Anzeigeereignisse, which turns mouse clicks and key events on a Vetlonanzeige into calls
 * of its callback members. The fixture fills every callback with a lambda that appends a name to
 * `protokoll`, so each test checks which callbacks ran and in what order. Three flags supply the
 * answers of the permission callbacks and of the Enter callback. The object is built only after
 * the display has been shown and laid out, and it takes the display by reference.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "mainwindow/vetlonausgabe.h"

using namespace vetlon;

namespace {

class Ereignisse : public ::testing::Test {
protected:
    Vetlonanzeige anzeige;
    Anzeigeereignisse* e = nullptr;
    QStringList protokoll;
    // These flags are what aendernFrei, loeschenFrei and enterSchontTimer return; each test
    // switches them before sending its event.
    bool aendernFrei = false, loeschenFrei = false, schonen = false;

    void SetUp() override
    {
        anzeige.setPlainText(QStringLiteral("Zeile 0\nZeile 1\nZeile 2\nZeile 3\n"));
        anzeige.resize(300, 200);
        anzeige.show();
        QApplication::processEvents();
        e = new Anzeigeereignisse(anzeige);
        e->timerStoppen = [this] { protokoll << "timer"; };
        e->caret = [this] { protokoll << "caret"; };
        // The lambda records the caret line at the moment of the call, so the log shows whether
        // the caret had already moved before the calendar was updated.
        e->kalenderZeile = [this] { protokoll << QStringLiteral("kalender %1").arg(anzeige.caretZeile()); };
        e->kontextAbgleichen = [this] { protokoll << "kontext"; };
        e->verschieben = [this] { protokoll << "verschieben"; };
        e->aendern = [this] { protokoll << "aendern"; };
        e->editorZeile = [this] { protokoll << "editor"; };
        e->loeschen = [this] { protokoll << "loeschen"; };
        e->aendernFrei = [this] { return aendernFrei; };
        e->loeschenFrei = [this] { return loeschenFrei; };
        e->enterSchontTimer = [this] { return schonen; };
    }

    void klick(int zeile, Qt::MouseButton knopf, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // The click point lies 2 pixels right of the start of the target line. The caret then goes
        // back to {0,0}, so any caret on the target line afterwards comes from the click.
        anzeige.caretSetzen({zeile, 0});
        const QPoint p = anzeige.cursorRect().center() + QPoint(2, 0);
        anzeige.caretSetzen({0, 0});
        QMouseEvent druck(QEvent::MouseButtonPress, p, anzeige.viewport()->mapToGlobal(p), knopf, knopf, mod);
        QCoreApplication::sendEvent(anzeige.viewport(), &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, p, anzeige.viewport()->mapToGlobal(p), knopf, Qt::NoButton, mod);
        QCoreApplication::sendEvent(anzeige.viewport(), &los);
    }

    bool taste(QEvent::Type art, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent k(art, key, mod);
        QCoreApplication::sendEvent(&anzeige, &k);
        // Reports whether the event was still accepted after the display handled it.
        return k.isAccepted();
    }
};

} // namespace

TEST_F(Ereignisse, LinksklickSetztErstDenCaretDannDenKalender)
{
    klick(2, Qt::LeftButton);
    // The release renews the caret too: a drag may have selected text.
    EXPECT_EQ(protokoll, (QStringList{"timer", "kalender 2", "caret", "caret"}));
}

TEST_F(Ereignisse, KlicksMitStrgUndAlt)
{
    struct Fall {
        Qt::KeyboardModifiers mod;
        bool aendernFrei;
        QString erwartet;
    } faelle[] = {
        {Qt::ControlModifier, false, {}},
        {Qt::ControlModifier, true, "aendern"},
        {Qt::ControlModifier | Qt::AltModifier, false, "verschieben"},
        {Qt::AltModifier, false, "editor"},
        {Qt::ShiftModifier, true, {}},
    };
    for (const Fall& f : faelle) {
        protokoll.clear();
        aendernFrei = f.aendernFrei;
        klick(1, Qt::LeftButton, f.mod);
        // Only command entries are compared, so the timer, caret and calendar entries of each
        // click are ignored here.
        const QStringList befehle = protokoll.filter(QRegularExpression("aendern|verschieben|editor"));
        EXPECT_EQ(befehle, f.erwartet.isEmpty() ? QStringList{} : QStringList{f.erwartet}) << int(f.mod);
    }
    protokoll.clear();
    klick(1, Qt::RightButton, Qt::ControlModifier);
    // A right click with Ctrl only opens the context handling, with no command, even though Ctrl
    // with a left click can lead to aendern.
    EXPECT_EQ(protokoll, (QStringList{"timer", "kontext", "caret", "caret"}));
}

TEST_F(Ereignisse, TastenEntfStrgREnterUndNavigation)
{
    taste(QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_FALSE(protokoll.contains("loeschen"));
    loeschenFrei = true;
    taste(QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_TRUE(protokoll.contains("loeschen"));

    protokoll.clear();
    schonen = true;
    // While enterSchontTimer returns true, releasing Return logs nothing, but releasing any other
    // key still stops the timer.
    taste(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(protokoll.isEmpty());   // the Enter that closed the countdown dialog
    taste(QEvent::KeyRelease, Qt::Key_A);
    EXPECT_EQ(protokoll, QStringList{"timer"});

    protokoll.clear();
    anzeige.caretSetzen({3, 0});
    taste(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(protokoll, (QStringList{"timer", "caret", "kalender 3"}));
}
