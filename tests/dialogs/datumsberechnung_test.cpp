/*
 * Tests the date calculator: first the arithmetic of datumVerschieben on its own, then the dialog.
 * The dialog's title and editor option depend on the window that opened it, its result label
 * follows count, unit, direction and start date, and its OK accepts only dates that can be handed
 * on. Owners here are plain widgets that carry only an object name, and the cases show the dialog
 * behaving according to that name. Messages and tones go to a scripted message sink, and today
 * comes from a fixed clock.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <memory>

#include "dialogs/datumsberechnung.h"
#include "platform/uhr.h"
#include "support/skriptmeldungen.h"

namespace vetlon {
namespace {

// Month and year steps clamp to the last day of the target month: 31 Jan 2021 plus a month is 28
// Feb 2021, and 29 Feb 2020 plus a year is 28 Feb 2021. A step past 9999 gives no value, while
// steps far before 1753 are still computed.
TEST(DatumVerschieben, RechnetTageWochenMonateUndJahre)
{
    using E = Zeiteinheit;
    struct Fall {
        QDate beginn;
        int n;
        E einheit;
        bool nach;
        QDate ergebnis;  // invalid: cannot be computed
    } faelle[] = {
        {{2021, 1, 31}, 1, E::Monate, true, {2021, 2, 28}},
        {{2020, 1, 31}, 1, E::Monate, true, {2020, 2, 29}},
        {{2020, 2, 29}, 1, E::Jahre, true, {2021, 2, 28}},
        {{2020, 2, 29}, 4, E::Jahre, false, {2016, 2, 29}},
        {{1753, 1, 1}, 1, E::Tage, false, {1752, 12, 31}},
        {{2024, 3, 15}, 0, E::Tage, true, {2024, 3, 15}},
        {{2024, 3, 15}, 2, E::Wochen, true, {2024, 3, 29}},
        {{2024, 3, 15}, 3, E::Wochen, false, {2024, 2, 23}},
        {{2024, 3, 31}, 1, E::Monate, false, {2024, 2, 29}},
        {{2024, 12, 31}, 999, E::Tage, true, {2027, 9, 26}},
        {{9998, 12, 31}, 1, E::Jahre, true, {9999, 12, 31}},
        {{9998, 12, 31}, 2, E::Jahre, true, {}},
        {{1753, 1, 1}, 999, E::Jahre, false, {754, 1, 1}},
    };
    for (const Fall& f : faelle) {
        const auto r = datumVerschieben(f.beginn, f.n, f.einheit, f.nach);
        // A failure label made of the ISO start date, the count with a minus sign when going
        // backward, and the unit's index.
        const QString name = f.beginn.toString(Qt::ISODate) + QStringLiteral(" %1 %2").arg(f.nach ? f.n : -f.n).arg(int(f.einheit));
        if (f.ergebnis.isValid()) {
            ASSERT_TRUE(r.has_value()) << name.toStdString();
            EXPECT_EQ(*r, f.ergebnis) << name.toStdString();
        } else {
            EXPECT_FALSE(r.has_value()) << name.toStdString();
        }
    }
}

class DatumsberechnungTest : public ::testing::Test {
protected:
    // Today is fixed at 15 March 2024, the date an unknown caller falls back to.
    void SetUp() override { uhr.setzen(2024, 3, 15); }

    // A calculator opened by a window of the given name (empty: without owner).
    std::unique_ptr<TC_FORM_Datumsberechnung> rechner(QWidget* owner)
    {
        auto r = std::make_unique<TC_FORM_Datumsberechnung>(owner, meldungen, uhr);
        r->setzeOptionen(true, false);
        return r;
    }
    static QWidget* fenster(const char* name)
    {
        // The returned widget belongs to the caller's unique_ptr, and the child widgets created
        // with it as parent go away with it.
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(name));
        return w;
    }

    SkriptMeldungen meldungen;
    FesteUhr uhr;
};

// The expected message texts, compared in full.
const QString kInterneFehler =
    QStringLiteral("Unbekannter Aufruf der Form zur Datumsberechnung.\rBitte den Programmierer informieren.");
const QString kNichtUebernehmbar = QStringLiteral(
    "Das errechnete Datum liegt außerhalb des zulässigen Bereichs und kann nicht übernommen werden.\r\rBitte "
    "errechnen Sie ein zulässiges Datum oder verlassen Sie das Dialogfenster mit \"Abbrechen\".");
const QString kNichtBerechenbar = QStringLiteral(
    "Das zu berechnende Datum liegt außerhalb des zulässigen Bereiches und kann daher nicht berechnet werden.");

// With the date button, block index 11 gives Ferienbeginn and index 0 gives Vetlondatum. Only the
// editor owner keeps the take-over box enabled and ticked. For every other owner the box ends up
// unticked and disabled, even though the test ticks it before show.
TEST_F(DatumsberechnungTest, TitelUndEditoroptionNachAufrufer)
{
    // The entry dialog with its block list and its four date buttons.
    std::unique_ptr<QWidget> veingabe(fenster("C_FORM_VEingabe"));
    auto* block = new QComboBox(veingabe.get());
    block->setObjectName(QStringLiteral("C_CMBX_VetlonBlock"));
    // Twenty entries, so that index 11 can be selected.
    for (int i = 0; i < 20; ++i)
        block->addItem(QString::number(i));
    const auto knopf = [&](const char* name) {
        auto* k = new QPushButton(veingabe.get());
        k->setObjectName(QLatin1String(name));
        return k;
    };
    QWidget* datum = knopf("C_PSBT_DatumBerechnen");
    QWidget* ende = knopf("C_PSBT_FerienendeBerechnen");
    QWidget* beginn = knopf("C_PSBT_BeginnBerechnen");
    QWidget* zende = knopf("C_PSBT_EndeBerechnen");
    std::unique_ptr<QWidget> editor(fenster("C_FORM_Editor"));
    std::unique_ptr<QWidget> ausnahmen(fenster("C_FORM_Ausnahmen"));
    std::unique_ptr<QWidget> eingabe(fenster("C_FORM_Eingabe"));

    struct Fall {
        QWidget* owner;
        int blockindex;
        QString titel;
        bool editor;
    } faelle[] = {
        {editor.get(), 0, "Vetlondatum", true},
        {datum, 0, "Vetlondatum", false},
        {datum, 11, "Ferienbeginn", false},
        {ende, 11, "Ferienende", false},
        {beginn, 0, "Zeitraumbeginn", false},
        {zende, 0, "Zeitraumende", false},
        {ausnahmen.get(), 0, "Ausnahmedatum", false},
        {eingabe.get(), 0, "Auswertungsdatum", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        block->setCurrentIndex(f.blockindex);
        auto r = rechner(f.owner);
        r->C_DTP_Beginn->setDate(QDate(2024, 5, 1));
        r->C_CHBX_Uebernahme->setChecked(true);
        // The title and the take-over state are settled when the dialog is shown, after the test's
        // own settings have been made.
        r->show();
        EXPECT_EQ(r->windowTitle(), f.titel);
        EXPECT_EQ(r->C_CHBX_Uebernahme->isEnabled(), f.editor);
        EXPECT_EQ(r->C_STTX_Uebernahme->isEnabled(), f.editor);
        EXPECT_EQ(r->C_CHBX_Uebernahme->isChecked(), f.editor);
        // 1 May plus the starting count of one day gives 2 May.
        EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("02.05.2024"));  // computed once
    }
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// For both a missing owner and an unknown owner, the dialog reports one internal error, keeps the
// old title, disables the take-over box and starts again from today: 15 March plus one day is 16
// March.
TEST_F(DatumsberechnungTest, UnbekannterAufruferMeldetEinenInternenFehlerUndRechnetAbHeute)
{
    std::unique_ptr<QWidget> fremd(fenster("C_FORM_Fremd"));
    for (QWidget* owner : {static_cast<QWidget*>(nullptr), fremd.get()}) {
        meldungen.boxen.clear();
        auto r = rechner(owner);
        r->setWindowTitle(QStringLiteral("vorher"));
        r->C_DTP_Beginn->setDate(QDate(2000, 1, 1));
        r->show();
        EXPECT_EQ(r->C_DTP_Beginn->date(), QDate(2024, 3, 15));
        EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("16.03.2024"));
        EXPECT_EQ(r->windowTitle(), QStringLiteral("vorher"));
        EXPECT_FALSE(r->C_CHBX_Uebernahme->isEnabled());
        EXPECT_EQ(meldungen.texte(), QStringList({kInterneFehler}));
    }
}

// Trace: 31 Jan 2021 plus 1 month is 28 Feb 2021, and plus 13 months is 28 Feb 2022. Backward it
// is 31 Dec 2019. 13 weeks, or 91 days, back is 1 Nov 2020. From 7 Feb 2021 it is 8 Nov 2020, and
// a count of 1 week gives 31 Jan 2021.
TEST_F(DatumsberechnungTest, ErgebnisFolgtAnzahlEinheitRichtungUndBeginn)
{
    std::unique_ptr<QWidget> eingabe(fenster("C_FORM_Eingabe"));
    auto r = rechner(eingabe.get());
    r->C_DTP_Beginn->setDate(QDate(2021, 1, 31));
    r->C_CMBX_Einheit->setCurrentIndex(int(Zeiteinheit::Monate));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("28.02.2021"));
    r->C_EDTX_Anzahl->setText(QStringLiteral("13"));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("28.02.2022"));
    // Clicking the label beside the radio button ticks the button.
    r->C_STTX_vor->klicken();
    EXPECT_TRUE(r->C_RDBT_vor->isChecked());
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("31.12.2019"));
    r->C_CMBX_Einheit->setCurrentIndex(int(Zeiteinheit::Wochen));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("01.11.2020"));
    r->C_DTP_Beginn->setDate(QDate(2021, 2, 7));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("08.11.2020"));
    r->C_UpDown1->setValue(1);  // the up-down writes the count
    EXPECT_EQ(r->C_EDTX_Anzahl->text(), QStringLiteral("1"));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("31.01.2021"));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// With the cursor after the starting "1", a letter and a minus sign are refused and "2" makes 12.
// 15 March plus 12 days is 27 March.
TEST_F(DatumsberechnungTest, AnzahlNimmtNurZiffernUndLeerWirdNull)
{
    std::unique_ptr<QWidget> eingabe(fenster("C_FORM_Eingabe"));
    auto r = rechner(eingabe.get());
    r->C_DTP_Beginn->setDate(QDate(2024, 3, 15));
    const auto taste = [&](int key, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(r->C_EDTX_Anzahl, &e);
    };
    r->C_EDTX_Anzahl->setCursorPosition(1);
    taste(Qt::Key_A, QStringLiteral("a"));
    taste(Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(r->C_EDTX_Anzahl->text(), QStringLiteral("1"));
    taste(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(r->C_EDTX_Anzahl->text(), QStringLiteral("12"));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("27.03.2024"));
    // Pasted text obeys the same rule.
    r->C_EDTX_Anzahl->selectAll();
    // "x7" replacing the selection is refused as a whole, so the text stays 12.
    r->C_EDTX_Anzahl->insert(QStringLiteral("x7"));
    EXPECT_EQ(r->C_EDTX_Anzahl->text(), QStringLiteral("12"));
    taste(Qt::Key_Backspace, QStringLiteral("\b"));
    taste(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(r->C_EDTX_Anzahl->text(), QString());
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("27.03.2024"));  // an empty count does nothing
    // Leaving the field turns an empty count into 0, which gives back the start date.
    QFocusEvent hinaus(QEvent::FocusOut);
    QApplication::sendEvent(r->C_EDTX_Anzahl, &hinaus);
    EXPECT_EQ(r->C_EDTX_Anzahl->text(), QStringLiteral("0"));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("15.03.2024"));
}

// 31 Dec 9998 plus two years lies past 9999. The label shows question marks, and there is one
// message and one tone.
TEST_F(DatumsberechnungTest, UnberechenbaresDatumWirdGemeldet)
{
    std::unique_ptr<QWidget> eingabe(fenster("C_FORM_Eingabe"));
    auto r = rechner(eingabe.get());
    r->C_DTP_Beginn->setDate(QDate(9998, 12, 31));
    r->C_CMBX_Einheit->setCurrentIndex(int(Zeiteinheit::Jahre));
    r->C_EDTX_Anzahl->setText(QStringLiteral("2"));
    EXPECT_EQ(r->C_LB_Vetlondatum->text(), QStringLiteral("??.??.????"));
    EXPECT_EQ(meldungen.texte(), QStringList({kNichtBerechenbar}));
    EXPECT_EQ(meldungen.toene.size(), 1);
}

// One OK case: the owner kind, a year count applied forward or backward, the take-over box, and
// whether OK should accept.
struct OkFall {
    const char* name;
    bool editor;
    QDate beginn;
    int jahre;          // years after the start date
    bool vor;
    bool uebernahme;    // the editor's check box
    bool angenommen;
};

// Outside the editor, 1 Jan 1753 and 31 Dec 9998 are accepted, while 1 Jan 1752 and 1 Jan 9999 are
// refused. In the editor, a result from before 1753 is accepted while take-over is ticked. An
// uncomputable result is accepted without take-over and refused with it.
TEST_F(DatumsberechnungTest, OkNimmtNurUebernehmbareDatenAn)
{
    const OkFall faelle[] = {
        {"im Bereich", false, {2024, 3, 15}, 1, false, false, true},
        {"untere Grenze", false, {1754, 1, 1}, 1, true, false, true},
        {"obere Grenze", false, {9997, 12, 31}, 1, false, false, true},
        {"vor dem Kalender", false, {1753, 1, 1}, 1, true, false, false},
        {"nach dem Kalender", false, {9998, 1, 1}, 1, false, false, false},
        {"unberechenbar", false, {9998, 1, 1}, 5, false, false, false},
        {"Editor vor dem Kalender", true, {1753, 1, 1}, 1, true, true, true},
        {"Editor unberechenbar ohne Einsetzen", true, {9998, 1, 1}, 5, false, false, true},
        {"Editor unberechenbar mit Einsetzen", true, {9998, 1, 1}, 5, false, true, false},
    };
    std::unique_ptr<QWidget> editor(fenster("C_FORM_Editor"));
    std::unique_ptr<QWidget> eingabe(fenster("C_FORM_Eingabe"));
    for (const OkFall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.boxen.clear();
        auto r = rechner(f.editor ? editor.get() : eingabe.get());
        r->show();
        r->C_DTP_Beginn->setDate(f.beginn);
        r->C_CMBX_Einheit->setCurrentIndex(int(Zeiteinheit::Jahre));
        if (f.vor)
            r->C_RDBT_vor->setChecked(true);
        r->C_EDTX_Anzahl->setText(QString::number(f.jahre));
        r->C_CHBX_Uebernahme->setChecked(f.uebernahme);
        // Boxes raised during setup are dropped, so that only the message from OK is counted.
        meldungen.boxen.clear();
        // Reset, so an Accepted result can only come from OK.
        r->setResult(QDialog::Rejected);
        r->C_PSBT_OKClick();
        EXPECT_EQ(r->result() == QDialog::Accepted, f.angenommen);
        EXPECT_EQ(meldungen.texte(), f.angenommen ? QStringList() : QStringList({kNichtUebernehmbar}));
    }
}

// With the editor's take-over off, OK accepts even an uncomputable date and copies the label's
// question marks to the clipboard. A count of 0 then copies the start date itself.
TEST_F(DatumsberechnungTest, OkKopiertInDieZwischenablage)
{
    std::unique_ptr<QWidget> editor(fenster("C_FORM_Editor"));
    auto r = rechner(editor.get());
    r->show();
    r->C_DTP_Beginn->setDate(QDate(9998, 1, 1));
    r->C_CMBX_Einheit->setCurrentIndex(int(Zeiteinheit::Jahre));
    r->C_EDTX_Anzahl->setText(QStringLiteral("5"));
    r->C_STTX_Uebernahme->klicken();  // twin unticks the box
    EXPECT_FALSE(r->C_CHBX_Uebernahme->isChecked());
    // Ticks the clipboard option through its label.
    r->C_STTX_Zwischenablage->klicken();
    meldungen.boxen.clear();
    // Emptied, so any text found afterwards must have come from OK.
    QGuiApplication::clipboard()->clear();
    r->C_PSBT_OKClick();
    EXPECT_EQ(r->result(), QDialog::Accepted);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("??.??.????"));
    EXPECT_TRUE(meldungen.boxen.isEmpty());

    r->C_EDTX_Anzahl->setText(QStringLiteral("0"));
    r->setResult(QDialog::Rejected);
    r->C_PSBT_OKClick();
    EXPECT_EQ(r->result(), QDialog::Accepted);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("01.01.9998"));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// Escape in the count field and the cancel button both end exec with Rejected. The three-second
// timer is only a backstop: it would end with 42 and fail the check.
TEST_F(DatumsberechnungTest, AbbrechenUndEscBeendenOhneOk)
{
    std::unique_ptr<QWidget> eingabe(fenster("C_FORM_Eingabe"));
    for (const bool esc : {true, false}) {
        auto r = rechner(eingabe.get());
        // Queued to run once exec's event loop has started, because exec blocks until the dialog
        // closes.
        QTimer::singleShot(0, r.get(), [&] {
            if (esc) {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(r->C_EDTX_Anzahl, &taste);
            } else {
                r->C_PSBT_Abbrechen->click();
            }
        });
        QTimer::singleShot(3000, r.get(), [&] { r->done(42); });
        EXPECT_EQ(r->exec(), QDialog::Rejected) << esc;
        // An owner named C_FORM_Eingabe gives this title.
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Auswertungsdatum"));
    }
}

} // namespace
} // namespace vetlon
