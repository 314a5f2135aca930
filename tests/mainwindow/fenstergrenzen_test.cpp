// The stored bounds of the main window and the editor are their outer frames: restored, the
// title bar stands where the bounds say; closed, the frame is what is stored. The main window
// keeps a stored size that shows its tool bar and tabs, and grows where the tabs need it.
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QScreen>
#include <QTabBar>
#include <gtest/gtest.h>

#include "dialogs/eingabe.h"
#include "editing/editor.h"
#include "platform/textdatei.h"
#include "settings/inidokument.h"
#include "support/dateidialog.h"
#include "support/fenstertest.h"
#include "support/fensterpruefung.h"
#include "support/modal.h"

namespace vetlon {
namespace {

class Fenstergrenzen : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        desktop.bereich = QGuiApplication::primaryScreen()->availableGeometry();
    }

    void iniSchreiben(const QStringList& zeilen)
    {
        QStringList alles{"[Extras]", "C_MItem_AutoUpdate=0"};
        alles << zeilen;
        ASSERT_TRUE(textdateiSchreiben(ordner.filePath("vetlon.ini"), alles).ok);
    }

    std::unique_ptr<TC_FORM_Haupt> gestartet()
    {
        auto h = neuesFenster();
        h->C_Timer_Alarm->stop();
        h->show();
        QCoreApplication::processEvents();
        return h;
    }

    QString gespeichert(const QString& abschnitt, const QString& schluessel)
    {
        IniDokument ini;
        ini.laden(ordner.filePath("vetlon.ini"));
        return ini.lesen(abschnitt, schluessel);
    }

    // The outer width the window needs for its tool bar and tabs, as a start with the defaults
    // shows it.
    int noetigeBreite()
    {
        auto h = gestartet();
        return h->noetigeGroesse().width() + h->frameGeometry().width() - h->width();
    }

    static QStringList grenzen(const char* abschnitt, QRect r)
    {
        return {QStringLiteral("[%1]").arg(QLatin1String(abschnitt)), QStringLiteral("Top=%1").arg(r.top()),
                QStringLiteral("Left=%1").arg(r.left()), QStringLiteral("Width=%1").arg(r.width()),
                QStringLiteral("Height=%1").arg(r.height())};
    }
};

TEST_F(Fenstergrenzen, HauptfensterRahmenStehtWoGespeichert)
{
    const QRect gespeichertesRechteck(3, 40, noetigeBreite(), 540);
    iniSchreiben(grenzen("Haupt", gespeichertesRechteck));
    auto h = gestartet();
    // The frame has a border here, so the client area lies inside the stored bounds.
    ASSERT_NE(h->frameGeometry(), h->geometry());
    EXPECT_EQ(h->frameGeometry(), gespeichertesRechteck);

    // Closed after a move, the outer frame is stored.
    h->move(h->frameGeometry().left(), 60);
    QCoreApplication::processEvents();
    const QRect rahmen = h->frameGeometry();
    h->close();
    EXPECT_EQ(gespeichert("Haupt", "Left").toInt(), rahmen.left());
    EXPECT_EQ(gespeichert("Haupt", "Top").toInt(), rahmen.top());
    EXPECT_EQ(gespeichert("Haupt", "Width").toInt(), rahmen.width());
    EXPECT_EQ(gespeichert("Haupt", "Height").toInt(), rahmen.height());

    // Stored and restored again, nothing drifts.
    auto wieder = gestartet();
    EXPECT_EQ(wieder->frameGeometry(), rahmen);
}

// Bounds at the screen's corner and beyond it: the title bar stays on the work area.
TEST_F(Fenstergrenzen, TitelleisteBleibtAufDemBildschirm)
{
    const QRect bereich = desktop.bereich;
    iniSchreiben(grenzen("Haupt", QRect(-40, -30, 700, 500)));
    auto h = gestartet();
    EXPECT_EQ(h->frameGeometry().topLeft(), bereich.topLeft());
    h.reset();

    iniSchreiben(grenzen("Haupt", QRect(0, 0, 700, bereich.height() + 200)));
    h = gestartet();
    EXPECT_EQ(h->frameGeometry().top(), bereich.top());
    EXPECT_EQ(h->frameGeometry().height(), bereich.height());
}

TEST_F(Fenstergrenzen, ImportVersetztDenRahmen)
{
    const int breite = noetigeBreite();
    auto h = gestartet();
    const QString quelle = ordner.filePath(QStringLiteral("andere.ini"));
    ASSERT_TRUE(textdateiSchreiben(quelle, grenzen("Haupt", QRect(2, 80, breite, 530))).ok);
    Dateidialogantwort dateidialog;
    dateidialog.pfad = quelle;
    h->C_MItem_EinstellungenImportieren->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(h->frameGeometry(), QRect(2, 80, breite, 530));
}

TEST_F(Fenstergrenzen, EditorRahmenStehtWoGespeichert)
{
    iniSchreiben(grenzen("Editor", QRect(10, 12, 640, 480)));
    auto h = gestartet();
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(e->frameGeometry().topLeft(), QPoint(10, 12));
    EXPECT_GT(e->geometry().top(), 12);  // the title bar, not the content, stands there
    e->move(20, 25);
    QCoreApplication::processEvents();
    const QRect rahmen = e->frameGeometry();
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gespeichert("Editor", "Left").toInt(), rahmen.left());
    EXPECT_EQ(gespeichert("Editor", "Top").toInt(), rahmen.top());
    EXPECT_EQ(gespeichert("Editor", "Width").toInt(), rahmen.width());
}

// An editor stored narrow at the right edge widens for its tool bar and stays on the screen.
TEST_F(Fenstergrenzen, EditorVerbreitertBleibtAufDemBildschirm)
{
    const QRect bereich = desktop.bereich;
    iniSchreiben(grenzen("Editor", QRect(bereich.right() + 1 - 300, 30, 300, 400)));
    auto h = gestartet();
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    QCoreApplication::processEvents();
    EXPECT_GT(e->frameGeometry().width(), 300);
    EXPECT_TRUE(bereich.contains(e->frameGeometry())) << e->frameGeometry().x() << " " << e->frameGeometry().width();
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A stored size that shows the tool bar and the tabs stays as it is at the next start.
TEST_F(Fenstergrenzen, KleinereGespeicherteHoeheBleibt)
{
    const QRect klein(3, 10, noetigeBreite(), 420);
    iniSchreiben(grenzen("Haupt", klein));
    auto h = gestartet();
    EXPECT_EQ(h->frameGeometry(), klein);
}

// Longer tab captions, the step tabs and a narrow imported width: every tab stays in its strip.
TEST_F(Fenstergrenzen, ReiterBleibenImStreifen)
{
    iniSchreiben(grenzen("Haupt", QRect(0, 0, 420, 450)));
    auto h = gestartet();
    auto alleReiterSichtbar = [&] {
        QTabBar* t = h->C_TC_Vetlonansicht;
        for (int i = 0; i < t->count(); ++i)
            if (!t->rect().contains(t->tabRect(i)))
                return t->tabText(i);
        return QString();
    };
    EXPECT_EQ(alleReiterSichtbar().toStdString(), "");
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(2024, 1, 31));
        d.accept();
    });
    h->C_MItem_eingeben->trigger();
    h->C_TC_Vetlonansicht->setCurrentIndex(2);
    h->C_MItem_zusReiter->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(h->C_TC_Vetlonansicht->count(), 7);
    EXPECT_EQ(alleReiterSichtbar().toStdString(), "");
    EXPECT_EQ(fenstermaengel(*h).join(u'\n').toStdString(), "");
}

} // namespace
} // namespace vetlon
