// Every window and dialog of the program, opened as a user opens it, at the size it opens with:
// on the work area with its title bar, no control out of reach, scroll bars only on a dialog the
// work area cuts, no tab scroll arrows or tool-bar overflow in the main window, no label that
// shows its "&". The same again on a small and on a large screen, each in a child program whose
// offscreen screen has that size.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "dialogs/dialograhmen.h"
#include "editing/editor.h"
#include "editing/veingabe.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "mainwindow/sicherungen.h"
#include "mainwindow/vetlonanzeige.h"
#include "support/dateidialog.h"
#include "support/fenstertest.h"
#include "support/fensterpruefung.h"

namespace vetlon {

namespace {

class AlleFenster : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        fensterEingerichtet(*h);
    }
    void TearDown() override { h.reset(); }

    // The window anew on the screenshots' example file, on the morning of 13.03.2024.
    void beispielZeigen()
    {
    h.reset();
    QFile::remove(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/anzeige/beispiel.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    uhr.setzen(2024, 3, 13, 9, 30);
    h = neuesFenster();
    h->C_Timer_Alarm->stop();
    h->show();
    QCoreApplication::processEvents();
    }

    // The window anew on the example file, framed as the user sees it.
    void mitBeispieldateiNeuStarten()
    {
        h.reset();
        ASSERT_TRUE(beispieldateiAnlegen());
        h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        fensterEingerichtet(*h);
    }

    // Checks the dialog `befehl` opens, and in it what `darin` opens, then closes it.
    void pruefen(const char* was, const std::function<void()>& befehl,
                 const std::function<void(QDialog&)>& darin = {})
    {
        const bool gesehen = imNaechstenDialog(befehl, [&](QDialog& d) {
            // Under a window manager the frame comes later, and with it the last placement.
            fensterEingerichtet(d);
            EXPECT_EQ(fenstermaengel(d).join(u'\n').toStdString(), "") << was;
            if (darin)
                darin(d);
        });
        EXPECT_TRUE(gesehen) << was << " öffnet keinen Dialog";
    }
    void menue(const char* was, QAction* a, const std::function<void(QDialog&)>& darin = {})
    {
        pruefen(was, [a] { a->trigger(); }, darin);
    }
    void knopf(QDialog& d, const char* name, const std::function<void(QDialog&)>& darin = {})
    {
        auto* k = d.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(k, nullptr) << name;
        pruefen(name, [k] { k->click(); }, darin);
    }

    std::unique_ptr<TC_FORM_Haupt> h;
};

// Runs the tests matching `filter` in a child of this test program whose offscreen screen is
// `groesse`; its output when it failed, else empty.
QString aufBildschirm(QSize groesse, const QString& filter)
{
    QTemporaryDir ordner;
    const QString konfiguration = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile f(konfiguration);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("keine Bildschirmdatei");
    f.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(groesse.width())
                .arg(groesse.height())
                .toUtf8());
    f.close();
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + konfiguration);
    umgebung.insert(QStringLiteral("VETLON_BILDSCHIRM"), QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height()));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!kind.waitForFinished(15 * 60 * 1000))
        kind.kill();
    const QString ausgabe = QString::fromUtf8(kind.readAll());
    const bool ok = kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0
                    && ausgabe.contains(QStringLiteral("[  PASSED  ]"));
    return ok ? QString() : ausgabe.right(20000);
}

TEST(AlleFensterAufBildschirmen, KleinUndGross)
{
    for (const QSize groesse : {QSize(1024, 600), QSize(1600, 1000)})
        EXPECT_EQ(aufBildschirm(groesse, QStringLiteral("AlleFenster.*-AlleFenster.Bildschirmfoto*")).toStdString(), "")
            << groesse.width() << "x" << groesse.height();
}

