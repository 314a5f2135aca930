#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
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
#include "support/skriptmeldungen.h"
#include "support/testhost.h"

namespace vetlon {
namespace {

const QString& K(int block) { return V_ST_Blocksyntax[size_t(block)]; }

class LoeschenEngine : public ::testing::Test {
protected:
    void SetUp() override { uhr.setzen(2023, 3, 10, 10, 0); }
    FesteUhr uhr;
    TestHost host;
    Auswertung engine{host, uhr};
    const int D = tagAusJMT(2023, 3, 10);
};

TEST_F(LoeschenEngine, ZeitraumBisOderAbDemAusgewaehltenTag)
{
    struct Fall {
        int bereich;
        int block;
        QString zeile;
        QString neu;  // empty: the line goes
    };
    const std::vector<Fall> faelle = {
        {3, 2, "Mo Sport", "Mo ~11.03.2023-31.12.9998~ Sport"},
        {3, 2, "Mo ~F~ Sport", "Mo ~F~ ~11.03.2023-31.12.9998~ Sport"},
        {4, 2, "Mo Sport", "Mo ~01.01.1800-09.03.2023~ Sport"},
        {3, 2, "Mo ~01.01.2023-09.03.2023~ Sport", ""},
        {3, 2, "Mo ~01.06.2023-30.06.2023~ Sport", "Mo ~01.06.2023-30.06.2023~ Sport"},
        {3, 2, "Mo ~01.01.2023-31.12.2023~ Sport", "Mo ~11.03.2023-31.12.2023~ Sport"},
        {4, 2, "Mo ~01.01.2023-31.12.2023~ Sport", "Mo ~01.01.2023-09.03.2023~ Sport"},
        {4, 2, "Mo ~01.01.2022-31.12.2022~ Sport", "Mo ~01.01.2022-31.12.2022~ Sport"},
        {4, 2, "Mo ~10.03.2023-31.12.2023~ Sport", ""},
        // an unreadable period counts as none; the new one goes in front of it
        {4, 2, "Mo ~31.02.2023-31.12.2023~ Sport", "Mo ~01.01.1800-09.03.2023~ ~31.02.2023-31.12.2023~ Sport"},
        {3, 7, "24.12 Fest", "24.12 ~11.03.2023-31.12.9998~ Fest"},
        {4, 2, "Mo ~11.03.2023-31.12.9998~ ~-10.03.2023-~ Sport", ""},
    };
    for (const Fall& f : faelle) {
        QString neu;
        const bool bleibt = zeitraumKuerzen(engine, f.zeile, f.block, f.bereich, D, neu);
        EXPECT_EQ(bleibt, !f.neu.isEmpty()) << f.zeile.toStdString();
        if (bleibt)
            EXPECT_EQ(neu, f.neu) << f.zeile.toStdString();
    }
}

TEST_F(LoeschenEngine, AusnahmetagWirdAnDerRichtigenStelleErgaenzt)
{
    struct Fall {
        int block;
        QString zeile, erwartet;
    };
    const std::vector<Fall> faelle = {
        {2, "Mo Sport", "Mo ~-10.03.2023-~ Sport"},
        {9, "1.Mo 03 ~+02~ ~F~ ~01.01.2022-31.12.2024~ ~08:00~ ~05~ Text",
         "1.Mo 03 ~+02~ ~F~ ~01.01.2022-31.12.2024~ ~08:00~ ~05~ ~-10.03.2023-~ Text"},
        {9, "~1.Mo 03 ~+02~ Text", "~1.Mo 03 ~+02~ ~-10.03.2023-~ Text"},
        {9, "1.Mo 03 Text", "1.Mo 03 ~-10.03.2023-~ Text"},
        {10, "01.01.2023 14 ~F~ Text", "01.01.2023 14 ~F~ ~-10.03.2023-~ Text"},
        // an existing field is rewritten sorted
        {2, "Mo ~-17.03.2023,01.03.2023-~ Sport", "Mo ~-01.03.2023,10.03.2023,17.03.2023-~ Sport"},
        // six days, the earliest past: it makes room
        {2, "Mo ~-01.03.2023,20.03.2023,21.03.2023,22.03.2023,23.03.2023,24.03.2023-~ x",
         "Mo ~-10.03.2023,20.03.2023,21.03.2023,22.03.2023,23.03.2023,24.03.2023-~ x"},
    };
    for (const Fall& f : faelle) {
        const Ausnahmeergebnis r = ausnahmetagErgaenzen(engine, f.zeile, "10.03.2023", f.block, D);
        EXPECT_TRUE(r.ok) << f.zeile.toStdString();
        EXPECT_FALSE(r.vorhanden);
        EXPECT_EQ(r.zeile, f.erwartet);
    }
    const Ausnahmeergebnis schon = ausnahmetagErgaenzen(engine, "Mo ~-10.03.2023-~ x", "10.03.2023", 2, D);
    EXPECT_TRUE(schon.ok);
    EXPECT_TRUE(schon.vorhanden);
    const Ausnahmeergebnis voll = ausnahmetagErgaenzen(
        engine, "Mo ~-10.03.2023,20.03.2023,21.03.2023,22.03.2023,23.03.2023,24.03.2023-~ x", "11.03.2023", 2, D);
    EXPECT_FALSE(voll.ok);
}

TEST(LoeschenTage, SortiertNachDatumOhneDoppelte)
{
    QStringList t = {"05.01.2024", "31.12.2023", "05.01.2024", "01.02.2023"};
    ausnahmetageSortieren(t);
    EXPECT_EQ(t, (QStringList{"01.02.2023", "31.12.2023", "05.01.2024"}));
}

TEST(LoeschenBlock, BereichUndFehler)
{
    QStringList z;
    for (int i = 0; i < 8; ++i)
        z << QStringLiteral("* Kopf %1").arg(i);
    // 8, 9 comments; 10 header; 11-13 lines; 14 end; 15 stray end; 16 empty block
    z << "* K1" << "* K2" << K(2) << "Mo a" << "" << "* c" << kEndeZeile << kEndeZeile << K(7) << kEndeZeile
      << K(12) << "01.01.2024 x" << K(6);
    struct Fall {
        int caret;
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
    EXPECT_FALSE(blockbereich({"x", kEndeZeile}, 1, true).fehler.isEmpty());
}

// ---- the editor command ------------------------------------------------------------------------------

class LoeschenEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2023, 3, 10, 10, 0);
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        z.insert(z.indexOf(K(12)) + 1, "12.03.2023 Zahnarzt");
        z.insert(z.indexOf(K(2)) + 1, "Mo Sport");
        z.insert(z.indexOf(K(2)), "* Sportkommentar");
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
        f.close();
        e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        e->loeschen->bereichsdialog = [this](const Loeschdialogdaten& d) {
            dialog.push_back(d);
            return bereich;
        };
    }
    void caret(int zeile)
    {
        e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(zeile)));
    }
    int zeile(const QString& text) const { return e->zeilen().indexOf(text); }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    Auswertung engine{host, uhr};
    std::unique_ptr<TC_FORM_Editor> e;
    std::vector<Loeschdialogdaten> dialog;
    int bereich = 0;
};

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
    e->C_RE_Vetlon->textCursor().insertText("   \n");
    caret(zeile("   "));
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen().size(), n);
    EXPECT_TRUE(meldungen.boxen.isEmpty());

    QTextCursor c(e->C_RE_Vetlon->document());
    c.movePosition(QTextCursor::End);
    if (!c.block().text().isEmpty()) {
        c.insertText("\n");
    }
    e->C_RE_Vetlon->setTextCursor(c);
    const QStringList vorher = e->zeilen();
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen(), vorher);
    EXPECT_EQ(meldungen.texte(), QStringList{"Die letzte leere Zeile kann mit dieser Funktion nicht  gelöscht werden. "
                                             "Sie muss auch nicht gelöscht werden."});
}

