// The stored bounds of the main window and the editor are their outer frames: restored, the
// title bar stands where the bounds say; closed, the frame is what is stored. The main window
// keeps the size the user and the settings give it, down to its minimum; a tab row too wide for
// it scrolls.
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "dialogs/eingabe.h"
#include "editing/editor.h"
#include "evaluation/tagnummer.h"
#include "mainwindow/suche.h"
#include "mainwindow/vetlonanzeige.h"
#include "platform/textdatei.h"
#include "settings/inidokument.h"
#include "support/dateidialog.h"
#include "support/fenstertest.h"
#include "support/fensterpruefung.h"
#include "support/modal.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

class Fenstergrenzen : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        bereich = QGuiApplication::primaryScreen()->availableGeometry();
    }

    void iniSchreiben(const QStringList& zeilen)
    {
        QStringList alles{"[Extras]", "C_MItem_AutoUpdate=0"};
        alles << zeilen;
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath("vetlon.ini"), alles).ok);
    }

    std::unique_ptr<TC_FORM_Haupt> gestartet()
    {
        auto h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        QCoreApplication::processEvents();
        fensterEingerichtet(*h);
        return h;
    }

    QStringList gespeicherteGrenzen(const QString& abschnitt)
    {
        QStringList werte;
        for (const char* s : {"Top", "Left", "Width", "Height", "WindowState.wsMaximized"})
            werte << gespeichert(abschnitt, QLatin1String(s));
        return werte;
    }

    QString gespeichert(const QString& abschnitt, const QString& schluessel)
    {
        IniDokument ini;
        ini.laden(ordner.filePath("vetlon.ini"));
        return ini.lesen(abschnitt, schluessel);
    }

    // An outer width the window keeps, whatever its tabs need.
    static constexpr int kBreite = 720;

    static QStringList grenzen(const char* abschnitt, QRect r)
    {
        return {QStringLiteral("[%1]").arg(QLatin1String(abschnitt)), QStringLiteral("Top=%1").arg(r.top()),
                QStringLiteral("Left=%1").arg(r.left()), QStringLiteral("Width=%1").arg(r.width()),
                QStringLiteral("Height=%1").arg(r.height())};
    }

    // Another date and the step tabs: longer captions and seven tabs.
    static void schrittreiterZeigen(TC_FORM_Haupt& h)
    {
        modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
            d.C_DTP_Datum->setDate(QDate(2024, 1, 31));
            d.accept();
        });
        h.C_MItem_eingeben->trigger();
        h.C_TC_Vetlonansicht->setCurrentIndex(2);
        h.C_MItem_zusReiter->trigger();
        fensterEingerichtet(h);
    }

    // Empty when the view tabs fit into their window: the row inside it, its arrows shown
    // exactly while its tabs are wider than the row, the first tab in view and the chosen tab
    // whole beside them.
    static QString reiterreihenmangel(TC_FORM_Haupt& h)
    {
        QTabBar* t = h.C_TC_Vetlonansicht;
        auto* zeile = h.findChild<QWidget*>(QStringLiteral("reiterzeile"));
        const QWidget* platz = zeile ? zeile : t;
        const QRect reihe(platz->mapTo(&h, QPoint(0, 0)), platz->size());
        if (!h.rect().contains(reihe))
            return QStringLiteral("Reiterreihe %1 px breit reicht über das Fenster (%2 px) hinaus")
                .arg(reihe.right() + 1).arg(h.width());
        const int breite = t->sizeHint().width();  // every tab at its full width
        const QList<QToolButton*> pfeile = reiterpfeile(t);
        if (pfeile.isEmpty() != (breite <= platz->width()))
            return QStringLiteral("%1 Pfeile bei Reitern von %2 px in %3 px").arg(pfeile.size()).arg(breite).arg(platz->width());
        const QStringList maengel = fenstermaengel(h).filter(QStringLiteral("Reiter"));
        return maengel.join(u'\n');
    }

    // A click on view tab `i`, after clicks on the row's arrows until it stands whole in sight.
    static void reiterAnklicken(TC_FORM_Haupt& h, int i)
    {
        QTabBar* t = h.C_TC_Vetlonansicht;
        for (int n = 0; n < 20; ++n) {
            if (reitersicht(t).contains(t->tabRect(i)))
                break;
            QToolButton* pfeil = nullptr;
            for (QToolButton* p : reiterpfeile(t))
                if (p->arrowType() == (i > t->currentIndex() ? Qt::RightArrow : Qt::LeftArrow))
                    pfeil = p;
            ASSERT_NE(pfeil, nullptr) << "tab " << i << " out of sight without arrows";
            QTest::mouseClick(pfeil, Qt::LeftButton);
        }
        QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
    }

    // Ctrl+K as pressed in the main window.
    static void strgK(TC_FORM_Haupt& h)
    {
        h.activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(&h, Qt::Key_K, Qt::ControlModifier);
        QTest::keyRelease(&h, Qt::Key_Control);
        fensterEingerichtet(h);
    }

    // Five starts and closes for each kind of stored bounds: the frame lies in the work area
    // every time, and what one close stores the next stores too.
    void fuenfStarts()
    {
        const int breite = kBreite;
        const QRect a = bereich;
        const int links = a.left() + (a.width() - breite) / 2;
        const struct {
            const char* name;
            QRect gespeichert;  // none: no [Haupt] yet
            bool maximiert;
            QRect erwartet;  // stored at the first close; none where the frame's borders decide
        } faelle[] = {
            {"none stored yet", {}, false, {a.left(), a.top(), 720, 520}},
            {"normal", {links, a.top() + 30, breite, 450}, false, {links, a.top() + 30, breite, 450}},
            {"taller than the work area", {links, a.top(), breite, a.height() + 200}, false,
             {links, a.top(), breite, a.height()}},
            {"at -50", {links, -50, breite, 450}, false, {links, a.top(), breite, 450}},
            {"narrower than its minimum", {links, a.top() + 10, 300, 450}, false, {}},
            {"maximised", {links, a.top() + 50, breite, 450}, true, {links, a.top() + 50, breite, 450}},
        };
        for (const auto& f : faelle) {
            QStringList zeilen;
            if (f.gespeichert.isValid())
                zeilen << grenzen("Haupt", f.gespeichert)
                       << QStringLiteral("WindowState.wsMaximized=%1").arg(f.maximiert ? 1 : 0);
            iniSchreiben(zeilen);
            QStringList erste;
            for (int zyklus = 1; zyklus <= 5; ++zyklus) {
                SCOPED_TRACE(std::string(f.name) + ", start " + std::to_string(zyklus));
                auto h = gestartet();
                const QRect rahmen = rahmenJetzt(*h);
                EXPECT_TRUE(a.contains(rahmen)) << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x"
                                                << rahmen.height();
                EXPECT_EQ(h->isMaximized(), f.maximiert);
                EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");
                h->close();
                h.reset();
                const QStringList werte = gespeicherteGrenzen("Haupt");
                if (zyklus == 1) {
                    erste = werte;
                    if (f.erwartet.isValid()) {
                        const QRect e = f.erwartet;
                        EXPECT_EQ(werte.join(u' ').toStdString(),
                                  QStringLiteral("%1 %2 %3 %4 %5")
                                      .arg(e.top()).arg(e.left()).arg(e.width()).arg(e.height()).arg(f.maximiert ? 1 : 0)
                                      .toStdString());
                    }
                } else {
                    EXPECT_EQ(werte.join(u' ').toStdString(), erste.join(u' ').toStdString());
                }
            }
        }
    }

    QRect bereich;
};

