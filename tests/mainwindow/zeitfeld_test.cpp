// Times are taken as typed in every time field of the program, also over a time selected with
// Ctrl+A: the typed time, or a beep and the field's last valid time. Never a third time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <optional>

#include "editing/veingabe.h"
#include "reminders/wecker.h"
#include "support/fensterpruefung.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

struct Fall {
    const char* getippt;
    std::optional<QTime> ergibt;   // empty: refused with a beep, the last valid time stays
};

const Fall kFaelle[] = {
    {"18:30", QTime(18, 30)},
    {"1830", QTime(18, 30)},
    {"8:05", QTime(8, 5)},
    {"00:00", QTime(0, 0)},
    {"23:59", QTime(23, 59)},
    {"24:00", std::nullopt},
    {"2561", std::nullopt},
    {"12:60", std::nullopt},
    {"18:3", std::nullopt},
};

class Zeitfelder : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { h.reset(); }

    // As the user does it: a click into the time, Ctrl+A, the time typed, Enter.
    static void tippen(QTimeEdit* feld, const QString& text)
    {
        QLineEdit* z = feld->findChild<QLineEdit*>();
        // Under a window manager the dialog takes the focus only once it is active.
        feld->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // After a refused time: one beep, no box, the dialog still open and the field showing the
    // time it had before.
    void abgewiesen(QDialog& d, QTimeEdit* feld, const QTime& vorher)
    {
        EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Standard});
        EXPECT_TRUE(meldungen.boxen.isEmpty());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(feld->time(), vorher);
        EXPECT_EQ(feld->findChild<QLineEdit*>()->text(), vorher.toString(QStringLiteral("HH:mm")));
        d.reject();
    }

    QByteArray datei() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<TC_FORM_Haupt> h;
};

TEST_F(Zeitfelder, AlarmzeitDesNeuenVetlons)
{
    QChar kennung = u'A';
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.getippt);
        meldungen.toene.clear();
        meldungen.boxen.clear();
        meldungen.standardantwort = IDYES;   // an alarm before now is set all the same
        // A text without a time in it, which would set the alarm time itself.
        const QString text = QStringLiteral("Termin ") + kennung;
        kennung = QChar(kennung.unicode() + 1);
        ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
            auto& e = dynamic_cast<TC_FORM_VEingabe&>(d);
            QTest::keyClicks(e.C_EDTX_Text1, text);
            QTest::mouseClick(e.C_CHBX_Alarm, Qt::LeftButton);
            ASSERT_TRUE(e.C_DTP_Alarm->isEnabled());
            const QTime vorher = e.C_DTP_Alarm->time();
            tippen(e.C_DTP_Alarm, QString::fromLatin1(f.getippt));
            if (!f.ergibt)
                abgewiesen(d, e.C_DTP_Alarm, vorher);
        }));
        if (f.ergibt)
            EXPECT_TRUE(datei().contains(
                (QStringLiteral("~") + f.ergibt->toString(QStringLiteral("HH:mm")) + QStringLiteral("~ ") + text).toUtf8()))
                << datei().toStdString();
        else
            EXPECT_FALSE(datei().contains(text.toUtf8()));
    }
}

TEST_F(Zeitfelder, WeckzeitDesWeckers)
{
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.getippt);
        meldungen.toene.clear();
        meldungen.boxen.clear();
        meldungen.standardantwort = IDYES;   // a time more than 12 hours ahead is set all the same
        int gespeichert = -1;
        ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
            auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
            gespeichert = h->einstellungen.werte.V_WD_Weckzeit;
            const QTime vorher = w.C_DTP_Weckzeit->time();
            tippen(w.C_DTP_Weckzeit, QString::fromLatin1(f.getippt));
            if (!f.ergibt)
                abgewiesen(d, w.C_DTP_Weckzeit, vorher);
        }));
        if (f.ergibt)
            EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, f.ergibt->hour() * 60 + f.ergibt->minute());
        else
            EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, gespeichert);
    }
}

} // namespace
} // namespace vetlon
