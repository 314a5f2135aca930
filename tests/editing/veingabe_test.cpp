// The entry dialog with its exception-days dialog and block-kind finder, driven offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>

#include "editing/ausnahmen.h"
#include "editing/vb_ermitteln.h"
#include "editing/veingabe.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/uhr.h"
#include "support/eingabedialog.h"
#include "support/skriptmeldungen.h"

namespace vetlon {
namespace {

class VEingabe : public ::testing::Test {
protected:
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_VEingabe> d;

    void SetUp() override
    {
        uhr.setzen(QDateTime(QDate(2022, 3, 1), QTime(12, 0)));
        d = std::make_unique<TC_FORM_VEingabe>(nullptr, meldungen, uhr);
    }
    // Clears any editor dialog responder a test installed, so it cannot answer dialogs in the next
    // test.
    void TearDown() override { editordialogeBeantworten({}); }

    // A new entry for `block` on `datum` in a dialog of its own, shown as the editor opens it.
    void neu(Dateiblock block, QDate datum = QDate(2022, 3, 15))
    {
        d = std::make_unique<TC_FORM_VEingabe>(nullptr, meldungen, uhr);
        d->setzeModus(Eingabemodus::Neu);
        d->C_DTP_Datum->setDate(datum);
        d->C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(block));
        d->show();
    }
    // After setting the index, the block change handler is called directly; the tests that switch
    // blocks check the effects of that handler.
    void block(Dateiblock b)
    {
        d->C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(b));
        d->C_CMBX_VetlonBlockChange();
    }
    // The result is reset first so an earlier accept cannot show through. The return value is true
    // only when this OK click accepted the dialog.
    bool ok()
    {
        d->setResult(0);
        d->C_PSBT_OKClick();
        return d->result() == QDialog::Accepted;
    }
};

// Each mode sets its own window title. Only Aendern and VerschiebenEinmalig report that the line
// is not to be inserted.
TEST_F(VEingabe, ModiMitTitelUndEinfuegen)
{
    struct {
        Eingabemodus modus;
        const char* titel;
        bool einfuegen;
    } faelle[] = {{Eingabemodus::Neu, "Vetlon eingeben", true},
                  {Eingabemodus::Aendern, "Vetlon ändern", false},
                  {Eingabemodus::Kopieren, "Vetlon kopieren", true},
                  {Eingabemodus::VerschiebenWiederkehrend, "Vetlon verschieben", true},
                  {Eingabemodus::VerschiebenEinmalig, "Vetlon verschieben", false}};
    for (const auto& f : faelle) {
        d->setzeModus(f.modus);
        // The line-reading modes open with the block list disabled.
        d->C_CMBX_VetlonBlock->setEnabled(f.modus == Eingabemodus::Neu);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(d->einfuegen(), f.einfuegen) << int(f.modus);
    }
}

// A repetition of 7 with the second unit option and a period from 01.01.2022 to 31.12.2022 gives
// the line below. That line holds the date, a three-digit repetition field, the period between
// tildes and then the text.
TEST_F(VEingabe, NeuerVetlonWirdZusammengesetzt)
{
    neu(BlockAlleXMonate);
    EXPECT_EQ(d->C_CMBX_VetlonBlock->currentText(), "Alle x Monate/Jahre");
    EXPECT_EQ(d->C_STTX_Woche->text(), "&Jahre(n)");
    d->C_EDTX_Tage->setText("7");
    d->C_RDBT_Woche->setChecked(true);
    d->C_CHBX_Zeitraum->setChecked(true);
    EXPECT_TRUE(d->C_DTP_Ende->isEnabled());
    d->C_DTP_Beginn->setDate(QDate(2022, 1, 1));
    d->C_DTP_Ende->setDate(QDate(2022, 12, 31));
    d->C_EDTX_Text1->setText("Filter wechseln");
    ASSERT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "15.03.2022 084 ~01.01.2022-31.12.2022~ Filter wechseln");
    EXPECT_EQ(d->V_IN_Blockart, BlockAlleXMonate);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// The list items reach the line in the reader's spelling.