TEST_F(LoeschenEditor, GanzerBlockMitKommentarAmKopf)
{
    caret(zeile(K(2)));
    meldungen.antworten = {IDYES};
    e->loeschen->C_PSBT_loeschenClick();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.contains("Vetlonblock Wöchentliche Vetlone inklusive 1 Vetlon(e)"));
    EXPECT_EQ(zeile(K(2)), -1);
    EXPECT_EQ(zeile("Mo Sport"), -1);
    EXPECT_EQ(zeile("* Sportkommentar"), -1);
    EXPECT_NE(zeile(K(1)), -1);
    EXPECT_NE(zeile(K(3)), -1);
}

TEST_F(LoeschenEditor, WiederholenderVetlonNachBereich)
{
    const int n = zeile("Mo Sport");
    caret(n);
    bereich = 0;  // Cancel
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen()[n], "Mo Sport");
    ASSERT_EQ(dialog.size(), 1u);
    EXPECT_EQ(dialog[0].text, "Mo Sport");
    EXPECT_EQ(dialog[0].blockname, "Wöchentliche Vetlone");
    EXPECT_TRUE(dialog[0].sichtbar);

    bereich = 1;  // today as exception day
    caret(n);
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen()[n], "Mo ~-10.03.2023-~ Sport");
    bereich = 3;
    caret(n);
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(e->zeilen()[n], "Mo ~11.03.2023-31.12.9998~ ~-10.03.2023-~ Sport");
    bereich = 4;  // nothing before today is left: the line goes
    caret(n);
    e->loeschen->C_PSBT_loeschenClick();
    EXPECT_EQ(zeile("Mo ~11.03.2023-31.12.9998~ ~-10.03.2023-~ Sport"), -1);
    EXPECT_EQ(e->zeilen()[n], kEndeZeile);
}

TEST(LoeschenDialog, VorauswahlUndFerien)
{
    TC_FORM_Loeschen sichtbar({"", "Mo Sport", "Wöchentliche Vetlone", false, true});
    EXPECT_TRUE(sichtbar.C_RDBT_2Alle->isChecked());
    EXPECT_EQ(sichtbar.tag(), 2);
    EXPECT_EQ(sichtbar.C_STTX_RDBT1->text(), "Das heutige Vorkommen des Vetlons löschen (sofern vorhanden).");
    sichtbar.C_STTX_RDBT4->klicken();
    EXPECT_EQ(sichtbar.tag(), 4);

    TC_FORM_Loeschen ferien({"deaktivierte ", "Ostern", "Ferien", true, false});
    EXPECT_TRUE(ferien.C_RDBT_1Ausgewaehlt->isChecked());
    EXPECT_EQ(ferien.tag(), 1);
    EXPECT_FALSE(ferien.C_RDBT_3bisHeute->isEnabled());
    EXPECT_FALSE(ferien.C_RDBT_4abHeute->isEnabled());
    EXPECT_EQ(ferien.C_STTX_RDBT2->text(), "Der vollständige Ferienvetlon.");
    EXPECT_EQ(ferien.C_LB_Einleitung->text(), "Der deaktivierte Vetlon");
    EXPECT_EQ(ferien.C_EDTX_Vetlontext->text(), "Ostern");
}

} // namespace
} // namespace vetlon
