/*
 * Tests the editor's find and replace logic against a real data file: the fixture writes the
 * standard file with extra appointment lines into a temporary folder, loads it into a
 * `TC_FORM_Editor`, and helpers set the caret, read the selection and collect the message boxes
 * that `SkriptMeldungen` records instead of showing. Most tests call `C_FindDialog_EditorFind` or
 * `C_ReplaceDialog_EditorFind` directly, passing a search text and options, then check the
 * selection, the message texts and the run state in `ersetzenTag`, `V_IN_Ersetzungen` and
 * `V_IN_Laufbeginn`. A run begins at the caret, wraps past the end of the text, and is reported as
 * finished once it comes back to its first hit. The last tests click the real dialogs to check
 * that both dialogs share one search text.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"

namespace vetlon {
namespace {

// Message for a find run that has gone through the whole text; two carriage returns separate its
// two sentences.
const QString kGanz =
    QStringLiteral("Der gesamte Text wurde durchsucht.\r\rBeim Klick auf Weitersuchen wird die Suche neu gestartet.");
// Value-initialised options with both flags off. The tests show that the first flag is whole word
// and the second is match case.
const Editorsuchoptionen kOhne{};
using Knopf = Editorsuche::Knopf;

class EditorsucheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // `geladen` writes `vetlon.dat` into this folder, so the storage path must point there,
        // with a trailing slash, before any editor loads.
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
    }
    // The standard file with the given lines in the one-time block.
    std::unique_ptr<TC_FORM_Editor> geladen(const QStringList& eintraege, bool zeigen = false)
    {
        // If the one-time header were missing, `indexOf` would return -1 and the entries would go
        // to the very top of the file.
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        // Entries are inserted one after another straight below the header, so they keep the order
        // of `eintraege`.
        const int kopf = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        for (int i = 0; i < eintraege.size(); ++i)
            z.insert(kopf + 1 + i, eintraege[i]);
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
        f.close();
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        // Only tests that check whether dialogs are visible show the editor, and it is shown
        // before loading.
        if (zeigen)
            e->show();
        // The load result is stored in the editor's own flag, as the editor expects after loading.
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return e;
    }
    // A fresh cursor at one position has no selection, so this also clears any previous selection.
    static void caretAn(TC_FORM_Editor& e, int position)
    {
        QTextCursor c(e.C_RE_Vetlon->document());
        c.setPosition(position);
        e.C_RE_Vetlon->setTextCursor(c);
    }
    // With no selection, `selectionStart` is simply the caret position.
    static int markierung(const TC_FORM_Editor& e) { return e.C_RE_Vetlon->textCursor().selectionStart(); }
    static QString markiert(const TC_FORM_Editor& e) { return e.C_RE_Vetlon->textCursor().selectedText(); }
    // Positions of every occurrence of `wort` in the text.
    static QVector<int> vorkommen(const TC_FORM_Editor& e, const QString& wort)
    {
        QVector<int> r;
        const QString t = e.C_RE_Vetlon->toPlainText();
        // The next search starts at p + 1, so overlapping matches count too: "aa" in "aaa" gives 0
        // and 1.
        for (int p = t.indexOf(wort); p >= 0; p = t.indexOf(wort, p + 1))
            r << p;
        return r;
    }
    // Texts of all recorded boxes, in the order they were raised.
    QStringList texte() const
    {
        QStringList r;
        for (const Box& b : meldungen.boxen)
            r << b.text;
        return r;
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    // Declared after `host`, `uhr` and `schreiber` because members are built in declaration order
    // and the engine is constructed from them.
    Auswertung engine{host, uhr, schreiber};
};

const QStringList kDreiZahnaerzte = {QStringLiteral("15.03.2024 Zahnarzt Köln"), QStringLiteral("16.03.2024 Zahnarzt Bonn"),
                                     QStringLiteral("17.03.2024 Zahnarzt Kiel")};

// Traces one full run: three finds walk through the hits, the fourth comes back to the first hit
// and ends the run, and the fifth starts a new run.
TEST_F(EditorsucheTest, DreiTrefferDannGanzerTextDannNeuerLauf)
{
    auto e = geladen(kDreiZahnaerzte);
    Editorsuche& s = *e->suche;
    const QVector<int> p = vorkommen(*e, QStringLiteral("Zahnarzt"));
    ASSERT_EQ(p.size(), 3);
    caretAn(*e, 0);
    for (int i = 0; i < 3; ++i) {
        s.C_FindDialog_EditorFind(s.C_FindDialog_Editor, QStringLiteral("Zahnarzt"), kOhne);
        EXPECT_EQ(markierung(*e), p[i]);
        EXPECT_EQ(markiert(*e), QStringLiteral("Zahnarzt"));
    }
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    // After a successful search the find-next menu action is enabled.
    EXPECT_TRUE(s.C_MItem_NaechstesSuchen->isEnabled());

    s.C_FindDialog_EditorFind(s.C_FindDialog_Editor, QStringLiteral("Zahnarzt"), kOhne);
    EXPECT_EQ(texte(), QStringList{kGanz});
    EXPECT_EQ(markierung(*e), p[2]);  // the last hit stays selected
    // -1 means no run is in progress.
    EXPECT_EQ(s.V_IN_Laufbeginn, -1);

    // The new run starts silently at the first hit: the box count stays at one.
    s.C_FindDialog_EditorFind(s.C_FindDialog_Editor, QStringLiteral("Zahnarzt"), kOhne);
    EXPECT_EQ(markierung(*e), p[0]);
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

// Caret inside the last hit: the search wraps to the top without a message, because the run
// started at the caret and has not yet returned to its first hit.
TEST_F(EditorsucheTest, SucheHinterDemLetztenTrefferBeginntVorn)
{
    auto e = geladen(kDreiZahnaerzte);
    Editorsuche& s = *e->suche;
    const QVector<int> p = vorkommen(*e, QStringLiteral("Zahnarzt"));
    caretAn(*e, p[2] + 3);
    s.C_FindDialog_EditorFind(s.C_FindDialog_Editor, QStringLiteral("Zahnarzt"), kOhne);
    EXPECT_EQ(markierung(*e), p[0]);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(EditorsucheTest, OptionenUndFehlenderText)
{
    auto e = geladen({QStringLiteral("15.03.2024 Zahnarztpraxis zahnarzt")});
    Editorsuche& s = *e->suche;
    const int wort = e->C_RE_Vetlon->toPlainText().indexOf(QStringLiteral("zahnarzt"));
    caretAn(*e, 0);
    // The sender is the find-next action, as with F3. Whole word and ignore case: "Zahnarztpraxis"
    // is skipped and the lowercase word matches.
    s.C_FindDialog_EditorFind(s.C_MItem_NaechstesSuchen, QStringLiteral("Zahnarzt"), {true, false});
    EXPECT_EQ(markierung(*e), wort);  // whole word: the compound is skipped

    caretAn(*e, 0);
    // Match case with an all-capitals term finds nothing. The not-found message appears and the
    // selection is cleared.
    s.C_FindDialog_EditorFind(s.C_MItem_NaechstesSuchen, QStringLiteral("ZAHNARZT"), {false, true});
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Die Zeichenkette \"ZAHNARZT\" wurde nicht gefunden.")});
    EXPECT_FALSE(e->C_RE_Vetlon->textCursor().hasSelection());
    EXPECT_FALSE(s.C_FindDialog_Editor->isVisible());  // F3 with the dialog closed keeps it closed
}

// Checks that text inserted by replace-all is not searched again and that hits before the caret
// are reached by wrapping.
TEST_F(EditorsucheTest, AlleErsetzenDurchLaengerenTextErsetztJedesVorkommenEinmal)
{
    auto e = geladen(kDreiZahnaerzte);
    Editorsuche& s = *e->suche;
    const QVector<int> p = vorkommen(*e, QStringLiteral("Zahnarzt"));
    caretAn(*e, p[1] - 3);  // one occurrence before the caret, two behind it
    e->C_RE_Vetlon->document()->setModified(false);
    // The replacement contains the search text, so any re-matching would show up as
    // "Zahnarztpraxispraxis".
    s.C_ReplaceDialog_EditorFind(Knopf::AlleErsetzen, QStringLiteral("Zahnarzt"), QStringLiteral("Zahnarztpraxis"), kOhne);

    EXPECT_EQ(vorkommen(*e, QStringLiteral("Zahnarztpraxis")).size(), 3);
    EXPECT_EQ(vorkommen(*e, QStringLiteral("Zahnarztpraxispraxis")).size(), 0);
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Der gesamte Text wurde durchsucht.\r\rEs wurden 3 Ersetzungen vorgenommen.")});
    // After replace-all the run state is reset, while the document is marked as changed.
    EXPECT_EQ(s.ersetzenTag, 0);
    EXPECT_EQ(s.V_IN_Ersetzungen, 0);
    EXPECT_TRUE(e->geaendert());
}

// The term occurs only in the first eight lines of the standard file, which form the protected
// info area.
TEST_F(EditorsucheTest, GeschuetzteZeilenWerdenUebersprungen)
{
    auto e = geladen(kDreiZahnaerzte);
    Editorsuche& s = *e->suche;
    const QString wort = QStringLiteral("Geburtstagsplaner");
    const QVector<int> p = vorkommen(*e, wort);
    ASSERT_FALSE(p.isEmpty());
    for (int q : p)
        ASSERT_LE(e->C_RE_Vetlon->document()->findBlock(q).blockNumber(), 7);
    const QStringList vorher = e->zeilen();

    caretAn(*e, 0);
    s.C_ReplaceDialog_EditorFind(Knopf::AlleErsetzen, wort, QStringLiteral("X"), kOhne);
    EXPECT_EQ(e->zeilen(), vorher);
    // Replace-all skips the protected hits and reports zero replacements instead of an error.
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Der gesamte Text wurde durchsucht.\r\rEs wurde keine Ersetzung vorgenommen.")});

    // A single replace on the same hit says why.
    meldungen.boxen.clear();
    caretAn(*e, 0);
    // Find-next first selects the protected hit, so that the following replace acts on it.
    s.C_ReplaceDialog_EditorFind(Knopf::Weitersuchen, wort, QStringLiteral("X"), kOhne);
    s.C_ReplaceDialog_EditorFind(Knopf::Ersetzen, wort, QStringLiteral("X"), kOhne);
    EXPECT_EQ(e->zeilen(), vorher);
    ASSERT_FALSE(meldungen.boxen.isEmpty());
    EXPECT_EQ(meldungen.boxen.first().text,
              QStringLiteral("Die ersten 8 Zeilen (der Infobereich) können nicht geändert werden!"));
}

// The first replace turns "Zahnarzt Köln" into "Arzt Köln" and selects the next "Zahnarzt".
TEST_F(EditorsucheTest, NeuerSuchbegriffBeendetDenLaufUndErsetztDieMarkierung)
{
    auto e = geladen(kDreiZahnaerzte);
    Editorsuche& s = *e->suche;
    const QVector<int> p = vorkommen(*e, QStringLiteral("Zahnarzt"));
    caretAn(*e, p[0]);
    s.C_ReplaceDialog_EditorFind(Knopf::Weitersuchen, QStringLiteral("Zahnarzt"), QStringLiteral("Arzt"), kOhne);
    s.C_ReplaceDialog_EditorFind(Knopf::Ersetzen, QStringLiteral("Zahnarzt"), QStringLiteral("Arzt"), kOhne);
    // The counter holds the replacements of the current run.
    EXPECT_EQ(s.V_IN_Ersetzungen, 1);
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    // The next "Zahnarzt" is selected; "Zahn" is found at the selection's start but the
    // selection is longer, so a new run begins.
    ASSERT_EQ(markiert(*e), QStringLiteral("Zahnarzt"));
    // Shrinks the selection to its first four characters, "Zahn", so that it matches the new term
    // exactly.
    QTextCursor c = e->C_RE_Vetlon->textCursor();
    c.setPosition(c.selectionStart());
    c.setPosition(c.position() + 4, QTextCursor::KeepAnchor);
    e->C_RE_Vetlon->setTextCursor(c);
    // A changed term ends the old run with a summary box and starts a new run that replaces the
    // current selection straight away.
    s.C_ReplaceDialog_EditorFind(Knopf::Ersetzen, QStringLiteral("Zahn"), QStringLiteral("Kiefer"), kOhne);

    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(QStringLiteral("Der Suchbegriff oder eine Suchoption wurden geändert oder die "
                                                                  "Cursorposition im Vetloneditor wurde manuell  verändert")));
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith(QStringLiteral("Für die bisherige Suche gilt:\r\rEs wurde eine Ersetzung vorgenommen.")));
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("markierte Text den Suchoptionen entspricht,")));
    // One "Kieferarzt" comes from the new run and one "Arzt Köln" from the old one, and the
    // counter now belongs to the new run.
    EXPECT_EQ(vorkommen(*e, QStringLiteral("Kieferarzt")).size(), 1);
    EXPECT_EQ(vorkommen(*e, QStringLiteral("Arzt Köln")).size(), 1);
    EXPECT_EQ(s.V_IN_Ersetzungen, 1);
    EXPECT_EQ(s.ersetzenTag, 1);  // the new run is going on: closing reports it
}

// Opening the replace dialog sets the tag to 1. Closing it before the run ends reports the early
// end and resets the tag.
TEST_F(EditorsucheTest, ErsetzenDialogOeffnenUndSchliessenMeldetVorzeitigesEnde)
{
    auto e = geladen(kDreiZahnaerzte, true);
    Editorsuche& s = *e->suche;
    s.C_MItem_ErsetzenClick();
    EXPECT_TRUE(s.C_ReplaceDialog_Editor->isVisible());
    EXPECT_EQ(s.ersetzenTag, 1);
    s.C_ReplaceDialog_Editor->close();
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Der Ersetzen-Dialog wurde vorzeitig beendet.\r\rEs wurde keine Ersetzung vorgenommen.")});
    EXPECT_EQ(s.ersetzenTag, 0);

    // Opening the find dialog takes the selection as its search text and closes the replace dialog.
    s.C_MItem_ErsetzenClick();
    QTextCursor c(e->C_RE_Vetlon->document());
    const int p = vorkommen(*e, QStringLiteral("Bonn"))[0];
    c.setPosition(p);
    c.setPosition(p + 4, QTextCursor::KeepAnchor);
    e->C_RE_Vetlon->setTextCursor(c);
    // Opening find closes replace and copies the current selection into the find field.
    s.C_MItem_SuchenNachClick();
    EXPECT_FALSE(s.C_ReplaceDialog_Editor->isVisible());
    EXPECT_TRUE(s.C_FindDialog_Editor->isVisible());
    EXPECT_EQ(s.C_FindDialog_Editor->suchtext->text(), QStringLiteral("Bonn"));
    s.C_FindDialog_Editor->close();
}

// F3 stays disabled until a first search. This test drives the real dialog buttons and the menu
// action.
TEST_F(EditorsucheTest, WeitersuchenFolgtDemOffenenDialog)
{
    auto e = geladen(kDreiZahnaerzte, true);
    Editorsuche& s = *e->suche;
    EXPECT_FALSE(s.C_MItem_NaechstesSuchen->isEnabled());
    s.C_MItem_SuchenNachClick();
    s.C_FindDialog_Editor->suchtext->setText(QStringLiteral("Bonn"));
    // Clicking the button runs the same search as calling the method directly.
    s.C_FindDialog_Editor->weitersuchen->click();
    EXPECT_EQ(markiert(*e), QStringLiteral("Bonn"));
    EXPECT_TRUE(s.C_MItem_NaechstesSuchen->isEnabled());
    EXPECT_EQ(s.C_ReplaceDialog_Editor->suchtext->text(), QStringLiteral("Bonn"));  // both dialogs share it

    // "Bonn" occurs only once, so the next F3 comes back to the run's first hit and reports the
    // whole text as searched.
    s.C_MItem_NaechstesSuchen->trigger();  // the only occurrence again: the run is over
    EXPECT_EQ(texte(), QStringList{kGanz});

    // With the replace dialog open F3 searches through it.
    s.C_MItem_ErsetzenClick();
    EXPECT_FALSE(s.C_FindDialog_Editor->isVisible());
    s.C_ReplaceDialog_Editor->suchtext->setText(QStringLiteral("Kiel"));
    // With replace open, F3 uses the replace dialog's text and copies it back into the find
    // dialog.
    s.C_MItem_NaechstesSuchen->trigger();
    EXPECT_EQ(markiert(*e), QStringLiteral("Kiel"));
    EXPECT_EQ(s.C_FindDialog_Editor->suchtext->text(), QStringLiteral("Kiel"));
    EXPECT_EQ(s.ersetzenTag, 1);
    s.C_ReplaceDialog_Editor->close();
    EXPECT_EQ(texte().last(), QStringLiteral("Der Ersetzen-Dialog wurde vorzeitig beendet.\r\rEs wurde keine Ersetzung vorgenommen."));
}

// An unexpected tag gives an error box and then the summary with an empty lead-in. The tag and run
// start are still reset.
TEST_F(EditorsucheTest, UnbekannterTagMeldetDenInternenFehlerUndSetztZurueck)
{
    auto e = geladen({});
    Editorsuche& s = *e->suche;
    s.ersetzenTag = 7;
    s.V_IN_Laufbeginn = 5;
    s.P_ErsetzenBeenden();
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("C_ReplaceDialog_Editor.Tag = 7, dieser Wert sollte nicht auftreten!"
                                                      "Bitte den Programmierer informieren."));
    EXPECT_EQ(meldungen.boxen[1].text, QStringLiteral("\r\rEs wurde keine Ersetzung vorgenommen."));
    EXPECT_EQ(s.ersetzenTag, 0);
    EXPECT_EQ(s.V_IN_Laufbeginn, -1);
}

} // namespace
} // namespace vetlon