TEST_F(VEingabe, ListenwahlInDerZeile)
{
    // Combo indices are written in the reader's spelling. Here x-th index 5 and weekday index 1
    // give "9.Di", and a 3 in the second day field gives "~-03~". In the monthly block, index 30
    // with the sign box checked gives "-31".
    neu(BlockXWoTag);
    d->C_CMBX_xterWoTag->setCurrentIndex(5);
    d->C_CMBX_WoTag->setCurrentIndex(1);
    d->C_CMBX_Monat->setCurrentIndex(5);
    d->C_EDTX_Tage2->setText("3");
    d->C_EDTX_Text1->setText("Stammtisch");
    ASSERT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "9.Di 05 ~-03~ Stammtisch");

    neu(BlockMonatlich);
    d->C_CMBX_xterTag->setCurrentIndex(30);
    d->C_CHBX_Vorzeichen->setChecked(true);
    d->C_EDTX_Text1->setText("Miete");
    ASSERT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "-31 Miete");
}

// In the holiday block the unset holiday-end and begin dates take the clock's day, and the holiday
// end is enabled while the period box is not.
TEST_F(VEingabe, UnbesetzteDatenWerdenHeute)
{
    neu(BlockFerien);
    EXPECT_EQ(d->C_DTP_Ferienende->date(), QDate(2022, 3, 1));
    EXPECT_EQ(d->C_DTP_Beginn->date(), QDate(2022, 3, 1));
    EXPECT_TRUE(d->C_DTP_Ferienende->isEnabled());
    EXPECT_FALSE(d->C_CHBX_Zeitraum->isEnabled());
}

// Going from one-time to yearly moves 15.03.2022 to 15.03.2024, a leap year, drops the year from
// the display format and enables the February box. Going back restores 2022, the full format and
// the disabled state of the February and exception buttons.
TEST_F(VEingabe, BlockwechselUeberSchaltjahrUndZurueck)
{
    neu(BlockEinmalig);
    block(BlockJaehrlich);
    EXPECT_EQ(d->C_DTP_Datum->date(), QDate(2024, 3, 15));
    EXPECT_EQ(d->C_DTP_Datum->displayFormat(), "dd.MM.");
    EXPECT_TRUE(d->C_CHBX_Februar->isEnabled());
    block(BlockEinmalig);
    EXPECT_EQ(d->C_DTP_Datum->date(), QDate(2022, 3, 15));
    EXPECT_EQ(d->C_DTP_Datum->displayFormat(), "dd.MM.yyyy");
    EXPECT_FALSE(d->C_CHBX_Februar->isEnabled());
    EXPECT_FALSE(d->C_PSBT_Ausnahmen->isEnabled());
}

// Each row names one control that the block must enable and one it must disable; the death-day
// block also renames two labels.
TEST_F(VEingabe, BlockeinrichtungSchaltetSteuerungen)
{
    neu(BlockEinmalig);
    struct {
        Dateiblock block;
        QWidget* an;
        QWidget* aus;
    } faelle[] = {{BlockWoechentlich, d->C_CMBX_WoTag, d->C_DTP_Datum},     {BlockXWoTag, d->C_EDTX_Tage2, d->C_DTP_Datum},
                  {BlockMonatlich, d->C_CHBX_Vorzeichen, d->C_CMBX_WoTag}, {BlockSeitXJahren, d->C_EDTX_Text2, d->C_CHBX_GebJahr},
                  {BlockTodestage, d->C_CHBX_GebJahr, d->C_EDTX_Tage},    {BlockAlleXTage, d->C_RDBT_Woche, d->C_EDTX_Text2}};
    for (const auto& f : faelle) {
        block(f.block);
        EXPECT_TRUE(f.an->isEnabled()) << blocknummer(f.block);
        EXPECT_FALSE(f.aus->isEnabled()) << blocknummer(f.block);
    }
    block(BlockTodestage);
    EXPECT_EQ(d->C_LB_Text3->text(), "Alter");
    EXPECT_EQ(d->C_LB_Text1->text(), "Name");
}

// The date pickers and the repetition field have their labels, which follow their fields'
// enabled state and lead to them.
TEST_F(VEingabe, BeschriftungenDerDatumsfelder)
{
    neu(BlockEinmalig);
    const std::pair<QLabel*, QWidget*> paare[] = {{d->C_LB_Beginn, d->C_DTP_Beginn},
                                                 {d->C_LB_Ende, d->C_DTP_Ende},
                                                 {d->C_LB_Ferienende, d->C_DTP_Ferienende},
                                                 {d->C_LB_Wiederholung, d->C_EDTX_Tage}};
    for (const auto& [text, feld] : paare) {
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text().isEmpty());
        EXPECT_EQ(text->buddy(), feld) << text->objectName().toStdString();
    }
    auto gleichAn = [&] {
        for (const auto& [text, feld] : paare)
            EXPECT_EQ(text->isEnabled(), feld->isEnabled()) << text->objectName().toStdString();
    };
    gleichAn();
    for (const Dateiblock b : {BlockFerien, BlockAlleXTage, BlockAlleXMonate, BlockWoechentlich}) {
        block(b);
        gleichAn();
    }
    d->C_CHBX_Zeitraum->setChecked(true);
    EXPECT_TRUE(d->C_LB_Beginn->isEnabled());
    gleichAn();
}

