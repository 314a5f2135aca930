// Ending the program while a step waits in a nested loop: a question, a file dialog, the
// download, an entry dialog, the editor's save question, the maintenance questions, the alarm
// clock. The program runs as main() runs it, message boxes wait in real nested loops, and the
// end comes the way the countdown, the tray menu and the window manager bring it. The program
// must end, write its settings once and touch nothing freed (the sanitizer build checks that).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "editing/editor.h"
#include "evaluation/standarddatei.h"
#include "mainwindow/haupt.h"
#include "platform/gui/qtmeldungen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "support/kindprozess.h"
#include "support/modal.h"
#include "support/schleifenmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"
#include "support/testserver.h"

namespace vetlon {
namespace {

// The ways the program ends from outside whatever is running: the countdown, the tray menu, the
// window manager's close, and the session's end (SIGTERM).
enum class Ende { Countdown, TrayBeenden, Fensterschliessen, Sitzungsende };

const char* name(Ende e)
{
    switch (e) {
    case Ende::Countdown: return "Countdown";
    case Ende::TrayBeenden: return "Tray-Beenden";
    case Ende::Fensterschliessen: return "Fenster schließen";
    case Ende::Sitzungsende: return "SIGTERM";
    }
    return "";
}

class Programmende : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2024, 3, 15, 10, 0);
        // An elapsed one-time appointment and a deactivated one, for the maintenance questions.
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        const int kopf = int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
        z.insert(kopf + 1, QStringLiteral("01.03.2024 Vorbei"));
        z.insert(kopf + 2, QStringLiteral("~20.03.2024 Ruhend"));
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
    }

    void einstellungen(bool autoUpdate)
    {
        QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Ended a minute ago: the first tick of the alarm timer has nothing to catch up, so the
        // ending is all that writes.
        ini.write("[Extras]\r\nC_MItem_AutoUpdate=" + QByteArray(autoUpdate ? "1" : "0") + "\r\n[Update]\r\nAdresse="
                  + server.basis().toLatin1() + "\r\n[Vetlonende]\r\nVetlonende=45366,4159722222\r\n");
    }

    QByteArray datei(const char* name) const
    {
        QFile f(ordner.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int iniSchreibvorgaenge() const { return schreiber.schreibvorgaenge(QStringLiteral("vetlon.ini")); }

    // Ends the program from inside the running step, as `art` does.
    void beenden(TC_FORM_Haupt& h, Ende art)
    {
        if (iniVorDemEnde >= 0)
            return;  // once: later boxes of the same run only answer
        iniVorDemEnde = iniSchreibvorgaenge();
        // The box in which the end comes stays open, as a user would leave it.
        meldungen.bedenkzeitMs = 600000;
        switch (art) {
        case Ende::Countdown:
            h.V_ST_Timerart = QStringLiteral("Beenden");
            h.V_IN_Timer = 1;
            h.C_Timer_Haupt->start();
            break;
        case Ende::TrayBeenden: h.C_KMItem_Beenden->trigger(); break;
        case Ende::Fensterschliessen: h.close(); break;
        case Ende::Sitzungsende: ::kill(::getpid(), SIGTERM); break;
        }
    }

    // Runs the program as main() does until it ends; false when it did not end in time.
    bool laufen(TC_FORM_Haupt& h)
    {
        bool notbremse = false;
        QTimer uhrwerk;
        uhrwerk.setSingleShot(true);
        QObject::connect(&uhrwerk, &QTimer::timeout, [&] {
            notbremse = true;
            QCoreApplication::exit(1);
        });
        uhrwerk.start(60000);
        const int ergebnis = programmAusfuehren(h);
        return ergebnis == 0 && !notbremse;
    }

    QTemporaryDir ordner;
    Testserver server;
    SchleifenMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    int iniVorDemEnde = -1;
};

// A step that waits in a nested loop: what it needs, how it starts, and how the end is brought
// into it once it waits.
struct Schritt {
    const char* name;
    bool autoUpdate = false;
    // Called before the program runs; `ende` ends the program from inside the step.
    std::function<void(TC_FORM_Haupt&, std::function<void()> ende)> vorbereiten;
};

// Runs `ende` inside the first dialog that shows with this object name or class.
std::shared_ptr<QObject> imDialog(const char* kennung, std::function<void()> ende)
{
    return std::make_shared<Dauerantwort<QDialog>>([kennung, ende, fertig = false](QDialog& d) mutable {
        if (fertig || !(d.objectName() == QLatin1String(kennung) || d.inherits(kennung)))
            return;
        fertig = true;
        ende();
    });
}

TEST_F(Programmende, WaehrendEinSchrittWartetEndetDasProgrammSauber)
{
    std::shared_ptr<QObject> waechter;
    // The step is the dialog `kennung` that the menu command `befehl` opens.
    const auto dialogDesBefehls = [&waechter](const char* kennung, QAction* TC_FORM_Haupt::*befehl) {
        return [&waechter, kennung, befehl](TC_FORM_Haupt& h, std::function<void()> ende) {
            waechter = imDialog(kennung, ende);
            QTimer::singleShot(0, h.*befehl, &QAction::trigger);
        };
    };
    const Schritt schritte[] = {
        {"Frage der Updatesuche", true,
         [this](TC_FORM_Haupt&, std::function<void()> ende) {
             server.antworten["/check/vetlon_update.dat"] = Testserver::ok("99.00\n");
             meldungen.beiBox = [ende](const Box& b) {
                 if (b.text.startsWith(QStringLiteral("Eine neue Version von Vetlon ist vorhanden.")))
                     ende();
             };
         }},
        {"Download der Updatesuche", true,
         [this, &waechter](TC_FORM_Haupt&, std::function<void()> ende) {
             server.antworten["/check/vetlon_update.dat"] = Testserver::ok("99.00\n");
             server.antworten["/vetlon_setup.exe"] =
                 Testserver::Antwort(Testserver::ok({}, 1000000), Testserver::Art::Troepfeln);
             meldungen.antworten = {IDYES, IDOK};
             waechter = imDialog("QProgressDialog", ende);
         }},
        {"Dateidialog", false,
         dialogDesBefehls("QFileDialog", &TC_FORM_Haupt::C_MItem_EinstellungenExportieren)},
        {"Eingabedialog im versteckten Editor", false,
         dialogDesBefehls("C_FORM_VEingabe", &TC_FORM_Haupt::C_MItem_NeuerVetlon)},
        {"Speicherfrage des Editors", false,
         [this](TC_FORM_Haupt& h, std::function<void()> ende) {
             meldungen.beiBox = [ende](const Box& b) {
                 if (b.text.startsWith(QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.")))
                     ende();
             };
             QTimer::singleShot(0, &h, [&h] {
                 h.C_MItem_bearbeiten->trigger();
                 ASSERT_TRUE(h.vetloneditor);
                 h.vetloneditor->C_RE_Vetlon->appendPlainText(QStringLiteral("16.03.2024 Neu"));
                 h.vetloneditor->close();
             });
         }},
        {"Frage nach Verstrichenen", false,
         dialogDesBefehls("QMessageBox", &TC_FORM_Haupt::C_MItem_Verstrichene)},
        {"Frage nach Deaktivierten", false,
         dialogDesBefehls("QMessageBox", &TC_FORM_Haupt::C_MItem_Aktivieren)},
        {"Wecker", false,
         dialogDesBefehls("C_FORM_Wecker", &TC_FORM_Haupt::C_MItem_Wecker)},
    };
    for (const Schritt& s : schritte)
        for (const Ende art : {Ende::Countdown, Ende::TrayBeenden, Ende::Fensterschliessen, Ende::Sitzungsende}) {
            SCOPED_TRACE(std::string(s.name) + ", " + name(art));
            einstellungen(s.autoUpdate);
            const QByteArray vorher = datei("vetlon.dat");
            iniVorDemEnde = -1;
            meldungen.beiBox = nullptr;
            meldungen.antworten.clear();
            meldungen.standardantwort = IDNO;
            meldungen.bedenkzeitMs = 20;
            {
                TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
                int beendet = 0;
                QObject::connect(&h, &TC_FORM_Haupt::programmende, [&] { ++beendet; });
                s.vorbereiten(h, [this, &h, art] { beenden(h, art); });
                EXPECT_TRUE(laufen(h));
                EXPECT_GE(iniVorDemEnde, 0) << "the step never waited";
                EXPECT_EQ(beendet, 1);
                EXPECT_EQ(meldungen.offen, 0);
                // The window's bounds and the end time, once each.
                EXPECT_EQ(iniSchreibvorgaenge() - iniVorDemEnde, 2);
                EXPECT_TRUE(datei("vetlon.ini").contains("[Vetlonende]"));
            }
            waechter.reset();
            // Whatever waited was cancelled: the appointment file is as it was.
            EXPECT_EQ(datei("vetlon.dat"), vorher);
            if (HasFailure())
                return;
        }
}

// The tray's "Beenden" with changed text in the editor: the editor asks as whenever it closes,
// and its Cancel keeps the program running.
TEST_F(Programmende, GeaenderterEditorFragtBeimEnde)
{
    einstellungen(false);
    const QByteArray vorher = datei("vetlon.dat");
    struct Fall {
        int antwort;
        bool gespeichert, beendet;
    };
    for (const Fall& f : {Fall{IDYES, true, true}, Fall{IDNO, false, true}, Fall{IDCANCEL, false, false}}) {
        SCOPED_TRACE(f.antwort);
        TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        int beendet = 0;
        QObject::connect(&h, &TC_FORM_Haupt::programmende, [&] { ++beendet; });
        h.show();
        h.C_MItem_bearbeiten->trigger();
        ASSERT_TRUE(h.vetloneditor);
        h.vetloneditor->C_RE_Vetlon->appendPlainText(QStringLiteral("16.03.2024 Neu"));
        meldungen.boxen.clear();
        meldungen.antworten = {f.antwort};
        h.C_KMItem_Beenden->trigger();
        EXPECT_EQ(meldungen.texte(),
                  QStringList{QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.\r\rÄnderungen speichern ?")});
        EXPECT_EQ(beendet, f.beendet ? 1 : 0);
        EXPECT_EQ(datei("vetlon.dat").contains("16.03.2024 Neu"), f.gespeichert);
        EXPECT_EQ(bool(h.vetloneditor && h.vetloneditor->isVisible()), !f.beendet);
        if (h.vetloneditor) {
            meldungen.antworten = {IDNO};
            h.vetloneditor->close();
        }
        QFile zurueck(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(zurueck.open(QIODevice::WriteOnly));
        zurueck.write(vorher);
    }
}

// The end while nothing can be written (a data folder without the right to write) and the
// start's evaluation waits in its warning. An end by a signal, which nobody may be there to
// answer, reports the failed settings write on standard error and ends without a box; the
// user's own close shows it in a box. The program runs with real boxes, as main() shows them, in
// a fresh child process (below) as a user who may not write there.
TEST_F(Programmende, SignalMeldetSchreibfehlerAufStandardfehler)
{
    einstellungen(false);
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    z.insert(int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig])) + 1, QStringLiteral("31.02.2024 Kein Tag"));
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
    ::chmod(QFile::encodeName(ordner.path()).constData(), 0555);
    const QByteArray ini = datei("vetlon.ini");
    for (const char* art : {"Signal", "Fenster"}) {
        SCOPED_TRACE(art);
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("VETLON_ENDE_ORDNER"), ordner.path());
        umgebung.insert(QStringLiteral("VETLON_ENDE_ART"), QLatin1String(art));
        kind.setProcessEnvironment(umgebung);
        kind.setChildProcessModifier([] {
            if (!alsGewoehnlicherBenutzer())
                ::_exit(3);
        });
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=ProgrammendeImKind.OhneSchreibrecht")});
        if (!kind.waitForFinished(120000))
            kind.kill();
        const QByteArray ausgabe = kind.readAllStandardOutput();
        const QByteArray fehlerausgabe = kind.readAllStandardError();
        EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(kind.exitCode(), 0) << ausgabe.right(4000).toStdString();
        EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.right(4000).toStdString();
        EXPECT_EQ(fehlerausgabe.contains("A C H T U N G ! ! !\n\nBeim Sichern der Einstellungen (in der Datei "
                                         "vetlon.ini) ist folgender Fehler aufgetreten: Zugriff verweigert.\n"),
                  qstrcmp(art, "Signal") == 0)
            << fehlerausgabe.toStdString();
        EXPECT_EQ(datei("vetlon.ini"), ini);
    }
    ::chmod(QFile::encodeName(ordner.path()).constData(), 0700);
}

// The child of the test above: the program on the parent's data folder, ended from inside the
// start's warning by SIGTERM or by closing the main window.
TEST(ProgrammendeImKind, OhneSchreibrecht)
{
    const QString ordner = qEnvironmentVariable("VETLON_ENDE_ORDNER");
    if (ordner.isEmpty())
        GTEST_SKIP() << "runs as the child of Programmende.SignalMeldetSchreibfehlerAufStandardfehler";
    const bool signal = qEnvironmentVariable("VETLON_ENDE_ART") == QLatin1String("Signal");
    QtMeldungen meldungen;
    FesteUhr uhr(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    SkriptDesktop desktop;
    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner, ordner);
    bool beendet = false;
    QStringList danach;  // the boxes that came after the end began
    Dauerantwort<QMessageBox> boxen([&](QMessageBox& mb) {
        if (!beendet && mb.text().contains(QStringLiteral("31.02.2024"))) {
            beendet = true;
            if (signal)
                ::kill(::getpid(), SIGTERM);
            else
                h.close();
            return;
        }
        if (beendet)
            danach << mb.text();
        mb.reject();
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    notbremse.start(60000);
    EXPECT_EQ(programmAusfuehren(h), 0);
    EXPECT_TRUE(beendet) << "the start showed no warning";
    const QString fehler = QStringLiteral("A C H T U N G ! ! !\n\nBeim Sichern der Einstellungen (in der Datei "
                                          "vetlon.ini) ist folgender Fehler aufgetreten: Zugriff verweigert.");
    EXPECT_EQ(danach.join(u'|').toStdString(), signal ? std::string() : fehler.toStdString());
}

// An alarm window closed while its own question waits (as the program's end closes it): the
// question's step still returns into a window that exists.
TEST_F(Programmende, AlarmfensterSchliesstWaehrendSeinerEigenenFrage)
{
    einstellungen(false);
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    h.show();
    h.einstellungen.werte.V_BL_Weckerzustand = true;
    QPointer<TC_FORM_Alarm> f =
        h.erinnerungen->alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"), QStringLiteral("Zahnarzt"), 0x00FF00);
    ASSERT_TRUE(f);
    f->C_CHBX_Wecker->setChecked(true);
    meldungen.antworten = {IDNO};
    meldungen.beiBox = [&](const Box&) {
        meldungen.beiBox = nullptr;
        f->C_PSBT_ok->click();
    };
    EXPECT_FALSE(f->C_PSBT_ErinnernClick());
    EXPECT_EQ(meldungen.boxen.size(), 1);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull()) << "freed once its step has returned";
}

} // namespace
} // namespace vetlon
