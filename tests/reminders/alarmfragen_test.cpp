// The questions of the alarm window and of the alarm clock as the program shows them: the main
// window as main() builds it, real message boxes, mouse clicks through the window system (so a
// window that a modal dialog blocks does not get them), keys typed. Also run on X with openbox,
// where a window that becomes its own ancestor locks the program in Qt's modality check.
#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "mainwindow/haupt.h"
#include "platform/gui/qtmeldungen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "reminders/wecker.h"
#include "support/fensterfamilie.h"
#include "support/modal.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

QStringList knoepfeVonLinks(const QMessageBox& mb)
{
    QList<QAbstractButton*> reihe;
    for (QAbstractButton* b : mb.buttons())
        if (b->isVisible())
            reihe << b;
    std::sort(reihe.begin(), reihe.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList texte;
    for (QAbstractButton* b : reihe)
        texte << b->text();
    return texte;
}

// What a message box showed while it waited.
struct Gesehen {
    QString text;
    QStringList knoepfe;  // from the left
    bool kreis = false;
    bool wartete = false;  // the window that asked took no click meanwhile
};

// Answers the next message box from inside its loop: notes what it shows, checks that no window
// became its own ancestor and that `frager` waits for its question (a click on `probe` there
// changes nothing), then clicks `knopf`, or presses Enter when it is empty.
void antworten(QPointer<QWidget> probe, const QString& knopf, Gesehen& g)
{
    modalBeantworten<QMessageBox>([probe, knopf, &g](QMessageBox& mb) {
        g.text = mb.text();
        g.knoepfe = knoepfeVonLinks(mb);
        g.kreis = !kreisfrei();
        if (g.kreis)
            kreiseAufloesen();
        if (auto* haken = qobject_cast<QCheckBox*>(probe.data())) {
            const bool vorher = haken->isChecked();
            klicken(haken);
            g.wartete = haken->isChecked() == vorher;
            haken->setChecked(vorher);
        }
        if (knopf.isEmpty()) {
            QTest::keyClick(&mb, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* b : mb.buttons())
            if (b->text() == knopf) {
                klicken(b);
                return;
            }
        mb.reject();
    });
}

// Runs `schritt` inside the first modal dialog with this caption (other than `ausser`), once
// it is open.
void imDialog(const QString& titel, std::function<void(QDialog&)> schritt, const QDialog* ausser = nullptr)
{
    auto* uhr = new QTimer(qApp);
    uhr->setInterval(5);
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, titel, schritt, ausser] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == ausser || d->windowTitle() != titel || !d->isVisible())
            return;
        uhr->stop();
        uhr->deleteLater();
        schritt(*d);
    });
    uhr->start();
}

class Alarmfragen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        z.insert(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("15.03.2024 ~10:01~ Alarm Nr 1"));
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
        QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Extras]\r\nC_MItem_AutoUpdate=0\r\n");
        ini.close();
        uhr.setzen(2024, 3, 15, 10, 0);
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        h->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(h.get()));
        // A message box that nobody answers fails the test instead of holding it up: one that is
        // still open at two looks ten seconds apart.
        notbremse.setInterval(10000);
        QObject::connect(&notbremse, &QTimer::timeout, [] {
            auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!mb)
                return;
            if (!mb->property("offen").toBool()) {
                mb->setProperty("offen", true);
                return;
            }
            ADD_FAILURE() << "a message box waited for an answer: " << mb->text().toStdString();
            mb->done(QDialog::Rejected);
        });
        notbremse.start();
    }
    void TearDown() override
    {
        h.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Einstellungswerte& werte() { return h->einstellungen.werte; }
    Erinnerungen& e() { return *h->erinnerungen; }

    // The alarm window, active as after the user's click into it, so that its questions belong
    // to it. Where the window manager keeps the focus elsewhere, they belong to another window,
    // which the alarm window must not wait for either.
    static void aktiv(TC_FORM_Alarm* a)
    {
        a->activateWindow();
        (void)QTest::qWaitForWindowActive(a, 2000);
    }

    QTemporaryDir ordner;
    QtMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_Haupt> h;
    QTimer notbremse;
};