// Every feast day's name can be read in full.
TEST_F(VEingabe, FeiertagslisteZeigtLangeNamenGanz)
{
    neu(BlockEinmalig, QDate(2024, 3, 8));
    d->show();
    QApplication::processEvents();
    const QListWidget* l = d->C_LSBX_Feiertage;
    ASSERT_GT(l->count(), 0);
    const QFontMetrics fm(l->font());
    for (int i = 0; i < l->count(); ++i)
        EXPECT_LE(fm.horizontalAdvance(l->item(i)->text()), l->viewport()->width()) << l->item(i)->text().toStdString();
    EXPECT_FALSE(l->horizontalScrollBar()->isVisible());
    d->hide();
}

// A period and exception days set under the weekly block are dropped when switching to one-time,
// so the line holds only date and text.
TEST_F(VEingabe, ZeitraumUndAusnahmetageEntfallenImEinmaligenBlock)
{
    neu(BlockWoechentlich);
    d->C_CHBX_Zeitraum->setChecked(true);
    d->V_ST_Ausnahmetage = {"21.03.2022"};
    d->C_EDTX_Text1->setText("Sport");
    block(BlockEinmalig);
    EXPECT_FALSE(d->C_CHBX_Zeitraum->isChecked());
    ASSERT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "15.03.2022 Sport");
}

// OK without a description is refused with one information box and a warning tone, and the dialog
// result stays unaccepted.
TEST_F(VEingabe, AblehnungHaeltDenDialogOffen)
{
    neu(BlockEinmalig);
    EXPECT_FALSE(ok());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Information);
    EXPECT_EQ(meldungen.boxen[0].text, "Bitte geben Sie zunächst eine Vetlonbeschreibung ein.");
    EXPECT_EQ(meldungen.toene.value(0), Ton::Warnung);
}

// 01.02.2022 lies before the clock's day, so OK asks a yes/no question: No keeps the dialog open
// and Yes accepts with the past date.
TEST_F(VEingabe, FrageNachVergangenheitJaUndNein)
{
    neu(BlockEinmalig, QDate(2022, 2, 1));
    d->C_EDTX_Text1->setText("Alt");
    meldungen.antworten = {IDNO};
    EXPECT_FALSE(ok());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNein);
    meldungen.antworten = {IDYES};
    EXPECT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "01.02.2022 Alt");
}

// The dialog is shown and made active so focus and key events reach the number field.
TEST_F(VEingabe, ZahlfeldMitFokusWirdVorOkGeprueft)
{
    neu(BlockAlleXTage);
    d->show();
    QApplication::setActiveWindow(d.get());
    d->C_EDTX_Text1->setText("Gießen");
    d->C_EDTX_Tage->setFocus();
    d->C_EDTX_Tage->selectAll();
    QTest::keyClicks(d->C_EDTX_Tage, "abc");
    // Messages from typing are cleared, so the count below covers only what the Return key causes.
    meldungen.boxen.clear();
    // OK from the keyboard (Enter) while the field has the focus: its exit check replaces the
    // value, once, and the dialog stays open.
    QTest::keyClick(d->C_EDTX_Tage, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->C_EDTX_Tage->text(), "1");
    EXPECT_TRUE(d->C_EDTX_Tage->hasFocus());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.contains("\"abc\" ist keine gültige Zahl"));
    // The second OK goes through with the replaced value.
    QTest::keyClick(d->C_EDTX_Tage, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->zeile(), "15.03.2022 001 Gießen");

    // The same check in the second day field, with the focus set before the text: 35 is refused on
    // OK and the field becomes 28.
    neu(BlockXWoTag);
    d->show();
    QApplication::setActiveWindow(d.get());
    d->C_EDTX_Tage2->setFocus();
    d->C_EDTX_Tage2->setText("35");
    EXPECT_FALSE(ok());
    EXPECT_EQ(d->C_EDTX_Tage2->text(), "28");
    d->hide();
}

