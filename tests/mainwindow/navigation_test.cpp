/*
 * Checks the pure navigation functions of navigation.h with case tables. datumSchritt steps the
 * evaluation date by the view and clamps it to 01.01.1753 to 31.12.9998 with a message;
 * platzNachAusgabe and kalenderklick decide between scrolling and a new run against the shown
 * window. scrollziel and kalendertagDerZeile map between calendar days and display lines, with and
 * without separator records. Records are built by satz and shown one per line through an identity
 * index.
 */
#include <gtest/gtest.h>

#include "mainwindow/navigation.h"

using namespace vetlon;

namespace {

int tag(int j, int m, int t) { return tagAusJMT(j, m, t); }

// The line field follows the key: -9 for a key ending in '9' (a separator such as "202401019"), -7
// for the tip block, 3 otherwise.
V_RD_VetlonM satz(const QString& schluessel, const QString& text, Anzeigeblock block = AnzeigeXWoTag)
{
    V_RD_VetlonM r;
    r.tag = schluessel;
    r.text = text;
    r.block = block;
    r.zeile = schluessel.endsWith(QLatin1Char('9')) ? -9 : (block == AnzeigeTipps ? -7 : 3);
    return r;
}

// Display line k shows record k, so line numbers and record positions coincide.
Zeilenindex identitaet(int n)
{
    Zeilenindex i;
    for (int k = 0; k < n; ++k)
        i << k;
    return i;
}

} // namespace

TEST(Datumsschritt, PeriodenGrenzenUndMeldungen)
{
    const QString nachMeldung = QStringLiteral(
        "Das Auswertungsdatum darf nicht nach dem 31.12.9998 liegen.\rDaher wird es auf den 31.12.9998 gesetzt.");
    const QString vorMeldung = QStringLiteral(
        "Das Auswertungsdatum darf nicht vor dem 01.01.1753 liegen.\rDaher wird es auf den 01.01.1753 gesetzt.");
    // Worked cases: the day view steps 7 days, so 28.12.9998 would pass 31.12.9998 and is clamped
    // with the message. The month view keeps the day of the month where it exists and otherwise
    // takes the month's last day, so 31.01.2024 becomes 29.02.2024. The year view turns 29.02.2024
    // into 28.02.2025, and the four-week views step 28 days.
    struct Fall {
        Ansicht ansicht;
        bool vor;
        int von, nach;
        QString meldung;
    } faelle[] = {
        {AnsichtTag, true, tag(9995, 12, 31), tag(9996, 1, 7), {}},
        {AnsichtTag, true, tag(9998, 12, 28), tag(9998, 12, 31), nachMeldung},
        {AnsichtTag, false, tag(2024, 3, 5), tag(2024, 2, 27), {}},
        {AnsichtTag, false, tag(1753, 1, 5), tag(1753, 1, 1), vorMeldung},
        {AnsichtVierWochen, true, tag(2024, 1, 1), tag(2024, 1, 29), {}},
        {AnsichtLetzteVierWochen, true, tag(2024, 1, 1), tag(2024, 1, 29), {}},
        {AnsichtLetzteVierWochen, false, tag(2024, 1, 29), tag(2024, 1, 1), {}},
        {AnsichtMonat, true, tag(2024, 1, 31), tag(2024, 2, 29), {}},
        {AnsichtMonat, false, tag(2023, 3, 31), tag(2023, 2, 28), {}},
        {AnsichtMonat, true, tag(2023, 12, 15), tag(2024, 1, 15), {}},
        {AnsichtMonat, false, tag(1753, 1, 20), tag(1753, 1, 1), vorMeldung},
        {AnsichtJahr, true, tag(2024, 2, 29), tag(2025, 2, 28), {}},
        {AnsichtJahr, false, tag(2024, 2, 29), tag(2023, 2, 28), {}},
        {AnsichtJahr, true, tag(9998, 6, 15), tag(9998, 12, 31), nachMeldung},
        {AnsichtJahr, true, tag(9997, 12, 31), tag(9998, 12, 31), {}},   // the last day itself is allowed
    };
    for (const Fall& f : faelle) {
        const Datumsschritt s = datumSchritt(f.von, f.ansicht, f.vor);
        EXPECT_EQ(s.datum, f.nach) << f.ansicht << " " << datumAusTag(f.von).toString().toStdString();
        EXPECT_EQ(s.meldung, f.meldung) << f.ansicht << " " << datumAusTag(f.von).toString().toStdString();
    }
}