TEST_F(AlleFenster, LaeuftAufDemVerlangtenBildschirm)
{
    const QString verlangt = qEnvironmentVariable("VETLON_BILDSCHIRM");
    if (verlangt.isEmpty())
        GTEST_SKIP() << "the screen the offscreen platform chose";
    const QSize s = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()), verlangt);
}

// On a screen lower than the entry dialog: the dialog takes the work area's height, scrolls,
// and its buttons come into view by scrolling.
TEST_F(AlleFenster, EingabedialogRolltAufKleinemBildschirm)
{
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    if (bereich.height() > 613)
        GTEST_SKIP() << "the entry dialog fits this screen";
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
        fensterEingerichtet(d);
        EXPECT_TRUE(bereich.contains(rahmenJetzt(d))) << rahmenJetzt(d).y() << " " << rahmenJetzt(d).height();
        auto* rollbereich = d.findChild<QScrollArea*>(QStringLiteral("rollbereich"));
        ASSERT_NE(rollbereich, nullptr);
        EXPECT_TRUE(rollbereich->verticalScrollBar()->isVisible());
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("C_PSBT_OK"));
        rollbereich->ensureWidgetVisible(ok);
        const QRect sichtbar(ok->mapTo(&d, QPoint(0, 0)), ok->size());
        EXPECT_TRUE(rollbereich->geometry().contains(sichtbar));
    }));
}

// The alarm clock dialog fits every screen here, so it opens at its design size.
TEST_F(AlleFenster, WeckerBehaeltSeineEntwurfsgroesse)
{
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        EXPECT_EQ(d.size(), QSize(276, 189));
    }));
}

// The date calculator, opened from the evaluation-date dialog, likewise.
TEST_F(AlleFenster, DatumsberechnungBehaeltSeineEntwurfsgroesse)
{
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_eingeben->trigger(); }, [&](QDialog& eingabe) {
        auto* k = eingabe.findChild<QPushButton*>(QStringLiteral("C_PSBT_DatumBerechnen"));
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(imNaechstenDialog([k] { k->click(); }, [](QDialog& d) { EXPECT_EQ(d.size(), QSize(314, 204)); }));
    }));
}

// The input dialog is designed by its client's width and its outer height: with the title bar
// in that height, its buttons stand near the bottom, as in the countdown and the entry dialog's
// alarm settings.
TEST_F(AlleFenster, EingabedialogHoeheMitTitelleiste)
{
    const auto messen = [](QDialog& d, int hoehe, int knopfOben) {
        fensterEingerichtet(d);
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("C_PSBT_Ok"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(d.width(), 268);
        EXPECT_EQ(rahmenJetzt(d).height(), hoehe);
        EXPECT_EQ(ok->y(), knopfOben);
    };
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_TimerSetzen->trigger(); },
                                  [&](QDialog& d) { messen(d, 149, 82); }));
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& eingabe) {
        auto* k = eingabe.findChild<QPushButton*>(QStringLiteral("C_PSBT_Alarmeinstellungen"));
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(imNaechstenDialog([k] { k->click(); }, [&](QDialog& d) { messen(d, 197, 131); }));
    }));
}

TEST_F(AlleFenster, HauptfensterZeigtAllesBeiSeinerStandardgroesse)
{
    EXPECT_EQ(fenstermaengel(*h).join(u'\n').toStdString(), "");
    EXPECT_EQ(h->C_TC_Vetlonansicht->count(), 5);
}

// The buttons of a tool bar that wait behind its "»" rather than stand in the bar.
QStringList verborgeneKnoepfe(QToolBar& leiste)
{
    QStringList namen;
    for (QAction* a : leiste.actions())
        if (!a->isSeparator() && a->isVisible())
            if (QWidget* k = leiste.widgetForAction(a); !k || !k->isVisibleTo(&leiste))
                namen << (a->objectName().isEmpty() ? a->text() : a->objectName());
    return namen;
}

