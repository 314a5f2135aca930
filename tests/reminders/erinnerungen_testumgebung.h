#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTimer>
#include <memory>

#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "support/fenstertest.h"

namespace vetlon {

// A main window in a fresh data folder on a fixed clock; the alarm timer is driven by hand.
class ErinnerungenTest : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        h = neuesFenster();
        h->C_Timer_Alarm->stop();
        e = h->erinnerungen;
    }
    void TearDown() override { h.reset(); }

    Auswertung& a() { return h->engine(); }
    void zeit(int stunde, int minute, QDate tag = QDate(2024, 3, 15)) { uhr.setzen(QDateTime(tag, QTime(stunde, minute))); }
    void tick(int stunde, int minute, QDate tag = QDate(2024, 3, 15))
    {
        zeit(stunde, minute, tag);
        e->C_Timer_AlarmTimer();
    }
    // The state after the last tick of a day that was seen until `letzte`.
    void gesehen(int letzte, bool neuerTag = false)
    {
        a().V_WD_letzteMinute = letzte;
        a().V_BL_neuerTag = neuerTag;
    }
    void nachholen(bool an) { h->C_MItem_AlarmNachholen->setChecked(an); }
    // An appointment file with the given lines in the one-time block, loaded.
    void datei(const QStringList& einmalig)
    {
        QByteArray text = "*\r\n*    Vetlon 19.00\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n"
                          "Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis\r\n";
        for (const QString& z : einmalig)
            text += z.toLatin1() + "\r\n";
        text += "@ E N D E\r\n";
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        ASSERT_TRUE(a().F_DateiLaden());
    }
    QString ini() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QList<TC_FORM_Alarm*> fenster() const
    {
        QList<TC_FORM_Alarm*> offen;
        for (TC_FORM_Alarm* f : e->alarmfenster())
            if (f->isVisible())
                offen << f;
        return offen;
    }
    // "title | text" of every open alarm window, one a line.
    std::string alarme() const
    {
        QStringList t;
        for (TC_FORM_Alarm* f : fenster())
            t << f->windowTitle() + QStringLiteral(" | ") + f->text();
        return t.join(u'\n').toStdString();
    }
    std::string boxen() const { return meldungen.texte().join(u'\n').toStdString(); }

    std::unique_ptr<TC_FORM_Haupt> h;
    Erinnerungen* e = nullptr;
};

} // namespace vetlon
