// Alarms, reminders and the alarm clock on the days the clocks change, in the program as main()
// builds it: started from its data folder on a clock that runs on, ticked every 20 seconds, the
// view switched (and so the day evaluated again) every five minutes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimeEdit>
#include <QLineEdit>
#include <QTimer>
#include <QTimeZone>

#include "evaluation/alarmzeit.h"
#include "evaluation/tabellen.h"
#include "evaluation/tagnummer.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "reminders/wecker.h"
#include "support/fenstertest.h"
#include "support/fensterpruefung.h"
#include "support/zeitzone.h"

namespace vetlon {
namespace {

QDateTime utc(int jahr, int monat, int tag, int stunde, int minute, int sekunde = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute, sekunde), Qt::UTC);
}

// What vetlon.ini says about the last run: nothing (a first start), a run that ended yesterday,
// or one that ended today at a wall-clock minute.
struct Ende {
    enum { Keins, Gestern, Heute } art = Keins;
    int minute = 0;
};
constexpr Ende kKeinIni{Ende::Keins};
constexpr Ende kGestern{Ende::Gestern};
constexpr Ende heuteUm(int stunde, int minute) { return {Ende::Heute, stunde * 60 + minute}; }

struct Fall {
    const char* name;
    const char* zone;
    QDate tag;        // the day of the alarms
    int stunde;       // the changed hour on the wall clock
    Ende ende;
    QDateTime start, bis;
    QDateTime schlafVon, schlafBis;   // no tick in between (the computer asleep)
    const char* erwartet;             // "wall time offset text" of each alarm window as it opened
    // Reminders set with the alarm clock dialog at start: a minute before the changed hour
    // ("E0159"), at its first minute ("E0200") and an hour later ("E0300").
    bool erinnerungen = false;
};

// The alarms of the day: ten minutes and one minute before the changed hour, five inside it (its
// first minute, one of them weekly), at the hour after it and five minutes later.
QByteArray vetlondatei(const QDate& tag, int H)
{
    auto zeit = [](int minute) { return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QChar(u'0')).arg(minute % 60, 2, 10, QChar(u'0')); };
    auto einmalig = [&](int minute) {
        return tag.toString(QStringLiteral("dd.MM.yyyy ~")) + zeit(minute) + QStringLiteral("~ A") + zeit(minute).remove(u':');
    };
    const int h = H * 60;
    const QStringList zeilen{
        QStringLiteral("*"), QStringLiteral("*    Vetlon 19.00"), QStringLiteral("*"), QStringLiteral("*"),
        QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"),
        V_ST_Blocksyntax[BlockWoechentlich], QStringLiteral("SO ~") + zeit(h + 40) + QStringLiteral("~ W") + zeit(h + 40).remove(u':'),
        QStringLiteral("@ E N D E"),
        V_ST_Blocksyntax[BlockEinmalig], einmalig(h - 10), einmalig(h - 1), einmalig(h),
        einmalig(h + 10), einmalig(h + 30), einmalig(h + 50), einmalig(h + 60), einmalig(h + 65),
        QStringLiteral("@ E N D E")};
    return zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// The main window started at a moment, its alarm timer ticked by the test itself.
class UmstellungsTest : public FensterTest {
protected:
    std::unique_ptr<TC_FORM_Haupt> gezeigtesFenster(const QDateTime& start)
    {
        uhr.setzen(start.toLocalTime());
        auto h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->resize(900, 600);
        h->show();
        QCoreApplication::processEvents();
        return h;
    }
};

