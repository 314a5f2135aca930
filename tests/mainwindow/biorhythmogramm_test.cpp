/*
 * Checks the biorhythm chart from the single day values up to the main window commands that show,
 * stretch and print it. The free functions are checked against fixed cases around day D:
 * `biorhythmuswerte`, `biorhythmuskurven`, `biorhythmustexte`, `biorhythmogrammZeichnen` and
 * `druckrechteck`. The fixture builds a `TC_FORM_Haupt` on a temporary data folder with a fixed
 * clock, scripted message boxes, a scripted desktop and a scripted input dialog. It then triggers
 * menu actions and reads back the picture label, the evaluation display and vetlon.ini. The
 * expected picture is always drawn by `biorhythmogrammZeichnen` for the engine's current
 * evaluation date, so a chart comparison shows whether the window redrew for that date.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>

#include "evaluation/tagnummer.h"
#include "mainwindow/biorhythmogramm.h"
#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "settings/inidokument.h"
#include "platform/textdatei.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// The evaluation day of every case here; the fixture's clock is set to the same day, and
// `fenster()` asserts that the engine starts on D.
const int D = tagAusJMT(2024, 3, 15);

// ---- values and curve points ------------------------------------------------------------------------

TEST(Biorhythmuswerte, BekannteTageAuchMitBruchteil)
{
    // One value case: the day as a possibly fractional distance after the birth, whether
    // `biorhythmuswerte` accepts it, and the four values it must then give.
    struct Fall {
        double nachGeburt;
        bool ok;
        std::array<int, 4> werte;
    };
    // The day of birth itself gives four zeros; half a day before the birth is refused.
    const Fall faelle[] = {
        {0, true, {0, 0, 0, 0}},
        {5.75, true, {100, 96, 89, 95}},  // a quarter of the 23-day period
        {7, true, {94, 100, 97, 97}},
        {30, true, {94, 43, -54, 28}},
        {-0.5, false, {}},
    };
    const int geburt = tagAusJMT(1990, 6, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nachGeburt);
        std::array<int, 4> w{};
        // The return value must match in every case, but the values are compared only when the day
        // is accepted, since nothing is expected of `w` on refusal.
        ASSERT_EQ(biorhythmuswerte(geburt + f.nachGeburt, geburt, w), f.ok);
        if (f.ok) {
            EXPECT_EQ(w, f.werte);
        }
    }
    std::array<int, 4> w{};
    // A missing birth date is refused like a day before the birth.
    EXPECT_FALSE(biorhythmuswerte(D, kKeinGeburtsdatum, w));
}

TEST(Biorhythmuskurven, PunkteJeNachGeburtsdatum)
{
    // `geburtNachD` places the birth relative to D, and `punkte` is the point count each of the
    // four lines must have. A negative y in `erster` means only the first x is checked.
    struct Fall {
        int geburtNachD;
        int punkte;
        QPoint erster;
        bool letzterPunkt;
    };
    // Columns are 16 pixels wide from x 110. The points are the left edge 110, the 28 column
    // middles 118, 134 … 550, and the right edge 558, which makes 30 points. Each day the birth
    // moves later drops a point: birth on D gives 29 (the left edge lies before it), D+10 gives
    // 118 + 10·16 = 278 and 19 points, and D+27 gives 550 and 558, so 2 points.
    const Fall faelle[] = {
        {-100, 30, QPoint(110, -1), true},
        {0, 29, QPoint(118, 50), true},    // D - 0.5 lies before the birth; the day of birth is 0
        {10, 19, QPoint(278, 50), true},   // starts in the middle of column 10
        {27, 2, QPoint(550, 50), true},
        {28, 0, QPoint(), false},          // the whole period lies before the birth
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geburtNachD);
        const Biorhythmuskurven k = biorhythmuskurven(D, D + f.geburtNachD);
        EXPECT_EQ(k.letzterPunkt, f.letzterPunkt);
        // All four lines have the same number of points, so one count serves them all.
        for (const auto& linie : k.linien)
            ASSERT_EQ(linie.size(), f.punkte);
        if (f.punkte == 0)
            continue;
        EXPECT_EQ(k.linien[0].first().x(), f.erster.x());
        // On the day of birth all four values are 0, so every line starts on the zero line y = 50.
        if (f.erster.y() >= 0) {
            for (const auto& linie : k.linien)
                EXPECT_EQ(linie.first().y(), f.erster.y());
        }
        // The last point of the fourth line always lies on the right edge x = 558; only its height
        // varies with the values.
        EXPECT_EQ(k.linien[3].last(), QPoint(558, k.linien[3].last().y()));
    }

    // Seven days after the birth: 94, 100, 97, 97 lie at Trunc(50 - v/2).
    const Biorhythmuskurven k = biorhythmuskurven(D, D - 7);
    // The second point is the middle of D's column, x = 118. Trunc(50 − 94/2) = 3, 100 gives 0,
    // and 97 gives Trunc(1.5) = 1.
    EXPECT_EQ(k.linien[0][1], QPoint(118, 3));
    EXPECT_EQ(k.linien[1][1], QPoint(118, 0));
    EXPECT_EQ(k.linien[2][1], QPoint(118, 1));
    EXPECT_EQ(k.linien[3][1], QPoint(118, 1));
}

// ---- texts --------------------------------------------------------------------------------------------

class BiorhythmustexteTest : public ::testing::Test {
protected:
    // Labels for a chart 101 pixels high in German formatting; the last argument is the `s` of the
    // scale-label positions tested further down.
    QVector<Biotext> texte(int d, int geburt) { return biorhythmustexte(d, geburt, 101, Formatierung::deutsch(), 9); }
    // Returns a pointer to the first label with exactly this text, or null. The pointer points
    // into `t` and so is only valid while `t` lives.
    static const Biotext* finde(const QVector<Biotext>& t, const QString& text)
    {
        for (const Biotext& b : t)
            if (b.text == text)
                return &b;
        return nullptr;
    }
    // Counts the bracketed value labels: four when values exist for the day, none otherwise.
    static int klammern(const QVector<Biotext>& t)
    {
        return int(std::count_if(t.begin(), t.end(), [](const Biotext& b) { return b.text.startsWith('('); }));
    }
    const QString vorGeburt = QStringLiteral("Vor der Geburt existiert kein Biorhythmus.");
    const QString bitte = QStringLiteral("Bitte geben Sie zunächst ein Geburtsdatum im Menü Extras ein.");
};

// Without a birth date the header shows "* unbekannt" and the request stands in purple where a
// value line would be. No bracketed values are drawn, but the curve names are still labelled.
TEST_F(BiorhythmustexteTest, OhneGeburtsdatumDieBitteUndKeineWerte)
{
    const auto t = texte(D, kKeinGeburtsdatum);
    ASSERT_NE(finde(t, "* unbekannt"), nullptr);
    EXPECT_EQ(finde(t, "* unbekannt")->ort, QPoint(5, 5));
    ASSERT_NE(finde(t, bitte), nullptr);
    EXPECT_EQ(finde(t, bitte)->ort, QPoint(115, 31));
    EXPECT_EQ(finde(t, bitte)->farbe, qRgb(128, 0, 128));
    EXPECT_EQ(klammern(t), 0);
    EXPECT_EQ(finde(t, vorGeburt), nullptr);
    ASSERT_NE(finde(t, "körperlich"), nullptr);
    // The mean's label is magenta, the same colour the picture check below finds where all four
    // curves meet at the birth.
    EXPECT_EQ(finde(t, "Mittelwert")->ort, QPoint(5, 80));
    EXPECT_EQ(finde(t, "Mittelwert")->farbe, qRgb(255, 0, 255));
}

TEST_F(BiorhythmustexteTest, GeburtAmAuswertungstag)
{
    const auto t = texte(D, D);
    // The birth date is shown behind "* " in dd.MM.yyyy.
    ASSERT_NE(finde(t, "* 15.03.2024"), nullptr);
    // The age in days is counted from the birth to the evaluation day: 0 on the birth day, and "3
    // Tage" three days later.
    ASSERT_NE(finde(t, "0 Tage"), nullptr);
    EXPECT_EQ(finde(t, "0 Tage")->ort, QPoint(5, 20));
    EXPECT_EQ(klammern(t), 4);
    EXPECT_EQ(finde(t, "(0)")->ort.x(), 55);
    EXPECT_EQ(finde(t, bitte), nullptr);
    EXPECT_EQ(finde(t, vorGeburt), nullptr);
    EXPECT_NE(finde(texte(D + 3, D), "3 Tage"), nullptr);
}

TEST_F(BiorhythmustexteTest, GeburtNachDemAuswertungstag)
{
    // A birth ten days after D still lies inside the 28 shown days, so the date appears but no
    // age, no bracketed values and no before-birth message.
    const auto zehn = texte(D, D + 10);
    EXPECT_NE(finde(zehn, "* 25.03.2024"), nullptr);
    EXPECT_EQ(klammern(zehn), 0);
    EXPECT_TRUE(std::none_of(zehn.begin(), zehn.end(), [](const Biotext& b) { return b.text.endsWith(" Tage"); }));
    EXPECT_EQ(finde(zehn, vorGeburt), nullptr);

    // With the birth 28 days after D the whole period precedes it, and the message takes the
    // request's place at (115, 31).
    const auto spaet = texte(D, D + 28);
    ASSERT_NE(finde(spaet, vorGeburt), nullptr);
    EXPECT_EQ(finde(spaet, vorGeburt)->ort, QPoint(115, 31));
}

TEST_F(BiorhythmustexteTest, TageUeberDasMonatsendeUndSkalenbeschriftung)
{
    // The first five labels are day numbers across a month end. Two-digit days sit 3 pixels into
    // their 16-pixel column (110+3 = 113, 129, 145), one-digit days sit 5 pixels in (110+48+5 =
    // 163, 179). t[27] is 27 days after 29 January, which is 25 February.
    const auto t = texte(tagAusJMT(2024, 1, 29), kKeinGeburtsdatum);
    const QPoint erwartet[] = {{113, 86}, {129, 86}, {145, 86}, {163, 86}, {179, 86}};
    const char* tage[] = {"29", "30", "31", "1", "2"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t[i].text, tage[i]);
        EXPECT_EQ(t[i].ort, erwartet[i]) << tage[i];
    }
    EXPECT_EQ(t[27].text, "25");
    // Right-aligned to three characters at Trunc(110 - 2.5 s), Trunc(50 - w/2) - s.
    EXPECT_EQ(finde(t, " 50")->ort, QPoint(87, 16));
    EXPECT_EQ(finde(t, "  0")->ort, QPoint(87, 41));
    EXPECT_EQ(finde(t, "-50")->ort, QPoint(87, 66));
}

// ---- the picture --------------------------------------------------------------------------------------

int kurvenpixel(const QImage& bild, int vonX, int bisX)
{
    // Counts the pixels in columns vonX..bisX whose colour is one of the curve colours; the alpha
    // bits are forced to opaque before the comparison.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = vonX; x <= bisX; ++x)
            n += std::count(kBioFarben.begin(), kBioFarben.end(), bild.pixel(x, y) | 0xFF000000u) > 0;
    return n;
}

TEST(BiorhythmogrammBild, KurvenLiegenAufIhrenPunkten)
{
    const int geburt = D - 100;
    // The picture is 558 by 101: 28 columns of 16 pixels to the right of the 110 pixels of labels.
    const QImage bild = biorhythmogrammZeichnen(D, geburt, 101, Formatierung::deutsch());
    ASSERT_EQ(bild.size(), QSize(558, 101));
    const Biorhythmuskurven k = biorhythmuskurven(D, geburt);
    // Points spread over the line, with the four curves checked at each of them.
    for (int j : {1, 7, 15, 22, 28}) {
        for (int i = 0; i < 4; ++i) {
            // Where two curves meet, the one drawn later covers the other.
            int oben = i;
            // The expected colour at a shared point is that of the highest-numbered curve passing
            // through it.
            for (int l = i + 1; l < 4; ++l)
                if (k.linien[l][j] == k.linien[i][j])
                    oben = l;
            const QPoint p = k.linien[i][j];
            EXPECT_EQ(bild.pixel(p) | 0xFF000000u, kBioFarben[oben]) << "curve " << i << " point " << j;
        }
    }
}

TEST(BiorhythmogrammBild, GitterUndKeineKurvenVorDerGeburt)
{
    // Without a birth date only the grid is drawn. The column border at x 126 and the zero line y
    // 50 are black, and y 25 and 75 are grey. The background is white and no pixel has a curve
    // colour.
    const QImage ohne = biorhythmogrammZeichnen(D, kKeinGeburtsdatum, 101, Formatierung::deutsch());
    EXPECT_EQ(ohne.pixel(126, 5), qRgb(0, 0, 0));
    EXPECT_EQ(ohne.pixel(300, 50), qRgb(0, 0, 0));
    EXPECT_EQ(ohne.pixel(300, 25), qRgb(192, 192, 192));
    EXPECT_EQ(ohne.pixel(300, 75), qRgb(192, 192, 192));
    EXPECT_EQ(ohne.pixel(300, 10), qRgb(255, 255, 255));
    EXPECT_EQ(kurvenpixel(ohne, 110, 557), 0);

    // A birth 28 days after D leaves no curve pixel anywhere in the plot.
    EXPECT_EQ(kurvenpixel(biorhythmogrammZeichnen(D, D + 28, 101, Formatierung::deutsch()), 110, 557), 0);

    // Born on D: nothing left of the middle of the first column, all four start at zero.
    const QImage amTag = biorhythmogrammZeichnen(D, D, 101, Formatierung::deutsch());
    // Columns 110..117 lie before the middle of D's column, where the born-on-D curves begin.
    EXPECT_EQ(kurvenpixel(amTag, 110, 117), 0);
    EXPECT_EQ(amTag.pixel(118, 50), qRgb(255, 0, 255));
    EXPECT_GT(kurvenpixel(amTag, 118, 557), 400);
}

TEST(BiorhythmogrammDruck, DruckrechteckSkaliertGanzzahlig)
{
    // Each axis is scaled by a whole factor, truncated: 600/96 = 6.25 gives 6 and 300/96 = 3.125
    // gives 3. The rectangle's origin stays at (350, 350) in both cases.
    EXPECT_EQ(druckrechteck({558, 101}, 600, 600, 96, 96), QRect(350, 350, 6 * 558, 6 * 101));
    EXPECT_EQ(druckrechteck({558, 101}, 600, 300, 96, 96), QRect(350, 350, 6 * 558, 3 * 101));
    // A printer coarser than the screen still gets the picture at its own size.
    EXPECT_EQ(druckrechteck({558, 101}, 72, 72, 96, 96), QRect(350, 350, 558, 101));
}

// ---- commands -----------------------------------------------------------------------------------------

class BiorhythmogrammTest : public ::testing::Test {
protected:
    // Every case starts on a fresh temporary folder with the clock at 15 March 2024 10:00, which
    // is D.
    void SetUp() override
    {
        ASSERT_TRUE(daten.isValid());
        uhr.setzen(2024, 3, 15, 10, 0);
        fenster();
    }
    // Destroys any previous window before building a new one on the same folder, so a second call
    // loads what a case copied there since.
    void fenster()
    {
        h.reset();
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, daten.path(), daten.path());
        b = h->biorhythmogramm;
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(h->engine().V_IN_Auswertungsdatum, D);
    }
    // Reads vetlon.ini afresh on each call and returns "<fehlt>" when the key is absent, so a
    // missing write is told apart from a written "0".
    QString ini(const QString& abschnitt, const QString& schluessel) const
    {
        const Leseergebnis l = textdateiLesen(daten.filePath(QStringLiteral("vetlon.ini")));
        return IniDokument(l.zeilen).lesen(abschnitt, schluessel, QStringLiteral("<fehlt>"));
    }
    // Turns the label's pixmap back into a 32-bit RGB image so it can be compared with a freshly
    // drawn one.
    QImage chart() const { return h->C_Bild_Biorhythmogramm->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // Uses the engine's current evaluation date, not D, so a case that moves the date expects the
    // chart for the new date.
    QImage erwartet(int geburt) const
    {
        return biorhythmogrammZeichnen(h->engine().V_IN_Auswertungsdatum, geburt, 101, Formatierung::deutsch());
    }

    QTemporaryDir daten;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_Haupt> h;
    Biorhythmogramm* b = nullptr;
    int eingabeGeburt = 0;  // 0: the entry is cancelled
    bool eingabeAnzeigen = true;
    int eingabeDatum = 0;   // the evaluation date typed into its dialog
    // The input dialog answered as a user would; in the birth-date entry the biorhythm lines
    // keep their check mark.
    Dauerantwort<TC_FORM_Eingabe> geburtsdatumeingabe{[this](TC_FORM_Eingabe& d) {
        if (d.windowTitle() == QStringLiteral("Auswertungsdatum")) {
            d.C_DTP_Datum->setDate(datumAusTag(eingabeDatum));
            d.accept();
            return;
        }
        if (eingabeGeburt == 0) {
            d.reject();
            return;
        }
        d.C_DTP_Datum->setDate(datumAusTag(eingabeGeburt));
        d.C_CHBX_Biorhythmogramm->setChecked(eingabeAnzeigen);
        // Copies the window's current check mark for the biorhythm lines, so answering the entry
        // never changes that setting by itself.
        d.C_CHBX_VbBiorhythmus->setChecked(h->blockpunkte[AnzeigeBiorhythmus]->isChecked());
        d.accept();
    }};
    // Counts the dialogs answered so far, whether accepted or cancelled.
    const int& eingaben = geburtsdatumeingabe.anzahl;
};

// Compares the chart's values day by day with the engine's own function, from two days before the
// birth to 200 after. Acceptance must always agree, and the values are compared from the birth on.
TEST_F(BiorhythmogrammTest, GanzeTageWieDieBiorhythmuszeilenDerAuswertung)
{
    const int geburt = tagAusJMT(1975, 11, 2);
    h->engine().optionen.V_IN_Geburtsdatum = geburt;
    for (int t = geburt - 2; t < geburt + 200; ++t) {
        std::array<int, 4> w{};
        int k = 0, e = 0, g = 0, m = 0;
        ASSERT_EQ(biorhythmuswerte(t, geburt, w), h->engine().F_Biorhythmuswerte(t, k, e, g, m)) << t;
        if (t >= geburt) {
            ASSERT_EQ(w, (std::array<int, 4>{k, e, g, m})) << t;
        }
    }
}

// Answering No to the question still shows the chart, 101 pixels high, with the no-birth-date
// picture, and stores "1". The keyboard menu's item toggles the same setting off, which gives
// height 0 and "0".
TEST_F(BiorhythmogrammTest, AnzeigenOhneGeburtsdatumFragtUndZeichnetTrotzdem)
{
    ASSERT_EQ(h->engine().optionen.V_IN_Geburtsdatum, kKeinGeburtsdatum);
    meldungen.antworten = {IDNO};
    h->C_MItem_Biorhythmogramm_anzeigen->trigger();
    EXPECT_TRUE(h->C_MItem_Biorhythmogramm_anzeigen->isChecked());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNein);
    // The message uses "\r" as its line break.
    EXPECT_EQ(meldungen.boxen[0].text, "Für das Biorhythmogramm wird ein Geburtsdatum benötigt.\rDieses wurde bisher "
                                       "noch nicht eingegeben.\r\rSoll es jetzt eingegeben werden?");
    EXPECT_EQ(eingaben, 0);
    EXPECT_EQ(h->C_Bild_Biorhythmogramm->height(), 101);
    EXPECT_EQ(chart(), erwartet(kKeinGeburtsdatum));
    EXPECT_EQ(ini("Anzeige", "C_MItem_Biorhythmogramm_anzeigen"), "1");

    h->C_KMItem_Biorhythmogramm_anzeigen->trigger();
    EXPECT_FALSE(h->C_MItem_Biorhythmogramm_anzeigen->isChecked());
    EXPECT_EQ(h->C_Bild_Biorhythmogramm->height(), 0);
    EXPECT_EQ(ini("Anzeige", "C_MItem_Biorhythmogramm_anzeigen"), "0");
}

// Answering Yes opens exactly one entry; the birth date given there is drawn at once.
TEST_F(BiorhythmogrammTest, AnzeigenMitEingabeZeichnetDieKurven)
{
    meldungen.antworten = {IDYES};
    eingabeGeburt = D - 1000;
    h->C_MItem_Biorhythmogramm_anzeigen->trigger();
    EXPECT_EQ(eingaben, 1);
    EXPECT_EQ(chart(), erwartet(D - 1000));
    EXPECT_GT(kurvenpixel(chart(), 110, 557), 400);
}

// `setChecked` does not fire the command, so no question is asked here. The entry from
// `C_KMItem_Geburtstag` then redraws the chart unstretched.
TEST_F(BiorhythmogrammTest, GeburtsdatumZeichnetNeuOderBleibtBeiAbbruch)
{
    h->C_MItem_Biorhythmogramm_anzeigen->setChecked(true);
    h->C_MItem_Biorhythmogramm_strecken->setChecked(false);
    eingabeGeburt = D - 20;
    h->C_KMItem_Geburtstag->trigger();
    EXPECT_EQ(h->C_Bild_Biorhythmogramm->height(), 101);
    EXPECT_EQ(chart(), erwartet(D - 20));
    EXPECT_FALSE(h->C_Bild_Biorhythmogramm->hasScaledContents());

    // A cancelled entry leaves the picture as it was, and an entry with the chart box unchecked
    // hides it.
    const QImage vorher = chart();
    eingabeGeburt = 0;
    h->C_MItem_Geburtsdatum->trigger();
    EXPECT_EQ(eingaben, 2);
    EXPECT_EQ(chart(), vorher);

    // Switched off in the entry: the chart disappears.
    eingabeGeburt = D - 30;
    eingabeAnzeigen = false;
    h->C_MItem_Geburtsdatum->trigger();
    EXPECT_EQ(h->C_Bild_Biorhythmogramm->height(), 0);
}

// The biorhythm lines ask the same question. After No they are still switched on, the next trigger
// switches them off, and then Yes leads to the entry that sets the birth date.
TEST_F(BiorhythmogrammTest, BiorhythmuszeilenFragenNachDemGeburtsdatum)
{
    ASSERT_FALSE(h->blockpunkte[AnzeigeBiorhythmus]->isChecked());
    meldungen.antworten = {IDNO};
    h->blockpunkte[AnzeigeBiorhythmus]->trigger();
    EXPECT_TRUE(h->blockpunkte[AnzeigeBiorhythmus]->isChecked());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith("Für den Biorhythmus wird ein Geburtsdatum benötigt.\r"));
    EXPECT_EQ(eingaben, 0);

    h->blockpunkte[AnzeigeBiorhythmus]->trigger();
    EXPECT_FALSE(h->blockpunkte[AnzeigeBiorhythmus]->isChecked());
    meldungen.antworten = {IDYES};
    eingabeGeburt = D - 5;
    h->blockpunkte[AnzeigeBiorhythmus]->trigger();
    EXPECT_EQ(eingaben, 1);
    EXPECT_EQ(h->engine().optionen.V_IN_Geburtsdatum, D - 5);
    // The check mark is stored by the entry (and the block selection).
    EXPECT_EQ(ini("Vetlonblock", "C_MItem_Biorhythmus"), "1");
}

// The copied vetlon.dat is only loaded by a new window, which is shown and given its events so
// that the file is read.
TEST_F(BiorhythmogrammTest, BiorhythmuszeilenUndGeburtsdatumWertenDieGeladeneDateiNeuAus)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/anzeige/vetlon.dat"), daten.filePath("vetlon.dat")));
    fenster();
    h->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    const auto anzeige = [this] { return h->C_RE_VetlonAnzeige->toPlainText(); };
    ASSERT_FALSE(anzeige().contains("- Biorhythmus:"));

    meldungen.antworten = {IDNO};
    h->blockpunkte[AnzeigeBiorhythmus]->trigger();
    // Switching the lines on without a birth date puts the request into the evaluation display.
    EXPECT_TRUE(anzeige().contains("- Biorhythmus: Bitte geben Sie zunächst ein Geburtsdatum im Menü Extras ein."));

    eingabeGeburt = D - 100;
    eingabeAnzeigen = false;
    h->C_MItem_Geburtsdatum->trigger();
    // An entered birth date re-runs the evaluation, and the lines then carry values.
    EXPECT_TRUE(anzeige().contains("- Biorhythmus: k="));

    // Neither the birth date nor the check mark changed: no new run.
    h->C_RE_VetlonAnzeige->setPlainText("unverändert");
    h->C_MItem_Geburtsdatum->trigger();
    EXPECT_EQ(anzeige(), "unverändert");
}

// Only the date changes here, with no redraw command. `grab` forces a paint, and the chart must
// then equal the drawing for D+9, since `erwartet` reads the engine's date.
TEST_F(BiorhythmogrammTest, NeuesAuswertungsdatumZeichnetBeimNaechstenMalen)
{
    h->engine().optionen.V_IN_Geburtsdatum = D - 400;
    h->C_MItem_Biorhythmogramm_anzeigen->setChecked(true);
    h->C_Bild_Biorhythmogramm->setFixedHeight(101);
    b->P_Biorhythmogramm(false);
    h->engine().V_IN_Auswertungsdatum = D + 9;
    h->C_Bild_Biorhythmogramm->resize(558, 101);
    h->C_Bild_Biorhythmogramm->grab();
    EXPECT_EQ(chart(), erwartet(D - 400));
}

// Entering a new evaluation date through its dialog redraws the shown chart at once for D+40.
TEST_F(BiorhythmogrammTest, DatumEingebenZeichnetDenGezeigtenChartNeu)
{
    h->engine().optionen.V_IN_Geburtsdatum = D - 400;
    h->C_MItem_Biorhythmogramm_anzeigen->setChecked(true);
    h->C_Bild_Biorhythmogramm->setFixedHeight(101);
    b->P_Biorhythmogramm(false);
    eingabeDatum = D + 40;
    h->C_MItem_eingebenClick(nullptr);
    ASSERT_EQ(h->engine().V_IN_Auswertungsdatum, D + 40);
    EXPECT_EQ(chart(), erwartet(D - 400));
}

// Toggling "strecken" switches the label's scaled contents and stores the new state.
TEST_F(BiorhythmogrammTest, StreckenUndDruckenInEinePdfDatei)
{
    const bool vorher = h->C_MItem_Biorhythmogramm_strecken->isChecked();
    h->C_KMItem_Biorhythmogramm_strecken->trigger();
    EXPECT_EQ(h->C_Bild_Biorhythmogramm->hasScaledContents(), !vorher);
    EXPECT_EQ(ini("Anzeige", "C_MItem_Biorhythmogramm_strecken"), vorher ? "0" : "1");

    h->engine().optionen.V_IN_Geburtsdatum = D - 50;
    b->P_Biorhythmogramm(false);
    const QString pdf = daten.filePath("chart.pdf");
    // The scripted desktop answers the printer question with this PDF path. The result must start
    // with "%PDF-" and hold more than 1000 bytes.
    desktop.pdfDatei = pdf;
    h->C_MItem_Biorhythmogramm_drucken->trigger();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 1000);
    f.close();
    QFile::remove(pdf);

    // An empty path cancels: the question is still counted, with 2 in all, but no file is written.
    desktop.pdfDatei.clear();  // Cancel
    h->C_KMItem_Biorhythmogramm_drucken->trigger();
    EXPECT_EQ(desktop.druckerfragen, 2);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace vetlon
