// Times are taken as typed in every time field of the program, also over a time selected with
// Ctrl+A: the typed time, or a beep and the field's last valid time. Never a third time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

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

// Pasted with Ctrl+V: read as if the text were typed, without the blanks around it.
const Fall kEingefuegt[] = {
    {" 18:30 ", QTime(18, 30)},
    {"18.30", QTime(18, 30)},
    {"8:30", QTime(8, 30)},
    {"1830", QTime(18, 30)},
    {"\t18:30\n", QTime(18, 30)},
    {"18:30 Uhr", QTime(18, 30)},   // typed, the word goes no further than the full field
    {"Uhr", std::nullopt},
    {"18", std::nullopt},
    {"24:00", std::nullopt},
    {"8.30", std::nullopt},          // typed, "830": no time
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

    // As the user does it: a click into the time, Ctrl+V with `text` on the clipboard, and Enter
    // unless the paste was refused (the dialog stays open then).
    static void einfuegen(QTimeEdit* feld, const QString& text, bool enter)
    {
        QLineEdit* z = feld->findChild<QLineEdit*>();
        feld->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(feld->window()));
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        if (enter)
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

    // Each case through the entry dialog's alarm time: the line written holds the time taken,
    // or no line is written after a refused time.
    void alarmzeitenPruefen(const std::vector<Fall>& faelle, const QString& vorsatz,
                            const std::function<void(QTimeEdit*, const Fall&)>& eingeben)
    {
        QChar kennung = u'A';
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.getippt);
            meldungen.toene.clear();
            meldungen.boxen.clear();
            meldungen.standardantwort = IDYES;   // an alarm before now is set all the same
            // A text without a time in it, which would set the alarm time itself.
            const QString text = vorsatz + kennung;
            kennung = QChar(kennung.unicode() + 1);
            ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
                auto& e = dynamic_cast<TC_FORM_VEingabe&>(d);
                QTest::keyClicks(e.C_EDTX_Text1, text);
                QTest::mouseClick(e.C_CHBX_Alarm, Qt::LeftButton);
                ASSERT_TRUE(e.C_DTP_Alarm->isEnabled());
                const QTime vorher = e.C_DTP_Alarm->time();
                eingeben(e.C_DTP_Alarm, f);
                if (!f.ergibt)
                    abgewiesen(d, e.C_DTP_Alarm, vorher);
            }));
            if (f.ergibt)
                EXPECT_TRUE(datei().contains((QStringLiteral("~") + f.ergibt->toString(QStringLiteral("HH:mm"))
                                              + QStringLiteral("~ ") + text)
                                                 .toUtf8()))
                    << datei().toStdString();
            else
                EXPECT_FALSE(datei().contains(text.toUtf8()));
        }
    }

    // Each case through the alarm clock: the stored alarm time is the time taken, or stays.
    void weckzeitenPruefen(const std::vector<Fall>& faelle, const std::function<void(QTimeEdit*, const Fall&)>& eingeben)
    {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.getippt);
            meldungen.toene.clear();
            meldungen.boxen.clear();
            meldungen.standardantwort = IDYES;   // a time more than 12 hours ahead is set all the same
            int gespeichert = -1;
            ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
                auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
                gespeichert = h->einstellungen.werte.V_WD_Weckzeit;
                const QTime vorher = w.C_DTP_Weckzeit->time();
                eingeben(w.C_DTP_Weckzeit, f);
                if (!f.ergibt)
                    abgewiesen(d, w.C_DTP_Weckzeit, vorher);
            }));
            if (f.ergibt)
                EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, f.ergibt->hour() * 60 + f.ergibt->minute());
            else
                EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, gespeichert);
        }
    }

    static void getippt(QTimeEdit* feld, const Fall& f) { tippen(feld, QString::fromLatin1(f.getippt)); }
    static void eingefuegt(QTimeEdit* feld, const Fall& f)
    {
        einfuegen(feld, QString::fromLatin1(f.getippt), f.ergibt.has_value());
    }

    std::unique_ptr<TC_FORM_Haupt> h;
};

TEST_F(Zeitfelder, AlarmzeitDesNeuenVetlons)
{
    alarmzeitenPruefen({std::begin(kFaelle), std::end(kFaelle)}, QStringLiteral("Termin "), getippt);
}

TEST_F(Zeitfelder, WeckzeitDesWeckers)
{
    weckzeitenPruefen({std::begin(kFaelle), std::end(kFaelle)}, getippt);
}

TEST_F(Zeitfelder, EingefuegteAlarmzeitDesNeuenVetlons)
{
    alarmzeitenPruefen({std::begin(kEingefuegt), std::end(kEingefuegt)}, QStringLiteral("Eingefuegt "), eingefuegt);
}

TEST_F(Zeitfelder, EingefuegteWeckzeitDesWeckers)
{
    weckzeitenPruefen({std::begin(kEingefuegt), std::end(kEingefuegt)}, eingefuegt);
}

// The field's own menu (right click, "Einfügen") pastes as Ctrl+V does.
TEST_F(Zeitfelder, EinfuegenAusDemMenue)
{
    meldungen.standardantwort = IDYES;
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
        QLineEdit* z = w.C_DTP_Weckzeit->findChild<QLineEdit*>();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
        QGuiApplication::clipboard()->setText(QStringLiteral(" 18.30 "));
        bool gewaehlt = false;
        QTimer::singleShot(0, &d, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menue, nullptr);
            for (QAction* a : menue->actions())
                if (a->text().remove(u'&').startsWith(QStringLiteral("Einfügen"))
                    || a->text().remove(u'&').startsWith(QStringLiteral("Paste"))) {
                    gewaehlt = true;
                    a->trigger();
                }
            menue->close();
        });
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, z->rect().center(), z->mapToGlobal(z->rect().center()));
        QApplication::sendEvent(z, &rechts);
        EXPECT_TRUE(QTest::qWaitFor([&] { return gewaehlt; }, 2000));
        EXPECT_EQ(w.C_DTP_Weckzeit->time(), QTime(18, 30));
        QTest::keyClick(w.C_DTP_Weckzeit, Qt::Key_Return);
    }));
    EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, 18 * 60 + 30);
    EXPECT_TRUE(meldungen.toene.isEmpty());
}

// A time half typed stays as it is while the cursor moves through it, to be finished there.
TEST_F(Zeitfelder, HalbGetippteZeitBleibtBeimCursorwandern)
{
    meldungen.standardantwort = IDYES;
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
        QTimeEdit* feld = w.C_DTP_Weckzeit;
        QLineEdit* z = feld->findChild<QLineEdit*>();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
        QTest::keyClicks(feld, QStringLiteral("8:3"));
        for (Qt::Key k : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_End}) {
            QTest::keyClick(feld, k);
            EXPECT_EQ(z->text(), QStringLiteral("8:3")) << k;
        }
        QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClick(feld, Qt::Key_1);
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_0);
        EXPECT_EQ(z->text(), QStringLiteral("18:30"));
        QTest::keyClick(feld, Qt::Key_Return);
    }));
    EXPECT_EQ(h->einstellungen.werte.V_WD_Weckzeit, 18 * 60 + 30);
    EXPECT_TRUE(meldungen.toene.isEmpty());
}

} // namespace
} // namespace vetlon
