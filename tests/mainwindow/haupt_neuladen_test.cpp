// The main window's reload after every change of the file, the countdown around the editor and
// the maintenance commands, and the end of the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "editing/editor.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "mainwindow/navigation.h"
#include "mainwindow/suche.h"
#include "platform/textdatei.h"
#include "support/fenstertest.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

const QString kKaputt = QStringLiteral("31.02.2024 Kaputt");

class HauptNeuladen : public FensterTest {
protected:
    // The standard file with the given lines below the header of the one-time block.
    void datei(const QStringList& einmalig)
    {
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        const int kopf = int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
        for (int i = 0; i < einmalig.size(); ++i)
            z.insert(kopf + 1 + i, einmalig[i]);
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
    }
    // The evaluation's warnings about faulty lines shown so far.
    int warnungen() const
    {
        int n = 0;
        for (const Box& b : meldungen.boxen)
            n += b.text.contains(QStringLiteral("Kaputt")) ? 1 : 0;
        return n;
    }
    static void countdownStarten(TC_FORM_Haupt& h)
    {
        h.V_IN_Timer = 30;
        h.V_ST_Timerart = QStringLiteral("Beenden");
        h.C_Timer_Haupt->start();
        h.C_MItem_TimerDeaktivieren->setEnabled(true);
    }
    // A new line at the top of the one-time block of the open editor.
    static void einfuegen(TC_FORM_Editor& e, const QString& zeile)
    {
        const int kopf = int(e.zeilen().indexOf(V_ST_Blocksyntax[BlockEinmalig]));
        e.C_RE_Vetlon->setTextCursor(QTextCursor(e.C_RE_Vetlon->document()->findBlockByNumber(kopf)));
        e.C_PSBT_leerzeileClick(e.C_PSBT_leerzeile);
        e.P_PasteFromClipboard(zeile, {});
    }
    // Clicks the button of the maintenance question box that comes up next.
    static void frageBeantworten(const QString& knopf)
    {
        QTimer::singleShot(0, [knopf] {
            if (auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : mb->buttons())
                    if (b->text() == knopf)
                        b->click();
        });
    }
    static void schliessen(TC_FORM_Editor* e)
    {
        e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// ---- the visible editor ------------------------------------------------------------------------------

TEST_F(HauptNeuladen, EditorGespeichertLaedtMitAlarmenVonHeuteUndZeigtWarnungenWieder)
{
    datei({kKaputt});
    meldungen.antworten = {IDCANCEL};  // no more warnings, please
    auto h = gezeigtesFenster();
    ASSERT_EQ(warnungen(), 1);
    h->C_MItem_Vor->trigger();  // the view shows next week, today is outside it
    ASSERT_EQ(warnungen(), 1);

    h->C_MItem_bearbeiten->trigger();
    ASSERT_TRUE(h->vetloneditor);
    TC_FORM_Editor* e = h->vetloneditor;
    einfuegen(*e, QStringLiteral("15.03.2024 ~11:00~ Zahnarzt"));
    meldungen.antworten = {IDYES};  // save the change
    schliessen(e);
    ASSERT_FALSE(h->vetloneditor);

    // The reload shows the warning again and collected today's alarm, though the view stays.
    EXPECT_EQ(warnungen(), 2);
    ASSERT_EQ(h->engine().V_RD_Alarme.anzahl(), 1);
    EXPECT_EQ(h->engine().V_RD_Alarme.zeit[0], 660);
    EXPECT_EQ(h->engine().anzeigefenster.beginn, h->engine().heute() + 7);
}

TEST_F(HauptNeuladen, EditorOeffnenStopptCountdownSchliesstSucheUndStelltWarnungenWiederHer)
{
    datei({});
    auto h = gezeigtesFenster();
    h->C_MItem_SuchenNach->trigger();
    ASSERT_TRUE(h->anzeigeteile->suche->dialogOffen());
    countdownStarten(*h);
    h->engine().V_IN_Fehlerdialog = 2;

    h->C_PSBT_Vetloneditor->click();
    ASSERT_TRUE(h->vetloneditor);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_FALSE(h->anzeigeteile->suche->dialogOffen());
    EXPECT_EQ(h->engine().V_IN_Fehlerdialog, 1);

    // Closed without a change: the silenced state comes back, no reload.
    schliessen(h->vetloneditor);
    EXPECT_EQ(h->engine().V_IN_Fehlerdialog, 2);
    EXPECT_EQ(h->focusWidget(), h->C_RE_VetlonAnzeige);
}

TEST_F(HauptNeuladen, OhneDateiImHauptfensterLaedtNachDemEditorAuchOhneSpeichern)
{
    // A folder in the file's place: the main window starts without a file.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("vetlon.dat")));
    auto h = gezeigtesFenster();
    ASSERT_FALSE(h->engine().V_BL_DateiGeladen);
    ASSERT_FALSE(h->C_PSBT_neu->isEnabled());

    // Put right outside the program; the editor then loads the file.
    ASSERT_TRUE(QDir(ordner.path()).rmdir(QStringLiteral("vetlon.dat")));
    datei({QStringLiteral("15.03.2024 Da")});
    h->C_MItem_bearbeiten->trigger();
    ASSERT_TRUE(h->vetloneditor);
    ASSERT_TRUE(h->vetloneditor->V_BL_EditorDateiGeladen);
    schliessen(h->vetloneditor);

    EXPECT_TRUE(h->engine().V_BL_DateiGeladen);
    EXPECT_TRUE(h->C_PSBT_neu->isEnabled());
    EXPECT_TRUE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("Da")));
}