// A few processes that keep every core busy while they live, as other programs on the machine.
class Last {
public:
    Last()
    {
        // Every core busy, so that the X server and the window manager answer late.
        const long kerne = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
        for (long i = 0; i < kerne + 1; ++i) {
            const pid_t p = ::fork();
            if (p == 0) {
                volatile unsigned long n = 0;
                for (;;)
                    n = n + 1;
            }
            if (p > 0)
                m_kinder.push_back(p);
        }
    }
    ~Last()
    {
        for (const pid_t p : m_kinder) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> m_kinder;
};

TEST_F(Fenstergrenzen, HauptfensterRahmenStehtWoGespeichert)
{
    const QRect gespeichertesRechteck(3, 40, kBreite, 540);
    iniSchreiben(grenzen("Haupt", gespeichertesRechteck));
    auto h = gestartet();
    // The frame has a border here, so the client area lies inside the stored bounds.
    ASSERT_NE(rahmenJetzt(*h), h->geometry());
    EXPECT_EQ(rahmenJetzt(*h), gespeichertesRechteck);

    // Closed after a move, the outer frame is stored.
    h->windowHandle()->setFramePosition(QPoint(rahmenJetzt(*h).left(), 60));  // as the user drags it
    fensterEingerichtet(*h);
    const QRect rahmen = rahmenJetzt(*h);
    h->close();
    EXPECT_EQ(gespeichert("Haupt", "Left").toInt(), rahmen.left());
    EXPECT_EQ(gespeichert("Haupt", "Top").toInt(), rahmen.top());
    EXPECT_EQ(gespeichert("Haupt", "Width").toInt(), rahmen.width());
    EXPECT_EQ(gespeichert("Haupt", "Height").toInt(), rahmen.height());

    // Stored and restored again, nothing drifts.
    auto wieder = gestartet();
    EXPECT_EQ(rahmenJetzt(*wieder), rahmen);
}

// Bounds at the screen's corner and beyond it: the title bar stays on the work area.
TEST_F(Fenstergrenzen, TitelleisteBleibtAufDemBildschirm)
{
    iniSchreiben(grenzen("Haupt", QRect(-40, -30, 700, 500)));
    auto h = gestartet();
    EXPECT_EQ(rahmenJetzt(*h).topLeft(), bereich.topLeft());
    h.reset();

    iniSchreiben(grenzen("Haupt", QRect(0, 0, 700, bereich.height() + 200)));
    h = gestartet();
    EXPECT_EQ(rahmenJetzt(*h).top(), bereich.top());
    EXPECT_EQ(rahmenJetzt(*h).height(), bereich.height());
}

TEST_F(Fenstergrenzen, ImportVersetztDenRahmen)
{
    const int breite = kBreite;
    auto h = gestartet();
    const QString quelle = ordner.filePath(QStringLiteral("andere.ini"));
    ASSERT_TRUE(textdateiAnlegen(quelle, grenzen("Haupt", QRect(2, 40, breite, 530))).ok);
    Dateidialogantwort dateidialog;
    dateidialog.pfad = quelle;
    h->C_MItem_EinstellungenImportieren->trigger();
    fensterEingerichtet(*h);
    EXPECT_EQ(rahmenJetzt(*h), QRect(2, 40, breite, 530));
}

TEST_F(Fenstergrenzen, EditorRahmenStehtWoGespeichert)
{
    const QPoint ecke = bereich.topLeft() + QPoint(10, 12);
    iniSchreiben(grenzen("Editor", QRect(ecke, QSize(640, 520))));
    auto h = gestartet();
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    EXPECT_EQ(rahmenJetzt(*e).topLeft(), ecke);
    EXPECT_GT(e->geometry().top(), ecke.y());  // the title bar, not the content, stands there
    e->windowHandle()->setFramePosition(ecke + QPoint(10, 13));
    fensterEingerichtet(*e);
    const QRect rahmen = rahmenJetzt(*e);
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gespeichert("Editor", "Left").toInt(), rahmen.left());
    EXPECT_EQ(gespeichert("Editor", "Top").toInt(), rahmen.top());
    EXPECT_EQ(rahmen.size(), QSize(640, 520));
    EXPECT_EQ(gespeichert("Editor", "Width").toInt(), 640);
}