// Tool buttons are compact: the main window's tool bars stand whole at the main window's default
// width, the editor's at the editor's default size. Narrowed by the user below that, a window
// folds its last buttons behind "»".
TEST_F(AlleFenster, SymbolleistenStehenGanzBeiDerStandardgroesse)
{
    ASSERT_NO_FATAL_FAILURE(mitBeispieldateiNeuStarten());
    EXPECT_EQ(rahmenJetzt(*h).width(), 720);
    for (QToolBar* leiste : {h->C_TBa_Vetlon, h->C_TBa_Kalender})
        EXPECT_EQ(verborgeneKnoepfe(*leiste).join(u' ').toStdString(), "") << leiste->objectName().toStdString();
    h->C_MItem_bearbeiten->trigger();
    QPointer<TC_FORM_Editor> e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    EXPECT_EQ(verborgeneKnoepfe(*e->C_TBa_Editor).join(u' ').toStdString(), "");

    for (QWidget* fenster : {static_cast<QWidget*>(e.data()), static_cast<QWidget*>(h.get())}) {
        fenster->resize(std::max(fenster->minimumWidth(), fenster->minimumSizeHint().width()), fenster->height());
        fensterEingerichtet(*fenster);
    }
    EXPECT_TRUE(verborgeneKnoepfe(*h->C_TBa_Vetlon).contains(QStringLiteral("C_TBu_Hilfe")));
    EXPECT_TRUE(verborgeneKnoepfe(*e->C_TBa_Editor).contains(QStringLiteral("C_TBu_Hilfe")));
    meldungen.antworten = {IDNO};
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AlleFenster, DialogeDesHauptfensters)
{
    menue("Auswertungsdatum", h->C_MItem_eingeben, [&](QDialog& d) { knopf(d, "C_PSBT_DatumBerechnen"); });
    menue("Geburtsdatum", h->C_MItem_Geburtsdatum, [&](QDialog& d) { knopf(d, "C_PSBT_DatumBerechnen"); });
    menue("Timer", h->C_MItem_TimerSetzen);
    menue("Anzeigedauer", h->C_MItem_Anzeigedauer);
    menue("Löschfrist", h->C_MItem_LoeschenFrist);
    menue("Bildsuche", h->C_MItem_Bild_suchen);
    menue("Wecker", h->C_MItem_Wecker);
    menue("Info", h->C_MItem_Info);
    menue("Besondere Kalendertage", h->C_MItem_BesondereKalendertage);
    menue("Vetlonblockauswahl", h->C_MItem_Vetlonblockauswahl);
    menue("Vetlonblockfarbe", h->C_MItem_Vetlonblockfarbe);
}

TEST_F(AlleFenster, EingabedialogUndSeineBegleiter)
{
    menue("Neuer Vetlon", h->C_MItem_NeuerVetlon, [&](QDialog& d) {
        knopf(d, "C_PSBT_DatumBerechnen");
        knopf(d, "C_PSBT_Vetlonblock");
        knopf(d, "C_PSBT_Alarmeinstellungen");
        // A weekly appointment, which may have exception days.
        auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
        eingabe.C_CMBX_VetlonBlock->setCurrentIndex(2);
        eingabe.C_CMBX_VetlonBlockChange();
        EXPECT_EQ(fenstermaengel(d).join(u'\n').toStdString(), "");
        knopf(d, "C_PSBT_Ausnahmen", [&](QDialog& a) {
            a.findChild<QAbstractButton*>(QStringLiteral("C_CHBX_Ausnahmetag1"))->click();
            knopf(a, "C_PSBT_Ausnahmetag1Berechnen");
        });
    });
}