// ---- delete elapsed and reactivate ---------------------------------------------------------------------

TEST_F(HauptNeuladen, WartungStopptCountdownUndGibtDerAnzeigeDenFokus)
{
    datei({QStringLiteral("~15.03.2024 Ruht")});
    auto h = gezeigtesFenster();
    struct Fall {
        QAction* befehl;
        bool gespeichert;
    } faelle[] = {
        {h->C_MItem_Verstrichene, false},  // nothing elapsed
        {h->C_MItem_Aktivieren, true},     // the line is active again
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl->objectName().toStdString());
        countdownStarten(*h);
        h->C_MCal_Kalender->setFocus();
        frageBeantworten(QStringLiteral("&Ja"));  // the reactivation's question
        f.befehl->trigger();
        EXPECT_FALSE(h->C_Timer_Haupt->isActive());
        EXPECT_EQ(h->focusWidget(), h->C_RE_VetlonAnzeige);
        EXPECT_EQ(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("15.03.2024 Ruht")), f.gespeichert);
    }
}

// ---- start ----------------------------------------------------------------------------------------------

TEST_F(HauptNeuladen, LoeschenBeimStartWertetEinmalAus)
{
    datei({QStringLiteral("01.03.2024 Vorbei"), kKaputt});
    QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Extras]\r\nC_MItem_LoeschenStart=1\r\n");
    ini.close();
    auto h = gezeigtesFenster();
    EXPECT_EQ(warnungen(), 1) << meldungen.texte().join(u'|').toStdString();
    EXPECT_FALSE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("01.03.2024 Vorbei")));
    EXPECT_FALSE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("Vorbei")));
}

// ---- the end ----------------------------------------------------------------------------------------------

TEST_F(HauptNeuladen, BeendenEndetDasProgrammAuchAusDemTray)
{
    datei({});
    auto h = gezeigtesFenster();
    int beendet = 0;
    QObject::connect(h.get(), &TC_FORM_Haupt::programmende, [&] { ++beendet; });
    const std::function<void()> starter[] = {
        [&] { h->C_KMItem_Beenden->trigger(); },  // the tray menu
        [&] { h->C_MItem_Ende->trigger(); },
        [&] {  // the countdown's last second
            countdownStarten(*h);
            h->V_IN_Timer = 1;
            h->C_Timer_HauptTimer(h->C_Timer_Haupt);
        },
    };
    for (size_t i = 0; i < std::size(starter); ++i) {
        SCOPED_TRACE(i);
        h->show();
        h->C_Timer_Alarm->start();
        h->hide();  // in the tray the window is hidden while the program runs on
        starter[i]();
        EXPECT_EQ(beendet, int(i) + 1);
        EXPECT_FALSE(h->C_Timer_Alarm->isActive());
    }
    EXPECT_TRUE(ini().contains("[Vetlonende]"));
}

TEST_F(HauptNeuladen, F12StopptDenCountdownUeberallImFenster)
{
    datei({});
    auto h = gezeigtesFenster();
    QApplication::setActiveWindow(h.get());
    for (QWidget* w : std::initializer_list<QWidget*>{h->C_MCal_Kalender, h->C_RE_VetlonAnzeige, h->C_PSBT_neu}) {
        SCOPED_TRACE(w->objectName().toStdString());
        countdownStarten(*h);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F12);
        EXPECT_FALSE(h->C_Timer_Haupt->isActive());
        EXPECT_EQ(h->windowTitle(), QStringLiteral("Vetlon"));
    }
}

} // namespace
} // namespace vetlon