// With the focus in the text field, OK refuses 200 weeks with one message about the 142-week
// maximum and no second advice box.
TEST_F(VEingabe, ZahlfeldOhneFokusWirdBeiOkNichtNochmalsGeprueft)
{
    // 200 weeks set while the focus is elsewhere: OK gives only its refusal, not the advice too.
    neu(BlockAlleXTage);
    d->C_EDTX_Text1->setText("Gießen");
    d->C_EDTX_Text1->setFocus();
    d->C_RDBT_Woche->setChecked(true);
    d->C_EDTX_Tage->setText("200");
    meldungen.boxen.clear();
    EXPECT_FALSE(ok());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              "Vetlon kann maximal 142 Wochen berücksichtigen.\r\rBitte korrigieren Sie die Anzahl der Wochen!");
}

// A double-click on a unit button converts the number into that unit and selects it. Here 150
// becomes 999 days, with one message about the 999-day maximum. In the months block, 30 becomes 2
// with the second option, whose up-down maximum is 83.
TEST_F(VEingabe, DoppelklickRechnetEinheitenUm)
{
    neu(BlockAlleXTage);
    d->C_EDTX_Tage->setText("150");
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(d->C_RDBT_Tag, &doppel);
    EXPECT_EQ(d->C_EDTX_Tage->text(), "999");
    EXPECT_TRUE(d->C_RDBT_Tag->isChecked());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith("Vetlon kann maximal 999 Tage"));
    block(BlockAlleXMonate);
    d->C_EDTX_Tage->setText("30");
    QApplication::sendEvent(d->C_RDBT_Woche, &doppel);
    EXPECT_EQ(d->C_EDTX_Tage->text(), "2");
    EXPECT_TRUE(d->C_RDBT_Woche->isChecked());
    EXPECT_EQ(d->C_UpDown_Tage->maximum(), 83);
}

// Typing 150 moves the up-down to 150. The week option lowers its maximum to 142 and advises, but
// leaves the typed 150 for OK to refuse. The day option restores 999, and changing either up-down
// writes its value back into its text field.
TEST_F(VEingabe, AufAbFolgtDerEinheit)
{
    neu(BlockAlleXTage);
    d->C_EDTX_Tage->setText("150");
    EXPECT_EQ(d->C_UpDown_Tage->value(), 150);
    // Choosing weeks lowers the limit and advises, but leaves the typed number for OK to refuse.
    d->C_RDBT_Woche->click();
    EXPECT_EQ(d->C_UpDown_Tage->maximum(), 142);
    EXPECT_EQ(d->C_EDTX_Tage->text(), "150");
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith("oder wählen Sie die Option Tage aus!"));
    d->C_RDBT_Tag->click();
    EXPECT_EQ(d->C_UpDown_Tage->maximum(), 999);
    d->C_UpDown_Tage->setValue(151);
    EXPECT_EQ(d->C_EDTX_Tage->text(), "151");
    d->C_UpDown_Tage2->setValue(28);
    EXPECT_EQ(d->C_EDTX_Tage2->text(), "28");
}

// With preset 1 and an offset of -15 minutes, "um 14:00" in the second text sets the alarm to
// 13:45 and checks and enables it. Preset 2 reads 9:30 from the first text but leaves the box
// unchecked, and preset 3 keeps 09:30 despite "um 8:00".
TEST_F(VEingabe, AlarmzeitAusDemText)
{
    neu(BlockSeitXJahren);
    d->V_WD_Alarmoptionen = 1;
    d->V_IN_AlarmMinuten = -15;
    d->C_EDTX_Text1->setText("Hochzeit");
    d->C_EDTX_Text2->setText("um 14:00");
    EXPECT_EQ(d->C_DTP_Alarm->time().toString("HH:mm"), "13:45");
    EXPECT_TRUE(d->C_CHBX_Alarm->isChecked());
    EXPECT_TRUE(d->C_DTP_Alarm->isEnabled());

    // Preset 2 only sets the time; preset 3 ignores the text.
    d->C_CHBX_Alarm->setChecked(false);
    d->V_WD_Alarmoptionen = 2;
    d->V_IN_AlarmMinuten = 0;
    d->C_EDTX_Text1->setText("Zahnarzt um 9:30");
    EXPECT_EQ(d->C_DTP_Alarm->time().toString("HH:mm"), "09:30");
    EXPECT_FALSE(d->C_CHBX_Alarm->isChecked());
    d->V_WD_Alarmoptionen = 3;
    d->C_EDTX_Text1->setText("um 8:00");
    EXPECT_EQ(d->C_DTP_Alarm->time().toString("HH:mm"), "09:30");
}

