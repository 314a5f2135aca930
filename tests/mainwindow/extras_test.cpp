/*
 * Drives the Extras menu of a main window built by FensterTest and checks, for each item, the
 * checked state, the value stored in the Extras section of vetlon.ini, and what the test doubles
 * recorded. meldungen supplies queued answers to questions and records every box with its text and
 * kind, while desktop records each address handed to the system for opening. ini() loads the file
 * from disk on every call, so every check sees what was actually stored rather than what is held
 * in memory.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "dialogs/eingabe.h"
#include "mainwindow/extras.h"
#include "mainwindow/haupt.h"
#include "settings/inidokument.h"
#include "support/fenstertest.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/anzeigezeilen.h"

namespace vetlon {
namespace {

class Extras : public FensterTest {
protected:
    // Each call builds a new main window, owned by the returned pointer.
    std::unique_ptr<TC_FORM_Haupt> fenster() { return neuesFenster(); }
    IniDokument ini() const
    {
        IniDokument d;
        d.laden(ordner.filePath(QStringLiteral("vetlon.ini")));
        return d;
    }
    QString extras(const char* schluessel) const
    {
        // Reads one key of the Extras section from a freshly loaded copy of the file.
        return ini().lesen(QStringLiteral("Extras"), QLatin1String(schluessel));
    }

    // A reference to the base's list of opened addresses, so the tests read it under a short name.
    QStringList& geoeffnet = desktop.geoeffnet;
};

// ---- option items -------------------------------------------------------------------------------------

TEST_F(Extras, SchalterWerdenUmgeschaltetUndGespeichert)
{
    auto h = fenster();
    for (QAction* a : {h->C_MItem_URLabfrage, h->C_MItem_AlarmNachholen, h->C_MItem_SystemTray,
                       h->C_MItem_MinimiertStarten, h->C_MItem_AutoUpdate}) {
        SCOPED_TRACE(a->objectName().toStdString());
        const bool vorher = a->isChecked();
        // Each trigger flips the state and stores the new state at once. For example, an item that
        // was unchecked becomes checked and its key reads "1".
        a->trigger();
        EXPECT_NE(a->isChecked(), vorher);
        EXPECT_EQ(extras(qPrintable(a->objectName())), vorher ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // These plain switches toggle without asking anything.
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(Extras, AlarmvordergrundMenueZeigtObEineArtGewaehltIst)
{
    auto h = fenster();
    // The submenu's own action serves as the indicator of whether any foreground kind is chosen.
    QAction* menue = h->C_MItem_AlarmvordergrundMenue->menuAction();
    // The cases alternate between "deaktiviert" and a real kind. The submenu action is checked
    // only for a real kind, and the Deaktiviert key is "1" only after that item was triggered.
    const std::pair<QAction*, bool> faelle[] = {{h->C_MItem_AlarmvordergrundDeaktiviert, false},
                                                {h->C_MItem_Alarmvordergrund, true},
                                                {h->C_MItem_AlarmvordergrundDeaktiviert, false},
                                                {h->C_MItem_AlarmvordergrundAusgabe, true}};
    for (const auto& [punkt, erwartet] : faelle) {
        punkt->trigger();
        EXPECT_TRUE(punkt->isChecked());
        EXPECT_EQ(menue->isChecked(), erwartet) << punkt->objectName().toStdString();
        EXPECT_EQ(extras("C_MItem_AlarmvordergrundDeaktiviert"),
                  punkt == h->C_MItem_AlarmvordergrundDeaktiviert ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST_F(Extras, BeginnDerEingabeAuchFuerDenEditor)
{
    auto h = fenster();
    // Answering No keeps the choice for the main window only, so no ExtrasEditor section is
    // written.
    meldungen.antworten = {IDNO};
    h->C_MItem_Vetlondatum->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Soll die getätigte Auswahl für den Beginn der Vetloneingabe "
                                                      "auch für den Vetloneditor gelten?"));
    EXPECT_EQ(extras("C_MItem_Vetlondatum"), QStringLiteral("1"));
    EXPECT_EQ(extras("C_MItem_Vetlonbeschreibung"), QStringLiteral("0"));
    EXPECT_FALSE(ini().hatAbschnitt(QStringLiteral("ExtrasEditor")));

    // Answering Yes shows the question and then a plain confirmation, which brings the total to
    // three boxes. ExtrasEditor gets VetlonblockauswahlStart=1 and Vetlondatum=0, so the start
    // choices exclude each other there as well.
    meldungen.antworten = {IDYES};
    h->C_MItem_VetlonblockauswahlStart->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 3);
    EXPECT_EQ(meldungen.boxen[2].text, QStringLiteral("Die getroffene Auswahl für den Beginn der Vetloneingabe wurde "
                                                      "im Vetloneditor gesetzt."));
    EXPECT_EQ(meldungen.boxen[2].art, Boxart::Schlicht);
    const IniDokument d = ini();
    EXPECT_EQ(d.lesen(QStringLiteral("ExtrasEditor"), QStringLiteral("C_MItem_VetlonblockauswahlStart")),
              QStringLiteral("1"));
    EXPECT_EQ(d.lesen(QStringLiteral("ExtrasEditor"), QStringLiteral("C_MItem_Vetlondatum")), QStringLiteral("0"));
    EXPECT_EQ(d.lesen(QStringLiteral("Extras"), QStringLiteral("C_MItem_VetlonblockauswahlStart")),
              QStringLiteral("1"));
    // With no editor window open, the choice reaches the editor only through the file.
    EXPECT_EQ(h->einstellungen.editor, nullptr);
}

TEST_F(Extras, FremderSenderWirdGemeldetUndNichtsGeschrieben)
{
    auto h = fenster();
    QObject fremd;
    // A sender that is not a menu action produces a message and an early return, so the settings
    // file is never created.
    h->extras->C_MItem_ExtrasClick(&fremd);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Der Sender in C_MItem_ExtrasClick ist kein TMenuItem. Bitte "
                                                      "den Programmierer informieren."));
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Schlicht);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon.ini"))));
}

TEST_F(Extras, MindestgroesseSchaltetDieMindestgroesseDesFensters)
{
    auto h = fenster();
    // The size limit is on by default, and each trigger toggles it between 410x410 and none.
    ASSERT_TRUE(h->C_MItem_Mindestgroesse->isChecked());
    h->C_MItem_Mindestgroesse->trigger();
    EXPECT_EQ(h->minimumSize(), QSize(0, 0));
    EXPECT_EQ(extras("C_MItem_Mindestgroesse"), QStringLiteral("0"));
    h->C_MItem_Mindestgroesse->trigger();
    EXPECT_EQ(h->minimumSize(), QSize(410, 410));
    EXPECT_EQ(extras("C_MItem_Mindestgroesse"), QStringLiteral("1"));
    // The editor's twin goes through the common handler with the same effect.
    h->extras->C_MItem_ExtrasClick(h->C_MItem_Mindestgroesse);
    EXPECT_EQ(h->minimumSize(), QSize(0, 0));
    EXPECT_EQ(extras("C_MItem_Mindestgroesse"), QStringLiteral("0"));
}

// ---- deletion at start ----------------------------------------------------------------------------------

TEST_F(Extras, LoeschenBeimStartFragtUndSpeichertAuchBeiNein)
{
    auto h = fenster();
    // The deletion age is set to 7 so that the question text shows "7 Tag(e)".
    h->einstellungen.werte.V_IN_LoeschenFrist = 7;
    // Even when the answer is No, the item ends up unchecked and "0" is stored.
    meldungen.antworten = {IDNO};
    h->C_MItem_LoeschenStart->trigger();
    EXPECT_FALSE(h->C_MItem_LoeschenStart->isChecked());
    EXPECT_EQ(extras("C_MItem_LoeschenStart"), QStringLiteral("0"));
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Sollen ab dem nächsten Programmstart verstrichene Vetlone, die mindestens 7 Tag(e) alt "
                             "sind, automatisch (ohne Nachfrage) gelöscht werden?\r\rDas Alter der zu löschenden "
                             "Vetlone kann im Untermenü zu \"Verstrichene Vetlone automatisch löschen\" im Menü Extras "
                             "geändert werden."));

    // Yes turns deletion on and also checks the parent submenu's action.
    meldungen.antworten = {IDYES};
    h->C_MItem_LoeschenStart->trigger();
    EXPECT_TRUE(h->C_MItem_LoeschenStart->isChecked());
    EXPECT_TRUE(h->C_MItem_LoeschenStartMenue->menuAction()->isChecked());
    EXPECT_EQ(extras("C_MItem_LoeschenStart"), QStringLiteral("1"));

    // A third trigger asks whether to switch deletion off, and Yes clears the submenu mark.
    meldungen.antworten = {IDYES};
    h->C_MItem_LoeschenStart->trigger();
    EXPECT_EQ(meldungen.boxen.last().text, QStringLiteral("Soll ab dem nächsten Programmstart das automatische "
                                                          "Löschen verstrichener Vetlon (ohne Nachfrage) abgeschaltet "
                                                          "werden?"));
    EXPECT_FALSE(h->C_MItem_LoeschenStartMenue->menuAction()->isChecked());
}

TEST_F(Extras, AlterSetzenBietetDasEinschaltenOhneZweitenAbsatzAn)
{
    auto h = fenster();
    // The input dialog accepts "3". Because deletion was off, the program then offers to switch it
    // on, and this question omits the paragraph about the submenu.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_EDTX_Eingabe->setText(QStringLiteral("3"));
        d.accept();
    });
    meldungen.antworten = {IDYES};
    h->C_MItem_LoeschenFrist->trigger();
    EXPECT_EQ(extras("C_MItem_LoeschenFrist"), QStringLiteral("3"));
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Sollen ab dem nächsten Programmstart verstrichene Vetlone, die "
                                                      "mindestens 3 Tag(e) alt sind, automatisch (ohne Nachfrage) "
                                                      "gelöscht werden?"));
    EXPECT_TRUE(h->C_MItem_LoeschenStart->isChecked());

    // With the deletion on, a new age asks nothing; Cancel changes nothing.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) { d.accept(); });
    h->C_MItem_LoeschenFrist->trigger();
    // Accepting the unchanged value asks nothing, so the box count stays at 1.
    EXPECT_EQ(meldungen.boxen.size(), 1);
    // Cancelling discards the typed 50, and the age stays at 3.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_EDTX_Eingabe->setText(QStringLiteral("50"));
        d.reject();
    });
    h->C_MItem_LoeschenFrist->trigger();
    EXPECT_EQ(h->einstellungen.werte.V_IN_LoeschenFrist, 3);
}

// ---- web address of the current line ----------------------------------------------------------------------

TEST_F(Extras, UrlDerCaretzeileMitUndOhneAbfrage)
{
    // The data file is copied before the window is built, so the window loads it at start.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/extras/vetlon.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    auto h = fenster();
    h->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    auto caretAuf = [&](const QString& text) { return caretAufZeileMit(*h->C_RE_VetlonAnzeige, text); };
    // Boxes and tones from the start are dropped, so the counts below cover only these steps.
    meldungen.boxen.clear();
    meldungen.toene.clear();

    // The caret is moved to the line containing "Vortrag". Answering No to the question opens
    // nothing.
    ASSERT_TRUE(caretAuf(QStringLiteral("Vortrag")));
    meldungen.antworten = {IDNO};
    h->C_MItem_URL->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Soll Vetlon folgende URL im Standardbrowser öffnen?\r\r"
                                                      "https://Neu.Example.org/Seite"));
    EXPECT_TRUE(geoeffnet.isEmpty());

    // After the query is switched off, the toolbar button opens the address with no box and no
    // tone.
    h->C_MItem_URLabfrage->trigger();  // no question any more
    meldungen.toene.clear();
    h->C_TBu_URL->trigger();
    EXPECT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.toene.isEmpty());
    // The path keeps its letter case; the host name is case-blind and goes out in lower case.
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("https://neu.example.org/Seite")});

    // On a line without an address, an information box appears and nothing further is opened.
    ASSERT_TRUE(caretAuf(QStringLiteral("Ohne Adresse")));
    h->C_MItem_URL->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[1].text,
              QStringLiteral("In der aktuellen Vetlonzeile konnte keine Internetadresse gefunden werden."));
    EXPECT_EQ(geoeffnet.size(), 1);
}

// ---- help, home page, countdown ----------------------------------------------------------------------------

TEST_F(Extras, HilfedateiFehltOderWirdGeoeffnet)
{
    auto h = fenster();
    // No help file exists yet, so the call ends in an error box.
    h->C_MItem_VetlonHilfe->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Die Hilfedatei ist nicht vorhanden oder kann nicht angezeigt werden."));
    EXPECT_TRUE(geoeffnet.isEmpty());

    QFile f(h->hilfedatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    h->C_TBu_Hilfe->trigger();
    EXPECT_EQ(meldungen.boxen.size(), 1);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet[0].startsWith(QStringLiteral("file://")));

    // A viewer that fails counts as a missing help file.
    desktop.oeffnenGelingt = false;
    h->C_MItem_VetlonHilfe->trigger();
    EXPECT_EQ(meldungen.boxen.size(), 2);
}

TEST_F(Extras, HomepageUndCountdownStopp)
{
    auto h = fenster();
    // The home page address goes straight to the system opener, with no question.
    h->C_MItem_VetlonHompage->trigger();
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("https://vetlon.example.org/vetlon.php")});

    h->C_Timer_Haupt->start();
    // sendEvent delivers the press synchronously, so the stopped timer can be checked right after
    // it.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(h->C_PSBT_neu, &druck);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
}

} // namespace
} // namespace vetlon