TEST(Ansichtsplatz, KalendertagHeuteOderFensterende)
{
    // The day window from 01.01.2024 with length 7 ends on 08.01.2024; the look-back window from
    // 04.12.2023 with length 27 ends on 31.12.2023.
    const Auswertung::Fenster tagesfenster{AnsichtTag, tag(2024, 1, 1), 7};
    const Auswertung::Fenster rueckblick{AnsichtLetzteVierWochen, tag(2023, 12, 4), 27};
    const int heute = tag(2024, 1, 3);
    // A calendar day inside the window stays, one outside becomes today if today is inside, and
    // otherwise the calendar line is used with the day kept. Today, 03.01.2024, lies outside the
    // look-back window, so an outside day goes to that window's end, and anfang is false there.
    struct Fall {
        Auswertung::Fenster f;
        int kalender;
        Ansichtsplatz::Art art;
        int neuerKalender;
        bool anfang;
    } faelle[] = {
        {tagesfenster, tag(2024, 1, 8), Ansichtsplatz::Scrollen, tag(2024, 1, 8), true},   // last day inside
        {tagesfenster, tag(2024, 2, 1), Ansichtsplatz::Scrollen, heute, true},             // today inside
        {Auswertung::Fenster{AnsichtMonat, tag(2024, 5, 1), 30}, tag(2024, 1, 1), Ansichtsplatz::KalenderZeile,
         tag(2024, 1, 1), true},
        {rueckblick, tag(2023, 12, 10), Ansichtsplatz::Scrollen, tag(2023, 12, 10), false},
        {rueckblick, tag(2024, 5, 1), Ansichtsplatz::Scrollen, tag(2023, 12, 31), false},   // evaluation date
    };
    for (const Fall& f : faelle) {
        const Ansichtsplatz p = platzNachAusgabe(f.kalender, heute, f.f);
        EXPECT_EQ(p.art, f.art);
        EXPECT_EQ(p.kalendertag, f.neuerKalender);
        EXPECT_EQ(p.anfang, f.anfang);
    }
}

TEST(Kalenderklick, InnerhalbScrollenAusserhalbAuswerten)
{
    // Both ends count as inside: 01.01 and 08.01 scroll, while the day before and the day after
    // evaluate.
    const Auswertung::Fenster f{AnsichtTag, tag(2024, 1, 1), 7};
    EXPECT_EQ(kalenderklick(tag(2024, 1, 1), f), Kalenderklick::Scrollen);
    EXPECT_EQ(kalenderklick(tag(2024, 1, 8), f), Kalenderklick::Scrollen);
    EXPECT_EQ(kalenderklick(tag(2023, 12, 31), f), Kalenderklick::Auswerten);
    EXPECT_EQ(kalenderklick(tag(2024, 1, 9), f), Kalenderklick::Auswerten);
}

// Lines: 0,1 on 01.01, 2 separator, 3 on 03.01, 4 separator, 5 on 05.01 (last day, no
// separator), 6 the blank tip line, 7 the tip; 8 lies past the last record.
class ScrollenMitTrennzeilen : public ::testing::Test {
protected:
    // Keys are the date plus a space for appointment lines, the date plus '9' for separators, and
    // empty for the two tip lines.
    QVector<V_RD_VetlonM> liste = {
        satz("20240101 ", "Heute ist Neujahr."), satz("20240101 ", "Heute: Anna"), satz("202401019", "", AnzeigeGeburtstage),
        satz("20240103 ", "Übermorgen: Zahnarzt"), satz("202401039", "", AnzeigeGeburtstage), satz("20240105 ", "Freitag: Kino"),
        satz("", "", AnzeigeTipps), satz("", "- Tipp: etwas", AnzeigeTipps),
    };
    Zeilenindex index = identitaet(8);
};

