// Every print command shows Qt's print dialog, which opens the output file to test it when
// "Drucken" is pressed: a named pipe there would block the program for good, a device would get
// the print. The program looks first: what is no regular file (links followed) is refused with
// its reason, and the dialog stays open for another choice.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "editing/editor.h"
#include "mainwindow/kalendertage.h"
#include "platform/gui/desktop.h"
#include "support/fenstertest.h"
#include "support/fifowaechter.h"
#include "support/modal.h"

namespace vetlon {
namespace {

QString abgelehnt(const QString& pfad)
{
    return QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht gestartet werden.\rDie Fehlermeldung lautet: "
                          "Der Pfad %1 ist eine benannte Pipe (FIFO) und keine Datei.")
        .arg(pfad);
}

class Druckausgabe : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        ASSERT_TRUE(fremd.isValid());
        ASSERT_TRUE(pipe.angelegt());
        ASSERT_TRUE(QFile::link(pipepfad(), verweis()));
    }

    // The main window on the desktop that main() gives it.
    std::unique_ptr<TC_FORM_Haupt> gestartet()
    {
        auto h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, echt, schreiber, ordner.path(), ordner.path());
        h->resize(900, 600);
        h->show();
        h->activateWindow();
        QCoreApplication::processEvents();
        return h;
    }

    QString pipepfad() const { return fremd.filePath(QStringLiteral("pipe.pdf")); }
    QString verweis() const { return fremd.filePath(QStringLiteral("verweis.pdf")); }

    // Answers the next print dialog as a user would: printing into a PDF file, each of `pfade`
    // typed as the output file and "Drucken" pressed; what followed each is kept in `bericht`.
    // Then `zuletzt` is typed and printed into, or the dialog cancelled when it is empty.
    void druckdialogBeantworten(const QStringList& pfade, const QString& zuletzt = {})
    {
        modalBeantworten<QPrintDialog>([this, pfade, zuletzt](QPrintDialog& d) {
            ++druckdialoge;
            auto* drucker = d.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* feld = d.findChild<QLineEdit*>(QStringLiteral("filename"));
            const auto leisten = d.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            if (!drucker || !feld || leisten.size() != 1) {
                ADD_FAILURE() << "Qt's print dialog is built otherwise";
                d.reject();
                return;
            }
            drucker->setCurrentIndex(drucker->count() - 1);   // "Print to File (PDF)"
            QPushButton* drucken = leisten[0]->button(QDialogButtonBox::Ok);
            for (const QString& pfad : pfade) {
                const qsizetype vorher = meldungen.boxen.size();
                feld->setText(pfad);
                QTest::mouseClick(drucken, Qt::LeftButton);
                bericht << (d.isVisible() ? QStringLiteral("offen: ") : QStringLiteral("zu: "))
                               + meldungen.texte().mid(vorher).join(u'|');
            }
            if (zuletzt.isEmpty()) {
                d.reject();
                return;
            }
            feld->setText(zuletzt);
            QTest::mouseClick(drucken, Qt::LeftButton);
        });
    }
    QStringList erwarteterBericht() const
    {
        return {QStringLiteral("offen: ") + abgelehnt(pipepfad()), QStringLiteral("offen: ") + abgelehnt(verweis())};
    }

    QtDesktop echt;
    QTemporaryDir fremd;
    Fifowaechter pipe{fremd.filePath(QStringLiteral("pipe.pdf")), std::chrono::seconds(5)};
    // Qt's own question whether to print over an existing file, which only the old road asks.
    Dauerantwort<QMessageBox> qtFragen{[](QMessageBox& b) { b.done(QMessageBox::No); }};
    QStringList bericht;
    int druckdialoge = 0;
};

// Ctrl+P in the main window: the pipe and the link to it are refused, the dialog stays open, and
// a regular file then takes the print.
TEST_F(Druckausgabe, HauptfensterLehntPipeAbUndDrucktDanachInEineDatei)
{
    auto h = gestartet();
    const QString pdf = fremd.filePath(QStringLiteral("anzeige.pdf"));
    druckdialogBeantworten({pipepfad(), verweis()}, pdf);
    // The two refusals, then printing with a standard face if this system's printer lacks the
    // display's.
    meldungen.antworten = {IDOK, IDOK, IDYES};
    QTest::keyClick(h.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(druckdialoge, 1);
    EXPECT_EQ(bericht, erwarteterBericht());
    QFile gedruckt(pdf);
    ASSERT_TRUE(gedruckt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gedruckt.readAll().startsWith("%PDF"));
    EXPECT_EQ(qtFragen.anzahl, 0);
    EXPECT_FALSE(pipe.geoeffnet()) << "the program opened the pipe";
}

// Every other print command goes through the same dialog.
TEST_F(Druckausgabe, JederDruckbefehlLehntPipeAb)
{
    auto h = gestartet();
    // The special days' window is modal: its print button is pressed from inside it.
    const auto kalendertage = [&h](int reiter) {
        modalBeantworten<TC_FORM_Kalendertage>([reiter](TC_FORM_Kalendertage& f) {
            f.C_TC_Kalendertage->setCurrentIndex(reiter);
            f.C_PSBT_Drucken->click();
            f.reject();
        });
        h->C_MItem_BesondereKalendertage->trigger();
    };
    const struct {
        const char* name;
        std::function<void()> befehl;
    } befehle[] = {
        {"Editor, Strg+P",
         [&] {
             h->C_PSBT_Vetloneditor->click();
             TC_FORM_Editor* e = h->vetloneditor;
             ASSERT_TRUE(e);
             e->activateWindow();
             QCoreApplication::processEvents();
             QTest::keyClick(e, Qt::Key_P, Qt::ControlModifier);
             e->close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
        {"Besondere Kalendertage, Drucken", [&] { kalendertage(1); }},
        {"Tierkreiszeichen, Drucken", [&] { kalendertage(2); }},
        {"Biorhythmogramm drucken", [&] { h->C_MItem_Biorhythmogramm_drucken->trigger(); }},
    };
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.name);
        bericht.clear();
        druckdialoge = 0;
        druckdialogBeantworten({pipepfad(), verweis()});
        b.befehl();
        EXPECT_EQ(druckdialoge, 1);
        EXPECT_EQ(bericht, erwarteterBericht());
    }
    EXPECT_EQ(qtFragen.anzahl, 0);
    EXPECT_FALSE(pipe.geoeffnet()) << "the program opened the pipe";
}

} // namespace
} // namespace vetlon