// An editor stored narrower than its smallest size at the right edge takes that size and stays
// on the screen.
TEST_F(Fenstergrenzen, EditorKleinAmRandBleibtAufDemBildschirm)
{
    iniSchreiben(grenzen("Editor", QRect(bereich.right() + 1 - 300, 30, 300, 400)));
    auto h = gestartet();
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    EXPECT_EQ(e->size(), QSize(470, 470));
    EXPECT_TRUE(bereich.contains(rahmenJetzt(*e))) << rahmenJetzt(*e).x() << " " << rahmenJetzt(*e).width();
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Made as small as it may be, closed and opened again, the editor comes back at the size the
// user gave it, though its tool bar would want more.
TEST_F(Fenstergrenzen, EditorKommtInDerGewaehltenGroesseWieder)
{
    auto h = gestartet();
    h->C_MItem_bearbeiten->trigger();
    QPointer<TC_FORM_Editor> e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    ASSERT_GT(e->C_TBa_Editor->sizeHint().width(), 470);
    e->windowHandle()->resize(470, 470);  // as the user drags the frame's corner
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->size() == QSize(470, 470); }, 5000));
    fensterEingerichtet(*e);
    const QRect rahmen = rahmenJetzt(*e);
    e->C_MItem_Ende->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gespeichert("Editor", "Width").toInt(), rahmen.width());
    EXPECT_EQ(gespeichert("Editor", "Height").toInt(), rahmen.height());

    h->C_MItem_bearbeiten->trigger();
    e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    EXPECT_EQ(rahmenJetzt(*e), rahmen);
    EXPECT_EQ(e->size(), QSize(470, 470));
    e->C_MItem_Ende->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A stored size stays as it is at the next start.
