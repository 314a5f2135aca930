/*
 * Tests the editor's commands for new, changed, copied and moved appointments. Each test loads a
 * data file from a temporary folder into a `TC_FORM_Editor` and places the caret on a line. It
 * then answers the entry dialog through a scripted callback and compares the editor's lines with
 * the expected list. The fixture fixes the clock at 15.03.2024 10:00 and writes `datei` on
 * `SetUp`, so a test that edits `datei` calls `SetUp` again before loading. `Verschieben` adds a
 * weekly appointment and a selected day on top of that.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "evaluation/tagnummer.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"
#include "support/eingabedialog.h"

namespace vetlon {
namespace {

// The standard file with two entries in the one-time block and none in the weekly block.
QStringList beispiel()
{
    // Both entries go directly below the one-time header, at header + 1 and header + 2; the tests
    // later find them again with `indexOf` on their exact text.
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int kopf = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
    z.insert(kopf + 1, QStringLiteral("15.03.2024 ~10:30~ Zahnarzt in Köln"));
    z.insert(kopf + 2, QStringLiteral("20.03.2024 Friseur"));
    return z;
}

class Vetlonbefehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a usable temporary folder nothing else in the test could write or read the data
        // file.
        ASSERT_TRUE(ordner.isValid());
        // The fixed day drives every proposed date below: a copy proposes 16.03.2024 and a move
        // proposes 21.03.2024.
        uhr.setzen(2024, 3, 15, 10, 0);
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
        // The editor loads this file from the engine's storage folder.
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // This writes the current `datei`, so calling `SetUp` again after changing `datei`
        // replaces the file before the next `geladen()`.
        f.write(textKodieren(datei));
    }
    // An empty answer list after each test keeps scripted dialog answers from reaching a later
    // test.
    void TearDown() override { editordialogeBeantworten({}); }

    std::unique_ptr<TC_FORM_Editor> geladen()
    {
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        // The commands check this flag; when it is false, neither new nor change opens the dialog.
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return e;
    }
    static void caret(TC_FORM_Editor& e, int zeile)
    {
        // `zeile` is zero-based and so matches the indices of `datei` and of `zeilen()`.
        e.C_RE_Vetlon->setTextCursor(QTextCursor(e.C_RE_Vetlon->document()->findBlockByNumber(zeile)));
    }
    // Answers the entry dialog: `fuellen` sees it after its first showing; then OK or Cancel.
    void dialog(std::function<void(TC_FORM_VEingabe&)> fuellen, bool ok = true)
    {
        // `gezeigt` counts the showings, which lets tests check whether a command opened the
        // dialog at all.
        eingabedialogBeantworten(gezeigt, std::move(fuellen), ok);
    }

    QStringList datei = beispiel();
    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    // Members are built in declaration order, so `host`, `uhr` and `schreiber` must stay above
    // `engine`, which receives them in its constructor.
    Auswertung engine{host, uhr, schreiber};
    int gezeigt = 0;
};

TEST_F(Vetlonbefehle, NeuerVetlonWirdErsterEintragSeinesBlocks)
{
    auto e = geladen();
    caret(*e, 0);   // the info header: the one-time block is proposed
    e->V_DT_Vorschlag = QDate(2024, 4, 2);   // the main window's calendar day
    dialog([](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon eingeben");
        // Index 12 of the block box is the one-time block, proposed because the caret is on the
        // info header.
        EXPECT_EQ(d.C_CMBX_VetlonBlock->currentIndex(), 12);
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 4, 2));
        d.C_EDTX_Text1->setText("Steuer");
    });
    e->C_PSBT_neuClick(nullptr);
    QStringList erwartet = datei;
    // The new line becomes the first line of the one-time block, above the existing 15.03 entry
    // even though its date is later, so entries are not sorted on insertion.
    erwartet.insert(datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("02.04.2024 Steuer"));
    EXPECT_EQ(e->zeilen(), erwartet);
    // After the insert, the caret sits on the new line.
    EXPECT_EQ(e->caretZeile(), datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1);
    EXPECT_TRUE(e->geaendert());
}

TEST_F(Vetlonbefehle, FehlenderBlockWirdAngehaengtUndAllesIstEinRueckgaengigSchritt)
{
    const int kopf2 = datei.indexOf(V_ST_Blocksyntax[BlockWoechentlich]);
    ASSERT_GE(kopf2, 0);
    // Here the weekly block is empty, so its end line directly follows its header and these two
    // lines are the whole block.
    datei.erase(datei.begin() + kopf2, datei.begin() + kopf2 + 2);   // header and end line
    // Rewrites the data file without the weekly block before loading.
    SetUp();
    auto e = geladen();
    ASSERT_EQ(e->zeilen(), datei);
    dialog([](TC_FORM_VEingabe& d) {
        // Index 2 selects the weekly block; the change handler is then called directly so the
        // dialog adapts its fields to that block.
        d.C_CMBX_VetlonBlock->setCurrentIndex(2);
        d.C_CMBX_VetlonBlockChange();
        // Weekday index 2 yields the code "Mi" in the written line.
        d.C_CMBX_WoTag->setCurrentIndex(2);
        d.C_EDTX_Text1->setText("Sport");
    });
    e->C_PSBT_neuClick(nullptr);
    // The block's skeleton at the end of the file, the new line right below its header.
    QStringList erwartet = datei + blockskelett(BlockWoechentlich);
    // `lastIndexOf` finds the header of the appended skeleton, the only weekly header left in the
    // file.
    erwartet.insert(erwartet.lastIndexOf(V_ST_Blocksyntax[BlockWoechentlich]) + 1, QStringLiteral("Mi Sport"));
    EXPECT_EQ(e->zeilen(), erwartet);

    // A single undo removes both the appended skeleton and the new line.
    e->C_RE_Vetlon->undo();
    EXPECT_EQ(e->zeilen(), datei);
}

TEST_F(Vetlonbefehle, AbbrechenOderNichtGeladenAendertNichts)
{
    auto e = geladen();
    dialog([](TC_FORM_VEingabe& d) { d.C_EDTX_Text1->setText("Verworfen"); }, false);
    e->C_PSBT_neuClick(nullptr);
    // The dialog was shown once and cancelled, so the text and the modified state stay untouched.
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(e->zeilen(), datei);
    EXPECT_FALSE(e->geaendert());

    // With the loaded flag cleared, neither command opens the dialog, so `gezeigt` stays at its
    // previous value 1.
    e->V_BL_EditorDateiGeladen = false;
    e->C_PSBT_neuClick(nullptr);
    e->C_PSBT_aendernClick(nullptr);
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(Vetlonbefehle, AendernErsetztGenauSeineZeile)
{
    auto e = geladen();
    const int zeile = datei.indexOf(QStringLiteral("15.03.2024 ~10:30~ Zahnarzt in Köln"));
    caret(*e, zeile);
    dialog([](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon ändern");
        EXPECT_EQ(d.modus(), Eingabemodus::Aendern);
        // In change mode the block cannot be switched.
        EXPECT_FALSE(d.C_CMBX_VetlonBlock->isEnabled());
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 15));
        EXPECT_EQ(d.C_EDTX_Text1->text(), "Zahnarzt in Köln");
        d.C_EDTX_Text1->setText("Zahnarzt in Bonn");
        d.C_DTP_Datum->setDate(QDate(2024, 3, 22));
    });
    e->C_PSBT_aendernClick(nullptr);
    QStringList erwartet = datei;
    // Date and text are replaced while the time option `~10:30~` between them is kept.
    erwartet[zeile] = QStringLiteral("22.03.2024 ~10:30~ Zahnarzt in Bonn");
    EXPECT_EQ(e->zeilen(), erwartet);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(Vetlonbefehle, KopierenLegtEinenEinmaligenVetlonAmFolgetagAn)
{
    auto e = geladen();
    const int kopf6 = datei.indexOf(V_ST_Blocksyntax[BlockMonatlich]);
    // A monthly entry with an exception-day field; the copy below drops that field.
    datei.insert(kopf6 + 1, QStringLiteral("-01 ~-01.01.2024-~ Miete"));
    SetUp();
    // The first editor is discarded and the rewritten file is loaded into a new one.
    e = geladen();
    caret(*e, kopf6 + 1);
    dialog([](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon kopieren");
        EXPECT_EQ(d.C_CMBX_VetlonBlock->currentIndex(), 12);
        EXPECT_TRUE(d.V_ST_Ausnahmetage.isEmpty());
        // The copy proposes the day after the fixed day 15.03.2024, with no exception days and the
        // one-time block.
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 16));
    });
    // The copy menu item is passed as sender together with the `Kopieren` mode.
    e->C_PSBT_aendernClick(e->C_MItem_VetlonKopieren, TC_FORM_Editor::Aenderung::Kopieren);
    QStringList erwartet = datei;
    erwartet.insert(datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("16.03.2024 Miete"));
    EXPECT_EQ(e->zeilen(), erwartet);
}

} // namespace
} // namespace vetlon

namespace vetlon {
namespace {

class Verschieben : public Vetlonbefehle {
protected:
    // A weekly appointment (with `ausnahmen` as exception days) under the caret of a loaded
    // hidden editor, as the main window leaves it for a move of Wednesday 20.03.2024.
    std::unique_ptr<TC_FORM_Editor> wochentermin(const QString& ausnahmen = {})
    {
        kopf2 = datei.indexOf(V_ST_Blocksyntax[BlockWoechentlich]);
        // Without exceptions this gives "Mi Chor"; with them it gives "Mi ~-<days>-~ Chor".
        zeile = QStringLiteral("Mi ") + (ausnahmen.isEmpty() ? QString() : QStringLiteral("~-") + ausnahmen + "-~ ")
                + QStringLiteral("Chor");
        datei.insert(kopf2 + 1, zeile);
        SetUp();
        auto e = geladen();
        caret(*e, kopf2 + 1);
        // 20.03.2024 is a Wednesday, so the selected day is one on which the "Mi" line occurs.
        e->V_IN_Auswahltag = tagAusDatum(QDate(2024, 3, 20));
        return e;
    }
    int kopf2 = -1;
    QString zeile;
};

TEST_F(Verschieben, WiederholenderVetlonBekommtDenTagAlsAusnahmeUndEinenEinmaligenVetlon)
{
    auto e = wochentermin();
    dialog([&](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon verschieben");
        EXPECT_EQ(d.modus(), Eingabemodus::VerschiebenWiederkehrend);
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 21));
        // Inside the callback the exception for 20.03.2024 is already in the editor, so it is
        // written before the dialog opens.
        EXPECT_EQ(e->zeilen()[kopf2 + 1], "Mi ~-20.03.2024-~ Chor");   // written before the dialog
    });
    e->C_PSBT_aendernClick(e->C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
    const QStringList z = e->zeilen();
    EXPECT_EQ(z[kopf2 + 1], "Mi ~-20.03.2024-~ Chor");
    // The moved occurrence becomes a one-time line on the proposed 21.03.2024 at the top of the
    // one-time block.
    EXPECT_EQ(z[z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1], "21.03.2024 Chor");
}

TEST_F(Verschieben, AbbrechenNimmtDenAusnahmetagZurueck)
{
    auto e = wochentermin();
    dialog([](TC_FORM_VEingabe&) {}, false);
    e->C_PSBT_aendernClick(e->C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
    EXPECT_EQ(gezeigt, 1);
    // Cancelling takes back the exception day that was written before the dialog, so the lines
    // equal the file again and are not modified.
    EXPECT_EQ(e->zeilen(), datei);
    EXPECT_FALSE(e->geaendert());
}

TEST_F(Verschieben, SechsKuenftigeAusnahmetageFragenNachKopieren)
{
    // These six exception days all lie after the selected 20.03.2024.
    const QString sechs = "21.03.2024,27.03.2024,03.04.2024,10.04.2024,17.04.2024,24.04.2024";
    auto e = wochentermin(sechs);
    meldungen.antworten = {IDNO};
    dialog([](TC_FORM_VEingabe&) {});
    e->C_PSBT_aendernClick(e->C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
    // With these exception days the move is refused with a question; the answer No ends the
    // command without a dialog or a change.
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith("Der Vetlon kann nicht verschoben werden."));
    EXPECT_EQ(e->zeilen(), datei);

    // The answer Yes turns the move into a copy.
    meldungen.antworten = {IDYES};
    dialog([](TC_FORM_VEingabe& d) { EXPECT_EQ(d.windowTitle(), "Vetlon kopieren"); });
    e->C_PSBT_aendernClick(e->C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
    EXPECT_EQ(gezeigt, 1);
    const QStringList z = e->zeilen();
    // The original line is not given 20.03.2024 as an extra exception day.
    EXPECT_EQ(z[kopf2 + 1], zeile);   // keeps its exception days
    EXPECT_EQ(z[z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1], "21.03.2024 Chor");
}

TEST_F(Verschieben, EinmaligerVetlonWirdErsetzt)
{
    auto e = geladen();
    const int z = datei.indexOf(QStringLiteral("20.03.2024 Friseur"));
    caret(*e, z);
    e->V_IN_Auswahltag = tagAusDatum(QDate(2024, 3, 20));
    dialog([](TC_FORM_VEingabe& d) { EXPECT_EQ(d.modus(), Eingabemodus::VerschiebenEinmalig); });
    e->C_PSBT_aendernClick(e->C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
    QStringList erwartet = datei;
    // A one-time line is replaced in place with the next day's date instead of gaining an
    // exception.
    erwartet[z] = QStringLiteral("21.03.2024 Friseur");
    EXPECT_EQ(e->zeilen(), erwartet);
}

TEST_F(Verschieben, LeereZeileWirdNichtKopiertOderVerschoben)
{
    auto e = geladen();
    const int z = datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
    e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(z)));
    // Inserting a block at the start of the header line pushes the header down one line, leaving
    // an empty line at index `z`.
    e->C_RE_Vetlon->textCursor().insertBlock();   // an empty line above the header
    caret(*e, z);
    ASSERT_EQ(e->zeilen()[z], "");
    dialog([](TC_FORM_VEingabe&) {});
    e->C_MItem_VetlonKopierenClick();
    e->C_MItem_VetlonVerschiebenClick();
    // Neither command opens the dialog on an empty line; each shows its own message instead.
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(meldungen.texte(), (QStringList{"Eine leere Zeile kann nicht kopiert werden.",
                                              "Eine leere Zeile kann nicht verschoben werden."}));
}

} // namespace
} // namespace vetlon
