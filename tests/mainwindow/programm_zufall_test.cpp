// Random keys, clicks, double clicks, wheel turns, middle and right clicks and drops against the
// whole program as main() builds it, on the example appointment file. Every command of the main
// window runs once per seed, in random order, and every window or dialog it opens gets random
// input until it is closed. Message boxes answer "Nein", file dialogs are cancelled and print
// dialogs closed, so only a dialog confirmed by the random input, or a command, may write.
// After every step vetlon.dat is unchanged, or changed by such a command and loadable without
// repair; at the end the program still answers. One more road: while a modal dialog is open,
// alarm windows ask every question they can, in real message boxes that the random input answers.
// The seeds are fixed. VETLON_PROGRAMM_RUNDEN sets how many (`make fuzz` runs many).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <random>

#include "editing/editor.h"
#include "evaluation/auswertung.h"
#include "platform/gui/qtmeldungen.h"
#include "platform/textdatei.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "support/dateidialog.h"
#include "support/fensterfamilie.h"
#include "support/fenstertest.h"
#include "support/testhost.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

const int kTasten[] = {
    Qt::Key_A,      Qt::Key_B,        Qt::Key_C,      Qt::Key_D,         Qt::Key_E,     Qt::Key_F,        Qt::Key_H,
    Qt::Key_I,      Qt::Key_K,        Qt::Key_L,      Qt::Key_N,         Qt::Key_P,     Qt::Key_R,        Qt::Key_S,
    Qt::Key_U,      Qt::Key_V,        Qt::Key_W,      Qt::Key_X,         Qt::Key_Y,     Qt::Key_Z,        Qt::Key_0,
    Qt::Key_1,      Qt::Key_2,        Qt::Key_3,      Qt::Key_5,         Qt::Key_6,     Qt::Key_9,        Qt::Key_Period,
    Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,   Qt::Key_Backtab,  Qt::Key_Left,
    Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home,      Qt::Key_End,   Qt::Key_PageUp,   Qt::Key_PageDown,
    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Menu,     Qt::Key_F1,    Qt::Key_F2,       Qt::Key_F3,
    Qt::Key_F4,     Qt::Key_F5,       Qt::Key_F6,     Qt::Key_F7,        Qt::Key_F8,    Qt::Key_F9,       Qt::Key_F10,
    Qt::Key_F11,    Qt::Key_F12,
};

const char* const kGetippt[] = {"20.12.1985", "31.02.2027", "15.03.", "2027", "~10:00~ Termin", "ab", "0", "29.02.2028"};

