/*
 * Tests the info box: its texts and portable hint, the web and contact labels that open links
 * through the scripted desktop, and a hidden number-guessing game started by a left click with
 * Shift and Ctrl on the contact label. The fixture builds each box from fixed version data.
 * SkriptMeldungen records sounds and boxes, and SkriptDesktop records every opened link. Tests
 * seed desktop.zufallszahlen before a game starts, because the secret number comes out one above
 * the seeded value. Later tests open the box from the main window's menu, registering the answer
 * to its modal loop with modalBeantworten before the trigger. The game's number and attempt count
 * are static members of TC_FORM_Info, so they outlast a hide and show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMouseEvent>

#include "mainwindow/extras.h"
#include "mainwindow/haupt.h"
#include "mainwindow/info.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// The event goes straight to the widget at local point (3,3), with the same button as the changed
// and the held button. sendEvent delivers it synchronously, so the effect can be checked on the
// next line.
void maus(QWidget* w, QEvent::Type art, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QMouseEvent e(art, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), knopf, knopf, tasten);
    QApplication::sendEvent(w, &e);
}
// Simulates one keystroke as a press followed by a release, both carrying the given text, which is
// what a line edit inserts on the press.
void taste(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
}

class Info : public ::testing::Test {
protected:
    // Shows the box and processes pending events, so that visibility and show-time setup hold
    // before the caller checks them. The caller owns the returned box.
    std::unique_ptr<TC_FORM_Info> box(bool portabel = false)
    {
        Infodaten d;
        d.version = QStringLiteral("19.00");
        d.versionsjahr = QStringLiteral("2022");
        d.portabel = portabel;
        d.meldungen = &meldungen;
        auto b = std::make_unique<TC_FORM_Info>(nullptr, desktop, d);
        b->setzeOptionen(true, false);
        b->show();
        QCoreApplication::processEvents();
        return b;
    }
    // Seeding zahl - 1 makes the secret number zahl: for example 41 gives 42. The Shift+Ctrl left
    // click handler is then called directly to open the game.
    void spielStarten(TC_FORM_Info& b, int zahl)
    {
        desktop.zufallszahlen = {zahl - 1};
        b.C_LB_KontaktMouseDown(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    }
    // The guess goes through the button's click, so evaluation runs as it does for a user.
    void raten(TC_FORM_Info& b, const QString& text)
    {
        b.C_EDTX_Versuch->setText(text);
        b.C_PSBT_Raten->click();
    }

    SkriptMeldungen meldungen;
    FesteUhr uhr;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    // Reference to the desktop's list of opened targets, so tests can read and clear it without
    // naming the desktop.
    QStringList& geoeffnet = desktop.geoeffnet;
};

TEST_F(Info, TexteUndPortableHinweis)
{
    // The same checks run once per portable value, and the portable label shows only when the data
    // says so.
    for (bool portabel : {false, true}) {
        auto b = box(portabel);
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Info"));
        EXPECT_EQ(b->C_LB_Vetlon->text(), QStringLiteral("Vetlon - Version 19.00"));
        EXPECT_TRUE(b->C_LB_copyright->text().contains(QStringLiteral("1994 - 2022")));
        EXPECT_EQ(b->C_LB_portable->isVisible(), portabel);
        EXPECT_EQ(b->C_LB_Internet->text(), QStringLiteral("Vetlon im Internet"));
        // Without display colours taken from a main window, the contact link is pure blue.
        EXPECT_EQ(b->C_LB_Kontakt->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_FALSE(b->C_GRBX_Easteregg->isVisible());
        EXPECT_TRUE(b->C_PSBT_Ok->isDefault());
    }
}

TEST_F(Info, KontaktUndInternetLinks)
{
    auto b = box();
    // A press followed by a release on the web label opens exactly the program's web page. The
    // list is cleared afterwards so the contact checks start empty.
    maus(b->C_LB_Internet, QEvent::MouseButtonPress, Qt::LeftButton);
    maus(b->C_LB_Internet, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("https://vetlon.example.org/vetlon.php")});
    geoeffnet.clear();

    const QString mail = QStringLiteral("mailto:vetlon@example.org?subject=Vetlon 19.00");
    // Each case gives a button, its modifiers and whether the mail link must open. A left click
    // opens mail even with only Shift or only Ctrl held. The right button opens nothing, and no
    // case starts the game.
    struct Fall {
        Qt::MouseButton knopf;
        Qt::KeyboardModifiers tasten;
        bool mail;
    } faelle[] = {{Qt::LeftButton, Qt::NoModifier, true},
                  {Qt::LeftButton, Qt::ShiftModifier, true},
                  {Qt::LeftButton, Qt::ControlModifier, true},
                  {Qt::RightButton, Qt::NoModifier, false},
                  {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, false}};
    for (const Fall& f : faelle) {
        geoeffnet.clear();
        maus(b->C_LB_Kontakt, QEvent::MouseButtonPress, f.knopf, f.tasten);
        EXPECT_EQ(geoeffnet, f.mail ? QStringList{mail} : QStringList{});
        EXPECT_FALSE(b->C_GRBX_Easteregg->isVisible());
    }
    geoeffnet.clear();
    // Only the left button with both Shift and Ctrl opens the game. No mail opens, the game group
    // shows, the contact label hides, the guess button becomes the default so Enter guesses, and
    // exactly one Information sound plays.
    maus(b->C_LB_Kontakt, QEvent::MouseButtonPress, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(b->C_GRBX_Easteregg->isVisible());
    EXPECT_FALSE(b->C_LB_Kontakt->isVisible());
    EXPECT_TRUE(b->C_PSBT_Raten->isDefault());
    EXPECT_FALSE(b->C_PSBT_Ok->isDefault());
    EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Information});
}

TEST_F(Info, RatenBisRichtigUndNeuesSpiel)
{
    auto b = box();
    spielStarten(*b, 42);
    // A new game shows a single space as its evaluation.
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral(" "));
    // An empty guess is written back as 0 and counts as the first attempt, too small against 42.
    raten(*b, QString());
    EXPECT_EQ(b->C_EDTX_Versuch->text(), QStringLiteral("0"));
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ihr 1. Versuch ist zu klein."));
    raten(*b, QStringLiteral("99999999999"));  // too large for a number: counts as 0
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ihr 2. Versuch ist zu klein."));
    raten(*b, QStringLiteral("50"));
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ihr 3. Versuch ist zu groß."));
    // Sounds are cleared here so that only the sound of the right guess is checked.
    meldungen.toene.clear();
    raten(*b, QStringLiteral("42"));
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ihr 4. Versuch ist richtig. Herzlichen Glückwunsch!"));
    // A right guess ends the round: the guess button is disabled and the field becomes read-only.
    EXPECT_FALSE(b->C_PSBT_Raten->isEnabled());
    EXPECT_TRUE(b->C_EDTX_Versuch->isReadOnly());
    EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Warnung});

    // Seeding 6 makes the next secret 7. The new game clears the field, re-enables guessing and
    // resets the static attempt count to 0, so the next right guess is the 1st.
    desktop.zufallszahlen = {6};
    b->C_PSBT_Neustart->click();
    EXPECT_TRUE(b->C_PSBT_Raten->isEnabled());
    EXPECT_FALSE(b->C_EDTX_Versuch->isReadOnly());
    EXPECT_TRUE(b->C_EDTX_Versuch->text().isEmpty());
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ein neues Spiel beginnt, viel Glück!"));
    EXPECT_EQ(TC_FORM_Info::V_IN_Versuche, 0);
    raten(*b, QStringLiteral("7"));
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ihr 1. Versuch ist richtig. Herzlichen Glückwunsch!"));

    // A new showing hides the game but keeps its state.
    b->hide();
    // Showing the box again hides the game group, but the static number 7 and the count 1 remain.
    b->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b->C_GRBX_Easteregg->isVisible());
    EXPECT_EQ(TC_FORM_Info::V_IN_Zufallszahl, 7);
    EXPECT_EQ(TC_FORM_Info::V_IN_Versuche, 1);
}

TEST_F(Info, NurZiffernErreichenDasEingabefeld)
{
    auto b = box();
    spielStarten(*b, 10);
    // Digits are sent with their digit key and every other character as Key_A with its own text.
    // Only the digits reach the field, so "1a2-3 x" leaves "123".
    for (QChar c : QStringLiteral("1a2-3 x"))
        taste(b->C_EDTX_Versuch, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
    EXPECT_EQ(b->C_EDTX_Versuch->text(), QStringLiteral("123"));
    taste(b->C_EDTX_Versuch, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(b->C_EDTX_Versuch->text(), QStringLiteral("12"));
    taste(b->C_EDTX_Versuch, Qt::Key_Return, QStringLiteral("\r"));  // Enter guesses
    // The guess 12 against the secret 10 is too large and counts as the first attempt.
    EXPECT_EQ(b->C_LB_Auswertung->text(), QStringLiteral("Ihr 1. Versuch ist zu groß."));
}

TEST_F(Info, EscImRatefeldSchliesstDieBox)
{
    QTemporaryDir ordner;
    // The temporary folder serves as both paths the main window takes.
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    bool offen = true;
    QString feld;
    // Runs inside the box's modal loop: it starts a game, types 5, then presses Esc in the field.
    // It records the field's text before Esc and whether the box is still visible afterwards.
    auto esc = [&](TC_FORM_Info& info) {
        spielStarten(info, 10);
        info.C_EDTX_Versuch->setFocus();
        taste(info.C_EDTX_Versuch, Qt::Key_5, QStringLiteral("5"));
        feld = info.C_EDTX_Versuch->text();
        taste(info.C_EDTX_Versuch, Qt::Key_Escape, QStringLiteral("\x1b"));
        offen = info.isVisible();
        if (offen)
            info.close();   // end the modal loop even when Esc failed
    };
    // The answer must be registered before the trigger, because the trigger only returns after the
    // modal box closes.
    modalBeantworten<TC_FORM_Info>(esc);
    h.C_MItem_Info->trigger();
    // A "5" in the field shows that the field had focus and took keys, so the Esc that closed the
    // box came through the field.
    EXPECT_EQ(feld, QStringLiteral("5"));
    EXPECT_FALSE(offen);
}

TEST_F(Info, InfoBefehlZeigtDieBoxMitVersionDesProgramms)
{
    QTemporaryDir ordner;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    // The portable flag is set on the engine before the box opens, so the box shows the portable
    // hint.
    h.engine().V_BL_portabel = true;
    h.C_MItem_GruenGelb->trigger();  // dialogs take the display's colours: green on yellow
    QString version;
    bool portabel = false;
    QColor kontakt, hintergrund;
    // Records the version text, hint visibility and colours, then closes the box to end its modal
    // loop.
    auto ansehen = [&](TC_FORM_Info& info) {
        version = info.C_LB_Vetlon->text();
        portabel = info.C_LB_portable->isVisible();
        kontakt = info.C_LB_Kontakt->palette().color(QPalette::WindowText);
        hintergrund = info.palette().color(QPalette::Window);
        info.close();
    };
    modalBeantworten<TC_FORM_Info>(ansehen);
    h.C_MItem_Info->trigger();
    EXPECT_EQ(version, QStringLiteral("Vetlon - Version 19.00"));
    EXPECT_TRUE(portabel);
    // With green-on-yellow display colours, the contact link takes green (0,0x80,0) and the box
    // background takes yellow.
    EXPECT_EQ(kontakt, QColor(0, 0x80, 0));
    EXPECT_EQ(hintergrund, QColor(0xFF, 0xFF, 0));

    h.C_MItem_Dialogfenster->trigger();  // off: links in blue again
    modalBeantworten<TC_FORM_Info>(ansehen);
    h.C_MItem_Info->trigger();
    // Once dialog colours are off, the contact link falls back to pure blue.
    EXPECT_EQ(kontakt, QColor(0, 0, 255));
}

} // namespace
} // namespace vetlon