// Holiday, alarm at 18:00, colour index 5 and deactivation together give a line that starts with a
// tilde and holds ~F~, ~18:00~ and ~05~ before the text.
TEST_F(VEingabe, AlleOptionenUndDeaktivierung)
{
    neu(BlockEinmalig, QDate(2022, 12, 24));
    d->C_CHBX_Ferien->setChecked(true);
    d->C_CHBX_Alarm->setChecked(true);
    d->C_DTP_Alarm->setTime(QTime(18, 0));
    EXPECT_EQ(d->C_CMBX_Farbe->itemText(0), "Vetlon Standardfarbe");
    EXPECT_EQ(d->C_CMBX_Farbe->itemText(5), "Marineblau");
    d->C_CMBX_Farbe->setCurrentIndex(5);
    d->C_CHBX_Deaktiviert->setChecked(true);
    d->C_EDTX_Text1->setText("Bescherung");
    ASSERT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "~24.12.2022 ~F~ ~18:00~ ~05~ Bescherung");
}

TEST_F(VEingabe, AusnahmetageUeberDenDialog)
{
    neu(BlockWoechentlich);
    d->V_ST_Ausnahmetage = {"21.03.2022", "04.04.2022", "28.03.2022"};
    // Rows 0 to 2 hold the three days in the given order and row 3 is unchecked with the clock's
    // date. Unchecking row 1 drops 04.04.2022, so two days remain.
    editordialogeBeantworten([](QDialog& dlg) {
        auto& a = dynamic_cast<TC_FORM_Ausnahmen&>(dlg);
        EXPECT_TRUE(a.C_CHBX_Ausnahmetag[2]->isChecked());
        EXPECT_FALSE(a.C_CHBX_Ausnahmetag[3]->isChecked());
        EXPECT_EQ(a.C_DTP_Ausnahmetag[3]->date(), QDate(2022, 3, 1));
        a.C_CHBX_Ausnahmetag[1]->setChecked(false);
        a.C_CHBX_AusnahmetagClick(1);
        a.C_PSBT_OkClick();
        return int(a.result());
    });
    d->C_PSBT_AusnahmenClick();
    EXPECT_EQ(d->V_ST_Ausnahmetage, (QStringList{"21.03.2022", "28.03.2022"}));
    EXPECT_TRUE(d->C_PSBT_Ausnahmen->font().bold());
    // The cue shows: the button's text is drawn bold, also where the dialog's face has no bold.
    auto tinte = [](const QFont& f) {
        QImage bild(300, 40, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Ausnahmetage für wiederholende Vetlone..."));
        p.end();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixel(x, y) != QColor(Qt::white).rgb() ? 1 : 0;
        return n;
    };
    EXPECT_GT(tinte(d->C_PSBT_Ausnahmen->font()), tinte(d->font()) * 6 / 5);
    d->C_EDTX_Text1->setText("Sport");
    ASSERT_TRUE(ok());
    EXPECT_EQ(d->zeile(), "Mo ~-21.03.2022,28.03.2022-~ Sport");

    // Cancel keeps the stored days.
    editordialogeBeantworten([](QDialog&) { return int(QDialog::Rejected); });
    d->C_PSBT_AusnahmenClick();
    EXPECT_EQ(d->V_ST_Ausnahmetage.size(), 2);
}

TEST_F(VEingabe, NeuerVetlonSchlaegtBlockUndDatumVor)
{
    // The clock now has seconds. With no block given, neuerVetlon picks the one-time block, and
    // the disabled alarm picker takes 09:41:07 exactly.
    uhr.setzen(QDateTime(QDate(2022, 3, 1), QTime(9, 41, 7)));
    // Outside any block (the main window's hidden editor): the one-time block.
    d->neuerVetlon(std::nullopt, QDate(2022, 4, 2), false, false, false);
    EXPECT_EQ(d->C_CMBX_VetlonBlock->currentText(), "Einmalige Vetlone");
    EXPECT_EQ(d->windowTitle(), "Vetlon eingeben");
    EXPECT_FALSE(d->C_DTP_Alarm->isEnabled());
    EXPECT_EQ(d->C_DTP_Alarm->time(), QTime(9, 41, 7));
    d->show();
    EXPECT_EQ(d->C_DTP_Datum->date(), QDate(2022, 4, 2));

    TC_FORM_VEingabe todestag(nullptr, meldungen, uhr);
    todestag.neuerVetlon(BlockTodestage, QDate(2022, 4, 3), false, false, true);
    todestag.show();
    EXPECT_EQ(todestag.C_CMBX_VetlonBlock->currentText(), "Todestage");
    EXPECT_EQ(todestag.C_DTP_Datum->date(), QDate(2022, 4, 3));
}

// The calculator opened from the end button reports EingabeEnde as its caller and starts from the
// current end date. On accept its label text becomes the new end date, 24.12.2022.
TEST_F(VEingabe, DatumsrechnerUebernimmtSeinErgebnis)
{
    neu(BlockZweiwoechentlich);
    d->C_CHBX_Zeitraum->setChecked(true);
    QDate gesehen;
    editordialogeBeantworten([&gesehen](QDialog& dlg) {
        auto& r = dynamic_cast<TC_FORM_Datumsberechnung&>(dlg);
        gesehen = r.C_DTP_Beginn->date();
        EXPECT_EQ(r.aufrufer(), TC_FORM_Datumsberechnung::Aufrufer::EingabeEnde);
        r.C_LB_Vetlondatum->setText("24.12.2022");
        return int(QDialog::Accepted);
    });
    d->C_DTP_Ende->setDate(QDate(2022, 6, 1));
    d->C_PSBT_EndeBerechnen->click();
    EXPECT_EQ(gesehen, QDate(2022, 6, 1));
    EXPECT_EQ(d->C_DTP_Ende->date(), QDate(2022, 12, 24));

    // Cancel leaves the picker alone.
    editordialogeBeantworten([](QDialog&) { return int(QDialog::Rejected); });
    d->C_PSBT_DatumBerechnen->click();
    EXPECT_EQ(d->C_DTP_Datum->date(), QDate(2022, 3, 15));
}

// The 2022 list has 36 holidays. A new date in the same year keeps row 5 selected, while a date in
// 2023 refills the list and moves the year field. Double-clicking 25.12. takes 25.12.2023 as the
// date, and hovering shows that holiday's tooltip.
TEST_F(VEingabe, FeiertagslisteFolgtDemJahrUndUebernimmtDatum)
{
    neu(BlockEinmalig);
    ASSERT_EQ(d->C_LSBX_Feiertage->count(), 36);
    EXPECT_EQ(d->C_LSBX_Feiertage->item(0)->text(), "01.01. (Sa) Neujahr");
    d->C_LSBX_Feiertage->setCurrentRow(5);
    d->C_DTP_Datum->setDate(QDate(2022, 7, 1));   // same year: no refill, the choice stays
    EXPECT_EQ(d->C_LSBX_Feiertage->currentRow(), 5);
    d->C_DTP_Datum->setDate(QDate(2023, 1, 5));
    EXPECT_EQ(d->C_LSBX_Feiertage->item(0)->text(), "01.01. (So) Neujahr");
    EXPECT_EQ(d->C_DTP_Feiertagsjahr->value(), 2023);

    QListWidgetItem* weihnachten = d->C_LSBX_Feiertage->findItems("25.12.", Qt::MatchStartsWith).value(0);
    ASSERT_NE(weihnachten, nullptr);
    d->C_LSBX_Feiertage->setCurrentItem(weihnachten);
    d->C_LSBX_FeiertageDblClick();
    EXPECT_EQ(d->C_DTP_Datum->date(), QDate(2023, 12, 25));
    d->C_LSBX_FeiertageMouseMove(d->C_LSBX_Feiertage->visualItemRect(weihnachten).center());
    EXPECT_EQ(d->C_LSBX_Feiertage->toolTip(),
              "1. Weihnachtstag per Doppelklick als Datum für den aktuellen Vetlon übernehmen.");

    // A weekly entry has no date to take over.
    block(BlockWoechentlich);
    d->C_LSBX_Feiertage->setCurrentRow(0);
    d->C_LSBX_FeiertageDblClick();
    EXPECT_EQ(d->C_DTP_Datum->date(), QDate(2023, 12, 25));
}

// Clicking a static text acts on its box: the birth-year text checks its box and drops the year
// from the format, and the second alarm text enables the alarm picker. The texts are disabled
// together with their boxes. The week text selects only its own radio pair.
TEST_F(VEingabe, StatischeTexteWirkenAufIhreKaestchen)
{
    neu(BlockGeburtstage);
    EXPECT_TRUE(d->C_STTX_GebJahr->isEnabled());
    d->C_STTX_GebJahr->klicken();
    EXPECT_TRUE(d->C_CHBX_GebJahr->isChecked());
    EXPECT_EQ(d->C_DTP_Datum->displayFormat(), "dd.MM.");
    d->C_STTX_Alarm2->klicken();
    EXPECT_TRUE(d->C_DTP_Alarm->isEnabled());
    // The texts follow their boxes when a block disables them.
    block(BlockEinmalig);
    EXPECT_FALSE(d->C_STTX_GebJahr->isEnabled());
    EXPECT_FALSE(d->C_STTX_Zeitraum->isEnabled());
    block(BlockAlleXTage);
    d->C_STTX_Woche->klicken();
    EXPECT_TRUE(d->C_RDBT_Woche->isChecked());
    EXPECT_FALSE(d->C_RDBT_Tag->isChecked());
    EXPECT_TRUE(d->C_RDBT_vor->isChecked());   // the other pair is untouched
}

// The out-of-range day 01.01.1700 is dropped with one message, leaving row 1 unchecked. Rows 2 and
// 3 are both set to 01.04.2022, and OK yields that day once, before 05.05.2022.
TEST(Ausnahmen, DoppelteEinmalUndUngueltigeVerworfen)
{
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    uhr.setzen(QDateTime(QDate(2022, 3, 1), QTime(12, 0)));
    TC_FORM_Ausnahmen a(nullptr, meldungen, uhr);
    a.laden({"05.05.2022", "01.01.1700"});
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              "Der Ausnahmetag (01.01.1700) befindet sich außerhalb des zulässigen Bereichs und wird daher verworfen.");
    EXPECT_FALSE(a.C_CHBX_Ausnahmetag[1]->isChecked());
    for (int i : {2, 3}) {
        a.C_CHBX_Ausnahmetag[size_t(i)]->setChecked(true);
        a.C_CHBX_AusnahmetagClick(i);
        a.C_DTP_Ausnahmetag[size_t(i)]->setDate(QDate(2022, 4, 1));
    }
    a.C_PSBT_OkClick();
    EXPECT_EQ(a.ergebnis, (QStringList{"01.04.2022", "05.05.2022"}));
}