TEST_F(Fenstergrenzen, KleinereGespeicherteHoeheBleibt)
{
    const QRect klein(bereich.left() + 3, bereich.top() + 10, kBreite, 480);
    iniSchreiben(grenzen("Haupt", klein));
    auto h = gestartet();
    EXPECT_EQ(rahmenJetzt(*h), klein);
}

// A dialog centres over the main window as the user sees it, also where the window grew from a
// stored width below its minimum.
TEST_F(Fenstergrenzen, DialogStehtUeberDemFensterInMindestgroesse)
{
    iniSchreiben(grenzen("Haupt", QRect(bereich.left() + 20, bereich.top() + 10, 300, 450)));
    auto h = gestartet();
    const QRect haupt = rahmenJetzt(*h);
    ASSERT_EQ(h->width(), 410);
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        fensterEingerichtet(d);
        EXPECT_LE(std::abs(rahmenJetzt(d).center().x() - haupt.center().x()), 1)
            << rahmenJetzt(d).x() << " " << haupt.x() << " " << haupt.width();
    }));
}

// Started maximised from narrow bounds, then restored: the window comes back at those bounds, its
// tab row scrolling.
TEST_F(Fenstergrenzen, WiederhergestelltBleibtDieGespeicherteBreite)
{
    iniSchreiben(grenzen("Haupt", QRect(bereich.left() + 20, bereich.top() + 10, 420, 450))
                 << QStringLiteral("WindowState.wsMaximized=1"));
    auto h = gestartet();
    ASSERT_TRUE(h->isMaximized());
    h->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h->isMaximized() && rahmenJetzt(*h).width() < bereich.width(); }, 5000));
    fensterEingerichtet(*h);
    EXPECT_EQ(rahmenJetzt(*h).width(), 420);
    EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");
}

// Longer tab captions, the step tabs, the calendar shown and hidden, at a narrow stored width: the
// window keeps that width, the tab row fits itself into it, and that width is stored.
TEST_F(Fenstergrenzen, KalenderUndSchrittreiterLassenDieBreite)
{
    const QRect gespeichert(bereich.left() + 3, bereich.top() + 10, 420, 450);
    iniSchreiben(grenzen("Haupt", gespeichert) << QStringLiteral("[Anzeige]") << QStringLiteral("C_MItem_Kalender=0"));
    auto h = gestartet();
    ASSERT_FALSE(h->C_MCal_Kalender->isVisible());
    EXPECT_EQ(rahmenJetzt(*h).width(), 420);
    EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");

    strgK(*h);
    ASSERT_TRUE(h->C_MCal_Kalender->isVisible());
    EXPECT_EQ(rahmenJetzt(*h).width(), 420);
    EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");
    schrittreiterZeigen(*h);
    ASSERT_EQ(h->C_TC_Vetlonansicht->count(), 7);
    EXPECT_EQ(rahmenJetzt(*h).width(), 420);
    EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");
    strgK(*h);
    EXPECT_FALSE(h->C_MCal_Kalender->isVisible());
    EXPECT_EQ(rahmenJetzt(*h).width(), 420);
    EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");
    h->close();
    EXPECT_EQ(this->gespeichert("Haupt", "Width").toInt(), gespeichert.width());
}

