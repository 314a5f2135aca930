/*
 * Tests the skin menu entries of the main window. Each entry is triggered and then checked against
 * the colours, fonts and flags it writes to vetlon.ini for the Haupt, Editor and Prüfliste
 * sections, against the menu check marks and the display's palette, and against an unchanged
 * vetlon.dat. Further tests open the special-days window and the date calculator under every skin
 * from skins(), then count grabbed pixels to check that icons and spin arrows stay visible and
 * that disabled text looks disabled. A last test restarts the window on the real desktop to check
 * that a skin's font reaches the display, the editor, the font dialog and the settings file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QTabWidget>
#include <QToolBar>
#include <cmath>
#include <QDateEdit>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "dialogs/datumsberechnung.h"
#include "editing/editor.h"
#include "editing/veingabe.h"
#include "platform/gui/desktop.h"
#include "platform/gui/schriftsystem.h"
#include "settings/einstellungen.h"
#include "mainwindow/extras.h"
#include "mainwindow/haupt.h"
#include "mainwindow/kalendertage.h"
#include "mainwindow/skins.h"
#include "settings/inidokument.h"
#include "settings/iniwerte.h"
#include "support/bildpunkte.h"
#include "support/fensterpruefung.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Each test gets a fresh temporary folder, scripted messages and desktop, a test writer and a
// fixed clock, and every window it builds shares them.
class Skins : public ::testing::Test {
protected:
    // Without a valid temporary folder the ini and dat paths would point nowhere, so the test
    // stops before building anything.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    // Both path arguments get the same temporary folder, so the window's settings and data files
    // sit side by side where ini() and the tests look for them.
    std::unique_ptr<TC_FORM_Haupt> fenster()
    {
        return std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    }
    // Reads vetlon.ini from disk on each call, so a check sees what the last action actually
    // wrote.
    IniDokument ini() const
    {
        IniDokument d;
        d.laden(ordner.filePath(QStringLiteral("vetlon.ini")));
        return d;
    }
    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
};

// System colour codes for window and window text, as the decimal strings the ini file stores.
const QString sys = QString::number(kSystemfarbeFenster);
const QString text = QString::number(kSystemfarbeFenstertext);

// Expected content of one ini section: its name, the keys of its colour and its Windows-colour
// flag, then the expected colour, flag, font name, size, font colour and bold value as strings.
struct Bereich {
    const char* abschnitt;
    const char* farbschluessel;
    const char* windowsschluessel;
    QString farbe, windows, name, groesse, schriftfarbe, fett;
};
// One skin: the object name of its menu action, the expected C_MItem_Dialogfenster value, and the
// display, editor and check-list sections.
struct Fall {
    const char* punkt;
    const char* dialogfenster;
    Bereich anzeige, editor, pruefliste;
};

// a, e and p fill in section and keys for display, editor and check list, so the table only lists
// values in the order colour, Windows flag, name, size, font colour, bold.
Bereich a(QString f, QString w, QString n, QString g, QString sf, QString b)
{
    return {"Haupt", "C_RE_VetlonAnzeige.Color", "C_RE_VetlonAnzeige-WindowsFarbe", f, w, n, g, sf, b};
}
Bereich e(QString f, QString w, QString n, QString g, QString sf, QString b)
{
    return {"Editor", "C_RE_Vetlon.Color", "C_RE_Vetlon-WindowsFarbe", f, w, n, g, sf, b};
}
Bereich p(QString f, QString w, QString n, QString g, QString sf, QString b)
{
    return {"Prüfliste", "C_LSBX_Fehler.Color", "C_LSBX_Fehler-WindowsFarbe", f, w, n, g, sf, b};
}

TEST_F(Skins, JederSkinSchreibtDieDreiAbschnitteUndLaesstDieVetlondateiInRuhe)
{
    const QString ms = QStringLiteral("MS Sans Serif"), tnr = QStringLiteral("Times New Roman");
    // Going by rot = 0x0000FF, these numbers keep red in the lowest byte; each becomes the decimal
    // string the ini file holds, so rot is expected as "255".
    const QString hellgelb = QString::number(0xB0FFFF), navy = QString::number(0x800000),
                  gelb = QString::number(0x00FFFF), silber = QString::number(0xC0C0C0),
                  blau = QString::number(0xC08000), gruen = QString::number(0x008000), rot = QString::number(0x0000FF);
    // Only Classic keeps the Windows flag at "1", with system colours and Dialogfenster "0"; the
    // other three skins write personal colours and turn Dialogfenster on.
    const Fall faelle[] = {
        {"C_MItem_Classic", "0", a(sys, "1", ms, "10", text, "1"), e(sys, "1", ms, "10", text, "1"),
         p(sys, "1", ms, "10", rot, "1")},
        {"C_MItem_Modern", "1", a(hellgelb, "0", ms, "10", text, "1"), e(hellgelb, "0", ms, "10", text, "1"),
         p(silber, "0", ms, "10", rot, "1")},
        {"C_MItem_SilberBlau", "1", a(navy, "0", tnr, "12", silber, "0"), e(navy, "0", tnr, "12", silber, "0"),
         p(blau, "0", tnr, "12", gelb, "1")},
        {"C_MItem_GruenGelb", "1", a(gelb, "0", ms, "10", gruen, "1"), e(gelb, "0", ms, "10", gruen, "1"),
         p(gelb, "0", ms, "10", rot, "1")},
    };
    // The data file is written before the window exists, so its bytes can be compared after all
    // four skins have run.
    const QByteArray datei = "*\r\n*    Vetlon 19.00\r\n";
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datei);
    }
    auto h = fenster();
    // Italic from before must not survive a skin.
    QFont kursiv = h->C_RE_VetlonAnzeige->font();
    kursiv.setItalic(true);
    h->C_RE_VetlonAnzeige->setFont(kursiv);
    // All skins run on one window, so each case also checks that the previous skin leaves nothing
    // behind, including the italic set above.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.punkt);
        h->findChild<QAction*>(QLatin1String(fall.punkt))->trigger();
        const IniDokument d = ini();
        EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("C_MItem_Dialogfenster")), fall.dialogfenster);
        for (const Bereich& b : {fall.anzeige, fall.editor, fall.pruefliste}) {
            SCOPED_TRACE(b.abschnitt);
            const QString s = QString::fromUtf8(b.abschnitt);
            EXPECT_EQ(d.lesen(s, QLatin1String(b.farbschluessel)), b.farbe);
            EXPECT_EQ(d.lesen(s, QLatin1String(b.windowsschluessel)), b.windows);
            EXPECT_EQ(d.lesen(s, QStringLiteral("Font.Name")), b.name);
            EXPECT_EQ(d.lesen(s, QStringLiteral("Font.Size")), b.groesse);
            EXPECT_EQ(d.lesen(s, QStringLiteral("Font.Color")), b.schriftfarbe);
            EXPECT_EQ(d.lesen(s, QStringLiteral("Font.Style.fsBold")), b.fett);
            EXPECT_EQ(d.lesen(s, QStringLiteral("Font.Style.fsItalic")), QStringLiteral("0"));
        }
        // The menu must follow the written values: Dialogfenster checked exactly for "1", Windows
        // background checked exactly when the display flag is "1", and the personal background
        // always its opposite.
        EXPECT_EQ(h->C_MItem_Dialogfenster->isChecked(), fall.dialogfenster == QLatin1String("1"));
        EXPECT_EQ(h->C_MItem_Hintergrund_Windows->isChecked(), fall.anzeige.windows == QLatin1String("1"));
        EXPECT_NE(h->C_MItem_Hintergrund_persoenlich->isChecked(), h->C_MItem_Hintergrund_Windows->isChecked());
        // For Classic the stored system colour code must resolve through farbeAufloesen to the
        // base colour the display actually shows.
        EXPECT_EQ(h->C_RE_VetlonAnzeige->palette().color(QPalette::Base),
                  farbeAufloesen(fall.anzeige.farbe.toInt()));
        // Applying a skin must not create an editor window.
        EXPECT_EQ(h->einstellungen.editor, nullptr);
    }
    QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The data file must come back byte for byte as written.
    EXPECT_EQ(f.readAll(), datei);
}

TEST_F(Skins, NachClassicBleibtDieSystemfarbeBisEinePersoenlicheGewaehltWird)
{
    auto h = fenster();
    // Classic turns the Windows background on; triggering that entry once more switches to the
    // personal background, which keeps the system window colour and stores the flag as "0".
    h->C_MItem_Classic->trigger();
    ASSERT_TRUE(h->C_MItem_Hintergrund_Windows->isChecked());
    h->C_MItem_Hintergrund_Windows->trigger();
    EXPECT_FALSE(h->C_MItem_Hintergrund_Windows->isChecked());
    EXPECT_TRUE(h->C_MItem_Hintergrund_persoenlich->isChecked());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->palette().color(QPalette::Base), farbeAufloesen(kSystemfarbeFenster));
    EXPECT_EQ(ini().lesen(QStringLiteral("Haupt"), QStringLiteral("C_RE_VetlonAnzeige-WindowsFarbe")),
              QStringLiteral("0"));
}

TEST_F(Skins, DieUebrigenEinstellungenDesEditorsBleiben)
{
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Other keys are preset in the Editor and Prüfliste sections; the literal is split after
        // \xfc so the hex escape does not swallow the following "f", and the test then reads that
        // section back as "Prüfliste".
        f.write("[Editor]\r\nTop=77\r\nC_MItem_Kalender=0\r\n[Pr\xfc" "fliste]\r\nLeft=5\r\n");
    }
    auto h = fenster();
    // Modern rewrites both sections' colour and font keys, and Top, C_MItem_Kalender and Left must
    // survive that.
    h->C_MItem_Modern->trigger();
    const IniDokument d = ini();
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("Top")), QStringLiteral("77"));
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("C_MItem_Kalender")), QStringLiteral("0"));
    EXPECT_EQ(d.lesen(QStringLiteral("Prüfliste"), QStringLiteral("Left")), QStringLiteral("5"));
}

// With every skin, the symbols of the special-days window's second tab stand out from the
// window's colour the skin gives it.
TEST_F(Skins, SymboleBleibenInJedemSkinSichtbar)
{
    auto h = fenster();
    h->show();
    for (const Skin& skin : skins()) {
        auto* wahl = h->findChild<QAction*>(QLatin1String(skin.menuepunkt));
        ASSERT_NE(wahl, nullptr) << skin.menuepunkt;
        wahl->trigger();
        // The first lambda opens the dialog and the second inspects it; the returned bool must be
        // true, showing that a dialog was caught.
        const bool gesehen = imNaechstenDialog([&] { h->C_MItem_BesondereKalendertage->trigger(); }, [&](QDialog& d) {
            auto& k = dynamic_cast<TC_FORM_Kalendertage&>(d);
            // Processing events after switching to the second tab lets it lay out and paint before
            // it is grabbed.
            k.C_TC_Kalendertage->setCurrentIndex(1);
            QCoreApplication::processEvents();
            for (QAction* a : {k.C_TBu_Heute, k.C_TBu_zurueck, k.C_TBu_vor}) {
                QWidget* knopf = k.C_TBa_TagX->widgetForAction(a);
                ASSERT_NE(knopf, nullptr);
                // The button's square is taken in group-box coordinates, so grabbing the group box
                // includes the background painted behind the button.
                const QRect stelle(knopf->mapTo(k.C_GRBX_TagX, QPoint(0, 0)), knopf->size());
                // A symbol that shows covers an eighth of its square at least.
                const QSize symbol = k.C_TBa_TagX->iconSize();
                // For a 16 by 16 icon size, at least 16 * 16 / 8 = 32 visible points are needed.
                EXPECT_GE(sichtbarePunkte(k.C_GRBX_TagX->grab(stelle).toImage()), symbol.width() * symbol.height() / 8)
                    << skin.menuepunkt << " " << a->objectName().toStdString();
            }
        });
        EXPECT_TRUE(gesehen) << skin.menuepunkt;
    }
}

// With every skin, the up and down arrows of the special-days window's date fields stand out
// from the buttons they are drawn on.
TEST_F(Skins, PfeileDerDatumsfelderBleibenInJedemSkinSichtbar)
{
    auto h = fenster();
    h->show();
    for (const Skin& skin : skins()) {
        h->findChild<QAction*>(QLatin1String(skin.menuepunkt))->trigger();
        const bool gesehen = imNaechstenDialog(
            [&] {
                // This dialog is opened by the F9 key on the main window, so the window is
                // activated and events processed before the key is sent.
                h->activateWindow();
                QCoreApplication::processEvents();
                QTest::keyClick(h.get(), Qt::Key_F9);
            },
            [&](QDialog& d) {
                auto& k = dynamic_cast<TC_FORM_Kalendertage&>(d);
                // Each date field sits on its own tab, given by its index.
                const std::pair<int, QDateEdit*> felder[] = {{0, k.C_DTP_Jahr}, {1, k.C_DTP_Datum}, {2, k.C_DTP_GebDatum}};
                for (const auto& [reiter, feld] : felder) {
                    k.C_TC_Kalendertage->setCurrentIndex(reiter);
                    QCoreApplication::processEvents();
                    // The buttons at the field's right end, without the frame.
                    const int breite = feld->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, feld);
                    // The arrow buttons are taken as the scroll-bar extent wide at the right end,
                    // minus a 2-pixel frame: a 100 by 24 field with extent 16 gives x 84, y 2, 14
                    // wide, 20 high.
                    const QRect knoepfe(feld->width() - breite, 2, breite - 2, feld->height() - 4);
                    EXPECT_GE(sichtbarePunkte(feld->grab(knoepfe).toImage()), 12)
                        << skin.menuepunkt << " " << feld->objectName().toStdString();
                }
            });
        EXPECT_TRUE(gesehen) << skin.menuepunkt;
    }
}

// The colour that stands out most from a text's ground in its picture: the text's own.
QColor tintenfarbe(const QImage& roh)
{
    // Converting to RGB32 makes pixel() return plain RGB values whatever format the grab had.
    const QImage bild = roh.convertToFormat(QImage::Format_RGB32);
    const QColor grund(grundfarbeVon(bild));
    QColor staerkste = grund;
    // Every pixel is compared and the strictly stronger one kept, so ties keep the first found,
    // and a picture of only ground colour returns the ground itself.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (kontrast(QColor(bild.pixel(x, y)), grund) > kontrast(staerkste, grund))
                staerkste = QColor(bild.pixel(x, y));
    return staerkste;
}

// In every skin, a disabled text of the date calculator looks out of use beside an enabled one
// (without an editor the calculator cannot put its date into one), and can still be read.
TEST_F(Skins, AbgeschalteteTexteSehenInJedemSkinAbgeschaltetAus)
{
    auto h = fenster();
    // Stopping the alarm timer keeps it from firing while the dialogs are open.
    h->C_Timer_Alarm->stop();
    h->show();
    for (const Skin& skin : skins()) {
        SCOPED_TRACE(skin.menuepunkt);
        h->findChild<QAction*>(QLatin1String(skin.menuepunkt))->trigger();
        bool rechnerGesehen = false;
        // Two dialogs nest: a new entry opens the entry window, and clicking its date button there
        // opens the calculator, whose sighting is reported through rechnerGesehen.
        const bool gesehen = imNaechstenDialog([&] { h->C_MItem_NeuerVetlon->trigger(); }, [&](QDialog& d) {
            auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
            rechnerGesehen = imNaechstenDialog([&] { QTest::mouseClick(eingabe.C_PSBT_DatumBerechnen, Qt::LeftButton); },
                                               [&](QDialog& rd) {
                auto& r = dynamic_cast<TC_FORM_Datumsberechnung&>(rd);
                ASSERT_FALSE(r.C_STTX_Uebernahme->isEnabled());
                ASSERT_TRUE(r.C_STTX_Zwischenablage->isEnabled());
                const QImage aus = r.C_STTX_Uebernahme->grab().toImage();
                const QImage an = r.C_STTX_Zwischenablage->grab().toImage();
                // The ground comes from the enabled label and serves for both, so both inks are
                // measured against the same colour.
                const QColor grund(grundfarbeVon(an.convertToFormat(QImage::Format_RGB32)));
                const double abgeschaltet = kontrast(tintenfarbe(aus), grund);
                const double eingeschaltet = kontrast(tintenfarbe(an), grund);
                // With an enabled contrast of 10, the disabled one must stay below 6 yet reach at
                // least 1.4 so it can still be read.
                EXPECT_LT(abgeschaltet, eingeschaltet * 0.6)
                    << tintenfarbe(aus).name().toStdString() << " / " << tintenfarbe(an).name().toStdString() << " on "
                    << grund.name().toStdString();
                EXPECT_GE(abgeschaltet, 1.4) << tintenfarbe(aus).name().toStdString() << " on " << grund.name().toStdString();
            });
        });
        EXPECT_TRUE(gesehen && rechnerGesehen);
    }
}

// Sillau's "Times New Roman" is there after the next start, in the display, the editor's text and
// check list, the settings file and the font dialog, on this system's own fonts.
TEST_F(Skins, SillausSchriftBleibtNachDemNeustart)
{
    if (schriftdateien(QStringLiteral("Liberation Serif")).isEmpty())
        GTEST_SKIP() << "no face stands for Times New Roman (fonts-liberation is not installed)";
    // A real desktop and its own writer replace the scripted ones, while the fixture's folder
    // stays, so the second start reads what the first one wrote.
    QtDesktop echt;
    Testschreiber schreiber;
    const auto starten = [&] {
        auto h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, echt, schreiber, ordner.path(), ordner.path());
        h->C_Timer_Alarm->stop();
        h->show();
        QCoreApplication::processEvents();
        return h;
    };
    const QString tnr = QStringLiteral("Times New Roman");
    auto h = starten();
    h->C_MItem_SilberBlau->trigger();
    h->close();
    // Reassigning h builds the second window first and only then destroys the closed first one.
    h = starten();
    EXPECT_EQ(h->C_RE_VetlonAnzeige->font().family().toStdString(), tnr.toStdString());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->font().pointSize(), 12);
    // QFontInfo reports the face actually resolved, not only the family requested.
    EXPECT_EQ(QFontInfo(h->C_RE_VetlonAnzeige->font()).family().toStdString(), tnr.toStdString());
    EXPECT_TRUE(imNaechstenDialog([&] { h->C_MItem_Schrift->trigger(); }, [&](QDialog& d) {
        auto& dialog = dynamic_cast<QFontDialog&>(d);
        EXPECT_EQ(dialog.currentFont().family().toStdString(), tnr.toStdString());
        QStringList gezeigt;
        // The family must appear in one of the dialog's line edits, which is where the user sees
        // it.
        for (const QLineEdit* feld : dialog.findChildren<QLineEdit*>())
            gezeigt << feld->text();
        EXPECT_TRUE(gezeigt.contains(tnr)) << gezeigt.join(u'|').toStdString();
    }));
    h->C_MItem_bearbeiten->trigger();
    // QPointer turns null if the editor is deleted, so the check below catches a missing editor.
    QPointer<TC_FORM_Editor> e = h->vetloneditor;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->C_RE_Vetlon->font().family().toStdString(), tnr.toStdString());
    EXPECT_EQ(e->C_LSBX_Fehler->font().family().toStdString(), tnr.toStdString());
    // SilberBlau makes only the check list bold.
    EXPECT_TRUE(e->C_LSBX_Fehler->font().bold());
    e->close();
    // Delivering the deferred deletes lets the closed editor finish its teardown before the
    // settings are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    h->close();
    for (const char* abschnitt : {"Haupt", "Editor", "Prüfliste"})
        EXPECT_EQ(ini().lesen(QString::fromUtf8(abschnitt), QStringLiteral("Font.Name")).toStdString(), tnr.toStdString())
            << abschnitt;
}

} // namespace
} // namespace vetlon