// Every question an alarm window can ask, answered while the main window's modal dialog
// "Auswertungsdatum" (Ctrl+D) stays open: the alarm windows, the one that came before it and
// those that come while it is open, take clicks, and each waits for its own question.
TEST_F(Alarmfragen, JedeFrageWaehrendEinModalerDialogOffenIst)
{
    uhr.setzen(2024, 3, 15, 10, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e().alarmfenster().isEmpty(); }, 5000));
    QPointer<TC_FORM_Alarm> vorher = e().alarmfenster().front();

    struct Fall {
        const char* name;
        const char* text;     // the alarm's text
        const char* minuten;  // typed into "Erinnern in"
        bool alsWecker;
        bool weckerAktiv;  // the alarm clock is armed beforehand
        bool url;          // "URL ->" in place of "Erinnern"
        const char* frage;
        QStringList knoepfe;
        const char* antwort;  // "" for Enter
        bool bleibtOffen;
    };
    const Fall faelle[] = {
        {"Buchstaben", "Alarm Nr 1", "abc", false, false, false,
         "Die eingegebene Anzahl der Minuten \"abc\" ist keine (gültige) ganze Zahl.\n\nBitte korrigieren sie die Zahl !",
         {"OK"}, "", true},
        {"Null Minuten", "Zahnarzt", "0", false, false, false,
         "Bitte geben sie mindestens 1 und maximal 1439 Minuten vor !", {"OK"}, "", true},
        {"Wecker aktiv, Nein", "Zahnarzt", "10", true, true, false,
         "Achtung!\n\nDer Wecker ist bereits aktiv.\n\n Soll dieser durch die gewählten Einstellungen ersetzt "
         "werden\n\n oder soll stattdessen eine Erinnerung angelegt werden?",
         {"&Ja", "&Nein", "&Erinnerung"}, "&Nein", true},
        {"Wecker aktiv, Erinnerung", "Zahnarzt", "10", true, true, false,
         "Achtung!\n\nDer Wecker ist bereits aktiv.\n\n Soll dieser durch die gewählten Einstellungen ersetzt "
         "werden\n\n oder soll stattdessen eine Erinnerung angelegt werden?",
         {"&Ja", "&Nein", "&Erinnerung"}, "&Erinnerung", false},
        {"Zwei Zeilen als Wecker", "Erste\rZweite", "20", true, false, false,
         "Achtung!\n\nDie Wecknachricht darf nur aus einer Zeile bestehen. Soll die erste Zeile\n\nErste\n\nals "
         "Wecknachricht übernommen werden?",
         {"&Ja", "&Nein"}, "&Ja", false},
        {"Keine Adresse", "Zahnarzt", "5", false, false, true,
         "In der Alarmmeldung von Vetlon konnte keine Internetadresse gefunden werden.", {"OK"}, "", true},
        {"Adresse", "Siehe www.praxis.de", "5", false, false, true,
         "Soll Vetlon folgende URL im Standardbrowser öffnen?\n\nwww.praxis.de", {"&Ja", "&Nein"}, "&Ja", true},
    };

    bool durchlaufen = false;
    imDialog(QStringLiteral("Auswertungsdatum"), [&](QDialog& d) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            if (f.alsWecker) {
                werte().V_BL_Weckerzustand = f.weckerAktiv;
                werte().V_WD_Weckzeit = 420;
                werte().V_ST_Wecknachricht = QStringLiteral("Aufstehen");
            }
            // The first question in the window that came before the dialog, the rest in new ones.
            QPointer<TC_FORM_Alarm> a = vorher ? vorher.data()
                                               : e().alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"),
                                                                    QString::fromUtf8(f.text), 0x0000FF);
            vorher = nullptr;
            aktiv(a);
            QLineEdit* minuten = a->C_CMBX_Erinnern->lineEdit();
            minuten->selectAll();
            QTest::keyClicks(minuten, QString::fromUtf8(f.minuten));
            if (f.alsWecker) {
                klicken(a->C_CHBX_Wecker);
                EXPECT_TRUE(a->C_CHBX_Wecker->isChecked()) << "the alarm window took no click";
            }
            Gesehen g;
            antworten(a->C_CHBX_Wecker, QString::fromUtf8(f.antwort), g);
            klicken(f.url ? a->C_PSBT_URL : a->C_PSBT_Erinnern);
            QCoreApplication::processEvents();
            EXPECT_EQ(g.text.toStdString(), f.frage);
            EXPECT_EQ(g.knoepfe, f.knoepfe);
            EXPECT_FALSE(g.kreis) << "a window became its own ancestor";
            EXPECT_TRUE(g.wartete) << "the alarm window took a click while its question waited";
            EXPECT_TRUE(kreisfrei());
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            EXPECT_EQ(a && a->isVisible(), f.bleibtOffen);
            if (a && a->isVisible()) {
                klicken(a->C_PSBT_ok);  // "Erledigt" still answers after the question
                EXPECT_TRUE(!a || !a->isVisible());
            }
        }
        durchlaufen = true;
        d.reject();
    });
    h->C_MItem_eingeben->trigger();  // Ctrl+D
    EXPECT_TRUE(durchlaufen);

    // "&Erinnerung" set a reminder and left the alarm clock as it was; "Ja" to the first line
    // armed it; "Ja" to the address opened it.
    ASSERT_EQ(e().V_RD_Erinnerungen.anzahl(), 1);
    EXPECT_EQ(e().V_RD_Erinnerungen.zeit[0], 10 * 60 + 11);
    EXPECT_EQ(e().V_RD_Erinnerungen.meldung[0], QStringLiteral("Zahnarzt"));
    EXPECT_TRUE(werte().V_BL_Weckerzustand);
    EXPECT_EQ(werte().V_ST_Wecknachricht, QStringLiteral("Erste"));
    EXPECT_EQ(werte().V_WD_Weckzeit, 10 * 60 + 21);
    EXPECT_EQ(desktop.geoeffnet, QStringList{QStringLiteral("http://www.praxis.de")});
    // The program goes on: the main window takes its commands.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    h->C_MItem_Rechnerdatum->trigger();
    EXPECT_TRUE(kreisfrei());
}