// The finder starts on the dialog's current block. Picking yearly updates its label, and OK sets
// combo index 7, the block kind and the yearless date format.
TEST_F(VEingabe, BlockartfinderOkUndAbbrechen)
{
    neu(BlockEinmalig);
    editordialogeBeantworten([](QDialog& dlg) {
        auto& f = dynamic_cast<TC_FORM_VB_ermitteln&>(dlg);
        EXPECT_TRUE(f.radio[BlockEinmalig]->isChecked());
        f.radio[BlockJaehrlich]->setChecked(true);
        EXPECT_EQ(f.C_LB_Vetlonblock->text(), "Jährliche Vetlone");
        f.C_PSBT_OKClick();
        return int(f.result());
    });
    d->C_PSBT_VetlonblockClick();
    EXPECT_EQ(d->C_CMBX_VetlonBlock->currentIndex(), 7);
    EXPECT_EQ(d->V_IN_Blockart, BlockJaehrlich);
    EXPECT_EQ(d->C_DTP_Datum->displayFormat(), "dd.MM.");

    // Releasing the mouse on the hint label selects BlockXWoTag in the finder. Rejecting the
    // finder afterwards leaves the combo at index 7.
    editordialogeBeantworten([](QDialog& dlg) {
        auto& f = dynamic_cast<TC_FORM_VB_ermitteln&>(dlg);
        // The note below the x-th weekday chooses that kind.
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(f.C_LB_Hinweis_monatl_jaehrl, &los);
        EXPECT_EQ(f.V_WD_gewaehlterBlock, BlockXWoTag);
        return int(QDialog::Rejected);
    });
    d->C_PSBT_VetlonblockClick();
    EXPECT_EQ(d->C_CMBX_VetlonBlock->currentIndex(), 7);
}

} // namespace
} // namespace vetlon
