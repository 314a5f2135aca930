/*
 * Tests for the block colour dialog: its colour lists, buttons and code loading, and how the main
 * window's menu and toolbar commands use it. The fixture's farbwahl installs an automatic answer
 * that acts in the dialog and then closes it with a chosen result, and counts each answer in
 * aufrufe. geladeneAnzeige stages a stale display so a test can tell whether the result list was
 * output again. After each command, the tests compare the engine's options, the ini text and the
 * display text.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "mainwindow/haupt.h"
#include "mainwindow/vetlonblock.h"
#include "dialogs/vetlonblockfarbe.h"
#include "support/fenstertest.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"

namespace vetlon {
namespace {

class VetlonblockfarbeTest : public FensterTest {
protected:

    // EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros only work in functions
    // returning void.
    std::unique_ptr<TC_FORM_Haupt> fenster()
    {
        auto h = neuesFenster();
        befehle = h->findChild<Blockbefehle*>();
        EXPECT_NE(befehle, nullptr);
        return h;
    }
    // The user's part: `tun` acts in the dialog, then it ends with `ergebnis`.
    void farbwahl(std::function<void(TC_FORM_Vetlonblockfarbe&)> tun, int ergebnis)
    {
        // The lambda copies tun and ergebnis and captures this, so it can count calls in aufrufe.
        // A test compares aufrufe with the number of times it triggered a command.
        antwort = std::make_unique<Dauerantwort<TC_FORM_Vetlonblockfarbe>>([=, this](TC_FORM_Vetlonblockfarbe& d) {
            ++aufrufe;
            if (tun)
                tun(d);
            // done ends the dialog's modal run with ergebnis, so the caller sees Accepted or
            // Rejected as if a button had been pressed.
            d.done(ergebnis);
        });
    }
    // Pretends a loaded file whose display shows something else than the result list.
    static void geladeneAnzeige(TC_FORM_Haupt& h)
    {
        // The file counts as loaded, and the result list holds one Ferien row whose text differs
        // from the display's "veraltet".
        h.engine().V_BL_DateiGeladen = true;
        V_RD_VetlonM r;
        r.text = QStringLiteral("Heute ist Ferienbeginn");
        r.block = AnzeigeFerien;
        h.engine().V_RD_Vetlonliste = {r};
        h.C_RE_VetlonAnzeige->setPlainText(QStringLiteral("veraltet"));
    }

    Blockbefehle* befehle = nullptr;
    int aufrufe = 0;
    std::unique_ptr<Dauerantwort<TC_FORM_Vetlonblockfarbe>> antwort;
};

TEST_F(VetlonblockfarbeTest, JedeListeHatIhrenBlockUndAchtzehnFarben)
{
    TC_FORM_Vetlonblockfarbe d;
    const Anzeigetabelle<const char*> namen{{"C_CMBX_Geburtstage", "C_CMBX_Namenstage", "C_CMBX_Woechentliche",
                             "C_CMBX_Zweiwoechentliche", "C_CMBX_Vierwoechentliche", "C_CMBX_Sechswoechentliche",
                             "C_CMBX_Monatliche", "C_CMBX_Jaehrliche", "C_CMBX_Seit_x_Jahren", "C_CMBX_X_wo_tag",
                             "C_CMBX_alle_x_Tage", "C_CMBX_Ferien", "C_CMBX_Einmalige", "C_CMBX_Ostern",
                             "C_CMBX_Advent", "C_CMBX_Feiertage", "C_CMBX_Mondphasen", "C_CMBX_Jahreszeiten",
                             "C_CMBX_Tipps", "C_CMBX_Biorhythmus", "C_CMBX_Todestage", "C_CMBX_Alle_x_Monate"}};
    const QStringList farben{"Standardfarbe", "Schwarz", "Dunkelrot", "Grün",   "Olivgrün", "Marineblau",
                             "Purpur",        "Blaugrün", "Grau",     "Silber", "Rot",      "Gelbgrün",
                             "Gelb",          "Blau",    "Violett",   "Aquamarin", "Weiß",  "Orange"};
    // namen is indexed by Anzeigeblock, so each block is checked against its own list by
    // objectName. Each list must hold the eighteen colour names in this order.
    for (Anzeigeblock art : kAlleAnzeigebloecke) {
        auto* liste = d.findChild<Farbliste*>(QLatin1String(namen[art]));
        ASSERT_NE(liste, nullptr) << namen[art];
        // Each list's tag must match its block's number, and d.listen must hold that same widget
        // for the block.
        EXPECT_EQ(tagVon(liste), blocknummer(art));
        EXPECT_EQ(d.listen[art], liste);
        QStringList eintraege;
        for (int i = 0; i < liste->count(); ++i)
            eintraege << liste->itemText(i);
        EXPECT_EQ(eintraege, farben) << namen[art];
    }
    EXPECT_EQ(d.listen[AnzeigeFerien]->toolTip(), QStringLiteral("Standardfarbe für den Vetlonblock Ferien festlegen"));
    EXPECT_EQ(d.listen[AnzeigeTipps]->toolTip(), QStringLiteral("Standardfarbe für die Tipps in Vetlon festlegen"));
    // The Geburtstage list starts with the focus.
    EXPECT_EQ(d.focusWidget(), d.listen[AnzeigeGeburtstage]);
}

TEST_F(VetlonblockfarbeTest, KnoepfeBeendenMitIhremErgebnis)
{
    for (const auto& [knopf, ergebnis] : {std::pair{&TC_FORM_Vetlonblockfarbe::C_PSBT_Ok, int(QDialog::Accepted)},
                                          std::pair{&TC_FORM_Vetlonblockfarbe::C_PSBT_Abbruch, int(QDialog::Rejected)}}) {
        TC_FORM_Vetlonblockfarbe d;
        // A zero-delay timer fires only once exec's event loop runs, so the click happens inside
        // the modal dialog. The init-capture copies the binding because structured bindings cannot
        // be captured directly before C++20.
        QTimer::singleShot(0, &d, [&d, knopf = knopf] { (d.*knopf)->click(); });
        EXPECT_EQ(d.exec(), ergebnis);
    }
}

TEST_F(VetlonblockfarbeTest, ListenZeigenDieCodesUndStandardSetztAlleZurueck)
{
    TC_FORM_Vetlonblockfarbe d;
    Anzeigetabelle<int> codes{};
    codes[AnzeigeGeburtstage] = 3;
    codes[AnzeigeAlleXMonate] = 17;
    codes[AnzeigeSechswoechentlich] = 40;  // damaged settings: shown, and kept on OK, as the standard colour
    // A negative code is shown as index 0, like the out-of-range 40. Blocks left at 0, such as
    // Namenstage, also show index 0.
    codes[AnzeigeMonatlich] = -1;
    d.laden(codes);
    EXPECT_EQ(d.listen[AnzeigeGeburtstage]->currentIndex(), 3);
    EXPECT_EQ(d.listen[AnzeigeAlleXMonate]->currentIndex(), 17);
    EXPECT_EQ(d.listen[AnzeigeSechswoechentlich]->currentIndex(), 0);
    EXPECT_EQ(d.listen[AnzeigeMonatlich]->currentIndex(), 0);
    EXPECT_EQ(d.listen[AnzeigeNamenstage]->currentIndex(), 0);
    Anzeigetabelle<int> zurueck{};
    // Filling with 99 makes any entry that uebernehmen does not write stay visibly wrong.
    zurueck.werte.fill(99);
    d.uebernehmen(zurueck);
    EXPECT_EQ(zurueck[AnzeigeGeburtstage], 3);
    EXPECT_EQ(zurueck[AnzeigeSechswoechentlich], 0);
    EXPECT_EQ(zurueck[AnzeigeAlleXMonate], 17);

    // Standard sets every list to index 0. Every entry in zurueck, including those still at 99,
    // must then read back as 0.
    d.C_PSBT_Standard->click();
    d.uebernehmen(zurueck);
    for (int c : zurueck)
        EXPECT_EQ(c, 0);
}

TEST_F(VetlonblockfarbeTest, OkSpeichertDieCodesUndGibtAusOhneNeueAuswertung)
{
    {
        auto h = fenster();
        // The dialog must start with the option's code, 5, selected in the Einmalig list.
        h->engine().optionen.V_IN_Blockfarbcode[AnzeigeEinmalig] = 5;
        geladeneAnzeige(*h);
        farbwahl(
            [](TC_FORM_Vetlonblockfarbe& d) {
                EXPECT_EQ(d.listen[AnzeigeEinmalig]->currentIndex(), 5);
                d.listen[AnzeigeFerien]->setCurrentIndex(13);
            },
            QDialog::Accepted);
        h->C_MItem_Vetlonblockfarbe->trigger();
        EXPECT_EQ(aufrufe, 1);
        EXPECT_EQ(h->engine().optionen.V_IN_Blockfarbcode[AnzeigeFerien], 13);
        EXPECT_EQ(h->engine().optionen.V_IN_Blockfarbcode[AnzeigeEinmalig], 5);
        // The settings file uses CRLF line ends. The entry 11=13 carries the Ferien choice made in
        // the dialog.
        EXPECT_TRUE(ini().contains("[VBlockfarbe]\r\n"));
        EXPECT_TRUE(ini().contains("11=13\r\n"));
        // The same result list is output again.
        ASSERT_EQ(h->engine().V_RD_Vetlonliste.size(), 1);
        // The display is rewritten from the unchanged one-row list, replacing "veraltet", which
        // shows output without a new evaluation.
        EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), QStringLiteral("Heute ist Ferienbeginn"));
    }
    // A fresh window must read back both codes from the saved settings.
    auto neu = fenster();
    neu->show();
    EXPECT_EQ(neu->engine().optionen.V_IN_Blockfarbcode[AnzeigeFerien], 13);
    EXPECT_EQ(neu->engine().optionen.V_IN_Blockfarbcode[AnzeigeEinmalig], 5);
}

TEST_F(VetlonblockfarbeTest, AbbrechenSpeichertNichtsGibtAberAus)
{
    auto h = fenster();
    h->engine().optionen.V_IN_Blockfarbcode[AnzeigeGeburtstage] = 10;
    geladeneAnzeige(*h);
    const QByteArray iniVorher = ini();
    // Standard is clicked but the dialog is rejected, so option 10 must stay and the ini bytes
    // must not change.
    farbwahl([](TC_FORM_Vetlonblockfarbe& d) { d.C_PSBT_Standard->click(); }, QDialog::Rejected);
    // The toolbar action opens the same dialog as the menu item.
    h->C_TBu_VbFarbe->trigger();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(h->engine().optionen.V_IN_Blockfarbcode[AnzeigeGeburtstage], 10);
    EXPECT_EQ(ini(), iniVorher);
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), QStringLiteral("Heute ist Ferienbeginn"));

    // Without a loaded file there is nothing to output.
    h->engine().V_BL_DateiGeladen = false;
    h->C_RE_VetlonAnzeige->setPlainText(QStringLiteral("veraltet"));
    // With V_BL_DateiGeladen false, cancelling must leave the stale text in place.
    h->C_TBu_VbFarbe->trigger();
    EXPECT_EQ(h->C_RE_VetlonAnzeige->toPlainText(), QStringLiteral("veraltet"));
}

TEST_F(VetlonblockfarbeTest, StandardDannOkSetztJedenBlockAufNull)
{
    auto h = fenster();
    // blocknummer modulo 18 gives each block a valid code from 0 to 17, mostly non-zero, so a
    // reset to 0 is visible.
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        h->engine().optionen.V_IN_Blockfarbcode[art] = blocknummer(art) % 18;
    farbwahl([](TC_FORM_Vetlonblockfarbe& d) { d.C_PSBT_Standard->click(); }, QDialog::Accepted);
    h->C_MItem_Vetlonblockfarbe->trigger();
    for (int c : h->engine().optionen.V_IN_Blockfarbcode)
        EXPECT_EQ(c, 0);
    // The ini keys run from 0 to 21, one per block, and all are written as 0.
    EXPECT_TRUE(ini().contains("0=0\r\n1=0\r\n"));
    EXPECT_TRUE(ini().contains("21=0\r\n"));
}

TEST_F(VetlonblockfarbeTest, ListenNehmenDieFarbenDerAnzeige)
{
    auto h = fenster();
    QPalette anzeige = h->C_RE_VetlonAnzeige->palette();
    anzeige.setColor(QPalette::Base, QColor(0xB0, 0xFF, 0xFF));
    anzeige.setColor(QPalette::Text, QColor(0x80, 0, 0));
    h->C_RE_VetlonAnzeige->setPalette(anzeige);
    // The lists take the display's Base and Text colours only while the dialog-window option is
    // checked. Otherwise both colours must differ.
    for (bool dialogfenster : {true, false}) {
        h->C_MItem_Dialogfenster->setChecked(dialogfenster);
        farbwahl(
            [&](TC_FORM_Vetlonblockfarbe& d) {
                const QPalette p = d.listen[AnzeigeTipps]->palette();
                EXPECT_EQ(p.color(QPalette::Base) == anzeige.color(QPalette::Base), dialogfenster);
                EXPECT_EQ(p.color(QPalette::Text) == anzeige.color(QPalette::Text), dialogfenster);
            },
            QDialog::Rejected);
        h->C_MItem_Vetlonblockfarbe->trigger();
    }
    // One answer per loop pass, two in all.
    EXPECT_EQ(aufrufe, 2);
}

TEST_F(VetlonblockfarbeTest, EintragZeigtFarbfeldUndMarkierung)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    struct Fall {
        int code;
        bool markiert;
        QColor feld;
        QColor hinten;
    };
    const Fall faelle[] = {
        {10, false, QColor(255, 0, 0), Qt::white},          // Rot
        {17, true, QColor(255, 128, 0), QColor(0, 0, 128)}, // Orange, selected
        {0, false, QColor(0xFF, 0xFB, 0xF0), Qt::white},    // the standard colour's own field
    };
    for (const Fall& f : faelle) {
        // The green fill makes any pixel the drawing leaves untouched fail the background checks.
        QImage bild(140, 18, QImage::Format_RGB32);
        bild.fill(Qt::green);
        {
            // The painter is scoped so that painting ends before the pixels are read.
            QPainter p(&bild);
            farbeintragZeichnen(p, QRect(0, 0, 140, 18), f.code, farbnamen()[f.code], f.markiert, palette);
        }
        // The point (15, 9) lies inside the colour field. Code 0 has its own field colour there,
        // not the background.
        EXPECT_EQ(bild.pixelColor(15, 9), f.feld) << f.code;
        // The frame: one pixel in from the left edge, the top and the bottom, ending at x = 30.
        EXPECT_EQ(bild.pixelColor(1, 9), QColor(Qt::black));
        EXPECT_EQ(bild.pixelColor(30, 9), QColor(Qt::black));
        EXPECT_EQ(bild.pixelColor(15, 1), QColor(Qt::black));
        EXPECT_EQ(bild.pixelColor(15, 16), QColor(Qt::black));
        // These points lie outside the frame: the edge column, the top and bottom rows, just right
        // of the frame and the far corner. They must show plain white, or the highlight colour
        // when the entry is marked.
        for (QPoint hinten : {QPoint(0, 9), QPoint(15, 0), QPoint(15, 17), QPoint(32, 9), QPoint(139, 17)})
            EXPECT_EQ(bild.pixelColor(hinten), f.hinten) << f.code << " " << hinten.x() << "," << hinten.y();
        // The name stands right of the field.
        bool text = false;
        // The scan starts at x = 35, right of the frame, and any pixel differing from the
        // background counts as drawn name text.
        for (int x = 35; x < 140 && !text; ++x)
            for (int y = 1; y < 18 && !text; ++y)
                text = bild.pixelColor(x, y) != f.hinten;
        EXPECT_TRUE(text) << f.code;
    }
}

} // namespace
} // namespace vetlon