TEST_F(ScrollenMitTrennzeilen, ZieleJeKalendertag)
{
    // Each case gives the caret line, the calendar day and the two lines scrollziel returns as
    // unten and oben; with separators a day's range runs down to its separator, so 01.01 gives 2
    // and 0.
    struct Fall {
        int caret;
        int kalender;
        int unten, oben;
    } faelle[] = {
        {0, tag(2024, 1, 1), 2, 0},     // the day with its separator
        {0, tag(2024, 1, 2), 2, 2},     // no lines: the separator before the next day
        {0, tag(2024, 1, 5), 6, 5},     // last day: down to the blank line after it
        {0, tag(2024, 1, 7), 6, 6},     // after the last day
        {5, tag(2023, 12, 31), 0, 0},   // before the first line
        {5, tag(2024, 1, 1), 2, 0},     // upwards to a day with lines
        {7, tag(2024, 1, 2), 2, 2},     // from a tip line: starts above the tips
        {8, tag(2024, 1, 3), 4, 3},     // from past the last record
    };
    for (const Fall& f : faelle) {
        // The last argument is true here, where the list has separator records, and false in the
        // test without them.
        const auto z = scrollziel(liste, index, f.caret, f.kalender, true);
        ASSERT_TRUE(z.has_value());
        EXPECT_EQ(z->unten, f.unten) << f.caret << " " << datumAusTag(f.kalender).toString().toStdString();
        EXPECT_EQ(z->oben, f.oben) << f.caret << " " << datumAusTag(f.kalender).toString().toStdString();
    }
}

TEST_F(ScrollenMitTrennzeilen, KalendertagDerCaretzeile)
{
    const Auswertung::Fenster f{AnsichtTag, tag(2024, 1, 1), 7};
    EXPECT_EQ(kalendertagDerZeile(liste, index, 3, f), tag(2024, 1, 3));
    EXPECT_EQ(kalendertagDerZeile(liste, index, 2, f), tag(2024, 1, 1));   // a separator belongs to its day
    EXPECT_EQ(kalendertagDerZeile(liste, index, 7, f), tag(2024, 1, 8));   // tip: the window's last day
    EXPECT_EQ(kalendertagDerZeile(liste, index, 8, f), tag(2024, 1, 8));   // past the last record
    EXPECT_EQ(kalendertagDerZeile({}, {}, 0, f), tag(2024, 1, 8));
}

TEST(Scrollen, OhneTrennzeilen)
{
    // Without separators a day's range ends on its own last line: 01.01 gives 1 and 0, and a day
    // with no lines gives the next day's first line.
    const QVector<V_RD_VetlonM> liste = {satz("20240101 ", "A"), satz("20240101 ", "B"), satz("20240103 ", "C"),
                                         satz("20240105 ", "D")};
    const Zeilenindex index = identitaet(4);
    struct Fall {
        int caret, kalender, unten, oben;
    } faelle[] = {
        {0, tag(2024, 1, 1), 1, 0},
        {0, tag(2024, 1, 2), 2, 2},   // no lines: the next day's first line
        {3, tag(2024, 1, 2), 2, 2},   // the same from below
        {0, tag(2024, 1, 5), 3, 3},   // last day: no extra line without separators
        {0, tag(2024, 1, 9), 4, 4},   // after the last line
    };
    for (const Fall& f : faelle) {
        const auto z = scrollziel(liste, index, f.caret, f.kalender, false);
        ASSERT_TRUE(z.has_value());
        EXPECT_EQ(z->unten, f.unten) << f.caret << " " << f.kalender;
        EXPECT_EQ(z->oben, f.oben) << f.caret << " " << f.kalender;
    }
    // An empty list gives no target at all.
    EXPECT_FALSE(scrollziel({}, {}, 0, tag(2024, 1, 1), false).has_value());
}