// The change dialog that Ctrl+click on a line of the display opens fits as the one its menu
// command opens for the same line, and stands where that one stands.
TEST_F(AlleFenster, AenderndialogPerStrgKlickWieAusDemMenue)
{
    ASSERT_NO_FATAL_FAILURE(beispielZeigen());
    Vetlonanzeige* a = h->C_RE_VetlonAnzeige;
    int zeile = -1;
    for (int i = 0; i < a->zeilenanzahl() && zeile < 0; ++i)
        if (a->zeilentext(i).contains(QStringLiteral("Team-Besprechung")))
            zeile = i;
    ASSERT_GE(zeile, 0);
    a->caretSetzen({zeile, 2});
    const QPoint punkt = a->cursorRect().center();
    QRect ausDemMenue, perKlick;
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_VetlonAendern->trigger(); }, [&](QDialog& d) {
        fensterEingerichtet(d);
        ausDemMenue = rahmenJetzt(d);
        EXPECT_EQ(fenstermaengel(d).join(u'\n').toStdString(), "");
    }));
    a->caretSetzen({0, 0});
    ASSERT_TRUE(imNaechstenDialog([&] { QTest::mouseClick(a->viewport(), Qt::LeftButton, Qt::ControlModifier, punkt); },
                                  [&](QDialog& d) {
                                      EXPECT_EQ(d.windowTitle(), QStringLiteral("Vetlon ändern"));
                                      fensterEingerichtet(d);
                                      perKlick = rahmenJetzt(d);
                                      EXPECT_EQ(fenstermaengel(d).join(u'\n').toStdString(), "");
                                  }));
    // The size; where the window manager frames dialogs, the place may differ by the frame's
    // border, which the program learns as the first dialog shows.
    EXPECT_EQ(perKlick.size(), ausDemMenue.size());
    EXPECT_LE((perKlick.topLeft() - ausDemMenue.topLeft()).manhattanLength(), 2);
}

// The editor as the main window opens it, the delete-scope dialog of a recurring appointment and
// the editor's own dialogs.
TEST_F(AlleFenster, EditorUndLoeschdialog)
{
    ASSERT_NO_FATAL_FAILURE(mitBeispieldateiNeuStarten());
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    // It opens at its stored size, here the default.
    EXPECT_EQ(fenstermaengel(*e).join(u'\n').toStdString(), "");

    QTextCursor c = e->C_RE_Vetlon->document()->find(QStringLiteral("MO ~18:30~ Chorprobe"));
    ASSERT_FALSE(c.isNull());
    e->C_RE_Vetlon->setTextCursor(c);
    e->P_CursorPos(true);
    pruefen("Löschbereich", [e] { e->C_MItem_VetlonLoeschen->trigger(); });
    // The editor's own dialogs, opened through its menu commands.
    menue("Editor: Neuer Vetlon", e->C_MItem_NeuerVetlon);
    menue("Editor: Vetlon ändern", e->C_MItem_VetlonAendern);
    menue("Editor: Vetlon kopieren", e->C_MItem_VetlonKopieren);
    menue("Editor: Gehe zu", e->C_MItem_GeheZu);
    // Find and replace stay open beside the text.
    for (const char* name : {"C_MItem_SuchenNach", "C_MItem_Ersetzen"}) {
        QAction* a = e->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        const QWidgetList vorher = QApplication::topLevelWidgets();
        a->trigger();
        QDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dd = qobject_cast<QDialog*>(w); dd && dd->isVisible() && !vorher.contains(w))
                d = dd;
        if (!d)  // opened before: the one shown now
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dd = qobject_cast<QDialog*>(w); dd && dd->isVisible())
                    d = dd;
        ASSERT_NE(d, nullptr) << name;
        fensterEingerichtet(*d);
        EXPECT_EQ(fenstermaengel(*d).join(u'\n').toStdString(), "") << name;
        d->close();
    }
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The school-holiday import: after the file is chosen, the dialog that asks for the state.
TEST_F(AlleFenster, FerienimportFragtNachDemBundesland)
{
    const QString fer = ordner.filePath(QStringLiteral("schule.fer"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/ferien/schuljahr.fer"), fer));
    Dateidialogantwort dateidialog;
    dateidialog.pfad = fer;
    menue("Ferienimport", h->C_MItem_FerienImportieren, [](QDialog& d) {
        // The school year's caption; the dialog stays as wide as designed or as its controls
        // need, not wider, so that no empty strip stands at its right.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ferien für das Schuljahr 2022/2023 importieren"));
        auto& rahmen = dynamic_cast<Dialograhmen&>(d);
        EXPECT_EQ(d.width(), std::max(408, rahmen.noetigeGroesse().width()));
    });
}

TEST_F(AlleFenster, Alarmfenster)
{
    h->V_BL_Weckerzustand = true;
    h->V_WD_Weckzeit = 10 * 60;
    h->erinnerungen->C_Timer_AlarmTimer();
    QCoreApplication::processEvents();
    ASSERT_FALSE(h->erinnerungen->alarmfenster().isEmpty());
    TC_FORM_Alarm* f = h->erinnerungen->alarmfenster().last();
    ASSERT_TRUE(f->isVisible());
    fensterEingerichtet(*f);
    EXPECT_EQ(fenstermaengel(*f).join(u'\n').toStdString(), "");
    f->close();
}

// Qt's own dialogs speak German: the settings export's file dialog as its menu command opens it.
TEST_F(AlleFenster, DateidialogDesEinstellungsexportsSprichtDeutsch)
{
    QStringList texte;
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_EinstellungenExportieren->trigger(); }, [&](QDialog& d) {
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            texte << b->text().remove(u'&');
        for (QLabel* l : d.findChildren<QLabel*>())
            texte << l->text().remove(u'&');
    }));
    for (const char* deutsch : {"Speichern", "Abbrechen", "Dateiname:"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(deutsch))) << deutsch << " fehlt in " << texte.join(u'|').toStdString();
}