TEST_F(Fenstergrenzen, FuenfStartsJeGespeicherterLage) { fuenfStarts(); }

// A window stored on the second screen comes back there, fitted into that screen's work area.
// (Runs with two screens where the test command gives the offscreen platform two.)
TEST_F(Fenstergrenzen, ZweiterBildschirm)
{
    const QList<QScreen*> schirme = QGuiApplication::screens();
    if (schirme.size() < 2)
        GTEST_SKIP() << "one screen";
    const QRect zweiter = schirme.at(1)->availableGeometry();
    const int breite = kBreite;
    const QRect dort(zweiter.left() + 50, zweiter.top() + 40, breite, 500);
    iniSchreiben(grenzen("Haupt", dort));
    auto h = gestartet();
    EXPECT_EQ(rahmenJetzt(*h), dort);
    h->close();
    EXPECT_EQ(gespeichert("Haupt", "Left").toInt(), dort.left());
    h.reset();

    // Reaching beyond its right edge, it is moved back onto the second screen.
    iniSchreiben(grenzen("Haupt", dort.translated(zweiter.width() - 100, 0)));
    h = gestartet();
    EXPECT_EQ(rahmenJetzt(*h), QRect(QPoint(zweiter.right() + 1 - breite, dort.top()), dort.size()));
}

// The window manager frames the windows late when the machine is busy.
TEST_F(Fenstergrenzen, FuenfStartsUnterLast)
{
    Last last;
    fuenfStarts();
}

