// A middle click pastes the X selection. On a display where no program owns it (a fresh session)
// nothing goes in, and no text control of the program falls over. Only a real X server has a
// selection: these tests run under Xvfb (ctest entry MittelklickUnterX).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTextCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "editing/veingabe.h"
#include "reminders/wecker.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "support/fensterpruefung.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

class Mittelklick : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        if (!QGuiApplication::clipboard()->supportsSelection())
            GTEST_SKIP() << "the platform has no selection clipboard";
        h = gezeigtesFenster();
        h->C_Timer_Alarm->stop();
    }
    void TearDown() override { h.reset(); }

    // The alarm clock's window, as the alarm timer opens it at the alarm time.
    TC_FORM_Alarm* alarmfenster()
    {
        h->V_BL_Weckerzustand = true;
        h->V_WD_Weckzeit = 10 * 60;
        h->einstellungen.werte.V_ST_Wecknachricht = QStringLiteral("Zahnarzt");
        h->erinnerungen->C_Timer_AlarmTimer();
        QCoreApplication::processEvents();
        return h->erinnerungen->alarmfenster().isEmpty() ? nullptr : h->erinnerungen->alarmfenster().last();
    }

    static void klicken(QWidget* w) { QTest::mouseClick(w, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5)); }

    std::unique_ptr<TC_FORM_Haupt> h;
};

// The alarm window's text and its minutes, the entry dialog's text and date fields: with no
// selection owner a middle click puts nothing in and ends nothing.
TEST_F(Mittelklick, OhneAuswahlBesitzerFuegtNichtsEin)
{
    TC_FORM_Alarm* f = alarmfenster();
    ASSERT_NE(f, nullptr);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    klicken(f->C_RE_Alarm->viewport());
    klicken(f->C_CMBX_Erinnern->lineEdit());
    EXPECT_EQ(f->C_RE_Alarm->toPlainText(), QStringLiteral("Zahnarzt"));
    EXPECT_EQ(f->C_CMBX_Erinnern->currentText(), QStringLiteral("5"));

    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
        auto& e = dynamic_cast<TC_FORM_VEingabe&>(d);
        e.C_EDTX_Text1->setText(QStringLiteral("Chorprobe"));
        const QString datum = e.C_DTP_Datum->text();
        klicken(e.C_EDTX_Text1);
        klicken(e.C_DTP_Datum->findChild<QLineEdit*>());
        EXPECT_EQ(e.C_EDTX_Text1->text(), QStringLiteral("Chorprobe"));
        EXPECT_EQ(e.C_DTP_Datum->text(), datum);
    }));
    f->close();
}

// Where a program owns the selection, the middle click pastes it as before.
TEST_F(Mittelklick, MitAuswahlFuegtSieEin)
{
    TC_FORM_Alarm* f = alarmfenster();
    ASSERT_NE(f, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("morgen "), QClipboard::Selection);
    QTest::mouseClick(f->C_RE_Alarm->viewport(), Qt::MiddleButton, Qt::NoModifier,
                      f->C_RE_Alarm->cursorRect(QTextCursor(f->C_RE_Alarm->document())).center());
    EXPECT_EQ(f->C_RE_Alarm->toPlainText(), QStringLiteral("morgen Zahnarzt"));
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    f->close();
}

// Into a time field the selection goes as if typed, as a paste from the clipboard does.
TEST_F(Mittelklick, InsZeitfeldWieGetippt)
{
    meldungen.standardantwort = IDYES;
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
        QLineEdit* z = w.C_DTP_Weckzeit->findChild<QLineEdit*>();
        QGuiApplication::clipboard()->setText(QStringLiteral(" 18.30 "), QClipboard::Selection);
        z->clear();
        QTest::mouseClick(z, Qt::MiddleButton, Qt::NoModifier, QPoint(3, z->height() / 2));
        EXPECT_EQ(z->text(), QStringLiteral("1830"));
        EXPECT_EQ(w.C_DTP_Weckzeit->time(), QTime(18, 30));
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        QTest::keyClick(w.C_DTP_Weckzeit, Qt::Key_Return);
    }));
    EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, 18 * 60 + 30);
}

} // namespace
} // namespace vetlon