// The screenshots of the README, made by the program's own windows with the registered fonts:
// VETLON_SCREENSHOTS names the folder to write them into.
TEST_F(AlleFenster, Bildschirmfotos)
{
    const QString ziel = qEnvironmentVariable("VETLON_SCREENSHOTS");
    if (ziel.isEmpty())
        GTEST_SKIP() << "VETLON_SCREENSHOTS not set";
    ASSERT_NO_FATAL_FAILURE(beispielZeigen());
    EXPECT_TRUE(h->grab().save(ziel + QStringLiteral("/main-window.png")));

    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
        EXPECT_TRUE(d.grab().save(ziel + QStringLiteral("/entry-dialog.png")));
    }));

    h->V_BL_Weckerzustand = true;
    h->V_WD_Weckzeit = 9 * 60 + 30;
    h->einstellungen.werte.V_ST_Wecknachricht = QStringLiteral("Zahnarzt um 10:15 Uhr, Unterlagen mitnehmen.");
    h->erinnerungen->C_Timer_AlarmTimer();
    QCoreApplication::processEvents();
    ASSERT_FALSE(h->erinnerungen->alarmfenster().isEmpty());
    TC_FORM_Alarm* f = h->erinnerungen->alarmfenster().last();
    EXPECT_TRUE(f->grab().save(ziel + QStringLiteral("/alarm-window.png")));
    f->close();
}

// The entry dialog on a 1024 x 600 screen, where it scrolls: made in a child program with that
// screen.
TEST_F(AlleFenster, BildschirmfotoKleinerBildschirm)
{
    const QString ziel = qEnvironmentVariable("VETLON_SCREENSHOTS");
    if (ziel.isEmpty())
        GTEST_SKIP() << "VETLON_SCREENSHOTS not set";
    const QSize klein(1024, 600);
    if (QGuiApplication::primaryScreen()->size() != klein) {
        EXPECT_EQ(aufBildschirm(klein, QStringLiteral("AlleFenster.BildschirmfotoKleinerBildschirm")).toStdString(), "");
        return;
    }
    ASSERT_NO_FATAL_FAILURE(beispielZeigen());
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
        EXPECT_TRUE(d.grab().save(ziel + QStringLiteral("/entry-dialog-small-screen.png")));
    }));
}

} // namespace

} // namespace vetlon