// A narrow window scrolls its tab row by whole tabs: the first caption in view is never cut,
// whether a mnemonic chooses the last tab or the arrows move the row.
TEST_F(Fenstergrenzen, ReiterreiheRolltUmGanzeReiter)
{
    iniSchreiben(grenzen("Haupt", QRect(bereich.left() + 3, bereich.top() + 10, 650, 500)));
    auto h = gestartet();
    ASSERT_EQ(rahmenJetzt(*h).width(), 650);
    QTabBar* t = h->C_TC_Vetlonansicht;
    const auto abgeschnitten = [&] {
        return fenstermaengel(*h).filter(QStringLiteral("Reiter")).join(u'\n').toStdString();
    };
    const auto pfeil = [&](Qt::ArrowType richtung) {
        for (QToolButton* p : reiterpfeile(t))
            if (p->arrowType() == richtung)
                return p;
        return static_cast<QToolButton*>(nullptr);
    };

    h->activateWindow();
    QCoreApplication::processEvents();
    QTest::keyClick(h.get(), Qt::Key_J, Qt::AltModifier);
    fensterEingerichtet(*h);
    ASSERT_EQ(t->currentIndex(), 4);
    ASSERT_NE(pfeil(Qt::LeftArrow), nullptr) << "the row does not scroll at 650 px";
    EXPECT_EQ(abgeschnitten(), "");
    // Back by the arrows, one tab at a time, and forth again: the chosen tab may leave the view
    // then, but the first caption in view stands whole.
    for (Qt::ArrowType richtung : {Qt::LeftArrow, Qt::LeftArrow, Qt::RightArrow}) {
        QTest::mouseClick(pfeil(richtung), Qt::LeftButton);
        const QRect sicht = reitersicht(t);
        for (int i = 0; i < t->count(); ++i)
            if (t->tabRect(i).intersects(sicht)) {
                EXPECT_GE(t->tabRect(i).left(), sicht.left()) << t->tabText(i).toStdString();
                break;
            }
    }
    QTest::keyClick(h.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(t->currentIndex(), 0);
    EXPECT_EQ(abgeschnitten(), "");
}

// Narrowed by the user, the main window keeps that width through date steps, "Heute", changes of
// view and the biorhythm chart; its tab row scrolls instead. Down to its minimum size, too.
TEST_F(Fenstergrenzen, BreiteDesBenutzersBleibt)
{
    ASSERT_TRUE(beispieldateiAnlegen());
    // With a birth date the chart asks for none.
    iniSchreiben(QStringList{QStringLiteral("Geburtsdatum=%1").arg(tagAusJMT(1980, 5, 17))}
                 << grenzen("Haupt", QRect(bereich.left() + 3, bereich.top() + 10, 720, 500)));
    auto h = gestartet();
    EXPECT_EQ(rahmenJetzt(*h).width(), 720);
    EXPECT_EQ(h->minimumSize(), QSize(410, 410));
    EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");

    const auto taste = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        return [&h, k, m] {
            h->activateWindow();
            QCoreApplication::processEvents();
            QTest::keyClick(h.get(), k, m);
            QTest::keyRelease(h.get(), Qt::Key_Control);
        };
    };
    const auto knopf = [&](QToolBar* leiste, QAction* a) {
        return [leiste, a] {
            auto* k = qobject_cast<QToolButton*>(leiste->widgetForAction(a));
            ASSERT_TRUE(k && k->isVisible()) << a->objectName().toStdString();
            QTest::mouseClick(k, Qt::LeftButton);
        };
    };
    const auto reiter = [&](int i) { return [&h, i] { reiterAnklicken(*h, i); }; };
    const struct {
        const char* name;
        std::function<void()> schritt;
    } schritte[] = {
        {"Strg+Y", taste(Qt::Key_Y)},
        {"vor unter dem Kalender", knopf(h->C_TBa_Kalender, h->C_TBu_vorK)},
        {"Strg+Z", taste(Qt::Key_Z)},
        {"Strg+H", taste(Qt::Key_H)},
        {"Reiter Jahr", reiter(4)},
        {"Strg+Y im Jahr", taste(Qt::Key_Y)},
        {"Reiter Tag", reiter(0)},
        {"Schrittreiter", [&] { h->C_MItem_zusReiter->trigger(); }},
        {"Schrittreiter vor", reiter(6)},
        {"Biorhythmogramm an",
         [&] {
             h->C_MItem_Biorhythmogramm_anzeigen->trigger();
             EXPECT_EQ(h->C_Bild_Biorhythmogramm->height(), 101);
         }},
        {"Strg+Y mit Biorhythmogramm", taste(Qt::Key_Y)},
        {"Biorhythmogramm aus",
         [&] {
             h->C_MItem_Biorhythmogramm_anzeigen->trigger();
             EXPECT_FALSE(h->C_MItem_Biorhythmogramm_anzeigen->isChecked());
         }},
    };
    const auto durchgehen = [&](int breite) {
        for (const auto& s : schritte) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(breite));
            s.schritt();
            fensterEingerichtet(*h);
            EXPECT_EQ(rahmenJetzt(*h).width(), breite);
            EXPECT_EQ(reiterreihenmangel(*h).toStdString(), "");
        }
        h->C_MItem_zusReiter->trigger();
    };
    durchgehen(720);

    // Narrowed by the user.
    const int rand = rahmenJetzt(*h).width() - h->width();
    h->windowHandle()->resize(650 - rand, h->height());  // as the user drags the frame's edge
    ASSERT_TRUE(QTest::qWaitFor([&] { return rahmenJetzt(*h).width() == 650; }, 5000));
    fensterEingerichtet(*h);
    durchgehen(650);

    // As small as it may be.
    h->windowHandle()->resize(410, 410);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->size() == QSize(410, 410); }, 5000));
    fensterEingerichtet(*h);
    durchgehen(410 + rand);
    EXPECT_EQ(h->size(), QSize(410, 410));

    h->close();
    EXPECT_EQ(gespeichert("Haupt", "Width").toInt(), 410 + rand);
}

