/*
 * Tests the delete command and its parts. `zeitraumKuerzen` rewrites the period of a repeating
 * line when deleting up to or from a day, and `blockbereich` finds the line range of a block
 * around the caret. The editor's delete button is tested with yes/no boxes and with the scope
 * dialog answered by a script. The dialog itself is tested for its preselection, holiday variant
 * and sizing. Engine and editor fixtures fix the clock at 10.03.2023, 10:00, so every period in
 * the expected lines is computed from that day.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/loeschen.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "evaluation/tagnummer.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/eingabedialog.h"
#include "support/loeschdialog.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"

namespace vetlon {
namespace {

// Header line of the given block, as it appears in the file.
const QString& K(Dateiblock block) { return V_ST_Blocksyntax[block]; }

class LoeschenEngine : public ::testing::Test {
protected:
    // Every expected period below is derived from this fixed day, held in `D`.
    void SetUp() override { uhr.setzen(2023, 3, 10, 10, 0); }
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
    const int D = tagAusJMT(2023, 3, 10);
};

// Scope 3 keeps the line from the next day on (11.03.2023), and scope 4 keeps it up to the day
// before (09.03.2023). Open limits are written as 01.01.1800 and 31.12.9998.
TEST_F(LoeschenEngine, ZeitraumBisOderAbDemAusgewaehltenTag)
{
    struct Fall {
        int bereich;
        Dateiblock block;
        QString zeile;
        QString neu;  // empty: the line goes
    };
    const std::vector<Fall> faelle = {
        {3, BlockWoechentlich, "Mo Sport", "Mo ~11.03.2023-31.12.9998~ Sport"},
        {3, BlockWoechentlich, "Mo ~F~ Sport", "Mo ~F~ ~11.03.2023-31.12.9998~ Sport"},
        {4, BlockWoechentlich, "Mo Sport", "Mo ~01.01.1800-09.03.2023~ Sport"},
        {3, BlockWoechentlich, "Mo ~01.01.2023-09.03.2023~ Sport", ""},
        {3, BlockWoechentlich, "Mo ~01.06.2023-30.06.2023~ Sport", "Mo ~01.06.2023-30.06.2023~ Sport"},
        {3, BlockWoechentlich, "Mo ~01.01.2023-31.12.2023~ Sport", "Mo ~11.03.2023-31.12.2023~ Sport"},
        {4, BlockWoechentlich, "Mo ~01.01.2023-31.12.2023~ Sport", "Mo ~01.01.2023-09.03.2023~ Sport"},
        {4, BlockWoechentlich, "Mo ~01.01.2022-31.12.2022~ Sport", "Mo ~01.01.2022-31.12.2022~ Sport"},
        {4, BlockWoechentlich, "Mo ~10.03.2023-31.12.2023~ Sport", ""},
        // an unreadable period counts as none; the new one goes in front of it
        {4, BlockWoechentlich, "Mo ~31.02.2023-31.12.2023~ Sport", "Mo ~01.01.1800-09.03.2023~ ~31.02.2023-31.12.2023~ Sport"},
        {3, BlockJaehrlich, "24.12 Fest", "24.12 ~11.03.2023-31.12.9998~ Fest"},
        {4, BlockWoechentlich, "Mo ~11.03.2023-31.12.9998~ ~-10.03.2023-~ Sport", ""},
    };
    for (const Fall& f : faelle) {
        QString neu;
        // `bleibt` says whether the line survives, and `neu` is then its rewritten text.
        const bool bleibt = zeitraumKuerzen(engine, f.zeile, f.block, f.bereich, D, neu);
        EXPECT_EQ(bleibt, !f.neu.isEmpty()) << f.zeile.toStdString();
        if (bleibt) {
            EXPECT_EQ(neu, f.neu) << f.zeile.toStdString();
        }
    }
}

TEST(LoeschenBlock, BereichUndFehler)
{
    QStringList z;
    for (int i = 0; i < 8; ++i)
        z << QStringLiteral("* Kopf %1").arg(i);
    // 8, 9 comments; 10 header; 11-13 lines; 14 end; 15 stray end; 16 empty block
    z << "* K1" << "* K2" << K(BlockWoechentlich) << "Mo a" << "" << "* c" << kEndeZeile << kEndeZeile << K(BlockJaehrlich) << kEndeZeile
      << K(BlockEinmalig) << "01.01.2024 x" << K(BlockMonatlich);
    struct Fall {
        int caret;
        // `ende` tells whether the caret line is an end line. A stray end line after a closed
        // block is its own range, flagged `streuend`.
        bool ende;
        int erste, kopf, letzte;
        bool streuend, fehler;
    };
    const std::vector<Fall> faelle = {
        {10, false, 8, 10, 14, false, false},  // the comment run stops at line 8
        {14, true, 8, 10, 14, false, false},
        {15, true, 15, 15, 15, true, false},
        {16, false, 16, 16, 17, false, false},
        {18, false, 18, 18, -1, false, true},  // runs into the next header
        {20, false, 20, 20, -1, false, true},  // no end line
    };
    for (const Fall& f : faelle) {
        const Blockbereich r = blockbereich(z, f.caret, f.ende);
        EXPECT_EQ(!r.fehler.isEmpty(), f.fehler) << f.caret;
        if (f.fehler)
            continue;
        EXPECT_EQ(r.erste, f.erste) << f.caret;
        EXPECT_EQ(r.kopf, f.kopf) << f.caret;
        EXPECT_EQ(r.ende, f.letzte) << f.caret;
        EXPECT_EQ(r.streuend, f.streuend) << f.caret;
    }
    EXPECT_TRUE(blockbereich(z, 18, false).fehler.startsWith("Der Vetlonblock wurde nicht korrekt beendet."));
    // A two-line list with the caret on its end line also yields an error.
    EXPECT_FALSE(blockbereich({"x", kEndeZeile}, 1, true).fehler.isEmpty());
}

// ---- the editor command ------------------------------------------------------------------------------

class LoeschenEditor : public ::testing::Test {
protected:
    // Builds the file with one one-time line, a weekly "Mo Sport" line, and a comment directly
    // above the weekly header. The comment is inserted last, so the header index used for "Mo
    // Sport" is still correct.
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2023, 3, 10, 10, 0);
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        z.insert(z.indexOf(K(BlockEinmalig)) + 1, "12.03.2023 Zahnarzt");
        z.insert(z.indexOf(K(BlockWoechentlich)) + 1, "Mo Sport");
        z.insert(z.indexOf(K(BlockWoechentlich)), "* Sportkommentar");
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
        f.close();
        e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        // Default answer: the scope dialog is cancelled.
        antworten(0);
    }
    // Clears the scripted dialog answers so they cannot carry over into the next test.
    void TearDown() override { editordialogeBeantworten({}); }
    // The next showings of the dialog end with OK on scope `b` (0: Cancel).
    void antworten(int b)
    {
        bereich = b;
        // The callback records the dialog's text field, block line and preselected scope.
        // `gezeigt` counts how many times the dialog is shown.
        loeschdialogBeantworten(gezeigt, [this](TC_FORM_Loeschen& d) {
            texte << d.C_EDTX_Vetlontext->text() << d.C_LB_Vetlonblock->text();
            vorausgewaehlt = d.tag();
            if (bereich > 0)
                bereichWaehlen(d, bereich);
        }, bereich > 0);
    }
    void caret(int zeile)
    {
        // A cursor on the block start puts the caret at the start of the line with no selection.
        e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(zeile)));
    }
    // Returns -1 when the line is not in the editor.
    int zeile(const QString& text) const { return e->zeilen().indexOf(text); }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
    std::unique_ptr<TC_FORM_Editor> e;
    int gezeigt = 0;
    QStringList texte;          // text field and block line of each showing
    int vorausgewaehlt = 0;
    int bereich = 0;
};

// One-time lines are deleted after a yes/no box; IDNO keeps the line.
TEST_F(LoeschenEditor, EinmaligerVetlonNachRueckfrage)
{
    caret(zeile("12.03.2023 Zahnarzt"));
    meldungen.antworten = {IDNO};
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_NE(zeile("12.03.2023 Zahnarzt"), -1);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              "Soll der Vetlon\r\r12.03.2023 Zahnarzt\r\rim Vetlonblock Einmalige Vetlone gelöscht werden?");
    meldungen.antworten = {IDYES};
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(zeile("12.03.2023 Zahnarzt"), -1);
    EXPECT_TRUE(e->geaendert());
}

TEST_F(LoeschenEditor, LeerzeilenUndDieLetzteLeereZeile)
{
    const int n = e->zeilen().size();
    caret(zeile("Mo Sport"));
    // Inserts a whitespace-only line above "Mo Sport".
    e->C_RE_Vetlon->textCursor().insertText("   \n");
    caret(zeile("   "));
    e->loeschen->C_PSBT_loeschenClick();
    // The blank line is deleted without a question, so the count is back to `n`.
    EXPECT_EQ(e->zeilen().size(), n);
    EXPECT_TRUE(meldungen.boxen.isEmpty());

    QTextCursor c(e->C_RE_Vetlon->document());
    c.movePosition(QTextCursor::End);
    // Makes sure the text ends in an empty line before trying to delete it.
    if (!c.block().text().isEmpty()) {
        c.insertText("\n");
    }
    e->C_RE_Vetlon->setTextCursor(c);
    const QStringList vorher = e->zeilen();
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen(), vorher);
    // Deleting the final empty line is refused with this message.
    EXPECT_EQ(meldungen.texte(), QStringList{"Die letzte leere Zeile kann mit dieser Funktion nicht  gelöscht werden. "
                                             "Sie muss auch nicht gelöscht werden."});
}

TEST_F(LoeschenEditor, GanzerBlockMitKommentarAmKopf)
{
    caret(zeile(K(BlockWoechentlich)));
    meldungen.antworten = {IDYES};
    // On a header the question counts the block's lines. The whole block goes with the comment
    // above its header, and the neighbouring blocks stay.
    e->loeschen->C_PSBT_loeschenClick();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.contains("Vetlonblock Wöchentliche Vetlone inklusive 1 Vetlon(e)"));
    EXPECT_EQ(zeile(K(BlockWoechentlich)), -1);
    EXPECT_EQ(zeile("Mo Sport"), -1);
    EXPECT_EQ(zeile("* Sportkommentar"), -1);
    EXPECT_NE(zeile(K(BlockNamenstage)), -1);
    EXPECT_NE(zeile(K(BlockZweiwoechentlich)), -1);
}

// Repeating lines are asked about through the scope dialog, not a box.
TEST_F(LoeschenEditor, WiederholenderVetlonNachBereich)
{
    const int n = zeile("Mo Sport");
    caret(n);
    antworten(0);  // Cancel
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen()[n], "Mo Sport");
    EXPECT_FALSE(e->geaendert());
    EXPECT_EQ(gezeigt, 1);
    // The dialog shows the line and a sentence naming its block.
    EXPECT_EQ(texte, (QStringList{"Mo Sport", "im Vetlonblock Wöchentliche Vetlone ist ein Vetlon mit Wiederholungen."}));

    antworten(1);  // the selected day (today when none was chosen) as exception day
    caret(n);
    e->loeschen->C_PSBT_loeschenClick();
    // Scope 1 adds an exception-day token for 10.03.2023 after the weekday.
    EXPECT_EQ(e->zeilen()[n], "Mo ~-10.03.2023-~ Sport");
    antworten(3);
    caret(n);
    e->loeschen->C_PSBT_loeschenClick();
    // Scope 3 puts the new period in front of the existing exception token.
    EXPECT_EQ(e->zeilen()[n], "Mo ~11.03.2023-31.12.9998~ ~-10.03.2023-~ Sport");
    antworten(4);  // nothing before today is left: the line goes
    caret(n);
    e->loeschen->C_PSBT_loeschenClick();
    // With scope 4 nothing before the fixed day remains, so the line goes and the block's end line
    // moves up to line `n`.
    EXPECT_EQ(zeile("Mo ~11.03.2023-31.12.9998~ ~-10.03.2023-~ Sport"), -1);
    EXPECT_EQ(e->zeilen()[n], kEndeZeile);
    antworten(2);
    QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(n)).insertText("Di Chor\n");
    caret(zeile("Di Chor"));
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(zeile("Di Chor"), -1);
    // Five showings: Cancel, scopes 1, 3 and 4, and scope 2 on the new "Di Chor" line, which
    // deletes it whole.
    EXPECT_EQ(gezeigt, 5);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// The line named in the question is the line deleted: the caret's line, whichever way the
// selection runs, and a blank caret line goes without a question while the selected line stays.
TEST_F(LoeschenEditor, MarkierungLoeschtDieGefragteZeile)
{
    QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile("12.03.2023 Zahnarzt")));
    c.insertText("11.03.2023 Friseur\n");
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText("\n");   // a blank line below the two appointments
    const QString frageFriseur =
        "Soll der Vetlon\r\r11.03.2023 Friseur\r\rim Vetlonblock Einmalige Vetlone gelöscht werden?";
    const QString frageZahnarzt =
        "Soll der Vetlon\r\r12.03.2023 Zahnarzt\r\rim Vetlonblock Einmalige Vetlone gelöscht werden?";
    const QStringList vorher = e->zeilen();
    const int friseur = vorher.indexOf("11.03.2023 Friseur"), zahnarzt = friseur + 1, leer = friseur + 2;
    ASSERT_TRUE(vorher[leer].isEmpty());
    // The anchor goes at (von, spalteVon) and the caret at (bis, spalteBis), so the caret line is
    // always the `bis` line.
    auto markieren = [&](int von, int spalteVon, int bis, int spalteBis) {
        QTextDocument* d = e->C_RE_Vetlon->document();
        QTextCursor m(d);
        m.setPosition(d->findBlockByNumber(von).position() + spalteVon);
        m.setPosition(d->findBlockByNumber(bis).position() + spalteBis, QTextCursor::KeepAnchor);
        e->C_RE_Vetlon->setTextCursor(m);
    };
    const struct {
        const char* name;
        int von, spalteVon, bis, spalteBis;
        QString frage;   // empty: none
        int weg;
    } faelle[] = {
        {"abwaerts", friseur, 3, zahnarzt, 5, frageZahnarzt, zahnarzt},
        {"aufwaerts", zahnarzt, 5, friseur, 3, frageFriseur, friseur},
        {"bisLeerzeile", zahnarzt, 2, leer, 0, QString(), leer},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Restores the text before each case, so the cases do not affect one another.
        e->C_RE_Vetlon->setPlainText(vorher.join(u'\n'));
        meldungen.boxen.clear();
        meldungen.antworten = {IDYES};
        markieren(f.von, f.spalteVon, f.bis, f.spalteBis);
        e->loeschen->C_PSBT_loeschenClick();
        EXPECT_EQ(meldungen.texte(), f.frage.isEmpty() ? QStringList() : QStringList{f.frage});
        QStringList erwartet = vorher;
        erwartet.removeAt(f.weg);
        EXPECT_EQ(e->zeilen(), erwartet);
    }
}

// In the visible editor the dialog speaks of today and proposes the whole appointment; after
// the delete the text has the focus again.
TEST_F(LoeschenEditor, SichtbarerEditorHeuteUndFokusZurueck)
{
    e->show();
    caret(zeile("Mo Sport"));
    // Marks the caret line the way a click into it does, which lets the delete button act.
    e->P_CursorPos(true);   // as a click into the line does
    e->C_PSBT_loeschen->setFocus();
    ASSERT_TRUE(e->C_PSBT_loeschen->isEnabled());
    bool heute = false;
    loeschdialogBeantworten(gezeigt, [&](TC_FORM_Loeschen& d) {
        heute = d.C_STTX_RDBT1->text() == "Das heutige Vorkommen des Vetlons löschen (sofern vorhanden).";
        vorausgewaehlt = d.tag();
    });
    // The selected day is set to 06.03.2023 beforehand. After the delete it is back at today,
    // 10.03.2023.
    e->V_IN_Auswahltag = tagAusDatum(QDate(2023, 3, 6));
    e->C_PSBT_loeschen->click();
    EXPECT_TRUE(heute);
    // In the visible editor, scope 2, the whole appointment, is preselected.
    EXPECT_EQ(vorausgewaehlt, 2);
    EXPECT_EQ(zeile("Mo Sport"), -1);
    EXPECT_EQ(e->V_IN_Auswahltag, tagAusDatum(QDate(2023, 3, 10)));
    EXPECT_EQ(e->focusWidget(), e->C_RE_Vetlon);
}

TEST(LoeschenDialog, VorauswahlUndFerien)
{
    // Clicking the text label of option 4 selects that option.
    TC_FORM_Loeschen sichtbar({"", "Mo Sport", "Wöchentliche Vetlone", false, true});
    EXPECT_TRUE(sichtbar.C_RDBT_2Alle->isChecked());
    EXPECT_EQ(sichtbar.tag(), 2);
    EXPECT_EQ(sichtbar.C_STTX_RDBT1->text(), "Das heutige Vorkommen des Vetlons löschen (sofern vorhanden).");
    sichtbar.C_STTX_RDBT4->klicken();
    EXPECT_EQ(sichtbar.tag(), 4);

    // Holiday variant: scope 1 is preselected and scopes 3 and 4 are disabled. The first argument
    // is built into the intro text, as "Der deaktivierte Vetlon" shows.
    TC_FORM_Loeschen ferien({"deaktivierte ", "Ostern", "Ferien", true, false});
    EXPECT_TRUE(ferien.C_RDBT_1Ausgewaehlt->isChecked());
    EXPECT_EQ(ferien.tag(), 1);
    EXPECT_FALSE(ferien.C_RDBT_3bisHeute->isEnabled());
    EXPECT_FALSE(ferien.C_RDBT_4abHeute->isEnabled());
    EXPECT_EQ(ferien.C_STTX_RDBT2->text(), "Der vollständige Ferienvetlon.");
    EXPECT_EQ(ferien.C_LB_Einleitung->text(), "Der deaktivierte Vetlon");
    EXPECT_EQ(ferien.C_EDTX_Vetlontext->text(), "Ostern");
}

// Sizeable: on a screen it fits it keeps its size, never grows taller, and shrinks only without
// the minimum-size option, and then only down to what its controls need.
TEST(LoeschenDialog, BehaeltSeineGroesse)
{
    for (const bool mindestgroesse : {false, true}) {
        TC_FORM_Loeschen d({"", "Mo Sport", "Wöchentliche Vetlone", false, true});
        // The first flag is the minimum-size option; both settings are tested.
        d.setzeOptionen(mindestgroesse, false);
        const QSize vorher = d.size();
        d.show();
        EXPECT_EQ(d.size(), vorher);
        // The maximum height is fixed to the starting height, so the dialog can never grow taller.
        EXPECT_EQ(d.maximumHeight(), vorher.height());
        // Without the option it may be made smaller at will: its content then scrolls.
        EXPECT_EQ(d.minimumSize(), mindestgroesse ? vorher : QSize(0, 0));
        // The start height is at least 268 pixels in both settings.
        EXPECT_GE(d.height(), 268);
    }
}

} // namespace
} // namespace vetlon
