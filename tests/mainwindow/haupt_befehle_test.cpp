/*
 * These tests drive the main window's commands for new, change, copy and move and its file editor
 * against a copy of a test data file in a temporary folder, with the clock fixed at 15 March 2024,
 * 10:00. Each test queues answers for the entry dialog or for message boxes, then triggers a
 * toolbar item, a menu item or a click handler. Afterwards it compares the data file byte for byte
 * with the content read after startup, checks whether a backup exists, and looks at the displayed
 * text. Message boxes and tones are recorded by the scripted messages object, so a test can assert
 * how many appeared and what they said.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/tagnummer.h"
#include "mainwindow/haupt.h"
#include "support/skriptmeldungen.h"
#include "support/eingabedialog.h"
#include "support/anzeigezeilen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Each test gets a fresh temporary folder, fixed clock, scripted services and main window; nothing
// carries over between tests.
class HauptBefehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2024, 3, 15, 10, 0);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/anzeige/vetlon.dat"), pfad("vetlon.dat")));
        // The copy is made owner read and write, so the window can rewrite it and create a backup
        // even if the source file is read-only.
        QFile::setPermissions(pfad("vetlon.dat"), QFile::ReadOwner | QFile::WriteOwner);
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        h->resize(900, 600);
        h->show();
        // Processing events lets the window's startup work finish before the test asserts that the
        // file was loaded.
        QCoreApplication::processEvents();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
        original = lesen("vetlon.dat");   // after the start, which may bring the header up to date
    }
    // Clearing the editor dialog handler keeps a callback that captures a finished test's locals
    // from answering later dialogs.
    void TearDown() override { editordialogeBeantworten({}); }

    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    QByteArray lesen(const char* name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Puts the display's caret on the first line containing `text`; false when there is none.
    bool caretAuf(const QString& text)
    {
        return caretAufZeileMit(*h->C_RE_VetlonAnzeige, text);
    }
    bool angezeigt(const QString& text) const
    {
        return h->C_RE_VetlonAnzeige->toPlainText().contains(text);
    }
    // This registers how the next entry dialog is filled and whether it ends with OK; passing
    // false for ok cancels it. The counter `gezeigt` records how many such dialogs were answered.
    void dialog(std::function<void(TC_FORM_VEingabe&)> fuellen, bool ok = true)
    {
        eingabedialogBeantworten(gezeigt, std::move(fuellen), ok);
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_Haupt> h;
    QByteArray original;
    int gezeigt = 0;
};

TEST_F(HauptBefehle, NeuerVetlonLandetInDerDateiMitSicherungUndWirdAngezeigt)
{
    // The calendar's selected date becomes the date proposed in the dialog, which is checked as 19
    // March.
    h->C_MCal_Kalender->setSelectedDate(QDate(2024, 3, 19));
    dialog([](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.C_CMBX_VetlonBlock->currentIndex(), 12);
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 19));
        d.C_EDTX_Text1->setText("Tierarzt");
    });
    h->C_TBu_neu->trigger();
    EXPECT_EQ(gezeigt, 1);

    // The new line is expected directly below this header, so the file must equal the original
    // with one inserted line, and the backup must hold the content from before the save.
    const QByteArray kopf = "Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis\r\n";
    QByteArray erwartet = original;
    ASSERT_TRUE(erwartet.contains(kopf));
    erwartet.replace(kopf, kopf + "19.03.2024 Tierarzt\r\n");
    EXPECT_EQ(lesen("vetlon.dat"), erwartet);
    EXPECT_EQ(lesen("vetlon.bak"), original);
    EXPECT_TRUE(angezeigt("Tierarzt"));
}

// A 29 February of unknown year would be written with the year 9999, which has no 29 February:
// the reader would reject the line. The dialog refuses it and nothing is written.
TEST_F(HauptBefehle, SchalttagMitUnbekanntemJahrWirdAbgelehnt)
{
    // Both blocks run in one test, with the recorded boxes cleared for each pass so the count of
    // one box applies per block.
    for (const Dateiblock block : {BlockGeburtstage, BlockTodestage}) {
        SCOPED_TRACE(blocknummer(block));
        meldungen.boxen.clear();
        bool offenNachOk = false;
        editordialogeBeantworten([&](QDialog& dlg) {
            // Other dialogs opened through the editor handler are rejected without being counted.
            auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
            if (!d)
                return int(QDialog::Rejected);
            ++gezeigt;
            // The block chosen from the keyboard: Home is the first, End and Up the last but one.
            if (block == BlockGeburtstage) {
                QTest::keyClick(d->C_CMBX_VetlonBlock, Qt::Key_Home);
            } else {
                QTest::keyClick(d->C_CMBX_VetlonBlock, Qt::Key_End);
                QTest::keyClick(d->C_CMBX_VetlonBlock, Qt::Key_Up);
            }
            EXPECT_EQ(d->C_CMBX_VetlonBlock->currentIndex(), blocknummer(block));
            // The click lands 5 pixels from the left edge so that it hits the check box indicator
            // and not its label.
            QTest::mouseClick(d->C_CHBX_GebJahr, Qt::LeftButton, {}, QPoint(5, d->C_CHBX_GebJahr->height() / 2));
            EXPECT_TRUE(d->C_CHBX_GebJahr->isChecked());
            d->C_DTP_Datum->setFocus();
            // Only day and month are typed; the check that follows confirms that the date widget
            // kept day 29.
            QTest::keyClicks(d->C_DTP_Datum, QStringLiteral("29.02."));
            d->C_EDTX_Text1->setFocus();
            QTest::keyClicks(d->C_EDTX_Text1, QStringLiteral("Schalt Geb"));
            EXPECT_EQ(d->C_DTP_Datum->date().day(), 29);
            QTest::mouseClick(d->C_PSBT_OK, Qt::LeftButton);
            // A refused OK leaves the dialog open, so its result is not Accepted; the handler then
            // rejects it itself.
            offenNachOk = d->result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        });
        h->C_TBu_neu->trigger();
        // The handler captures `block` and `offenNachOk` by reference, so it is cleared before the
        // loop moves on.
        editordialogeBeantworten({});
        EXPECT_TRUE(offenNachOk);
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("29. Februar kann nicht mit unbekanntem")))
            << meldungen.boxen[0].text.toStdString();
        EXPECT_EQ(lesen("vetlon.dat"), original);
    }
}

TEST_F(HauptBefehle, AbgebrochenerNeuerVetlonSpeichertNichtsUndLaedtNichtNeu)
{
    V_RD_VetlonM m;
    m.text = QStringLiteral("Markierung");
    h->engine().V_RD_Vetlonliste << m;   // survives only while no run happens
    // The dialog is cancelled. The unchanged file and the missing backup then show that nothing
    // was saved, and the marker still being last shows that no reload happened.
    dialog([](TC_FORM_VEingabe& d) { d.C_EDTX_Text1->setText("Verworfen"); }, false);
    h->C_MItem_NeuerVetlon->trigger();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(lesen("vetlon.dat"), original);
    EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
    EXPECT_EQ(h->engine().V_RD_Vetlonliste.last().text, "Markierung");
}

TEST_F(HauptBefehle, AendernErsetztDieZeileDerAnzeigezeile)
{
    // In the test data the caret line belongs to the entry dated 18.03.2024 with a long text.
    ASSERT_TRUE(caretAuf("Zahnarzt"));
    dialog([](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon ändern");
        EXPECT_TRUE(d.C_EDTX_Text1->text().startsWith("Zahnarzt mit einem sehr langen Text"));
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 18));
        d.C_EDTX_Text1->setText("Zahnarzt kurz");
    });
    h->C_MItem_VetlonAendern->trigger();
    EXPECT_EQ(gezeigt, 1);
    // Splitting on '\n' leaves each '\r' at the end of its line, so the replacement keeps '\r' and
    // the rejoined bytes match the file's CRLF endings.
    QList<QByteArray> erwartet = original.split('\n');
    const auto alt = std::find_if(erwartet.begin(), erwartet.end(),
                                  [](const QByteArray& z) { return z.startsWith("18.03.2024 Zahnarzt mit"); });
    ASSERT_NE(alt, erwartet.end());
    *alt = "18.03.2024 Zahnarzt kurz\r";
    EXPECT_EQ(lesen("vetlon.dat"), erwartet.join('\n'));
    EXPECT_EQ(lesen("vetlon.bak"), original);
    EXPECT_TRUE(angezeigt("Zahnarzt kurz"));
}

// Lines that stand for no file line: refused with their message, or asked about for action 5.
TEST_F(HauptBefehle, NichtAenderbareAnzeigezeilen)
{
    ASSERT_TRUE(caretAuf("Zahnarzt"));
    // This is the index into the entry list of the record behind the caret's display line; every
    // case below rewrites this one record.
    const int s = h->caretDatensatz();
    ASSERT_GE(s, 0);
    V_RD_VetlonM& r = h->engine().V_RD_Vetlonliste[s];
    // Each case gives the record a file line, a display block and a text, then checks the result
    // of F_VetlonAenderbar for the action, the number of tones, and whether a box appears whose
    // text starts with `anfang`.
    const struct {
        int zeile;
        Anzeigeblock block;
        QString text;
        int aktion, ergebnis;
        const char* anfang;   // empty: no box
        bool ton;
    } faelle[] = {
        {-9, AnzeigeGeburtstage, "", 1, 98, "Die Leerzeile zwischen den Vetlontagen kann nicht geändert werden.", true},
        {-9, AnzeigeGeburtstage, "", 2, 98, "Die Leerzeile zwischen den Vetlontagen kann nicht gelöscht werden.", true},
        {-9, AnzeigeGeburtstage, "", 5, 1, "Die Leerzeile zwischen den Vetlontagen wird nicht in der Vetlondatei gespeichert.", true},
        {-8, AnzeigeBiorhythmus, "Ostermontag", 1, 98, "Interne Vetlone (Ostern, Advent, Feiertage, Mondphasen, Jahreszeiten und Biorhythmus) können nicht geändert werden.", true},
        {-8, AnzeigeBiorhythmus, "Ostermontag", 3, 99, "", false},
        {-8, AnzeigeBiorhythmus, "Ostermontag", 4, 98, "", false},
        {-7, AnzeigeTipps, "", 3, 98, "Die Leerzeile vor dem Tipp kann nicht kopiert werden.", true},
        {-7, AnzeigeTipps, "Tipp", 3, 99, "", true},
        {-7, AnzeigeTipps, "Tipp", 4, 98, "", true},
        {-7, AnzeigeTipps, "Tipp", 1, 98, "Tipps und die vorherige Leerzeile können nicht geändert werden.", true},
        {12, AnzeigeEinmalig, "Zahnarzt", 1, 99, "", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anfang);
        r.zeile = f.zeile;
        r.block = f.block;
        r.text = f.text;
        meldungen.boxen.clear();
        meldungen.toene.clear();
        int anzeigezeile = -1;
        // Whatever the result, the out parameter must receive the caret's display line.
        EXPECT_EQ(h->F_VetlonAenderbar(f.aktion, anzeigezeile), f.ergebnis);
        EXPECT_EQ(anzeigezeile, h->C_RE_VetlonAnzeige->caretZeile());
        EXPECT_EQ(meldungen.toene.size(), f.ton ? 1 : 0);
        if (*f.anfang) {
            ASSERT_EQ(meldungen.boxen.size(), 1);
            EXPECT_TRUE(meldungen.boxen[0].text.startsWith(QString::fromUtf8(f.anfang)));
        } else {
            EXPECT_TRUE(meldungen.boxen.isEmpty());
        }
    }
    // The day of the line is remembered; a tip gives today.
    r.block = AnzeigeGeburtstage;
    int z = 0;
    h->F_VetlonAenderbar(1, z);
    // For a Geburtstage record, the remembered day is the date of the Zahnarzt line, 18 March.
    EXPECT_EQ(h->V_IN_Auswahltag, tagAusDatum(QDate(2024, 3, 18)));
    r.block = AnzeigeTipps;
    h->F_VetlonAenderbar(3, z);
    // For a tip, the remembered day is today as set on the fixed clock, 15 March.
    EXPECT_EQ(h->V_IN_Auswahltag, tagAusDatum(QDate(2024, 3, 15)));
}

TEST_F(HauptBefehle, AbgelehnteZeileOeffnetKeinenEditor)
{
    ASSERT_TRUE(caretAuf("Zahnarzt"));
    // Marked as a separator line, the record is refused before any entry dialog opens, so the
    // registered dialog is never shown.
    h->engine().V_RD_Vetlonliste[h->caretDatensatz()].zeile = -9;
    dialog([](TC_FORM_VEingabe&) {});
    h->C_PSBT_aendernClick(nullptr);
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith("Die Leerzeile zwischen den Vetlontagen kann nicht geändert"));
    EXPECT_EQ(lesen("vetlon.dat"), original);
    EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
}

TEST_F(HauptBefehle, KopierenSchlaegtDenAnzeigetextUndDenFolgetagVor)
{
    ASSERT_TRUE(caretAuf("Zahnarzt"));
    dialog([](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon kopieren");
        EXPECT_TRUE(d.C_EDTX_Text1->text().startsWith("Zahnarzt mit einem sehr langen Text"))
            << d.C_EDTX_Text1->text().toStdString();
        EXPECT_EQ(d.C_CMBX_VetlonBlock->currentIndex(), 12);
        // The copy proposes the day after the source line: 18 March plus one is 19 March.
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 19));
        d.C_EDTX_Text1->setText("Zahnarzt Nachkontrolle");
    });
    h->C_TBu_kopieren->trigger();
    EXPECT_EQ(gezeigt, 1);
    const QByteArray kopf = "Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis\r\n";
    QByteArray erwartet = original;
    // The copy is inserted under the header and the source line stays, so only one line is added.
    erwartet.replace(kopf, kopf + "19.03.2024 Zahnarzt Nachkontrolle\r\n");
    EXPECT_EQ(lesen("vetlon.dat"), erwartet);
}

TEST_F(HauptBefehle, VerschiebenEinesBerechnetenTagsBietetKopierenAn)
{
    ASSERT_TRUE(caretAuf("Zahnarzt"));
    V_RD_VetlonM& r = h->engine().V_RD_Vetlonliste[h->caretDatensatz()];
    // With this file line the record counts as a computed day, so moving it is refused and copying
    // is offered in its place.
    r.zeile = -8;
    dialog([&](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon kopieren");
        // The display's "In 3 Tagen (Montag) " is not part of the proposal.
        EXPECT_TRUE(d.C_EDTX_Text1->text().startsWith("Zahnarzt mit einem sehr langen Text"));
        EXPECT_FALSE(d.C_DTP_Alarm->isEnabled());
    }, false);
    // Answering No to the offer ends the command without a dialog.
    meldungen.antworten = {IDNO};
    h->C_MItem_VetlonVerschiebenClick(nullptr);
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith("Soll der Vetlon stattdessen kopiert werden?"));

    // Answering Yes opens the copy dialog; the dialog is cancelled, so the file stays unchanged.
    meldungen.antworten = {IDYES};
    h->C_MItem_VetlonVerschiebenClick(nullptr);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(lesen("vetlon.dat"), original);
}

TEST_F(HauptBefehle, EditorOeffnetAnDerDateizeileDerAnzeigezeile)
{
    ASSERT_TRUE(caretAuf("Zahnarzt"));
    const int dateizeile = h->engine().V_RD_Vetlonliste[h->caretDatensatz()].zeile;
    h->C_MItem_bearbeitenAktuellerVetlon->trigger();
    ASSERT_TRUE(h->vetloneditor);
    // The editor opens with its caret on the file line stored in the record, which holds the
    // Zahnarzt line of 18 March.
    EXPECT_EQ(h->vetloneditor->caretZeile(), dateizeile);
    EXPECT_TRUE(h->vetloneditor->zeilen()[dateizeile].startsWith("18.03.2024 Zahnarzt"));
    h->vetloneditor->close();
    // Processing events lets the close take effect, after which no editor is expected to remain.
    QCoreApplication::processEvents();

    // A separator line asks first; Cancel opens nothing, OK opens at the first line.
    h->engine().V_RD_Vetlonliste[h->caretDatensatz()].zeile = -9;
    // Cancel on the separator question must open no editor.
    meldungen.antworten = {IDCANCEL};
    h->P_EditorAktuelleZeile();
    EXPECT_FALSE(h->vetloneditor);
    meldungen.antworten = {IDOK};
    h->P_EditorAktuelleZeile();
    ASSERT_TRUE(h->vetloneditor);
    EXPECT_EQ(h->vetloneditor->caretZeile(), 0);
    h->vetloneditor->close();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace vetlon