// Opened and closed with its menu's "Beenden" five times, the editor stays where it was.
TEST_F(Fenstergrenzen, EditorFuenfMalGeoeffnetUndGeschlossen)
{
    auto h = gestartet();
    QStringList erste;
    for (int zyklus = 1; zyklus <= 5; ++zyklus) {
        SCOPED_TRACE("opening " + std::to_string(zyklus));
        h->C_MItem_bearbeiten->trigger();
        QPointer<TC_FORM_Editor> e = h->vetloneditor;
        ASSERT_NE(e, nullptr);
        fensterEingerichtet(*e);
        const QRect rahmen = rahmenJetzt(*e);
        EXPECT_TRUE(bereich.contains(rahmen)) << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x"
                                              << rahmen.height();
        e->C_MItem_Ende->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const QStringList werte = gespeicherteGrenzen("Editor");
        if (zyklus == 1)
            erste = werte;
        else
            EXPECT_EQ(werte.join(u' ').toStdString(), erste.join(u' ').toStdString());
    }
}

// Started in the view of the last four weeks, today's lines stand wholly in view, also once the
// window manager's frame has taken its room from the display and when the window gets lower
// before the user scrolls; a place the user scrolled to stays at the next change of the height.
TEST_F(Fenstergrenzen, LetzteVierWochenZeigenDenGanzenTag)
{
    ASSERT_TRUE(beispieldateiAnlegen());
    iniSchreiben(grenzen("Haupt", QRect(bereich.left() + 3, bereich.top() + 10, kBreite, 540))
                 << QStringLiteral("[Vetlonansicht]") << QStringLiteral("Vetlonansicht=3"));
    auto h = gestartet();
    Vetlonanzeige* a = h->C_RE_VetlonAnzeige;
    ASSERT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 3);
    // Today's lines: the last day of the view, "Am Freitag, dem 15.03.2024, ...".
    const QString heutigesDatum = uhr.jetzt().date().toString(QStringLiteral("dd.MM.yyyy"));
    QList<int> heute;
    for (int z = 0; z < a->zeilenanzahl(); ++z)
        if (a->zeilentext(z).contains(heutigesDatum))
            heute << z;
    ASSERT_GE(heute.size(), 2);
    ASSERT_GT(a->zeilenanzahl(), a->sichtbareSichtzeilen()) << "the lines must not all fit";
    // Empty when today's lines are in view, else what is in view.
    const auto heuteVerdeckt = [&] {
        fensterEingerichtet(*h);
        QCoreApplication::processEvents();
        const int erste = a->ersteSichtbareZeile();
        const int letzte = erste + a->sichtbareSichtzeilen() - 1;
        if (heute.first() >= erste && heute.last() <= letzte)
            return std::string();
        return QStringLiteral("lines %1 to %2 in view, today %3 to %4")
            .arg(erste).arg(letzte).arg(heute.first()).arg(heute.last()).toStdString();
    };
    EXPECT_EQ(heuteVerdeckt(), "");

    // Lower, as the user drags the frame's bottom edge before scrolling.
    const QSize vorher = h->size();
    h->windowHandle()->resize(vorher.width(), vorher.height() - 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->height() == vorher.height() - 60; }, 5000));
    EXPECT_EQ(heuteVerdeckt(), "");

    // The user's wheel turn up; a change of the height then keeps the user's place.
    const int vorDemRad = a->ersteSichtbareZeile();
    const QPoint mitte = a->viewport()->rect().center();
    QWheelEvent rad(mitte, a->viewport()->mapToGlobal(mitte), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(a->viewport(), &rad);
    const int gerollt = a->ersteSichtbareZeile();
    ASSERT_LT(gerollt, vorDemRad);
    h->windowHandle()->resize(vorher);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->size() == vorher; }, 5000));
    fensterEingerichtet(*h);
    QCoreApplication::processEvents();
    EXPECT_EQ(a->ersteSichtbareZeile(), gerollt);
}

