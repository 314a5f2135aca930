#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "mainwindow/vetlonausgabe.h"

using namespace vetlon;

namespace {

V_RD_VetlonM satz(const QString& tag, const QString& text, int farbe = 0, int block = 9, int zeile = 5)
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

} // namespace

TEST(Zeilenfarbe, EigenerCodeVorBlockcodeVorSchriftfarbe)
{
    std::array<int, 22> blockfarben{};
    blockfarben[3] = 11;   // green 0x00FF00
    const std::uint32_t schrift = 0x123456;
    struct Fall {
        int farbe, block;
        std::uint32_t erwartet;
    } faelle[] = {
        {10, 9, 0x0000FF},   // own code: red
        {10, 3, 0x0000FF},   // own code wins over the block's code
        {0, 3, 0x00FF00},    // block default
        {0, 9, schrift},     // neither: font colour
        {0, 18, schrift},    // tips
        {99, 9, schrift},    // a code outside the table falls through
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zeilenfarbe(satz("20240101 ", "x", f.farbe, f.block), blockfarben, schrift), f.erwartet)
            << f.farbe << "/" << f.block;
    EXPECT_EQ(farbeAusBGR(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(bgrAusFarbe(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(Vetlonausgabe, EinFarbigerAbsatzJeSatz)
{
    std::array<int, 22> blockfarben{};
    blockfarben[1] = 13;   // blue
    QTextDocument d;
    const QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", "Heute ist Neujahr.", 10),
        satz("20240101 ", "Heute hat Anna Namenstag.", 0, 1),
        satz("202401019", "", 0, 0, -9),
        satz("20240102 ", "Morgen: Zahnarzt", 0, 9),
    };
    const Zeilenindex index = vetlonausgabe(d, liste, blockfarben, 0x000000);
    EXPECT_EQ(index, (Zeilenindex{0, 1, 2, 3}));
    EXPECT_EQ(d.toPlainText(), "Heute ist Neujahr.\nHeute hat Anna Namenstag.\n\nMorgen: Zahnarzt");
    EXPECT_EQ(d.blockCount(), 4);
    EXPECT_EQ(farbeDesAbsatzes(d, 0), QColor(Qt::red));
    EXPECT_EQ(farbeDesAbsatzes(d, 1), QColor(Qt::blue));
    EXPECT_EQ(farbeDesAbsatzes(d, 3), QColor(Qt::black));
    EXPECT_EQ(datensatzVonAbsatz(index, 4), -1);

    // A new output replaces the old one completely, also a longer index.
    const Zeilenindex kurz = vetlonausgabe(d, {satz("20240103 ", "Eins")}, blockfarben, 0);
    EXPECT_EQ(kurz, (Zeilenindex{0}));
    EXPECT_EQ(d.toPlainText(), "Eins");
    EXPECT_FALSE(d.isUndoAvailable());

    EXPECT_TRUE(vetlonausgabe(d, {}, blockfarben, 0).isEmpty());
    EXPECT_EQ(d.toPlainText(), "");
}

TEST(Vetlonausgabe, ZeilenumbruchImTextOeffnetKeinenZweitenAbsatz)
{
    QTextDocument d;
    const Zeilenindex index = vetlonausgabe(d, {satz("20240101 ", "a\rb"), satz("20240101 ", "c")}, {}, 0);
    EXPECT_EQ(index, (Zeilenindex{0, 1}));
    EXPECT_EQ(d.findBlockByNumber(1).text(), "c");
}

// Neighbouring records of one colour share their insertion; each still is one paragraph in its
// colour, also an empty one (its block format carries the colour for the caret), and no
// character of a text opens a paragraph of its own.
TEST(Vetlonausgabe, FarbigeLaeufeUndAbsatzzeichenImText)
{
    QTextDocument d;
    const QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", "rot eins", 10),
        satz("20240101 ", QStringLiteral("rot\u2029zwei"), 10),
        satz("20240101 ", QStringLiteral("a\nb\rc\uFDD0d\uFDD1e")),
        satz("202401019", "", 0, 0, -9),
        satz("20240102 ", "rot drei", 10),
        satz("20240102 ", "", 10),
    };
    const Zeilenindex index = vetlonausgabe(d, liste, {}, 0x000000);
    EXPECT_EQ(index, (Zeilenindex{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(d.blockCount(), 6);
    EXPECT_EQ(d.findBlockByNumber(1).text(), "rot zwei");
    EXPECT_EQ(d.findBlockByNumber(2).text(), "a b c d e");
    const QColor farben[] = {Qt::red, Qt::red, Qt::black, Qt::black, Qt::red, Qt::red};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(d.findBlockByNumber(k).charFormat().foreground().color(), farben[k]) << k;
    EXPECT_EQ(farbeDesAbsatzes(d, 4), QColor(Qt::red));
}

// With word wrap, every visual line maps to the record whose paragraph holds it, even where a
// text comparison would be fooled: the continuation of record 0 reads exactly like the
// beginning of record 1, and records 1 and 2 are equal.
template <typename Edit>
void pruefeUmbruch()
{
    Edit anzeige;
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(12);
    anzeige.setFont(f);
    anzeige.setLineWrapMode(Edit::WidgetWidth);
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

    const QTextDocument& d = *anzeige.document();
    const int ersteZeilen = absatzZuSichtzeile(d, 1);
    ASSERT_GE(ersteZeilen, 3) << "the long record must wrap";
    for (int z = 0; z < ersteZeilen; ++z)
        EXPECT_EQ(datensatzVonSichtzeile(d, index, z), 0) << z;
    EXPECT_EQ(datensatzVonSichtzeile(d, index, ersteZeilen), 1);
    EXPECT_EQ(datensatzVonSichtzeile(d, index, ersteZeilen + 1), 2);
    // The wrapped last record owns every line up to the last text line.
    const int letzte = absatzZuSichtzeile(d, 3);
    const int gesamt = sichtzeilenAnzahl(d);
    EXPECT_EQ(gesamt - letzte, ersteZeilen);
    for (int z = letzte; z < gesamt; ++z)
        EXPECT_EQ(datensatzVonSichtzeile(d, index, z), 3) << z;
    EXPECT_EQ(datensatzVonSichtzeile(d, index, gesamt), -1);
    EXPECT_EQ(sichtzeileZuAbsatz(d, gesamt), -1);

    // Without wrap every record is one visual line: the identity.
    anzeige.setLineWrapMode(Edit::NoWrap);
    QApplication::processEvents();
    EXPECT_EQ(sichtzeilenAnzahl(d), 4);
    for (int z = 0; z < 4; ++z)
        EXPECT_EQ(datensatzVonSichtzeile(d, index, z), z);
}

TEST(Vetlonausgabe, ZeilenindexMitUndOhneUmbruchTextEdit) { pruefeUmbruch<QTextEdit>(); }
TEST(Vetlonausgabe, ZeilenindexMitUndOhneUmbruchPlainTextEdit) { pruefeUmbruch<QPlainTextEdit>(); }
