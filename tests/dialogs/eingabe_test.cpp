/*
 * Tests the input dialog TC_FORM_Eingabe in each of its modes, mostly without a modal loop. The
 * EingabeTest fixture registers a hook through eingabenBeantworten. Each showing of the dialog
 * then runs the next scripted step from a queue, and the step's return value stands for OK or
 * Cancel. The hook also records the selected text and the title of each showing. Steps must be
 * queued with tippen or schritt in the order of the showings, and TearDown fails the test if any
 * are left over. The EingabeModal tests at the end register no hook and drive the real modal loop
 * with timers instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>

#include "evaluation/tagnummer.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "support/eingabedialog.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// When a queued text equals this marker, the step answers Cancel instead of typing the text.
const QString kAbbrechen = QStringLiteral("<Abbrechen>");

// Builds the warning shown for text that is not a whole number, with the input quoted and the \r
// breaks the dialog uses.
QString keineZahl(const QString& text)
{
    return QStringLiteral("Die eingegebene Zahl \"") + text +
           QStringLiteral("\" ist keine (gültige) ganze Zahl.\r\rBitte korrigieren sie die Zahl !");
}

// Answers every showing of the input dialog from a script: each step acts on the dialog and
// says OK (true) or Cancel (false). What the dialog showed is recorded.
class EingabeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed clock date, 15 March 2024, is what the date tests expect as the preset.
        uhr.setzen(2024, 3, 15);
        eingabenBeantworten([this](TC_FORM_Eingabe& d) {
            ++anzeigen;
            // This is recorded before the step acts, so markiert[i] is what showing i had selected
            // when it appeared.
            markiert << d.C_EDTX_Eingabe->selectedText();
            titel = d.windowTitle();
            // An extra showing fails the test and answers Cancel, so the method under test ends
            // instead of asking again.
            if (schritte.empty()) {
                ADD_FAILURE() << "the dialog was shown once more than expected";
                return false;
            }
            // The step is taken off the queue before it runs, so a step that triggers another
            // showing gets the next one.
            auto schritt = schritte.front();
            schritte.pop_front();
            return schritt(d);
        });
    }
    void TearDown() override
    {
        // Removes the hook so later tests are not answered by lambdas that hold this fixture's
        // pointer.
        eingabenBeantworten({});
        // Leftover steps mean the dialog was shown fewer times than scripted.
        EXPECT_TRUE(schritte.empty()) << "steps left over";
    }

    // One showing per text: the text typed into the number edit and OK, or Cancel.
    void tippen(const QStringList& texte)
    {
        // Each text is used for exactly one showing.
        for (const QString& t : texte)
            schritte.push_back([t](TC_FORM_Eingabe& d) {
                if (t == kAbbrechen)
                    return false;
                d.C_EDTX_Eingabe->setText(t);
                return true;
            });
    }
    void schritt(std::function<bool(TC_FORM_Eingabe&)> s) { schritte.push_back(std::move(s)); }

    // Records every box and beep, and answers the boxes from antworten in order.
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    // Steps in showing order; each acts on the dialog and returns true for OK and false for
    // Cancel.
    std::deque<std::function<bool(TC_FORM_Eingabe&)>> schritte;
    // The number of showings, the text each showing had selected, and the title of the last
    // showing.
    int anzeigen = 0;
    QStringList markiert;
    QString titel;
};

// ---- the number modes ------------------------------------------------------------------------------

enum class Modus { GeheZu, Anzeigedauer, Loeschfrist, Timer };

// A table row: eingaben holds one input per showing, wert is the value expected afterwards, and
// meldungen lists the expected box texts in order.
struct Zahlfall {
    const char* name;
    Modus modus;
    QStringList eingaben;
    bool ergebnis;
    int wert;
    QStringList meldungen;
};

TEST_F(EingabeTest, ZahlenmodiNehmenGueltigesAnUndWeisenDenRestMitIhrerMeldungAb)
{
    const QString negativ = QStringLiteral("Bitte geben sie keine negativen Werte vor!");
    const QString dauer = QStringLiteral("Bitte geben sie mindestens 1 und maximal 60000 Millisekunden vor !");
    const QString frist = QStringLiteral("Bitte geben sie mindestens 1 und maximal 9999 Tage vor !");
    const QString sekunden = QStringLiteral("Bitte geben sie mindestens 0 Sekunden vor !");
    // Example: "Dauer zu gross und zu klein" refuses 60001 and 0 with the range warning each time
    // and accepts 60000 on the third showing, so two messages and the value 60000.
    const Zahlfall faelle[] = {
        {"Null ist eine Zeile", Modus::GeheZu, {"0"}, true, 0, {}},
        {"negative Zeile", Modus::GeheZu, {"-1", "7"}, true, 7, {negativ}},
        {"Buchstaben", Modus::GeheZu, {"abc", kAbbrechen}, false, 99, {keineZahl("abc")}},
        {"Zeile ohne Obergrenze", Modus::GeheZu, {"999999999"}, true, 999999999, {}},
        {"Dauer zu gross und zu klein", Modus::Anzeigedauer, {"60001", "0", "60000"}, true, 60000, {dauer, dauer}},
        {"Dauer eins", Modus::Anzeigedauer, {"1"}, true, 1, {}},
        {"Dauer leer", Modus::Anzeigedauer, {"", "2500"}, true, 2500, {keineZahl("")}},
        {"Frist Grenzen", Modus::Loeschfrist, {"0", "10000", "9999"}, true, 9999, {frist, frist}},
        {"Frist eins", Modus::Loeschfrist, {"1"}, true, 1, {}},
        {"Frist Dezimalzahl", Modus::Loeschfrist, {"1,5", kAbbrechen}, false, 99, {keineZahl("1,5")}},
        {"Timer null", Modus::Timer, {"0"}, true, 0, {}},
        {"Timer negativ", Modus::Timer, {"-5", "6"}, true, 6, {sekunden}},
        // A number that parsed is kept even when it was refused and the dialog then cancelled.
        {"abgewiesen und abgebrochen", Modus::Loeschfrist, {"0", kAbbrechen}, false, 0, {frist}},
    };
    for (const Zahlfall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The fixture is shared by all rows, so records from the previous row are cleared first.
        meldungen.boxen.clear();
        meldungen.toene.clear();
        markiert.clear();
        tippen(f.eingaben);
        TC_FORM_Eingabe d(nullptr, meldungen, uhr);
        // Starting at 99 shows which rows never write the value: the ones that only saw unparsable
        // text and were then cancelled.
        int wert = 99;
        // The timer mode also takes the kind of action; this preset is not checked in this test.
        QString art = QStringLiteral("Beenden");
        bool ok = false;
        switch (f.modus) {
        case Modus::GeheZu: ok = d.GeheZu(wert); break;
        case Modus::Anzeigedauer: ok = d.AnzeigedauerSetzen(wert); break;
        case Modus::Loeschfrist: ok = d.LoeschenFristSetzen(wert); break;
        case Modus::Timer: ok = d.TimerSetzen(wert, art); break;
        }
        EXPECT_EQ(ok, f.ergebnis);
        EXPECT_EQ(wert, f.wert);
        EXPECT_EQ(meldungen.texte(), f.meldungen);
        // Every refusal here is a warning, never another kind of box.
        for (const Box& b : meldungen.boxen)
            EXPECT_EQ(b.art, Boxart::Warnung);
        EXPECT_EQ(meldungen.toene.size(), meldungen.boxen.size()) << "every box comes with a beep";
        // Each repeated showing selects the text that was refused.
        for (int i = 1; i < markiert.size(); ++i)
            EXPECT_EQ(markiert[i], f.eingaben[i - 1]);
    }
}

// Each mode shows its own title. Every mode except Gehe zu presets the edit with the current
// value. In all modes the date and alarm controls stay hidden.
TEST_F(EingabeTest, ZahlenmodiBelegenVorUndTragenIhreTitel)
{
    struct Fall {
        Modus modus;
        int vorgabe;
        QString titel, vorbelegt;
    } faelle[] = {
        {Modus::GeheZu, 12, "Gehe zu", ""},
        {Modus::Anzeigedauer, 2500, "Tooltipps", "2500"},
        {Modus::Loeschfrist, 14, "Alter für Löschen", "14"},
        {Modus::Timer, 30, "Timer setzen", "30"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        markiert.clear();
        tippen({kAbbrechen});
        TC_FORM_Eingabe d(nullptr, meldungen, uhr);
        int wert = f.vorgabe;
        QString art = QStringLiteral("Beenden");
        switch (f.modus) {
        case Modus::GeheZu: d.GeheZu(wert); break;
        case Modus::Anzeigedauer: d.AnzeigedauerSetzen(wert); break;
        case Modus::Loeschfrist: d.LoeschenFristSetzen(wert); break;
        case Modus::Timer: d.TimerSetzen(wert, art); break;
        }
        EXPECT_EQ(titel, f.titel);
        // value(0) is the first showing's selected text, or empty if nothing was recorded.
        EXPECT_EQ(markiert.value(0), f.vorbelegt);
        EXPECT_FALSE(d.C_DTP_Datum->isVisibleTo(&d));
        EXPECT_FALSE(d.C_GRBX_Alarmzeitoptionen->isVisibleTo(&d));
        EXPECT_TRUE(d.C_EDTX_Eingabe->isVisibleTo(&d));
    }
}

// ---- countdown --------------------------------------------------------------------------------------

TEST_F(EingabeTest, TimerUnterSechsSekundenFragtNach)
{
    const QString frage = QStringLiteral(
        "Der vorgegebene Timerwert (\"3\") liegt unter 6 Sekunden.\r\rSoll dieser kurze Zeitraum dennoch gesetzt "
        "werden?");
    // The answers are used in box order: No for the first question, Yes for the second.
    meldungen.antworten = {IDNO, IDYES};
    tippen({"3", "3"});
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int sekunden = 60;
    QString art = QStringLiteral("Beenden");
    // Trace: "3" asks the question, No shows the dialog again with "3" selected, "3" asks again,
    // and Yes accepts. That makes two showings, two boxes and the value 3.
    EXPECT_TRUE(d.TimerSetzen(sekunden, art));
    EXPECT_EQ(sekunden, 3);
    EXPECT_EQ(anzeigen, 2);
    EXPECT_EQ(markiert, QStringList({"60", "3"}));  // No shows the dialog again with "3" selected
    ASSERT_EQ(meldungen.boxen.size(), 2);
    for (const Box& b : meldungen.boxen) {
        EXPECT_EQ(b.text, frage);
        EXPECT_EQ(b.art, Boxart::Bestaetigung);
        EXPECT_EQ(b.knoepfe, Knoepfe::JaNein);
    }
    EXPECT_EQ(art, QStringLiteral("Beenden"));
}

TEST_F(EingabeTest, TimerartGiltAuchBeimAbbrechen)
{
    // Clicking the twin text of the second radio button selects the kind. Cancelling still hands
    // the kind back, but the seconds stay unchanged.
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_TRUE(d.C_RDBT_1->isChecked());
        d.C_STTX_RDBT_2->klicken();
        return false;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int sekunden = 20;
    QString art = QStringLiteral("Beenden");
    EXPECT_FALSE(d.TimerSetzen(sekunden, art));
    EXPECT_EQ(art, QStringLiteral("Minimieren"));
    EXPECT_EQ(sekunden, 20);
}

TEST_F(EingabeTest, CountdownDesHauptfenstersFragtImEingabedialog)
{
    QTemporaryDir ordner;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    // The main window is built with scripted sinks and the temporary folder for both of its paths.
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_EDTX_Eingabe->text(), QStringLiteral("0"));
        d.C_EDTX_Eingabe->setText(QStringLiteral("45"));
        d.C_RDBT_2->setChecked(true);
        return true;
    });
    // The menu command opens the input dialog preset with the current start value "0"; OK with 45
    // and the second kind starts the countdown.
    h.C_MItem_TimerSetzen->trigger();
    EXPECT_EQ(h.V_IN_TimerStart, 45);
    EXPECT_EQ(h.V_ST_Timerart, QStringLiteral("Minimieren"));
    EXPECT_TRUE(h.C_Timer_Haupt->isActive());
    // Stopped so the countdown cannot fire after the test.
    h.C_Timer_Haupt->stop();
}

TEST_F(EingabeTest, DatumsUndAnzeigedauerbefehleFragenImEingabedialog)
{
    QTemporaryDir ordner;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 15));
        d.C_DTP_Datum->setDate(QDate(2024, 12, 24));
        return true;
    });
    // OK takes the chosen day as the evaluation date; the cancelled second showing below leaves it
    // as it was.
    h.C_MItem_eingeben->trigger();
    EXPECT_EQ(h.engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 12, 24));
    schritt([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(2025, 1, 1));
        return false;
    });
    h.C_MItem_eingeben->trigger();
    EXPECT_EQ(h.engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 12, 24));

    // markiert already holds the two date showings, so index 2 is the first duration showing. "0"
    // is refused there, then "4000" is taken.
    tippen({"0", "4000"});
    h.C_MItem_Anzeigedauer->trigger();
    EXPECT_EQ(h.einstellungen.werte.V_IN_Anzeigedauer, 4000);
    EXPECT_EQ(markiert.value(2), QStringLiteral("2500"));  // preset with the current time
    // 70000 is over the 60000 limit and the dialog is then cancelled, so the stored duration keeps
    // 4000.
    tippen({"70000", kAbbrechen});
    h.C_MItem_Anzeigedauer->trigger();
    EXPECT_EQ(h.einstellungen.werte.V_IN_Anzeigedauer, 4000);
}

// ---- evaluation date and birth date ----------------------------------------------------------------

TEST_F(EingabeTest, AuswertungsdatumWirdVorbelegtUndImmerUebernommen)
{
    const int tag = tagAusJMT(2025, 6, 1);
    // The button for the date calculation is offered in this mode. The date chosen before Cancel
    // is still handed back.
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2025, 6, 1));
        EXPECT_TRUE(d.C_PSBT_DatumBerechnen->isVisibleTo(&d));
        d.C_DTP_Datum->setDate(QDate(2025, 7, 4));
        return false;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int adatum = tag;
    EXPECT_FALSE(d.DatumHolen(adatum));
    EXPECT_EQ(adatum, tagAusJMT(2025, 7, 4));  // whatever the answer
    EXPECT_EQ(titel, QStringLiteral("Auswertungsdatum"));
    // A date within the calendar's range is preset silently.
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(EingabeTest, AuswertungsdatumAusserhalbDesKalendersWirdNichtVorbelegt)
{
    // 1600 cannot be shown by the date control, so it keeps the clock's date and a notice is
    // boxed. OK then returns that date.
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 15));  // keeps its date
        return true;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int adatum = tagAusJMT(1600, 1, 1);
    EXPECT_TRUE(d.DatumHolen(adatum));
    EXPECT_EQ(adatum, tagAusJMT(2024, 3, 15));
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Das aktuelle Auswertungsdatum liegt außerhalb des Bereiches, der von der "
                           "Datumskomponente angezeigt werden kann.\rEs kann daher nicht vorbelegt werden."}));
}

TEST_F(EingabeTest, DatumEingebenGibtDenTagNurBeiOkZurueck)
{
    int tag = tagAusJMT(2024, 1, 1);
    schritt([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(2024, 2, 2));
        return false;
    });
    // Cancel leaves the day as it was; only OK writes it.
    EXPECT_FALSE(datumEingeben(nullptr, meldungen, uhr, tag));
    EXPECT_EQ(tag, tagAusJMT(2024, 1, 1));
    schritt([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(2024, 2, 2));
        return true;
    });
    EXPECT_TRUE(datumEingeben(nullptr, meldungen, uhr, tag));
    EXPECT_EQ(tag, tagAusJMT(2024, 2, 2));
}

TEST_F(EingabeTest, PunktePunktePunkteRechnetVomGewaehltenDatumAus)
{
    QString rechnertitel;
    // Answers the calculation dialog that the button opens. It starts from the date in the input
    // dialog and is confirmed with the unit set to months.
    const auto rechner = dialogeBeantworten<TC_FORM_Datumsberechnung>([&](TC_FORM_Datumsberechnung& r) {
        rechnertitel = r.windowTitle();
        EXPECT_EQ(r.C_DTP_Beginn->date(), QDate(2024, 1, 31));
        r.C_CMBX_Einheit->setCurrentIndex(int(Zeiteinheit::Monate));
        r.C_PSBT_OKClick();
        return r.result();
    });
    schritt([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(2024, 1, 31));
        d.C_PSBT_DatumBerechnen->click();
        // From 31 January 2024 the result lands on 29 February 2024, the end of the shorter month,
        // and is written back into the date control.
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 2, 29));
        return true;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int adatum = tagAusJMT(2024, 3, 15);
    EXPECT_TRUE(d.DatumHolen(adatum));
    EXPECT_EQ(adatum, tagAusJMT(2024, 2, 29));
    // The calculation dialog takes over the input dialog's title.
    EXPECT_EQ(rechnertitel, QStringLiteral("Auswertungsdatum"));
}

// Adds a folder whose vetlon.ini the main window writes, so the tests can check what was saved.
class GeburtsdatumTest : public EingabeTest {
protected:
    // Returns the file's text, or empty if it cannot be opened.
    QByteArray ini() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir ordner;
};

TEST_F(GeburtsdatumTest, OhneGeburtsdatumIstAllesAngehaktUndOkSpeichert)
{
    SkriptDesktop desktop;
    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    // The menu marks are cleared first, so the checks after OK show that the dialog set them.
    h.C_MItem_Biorhythmogramm_anzeigen->setChecked(false);
    h.C_MItem_Biorhythmogramm_strecken->setChecked(false);
    h.blockpunkte[AnzeigeBiorhythmus]->setChecked(false);
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 15));
        // Without a birth date the first two options are offered checked and stretching is not;
        // clicking its twin text checks it.
        EXPECT_TRUE(d.C_CHBX_VbBiorhythmus->isChecked());
        EXPECT_TRUE(d.C_CHBX_Biorhythmogramm->isChecked());
        EXPECT_FALSE(d.C_CHBX_BiorhythmogrammStrecken->isChecked());
        EXPECT_TRUE(d.C_GRBX_Bio->isVisibleTo(&d));
        d.C_DTP_Datum->setDate(QDate(1970, 5, 17));
        d.C_STTX_BiorhythmogrammStrecken->klicken();
        return true;
    });
    TC_FORM_Eingabe d(&h, meldungen, uhr);
    // OK stores the date, checks the matching menu items and writes both the date and the mark to
    // the ini file.
    EXPECT_TRUE(d.GebdatumHolen(h.einstellungen));
    EXPECT_EQ(titel, QStringLiteral("Geburtsdatum eingeben"));
    EXPECT_EQ(h.engine().optionen.V_IN_Geburtsdatum, tagAusJMT(1970, 5, 17));
    EXPECT_TRUE(h.C_MItem_Biorhythmogramm_anzeigen->isChecked());
    EXPECT_TRUE(h.C_MItem_Biorhythmogramm_strecken->isChecked());
    EXPECT_TRUE(h.blockpunkte[AnzeigeBiorhythmus]->isChecked());
    const QByteArray text = ini();
    EXPECT_TRUE(text.contains("Geburtsdatum=" + QByteArray::number(tagAusJMT(1970, 5, 17)))) << text.constData();
    EXPECT_TRUE(text.contains("C_MItem_Biorhythmus=1")) << text.constData();
}

TEST_F(GeburtsdatumTest, AbbrechenAendertNichtsUndUngueltigesDatumZeigtHeute)
{
    SkriptDesktop desktop;
    Testschreiber schreiber;
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    // 1700 is outside the date control's range, so the dialog shows today and boxes a notice.
    h.engine().optionen.V_IN_Geburtsdatum = tagAusJMT(1700, 1, 1);
    h.blockpunkte[AnzeigeBiorhythmus]->setChecked(false);
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 15));
        EXPECT_FALSE(d.C_CHBX_VbBiorhythmus->isChecked());  // a birth date exists: the menu's mark
        d.C_CHBX_VbBiorhythmus->setChecked(true);
        return false;
    });
    TC_FORM_Eingabe d(&h, meldungen, uhr);
    EXPECT_FALSE(d.GebdatumHolen(h.einstellungen));
    EXPECT_EQ(h.engine().optionen.V_IN_Geburtsdatum, tagAusJMT(1700, 1, 1));
    EXPECT_FALSE(h.blockpunkte[AnzeigeBiorhythmus]->isChecked());
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Das aktuelle Geburtsdatumdatum liegt außerhalb des Bereiches, der von der "
                           "Datumskomponente angezeigt werden kann.\rEs wird daher mit dem Tagesdatum vorbelegt."}));
}

// ---- school holidays --------------------------------------------------------------------------------

TEST_F(EingabeTest, FerienImportierenSetztDieWahlAuchBeimAbbrechen)
{
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_CMBX_Bundesland->currentIndex(), 0);  // index beyond the list
        EXPECT_TRUE(d.C_RDBT_2->isChecked());
        d.C_CMBX_Bundesland->setCurrentIndex(2);
        return false;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    // Items are added after construction but before the call, so the dialog selects among them.
    d.C_CMBX_Bundesland->addItems({"Berlin", "Bayern", "Hessen"});
    QString land;
    bool name = false, landname = true;
    // Index 7 is beyond the three items.
    int index = 7;
    // Even on Cancel the chosen state, its index and both flags are written back.
    EXPECT_FALSE(d.FerienImportieren(land, name, index, landname));
    EXPECT_EQ(land, QStringLiteral("Hessen"));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(name);
    EXPECT_TRUE(landname);

    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_CMBX_Bundesland->currentIndex(), 1);
        EXPECT_TRUE(d.C_RDBT_1->isChecked());
        return true;
    });
    TC_FORM_Eingabe e(nullptr, meldungen, uhr);
    e.C_CMBX_Bundesland->addItems({"Berlin", "Bayern"});
    // Index 1 and a cleared landname preselect the second state and the first radio button; OK
    // returns false in name.
    index = 1;
    landname = false;
    EXPECT_TRUE(e.FerienImportieren(land, name, index, landname));
    EXPECT_EQ(land, QStringLiteral("Bayern"));
    EXPECT_FALSE(name);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// ---- picture search ----------------------------------------------------------------------------------

TEST(UrlErgaenzen, ErgaenztComUndWww)
{
    const QString com = QStringLiteral("Die eingegebene freie URL wurde am Ende um .com erweitert.");
    const QString www = QStringLiteral("Der eingegebenen URL wurde ein www. vorangestellt.");
    struct Fall {
        QString text, adresse, hinweis;
    } faelle[] = {
        {"beispiel", "www.beispiel.com", www + "\r\r" + com},
        {"HTTP://beispiel", "HTTP://beispiel.com", com},
        {"www.beispiel", "www.beispiel.com", com},
        {"WWW.beispiel", "WWW.beispiel", ""},  // "www." is searched with case: the dot after WWW counts
        {"beispiel.de", "www.beispiel.de", www},
        {"https://beispiel.de/pfad", "https://beispiel.de/pfad", ""},
        {"ftp://server.org", "ftp://server.org", ""},
        {"http://www.beispiel", "http://www.beispiel.com", com},
    };
    for (const Fall& f : faelle) {
        const UrlErgaenzung e = urlErgaenzen(f.text);
        EXPECT_EQ(e.adresse, f.adresse) << f.text.toStdString();
        EXPECT_EQ(e.hinweis, f.hinweis) << f.text.toStdString();
    }
}

TEST_F(EingabeTest, FreieUrlLeerVerlangtEineAdresseUndBestaetigungKannAbgebrochenWerden)
{
    schritt([](TC_FORM_Eingabe& d) {
        // tagVon reads 1 while the dialog is shown and 0 after the call.
        EXPECT_EQ(tagVon(&d), 1);
        EXPECT_TRUE(d.C_RDBT_3->isChecked());
        // Blank text asks for an address and shows the dialog again.
        d.C_EDTX_FreieURL->setText(QStringLiteral("   "));
        return true;
    });
    schritt([](TC_FORM_Eingabe& d) {
        // The surrounding spaces are trimmed before completion.
        d.C_EDTX_FreieURL->setText(QStringLiteral(" beispiel "));
        return true;
    });
    schritt([](TC_FORM_Eingabe& d) {
        // Cancelled confirmation: the completed address is offered for correction.
        EXPECT_EQ(d.C_EDTX_FreieURL->text(), QStringLiteral("www.beispiel.com"));
        return true;
    });
    // OK answers the request for an address, and Cancel answers the confirmation. The third
    // showing already holds the completed address, so nothing is added and no confirmation box
    // follows.
    meldungen.antworten = {IDOK, IDCANCEL};
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    QString url, frei = QStringLiteral("alt");
    int wahl = 3;
    EXPECT_TRUE(d.URL_Auswahl(url, wahl, frei));
    EXPECT_EQ(url, QStringLiteral("www.beispiel.com"));
    EXPECT_EQ(frei, QStringLiteral("www.beispiel.com"));
    EXPECT_EQ(wahl, 3);
    EXPECT_EQ(tagVon(&d), 0);
    const QString bestaetigung = QStringLiteral(
        "Der eingegebenen URL wurde ein www. vorangestellt.\r\rDie eingegebene freie URL wurde am Ende um .com "
        "erweitert.\r\rSoll die folgende URL im externen Browser aufgerufen werden?\r\rwww.beispiel.com");
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Bitte geben Sie eine URL (Internetadresse) vor.", bestaetigung}));
    EXPECT_EQ(meldungen.boxen[1].knoepfe, Knoepfe::OkAbbrechen);
}

TEST_F(EingabeTest, ThemenseitenUndEintippenWaehltDieFreieAdresse)
{
    // Choice 2 preselects the second radio button and shows the stored free address.
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_TRUE(d.C_RDBT_2->isChecked());
        EXPECT_EQ(d.C_EDTX_FreieURL->text(), QStringLiteral("eigene.de"));
        // Shown, the dialog may grow wider but not smaller or higher.
        EXPECT_EQ(d.minimumSize(), d.size());
        EXPECT_GT(d.maximumWidth(), d.width());
        EXPECT_EQ(d.maximumHeight(), d.height());
        d.C_RDBT_1->setChecked(true);
        return true;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    // These options make the dialog keep its size while shown; once it is closed, the minimum is
    // back to zero.
    d.setzeOptionen(true, false);
    QString url, frei = QStringLiteral("eigene.de");
    int wahl = 2;
    EXPECT_TRUE(d.URL_Auswahl(url, wahl, frei));
    EXPECT_EQ(wahl, 1);
    // The first radio button yields the fixed theme page, and the free address is left untouched.
    EXPECT_EQ(url, themenseiteFirefox());
    EXPECT_TRUE(url.endsWith(QStringLiteral("/de/firefox/themes/")));
    EXPECT_EQ(frei, QStringLiteral("eigene.de"));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    EXPECT_EQ(tagVon(&d), 0);
    EXPECT_EQ(d.minimumSize(), QSize(0, 0));

    // Entering the free address's field selects it.
    d.show();
    d.C_RDBT_1->setChecked(true);
    // A focus event sent straight to the field is enough to switch the choice to the free address.
    QFocusEvent hinein(QEvent::FocusIn);
    QApplication::sendEvent(d.C_EDTX_FreieURL, &hinein);
    EXPECT_TRUE(d.C_RDBT_3->isChecked());
    d.hide();
}

// ---- alarm presets ----------------------------------------------------------------------------------

TEST_F(EingabeTest, AlarmminutenWerdenGeprueft)
{
    // The minutes must lie between 0 and 1439 and must be whole numbers.
    const QString bereich = QStringLiteral("Bitte geben sie mindestens 0 und maximal 1439 Minuten vor !");
    const QString keine = QStringLiteral("Die eingegebene Anzahl der Minuten \"x5\" ist keine (gültige) ganze "
                                         "Zahl.\r\rBitte korrigieren sie die Zahl !");
    QStringList gewaehlt;
    // Three showings: 1440 is out of range, x5 is not a number, and 0 is accepted.
    for (const QString& t : {QStringLiteral("1440"), QStringLiteral("x5"), QStringLiteral("0")})
        schritt([t, &gewaehlt](TC_FORM_Eingabe& d) {
            gewaehlt << d.C_CMBX_Alarm->lineEdit()->selectedText();
            d.C_CMBX_Alarm->setEditText(t);
            d.C_RDBT_vor->setChecked(true);
            d.C_RDBT_1->setChecked(true);
            return true;
        });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int minuten = 15, optionen = 3;
    EXPECT_TRUE(d.AlarmEinstellungen(minuten, optionen));
    EXPECT_EQ(minuten, 0);  // zero is never negative
    EXPECT_EQ(optionen, 1);
    EXPECT_EQ(meldungen.texte(), QStringList({bereich, keine}));
    // The first showing's selection is the preset, so only the later ones are compared with the
    // refused texts.
    EXPECT_EQ(gewaehlt.mid(1), QStringList({"1440", "x5"}));
    EXPECT_EQ(titel, QStringLiteral("Alarmeinstellungen"));

    // The next time "nach" is selected.
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_TRUE(d.C_RDBT_nach->isChecked());
        EXPECT_TRUE(d.C_RDBT_1->isChecked());
        EXPECT_EQ(d.C_CMBX_Alarm->currentText(), QStringLiteral("0"));
        return false;
    });
    TC_FORM_Eingabe e(nullptr, meldungen, uhr);
    EXPECT_FALSE(e.AlarmEinstellungen(minuten, optionen));
}

TEST_F(EingabeTest, AlarmVorbelegungUndAbbrechen)
{
    // Stored minutes of -30 show as 30 with "vor" selected, and option 2 checks the second radio
    // button.
    schritt([](TC_FORM_Eingabe& d) {
        EXPECT_EQ(d.C_CMBX_Alarm->currentText(), QStringLiteral("30"));
        EXPECT_TRUE(d.C_RDBT_vor->isChecked());
        EXPECT_TRUE(d.C_RDBT_2->isChecked());
        d.C_CMBX_Alarm->setEditText(QStringLiteral("10"));
        d.C_RDBT_3->setChecked(true);
        return false;
    });
    schritt([](TC_FORM_Eingabe& d) {
        d.C_CMBX_Alarm->setEditText(QStringLiteral("1439"));
        d.C_RDBT_vor->setChecked(true);
        d.C_STTX_RDBT_3->klicken();
        return true;
    });
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    int minuten = -30, optionen = 2;
    // Cancel leaves both values as they were.
    EXPECT_FALSE(d.AlarmEinstellungen(minuten, optionen));
    EXPECT_EQ(minuten, -30);
    EXPECT_EQ(optionen, 2);
    TC_FORM_Eingabe e(nullptr, meldungen, uhr);
    EXPECT_TRUE(e.AlarmEinstellungen(minuten, optionen));
    // 1439 with "vor" is stored as -1439, and clicking the third radio's twin text gives option 3.
    EXPECT_EQ(minuten, -1439);
    EXPECT_EQ(optionen, 3);
}

// ---- the real modal loop -----------------------------------------------------------------------------

TEST(EingabeModal, EscUndAbbrechenBeendenOhneErgebnis)
{
    // No hook is set here, so the dialog runs its real modal loop. The zero-time timer acts once
    // that loop is running.
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    for (const bool esc : {true, false}) {
        TC_FORM_Eingabe d(nullptr, meldungen, uhr);
        d.setzeOptionen(true, false);
        QTimer::singleShot(0, &d, [&] {
            d.C_EDTX_Eingabe->setText(QStringLiteral("12"));
            if (esc) {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(d.C_EDTX_Eingabe, &taste);
            } else {
                d.C_PSBT_Abbruch->click();
            }
        });
        QTimer::singleShot(3000, &d, [&] { d.done(42); });  // never hang on a failure
        int zeile = 5;
        // Escape in the field and the Cancel button both end the dialog without a result: the line
        // stays 5 and no box is shown.
        EXPECT_FALSE(d.GeheZu(zeile)) << esc;
        EXPECT_EQ(zeile, 5);
    }
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST(EingabeModal, OkNimmtDieEingabeAn)
{
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TC_FORM_Eingabe d(nullptr, meldungen, uhr);
    d.setzeOptionen(true, false);
    // Typing 12 and clicking OK inside the running loop must hand 12 back.
    QTimer::singleShot(0, &d, [&] {
        d.C_EDTX_Eingabe->setText(QStringLiteral("12"));
        d.C_PSBT_Ok->click();
    });
    QTimer::singleShot(3000, &d, [&] { d.done(42); });
    int zeile = 5;
    EXPECT_TRUE(d.GeheZu(zeile));
    EXPECT_EQ(zeile, 12);
}

} // namespace
} // namespace vetlon