// A modal dialog over the modal dialog (the date calculator over "Auswertungsdatum"): an alarm
// that comes meanwhile joins the upper one, and stays in the lower one's family when the upper
// one goes, also when it is freed.
TEST_F(Alarmfragen, AlarmfensterFolgtDemModalenDialogDarunter)
{
    bool durchlaufen = false;
    imDialog(QStringLiteral("Auswertungsdatum"), [&](QDialog& d) {
        QPointer<TC_FORM_Alarm> a;
        imDialog(QStringLiteral("Auswertungsdatum"), [&](QDialog& r) {
            a = e().alarmAusloesen(QStringLiteral("Erinnerung von Vetlon"), QStringLiteral("Tee"), 0x0000FF);
            EXPECT_EQ(a->windowHandle()->transientParent(), r.windowHandle());
            r.reject();
        }, &d);
        klicken(d.findChild<QPushButton*>(QStringLiteral("C_PSBT_DatumBerechnen")));
        ASSERT_TRUE(a);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(gehoertZu(a->windowHandle(), d.windowHandle())) << "the alarm window left the dialog's family";
        klicken(a->C_PSBT_ok);
        EXPECT_TRUE(!a || !a->isVisible());
        durchlaufen = true;
        d.reject();
    });
    h->C_MItem_eingeben->trigger();  // Ctrl+D
    EXPECT_TRUE(durchlaufen);
}

// The alarm clock dialog (Ctrl+W) over an armed alarm clock asks with Yes, No and
// "&Erinnerung", in this order; "&Erinnerung" sets a reminder and keeps the alarm clock.
TEST_F(Alarmfragen, WeckerFragtMitJaNeinErinnerung)
{
    werte().V_BL_Weckerzustand = true;
    werte().V_WD_Weckzeit = 10 * 60 + 30;
    werte().V_ST_Wecknachricht = QStringLiteral("Aufstehen");
    h->einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Wecker"));
    Gesehen g;
    bool durchlaufen = false;
    modalBeantworten<TC_FORM_Wecker>([&](TC_FORM_Wecker& w) {
        w.C_EDTX_Nachricht->selectAll();
        QTest::keyClicks(w.C_EDTX_Nachricht, QStringLiteral("Tee"));
        antworten(nullptr, QStringLiteral("&Erinnerung"), g);
        klicken(w.C_PSBT_Ok);
        durchlaufen = true;
    });
    h->C_MItem_Wecker->trigger();  // Ctrl+W
    ASSERT_TRUE(durchlaufen);
    EXPECT_EQ(g.knoepfe, (QStringList{"&Ja", "&Nein", "&Erinnerung"}));
    EXPECT_TRUE(g.text.startsWith(QStringLiteral("Achtung!\n\nDer Wecker ist bereits aktiv.")));
    ASSERT_EQ(e().V_RD_Erinnerungen.anzahl(), 1);
    EXPECT_EQ(e().V_RD_Erinnerungen.meldung[0], QStringLiteral("Tee"));
    EXPECT_EQ(werte().V_WD_Weckzeit, 10 * 60 + 30);
    EXPECT_EQ(werte().V_ST_Wecknachricht, QStringLiteral("Aufstehen"));
}

} // namespace
} // namespace vetlon
