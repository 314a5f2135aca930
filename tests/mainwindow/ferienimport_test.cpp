/*
 * Tests for the main window's school-holiday import command, all run in a temporary data folder.
 * The fixture copies a holiday file into the folder and fixes the clock. It also scripts the state
 * dialog: the dialog's title and offered states are recorded, and the state, the radio button and
 * OK or Cancel are taken from the fields land, mitLand and ok. Each test builds vetlon.dat, opens
 * and loads a window with starten, queues message-box answers in meldungen.antworten and triggers
 * the menu item. It then checks the saved file, the backup, the boxes shown and the holiday file
 * left behind.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include "evaluation/ferdatei.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "mainwindow/sicherungen.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Lines the import writes for Bayern from the test data; tests add " in Bayern" when the second
// radio button is chosen.
const QString kBayern1 = QStringLiteral("31.10.2022-04.11.2022 Herbstferien");
const QString kBayern2 = QStringLiteral("29.03.2022-08.04.2022 Osterferien");

class FerienimportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Today is fixed at 15.03.2024 10:00, so results that depend on today, such as the alarm
        // checked below, come out the same on every run.
        uhr.setzen(2024, 3, 15, 10, 0);
        ferdatei = ordner.filePath(QStringLiteral("schule.fer"));
        // ferdatei refers to dateidialog.pfad, so the copied file is also the path the file dialog
        // answers with.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/ferien/schuljahr.fer"), ferdatei));
        // Every state dialog shown during a test goes through this handler; its return value is
        // ok, so false acts as Cancel.
        eingabenBeantworten([this](TC_FORM_Eingabe& d) {
            titel = d.windowTitle();
            for (int i = 0; i < d.C_CMBX_Bundesland->count(); ++i)
                angeboten << d.C_CMBX_Bundesland->itemText(i);
            d.C_CMBX_Bundesland->setCurrentText(land);
            (mitLand ? d.C_RDBT_2 : d.C_RDBT_1)->setChecked(true);
            return ok;
        });
    }
    void TearDown() override
    {
        // The handler captures this, so it is cleared before the fixture is destroyed.
        eingabenBeantworten({});
    }
    void starten(QStringList datei)
    {
        ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), datei).ok);
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        // The file is loaded here and the result stored, and the test stops if vetlon.dat could
        // not be read.
        h->engine().V_BL_DateiGeladen = h->engine().F_DateiLaden();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    }
    QStringList gespeichert()
    {
        return textdateiLesen(ordner.filePath(QStringLiteral("vetlon.dat"))).zeilen;
    }
    // The lines right below the first school-holiday header of the saved file.
    QStringList blockanfang(int n)
    {
        const QStringList z = gespeichert();
        const int k = ferienblockKopf(z);
        return k < 0 ? QStringList{} : z.mid(k + 1, n);
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_Haupt> h;
    Dateidialogantwort dateidialog;
    // These are references into dateidialog, so tests can read the dialogs shown and change the
    // answered path in place.
    QVector<Dateiwahl>& wahlen = dateidialog.wahlen;
    QString& ferdatei = dateidialog.pfad;
    QString titel;
    QStringList angeboten;
    QString land = QStringLiteral("Bayern");
    bool mitLand = false;
    // false makes the state dialog report Cancel.
    bool ok = true;
};

TEST_F(FerienimportTest, EintraegeObenImBlockGespeichertMitSicherung)
{
    starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
    const QStringList vorher = gespeichert();
    // No to the question whether to delete schule.fer, so the file must still exist afterwards.
    meldungen.antworten = {IDNO};
    mitLand = true;
    h->C_MItem_FerienImportieren->trigger();

    ASSERT_EQ(wahlen.size(), 1);
    EXPECT_EQ(wahlen[0].titel, QStringLiteral("Ferienvetlone aus Datei einlesen"));
    EXPECT_EQ(titel, QStringLiteral("Ferien für das Schuljahr 2022/2023 importieren"));
    EXPECT_EQ(angeboten, (QStringList{"Bayern", "Berlin", QStringLiteral("Österreich")}));
    EXPECT_EQ(blockanfang(2), (QStringList{kBayern1 + " in Bayern", kBayern2 + " in Bayern"}));
    // The backup holds the file as it was before the import was saved.
    EXPECT_EQ(textdateiLesen(ordner.filePath(QStringLiteral("vetlon.bak"))).zeilen, vorher);
    EXPECT_TRUE(h->C_TBu_Sicherungsdatei->isEnabled());
    EXPECT_TRUE(h->C_MItem_Sicherungsdateiladen->isEnabled());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("2 Ferienvetlone wurden erfolgreich eingelesen und gespeichert.\r\rSofern Sie nicht die "
                             "Ferienvetlone anderer Bundesländer einlesen möchten, wird die Datei nicht mehr "
                             "benötigt.\r\r Soll die Feriendatei \"schule.fer\" jetzt gelöscht werden?"));
    EXPECT_TRUE(QFile::exists(ferdatei));
    // The choices are stored and the folder is remembered.
    h->einstellungen.werte = {};
    h->P_ReadIni(nullptr, nullptr, QStringLiteral("Ferien"));
    EXPECT_TRUE(h->einstellungen.werte.V_BL_Bundeslandname);
    EXPECT_EQ(h->einstellungen.werte.V_ST_Ferienpfad, ordner.path());
}

TEST_F(FerienimportTest, ImportLaedtMitDenAlarmenVonHeuteUndZeigtWarnungenWieder)
{
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    // A one-time appointment for today at 11:00 in the file that the import reloads.
    z.insert(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("15.03.2024 ~11:00~ Zahnarzt"));
    starten(z);
    h->engine().V_IN_Fehlerdialog = 2;  // warnings silenced earlier
    meldungen.antworten = {IDNO};
    h->C_MItem_FerienImportieren->trigger();
    ASSERT_EQ(h->engine().V_RD_Alarme.anzahl(), 1);
    // 11:00 counts as 660 minutes after midnight.
    EXPECT_EQ(h->engine().V_RD_Alarme.zeit[0], 660);
    // After the import, V_IN_Fehlerdialog is 1 again instead of the 2 set before.
    EXPECT_EQ(h->engine().V_IN_Fehlerdialog, 1);
}

TEST_F(FerienimportTest, ZweiterImportFindetDuplikate)
{
    // The second import is run once for each answer to the duplicate question; in both cases it
    // must end the same way.
    for (int antwort : {IDYES, IDNO}) {
        SCOPED_TRACE(antwort);
        starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
        meldungen.antworten = {IDNO};
        h->C_MItem_FerienImportieren->trigger();
        const QStringList nachErstem = gespeichert();

        meldungen.boxen.clear();
        // The answers are, in order: the duplicate question, Yes to deleting the holiday file, and
        // OK on the notice that it was deleted.
        meldungen.antworten = {antwort, IDYES, IDOK};
        h->C_MItem_FerienImportieren->trigger();
        // Every entry is already there, so nothing is added whether the rest is imported or not.
        EXPECT_EQ(gespeichert(), nachErstem);
        const QStringList t = meldungen.texte();
        ASSERT_EQ(t.size(), 3);
        EXPECT_EQ(t[0], QStringLiteral("Der nachfolgende Ferienvetlon ist bereits vorhanden und wird daher "
                                       "ignoriert!\r\r")
                            + kBayern1
                            + QStringLiteral("\r\rSollen die übrigen Ferienvetlone noch eingelesen/importiert "
                                             "werden?\r\rHinweis:\rBeim weiteren Import werden bereits vorhandene "
                                             "Ferienvetlone ebenfalls ignoriert."));
        EXPECT_EQ(t[1], QStringLiteral("Es wurden keine Ferienvetlone eingelesen.\r\rSoll die Feriendatei "
                                       "\"schule.fer\" gelöscht werden?"));
        EXPECT_EQ(t[2], QStringLiteral("Die Feriendatei \"schule.fer\" wurde erfolgreich gelöscht."));
        EXPECT_FALSE(QFile::exists(ferdatei));
        // The Yes answer deleted the file, so it is copied back for the next round.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/ferien/schuljahr.fer"), ferdatei));
    }
}

TEST_F(FerienimportTest, ZweiFerienbloeckeDerLetzteBekommtDieEintraege)
{
    // An older school-holiday block in front of the standard one; the evaluation reads the last.
    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int k = ferienblockKopf(datei);
    ASSERT_GE(k, 0);
    // The block ends at the first line from the header on that starts with '@'; copying header
    // through end line gives a whole block.
    int ende = k;
    while (!datei.at(ende).startsWith(u'@'))
        ++ende;
    QStringList alt = datei.mid(k, ende - k + 1);
    // The copied block gets one entry of its own, so it can be told apart from the later block.
    alt.insert(1, QStringLiteral("01.01.2020-02.01.2020 Alte Ferien"));
    for (int i = 0; i < alt.size(); ++i)
        datei.insert(k + i, alt.at(i));
    starten(datei);

    meldungen.antworten = {IDNO};
    h->C_MItem_FerienImportieren->trigger();
    const QStringList z = gespeichert();
    const int letzter = ferienblockKopf(z);
    // Inserting the old block moves the last header down by its length, and the new entries go
    // under that header.
    ASSERT_EQ(letzter, k + alt.size());
    EXPECT_EQ(z.mid(letzter + 1, 2), (QStringList{kBayern1, kBayern2}));
    // The older block in front is left exactly as it was.
    EXPECT_EQ(z.mid(k, alt.size()), alt);
}

TEST_F(FerienimportTest, OhneFerienblockWirdErAngehaengt)
{
    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int k = ferienblockKopf(datei);
    ASSERT_GE(k, 0);
    int ende = k;
    while (!datei.at(ende).startsWith(u'@'))
        ++ende;
    // The whole block, including its '@' end line, is removed, so the file has no holiday header
    // at all.
    datei.remove(k, ende - k + 1);
    ASSERT_EQ(ferienblockKopf(datei), -1);
    starten(datei);

    meldungen.antworten = {IDNO};
    land = QStringLiteral("Berlin");
    h->C_MItem_FerienImportieren->trigger();
    const QStringList z = gespeichert();
    const int kopf = ferienblockKopf(z);
    // The new header lies past every index of the file as it was written.
    ASSERT_GT(kopf, datei.size() - 1);  // appended behind everything that was there
    EXPECT_EQ(z.value(kopf + 1), QStringLiteral("24.10.2022-05.11.2022 Herbstferien"));
    // For Berlin only one entry comes before the end line.
    EXPECT_TRUE(z.value(kopf + 2).startsWith(u'@'));
    // The backup holds the file with the empty block, as after any save.
    EXPECT_EQ(ferienblockKopf(textdateiLesen(ordner.filePath(QStringLiteral("vetlon.bak"))).zeilen), kopf);
}

TEST_F(FerienimportTest, AbbruchUndLadefehler)
{
    starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
    const QStringList vorher = gespeichert();

    // Canceling the state dialog ends the import without any message box.
    ok = false;  // Cancel in the state dialog
    h->C_MItem_FerienImportieren->trigger();
    EXPECT_TRUE(meldungen.boxen.isEmpty());

    ok = true;
    // An empty file cannot be loaded; a file without any state line offers an empty state list
    // and imports nothing.
    const std::pair<QByteArray, QString> faelle[] = {
        {QByteArray(), "Die Feriendatei \"schule.fer\" konnte nicht geladen werden.\rDie Fehlermeldung lautet: "},
        {QByteArray("2022/2023\r\n01.01.2023-02.01.2023 Neujahr\r\n"),
         "Es wurden keine Ferienvetlone eingelesen.\r\rSoll die Feriendatei \"schule.fer\" gelöscht werden?"}};
    for (const auto& [inhalt, meldung] : faelle) {
        meldungen.boxen.clear();
        // Each case overwrites schule.fer with its own bytes before the import runs.
        QFile f(ferdatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        h->C_MItem_FerienImportieren->trigger();
        ASSERT_EQ(meldungen.boxen.size(), 1);
        // Only the start is compared, because the loader's error text follows it.
        EXPECT_TRUE(meldungen.boxen[0].text.startsWith(meldung)) << meldungen.boxen[0].text.toStdString();
    }
    EXPECT_EQ(gespeichert(), vorher);
    // Nothing was saved, so no backup was made.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon.bak"))));
}

TEST_F(FerienimportTest, SpeicherfehlerLaesstDieDateiUnveraendert)
{
    starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
    const QStringList vorher = gespeichert();
    // Writes to vetlon.dat are made to fail with "Zugriff verweigert".
    schreiber.sperren(ordner.filePath(QStringLiteral("vetlon.dat")));
    h->C_MItem_FerienImportieren->trigger();
    // The last box reports the failed save, and the file on disk keeps its old lines.
    EXPECT_EQ(meldungen.texte().last(), QStringLiteral("A C H T U N G ! ! !\r\rBeim Speichern der Vetlondatei "
                                                       "vetlon.dat ist folgender Fehler aufgetreten: Zugriff "
                                                       "verweigert."));
    EXPECT_EQ(gespeichert(), vorher);
    // The inserted lines stay in memory for another try.
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(kBayern1));
}

} // namespace
} // namespace vetlon

namespace vetlon {
namespace {

TEST_F(FerienimportTest, EigeneDateienDesDatenordnersWerdenAbgelehnt)
{
    starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.bak")), {QStringLiteral("Bayern")}).ok);
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.ini")), {QStringLiteral("Bayern")}).ok);
    QTemporaryDir anderswo;
    // Also through a link in another folder: compared as files, not as names.
    const QString link = anderswo.filePath(QStringLiteral("ferien.fer"));
    // A link in another folder points at vetlon.dat, so it must be rejected as the same file
    // although its name differs.
    ASSERT_TRUE(QFile::link(ordner.filePath(QStringLiteral("vetlon.dat")), link));
    struct Fall {
        QString pfad;
        QString name;
    };
    const Fall faelle[] = {{ordner.filePath(QStringLiteral("vetlon.dat")), QStringLiteral("vetlon.dat")},
                           {ordner.filePath(QStringLiteral("./vetlon.bak")), QStringLiteral("vetlon.bak")},
                           {ordner.filePath(QStringLiteral("vetlon.ini")), QStringLiteral("vetlon.ini")},
                           {link, QStringLiteral("vetlon.dat")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        // Encoded bytes are compared, so any rewrite of the file would show even if the lines
        // stayed the same.
        const QByteArray vorher = textKodieren(gespeichert());
        meldungen.boxen.clear();
        angeboten.clear();
        ferdatei = f.pfad;
        // Yes is queued for any question, so if a delete were offered the file would go; the check
        // below shows it stays.
        meldungen.antworten = {IDYES, IDYES};   // a question to delete would be answered Yes
        h->C_MItem_FerienImportieren->trigger();
        // Rejection happens before the state dialog is shown.
        EXPECT_TRUE(angeboten.isEmpty());   // no state choice
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
        // The error box names the matched file of the data folder in parentheses, for the link
        // too.
        EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("(") + f.name + QStringLiteral(")")));
        EXPECT_TRUE(QFile::exists(f.pfad));
        EXPECT_EQ(textKodieren(gespeichert()), vorher);
    }
}

TEST_F(FerienimportTest, ImportBehaeltWasEinAnderesProgrammInzwischenSchrieb)
{
    starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
    // Another instance adds a line after this window loaded the file.
    QStringList fremd = gespeichert();
    fremd.insert(fremd.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("20.03.2024 Neu von drüben"));
    // The file on disk is overwritten after the window loaded it.
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), fremd).ok);
    meldungen.antworten = {IDNO};
    h->C_MItem_FerienImportieren->trigger();
    // The line written from outside survives the import's save.
    EXPECT_TRUE(gespeichert().contains(QStringLiteral("20.03.2024 Neu von drüben")));
    // mitLand is false here, so the entries carry no state name.
    EXPECT_EQ(blockanfang(2), (QStringList{kBayern1, kBayern2}));
}

TEST_F(FerienimportTest, AenderungWaehrendDesImportsWirdNichtUeberschrieben)
{
    starten(standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")));
    // The import meets an entry already there and asks; meanwhile another program writes.
    QStringList z = gespeichert();
    // kBayern1 is placed under the header, so the import stops at the duplicate question.
    z.insert(ferienblockKopf(z) + 1, kBayern1);
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
    // Reloading makes the window's copy match the changed file before the import starts.
    h->C_MItem_neuladenClick(nullptr);
    QStringList fremd = z;
    fremd.insert(fremd.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("20.03.2024 Neu von drüben"));
    meldungen.boxen.clear();
    // The duplicate question is the moment: the other program writes while it is open.
    meldungen.antworten = {IDYES};
    // The hook clears itself first, so the outside write happens only once, while the first box
    // (the duplicate question) is open.
    meldungen.beiBox = [&](const Box&) {
        meldungen.beiBox = {};
        textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), fremd);
    };
    h->C_MItem_FerienImportieren->trigger();
    // The import does not save over the outside write; the file stays exactly as the other program
    // left it.
    EXPECT_EQ(gespeichert(), fremd);
    // The second box tells the user that the file changed during the import.
    ASSERT_GE(meldungen.boxen.size(), 2);
    EXPECT_TRUE(meldungen.boxen[1].text.startsWith(
        QStringLiteral("Die Vetlondatei wurde während des Imports geändert.\r\r")));
    // The view follows the file as it is now.
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("20.03.2024 Neu von drüben")));
}

} // namespace
} // namespace vetlon
