/*
 * Tests the check list of the entry editor and the helper that reads a block name and a line
 * number from a list entry's last parentheses. The fixture fixes the clock and points the
 * evaluation engine's storage path at a temporary folder. geladen writes the given lines there as
 * vetlon.dat and builds an editor that loads that file. Each test then runs the check through the
 * list's menu handler or the last tab, and drives the double-click handler or a real mouse event.
 * It reads the result back from the list items, the caret line, the current tab, the enabled state
 * of buttons and menu items, and the list's palette.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "editing/pruefliste.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "editing/veingabe.h"
#include "support/dialogantworten.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"

namespace vetlon {
namespace {

TEST(Prueflistenziel, LiestBlockUndZeileAusDenLetztenKlammern)
{
    struct Fall {
        QString eintrag;
        bool ok;
        QString block;
        int zeile;
    };
    const Fall faelle[] = {
        {QStringLiteral("Datum falsch (Einmalige Vetlone;42)"), true, QStringLiteral("Einmalige Vetlone"), 42},
        {QStringLiteral("Text (mit Klammer) ungültig (Geburtstage;7)"), true, QStringLiteral("Geburtstage"), 7},
        {QStringLiteral("Zeile (Ferien;0)"), true, QStringLiteral("Ferien"), 0},
        {Pruefliste::kKeineFehler, false, {}, 0},
        {QStringLiteral("ohne Ende (Ferien"), false, {}, 0},
        {QStringLiteral("ohne Semikolon (Ferien)"), false, {}, 0},
        {QStringLiteral("keine Zahl (Ferien;x)"), false, {}, 0},
    };
    for (const Fall& f : faelle) {
        QString block;
        // zeile starts at -1 so a passing case proves the call wrote it; on failure neither output
        // is compared.
        int zeile = -1;
        EXPECT_EQ(prueflistenziel(f.eintrag, block, zeile), f.ok) << f.eintrag.toStdString();
        if (f.ok) {
            EXPECT_EQ(block, f.block);
            EXPECT_EQ(zeile, f.zeile);
        }
    }
}

class PrueflisteTest : public ::testing::Test {
protected:
    // The clock is fixed at 15.03.2024 10:00, so an entry dated 15.03.2024 falls on the engine's
    // today. The storage path ends in a slash so file names can be appended to it.
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2024, 3, 15, 10, 0);
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
        engine.V_IN_Auswertungsdatum = engine.heute();
    }
    // Every call overwrites the same vetlon.dat, so a test that loads twice sees only the last
    // lines. The returned editor belongs to the caller, and whether loading succeeded is kept in
    // its V_BL_EditorDateiGeladen.
    std::unique_ptr<TC_FORM_Editor> geladen(const QStringList& zeilen)
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(zeilen));
        f.close();
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return e;
    }
    static QStringList mitEintraegen(const QStringList& eintraege)
    {
        // The entries go directly below the one-time block's header line in the given order. With
        // the header at index k, two entries land at k+1 and k+2, and the lines after them shift
        // down.
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        const int kopf = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        for (int i = 0; i < eintraege.size(); ++i)
            z.insert(kopf + 1 + i, eintraege[i]);
        return z;
    }
    // Reads the texts of the error list in row order, so tests can compare them with a plain
    // string list.
    static QStringList listeninhalt(const TC_FORM_Editor& e)
    {
        QStringList r;
        for (int i = 0; i < e.C_LSBX_Fehler->count(); ++i)
            r << e.C_LSBX_Fehler->item(i)->text();
        return r;
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    // Declared after host, uhr and schreiber because members are built in declaration order and
    // the engine is constructed from those three.
    Auswertung engine{host, uhr, schreiber};
};

// A file without findings shows only the no-errors text, hides the text field and disables new and
// replace while copy stays enabled. Double-clicking that text keeps the list shown and leaves the
// lines unchanged.
TEST_F(PrueflisteTest, FehlerfreierTextZeigtDieLeermeldungUndDoppelklickTutNichts)
{
    auto e = geladen(mitEintraegen({QStringLiteral("15.03.2024 Zahnarzt")}));
    const QStringList vorher = e->zeilen();
    e->C_TC_Vetlonblock->setCurrentIndex(e->C_TC_Vetlonblock->count() - 1);  // the tab starts the check

    EXPECT_EQ(listeninhalt(*e), QStringList{Pruefliste::kKeineFehler});
    EXPECT_TRUE(e->pruefliste->zeigt());
    EXPECT_FALSE(e->C_RE_Vetlon->isVisibleTo(e.get()));
    EXPECT_FALSE(e->C_PSBT_neu->isEnabled());
    EXPECT_FALSE(e->suche->C_MItem_Ersetzen->isEnabled());
    EXPECT_TRUE(e->C_TBu_kopieren->isEnabled());
    EXPECT_EQ(e->zeilen(), vorher);
    EXPECT_TRUE(host.pruefliste.isEmpty());  // the main host never sees the list

    e->C_LSBX_Fehler->setCurrentRow(0);
    e->pruefliste->C_LSBX_FehlerDblClick(e->C_LSBX_Fehler);
    EXPECT_TRUE(e->pruefliste->zeigt());
}

TEST_F(PrueflisteTest, BefundeNennenIhreZeileUndDerSprungFuehrtDorthin)
{
    // 31.02.2024 is not a real date, so it is the one line expected to produce a finding.
    auto e = geladen(mitEintraegen({QStringLiteral("15.03.2024 Zahnarzt"), QStringLiteral("31.02.2024 kein Tag")}));
    const int falsch = e->zeilen().indexOf(QStringLiteral("31.02.2024 kein Tag"));
    // The engine's line list gets a marker first, so the test can show that running the check does
    // not replace it.
    engine.V_SL_Vetlondatei = {QStringLiteral("bleibt")};
    e->pruefliste->C_MItem_AufFehlerUeberpruefenClick();

    const QStringList liste = listeninhalt(*e);
    ASSERT_EQ(liste.size(), 1) << liste.join(u'|').toStdString();
    QString block;
    int zeile = 0;
    ASSERT_TRUE(prueflistenziel(liste[0], block, zeile));
    // The finding counts lines from 1 while indexOf counts from 0, hence falsch + 1.
    EXPECT_EQ(zeile, falsch + 1);
    EXPECT_EQ(engine.V_SL_Vetlondatei, QStringList{QStringLiteral("bleibt")});  // the display's lines stay

    int geaendert = 0;
    // Each entry dialog that opens would be counted and then rejected. A count of 0 after the jump
    // shows that a plain double-click does not open it.
    const auto antworten = dialogeBeantworten<TC_FORM_VEingabe>([&](TC_FORM_VEingabe&) {
        ++geaendert;
        return int(QDialog::Rejected);
    });
    e->C_LSBX_Fehler->setCurrentRow(0);
    e->pruefliste->C_LSBX_FehlerDblClick(e->C_LSBX_Fehler);
    EXPECT_FALSE(e->pruefliste->zeigt());
    EXPECT_EQ(e->caretZeile(), falsch);
    // After the jump the list is hidden, the caret sits on the 0-based line, and the tab widget
    // shows index 13.
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 13);  // the one-time block
    EXPECT_EQ(geaendert, 0);
    EXPECT_TRUE(e->C_PSBT_neu->isEnabled());
    EXPECT_EQ(e->zeilen().indexOf(QStringLiteral("31.02.2024 kein Tag")), falsch);  // no empty line was added
}

TEST_F(PrueflisteTest, StrgKlickOeffnetDenAenderndialogNurAufEinerEintragszeile)
{
    auto e = geladen(mitEintraegen({QStringLiteral("15.03.2024 Zahnarzt")}));
    const int eintrag = e->zeilen().indexOf(QStringLiteral("15.03.2024 Zahnarzt"));
    int geaendert = 0;
    const auto antworten = dialogeBeantworten<TC_FORM_VEingabe>([&](TC_FORM_VEingabe&) {
        ++geaendert;
        return int(QDialog::Rejected);
    });
    struct Fall {
        QString eintrag;
        int zielzeile;  // 0-based
        int aenderungen;
    };
    const Fall faelle[] = {
        {QStringLiteral("Fehler (Einmalige Vetlone;%1)").arg(eintrag + 1), eintrag, 1},
        {QStringLiteral("Fehler (Einmalige Vetlone;%1)").arg(eintrag), eintrag - 1, 0},  // the header line
        {QStringLiteral("Fehler (Dateianfang;0)"), 0, 0},                                  // at least line 1
        {QStringLiteral("Fehler (Dateianfang;-5)"), 0, 0},
    };
    for (const Fall& f : faelle) {
        geaendert = 0;
        // Every case first runs the check so the list is in its shown state, then swaps in one
        // hand-made item.
        e->pruefliste->C_MItem_AufFehlerUeberpruefenClick();
        e->C_LSBX_Fehler->clear();
        e->C_LSBX_Fehler->addItem(f.eintrag);
        e->C_LSBX_Fehler->setCurrentRow(0);
        // Here the sender is nullptr, not the list widget; the table expects this call to open the
        // change dialog on an entry line.
        e->pruefliste->C_LSBX_FehlerDblClick(nullptr);
        EXPECT_EQ(e->caretZeile(), f.zielzeile) << f.eintrag.toStdString();
        EXPECT_EQ(geaendert, f.aenderungen) << f.eintrag.toStdString();
    }

    // The mouse: Ctrl+click on the item does the same.
    geaendert = 0;
    // The editor is shown so the list is laid out and visualItemRect returns a real position for
    // the click.
    e->show();
    e->pruefliste->C_MItem_AufFehlerUeberpruefenClick();
    e->C_LSBX_Fehler->clear();
    e->C_LSBX_Fehler->addItem(faelle[0].eintrag);
    const QPoint mitte = e->C_LSBX_Fehler->visualItemRect(e->C_LSBX_Fehler->item(0)).center();
    // A left-button release with Ctrl held, sent to the viewport, the widget that receives a
    // list's mouse input. It should jump to the entry and open the change dialog once, like the
    // table's first row.
    QMouseEvent klick(QEvent::MouseButtonRelease, mitte, e->C_LSBX_Fehler->viewport()->mapToGlobal(mitte), Qt::LeftButton,
                      Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(e->C_LSBX_Fehler->viewport(), &klick);
    EXPECT_EQ(e->caretZeile(), eintrag);
    EXPECT_EQ(geaendert, 1);
}

// Runs twice, once with the one-time block's end marker misspelled as "@ende" and once with it
// removed. The check must write "@ E N D E" back at the same index and leave all lines above it as
// they were. It must also mark the editor as changed and report one finding whose jump lands on
// the repaired line.
TEST_F(PrueflisteTest, ReparaturenLandenImTextUndDerSprungTrifftDieReparierteZeile)
{
    const QString ende = QStringLiteral("@ E N D E");
    for (const bool fehlt : {false, true}) {
        QStringList z = mitEintraegen({QStringLiteral("15.03.2024 Zahnarzt")});
        const int kopf = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        // The search starts at the block header, so the end marker of the one-time block is found
        // and not one from an earlier block.
        const int endeZeile = z.indexOf(ende, kopf);
        ASSERT_GT(endeZeile, kopf);
        if (fehlt)
            z.removeAt(endeZeile);
        else
            z[endeZeile] = QStringLiteral("@ende");
        auto e = geladen(z);
        e->pruefliste->C_MItem_AufFehlerUeberpruefenClick();

        const QStringList liste = listeninhalt(*e);
        ASSERT_EQ(liste.size(), 1) << liste.join(u'|').toStdString();
        // If the marker was removed, the repair inserts a line. A file of n lines then has n + 1
        // lines, while a misspelled marker keeps n.
        EXPECT_EQ(e->zeilen().size(), z.size() + (fehlt ? 1 : 0));
        EXPECT_EQ(e->zeilen().value(endeZeile), ende);
        EXPECT_EQ(e->zeilen().mid(0, endeZeile), z.mid(0, endeZeile));
        EXPECT_TRUE(e->geaendert());

        e->C_LSBX_Fehler->setCurrentRow(0);
        e->pruefliste->C_LSBX_FehlerDblClick(e->C_LSBX_Fehler);
        EXPECT_EQ(e->caretZeile(), endeZeile) << liste[0].toStdString();
        EXPECT_TRUE(e->suche->C_MItem_SuchenNach->isEnabled());
    }
}

// The colour dialog must open at the given preset. Accepting a new colour sets it as the list's
// Base palette colour, brings the text field back, hides the list and moves the check from the
// system item to the personal item.
TEST_F(PrueflisteTest, HintergrundfarbeDerListeLaesstDenTextImVordergrund)
{
    auto e = geladen(mitEintraegen({}));
    e->show();
    Pruefliste& p = *e->pruefliste;
    auto farbwahl = dialogeBeantworten<QColorDialog>([](QColorDialog& d) {
        EXPECT_EQ(d.currentColor(), QColor(0xDB, 0xDB, 0xDB));
        d.setCurrentColor(QColor(0, 255, 0));
        return int(QDialog::Accepted);
    });
    p.C_MItem_Hintergrund_persoenlichPrueflisteClick();
    EXPECT_TRUE(e->C_RE_Vetlon->isVisible());
    EXPECT_FALSE(p.zeigt());
    EXPECT_EQ(e->C_LSBX_Fehler->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_TRUE(p.C_MItem_Hintergrund_persoenlichPruefliste->isChecked());
    EXPECT_FALSE(p.C_MItem_Hintergrund_WindowsPruefliste->isChecked());

    // The system colour and back: the personal colour returns.
    p.C_MItem_Hintergrund_WindowsPruefliste->trigger();
    EXPECT_TRUE(p.C_MItem_Hintergrund_WindowsPruefliste->isChecked());
    EXPECT_FALSE(p.C_MItem_Hintergrund_persoenlichPruefliste->isChecked());
    EXPECT_NE(e->C_LSBX_Fehler->palette().color(QPalette::Base), QColor(0, 255, 0));
    p.C_MItem_Hintergrund_WindowsPruefliste->trigger();
    EXPECT_EQ(e->C_LSBX_Fehler->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_TRUE(p.C_MItem_Hintergrund_persoenlichPruefliste->isChecked());

    // Cancel changes nothing.
    farbwahl = dialogeBeantworten<QColorDialog>([](QColorDialog& d) {
        d.setCurrentColor(QColor(255, 0, 0));
        return int(QDialog::Rejected);
    });
    p.C_MItem_Hintergrund_persoenlichPruefliste->trigger();
    EXPECT_TRUE(p.C_MItem_Hintergrund_persoenlichPruefliste->isChecked());
    EXPECT_EQ(e->C_LSBX_Fehler->palette().color(QPalette::Base), QColor(0, 255, 0));
}

} // namespace
} // namespace vetlon
