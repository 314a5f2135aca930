/*
 * Tests the block-selection dialog on its own and in its interplay with the main window. The
 * fixture builds main windows, optionally after copying a small appointment file into `ordner`,
 * keeps the window's Blockbefehle child, and installs a Dauerantwort. That handler serves every
 * opening of the dialog: it counts the opening, runs the test's action in the dialog and closes it
 * with a chosen result. The dialog tests check how its boxes depend on one another and what its
 * buttons return. The window tests check how display kinds map to menu items, boxes, colour lists,
 * engine options and settings keys. They also check what Ok, Ok with saving, and Cancel change in
 * the menu, the engine, the settings file and the display.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "evaluation/tagnummer.h"
#include "dialogs/dialograhmen.h"
#include "dialogs/vetlonblockfarbe.h"
#include "evaluation/blockarten.h"
#include "mainwindow/haupt.h"
#include "mainwindow/vetlonblock.h"
#include "support/fenstertest.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"

namespace vetlon {
namespace {

// The block items of the menu with a check mark of their own, and the radio and moon items.
const char* const kBlockpunkte[] = {
    "C_MItem_Geburtstage",       "C_MItem_Namenstage",        "C_MItem_WoechentlicheVetlone",
    "C_MItem_ZweiwoechentlVetlone", "C_MItem_VierwoechentlVetlone", "C_MItem_6woechentlVetlone",
    "C_MItem_MonatlicheVetlone", "C_MItem_JaehrlicheVetlone", "C_MItem_SeitxJahren",
    "C_MItem_Xwotagauswerten",   "C_MItem_AllexTage",         "C_MItem_Ferien",
    "C_MItem_EinmaligeVetlone",  "C_MItem_Ostern",            "C_MItem_Advent",
    "C_MItem_Feiertage",         "C_MItem_Mondphasen",        "C_MItem_Jahreszeiten",
    "C_MItem_Biorhythmus",       "C_MItem_Todestage",         "C_MItem_AllexMonate",
    "C_MItem_Neumond",           "C_MItem_ZunHalbmond",       "C_MItem_Vollmond",
    "C_MItem_AbnHalbmond",       "C_MItem_Uhrzeit"};

class VetlonblockTest : public FensterTest {
protected:

    std::unique_ptr<TC_FORM_Haupt> fenster()
    {
        auto h = neuesFenster();
        // The expectation is non-fatal, so a window without Blockbefehle still reaches the test,
        // with `befehle` left null.
        befehle = h->findChild<Blockbefehle*>();
        EXPECT_NE(befehle, nullptr);
        return h;
    }
    // A shown main window with the small appointment file loaded and evaluated.
    std::unique_ptr<TC_FORM_Haupt> fensterMitDatei()
    {
        // The copy must come before the window is built so that the window finds the file.
        // QFile::copy does not overwrite, so calling this twice in one test fails here.
        EXPECT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/hauptfenster/vetlon.dat"),
                                ordner.filePath(QStringLiteral("vetlon.dat"))));
        auto h = fenster();
        // The window is shown before the check, because the test expects the file to be loaded and
        // evaluated by the time show returns.
        h->show();
        EXPECT_TRUE(h->engine().V_BL_DateiGeladen);
        return h;
    }
    // The user's part: `tun` acts in the dialog, then it ends with `ergebnis`.
    void auswahl(std::function<void(TC_FORM_Vetlonblock&)> tun, int ergebnis)
    {
        aufrufe = 0;
        // A new Dauerantwort replaces the one held in `antwort`. It captures `tun` and `ergebnis`
        // by value, so it keeps working after auswahl returns, for every later opening of the
        // dialog.
        antwort = std::make_unique<Dauerantwort<TC_FORM_Vetlonblock>>([=, this](TC_FORM_Vetlonblock& d) {
            ++aufrufe;
            if (tun)
                tun(d);
            // done() makes the dialog's exec return `ergebnis`, just as the matching button would.
            d.done(ergebnis);
        });
    }
    static bool haken(TC_FORM_Haupt& h, const char* name)
    {
        QAction* a = h.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        // A missing action counts as unchecked, after the expectation above has already failed.
        return a && a->isChecked();
    }

    Blockbefehle* befehle = nullptr;
    int aufrufe = 0;
    std::unique_ptr<Dauerantwort<TC_FORM_Vetlonblock>> antwort;
};

// ---- the dialog on its own ------------------------------------------------------------------------

TEST_F(VetlonblockTest, TausendertageHaengenAmHauptkasten)
{
    TC_FORM_Vetlonblock d;
    struct Paar {
        QCheckBox* haupt;
        QCheckBox* mit;
    };
    for (const Paar& p : {Paar{d.C_CHBX_Geburtstag, d.C_CHBX_GeburtstagMit}, Paar{d.C_CHBX_Todestag, d.C_CHBX_TodestagMit}}) {
        // Checking a 1000-day box while its main box is off turns the main box on, and turning the
        // main box off clears the 1000-day box.
        p.haupt->setChecked(false);
        p.mit->setChecked(true);
        EXPECT_TRUE(p.haupt->isChecked()) << qPrintable(p.haupt->objectName());
        p.haupt->setChecked(false);
        EXPECT_FALSE(p.mit->isChecked()) << qPrintable(p.mit->objectName());
        // Checking the main box alone leaves the 1000-day box as it is.
        p.haupt->setChecked(true);
        EXPECT_FALSE(p.mit->isChecked());
    }
}

TEST_F(VetlonblockTest, MondphasenUndIhrHauptkasten)
{
    TC_FORM_Vetlonblock d;
    const QList<QCheckBox*> phasen{d.C_CHBX_Neumond, d.C_CHBX_zunHalbmond, d.C_CHBX_Vollmond, d.C_CHBX_abnHalbmond};
    d.C_CHBX_Uhrzeit->setChecked(false);
    // A click on the moon master box checks all four phases but leaves the time box unchecked.
    d.C_CHBX_Mondphasen->click();
    for (QCheckBox* p : phasen)
        EXPECT_TRUE(p->isChecked()) << qPrintable(p->objectName());
    EXPECT_FALSE(d.C_CHBX_Uhrzeit->isChecked());

    // The master stays checked while one phase is; the others keep their state.
    for (int i = 0; i < 3; ++i) {
        phasen[i]->click();
        EXPECT_TRUE(d.C_CHBX_Mondphasen->isChecked());
        EXPECT_TRUE(phasen[3]->isChecked());
    }
    // Only when the last phase goes off does the master clear. Switching one phase back on checks
    // the master again without touching the other phases.
    phasen[3]->click();
    EXPECT_FALSE(d.C_CHBX_Mondphasen->isChecked());
    phasen[1]->click();
    EXPECT_TRUE(d.C_CHBX_Mondphasen->isChecked());
    EXPECT_FALSE(phasen[0]->isChecked());
    EXPECT_FALSE(phasen[2]->isChecked());

    d.C_CHBX_Mondphasen->click();
    for (QCheckBox* p : phasen)
        EXPECT_FALSE(p->isChecked());
}

TEST_F(VetlonblockTest, AlleUndKeinen)
{
    TC_FORM_Vetlonblock d;
    // kaestchen() lists the 28 boxes that "all" and "none" switch.
    ASSERT_EQ(d.kaestchen().size(), 28);
    d.C_BIBT_alle->click();
    for (QCheckBox* cb : d.kaestchen())
        EXPECT_TRUE(cb->isChecked()) << qPrintable(cb->objectName());
    d.C_BIBT_kein->click();
    for (QCheckBox* cb : d.kaestchen())
        EXPECT_FALSE(cb->isChecked()) << qPrintable(cb->objectName());
}

TEST_F(VetlonblockTest, KnoepfeBeendenMitIhremErgebnis)
{
    struct Fall {
        // A pointer to member lets one loop click each button on a fresh dialog.
        QPushButton* TC_FORM_Vetlonblock::*knopf;
        int ergebnis;
    };
    const Fall faelle[] = {
        {&TC_FORM_Vetlonblock::C_PSBT_Ok, TC_FORM_Vetlonblock::Ok},
        {&TC_FORM_Vetlonblock::C_PSBT_sichern, TC_FORM_Vetlonblock::OkSpeichern},
        {&TC_FORM_Vetlonblock::C_PSBT_Abbruch, TC_FORM_Vetlonblock::Abbrechen},
    };
    for (const Fall& f : faelle) {
        TC_FORM_Vetlonblock d;
        // A zero-delay timer fires inside exec's event loop, after the dialog is running, so the
        // click ends that exec.
        QTimer::singleShot(0, &d, [&] { (d.*f.knopf)->click(); });
        EXPECT_EQ(d.exec(), f.ergebnis);
    }
    TC_FORM_Vetlonblock d;
    // Ok is the default button, and the first focus goes to the birthday box.
    EXPECT_TRUE(d.C_PSBT_Ok->isDefault());
    EXPECT_EQ(d.focusWidget(), d.C_CHBX_Geburtstag);
}

TEST_F(VetlonblockTest, StatischerTextSchaltetSeinenKasten)
{
    TC_FORM_Vetlonblock d;
    for (QCheckBox* cb : {d.kaesten[AnzeigeNamenstage], d.C_CHBX_GeburtstagMit, d.C_CHBX_Uhrzeit}) {
        // The label name comes from replacing the 7-character prefix "C_CHBX_" of the box name
        // with "C_STTX_".
        auto* twin = d.findChild<Zwillingstext*>(QStringLiteral("C_STTX_") + cb->objectName().mid(7));
        ASSERT_NE(twin, nullptr) << qPrintable(cb->objectName());
        EXPECT_EQ(tagVon(twin), tagVon(cb));
        const bool vorher = cb->isChecked();
        // Clicking the label toggles its box and gives it focus. A second click restores the state
        // the box had before.
        twin->klicken();
        EXPECT_NE(cb->isChecked(), vorher);
        EXPECT_EQ(d.focusWidget(), cb);
        twin->klicken();
        EXPECT_EQ(cb->isChecked(), vorher);
    }
    // The 1000-day twin acts through the box, so its dependency holds.
    d.C_CHBX_Geburtstag->setChecked(false);
    // The 1000-day label switches its box the same way a user would, so the box's rule to check
    // the birthday box runs as well.
    d.findChild<Zwillingstext*>(QStringLiteral("C_STTX_GeburtstagMit"))->klicken();
    EXPECT_TRUE(d.C_CHBX_Geburtstag->isChecked());
}

// Every display kind of the table, and nothing else, has its check mark in the block menu, its
// box in the block selection, its list in the colour dialog, its switch in the engine options
// and its key in the settings.
TEST_F(VetlonblockTest, JedeAnzeigeartHatIhrenPlatzInJedemFenster)
{
    auto h = fenster();
    TC_FORM_Vetlonblock auswahl;
    TC_FORM_Vetlonblockfarbe farben;
    int kaesten = 0;
    for (Anzeigeblock art : kAlleAnzeigebloecke) {
        const Anzeigeart& a = kAnzeigearten[art];
        SCOPED_TRACE(QString::fromUtf16(a.name).toStdString());
        // Every kind has a colour list tagged with its block number. Kinds without a menu item
        // have neither a menu item nor a dialog box.
        ASSERT_NE(farben.listen[art], nullptr);
        EXPECT_EQ(farben.listen[art]->objectName(), QStringLiteral("C_CMBX_") + QLatin1String(a.farbliste));
        EXPECT_EQ(tagVon(farben.listen[art]), blocknummer(art));
        if (!a.menuepunkt) {
            EXPECT_EQ(h->blockpunkte[art], nullptr);
            EXPECT_EQ(auswahl.kaesten[art], nullptr);
            continue;
        }
        QAction* punkt = h->blockpunkte[art];
        ASSERT_NE(punkt, nullptr);
        EXPECT_EQ(punkt->objectName(), QLatin1String(a.menuepunkt));
        EXPECT_EQ(punkt->text(), QString::fromUtf16(a.menuetext));
        EXPECT_TRUE(h->C_MItem_Vetlonblock->actions().contains(punkt));
        EXPECT_EQ(punkt->data().toInt(), blocknummer(art));
        // Toggling a menu item changes the engine's option at once, in both directions.
        for (const bool an : {false, true}) {
            punkt->setChecked(an);
            EXPECT_EQ(h->engine().optionen.blockanzeige[art], an);
        }

        QCheckBox* kasten = auswahl.kaesten[art];
        ASSERT_NE(kasten, nullptr);
        ++kaesten;
        EXPECT_EQ(kasten->objectName(), QStringLiteral("C_CHBX_") + QLatin1String(a.kasten));
        EXPECT_EQ(tagVon(kasten), blocknummer(art));
        auto* twin = auswahl.findChild<Zwillingstext*>(QStringLiteral("C_STTX_") + QLatin1String(a.kasten));
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->text(), QString::fromUtf16(a.kastenbeschriftung()));
    }
    // Beside the kinds' boxes only the variants below them.
    EXPECT_EQ(auswahl.kaestchen().size(), kaesten + 7);

    // In a new window every kind's item is expected to be checked, so saving writes "=1" for each.
    // Surrounding the key with "\r\n" matches whole lines only.
    h->C_MItem_speichern->trigger();
    for (const Anzeigeart& a : kAnzeigearten)
        if (a.menuepunkt) {
            EXPECT_TRUE(ini().contains("\r\n" + QByteArray(a.menuepunkt) + "=1\r\n")) << a.menuepunkt;
        }
}

// ---- opening and applying -------------------------------------------------------------------------

TEST_F(VetlonblockTest, LadenSpiegeltDieHakenDesMenues)
{
    auto h = fenster();
    // The 1000-day radio item is chosen while the birthday item itself carries no mark.
    h->C_MItem_GeburtstageMit->setChecked(true);
    h->C_MItem_Geburtstage->menuAction()->setChecked(false);
    h->blockpunkte[AnzeigeNamenstage]->setChecked(false);
    h->blockpunkte[AnzeigeFerien]->setChecked(false);
    h->blockpunkte[AnzeigeOstern]->setChecked(true);
    h->blockpunkte[AnzeigeBiorhythmus]->setChecked(true);
    // Choosing the normal death-day variant leaves the dialog's 1000-day box for death days
    // unchecked.
    h->C_MItem_TodestageNormal->setChecked(true);
    h->C_MItem_Todestage->menuAction()->setChecked(true);
    // Only the new moon: the phases decide the master box, not the moon item.
    h->C_MItem_Mondphasen->menuAction()->setChecked(false);
    for (QAction* a : {h->C_MItem_ZunHalbmond, h->C_MItem_Vollmond, h->C_MItem_AbnHalbmond, h->C_MItem_Uhrzeit})
        a->setChecked(false);
    h->C_MItem_Neumond->setChecked(true);

    auswahl(
        [&](TC_FORM_Vetlonblock& d) {
            EXPECT_TRUE(d.C_CHBX_Geburtstag->isChecked());
            EXPECT_TRUE(d.C_CHBX_GeburtstagMit->isChecked());
            EXPECT_FALSE(d.kaesten[AnzeigeNamenstage]->isChecked());
            EXPECT_FALSE(d.kaesten[AnzeigeFerien]->isChecked());
            // The weekly kind is never touched here, so its checked state comes from the new
            // window's defaults.
            EXPECT_TRUE(d.kaesten[AnzeigeWoechentlich]->isChecked());
            EXPECT_TRUE(d.kaesten[AnzeigeOstern]->isChecked());
            EXPECT_TRUE(d.kaesten[AnzeigeBiorhythmus]->isChecked());
            EXPECT_TRUE(d.C_CHBX_Todestag->isChecked());
            EXPECT_FALSE(d.C_CHBX_TodestagMit->isChecked());
            EXPECT_TRUE(d.C_CHBX_Mondphasen->isChecked());
            EXPECT_TRUE(d.C_CHBX_Neumond->isChecked());
            EXPECT_FALSE(d.C_CHBX_zunHalbmond->isChecked());
            EXPECT_FALSE(d.C_CHBX_Uhrzeit->isChecked());
        },
        TC_FORM_Vetlonblock::Abbrechen);
    // Cancel is the result, so this checks only what the dialog shows when it opens.
    h->C_MItem_Vetlonblockauswahl->trigger();
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(VetlonblockTest, AbbrechenAendertNichts)
{
    auto h = fensterMitDatei();
    QMap<QString, bool> vorher;
    for (const char* n : kBlockpunkte)
        vorher[QLatin1String(n)] = haken(*h, n);
    const bool mitTausend = h->C_MItem_GeburtstageMit->isChecked();
    const QByteArray iniVorher = ini();
    // A sentinel text that any new display run would replace, so the check below proves that no
    // run happened.
    h->C_RE_VetlonAnzeige->setPlainText(QStringLiteral("unberührt"));

    // "None" is clicked in the dialog and then cancelled. The menu, the engine options, the
    // settings file and the display must all stay as they were, and no message box may appear.
    auswahl([](TC_FORM_Vetlonblock& d) { d.C_BIBT_kein->click(); }, TC_FORM_Vetlonblock::Abbrechen);
    h->C_MItem_Vetlonblockauswahl->trigger();
    for (const char* n : kBlockpunkte)
        EXPECT_EQ(haken(*h, n), vorher[QLatin1String(n)]) << n;
    EXPECT_EQ(h->C_MItem_GeburtstageMit->isChecked(), mitTausend);
    EXPECT_TRUE(h->engine().optionen.blockanzeige[AnzeigeNamenstage]);
    EXPECT_EQ(ini(), iniVorher);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), QStringLiteral("unberührt"));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(VetlonblockTest, KeinenDannOkLeertMenueUndAnzeige)
{
    auto h = fensterMitDatei();
    // Tips are switched off here so that choosing "none" leaves the evaluation list empty in the
    // check below.
    h->C_MItem_Tipps->setChecked(false);
    ASSERT_FALSE(h->engine().V_RD_Vetlonliste.isEmpty());

    auswahl([](TC_FORM_Vetlonblock& d) { d.C_BIBT_kein->click(); }, TC_FORM_Vetlonblock::Ok);
    h->C_MItem_Vetlonblockauswahl->trigger();
    for (const char* n : kBlockpunkte)
        EXPECT_FALSE(haken(*h, n)) << n;
    // Clearing the birthday and death-day boxes selects the "none" radio items of both menus.
    EXPECT_TRUE(h->C_MItem_KeineGeburtstage->isChecked());
    EXPECT_TRUE(h->C_MItem_KeineTodestage->isChecked());
    EXPECT_FALSE(h->engine().optionen.blockanzeige[AnzeigeGeburtstage]);
    EXPECT_FALSE(h->engine().optionen.blockanzeige[AnzeigeEinmalig]);
    // The display run follows at once and finds nothing to show.
    EXPECT_TRUE(h->engine().V_RD_Vetlonliste.isEmpty());
    // The text from the loaded file is gone from the display, because the new evaluation found
    // nothing to show.
    EXPECT_FALSE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("Anna")));
    // Ok alone stores nothing.
    EXPECT_FALSE(ini().contains("[Vetlonblock]"));

    // Everything again, with the 1000-day variants.
    auswahl([](TC_FORM_Vetlonblock& d) { d.C_BIBT_alle->click(); }, TC_FORM_Vetlonblock::Ok);
    // The biorhythm is now selected without a stored birth date, so the question that follows is
    // answered No.
    meldungen.standardantwort = IDNO;  // the biorhythm asks for a birth date
    h->C_MItem_Vetlonblockauswahl->trigger();
    for (const char* n : kBlockpunkte)
        EXPECT_TRUE(haken(*h, n)) << n;
    EXPECT_TRUE(h->C_MItem_GeburtstageMit->isChecked());
    EXPECT_TRUE(h->C_MItem_TodestageMit->isChecked());
    // The 1000-day birthday choice reaches the engine option, not only the menu.
    EXPECT_TRUE(h->engine().optionen.C_MItem_GeburtstageMit);
    EXPECT_TRUE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("Anna")));
}

TEST_F(VetlonblockTest, NurDerHauptkastenGibtDieNormaleVariante)
{
    auto h = fenster();
    // The starting state has the 1000-day birthday variant and no death days. The dialog clears
    // only the 1000-day box and checks the death-day main box, so both menus end on their normal
    // variant.
    h->C_MItem_GeburtstageMit->setChecked(true);
    h->C_MItem_KeineTodestage->setChecked(true);
    auswahl(
        [](TC_FORM_Vetlonblock& d) {
            d.C_CHBX_GeburtstagMit->setChecked(false);
            d.C_CHBX_Todestag->setChecked(true);
        },
        TC_FORM_Vetlonblock::Ok);
    // The toolbar action opens the same dialog; `aufrufe` confirms it opened once.
    h->C_TBu_VbAuswahl->trigger();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_TRUE(h->C_MItem_GeburtstageNormal->isChecked());
    EXPECT_TRUE(h->C_MItem_TodestageNormal->isChecked());
    EXPECT_TRUE(h->C_MItem_Todestage->menuAction()->isChecked());
    EXPECT_FALSE(h->engine().optionen.C_MItem_GeburtstageMit);
}

TEST_F(VetlonblockTest, NurSpeichernBehaeltDieAuswahlUeberDenNeustart)
{
    {
        auto h = fenster();
        // Ok with saving writes a [Vetlonblock] section in which the cleared kind's key is 0.
        auswahl([](TC_FORM_Vetlonblock& d) { d.kaesten[AnzeigeNamenstage]->setChecked(false); }, TC_FORM_Vetlonblock::OkSpeichern);
        h->C_MItem_Vetlonblockauswahl->trigger();
        EXPECT_FALSE(h->blockpunkte[AnzeigeNamenstage]->isChecked());
        EXPECT_TRUE(ini().contains("[Vetlonblock]\r\n"));
        EXPECT_TRUE(ini().contains("C_MItem_Namenstage=0\r\n"));

        // Ok without saving: the next start has the stored choice back.
        auswahl([](TC_FORM_Vetlonblock& d) { d.kaesten[AnzeigeFerien]->setChecked(false); }, TC_FORM_Vetlonblock::Ok);
        h->C_MItem_Vetlonblockauswahl->trigger();
        EXPECT_FALSE(h->blockpunkte[AnzeigeFerien]->isChecked());
    }
    // The first window is gone at this point, so the new one starts from the settings file alone.
    auto neu = fenster();
    neu->show();
    EXPECT_FALSE(neu->blockpunkte[AnzeigeNamenstage]->isChecked());
    EXPECT_TRUE(neu->blockpunkte[AnzeigeFerien]->isChecked());
    EXPECT_FALSE(neu->engine().optionen.blockanzeige[AnzeigeNamenstage]);
}

TEST_F(VetlonblockTest, SpeichernImMenueSchreibtDieHaken)
{
    {
        auto h = fenster();
        // Saving from the menu writes the current marks without the dialog, and before saving the
        // file has no such section.
        h->blockpunkte[AnzeigeAdvent]->setChecked(false);
        h->C_MItem_TodestageMit->setChecked(true);
        EXPECT_FALSE(ini().contains("[Vetlonblock]"));
        h->C_MItem_speichern->trigger();
        EXPECT_TRUE(meldungen.boxen.isEmpty());
    }
    auto neu = fenster();
    neu->show();
    EXPECT_FALSE(neu->blockpunkte[AnzeigeAdvent]->isChecked());
    EXPECT_TRUE(neu->C_MItem_TodestageMit->isChecked());
}

TEST_F(VetlonblockTest, BiorhythmusOhneGeburtsdatumFragtNachDemSchliessen)
{
    struct Fall {
        int antwort;
        int geburtsdatum;
        int fragen;
        int eingaben;
    };
    // Each case gives the answer to the question, the stored birth date, the number of questions
    // expected, and the number of times the birth-date command is expected to fire.
    // kKeinGeburtsdatum means no date is stored; any other value counts as stored.
    const Fall faelle[] = {
        {IDNO, kKeinGeburtsdatum, 1, 0},
        {IDYES, kKeinGeburtsdatum, 1, 1},
        {IDYES, 32874, 0, 0},  // a birth date is stored: no question
    };
    auto h = fensterMitDatei();
    int eingaben = 0;
    QObject::connect(h->C_MItem_Geburtsdatum, &QAction::triggered, h.get(), [&] { ++eingaben; });
    // Whatever dialog the birth-date command opens is cancelled.
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    schliesser.start(10);
    for (const Fall& f : faelle) {
        meldungen.boxen.clear();
        meldungen.toene.clear();
        meldungen.antworten = {f.antwort};
        eingaben = 0;
        h->engine().optionen.V_IN_Geburtsdatum = f.geburtsdatum;
        bool offen = false;
        auswahl(
            [&](TC_FORM_Vetlonblock& d) {
                d.C_BIBT_kein->click();
                d.kaesten[AnzeigeBiorhythmus]->setChecked(true);
                offen = true;
                // No question appears while the selection dialog is still open; it is asked only
                // after the dialog closes.
                EXPECT_TRUE(meldungen.boxen.isEmpty());
            },
            TC_FORM_Vetlonblock::Ok);
        // A marker that only a new display run replaces.
        V_RD_VetlonM marke;
        marke.text = QStringLiteral("Marke");
        h->engine().V_RD_Vetlonliste = {marke};
        h->C_MItem_Vetlonblockauswahl->trigger();
        ASSERT_TRUE(offen);
        ASSERT_EQ(meldungen.boxen.size(), f.fragen);
        EXPECT_EQ(eingaben, f.eingaben);
        // The biorhythm stays selected whatever the answer, and the evaluation runs in every case.
        EXPECT_TRUE(h->blockpunkte[AnzeigeBiorhythmus]->isChecked());
        for (const V_RD_VetlonM& r : h->engine().V_RD_Vetlonliste)
            EXPECT_NE(r.text, QStringLiteral("Marke")) << "the evaluation runs whatever the answer";
        if (f.fragen) {
            const Box& b = meldungen.boxen.first();
            // The text breaks its lines with '\r', and a blank line comes before the question.
            EXPECT_EQ(b.text, QStringLiteral("Für den Biorhythmus wird ein Geburtsdatum benötigt.\r"
                                             "Dieses wurde bisher noch nicht eingegeben.\r\r"
                                             "Soll es jetzt eingegeben werden?"));
            EXPECT_EQ(b.art, Boxart::Bestaetigung);
            EXPECT_EQ(b.knoepfe, Knoepfe::JaNein);
            ASSERT_EQ(meldungen.toene.size(), 1);
            EXPECT_EQ(meldungen.toene.first(), Ton::Warnung);
        }
    }
}

TEST_F(VetlonblockTest, BefehleOeffnenDieDialogeEingepasstUndZentriert)
{
    auto h = fenster();
    h->setGeometry(10, 10, 700, 500);
    h->C_MItem_Mindestgroesse->setChecked(true);
    struct Fall {
        QAction* befehl;
        const char* dialog;
        const char* titel;
        QSize groesse;
    };
    const Fall faelle[] = {
        {h->C_MItem_Vetlonblockauswahl, "C_FORM_Vetlonblock", "Vetlonblockauswahl", {486, 367}},
        {h->C_TBu_VbAuswahl, "C_FORM_Vetlonblock", "Vetlonblockauswahl", {486, 367}},
        {h->C_MItem_Vetlonblockfarbe, "C_FORM_Vetlonblockfarbe", "Vetlonblockfarbe", {571, 459}},
        {h->C_TBu_VbFarbe, "C_FORM_Vetlonblockfarbe", "Vetlonblockfarbe", {571, 459}},
    };
    for (const Fall& f : faelle) {
        int gesehen = 0;
        // Each opening is checked and then rejected. `gesehen` counts the openings, so the test
        // can confirm exactly one per command.
        modalBeantworten<Dialograhmen>([&](Dialograhmen& d) {
            ++gesehen;
            EXPECT_EQ(d.objectName(), QLatin1String(f.dialog));
            EXPECT_EQ(d.windowTitle(), QLatin1String(f.titel));
            EXPECT_EQ(d.parentWidget(), h.get());
            // Fitted: the design size, fixed, centred over the main window.
            EXPECT_EQ(d.size(), f.groesse);
            // The equal minimum and maximum sizes show that the dialog's size is fixed.
            EXPECT_EQ(d.minimumSize(), d.maximumSize());
            const QPoint abstand = d.frameGeometry().center() - h->frameGeometry().center();
            // Placed before showing; the frame the window system adds on showing may shift it.
            const int rahmen = (d.geometry().topLeft() - d.frameGeometry().topLeft()).manhattanLength();
            // A 2-pixel tolerance plus the frame offset allows for the frame the window system
            // adds after the dialog was placed.
            EXPECT_LE(abstand.manhattanLength(), 2 + rahmen) << f.dialog;
            d.reject();
        });
        // The timer is started so the test can check that opening a dialog stops it.
        h->C_Timer_Haupt->start();
        f.befehl->trigger();
        EXPECT_EQ(gesehen, 1) << qPrintable(f.befehl->objectName());
        EXPECT_FALSE(h->C_Timer_Haupt->isActive()) << "a running countdown stops";
    }
}

} // namespace
} // namespace vetlon