class ProgrammZufall : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        ASSERT_TRUE(beispieldateiAnlegen());
        ASSERT_TRUE(ablage.isValid());
        QFile harmlos(ablage.filePath(QStringLiteral("notiz.txt")));
        ASSERT_TRUE(harmlos.open(QIODevice::WriteOnly));
        harmlos.write("15.03.2024 Notiz\n");
        meldungen.standardantwort = IDNO;
        desktop.bilder = ablage.path() + u'/';  // random pictures from a small folder, not from "/"
    }
    void TearDown() override
    {
        aktiv = false;
        if (h && h->vetloneditor)
            h->vetloneditor->close();
        h.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // With `boxen`, the program shows real message boxes, which the random input answers.
    void starten(Meldungen* boxen = nullptr)
    {
        h = boxen ? std::make_unique<TC_FORM_Haupt>(*boxen, uhr, desktop, schreiber, ordner.path(), ordner.path()) : neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        QCoreApplication::processEvents();
        befehle.clear();
        for (QAction* a : h->findChildren<QAction*>()) {
            if (a->isSeparator() || a->menu() || ausgenommen(a))
                continue;
            befehle << a;
            QObject::connect(a, &QAction::triggered, &kontext, [this] { ++ausgefuehrt; });
        }
        stand = datei();
        laedtOhneReparatur("Start");
    }

    // Ending the program is no fault; the update check goes to the network.
    static bool ausgenommen(QAction* a)
    {
        const QString n = a->objectName();
        return n == QLatin1String("C_MItem_Ende") || n == QLatin1String("C_KMItem_Beenden")
               || n == QLatin1String("C_MItem_Updatesuche") || n == QLatin1String("C_MItem_AutoUpdate");
    }

    QByteArray datei() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void laedtOhneReparatur(const std::string& wo)
    {
        TestHost host;
        QtDateischreiber eigenerSchreiber;  // the window's writes stay counted apart
        Auswertung a(host, uhr, eigenerSchreiber);
        a.V_ST_Speicherpfad = ordner.path() + u'/';
        ASSERT_TRUE(a.F_DateiLaden()) << wo;
        a.V_BL_Fehlerkorrektur = false;
        a.V_BL_Pruefmodus = true;
        a.P_Auswertung();
        EXPECT_FALSE(a.V_BL_Fehlerkorrektur) << wo;
        EXPECT_TRUE(host.ersetzt.isEmpty()) << wo;
        EXPECT_TRUE(host.eingefuegt.isEmpty()) << wo;
    }

    int zufall(int n) { return int(rng() % unsigned(n)); }

    Qt::KeyboardModifiers umschalter()
    {
        Qt::KeyboardModifiers m;
        if (zufall(4) == 0)
            m |= Qt::ControlModifier;
        if (zufall(4) == 0)
            m |= Qt::ShiftModifier;
        if (zufall(6) == 0)
            m |= Qt::AltModifier;
        return m;
    }

    // One random input to the window: a key (or a typed text) to its focus widget, a click,
    // double click, middle or right click, a wheel turn or a drop somewhere in it.
    void ereignis(QWidget* fenster)
    {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus || fokus->window() != fenster)
            fokus = fenster;
        const QPoint stelle(zufall(std::max(1, fenster->width())), zufall(std::max(1, fenster->height())));
        switch (zufall(12)) {
        case 0: case 1: case 2: case 3: case 4:
            QTest::keyClick(fokus, Qt::Key(kTasten[zufall(int(std::size(kTasten)))]), umschalter());
            break;
        case 5:
            QTest::keyClicks(fokus, QString::fromLatin1(kGetippt[zufall(int(std::size(kGetippt)))]));
            break;
        case 6:
            QTest::mouseClick(fenster, Qt::LeftButton, umschalter(), stelle);
            break;
        case 7:
            QTest::mouseDClick(fenster, Qt::LeftButton, {}, stelle);
            break;
        case 8:
            QTest::mouseClick(fenster, zufall(2) ? Qt::MiddleButton : Qt::RightButton, {}, stelle);
            break;
        case 9:
        case 10:
            rad(fenster, stelle);
            break;
        default:
            fallenlassen(fenster, stelle);
            break;
        }
    }

    void rad(QWidget* fenster, QPoint stelle)
    {
        QWidget* w = fenster->childAt(stelle);
        if (!w)
            w = fenster;
        const QPoint lokal = w->mapFrom(fenster, stelle);
        QWheelEvent e(lokal, w->mapToGlobal(lokal), QPoint(), QPoint(0, zufall(2) ? 120 : -120), Qt::NoButton,
                      umschalter(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    void fallenlassen(QWidget* fenster, QPoint stelle)
    {
        QPointer<QWidget> w = fenster->childAt(stelle);
        if (!w)
            w = fenster;
        const QPoint lokal = w->mapFrom(fenster, stelle);
        QMimeData daten;
        if (zufall(3) == 0)
            daten.setUrls({QUrl::fromLocalFile(ablage.filePath(QStringLiteral("notiz.txt")))});
        else
            daten.setText(QString::fromLatin1(kGetippt[zufall(int(std::size(kGetippt)))]));
        const Qt::DropActions arten = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent hinein(lokal, arten, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(w, &hinein);
        if (!w || !hinein.isAccepted())
            return;
        QDragMoveEvent ueber(lokal, arten, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(w, &ueber);
        if (!w)
            return;
        QDropEvent fallen(QPointF(lokal), arten, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(w, &fallen);
    }

    // Runs in every event loop, also in the modal loops the random input opens: each modal
    // dialog gets a few random inputs and is then cancelled; popup menus are closed.
    void takt()
    {
        if (!aktiv)
            return;
        // Scheduled first, so that it also runs inside a dialog this very step opens.
        QTimer::singleShot(1, &kontext, [this] { takt(); });
        if (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
            return;
        }
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (alarmwegLaeuft && !kreisfrei()) {
            ADD_FAILURE() << "a window became its own ancestor";
            kreiseAufloesen();
        }
        if (d == alarmwegDialog)
            return;  // it stays open while its alarm windows ask
        if (alarmwege > 0 && !alarmwegDialog && !qobject_cast<QMessageBox*>(d) && ohneEigeneAntwort(d)) {
            alarmweg(*d);
            return;
        }
        if (endeBeiDialog > 0 && dialoge >= endeBeiDialog && !beendet) {
            beenden();
            return;
        }
        if (!ohneEigeneAntwort(d))
            return;  // answered by the file dialog answerer
        if (d->inherits("QAbstractPrintDialog") || d->inherits("QPageSetupDialog") || d->inherits("QPrintPreviewDialog")) {
            d->reject();
            return;
        }
        if (!d->property("zufallRest").isValid()) {
            ++dialoge;
            d->setProperty("zufallRest", 3 + zufall(40));
            QObject::connect(d, &QDialog::accepted, &kontext, [this] { ++bestaetigt; });
        }
        const int rest = d->property("zufallRest").toInt();
        d->setProperty("zufallRest", rest - 1);
        if (rest > 0)
            ereignis(d);
        else if (rest > -3)
            d->reject();
        else
            d->done(QDialog::Rejected);  // a dialog whose Cancel is refused
    }

    // File dialogs and their questions have an answerer of their own.
    static bool ohneEigeneAntwort(QDialog* d)
    {
        return !qobject_cast<QFileDialog*>(d)
               && !(qobject_cast<QMessageBox*>(d) && qobject_cast<QFileDialog*>(d->parentWidget()));
    }

    // The alarm road, inside the modal dialog `d`, which stays open meanwhile: alarm windows come
    // and ask every question they can, each in a window the user has clicked into; the boxes get
    // random input. A window that became its own ancestor would lock the program up.
    void alarmweg(QDialog& d)
    {
        struct Frage {
            const char* text;
            const char* minuten;  // "Erinnern in"
            bool alsWecker, weckerAktiv, url;
        };
        static const Frage fragen[] = {
            {"Alarm", "abc", false, false, false},          {"Alarm", "0", false, false, false},
            {"Alarm", "1440", false, false, false},         {"Alarm", "10", true, true, false},
            {"Erste\rZweite", "10", true, false, false},    {"Alarm", "5", false, false, true},
            {"Siehe www.example.org", "5", false, false, true},
        };
        static const char* const titel[] = {"> > Vetlon - Wecker < <", "Alarmmeldung von Vetlon", "Erinnerung von Vetlon"};
        --alarmwege;
        alarmwegDialog = &d;
        alarmwegLaeuft = true;
        for (const Frage& f : fragen) {
            if (!alarmwegDialog || !d.isVisible() || HasFailure())
                break;
            h->einstellungen.werte.V_BL_Weckerzustand = f.weckerAktiv;
            QPointer<TC_FORM_Alarm> a = h->erinnerungen->alarmAusloesen(
                QString::fromLatin1(titel[zufall(3)]), QString::fromLatin1(f.text), 0x0000FF);
            a->activateWindow();
            (void)QTest::qWaitForWindowActive(a, 1000);
            if (!a)
                continue;
            a->C_CMBX_Erinnern->setEditText(QString::fromLatin1(f.minuten));
            a->C_CHBX_Wecker->setChecked(f.alsWecker);
            (f.url ? a->C_PSBT_URL : a->C_PSBT_Erinnern)->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(kreisfrei());
            if (a && a->isVisible() && zufall(2))
                a->C_PSBT_ok->click();
        }
        alarmwegLaeuft = false;
        if (alarmwegDialog && d.isVisible())
            d.reject();
        alarmwegDialog = nullptr;
    }

    // A visible window other than a dialog's: the main window or one it opened. The editor has
    // its own random test and is left out here.
    QWidget* fenster()
    {
        QList<QWidget*> f;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowFlags() & Qt::Popup) && !qobject_cast<TC_FORM_Editor*>(w)
                && !qobject_cast<QDialog*>(w))
                f << w;
        return f.isEmpty() ? h.get() : f[zufall(int(f.size()))];
    }

    void schritt(const std::string& wo)
    {
        const int befehleVorher = ausgefuehrt, bestaetigtVorher = bestaetigt;
        ereignis(fenster());
        QCoreApplication::processEvents();
        nachDemSchritt(wo, befehleVorher, bestaetigtVorher);
    }

    void nachDemSchritt(const std::string& wo, int befehleVorher, int bestaetigtVorher)
    {
        // The editor, which some commands open, is closed again without saving.
        if (h->vetloneditor)
            h->vetloneditor->close();
        // A command that hides the main window in the tray, or ends the countdown, is no fault.
        if (!h->isVisible())
            h->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QByteArray jetzt = datei();
        if (jetzt != stand) {
            EXPECT_TRUE(ausgefuehrt > befehleVorher || bestaetigt > bestaetigtVorher)
                << wo << ": vetlon.dat geändert ohne bestätigten Befehl";
            laedtOhneReparatur(wo);
            stand = jetzt;
        }
    }

    // Every command once, in random order, each followed by a few random inputs; stops early
    // when the program has ended.
    void befehleDurchgehen(unsigned saat)
    {
        aktiv = true;
        takt();
        std::vector<QPointer<QAction>> folge(befehle.begin(), befehle.end());
        std::shuffle(folge.begin(), folge.end(), rng);
        int n = 0;
        for (const QPointer<QAction>& a : folge) {
            if (HasFailure() || beendet)
                break;
            if (!a || !a->isEnabled())
                continue;
            const std::string wo = "Saat " + std::to_string(saat) + ", Befehl " + a->objectName().toStdString();
            const int befehleVorher = ausgefuehrt, bestaetigtVorher = bestaetigt;
            a->trigger();
            QCoreApplication::processEvents();
            if (beendet)
                break;
            nachDemSchritt(wo, befehleVorher, bestaetigtVorher);
            for (int i = 0; i < 5 && !HasFailure() && !beendet; ++i)
                schritt(wo + ", Schritt " + std::to_string(n++));
        }
        aktiv = false;
    }

    // The end from outside the open dialog: the countdown's last second, the tray menu's
    // "Beenden" or the window manager's close, at random.
    void beenden()
    {
        beendet = true;
        imDialogBeendet = true;
        aktiv = false;
        schreibvorgaengeVorDemEnde = schreiber.schreibvorgaenge();
        // A visible editor closes first and stores its own bounds.
        editorBeimEnde = h->vetloneditor && h->vetloneditor->isVisible();
        switch (zufall(3)) {
        case 0:
            h->V_ST_Timerart = QStringLiteral("Beenden");
            h->V_IN_Timer = 1;
            h->C_Timer_HauptTimer(h->C_Timer_Haupt);
            break;
        case 1: h->C_KMItem_Beenden->trigger(); break;
        default: h->close(); break;
        }
    }

    void lauf(unsigned saat)
    {
        rng.seed(saat);
        dialoge = 0;
        starten();
        befehleDurchgehen(saat);
        EXPECT_GT(dialoge, 20) << "zu wenige Dialoge erreicht";

        // Alive: the window still evaluates and shows, and the file loads without repair.
        ASSERT_TRUE(h->isVisible());
        h->C_MItem_Rechnerdatum->trigger();
        QCoreApplication::processEvents();
        laedtOhneReparatur("Ende, Saat " + std::to_string(saat));
    }

    std::unique_ptr<TC_FORM_Haupt> h;
    QTemporaryDir ablage;
    std::unique_ptr<Dialogantworten> dateidialoge = dateidialogeBeantworten([](QFileDialog&) { return QString(); });
    QObject kontext;
    QList<QAction*> befehle;
    QByteArray stand;
    std::mt19937 rng;
    bool aktiv = false;
    int ausgefuehrt = 0, bestaetigt = 0, dialoge = 0;
    int endeBeiDialog = 0;  // > 0: the program ends while this dialog (counted from 1) is open
    bool beendet = false;
    bool editorBeimEnde = false;
    bool imDialogBeendet = false;
    int alarmwege = 0;  // the modal dialogs still to get the alarm road
    QPointer<QDialog> alarmwegDialog;
    bool alarmwegLaeuft = false;
    int schreibvorgaengeVorDemEnde = 0;
};

int runden()
{
    const int n = qEnvironmentVariableIntValue("VETLON_PROGRAMM_RUNDEN");
    return n > 0 ? n : 2;
}

TEST_F(ProgrammZufall, KeineEingabeBeendetDasProgrammOderBeschaedigtDieDatei)
{
    for (int saat = 1; saat <= runden() && !HasFailure(); ++saat) {
        SCOPED_TRACE(testing::Message() << "Saat " << saat);
        if (saat > 1) {
            if (h && h->vetloneditor)
                h->vetloneditor->close();
            h.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        lauf(unsigned(saat));
    }
}

// The commands in random order, until three of their modal dialogs have had the alarm road.
TEST_F(ProgrammZufall, AlarmfragenWaehrendEinModalerDialogOffenIst)
{
    QtMeldungen echteBoxen;
    for (int saat = 1; saat <= runden() && !HasFailure(); ++saat) {
        SCOPED_TRACE(testing::Message() << "Saat " << saat);
        if (h) {
            if (h->vetloneditor)
                h->vetloneditor->close();
            h.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        rng.seed(unsigned(saat));
        starten(&echteBoxen);
        alarmwege = 3;
        aktiv = true;
        takt();
        std::vector<QPointer<QAction>> folge(befehle.begin(), befehle.end());
        std::shuffle(folge.begin(), folge.end(), rng);
        for (const QPointer<QAction>& a : folge) {
            if (alarmwege == 0 || HasFailure())
                break;
            if (!a || !a->isEnabled())
                continue;
            a->trigger();
            QCoreApplication::processEvents();
            if (h->vetloneditor)
                h->vetloneditor->close();
            if (!h->isVisible())
                h->show();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        aktiv = false;
        EXPECT_EQ(alarmwege, 0) << "too few modal dialogs came up";
        alarmwege = 0;
        for (TC_FORM_Alarm* a : h->erinnerungen->alarmfenster())
            a->close();
        // Alive: the window still evaluates, and the file loads without repair.
        EXPECT_TRUE(kreisfrei());
        h->C_MItem_Rechnerdatum->trigger();
        QCoreApplication::processEvents();
        laedtOhneReparatur("Alarmweg, Saat " + std::to_string(saat));
    }
}

TEST_F(ProgrammZufall, EndeWaehrendEinDialogOffenIstBeendetDasProgrammSauber)
{
    for (int saat = 1; saat <= runden() && !HasFailure(); ++saat) {
        SCOPED_TRACE(testing::Message() << "Saat " << saat);
        if (h) {
            h.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        rng.seed(unsigned(saat));
        dialoge = 0;
        beendet = false;
        imDialogBeendet = false;
        editorBeimEnde = false;
        endeBeiDialog = 1 + zufall(20);
        starten();
        int programmende = 0;
        QObject::connect(h.get(), &TC_FORM_Haupt::programmende, &kontext, [&] { ++programmende; });
        QTimer::singleShot(0, &kontext, [&] {
            befehleDurchgehen(unsigned(saat));
            // Too few dialogs came up for the chosen one: the program still has to end.
            if (!beendet) {
                beendet = true;
                editorBeimEnde = false;
                schreibvorgaengeVorDemEnde = schreiber.schreibvorgaenge();
                h->C_MItem_Ende->trigger();
            }
        });
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        notbremse.start(120000);
        EXPECT_EQ(programmAusfuehren(*h), 0);
        EXPECT_TRUE(imDialogBeendet) << "too few dialogs came up";
        EXPECT_EQ(programmende, 1);
        // The window's bounds and the end time, each written once.
        EXPECT_EQ(schreiber.schreibvorgaenge() - schreibvorgaengeVorDemEnde, 2 + (editorBeimEnde ? 1 : 0));
        if (h->vetloneditor)
            h->vetloneditor->close();
        laedtOhneReparatur("Ende, Saat " + std::to_string(saat));
    }
    endeBeiDialog = 0;
}

} // namespace
} // namespace vetlon
