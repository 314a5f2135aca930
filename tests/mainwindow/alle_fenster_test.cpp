// Every window and dialog of the program, opened as a user opens it, at the size it opens with:
// no control cut off, no scroll area around a dialog, no tab scroll arrows or tool-bar overflow
// in the main window, no label that shows its "&".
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "mainwindow/sicherungen.h"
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
        QCoreApplication::processEvents();
    }
    void TearDown() override { h.reset(); }

    // Checks the dialog `befehl` opens, and in it what `darin` opens, then closes it.
    void pruefen(const char* was, const std::function<void()>& befehl,
                 const std::function<void(QDialog&)>& darin = {})
    {
        const bool gesehen = imNaechstenDialog(befehl, [&](QDialog& d) {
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

TEST_F(AlleFenster, HauptfensterZeigtAllesBeiSeinerStandardgroesse)
{
    EXPECT_EQ(fenstermaengel(*h).join(u'\n').toStdString(), "");
    EXPECT_EQ(h->C_TC_Vetlonansicht->count(), 5);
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

// The editor as the main window opens it, and the delete-scope dialog of a recurring appointment.
TEST_F(AlleFenster, EditorUndLoeschdialog)
{
    h.reset();
    QFile::remove(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/../../docs/beispiel/vetlon.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    h = neuesFenster();
    h->C_Timer_Alarm->stop();
    h->show();
    QCoreApplication::processEvents();
    h->C_MItem_bearbeiten->trigger();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenstermaengel(*e).join(u'\n').toStdString(), "");

    QTextCursor c = e->C_RE_Vetlon->document()->find(QStringLiteral("MO ~18:30~ Chorprobe"));
    ASSERT_FALSE(c.isNull());
    e->C_RE_Vetlon->setTextCursor(c);
    e->P_CursorPos(true);
    pruefen("Löschbereich", [e] { e->C_MItem_VetlonLoeschen->trigger(); });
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
    menue("Ferienimport", h->C_MItem_FerienImportieren);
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
    h.reset();
    QFile::remove(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/anzeige/beispiel.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    uhr.setzen(2024, 3, 13, 9, 30);
    h = neuesFenster();
    h->C_Timer_Alarm->stop();
    h->show();
    QCoreApplication::processEvents();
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

} // namespace

} // namespace vetlon
