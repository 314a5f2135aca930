#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "mainwindow/vetlonausgabe.h"

using namespace vetlon;

namespace {

V_RD_VetlonM satz(const QString& tag, const QString& text, int farbe = 0, Anzeigeblock block = AnzeigeXWoTag, int zeile = 5)
{
    V_RD_VetlonM r;
    r.tag = tag;
    r.text = text;
    r.farbe = farbe;
    r.block = block;
    r.zeile = zeile;
    return r;
}

QColor farbeDesAbsatzes(const QTextDocument& d, int absatz)
{
    const QTextBlock b = d.findBlockByNumber(absatz);
    return b.begin().fragment().charFormat().foreground().color();
}

// The lines of the display, each with the colour it is painted in.
QStringList zeilenMitFarbe(const Vetlonanzeige& a)
{
    QStringList z;
    for (int k = 0; k < a.zeilenanzahl(); ++k)
        z << a.zeilentext(k) + u'|' + a.zeilenfarbe(k).name();
    return z;
}

} // namespace

TEST(Zeilenfarbe, EigenerCodeVorBlockcodeVorSchriftfarbe)
{
    Anzeigetabelle<int> blockfarben{};
    blockfarben[AnzeigeZweiwoechentlich] = 11;   // green 0x00FF00
    const std::uint32_t schrift = 0x123456;
    struct Fall {
        int farbe;
        Anzeigeblock block;
        std::uint32_t erwartet;
    } faelle[] = {
        {10, AnzeigeXWoTag, 0x0000FF},   // own code: red
        {10, AnzeigeZweiwoechentlich, 0x0000FF},   // own code wins over the block's code
        {0, AnzeigeZweiwoechentlich, 0x00FF00},    // block default
        {0, AnzeigeXWoTag, schrift},     // neither: font colour
        {0, AnzeigeTipps, schrift},    // tips
        {99, AnzeigeXWoTag, schrift},    // a code outside the table falls through
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zeilenfarbe(satz("20240101 ", "x", f.farbe, f.block), blockfarben, schrift), f.erwartet)
            << f.farbe << "/" << blocknummer(f.block);
    EXPECT_EQ(farbeAusBgr(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(bgrAusFarbe(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(Vetlonausgabe, EineFarbigeZeileJeSatz)
{
    Anzeigetabelle<int> blockfarben{};
    blockfarben[AnzeigeNamenstage] = 13;   // blue
    Vetlonanzeige d;
    const QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", "Heute ist Neujahr.", 10),
        satz("20240101 ", "Heute hat Anna Namenstag.", 0, AnzeigeNamenstage),
        satz("202401019", "", 0, AnzeigeGeburtstage, -9),
        satz("20240102 ", "Morgen: Zahnarzt", 0, AnzeigeXWoTag),
    };
    const Zeilenindex index = vetlonausgabe(d, liste, blockfarben, 0x000000);
    EXPECT_EQ(index, (Zeilenindex{0, 1, 2, 3}));
    EXPECT_EQ(d.toPlainText(), "Heute ist Neujahr.\nHeute hat Anna Namenstag.\n\nMorgen: Zahnarzt");
    EXPECT_EQ(d.zeilenanzahl(), 4);
    EXPECT_EQ(d.zeilenfarbe(0), QColor(Qt::red));
    EXPECT_EQ(d.zeilenfarbe(1), QColor(Qt::blue));
    EXPECT_EQ(d.zeilenfarbe(3), QColor(Qt::black));
    EXPECT_EQ(datensatzVonAbsatz(index, 4), -1);

    // A new output replaces the old one completely, also a longer index, and the caret and
    // the selection of the old one.
    d.selectAll();
    const QVector<V_RD_VetlonM> eins = {satz("20240103 ", "Eins")};
    const Zeilenindex kurz = vetlonausgabe(d, eins, blockfarben, 0);
    EXPECT_EQ(kurz, (Zeilenindex{0}));
    EXPECT_EQ(d.toPlainText(), "Eins");
    EXPECT_FALSE(d.hatAuswahl());
    EXPECT_EQ(d.caret(), (Vetlonanzeige::Stelle{0, 0}));

    const QVector<V_RD_VetlonM> keine;
    EXPECT_TRUE(vetlonausgabe(d, keine, blockfarben, 0).isEmpty());
    EXPECT_EQ(d.toPlainText(), "");
    EXPECT_EQ(d.zeilenanzahl(), 1);
}

TEST(Vetlonausgabe, ZeilenumbruchImTextOeffnetKeineZweiteZeile)
{
    const QVector<V_RD_VetlonM> liste = {satz("20240101 ", "a\rb"), satz("20240101 ", "c")};
    Vetlonanzeige d;
    const Zeilenindex index = vetlonausgabe(d, liste, {}, 0);
    EXPECT_EQ(index, (Zeilenindex{0, 1}));
    EXPECT_EQ(d.zeilentext(1), "c");
}

// Each record is one line in its colour, also an empty one, and no character of a text opens
// a line of its own.
TEST(Vetlonausgabe, FarbigeZeilenUndZeilenwechselImText)
{
    Vetlonanzeige d;
    const QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", "rot eins", 10),
        satz("20240101 ", QStringLiteral("rot\u2029zwei"), 10),
        satz("20240101 ", QStringLiteral("a\nb\rc\uFDD0d\uFDD1e\u2028f")),
        satz("202401019", "", 0, AnzeigeGeburtstage, -9),
        satz("20240102 ", "rot drei", 10),
        satz("20240102 ", "", 10),
    };
    const Zeilenindex index = vetlonausgabe(d, liste, {}, 0x000000);
    EXPECT_EQ(index, (Zeilenindex{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(zeilenMitFarbe(d), (QStringList{"rot eins|#ff0000", "rot zwei|#ff0000", "a b c d e f|#000000", "|#000000",
                                              "rot drei|#ff0000", "|#ff0000"}));
}

// Printing takes the lines into a document: one paragraph per line in its colour, in the
// display's font, without undo.
TEST(Vetlonausgabe, DokumentZumDruckenHatJedeZeileInIhrerFarbe)
{
    Vetlonanzeige a;
    QFont f = a.font();
    f.setPointSize(17);
    a.setFont(f);
    const QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", "rot eins", 10),   satz("20240101 ", "rot zwei", 10), satz("20240101 ", "schwarz"),
        satz("202401019", "", 0, AnzeigeGeburtstage, -9), satz("20240102 ", "", 10),
    };
    vetlonausgabe(a, liste, {}, 0x000000);
    const std::unique_ptr<QTextDocument> d = anzeigedokument(a);
    EXPECT_EQ(d->toPlainText(), "rot eins\nrot zwei\nschwarz\n\n");
    ASSERT_EQ(d->blockCount(), 5);
    const QColor farben[] = {Qt::red, Qt::red, Qt::black, Qt::black, Qt::red};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(d->findBlockByNumber(k).charFormat().foreground().color(), farben[k]) << k;
    EXPECT_EQ(farbeDesAbsatzes(*d, 1), QColor(Qt::red));
    EXPECT_EQ(farbeDesAbsatzes(*d, 2), QColor(Qt::black));
    EXPECT_EQ(d->defaultFont().pointSize(), 17);
    EXPECT_FALSE(d->isUndoAvailable());
}

// With word wrap, every visual line maps to the record whose line holds it, even where a text
// comparison would be fooled: the continuation of record 0 reads exactly like the beginning of
// record 1, and records 1 and 2 are equal.
TEST(Vetlonausgabe, ZeilenindexMitUndOhneUmbruch)
{
    Vetlonanzeige anzeige;
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(12);
    anzeige.setFont(f);
    anzeige.setZeilenumbruch(true);
    anzeige.resize(160, 400);
    anzeige.show();
    QApplication::processEvents();

    const QString wort = QStringLiteral("Termin ");
    const QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", wort.repeated(12).trimmed()),
        satz("20240101 ", QStringLiteral("Termin")),
        satz("20240101 ", QStringLiteral("Termin")),
        satz("20240102 ", wort.repeated(12).trimmed()),
    };
    const Zeilenindex index = vetlonausgabe(anzeige, liste, {}, 0);
    QApplication::processEvents();
    EXPECT_EQ(index, (Zeilenindex{0, 1, 2, 3}));

    const Vetlonanzeige& d = anzeige;
    const int ersteZeilen = d.zeileZuSichtzeile(1);
    ASSERT_GE(ersteZeilen, 3) << "the long record must wrap";
    for (int z = 0; z < ersteZeilen; ++z)
        EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(z)), 0) << z;
    EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(ersteZeilen)), 1);
    EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(ersteZeilen + 1)), 2);
    // The wrapped last record owns every line up to the last text line.
    const int letzte = d.zeileZuSichtzeile(3);
    const int gesamt = d.sichtzeilenAnzahl();
    EXPECT_EQ(gesamt - letzte, ersteZeilen);
    for (int z = letzte; z < gesamt; ++z)
        EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(z)), 3) << z;
    EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(gesamt)), -1);
    EXPECT_EQ(d.sichtzeileZuZeile(gesamt), -1);

    // A narrower display wraps into more lines; the index stays exact.
    anzeige.resize(110, 400);
    QApplication::processEvents();
    EXPECT_GT(d.zeileZuSichtzeile(1), ersteZeilen);
    EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(d.zeileZuSichtzeile(1))), 1);

    // Without wrap every record is one visual line: the identity.
    anzeige.setZeilenumbruch(false);
    QApplication::processEvents();
    EXPECT_EQ(d.sichtzeilenAnzahl(), 4);
    for (int z = 0; z < 4; ++z)
        EXPECT_EQ(datensatzVonAbsatz(index, d.sichtzeileZuZeile(z)), z);
}
