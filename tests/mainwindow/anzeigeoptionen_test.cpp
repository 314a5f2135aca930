/*
 * Tests of the main window's font and background-colour commands. Each test builds a main window
 * over a temporary folder, with scripted message boxes, desktop, writer and a fixed clock, then
 * triggers a menu or tool-bar action. The fixture's standing answers then fill in the font dialog,
 * the text-colour dialog after it, or the background colour dialog. Results are read back from the
 * display widget, the engine's options and the vetlon.ini written into the folder. Answers must be
 * set before the action is triggered; left empty, each dialog is cancelled.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QCoreApplication>

#include "editing/editor.h"
#include "evaluation/standarddatei.h"
#include "mainwindow/anzeigeoptionen.h"
#include "settings/einstellungen.h"
#include "mainwindow/haupt.h"
#include "settings/inidokument.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/anzeigezeilen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// What the user picks in the font dialog and in the colour dialog after it.
struct Schriftwahl {
    QFont schrift;
    // The colour as the program's integer. In the second test 0x0000FF shows as QColor(0xFF, 0,
    // 0), so the low byte is red.
    int farbe = 0;
};

class Anzeigeoptionen : public ::testing::Test {
protected:
    // Stops the test at once if the folder is missing, since every file the window reads or writes
    // lives in it.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    std::unique_ptr<TC_FORM_Haupt> fenster()
    {
        // Both path arguments are the same temporary folder, so a vetlon.dat copied there is
        // loaded and vetlon.ini lands there.
        return std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    }
    IniDokument ini() const
    {
        IniDokument d;
        // Loaded anew on each call, so a check sees what the window has written by then.
        d.laden(ordner.filePath(QStringLiteral("vetlon.ini")));
        return d;
    }
    // Lets the cancel test prove that nothing at all was written.
    bool iniVorhanden() const { return QFile::exists(ordner.filePath(QStringLiteral("vetlon.ini"))); }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::optional<Schriftwahl> schriftantwort;  // nullopt: Cancel
    std::optional<int> farbantwort;              // nullopt: Cancel
    // Caption of the last font or background dialog answered. The text-colour dialog leaves it
    // alone, so after a font change it still holds the font dialog's caption.
    QString titel_;
    // The background dialog's starting colour, recorded before it is answered or cancelled. The
    // personal-colour test expects 0xB0FFFF.
    int startfarbe = 0;
    // The font dialog and the colour dialog after it, answered as a user would.
    Dauerantwort<QFontDialog> schriftdialog{[this](QFontDialog& d) {
        titel_ = d.windowTitle();
        // No font answer set: the dialog is cancelled, as the cancel test needs.
        if (!schriftantwort)
            return d.reject();
        d.setCurrentFont(schriftantwort->schrift);
        d.accept();
    }};
    Dauerantwort<QColorDialog> farbdialog{[this](QColorDialog& d) {
        // Both colour dialogs are QColorDialogs, and only the caption tells them apart. The one
        // after the font dialog is always accepted, and its colour is changed only when a font
        // answer is set.
        if (d.windowTitle().startsWith(QStringLiteral("Schriftart"))) {
            if (schriftantwort)
                d.setCurrentColor(farbeAufloesen(schriftantwort->farbe));
            return d.accept();
        }
        titel_ = d.windowTitle();
        // Taken before the cancel check, so even a cancelled dialog reports where it started.
        startfarbe = farbwertAus(d.currentColor());
        if (!farbantwort)
            return d.reject();
        // The ini test expects slot 0 still as B0FFFF despite this write, and slot 1 as
        // ColorB=654321, the bytes of QColor(0x21, 0x43, 0x65) in reverse order.
        QColorDialog::setCustomColor(0, QColor(0x56, 0x34, 0x12));  // the user overwrote the first slot
        QColorDialog::setCustomColor(1, QColor(0x21, 0x43, 0x65));
        d.setCurrentColor(farbeAufloesen(*farbantwort));
        d.accept();
    }};
};

TEST_F(Anzeigeoptionen, SchriftWirdUebernommenUndGespeichert)
{
    auto h = fenster();
    // A scalable face the system has, so that the dialog takes it as it is.
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSize(14);
    f.setItalic(true);
    schriftantwort = Schriftwahl{f, 0x008000};
    h->C_TBu_Schrift->trigger();
    EXPECT_EQ(titel_, QStringLiteral("Schriftart Vetlon"));
    EXPECT_EQ(h->C_RE_VetlonAnzeige->font().pointSize(), 14);
    EXPECT_EQ(textfarbe(h->C_RE_VetlonAnzeige), 0x008000);
    // The engine keeps the same value, unsigned, so that output lines take the new colour too.
    EXPECT_EQ(h->engine().optionen.schriftfarbe, 0x008000u);
    const IniDokument d = ini();
    EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("Font.Name")), h->C_RE_VetlonAnzeige->font().family());
    // Checked by prefix only. The line above already ties the ini entry to whatever family the
    // widget ended up with.
    EXPECT_TRUE(h->C_RE_VetlonAnzeige->font().family().startsWith(QStringLiteral("DejaVu Sans Mono")));
    EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("Font.Size")), QStringLiteral("14"));
    EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("Font.Color")), QString::number(0x008000));
    // The italic style is stored as its own key, with 1 for set.
    EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("Font.Style.fsItalic")), QStringLiteral("1"));
}

TEST_F(Anzeigeoptionen, NeueSchriftfarbeFaerbtDieAusgegebenenZeilen)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/extras/vetlon.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    // The fixed clock makes the lines shown from the test file the same on every run.
    uhr.setzen(2024, 3, 15, 10, 0);
    auto h = fenster();
    h->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    auto farbe = [&] { return farbeDerZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Ohne Adresse")); };
    schriftantwort = Schriftwahl{h->C_RE_VetlonAnzeige->font(), 0x0000FF};
    h->C_MItem_Schrift->trigger();
    // The chosen 0x0000FF arrives as pure red on the line already displayed, without reloading.
    EXPECT_EQ(farbe(), QColor(0xFF, 0, 0));
    h->C_MItem_GruenGelb->trigger();  // the skin's font colour is green
    EXPECT_EQ(farbe(), QColor(0, 0x80, 0));
}

TEST_F(Anzeigeoptionen, AbbrechenAendertUndSchreibtNichts)
{
    auto h = fenster();
    const QFont vorher = h->C_RE_VetlonAnzeige->font();
    const QColor hinten = h->C_RE_VetlonAnzeige->palette().color(QPalette::Base);
    const bool persoenlich = h->C_MItem_Hintergrund_persoenlich->isChecked();
    // No answers are set, so the font dialog and the background dialogs behind the next two
    // actions are all cancelled.
    h->C_MItem_Schrift->trigger();
    h->C_MItem_Hintergrund_persoenlich->trigger();
    h->C_TBu_Hintergrundfarbe->trigger();
    EXPECT_EQ(h->C_RE_VetlonAnzeige->font(), vorher);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->palette().color(QPalette::Base), hinten);
    EXPECT_EQ(h->C_MItem_Hintergrund_persoenlich->isChecked(), persoenlich);
    // Not even an unchanged ini may be written on cancel.
    EXPECT_FALSE(iniVorhanden());
}

TEST_F(Anzeigeoptionen, PersoenlicheFarbeSetztHakenUndHaeltDieErsteBenutzerfarbe)
{
    auto h = fenster();
    h->C_MItem_Hintergrund_Windows->trigger();  // system colour on
    ASSERT_TRUE(h->C_MItem_Hintergrund_Windows->isChecked());
    farbantwort = 0x336699;
    h->C_TBu_Hintergrundfarbe->trigger();
    EXPECT_EQ(titel_, QStringLiteral("Hintergrundfarbe Vetlon"));
    // The dialog starts at this colour even though the system colour was on.
    EXPECT_EQ(startfarbe, 0xB0FFFF);
    EXPECT_TRUE(h->C_MItem_Hintergrund_persoenlich->isChecked());
    EXPECT_FALSE(h->C_MItem_Hintergrund_Windows->isChecked());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->palette().color(QPalette::Base), farbeAufloesen(0x336699));
    const IniDokument d = ini();
    EXPECT_EQ(d.lesen(QStringLiteral("Farbdialog"), QStringLiteral("0")), QStringLiteral("ColorA=B0FFFF"));
    EXPECT_EQ(d.lesen(QStringLiteral("Farbdialog"), QStringLiteral("1")), QStringLiteral("ColorB=654321"));
    // The personal colour is saved, and the system-colour flag is saved as 0.
    EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("C_RE_VetlonAnzeige.Color")), QString::number(0x336699));
    EXPECT_EQ(d.lesen(QStringLiteral("Haupt"), QStringLiteral("C_RE_VetlonAnzeige-WindowsFarbe")), QStringLiteral("0"));

    // Switching to the system colour and back shows the personal colour again.
    h->C_MItem_Hintergrund_Windows->trigger();
    // The personal colour is kept while hidden and comes back with the second switch below.
    EXPECT_EQ(h->C_RE_VetlonAnzeige->palette().color(QPalette::Base), farbeAufloesen(kSystemfarbeFenster));
    EXPECT_FALSE(h->C_MItem_Hintergrund_persoenlich->isChecked());
    h->C_MItem_Hintergrund_Windows->trigger();
    EXPECT_EQ(h->C_RE_VetlonAnzeige->palette().color(QPalette::Base), farbeAufloesen(0x336699));
}

TEST_F(Anzeigeoptionen, DialogfensterBleibtNachNeustartErhalten)
{
    {
        // The first window is destroyed at the end of this block, before the second is built over
        // the same folder.
        auto h = fenster();
        ASSERT_TRUE(h->C_MItem_Dialogfenster->isChecked());
        h->C_MItem_Dialogfenster->trigger();
        EXPECT_FALSE(h->C_MItem_Dialogfenster->isChecked());
    }
    auto h = fenster();
    // Reading the Haupt section restores the unchecked state that the first window saved.
    h->P_ReadIni(nullptr, nullptr, QStringLiteral("Haupt"));
    EXPECT_FALSE(h->C_MItem_Dialogfenster->isChecked());
}

// The captions name the text the dialogs act on: the display, the editor while one exists (also
// one a command opened unseen), and the check list while the editor shows it.
TEST_F(Anzeigeoptionen, DialogtitelNennenDenBetroffenenText)
{
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")),
                                 standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")))
                    .ok);
    auto h = fenster();
    const auto titel = [&h] { return schriftdialogTitel(*h) + u'|' + farbdialogTitel(*h); };
    EXPECT_EQ(titel(), QStringLiteral("Schriftart Vetlon|Hintergrundfarbe Vetlon"));
    {
        // Created but never shown. Even so, while it exists the captions name the editor; it is
        // deleted at the end of this block.
        const std::unique_ptr<TC_FORM_Editor> unsichtbar(h->editorErzeugen());
        EXPECT_EQ(titel(), QStringLiteral("Schriftart Editor|Hintergrundfarbe Editor"));
    }
    h->C_MItem_bearbeiten->trigger();
    const QPointer<TC_FORM_Editor> e = h->vetloneditor;
    ASSERT_TRUE(e);
    EXPECT_EQ(titel(), QStringLiteral("Schriftart Editor|Hintergrundfarbe Editor"));
    // Switches the editor to the check list, which the captions then name.
    e->findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"))->trigger();
    EXPECT_EQ(titel(), QStringLiteral("Schriftart Prüfliste|Hintergrundfarbe Prüfliste"));
    // IDNO is queued for a message box that closing the editor may raise.
    meldungen.antworten = {IDNO};
    e->close();
    // Runs the deferred deletion so the editor is gone and the captions fall back to the display.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(titel(), QStringLiteral("Schriftart Vetlon|Hintergrundfarbe Vetlon"));
}

TEST_F(Anzeigeoptionen, UebertragungAnDenEditor)
{
    auto h = fenster();
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSize(13);
    schriftantwort = Schriftwahl{f, 0x0000FF};
    h->C_MItem_Schrift->trigger();
    farbantwort = 0x224466;
    h->C_MItem_Hintergrund_persoenlich->trigger();
    // Emptied so that only the transfer's own sound is compared below.
    meldungen.toene.clear();
    h->C_MItem_EditorWieVetlon->trigger();
    const IniDokument d = ini();
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("Font.Name")), h->C_RE_VetlonAnzeige->font().family());
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("Font.Size")), QStringLiteral("13"));
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("Font.Color")), QString::number(0x0000FF));
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("C_RE_Vetlon.Color")), QString::number(0x224466));
    EXPECT_EQ(d.lesen(QStringLiteral("Editor"), QStringLiteral("C_RE_Vetlon-WindowsFarbe")), QStringLiteral("0"));
    // Only the editor's section is written; the check list gets none.
    EXPECT_FALSE(d.hatAbschnitt(QStringLiteral("Prüfliste")));
    ASSERT_FALSE(meldungen.boxen.isEmpty());
    EXPECT_EQ(meldungen.boxen.last().text,
              QStringLiteral("Die Einstellungen bezüglich Schrift und Hintergrundfarbe wurden an den Vetloneditor "
                             "übertragen."));
    EXPECT_EQ(meldungen.boxen.last().art, Boxart::Schlicht);
    EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Warnung});
    // No editor window exists, so the transfer goes to the ini alone.
    EXPECT_EQ(h->einstellungen.editor, nullptr);
}

} // namespace
} // namespace vetlon
