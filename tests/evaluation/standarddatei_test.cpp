/*
 * Pins down the text of the standard file: the fixed header line of each block kind, the
 * eight-line file head, the 150-line standard file with every block empty, and the per-block
 * skeleton with its star and separator lines. A last test checks that such a file passes the
 * header upgrade and each block check with no change, repair flag or warning. The strings are
 * compared literally because saved files carry them.
 */
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "support/testhost.h"

using namespace vetlon;

// The header lines are part of the file format: every file ever written carries them.
TEST(Standarddatei, KopfzeilenDerBlockarten)
{
    // o is the optional-field suffix most headers share; the holiday and one-off headers spell out
    // their own shorter variant.
    const QString o = "[~F~ ][~TT.MM.JJJJ-TT.MM.JJJJ~ ][~hh:mm~ ][~xx~ ][~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~ ]";
    const QStringList erwartet{
        "Geburtstage:  TT.MM.JJJJ " + o + "Name (unbekanntes Geburtsjahr = 9999)",
        "Namenstage:  TT.MM " + o + "Name(n)",
        "Wöchentliche Vetlone:  Wo " + o + "Ereignis;wobei Wo=Wochentag(z. B.: Fr=Freitag)",
        "Zweiwöchentliche Vetlone:  TT.MM.JJJJ " + o + "Ereignis (ab diesem Tag)",
        "Vierwöchentliche Vetlone:  TT.MM.JJJJ " + o + "Ereignis (ab diesem Tag)",
        "_6_wöchentliche Vetlone:  TT.MM.JJJJ " + o + "Ereignis (ab diesem Tag)",
        "Monatliche Vetlone:  +/-TT " + o + "Ereignis(in JEDEM Monat)",
        "Jährliche Vetlone:  TT.MM " + o + "Ereignis",
        "Seit x Jahren:  TT.MM.JJJJ " + o + "1.Satzteil |2.Satzteil",
        "X-Wo-Tag-auswerten:  x.Wo MM [~+/-xx~ ]" + o + "Ereignis",
        "+Alle x Tage/Wochen:  TT.MM.JJJJ xxx " + o + "Ereignis (ab diesem Tag)",
        "Ferien:  TT.MM.JJJJ-TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ][~-TT.MM.JJJJ[,...,TT.MM.JJJJ]-~ ]Ferienname",
        "Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis",
        "Todestage:  TT.MM.JJJJ " + o + "Name [ | Alter ggf. mit Zusatz Jahren/Monaten] (unbekanntes Sterbejahr = 9999)",
        "Alle x Monate/Jahre:  TT.MM.JJJJ xxx " + o + "Ereignis (ab diesem Tag)",
    };
    QString ersteZeichen;
    for (Dateiblock k : kAlleDateibloecke) {
        // erwartet is indexed by platz(k), and the streamed blocknummer names the block whose
        // header differs.
        EXPECT_EQ(V_ST_Blocksyntax[k], erwartet[platz(k)]) << blocknummer(k);
        ersteZeichen += V_ST_Blocksyntax[k].at(0);
    }
    // The fifteen first characters are all different, so the first character of a line is enough
    // to tell which block kind a header means; the block walk in the file tests relies on that.
    EXPECT_EQ(ersteZeichen, "GNWZV_MJSX+FETA");
}

TEST(Standarddatei, KopfUndGerueste)
{
    const QStringList kopf = kopfzeilen("19.00", "2022");
    ASSERT_EQ(kopf.size(), 8);
    EXPECT_EQ(kopf[0], "*");
    EXPECT_EQ(kopf[1], "*    Vetlon 19.00");
    EXPECT_TRUE(kopf[3].endsWith(" - 2022"));
    // kopf[3] changes with version and year only after its first 11 characters, so that prefix
    // identifies it, and it differs from the version line.
    EXPECT_EQ(kopf[3].left(11), kopfzeilen("20.00", "2031")[3].left(11));   // recognised by its beginning
    EXPECT_NE(kopf[3].left(11), kopf[1].left(11));
    EXPECT_TRUE(kopf[5].startsWith("*"));
    EXPECT_EQ(kopf[7], "*    E-Mail: " + V_ST_EMail);
    EXPECT_TRUE(V_ST_EMail.endsWith("@example.org"));

    const QStringList d = standarddatei("19.00", "2022");
    EXPECT_EQ(d.size(), 150);
    EXPECT_EQ(d.mid(0, 8), kopf);
    std::size_t block = 0;
    // From index 8 on no line is blank, and each block header, met in kAlleDateibloecke order, is
    // directly followed by its end line, so every block starts empty.
    for (int i = 8; i < d.size(); ++i) {
        EXPECT_FALSE(d[i].trimmed().isEmpty()) << i;
        if (block < kAlleDateibloecke.size() && d[i] == V_ST_Blocksyntax[kAlleDateibloecke[block]]) {
            EXPECT_EQ(d[i + 1], "@ E N D E");
            ++block;
        }
    }
    EXPECT_EQ(block, kAlleDateibloecke.size());
    EXPECT_EQ(d.last(), "@ E N D E");

    const QStringList g = blockskelett(BlockGeburtstage);
    const QString trenner = "* - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
    EXPECT_EQ(trenner.size(), 93);
    EXPECT_EQ(g, (QStringList{"*", "*", "*", trenner, V_ST_Blocksyntax[BlockGeburtstage], "@ E N D E"}));
    const QStringList s = blockskelett(BlockSeitXJahren);
    // Four opening lines, nine lines explaining the two sentence parts, one closing star line,
    // then header and end line.
    ASSERT_EQ(s.size(), 4 + 9 + 1 + 2);
    EXPECT_EQ(s[4 + 6], "*   Satzteil (.Hochzeitstag!), wobei direkt nach dem \"|\" die ");
    EXPECT_EQ(s[4 + 8], "*   ses ausgegeben wird. ");
    EXPECT_EQ(s[13], "*");
}

// A standard file passes its own header upgrade and block checks untouched.
TEST(Standarddatei, BrauchtKeineReparatur)
{
    TestHost host;
    FesteUhr uhr;
    QtDateischreiber schreiber;
    Auswertung a(host, uhr, schreiber);
    QStringList d = standarddatei(a.V_ST_Version, a.V_ST_Versionsjahr);
    const QStringList vorher = d;
    a.P_alteVBloecke(d);
    EXPECT_EQ(d, vorher);
    a.V_SL_Vetlondatei = d;
    for (Dateiblock k : kAlleDateibloecke) {
        // Each check starts at the header's own index, the position F_VBlockpruefen expects in
        // V_IN_aktZeile.
        a.V_IN_aktZeile = int(a.V_SL_Vetlondatei.indexOf(V_ST_Blocksyntax[k]));
        EXPECT_TRUE(a.F_VBlockpruefen(k, V_ST_Blocknamen[anzeigeblockVonDateiblock(k)]));
    }
    EXPECT_EQ(a.V_SL_Vetlondatei, vorher);
    EXPECT_FALSE(a.V_BL_Fehlerkorrektur);
    EXPECT_TRUE(host.warnungen.isEmpty());
}
