/*
 * Exercises the main window's picture bar: the picture search through folders, random pictures
 * drawn from a folder, choosing, replacing and searching for pictures, and how each menu command
 * writes its state to vetlon.ini. The fixture builds the main window against scripted message
 * boxes, a scripted desktop, a fixed clock and two temporary folders, one for the settings file
 * and one for pictures. File and folder dialogs are answered by a callback that records where each
 * picture dialog opened and hands out prepared answers in order, while message boxes take their
 * answers from meldungen.antworten. Each test then reads the outcome back from widgets, the bar's
 * fields and the ini file on disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <random>

#include "dialogs/bildleiste.h"
#include "mainwindow/haupt.h"
#include "settings/inidokument.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Every test gets a fresh main window and fresh folders. b is taken from h and is not deleted
// here, so it is used only while h exists.
class BildleisteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(daten.isValid());
        ASSERT_TRUE(bilder.isValid());
        // The clock is fixed so that runs do not depend on the real date and time.
        uhr.setzen(2024, 3, 15, 10, 0);
        // The window gets the data folder for both of its folder arguments, and ini() later reads
        // vetlon.ini from that same folder.
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, daten.path(), daten.path());
        b = h->bildleiste;
        ASSERT_NE(b, nullptr);
        // The desktop's pictures folder is the Bibliothek subfolder, which the bar falls back to
        // when the random folder is gone or when no folder is chosen.
        desktop.bilder = bibliothek();
        // The file and folder dialogs, answered as the user would: the picture dialog with the
        // next prepared file (none: Cancel), the folder dialog with the prepared folder.
        dateidialoge = dateidialogeBeantworten([this](QFileDialog& d) {
            // Directory mode marks the folder dialog. It is only counted and answered and is never
            // added to dialogAufrufe.
            if (d.fileMode() == QFileDialog::Directory) {
                ++ordnerAufrufe;
                return ordnerAntwort;
            }
            const Dateiauswahl a = auswahlVon(d);
            // Recorded as start folder, slash, bar and preset name, for example
            // ".../start/|alt.jpg", so tests can check where each dialog opened and what name it
            // suggested.
            dialogAufrufe << a.ordner + QLatin1Char('/') + QLatin1Char('|') + a.name;
            // Once the prepared answers run out, every further picture dialog is cancelled.
            return dateiAntworten.isEmpty() ? QString() : dateiAntworten.takeFirst();
        });
    }
    // Resets the input-dialog answerer so that a handler set by one test does not answer the
    // dialogs of the next.
    void TearDown() override { eingabenBeantworten({}); }

    // Ends in a slash because the expectations on Ordner_Zufallsbild compare against a folder path
    // with a trailing slash.
    QString bibliothek() const { return bilder.filePath(QStringLiteral("Bibliothek")) + QLatin1Char('/'); }

    // A small picture in the given format; the format follows the file name.
    QString bild(const QString& relativ, QColor farbe = Qt::red)
    {
        const QString pfad = bilder.filePath(relativ);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        // 8 by 4 pixels, so a picture that was really loaded can be recognised by its size.
        QImage i(8, 4, QImage::Format_RGB32);
        i.fill(farbe);
        const QString endung = QFileInfo(pfad).suffix().toLower();
        // The writer format follows the suffix: anything other than jpg, jpeg or ico is written as
        // BMP, so "b.BMP" is a real bitmap.
        const char* format = endung == "jpeg" || endung == "jpg" ? "JPG" : endung == "ico" ? "ICO" : "BMP";
        EXPECT_TRUE(i.save(pfad, format)) << pfad.toStdString();
        return pfad;
    }
    // Writes raw bytes under any name. With a picture suffix this gives a file that looks like a
    // picture but cannot be decoded.
    QString datei(const QString& relativ, const QByteArray& inhalt)
    {
        const QString pfad = bilder.filePath(relativ);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // Reads the file from disk again on each call, so a value shows up only after the window has
    // written it. A missing key reads as "<fehlt>".
    QString ini(const QString& abschnitt, const QString& schluessel) const
    {
        const Leseergebnis l = textdateiLesen(daten.filePath(QStringLiteral("vetlon.ini")));
        return IniDokument(l.zeilen).lesen(abschnitt, schluessel, QStringLiteral("<fehlt>"));
    }
    // A reference into the settings, so tests can set the random folder directly without going
    // through the folder dialog.
    QString& ordner() { return h->einstellungen.werte.V_ST_Ordner_Zufallsbild; }
    bool zeigtStandardbild() const
    {
        // Compares the decoded images rather than the pixmap objects, so a copy of the default
        // picture still counts as the default picture.
        return h->C_Bild_Bildleiste->pixmap().toImage() == h->C_Bild_Standardbild->pixmap().toImage();
    }

    QTemporaryDir daten, bilder;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_Haupt> h;
    Bildleiste* b = nullptr;
    QStringList dateiAntworten, dialogAufrufe;
    QString ordnerAntwort;
    int ordnerAufrufe = 0;
    std::unique_ptr<Dialogantworten> dateidialoge;
};

// The assertions fix this order: the entry already in the list stays first, the subfolder's match
// comes before the root's files, and the root is then scanned pattern by pattern, so both jpg hits
// come together, ahead of c.jpeg and then b.BMP. The text file is never listed.
TEST_F(BildleisteTest, FindAllFilesListetUnterordnerZuerstUndJedeEndungDerReiheNach)
{
    bild("wurzel/a.jpg");
    bild("wurzel/b.BMP");
    bild("wurzel/c.jpeg");
    datei("wurzel/notiz.txt", "x");
    datei("wurzel/ohnepunktjpg", "x");  // the pattern has no dot: a name ending in the letters counts
    // A folder whose name ends like a picture must not be listed as a file.
    QDir().mkpath(bilder.filePath("wurzel/ordner.jpg"));
    bild("wurzel/unter/tief/d.ico");
    const QString w = bilder.filePath("wurzel") + "/";

    QStringList liste{"schon da"};
    FindAllFiles(liste, bilder.filePath("wurzel"), bildendungen(), true);
    ASSERT_EQ(liste.size(), 6);
    EXPECT_EQ(liste[0], "schon da");
    EXPECT_EQ(liste[1], w + "unter/tief/d.ico");
    // Both hits come from the same pattern, and the test leaves their order open, so they are
    // compared as a set.
    EXPECT_EQ(QSet<QString>(liste.begin() + 2, liste.begin() + 4),
              (QSet<QString>{w + "a.jpg", w + "ohnepunktjpg"}));
    EXPECT_EQ(liste[4], w + "c.jpeg");
    // The uppercase suffix still matches, which shows that suffix matching ignores case.
    EXPECT_EQ(liste[5], w + "b.BMP");

    QStringList flach;
    // Non-recursive search: the root holds no ico file, so nothing is added even though a
    // subfolder has one.
    FindAllFiles(flach, w, {"ico", "ico"}, false);
    EXPECT_TRUE(flach.isEmpty());
    // The pattern is given twice, so the single d.ico is found once for each pattern.
    FindAllFiles(flach, w + "unter/tief", {"ico", "ico"}, false);
    EXPECT_EQ(flach.size(), 2) << "duplicates stay";
}

// A folder as big as a whole disk does not freeze the window: the search stops after a bounded
// number of folders and offers what it found there.
TEST_F(BildleisteTest, FindAllFilesHoertNachVielenOrdnernAuf)
{
    // 5200 folders with one picture each. The bounds below only require that the search finds more
    // than 1000 pictures and stops before it has all 5200.
    for (int i = 0; i < 5200; ++i)
        datei(QStringLiteral("riesig/o%1/x.jpg").arg(i), "x");
    QStringList liste;
    FindAllFiles(liste, bilder.filePath("riesig"), bildendungen(), true);
    EXPECT_GT(liste.size(), 1000);
    EXPECT_LT(liste.size(), 5200);
}

// Each of the two pictures is in its own subfolder. Over 400 draws the first must be picked more
// than 160 and fewer than 240 times, which is between 40 and 60 percent.
TEST_F(BildleisteTest, ZufallsbildAusUnterordnernUndGleichverteilt)
{
    const QString a = bild("zufall/x/eins.jpeg", Qt::green);
    const QString c = bild("zufall/y/zwei.jpg", Qt::blue);
    ordner() = bilder.filePath("zufall");
    QString gewaehlt;
    int eins = 0;
    const int n = 400;
    // A fixed seed makes the scripted numbers, and so the outcome of the test, the same on every
    // run.
    std::mt19937 zufall(4711);
    for (int i = 0; i < n; ++i)
        desktop.zufallszahlen.push_back(int(zufall() % 1000));
    for (int i = 0; i < n; ++i) {
        b->P_Zufallsbild(ordner(), gewaehlt, h->C_Bild_Bildleiste);
        ASSERT_TRUE(gewaehlt == a || gewaehlt == c) << gewaehlt.toStdString();
        eins += gewaehlt == a;
    }
    EXPECT_GT(eins, n * 4 / 10);
    EXPECT_LT(eins, n * 6 / 10);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    const QImage gezeigt = h->C_Bild_Bildleiste->pixmap().toImage();
    // The 8 by 4 size proves that a chosen picture was actually loaded into the bar.
    EXPECT_EQ(gezeigt.size(), QSize(8, 4));
}

// The folder holds only a text file. The bar falls back to the default picture, moves the menu
// tick from random to default, stores the random tick as "0" and shows exactly one error box.
TEST_F(BildleisteTest, ZufallsordnerOhneBilderFuehrtZumStandardbild)
{
    datei("leer/liesmich.txt", "x");
    ordner() = bilder.filePath("leer");
    h->C_MItem_Zufallsbild->setChecked(true);
    QString gewaehlt;
    b->P_Zufallsbild(ordner(), gewaehlt, h->C_Bild_Bildleiste);
    EXPECT_TRUE(zeigtStandardbild());
    EXPECT_TRUE(h->C_MItem_Standardbild->isChecked());
    EXPECT_FALSE(h->C_MItem_Zufallsbild->isChecked());
    EXPECT_EQ(ini("Anzeige", "C_MItem_Zufallsbild"), "0");
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_EQ(meldungen.boxen[0].text,
              "A C H T U N G ! ! !\r\rDer hinterlegte Ordner mit Zufallsbildern enthält keine zulässigen Bilder."
              "\r\rVetlon verwendet daher die Option Standardbild anzeigen.\r\rIm Menü Ansicht -> Bildleiste -> "
              "\"Ordner mit Zufallsbildern auswählen...\" kann ein anderer Ordner ausgewählt werden.");
}

// Runs once with a folder that has vanished and once with no folder at all. Both end with the
// Bibliothek folder as the random folder, in memory and in the ini, and with the one picture found
// there.
TEST_F(BildleisteTest, VerschwundenerZufallsordnerWirdDieBibliothek)
{
    const QString drin = bild("Bibliothek/foto.jpg");
    for (const bool warGesetzt : {true, false}) {
        SCOPED_TRACE(warGesetzt);
        // Boxes from the first pass are removed so that the count checks only this pass.
        meldungen.boxen.clear();
        ordner() = warGesetzt ? bilder.filePath("weg") : QString();
        QString gewaehlt;
        b->P_Zufallsbild(ordner(), gewaehlt, h->C_Bild_Bildleiste);
        EXPECT_EQ(ordner(), bibliothek());
        EXPECT_EQ(ini("Anzeige", "Ordner_Zufallsbild"), bibliothek());
        EXPECT_EQ(gewaehlt, drin);
        // No complaint when no folder had ever been set.
        ASSERT_EQ(meldungen.boxen.size(), warGesetzt ? 1 : 0);
        if (warGesetzt) {
            EXPECT_TRUE(meldungen.boxen[0].text.startsWith(
                "A C H T U N G ! ! !\r\rDer bislang genutzte Ordner mit Zufallsbildern existiert nicht mehr.\r\r"
                "Vetlon verwendet daher die Bibliothek Bilder als Ordner für die Zufallsbilder.\r\r"));
        }
    }
}

// The only candidate cannot be decoded. It is still reported as the chosen file, the bar keeps
// what it showed before, and the error box names the file.
TEST_F(BildleisteTest, UnlesbaresZufallsbildBehaeltDasBisherigeBild)
{
    const QString kaputt = datei("kaputt/nur.jpg", "kein Bild");
    ordner() = bilder.filePath("kaputt");
    // Starts from the default picture so the check below can tell that the old picture stayed.
    h->C_Bild_Bildleiste->setPixmap(h->C_Bild_Standardbild->pixmap());
    QString gewaehlt;
    b->P_Zufallsbild(ordner(), gewaehlt, h->C_Bild_Bildleiste);
    EXPECT_EQ(gewaehlt, kaputt);
    EXPECT_TRUE(zeigtStandardbild());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.contains(kaputt));
}

// The first choice cannot be read. OK on the warning reopens the dialog in that file's folder with
// its name preset, the second choice is taken, and No to the editor question leaves the editor's
// key unwritten.
TEST_F(BildleisteTest, UnzulaessigeBilddateiFragtNachUndOkOeffnetDenDialogErneut)
{
    // An .emf cannot be read on this platform and counts like any other unreadable file.
    const QString emf = datei("wahl/grafik.emf", "\x01\x00\x00\x00");
    const QString gut = bild("wahl/gut.bmp");
    QDir().mkpath(bilder.filePath("start"));
    // The folder exists but the file does not. The first dialog still opens in that folder with
    // alt.jpg as the preset name.
    h->V_ST_Bildpfad = bilder.filePath("start") + "/alt.jpg";
    dateiAntworten = {emf, gut};
    // IDOK answers the warning about the bad file, and IDNO answers the question about the editor.
    meldungen.antworten = {IDOK, IDNO};
    h->C_MItem_Bild_auswaehlen->trigger();

    ASSERT_EQ(dialogAufrufe.size(), 2);
    EXPECT_EQ(dialogAufrufe[0], bilder.filePath("start") + "/|alt.jpg");
    EXPECT_EQ(dialogAufrufe[1], bilder.filePath("wahl") + "/|grafik.emf");
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::OkAbbrechen);
    EXPECT_EQ(meldungen.boxen[0].text,
              "A C H T U N G ! ! !\r\rDie ausgewählte Datei ist keine zulässige Bilddatei!\r\rBitte wählen Sie eine "
              "andere Datei aus oder brechen Sie den Vorgang ab.");
    EXPECT_EQ(meldungen.boxen[1].text, "Soll das ausgewählte Bild auch im Vetloneditor angezeigt werden?");
    EXPECT_EQ(h->V_ST_Bildpfad, gut);
    EXPECT_EQ(ini("Anzeige", "Bildpfad"), gut);
    EXPECT_EQ(ini("AnzeigeEditor", "BildpfadEditor"), "<fehlt>");
}

// With an empty picture path the dialog starts in the Bibliothek folder with no name. Cancel on
// the warning ends the command and leaves both the path and the default-picture tick as they were.
TEST_F(BildleisteTest, UnzulaessigeBilddateiUndAbbrechenLaesstAllesWieEsWar)
{
    const QString kaputt = datei("kaputt.bmp", "nichts");
    QDir().mkpath(bibliothek());
    h->V_ST_Bildpfad = "";
    h->C_MItem_Standardbild->setChecked(true);
    dateiAntworten = {kaputt};
    meldungen.antworten = {IDCANCEL};
    // Calls the handler directly with a null sender instead of going through the menu action.
    b->C_MItem_Bild_auswaehlenClick(nullptr);
    EXPECT_EQ(dialogAufrufe, QStringList{bibliothek() + "|"});
    EXPECT_EQ(h->V_ST_Bildpfad, "");
    EXPECT_TRUE(h->C_MItem_Standardbild->isChecked());
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

// Choosing a picture while the bar is hidden shows it again at height 100 and clears both the
// random and the default tick. Yes then copies the path and the ticks into the editor's ini
// section.
TEST_F(BildleisteTest, BildWaehlenZeigtVerborgeneLeisteUndUebernimmtEsAufWunschInDenEditor)
{
    const QString gut = bild("gewaehlt.jpg");
    h->C_MItem_Bildleiste->trigger();  // hide
    ASSERT_FALSE(h->C_MItem_Bildleiste->isChecked());
    // A hidden bar has zero height.
    EXPECT_EQ(h->C_Bild_Bildleiste->height(), 0);
    h->C_MItem_Zufallsbild->setChecked(true);
    dateiAntworten = {gut};
    meldungen.antworten = {IDYES};
    h->C_KMItem_Bild_auswaehlen->trigger();

    EXPECT_TRUE(h->C_MItem_Bildleiste->isChecked());
    EXPECT_EQ(h->C_Bild_Bildleiste->height(), 100);
    EXPECT_FALSE(h->C_MItem_Zufallsbild->isChecked());
    EXPECT_FALSE(h->C_MItem_Standardbild->isChecked());
    EXPECT_EQ(ini("Anzeige", "C_MItem_Bildleiste"), "1");
    EXPECT_EQ(ini("AnzeigeEditor", "BildpfadEditor"), gut);
    EXPECT_EQ(ini("AnzeigeEditor", "C_MItem_Bildleiste"), "1");
    EXPECT_EQ(ini("AnzeigeEditor", "C_MItem_Zufallsbild"), "0");
    // No editor window exists, so the editor's values reach only the ini file.
    EXPECT_EQ(h->einstellungen.editor, nullptr);
}

// Hiding the bar unticks the default picture, stores the hidden state and leaves no random pick.
// Showing it again with random on draws the folder's single picture.
TEST_F(BildleisteTest, AusblendenLoeschtStandardbildUndEinblendenZiehtNeuesZufallsbild)
{
    const QString eins = bild("z/eins.jpg");
    ordner() = bilder.filePath("z");
    h->C_MItem_Standardbild->setChecked(true);
    h->C_MItem_Zufallsbild->setChecked(true);
    // The bar starts out shown, so this trigger hides it.
    h->C_MItem_Bildleiste->trigger();
    EXPECT_FALSE(h->C_MItem_Standardbild->isChecked());
    EXPECT_EQ(ini("Anzeige", "C_MItem_Bildleiste"), "0");
    EXPECT_TRUE(b->V_ST_Zufallsbild.isEmpty());

    h->C_KMItem_AusblendenBildleiste->trigger();  // the popup twin toggles the main item
    EXPECT_TRUE(h->C_MItem_Bildleiste->isChecked());
    EXPECT_EQ(b->V_ST_Zufallsbild, eins);
    EXPECT_EQ(h->C_Bild_Bildleiste->height(), 100);
}

// With a folder already set, turning random on draws a picture without asking for a folder.
// Turning it off again through the popup twin makes the drawn picture the chosen picture path.
TEST_F(BildleisteTest, ZufallsbildAusschaltenMachtDasGezeigteBildZumGewaehlten)
{
    const QString eins = bild("z/eins.jpg");
    ordner() = bilder.filePath("z");
    h->C_MItem_Standardbild->setChecked(true);
    h->C_MItem_Zufallsbild->trigger();
    EXPECT_TRUE(h->C_MItem_Zufallsbild->isChecked());
    EXPECT_FALSE(h->C_MItem_Standardbild->isChecked());
    EXPECT_EQ(b->V_ST_Zufallsbild, eins);
    // No folder dialog appeared, because a folder was already set.
    EXPECT_EQ(ordnerAufrufe, 0);

    h->C_KMItem_Zufallsbild->trigger();
    EXPECT_FALSE(h->C_MItem_Zufallsbild->isChecked());
    EXPECT_EQ(h->V_ST_Bildpfad, eins);
    EXPECT_EQ(ini("Anzeige", "Bildpfad"), eins);
    EXPECT_EQ(ini("Anzeige", "C_MItem_Zufallsbild"), "0");
}

TEST_F(BildleisteTest, ZufallsbildOhneOrdnerFragtDenOrdnerAb)
{
    const QString eins = bild("gewaehlt/eins.bmp");
    // Cancel: the pictures folder serves.
    bild("Bibliothek/bib.bmp");
    // No folder is set and the folder dialog answers with an empty string, so the Bibliothek
    // folder is used and its picture is drawn.
    h->C_MItem_Zufallsbild->trigger();
    EXPECT_EQ(ordnerAufrufe, 1);
    EXPECT_EQ(ordner(), bibliothek());
    EXPECT_TRUE(b->V_ST_Zufallsbild.endsWith("bib.bmp"));

    // The folder command with a chosen folder while random pictures are off switches them on.
    h->C_MItem_Zufallsbild->setChecked(false);
    ordnerAntwort = bilder.filePath("gewaehlt");
    h->C_MItem_Ordner_Zufallsbild->trigger();
    EXPECT_TRUE(h->C_MItem_Zufallsbild->isChecked());
    EXPECT_EQ(b->V_ST_Zufallsbild, eins);
    EXPECT_EQ(ini("Anzeige", "Ordner_Zufallsbild"), ordnerAntwort + "/");  // the dialog gives the folder without its slash

    // Cancel from the menu command itself changes nothing.
    ordnerAntwort.clear();
    // Cleared first, so a value that is still empty proves that no picture was drawn.
    b->V_ST_Zufallsbild.clear();
    h->C_MItem_Ordner_Zufallsbild->trigger();
    EXPECT_TRUE(b->V_ST_Zufallsbild.isEmpty());
}

// Switching to the default picture keeps only the folder of the old path, with a trailing slash. A
// later picture dialog therefore opens there with no preset name.
TEST_F(BildleisteTest, StandardbildBehaeltNurDenOrdnerUndErsetzenFuehrtZurBildwahl)
{
    const QString alt = bild("alt/foto.jpg");
    h->V_ST_Bildpfad = alt;
    h->C_MItem_Zufallsbild->setChecked(true);
    h->C_MItem_Standardbild->trigger();
    EXPECT_TRUE(h->C_MItem_Standardbild->isChecked());
    EXPECT_FALSE(h->C_MItem_Zufallsbild->isChecked());
    EXPECT_TRUE(zeigtStandardbild());
    EXPECT_EQ(h->V_ST_Bildpfad, bilder.filePath("alt") + "/");
    EXPECT_EQ(ini("Anzeige", "Bildpfad"), bilder.filePath("alt") + "/");

    // Ticked: the user is asked to choose a replacement; Cancel keeps the default picture.
    h->C_KMItem_Standardbild->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Information);
    EXPECT_EQ(meldungen.boxen[0].text, "Bitte wählen Sie ein Bild aus, das das Standardbild ersetzen soll.");
    // The replacement dialog opens in the kept folder with an empty name.
    EXPECT_EQ(dialogAufrufe, QStringList{bilder.filePath("alt") + "/|"});
    EXPECT_TRUE(h->C_MItem_Standardbild->isChecked());
}

// The settings hook draws a random picture only while the bar is shown. Hidden leaves the pick
// empty, and shown draws the folder's single picture.
TEST_F(BildleisteTest, EinstellungenZiehenEinZufallsbildNurBeiGezeigterLeiste)
{
    const QString eins = bild("z/eins.jpg");
    ordner() = bilder.filePath("z");
    h->C_MItem_Zufallsbild->setChecked(true);
    h->C_MItem_Bildleiste->setChecked(false);
    b->einstellungenAngewendet();
    EXPECT_TRUE(b->V_ST_Zufallsbild.isEmpty());
    h->C_MItem_Bildleiste->setChecked(true);
    b->einstellungenAngewendet();
    EXPECT_EQ(b->V_ST_Zufallsbild, eins);
}

// Stretching toggles the bar's scaled contents and its ini key, and the shared-folder key becomes
// "1". A click on the bar then copies both ticks into the popup twins.
TEST_F(BildleisteTest, StreckenUndGemeinsamerOrdnerWerdenGespeichert)
{
    // Compared against the starting state, whichever it is, so the test does not depend on the
    // default.
    const bool vorher = h->C_MItem_Bild_strecken->isChecked();
    h->C_KMItem_Bild_strecken->trigger();
    EXPECT_EQ(h->C_MItem_Bild_strecken->isChecked(), !vorher);
    EXPECT_EQ(h->C_Bild_Bildleiste->hasScaledContents(), !vorher);
    EXPECT_EQ(ini("Anzeige", "C_MItem_Bild_strecken"), vorher ? "0" : "1");

    h->C_MItem_Bildordner_gemeinsam->trigger();
    EXPECT_TRUE(h->C_MItem_Bildordner_gemeinsam->isChecked());
    EXPECT_EQ(ini("Anzeige", "Bildordner_gemeinsam"), "1");

    // The popup takes the ticks of the main menu when the bar is clicked.
    b->C_Bild_BildleisteMouseDown();
    EXPECT_TRUE(h->C_KMItem_Bildordner_gemeinsam->isChecked());
    EXPECT_EQ(h->C_KMItem_Bild_strecken->isChecked(), !vorher);
}

// Each case picks the free-address option. A full web address is opened unchanged, a bare host
// gets an http prefix, and any other scheme is refused with a box that names the input. In every
// case the input is stored as the free address.
TEST_F(BildleisteTest, BildersucheOeffnetNurWebseiten)
{
    // The address comes from the input dialog's free field.
    struct Fall {
        QString eingabe;
        QString geoeffnet;  // empty: refused with a message
    };
    const Fall faelle[] = {
        {"https://bilder.example.org/suche?q=Berge", "https://bilder.example.org/suche?q=Berge"},
        {"www.example.org", "http://www.example.org"},
        {"ftp://example.org/bilder", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        desktop.geoeffnet.clear();
        meldungen.boxen.clear();
        eingabenBeantworten([&](TC_FORM_Eingabe& d) {
            d.C_RDBT_3->setChecked(true);
            d.C_EDTX_FreieURL->setText(f.eingabe);
            return true;
        });
        h->C_MItem_Bild_suchen->trigger();
        if (f.geoeffnet.isEmpty()) {
            EXPECT_TRUE(desktop.geoeffnet.isEmpty());
            ASSERT_EQ(meldungen.boxen.size(), 1);
            EXPECT_TRUE(meldungen.boxen[0].text.contains(f.eingabe));
        } else {
            EXPECT_EQ(desktop.geoeffnet, QStringList{f.geoeffnet});
            EXPECT_TRUE(meldungen.boxen.isEmpty());
        }
        EXPECT_EQ(h->einstellungen.werte.V_ST_FreieURL, f.eingabe);
    }
    // Whatever the dialog makes of a local path or a script, no program or file is opened.
    for (const char* boese : {"file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(boese);
        desktop.geoeffnet.clear();
        meldungen.antworten = {IDOK};  // the dialog's completion note is confirmed
        eingabenBeantworten([&](TC_FORM_Eingabe& d) {
            d.C_RDBT_3->setChecked(true);
            d.C_EDTX_FreieURL->setText(QString::fromLatin1(boese));
            return true;
        });
        h->C_MItem_Bild_suchen->trigger();
        for (const QString& a : desktop.geoeffnet)
            EXPECT_TRUE(a.startsWith("http://") || a.startsWith("https://")) << a.toStdString();
    }
    desktop.geoeffnet.clear();
    // A dialog that returns false counts as cancelled, so the popup command opens nothing.
    eingabenBeantworten([](TC_FORM_Eingabe&) { return false; });
    h->C_KMItem_Bild_suchen->trigger();
    EXPECT_TRUE(desktop.geoeffnet.isEmpty());
}

} // namespace
} // namespace vetlon