class Uhrumstellung : public UmstellungsTest, public ::testing::WithParamInterface<Fall> {
protected:
    void dateienAnlegen(const Fall& f)
    {
        QFile dat(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
        dat.write(vetlondatei(f.tag, f.stunde));
        dat.close();
        if (f.ende.art == Ende::Keins)
            return;
        // The alarm clock, armed at the first minute of the changed hour by an earlier run.
        const QByteArray wecker = "[Wecker]\r\nWeckerzustand=1\r\nWeckzeit=" + QByteArray::number(f.stunde * 60)
                                  + "\r\nWecknachricht=Wecker\r\n";
        const double wert = f.ende.art == Ende::Gestern ? tagAusDatum(f.tag) - 1 + 0.5
                                                         : tagAusDatum(f.tag) + f.ende.minute / 1440.0;
        QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(wecker + "[Vetlonende]\r\nVetlonende=" + QByteArray::number(wert, 'g', 15).replace('.', ',') + "\r\n");
    }

    // A reminder at `minute` set as a user sets it: Ctrl+W, the time, "Erinnerung statt Wecker
    // nutzen", OK.
    void erinnerungStellen(TC_FORM_Haupt& h, int minute, const QString& text)
    {
        h.activateWindow();
        QCoreApplication::processEvents();
        const bool gezeigt = imNaechstenDialog([&] { QTest::keyClick(&h, Qt::Key_W, Qt::ControlModifier); },
                                               [&](QDialog& d) {
                                                   auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
                                                   w.C_DTP_Weckzeit->setTime(minuteAlsZeit(minute));
                                                   w.C_EDTX_Nachricht->setText(text);
                                                   QTest::mouseClick(w.C_RDBT_Erinnerung, Qt::LeftButton);
                                                   QTest::mouseClick(w.C_PSBT_Ok, Qt::LeftButton);
                                               });
        ASSERT_TRUE(gezeigt);
    }
};

TEST_P(Uhrumstellung, JederAlarmKommtEinmal)
{
    const Fall& f = GetParam();
    const Zeitzone zone(f.zone);
    dateienAnlegen(f);
    auto h = gezeigtesFenster(f.start);
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    if (f.erinnerungen) {
        const int stunde = f.stunde * 60;
        for (const int minute : {stunde - 1, stunde, stunde + 60})
            erinnerungStellen(*h, minute, minuteAlsZeit(minute).toString(QStringLiteral("'E'hhmm")));
        ASSERT_EQ(h->erinnerungen->V_RD_Erinnerungen.anzahl(), 3);
    }

    QStringList ausgeloest;
    qsizetype gezeigt = 0;
    for (QDateTime t = f.start; t <= f.bis; t = t.addSecs(20)) {
        if (f.schlafVon.isValid() && t >= f.schlafVon && t < f.schlafBis)
            continue;
        const QDateTime ort = t.toLocalTime();
        uhr.setzen(ort);
        if (t.time().minute() % 5 == 0 && t.time().second() < 20) {
            h->C_TC_Vetlonansicht->setCurrentIndex(1);
            h->C_TC_Vetlonansicht->setCurrentIndex(0);
        }
        h->erinnerungen->C_Timer_AlarmTimer();
        const QList<TC_FORM_Alarm*> fenster = h->erinnerungen->alarmfenster();
        for (; gezeigt < fenster.size(); ++gezeigt)
            ausgeloest << ort.toString(QStringLiteral("hh:mm"))
                              + QString::asprintf("%+d ", ort.offsetFromUtc() / 3600)
                              + fenster[gezeigt]->text().remove(QStringLiteral("Heute "));
    }
    EXPECT_EQ(ausgeloest.join(QStringLiteral(" | ")).toStdString(), f.erwartet);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// Europe/Berlin: 25.10.2026 03:00 summer time becomes 02:00 winter time at 01:00 UTC, and
// 29.03.2026 02:00 winter time becomes 03:00 at 01:00 UTC. America/New_York: 01.11.2026 02:00
// becomes 01:00 at 06:00 UTC, and 08.03.2026 02:00 becomes 03:00 at 07:00 UTC.
// Pacific/Kiritimati (UTC+14) changes no clock: the same alarms come at their times.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Uhrumstellung,
    ::testing::Values(
        // Autumn: started before the repeated hour and running through it, every alarm inside
        // it comes at its first pass.
        Fall{"BerlinHerbstDurchgelaufen", "Europe/Berlin", {2026, 10, 25}, 2, kGestern,
             utc(2026, 10, 24, 23, 45), utc(2026, 10, 25, 2, 10), {}, {},
             "01:50+2 A0150 | 01:59+2 A0159 | 01:59+2 E0159 | 02:00+2 Wecker | 02:00+2 A0200 | "
             "02:00+2 E0200 | 02:10+2 A0210 | 02:30+2 A0230 | 02:40+2 W0240 | 02:50+2 A0250 | "
             "03:00+1 A0300 | 03:00+1 E0300 | 03:05+1 A0305", true},
        // A first start in its first pass.
        Fall{"BerlinHerbstErsterDurchgangOhneIni", "Europe/Berlin", {2026, 10, 25}, 2, kKeinIni,
             utc(2026, 10, 25, 0, 5), utc(2026, 10, 25, 2, 10), {}, {},
             "02:05+2 Verpasst: A0150 | 02:05+2 Verpasst: A0159 | 02:05+2 Verpasst: A0200 | "
             "02:10+2 A0210 | 02:30+2 A0230 | 02:40+2 W0240 | 02:50+2 A0250 | 03:00+1 A0300 | "
             "03:05+1 A0305"},
        // A first start in its second pass: the alarms of the hour come in the second pass.
        Fall{"BerlinHerbstZweiterDurchgangOhneIni", "Europe/Berlin", {2026, 10, 25}, 2, kKeinIni,
             utc(2026, 10, 25, 1, 9, 45), utc(2026, 10, 25, 2, 10), {}, {},
             "02:09+1 Verpasst: A0150 | 02:09+1 Verpasst: A0159 | 02:09+1 Verpasst: A0200 | "
             "02:10+1 A0210 | 02:30+1 A0230 | 02:40+1 W0240 | 02:50+1 A0250 | 03:00+1 A0300 | "
             "03:05+1 A0305"},
        // Started in the second pass after a run that ended at 02:20 in the first: the alarm
        // clock's 02:00 has passed in both passes since, so it waits for the next day.
        Fall{"BerlinHerbstZweiterDurchgangNachLaufBis0220", "Europe/Berlin", {2026, 10, 25}, 2, heuteUm(2, 20),
             utc(2026, 10, 25, 1, 5), utc(2026, 10, 25, 2, 10), {}, {},
             "02:30+1 A0230 | 02:40+1 W0240 | 02:50+1 A0250 | 03:00+1 A0300 | 03:05+1 A0305"},
        // Asleep from 02:20 summer time to 02:35 winter time: caught up on waking is only what
        // neither pass showed and the second has passed as well.
        Fall{"BerlinHerbstUeberDieUmstellungGeschlafen", "Europe/Berlin", {2026, 10, 25}, 2, kGestern,
             utc(2026, 10, 24, 23, 45), utc(2026, 10, 25, 2, 10), utc(2026, 10, 25, 0, 20), utc(2026, 10, 25, 1, 35),
             "01:50+2 A0150 | 01:59+2 A0159 | 02:00+2 Wecker | 02:00+2 A0200 | 02:10+2 A0210 | "
             "02:35+1 Verpasst: A0230 | 02:40+1 W0240 | 02:50+1 A0250 | 03:00+1 A0300 | 03:05+1 A0305"},
        // Spring: every alarm, reminder and the alarm clock from the first to the last skipped
        // minute comes once, with the change; a minute before it comes at its time.
        Fall{"BerlinFruehjahrDurchgelaufen", "Europe/Berlin", {2026, 3, 29}, 2, kGestern,
             utc(2026, 3, 29, 0, 45), utc(2026, 3, 29, 1, 10), {}, {},
             "01:50+1 A0150 | 01:59+1 A0159 | 01:59+1 E0159 | 03:00+2 Wecker | 03:00+2 W0240 | "
             "03:00+2 A0200 | 03:00+2 A0210 | 03:00+2 A0230 | 03:00+2 A0250 | 03:00+2 A0300 | "
             "03:00+2 E0200 | 03:00+2 E0300 | 03:05+2 A0305", true},
        Fall{"BerlinFruehjahrZurUmstellungGestartet", "Europe/Berlin", {2026, 3, 29}, 2, heuteUm(1, 59),
             utc(2026, 3, 29, 1, 0, 20), utc(2026, 3, 29, 1, 10), {}, {},
             "03:00+2 Wecker | 03:00+2 W0240 | 03:00+2 A0200 | 03:00+2 A0210 | 03:00+2 A0230 | "
             "03:00+2 A0250 | 03:00+2 A0300 | 03:05+2 A0305"},
        Fall{"BerlinFruehjahrNachDerUmstellungGestartet", "Europe/Berlin", {2026, 3, 29}, 2, heuteUm(1, 59),
             utc(2026, 3, 29, 1, 2), utc(2026, 3, 29, 1, 10), {}, {},
             "03:02+2 Verpasst: Wecker | 03:02+2 Verpasst: W0240 | 03:02+2 Verpasst: A0200 | "
             "03:02+2 Verpasst: A0210 | 03:02+2 Verpasst: A0230 | 03:02+2 Verpasst: A0250 | "
             "03:02+2 Verpasst: A0300 | 03:05+2 A0305"},
        Fall{"NewYorkHerbstDurchgelaufen", "America/New_York", {2026, 11, 1}, 1, kGestern,
             utc(2026, 11, 1, 4, 45), utc(2026, 11, 1, 7, 10), {}, {},
             "00:50-4 A0050 | 00:59-4 A0059 | 00:59-4 E0059 | 01:00-4 Wecker | 01:00-4 A0100 | "
             "01:00-4 E0100 | 01:10-4 A0110 | 01:30-4 A0130 | 01:40-4 W0140 | 01:50-4 A0150 | "
             "02:00-5 A0200 | 02:00-5 E0200 | 02:05-5 A0205", true},
        Fall{"NewYorkHerbstZweiterDurchgangOhneIni", "America/New_York", {2026, 11, 1}, 1, kKeinIni,
             utc(2026, 11, 1, 6, 9, 45), utc(2026, 11, 1, 7, 10), {}, {},
             "01:09-5 Verpasst: A0050 | 01:09-5 Verpasst: A0059 | 01:09-5 Verpasst: A0100 | "
             "01:10-5 A0110 | 01:30-5 A0130 | 01:40-5 W0140 | 01:50-5 A0150 | 02:00-5 A0200 | "
             "02:05-5 A0205"},
        Fall{"NewYorkHerbstZweiterDurchgangNachLaufBis0120", "America/New_York", {2026, 11, 1}, 1, heuteUm(1, 20),
             utc(2026, 11, 1, 6, 5), utc(2026, 11, 1, 7, 10), {}, {},
             "01:30-5 A0130 | 01:40-5 W0140 | 01:50-5 A0150 | 02:00-5 A0200 | 02:05-5 A0205"},
        Fall{"NewYorkFruehjahrDurchgelaufen", "America/New_York", {2026, 3, 8}, 2, kGestern,
             utc(2026, 3, 8, 6, 45), utc(2026, 3, 8, 7, 10), {}, {},
             "01:50-5 A0150 | 01:59-5 A0159 | 01:59-5 E0159 | 03:00-4 Wecker | 03:00-4 W0240 | "
             "03:00-4 A0200 | 03:00-4 A0210 | 03:00-4 A0230 | 03:00-4 A0250 | 03:00-4 A0300 | "
             "03:00-4 E0200 | 03:00-4 E0300 | 03:05-4 A0305", true},
        Fall{"KiritimatiDurchgelaufen", "Pacific/Kiritimati", {2026, 10, 25}, 2, kGestern,
             utc(2026, 10, 24, 11, 45), utc(2026, 10, 24, 13, 10), {}, {},
             "01:50+14 A0150 | 01:59+14 A0159 | 01:59+14 E0159 | 02:00+14 Wecker | 02:00+14 A0200 | "
             "02:00+14 E0200 | 02:10+14 A0210 | 02:30+14 A0230 | 02:40+14 W0240 | 02:50+14 A0250 | "
             "03:00+14 A0300 | 03:00+14 E0300 | 03:05+14 A0305", true},
        Fall{"KiritimatiOhneIniGestartet", "Pacific/Kiritimati", {2026, 10, 25}, 2, kKeinIni,
             utc(2026, 10, 24, 12, 9, 45), utc(2026, 10, 24, 13, 10), {}, {},
             "02:09+14 Verpasst: A0150 | 02:09+14 Verpasst: A0159 | 02:09+14 Verpasst: A0200 | "
             "02:10+14 A0210 | 02:30+14 A0230 | 02:40+14 W0240 | 02:50+14 A0250 | 03:00+14 A0300 | "
             "03:05+14 A0305"},
        Fall{"KiritimatiNachLaufBis0220", "Pacific/Kiritimati", {2026, 10, 25}, 2, heuteUm(2, 20),
             utc(2026, 10, 24, 12, 25), utc(2026, 10, 24, 13, 10), {}, {},
             "02:30+14 A0230 | 02:40+14 W0240 | 02:50+14 A0250 | 03:00+14 A0300 | 03:05+14 A0305"}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The first skipped minute as a user meets it, in Europe/Berlin on 29.03.2026: an appointment
// at 02:00, an alarm clock at 02:00 and a 01:30 alarm snoozed by 30 minutes, the program running
// from midnight with Ctrl+H now and then. Nothing of 02:00 comes before the change, and each
// comes once at 03:00, with catching up on and off.
class ErsteUebersprungeneMinute : public UmstellungsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ErsteUebersprungeneMinute, KommtEinmalMitDerUmstellung)
{
    const bool nachholen = GetParam();
    const Zeitzone zone("Europe/Berlin");
    const QStringList zeilen{QStringLiteral("*"), QStringLiteral("*    Vetlon 19.00"), QStringLiteral("*"),
                             QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"),
                             QStringLiteral("*"), V_ST_Blocksyntax[BlockEinmalig], QStringLiteral("29.03.2026 ~01:30~ S0130"),
                             QStringLiteral("29.03.2026 ~02:00~ S0200"), QStringLiteral("@ E N D E")};
    QFile dat(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
    dat.write(zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    dat.close();
    QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Extras]\r\nC_MItem_AlarmNachholen=" + QByteArray(nachholen ? "1" : "0")
              + "\r\n[Wecker]\r\nWeckerzustand=1\r\nWeckzeit=120\r\nWecknachricht=Wecker 0200\r\n"
                "[Vetlonende]\r\nVetlonende=46109,99\r\n");   // 28.03.2026 23:45
    ini.close();

    const QDateTime start = utc(2026, 3, 28, 23, 0, 20);   // 00:00:20 winter time
    auto h = gezeigtesFenster(start);
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);

    QStringList ausgeloest;
    for (QDateTime t = start; t <= utc(2026, 3, 29, 1, 5); t = t.addSecs(20)) {
        const QDateTime ort = t.toLocalTime();
        uhr.setzen(ort);
        if (t.time().minute() % 10 == 0 && t.time().second() < 20) {
            h->activateWindow();
            QCoreApplication::processEvents();
            QTest::keyClick(h.get(), Qt::Key_H, Qt::ControlModifier);
        }
        h->erinnerungen->C_Timer_AlarmTimer();
        // A snoozed window is freed once closed: each is counted when it first shows.
        for (TC_FORM_Alarm* f : h->erinnerungen->alarmfenster()) {
            if (f->property("gezaehlt").toBool())
                continue;
            f->setProperty("gezaehlt", true);
            ausgeloest << ort.toString(QStringLiteral("hh:mm ")) + f->windowTitle() + QStringLiteral(": ") + f->text();
            if (f->windowTitle() == QLatin1String("Alarmmeldung von Vetlon") && f->text() == QLatin1String("Heute S0130")) {
                QTest::keyClick(f->C_CMBX_Erinnern, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(f->C_CMBX_Erinnern, QStringLiteral("30"));
                QTest::mouseClick(f->C_PSBT_Erinnern, Qt::LeftButton);
            }
        }
    }
    EXPECT_EQ(ausgeloest.join(u'\n').toStdString(),
              "01:30 Alarmmeldung von Vetlon: Heute S0130\n"
              "03:00 > > Vetlon - Wecker < <: Wecker 0200\n"
              "03:00 Alarmmeldung von Vetlon: Heute S0200\n"
              "03:00 Erinnerung von Vetlon: Heute S0130");
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Nachholen, ErsteUebersprungeneMinute, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "An" : "Aus"; });

} // namespace
} // namespace vetlon