// The display's find dialog opens with its frame's corner 200 pixels right of and 80 below the
// main window frame's corner.
TEST_F(Fenstergrenzen, SuchdialogStehtRechtsUnterDerHauptfensterecke)
{
    const int breite = kBreite;
    struct Fall {
        const char* name;
        QPoint haupt;   // the main window frame's corner, from the work area's corner
        QPoint dialog;  // the dialog frame's corner
    };
    const Fall faelle[] = {
        {"oben links", {0, 0}, {200, 80}},
        {"weiter unten", {0, 40}, {200, 120}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        iniSchreiben(grenzen("Haupt", QRect(bereich.topLeft() + f.haupt, QSize(breite, 420))));
        auto h = gestartet();
        ASSERT_EQ(rahmenJetzt(*h).topLeft(), bereich.topLeft() + f.haupt);
        h->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(h.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyRelease(h.get(), Qt::Key_Control);
        auto* d = h->findChild<Suchdialog*>();
        ASSERT_TRUE(d && d->isVisible());
        fensterEingerichtet(*d);
        EXPECT_EQ(rahmenJetzt(*d).topLeft(), bereich.topLeft() + f.dialog);
        d->reject();
        h->close();
    }
}

// The font, colour and file dialogs of the editor's commands belong to the editor: they stand
// over it, and showing them does not raise the main window over it.
TEST_F(Fenstergrenzen, DialogeDesEditorsGehoerenZumEditor)
{
    iniSchreiben(grenzen("Editor", QRect(bereich.topLeft() + QPoint(200, 20), QSize(600, 520))));
    auto h = gestartet();
    h->C_MItem_bearbeiten->trigger();
    QPointer<TC_FORM_Editor> e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    fensterEingerichtet(*e);
    for (const char* name : {"C_MItem_SchriftEditor", "C_MItem_Hintergrund_persoenlichEditor",
                             "C_MItem_Bild_auswaehlen", "C_MItem_Ordner_Zufallsbild"}) {
        SCOPED_TRACE(name);
        QAction* befehl = e->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(befehl, nullptr);
        const bool gesehen = imNaechstenDialog([&] { befehl->trigger(); }, [&](QDialog& d) {
            fensterEingerichtet(d);
            EXPECT_EQ(d.parentWidget() ? d.parentWidget()->window() : nullptr, e.data());
            EXPECT_EQ(d.windowHandle()->transientParent(), e->windowHandle());
            EXPECT_TRUE(rahmenJetzt(*e).contains(rahmenJetzt(d).center()))
                << rahmenJetzt(d).center().x() << "," << rahmenJetzt(d).center().y();
        });
        EXPECT_TRUE(gesehen);
    }
    e->C_MItem_Ende->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Started maximised, restored and closed, again and again: the main window and the editor come
// back to the normal bounds they were stored with, exactly.
TEST_F(Fenstergrenzen, MaximiertGestartetKommenDieNormalenGrenzenGenauWieder)
{
    const QRect haupt(bereich.left() + 3, bereich.top() + 10, kBreite, 500);
    const QRect editor(bereich.topLeft() + QPoint(40, 30), QSize(640, 540));
    iniSchreiben(grenzen("Haupt", haupt) << QStringLiteral("WindowState.wsMaximized=1") << grenzen("Editor", editor)
                 << QStringLiteral("WindowState.wsMaximized=1"));
    const auto wiederhergestellt = [](QWidget& w) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 5000));
        fensterEingerichtet(w);
        w.showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isMaximized(); }, 5000));
        fensterEingerichtet(w);
        w.setWindowState(w.windowState() | Qt::WindowMaximized);  // maximised again, as it was started
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 5000));
        fensterEingerichtet(w);
    };
    for (int zyklus = 1; zyklus <= 3; ++zyklus) {
        SCOPED_TRACE("cycle " + std::to_string(zyklus));
        auto h = gestartet();
        h->C_MItem_bearbeiten->trigger();
        QPointer<TC_FORM_Editor> e = h->vetloneditor;
        ASSERT_NE(e, nullptr);
        wiederhergestellt(*e);
        e->C_MItem_Ende->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        wiederhergestellt(*h);
        h->close();
        h.reset();
        EXPECT_EQ(gespeicherteGrenzen("Editor").join(u' ').toStdString(),
                  QStringLiteral("%1 %2 %3 %4 1").arg(editor.top()).arg(editor.left()).arg(editor.width()).arg(editor.height()).toStdString());
        EXPECT_EQ(gespeicherteGrenzen("Haupt").join(u' ').toStdString(),
                  QStringLiteral("%1 %2 %3 %4 1").arg(haupt.top()).arg(haupt.left()).arg(haupt.width()).arg(haupt.height()).toStdString());
    }
}

} // namespace
} // namespace vetlon
