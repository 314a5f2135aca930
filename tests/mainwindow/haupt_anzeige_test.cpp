/*
 * Tests the main window TC_FORM_Haupt on a fixed clock (15.03.2024, 10:00) with a copied test
 * vetlon.dat. It covers coloured output and its line index, word wrap, calendar and date commands,
 * block and view menus, printing to a PDF, search, the wide caret and the calendar's double click.
 * fenster() builds each window from the fixture's scripted message boxes, desktop, writer and
 * clock, so questions are answered from meldungen.antworten or standardantwort and prints go to
 * desktop.pdfDatei. markieren and markiert tell whether a command ran a new evaluation, and ini()
 * reads back what the window stored.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QLabel>
#include <QCalendarWidget>
#include <QFile>
#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <functional>
#include <QMouseEvent>

#include "dialogs/eingabe.h"
#include "mainwindow/haupt.h"
#include "mainwindow/kalendertage.h"
#include "mainwindow/navigation.h"
#include "support/dialogantworten.h"
#include "support/fensterpruefung.h"
#include "support/modal.h"
#include "support/skriptmeldungen.h"
#include "support/anzeigezeilen.h"
#include "support/bildpunkte.h"
#include "support/skriptdesktop.h"
#include "support/pdftext.h"
#include "support/testschreiber.h"
#include "platform/gui/schriften.h"
#include "platform/textdatei.h"
#include "mainwindow/vetlonanzeige.h"

namespace vetlon {
namespace {

class HauptAnzeige : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Dates the tests expect, such as the caret on Steuererklärung or 15.03.2024 in the print
        // title, follow from this clock.
        uhr.setzen(2024, 3, 15, 10, 0);
    }

    // mitDatei false leaves the folder as the test prepared it. QFile::copy does not overwrite, so
    // with mitDatei true the folder must not yet hold a vetlon.dat, or the EXPECT fails.
    std::unique_ptr<TC_FORM_Haupt> fenster(bool mitDatei = true)
    {
        if (mitDatei) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/anzeige/vetlon.dat"),
                                    ordner.filePath(QStringLiteral("vetlon.dat"))));
        }
        // The temporary folder serves as both paths handed to the window, so vetlon.dat and
        // vetlon.ini lie side by side there.
        auto h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        h->resize(900, 600);
        h->show();
        QCoreApplication::processEvents();
        return h;
    }
    QString ini() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        // An absent file reads as an empty string, so contains() checks on it simply fail.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // A record no evaluation produces: it survives exactly as long as no run happens.
    static void markieren(TC_FORM_Haupt& h)
    {
        V_RD_VetlonM m;
        m.text = QStringLiteral("Markierung");
        h.engine().V_RD_Vetlonliste << m;
    }
    static bool markiert(TC_FORM_Haupt& h)
    {
        const auto& l = h.engine().V_RD_Vetlonliste;
        // Only the last record is checked, so the mark counts as gone as soon as anything follows
        // it or the list is replaced.
        return !l.isEmpty() && l.last().text == QLatin1String("Markierung");
    }
    static QColor farbeDerZeile(const TC_FORM_Haupt& h, const QString& anfang)
    {
        return farbeDerZeileMit(*h.C_RE_VetlonAnzeige, anfang);
    }
    static QString caretzeile(const TC_FORM_Haupt& h)
    {
        return h.C_RE_VetlonAnzeige->zeilentext(h.C_RE_VetlonAnzeige->caretZeile());
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
};

} // namespace

TEST_F(HauptAnzeige, AusgabeFarbigMitIndexUndCaretAufHeute)
{
    auto h = fenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    const auto& liste = h->engine().V_RD_Vetlonliste;
    ASSERT_FALSE(liste.isEmpty());
    // One index entry and one display paragraph per record, before any wrapping.
    EXPECT_EQ(h->zeilenindex().size(), liste.size());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->zeilenanzahl(), liste.size());
    EXPECT_EQ(farbeDerZeile(*h, QStringLiteral("Steuererklärung")), QColor(Qt::red));
    // A line without a colour code of its own takes the option's font colour, stored in BGR order
    // and converted by farbeAusBgr.
    EXPECT_EQ(farbeDerZeile(*h, QStringLiteral("Zahnarzt")),
              farbeAusBgr(h->engine().optionen.schriftfarbe));
    EXPECT_EQ(h->C_MCal_Kalender->selectedDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(caretzeile(*h).contains(QStringLiteral("Steuererklärung")));

    // A block colour applies to the lines of the block without their own code.
    h->engine().optionen.V_IN_Blockfarbcode[AnzeigeGeburtstage] = 13;
    h->P_Vetlonausgabe();
    EXPECT_EQ(farbeDerZeile(*h, QStringLiteral("Anna")), QColor(Qt::blue));
}

TEST_F(HauptAnzeige, ZeilenumbruchGibtNeuAusUndIndexBleibtExakt)
{
    auto h = fenster();
    // The narrower window makes the long Zahnarzt line wrap onto two or more visual lines.
    h->resize(500, 600);
    QCoreApplication::processEvents();
    h->C_MItem_Zeilenumbruch->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(h->C_RE_VetlonAnzeige->zeilenumbruch());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(ini().contains(QStringLiteral("[Anzeige]")));
    const Vetlonanzeige& d = *h->C_RE_VetlonAnzeige;
    const auto& liste = h->engine().V_RD_Vetlonliste;
    int zahnarzt = -1;
    // The loop keeps the last record whose text contains Zahnarzt.
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].text.contains(QStringLiteral("Zahnarzt")))
            zahnarzt = i;
    ASSERT_GE(zahnarzt, 0);
    const int erste = d.zeileZuSichtzeile(zahnarzt);
    const int naechste = d.zeileZuSichtzeile(zahnarzt + 1);
    ASSERT_GE(naechste - erste, 2) << "the long line wraps";
    for (int z = erste; z < naechste; ++z)
        EXPECT_EQ(datensatzVonAbsatz(h->zeilenindex(), d.sichtzeileZuZeile(z)), zahnarzt);
    EXPECT_EQ(datensatzVonAbsatz(h->zeilenindex(), d.sichtzeileZuZeile(naechste)), zahnarzt + 1);
}

TEST_F(HauptAnzeige, KalenderklickInnerhalbNurScrollenAusserhalbAuswerten)
{
    auto h = fenster();
    markieren(*h);
    // 18.03.2024 lies inside the window shown for 15.03.2024, so the click only moves the caret;
    // the handler is called directly with the calendar as its sender.
    h->C_MCal_Kalender->setSelectedDate(QDate(2024, 3, 18));
    h->C_MCal_KalenderClick(h->C_MCal_Kalender);
    EXPECT_TRUE(markiert(*h)) << "inside the window: no run";
    EXPECT_TRUE(caretzeile(*h).contains(QStringLiteral("Zahnarzt")));

    // 03.06.2024 lies outside it: the evaluation runs on that date and the window begins there,
    // which replaces the marked list.
    h->C_MCal_Kalender->setSelectedDate(QDate(2024, 6, 3));
    h->C_MCal_KalenderClick(h->C_MCal_Kalender);
    EXPECT_FALSE(markiert(*h));
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 6, 3));
    EXPECT_EQ(h->engine().anzeigefenster.beginn, tagAusJMT(2024, 6, 3));

    // Go to today: back to today's window.
    h->C_KMItem_GeheZuHeute->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 3, 15));
    EXPECT_EQ(h->C_MCal_Kalender->selectedDate(), QDate(2024, 3, 15));
}

TEST_F(HauptAnzeige, DatumsbefehleUndSchrittreiter)
{
    auto h = fenster();
    // Tab 2 is the month view, so Vor steps one month: 15.03.2024 becomes 15.04.2024.
    h->C_TC_Vetlonansicht->setCurrentIndex(2);   // month
    h->C_MItem_Vor->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 4, 15));
    EXPECT_EQ(h->C_MCal_Kalender->selectedDate(), QDate(2024, 4, 15));
    EXPECT_EQ(h->engine().anzeigefenster.ansicht, 2);
    h->C_TBu_zurueckK->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 3, 15));

    // modalBeantworten answers the next TC_FORM_Eingabe the command opens, here with a date close
    // to the upper limit.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(9998, 12, 20));
        d.accept();
    });
    h->C_MItem_eingeben->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(9998, 12, 20));
    // One month after 20.12.9998 lies beyond 31.12.9998, so the date is clamped to it and a
    // message says so.
    h->C_MItem_Vor->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(9998, 12, 31));
    EXPECT_TRUE(meldungen.texte().contains(QStringLiteral(
        "Das Auswertungsdatum darf nicht nach dem 31.12.9998 liegen.\rDaher wird es auf den 31.12.9998 gesetzt.")));
    // A rejected dialog must leave the date as it was, whatever was typed into it.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_DTP_Datum->setDate(QDate(2000, 1, 1));
        d.reject();
    });
    h->C_MItem_eingeben->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(9998, 12, 31));
    h->C_MItem_Rechnerdatum->trigger();
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 3, 15));

    // The step tabs: appended, and exactly the last two removed again.
    h->C_MItem_zusReiter->trigger();
    // Five view tabs plus the two step tabs make seven.
    ASSERT_EQ(h->C_TC_Vetlonansicht->count(), 7);
    EXPECT_EQ(h->C_TC_Vetlonansicht->tabText(5), QStringLiteral("&<-"));
    // Selecting tab 6 acts as a command: the date moves one month while the month view (tab 2)
    // becomes current again.
    h->C_TC_Vetlonansicht->setCurrentIndex(6);   // one month forward, the month tab stays selected
    EXPECT_EQ(h->engine().V_IN_Auswertungsdatum, tagAusJMT(2024, 4, 15));
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 2);
    h->C_MItem_zusReiter->trigger();
    EXPECT_EQ(h->C_TC_Vetlonansicht->count(), 5);
}

TEST_F(HauptAnzeige, BlockmenueRadioElternUndMondphasen)
{
    auto h = fenster();
    // The submenu's own action carries a check mark that shows whether any birthday mode is
    // chosen.
    QAction* geburtstage = h->C_MItem_Geburtstage->menuAction();
    markieren(*h);
    // Keine turns the block off, clears the parent mark and runs a new evaluation, so the mark is
    // gone and Anna leaves the display.
    h->C_MItem_KeineGeburtstage->trigger();
    EXPECT_FALSE(geburtstage->isChecked());
    EXPECT_FALSE(h->engine().optionen.blockanzeige[AnzeigeGeburtstage]);
    EXPECT_FALSE(markiert(*h)) << "evaluated again";
    EXPECT_FALSE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("Anna")));
    h->C_MItem_GeburtstageMit->trigger();
    EXPECT_TRUE(geburtstage->isChecked());
    EXPECT_TRUE(h->engine().optionen.C_MItem_GeburtstageMit);
    EXPECT_TRUE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("Anna")));
    h->C_MItem_KeineTodestage->trigger();
    EXPECT_FALSE(h->C_MItem_Todestage->menuAction()->isChecked());
    h->C_MItem_TodestageNormal->trigger();
    EXPECT_TRUE(h->C_MItem_Todestage->menuAction()->isChecked());

    QAction* mond = h->C_MItem_Mondphasen->menuAction();
    // All four phases are switched off one by one, as trigger toggles each checked item.
    for (QAction* p : {h->C_MItem_Neumond, h->C_MItem_ZunHalbmond, h->C_MItem_Vollmond, h->C_MItem_AbnHalbmond})
        if (p->isChecked())
            p->trigger();
    EXPECT_FALSE(mond->isChecked());
    // C_MItem_Uhrzeit does not set the parent mark; only the four phases do.
    h->C_MItem_Uhrzeit->trigger();
    EXPECT_FALSE(mond->isChecked()) << "the time of day does not count";
    h->C_MItem_Vollmond->trigger();
    EXPECT_TRUE(mond->isChecked());

    // The block menu stores nothing by itself.
    EXPECT_FALSE(ini().contains(QStringLiteral("[Vetlonblock]")));
    // Every x months: hidden and shown like the other blocks.
    markieren(*h);
    // blockpunkte is indexed by block; triggering hides the shown every-x-months block and
    // evaluates again.
    h->blockpunkte[AnzeigeAlleXMonate]->trigger();
    EXPECT_FALSE(h->engine().optionen.blockanzeige[AnzeigeAlleXMonate]);
    EXPECT_FALSE(markiert(*h));
}

TEST_F(HauptAnzeige, OhneDateiNurCheckmarkenUndReiter)
{
    auto h = fenster(false);
    // Start writes the standard file when none exists; make the load fail instead.
    h->engine().V_BL_DateiGeladen = false;
    h->anzeigeFehlerzeilenZeigen({QStringLiteral("Die Vetlondatei konnte nicht geladen werden.")});
    EXPECT_TRUE(h->engine().V_RD_Vetlonliste.isEmpty());
    EXPECT_TRUE(h->zeilenindex().isEmpty());
    // -1 means no record under the caret.
    EXPECT_EQ(h->caretDatensatz(), -1);
    markieren(*h);
    // A line command, a block toggle and a date step: none may run an evaluation while no file is
    // loaded.
    h->C_MItem_Leerzeile->trigger();
    h->blockpunkte[AnzeigeOstern]->trigger();
    h->C_MItem_Vor->trigger();
    EXPECT_TRUE(markiert(*h)) << "no run without a file";
    EXPECT_EQ(h->caretDatensatz(), -1);
}

TEST_F(HauptAnzeige, StandardansichtFrageNeinUndJa)
{
    auto h = fenster();
    ASSERT_TRUE(h->C_MItem_AktTag->isChecked());
    // No to the question whether the year view becomes the default: the check mark stays on the
    // current day and the day tab (0) stays shown.
    meldungen.antworten = {IDNO};
    h->C_MItem_Jahr->trigger();
    EXPECT_TRUE(h->C_MItem_AktTag->isChecked());
    EXPECT_FALSE(h->C_MItem_Jahr->isChecked());
    EXPECT_EQ(meldungen.texte().last(), standardansichtFrage(AnsichtJahr));
    EXPECT_EQ(meldungen.boxen.last().knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 0);

    // Yes makes the month view the default, shows its tab 2, sets the evaluation window to it and
    // stores it under [Vetlonansicht].
    meldungen.antworten = {IDYES};
    h->C_MItem_AktMonat->trigger();
    EXPECT_TRUE(h->C_MItem_AktMonat->isChecked());
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 2);
    EXPECT_EQ(h->engine().anzeigefenster.ansicht, 2);
    EXPECT_TRUE(ini().contains(QStringLiteral("[Vetlonansicht]")));
}

TEST_F(HauptAnzeige, StandardansichtNeinAufDieGespeicherteLaesstAllesStehen)
{
    QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Vetlonansicht]\r\nVetlonansicht=2\r\n");
    f.close();
    auto h = fenster();
    ASSERT_TRUE(h->C_MItem_AktMonat->isChecked());
    // No to the stored view itself, then to another one.
    for (QAction* a : {h->C_MItem_AktMonat, h->C_MItem_Jahr}) {
        meldungen.antworten = {IDNO};
        a->trigger();
        EXPECT_TRUE(h->C_MItem_AktMonat->isChecked()) << a->objectName().toStdString();
        EXPECT_FALSE(h->C_MItem_AktTag->isChecked());
        EXPECT_FALSE(h->C_MItem_Jahr->isChecked());
    }
    EXPECT_EQ(h->C_TC_Vetlonansicht->currentIndex(), 2);
    // The stored value stays 2 after both refusals.
    EXPECT_TRUE(ini().contains(QStringLiteral("Vetlonansicht=2")));
}

// A new window with the program's bitmap face at the window and the display size, as the user sees it.
QImage fenstertext(int punkte)
{
    // A label drawn with the program's bitmap face at a given point size; comparing its picture
    // before and after a print shows whether printing changed how the screen renders the face.
    QLabel l(QStringLiteral("Vetlon 19.00 Geburtstag Gg9 Vetlonblock ermitteln"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(punkte);
    l.setFont(f);
    l.adjustSize();
    l.show();
    QCoreApplication::processEvents();
    return l.grab().toImage();
}

TEST_F(HauptAnzeige, StandardschriftFragtDrucktLesbarUndLaesstDenBildschirmStehen)
{
    // The default display font is a bitmap face: the printer cannot scale it.
    auto h = fenster();
    Vetlonanzeige* a = h->C_RE_VetlonAnzeige;
    ASSERT_EQ(a->font().family(), QStringLiteral("MS Sans Serif"));
    // A face that is not scalable makes the print command ask for a standard font.
    ASSERT_FALSE(skalierbar(a->font()));
    a->clearFocus();
    // Pictures of new labels at 8 and 10 points and of the display, taken before printing.
    const QImage labelVorher = fenstertext(8), groesserVorher = fenstertext(10);
    const QImage anzeigeVorher = a->viewport()->grab().toImage();
    QStringList zeilen;
    // The first three non-blank display lines, which the PDF's text must contain.
    for (int i = 0; i < a->zeilenanzahl() && zeilen.size() < 3; ++i)
        if (!a->zeilentext(i).trimmed().isEmpty())
            zeilen << a->zeilentext(i);
    ASSERT_EQ(zeilen.size(), 3);

    const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
    desktop.pdfDatei = pdf;
    meldungen.boxen.clear();
    // Yes: print with a standard font.
    meldungen.antworten = {IDYES};
    h->C_MItem_Drucken->trigger();
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("Die aktuelle Schriftart wird vom ausgewählten Drucker nicht unterstützt. Soll "
                                         "stattdessen mit einer Standardschrift gedruckt werden?")});

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // pdfInhalt yields the PDF's text and the font sizes it uses.
    const Pdfinhalt inhalt = pdfInhalt(f.readAll());
    for (const QString& z : zeilen)
        EXPECT_TRUE(inhalt.text.contains(z)) << z.toStdString() << "\n" << inhalt.text.left(500).toStdString();
    ASSERT_FALSE(inhalt.punkte.isEmpty());
    // Every printed size must lie within 0.25 points of the display font's size, so the standard
    // font keeps the size.
    for (double p : inhalt.punkte)
        EXPECT_NEAR(p, a->font().pointSizeF(), 0.25);

    // The screen draws as before, in the windows that stood and in new ones.
    EXPECT_EQ(fenstertext(8), labelVorher);
    EXPECT_EQ(fenstertext(10), groesserVorher);
    EXPECT_EQ(a->viewport()->grab().toImage(), anzeigeVorher);
}

TEST_F(HauptAnzeige, FetteStandardschriftErscheintFett)
{
    // "MS Sans Serif" 10 bold: the face has no bold of its own, the display still shows bold.
    auto h = fenster();
    Vetlonanzeige* a = h->C_RE_VetlonAnzeige;
    ASSERT_TRUE(a->font().bold());
    a->clearFocus();
    // The bold count must exceed the plain one times 6/5 in integer division. Example: bold 1200
    // passes with plain 999 (999 * 6 / 5 = 1198) but not with plain 1000 (exactly 1200).
    const int fett = tinte(a->viewport()->grab().toImage());
    QFont normal = a->font();
    normal.setBold(false);
    // The same face without bold must keep the family MS Sans Serif.
    a->setFont(normal);
    EXPECT_EQ(a->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_GT(fett, tinte(a->viewport()->grab().toImage()) * 6 / 5);
}

// With the biorhythm block on, the day view starts with today's biorhythm line, and it stays the
// top line at every height of the window: the lines the view holds are counted as drawn, so a
// text one line longer than the view does not seem to end above its bottom.
TEST_F(HauptAnzeige, HeutigeErsteZeileBleibtBeiJederFensterhoeheOben)
{
    // A stored birth date and the biorhythm block on, so the day view opens with today's biorhythm
    // line.
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.ini")),
                                   {"[Extras]", "C_MItem_AutoUpdate=0", "Geburtsdatum=27000", "[Vetlonblock]",
                                    "C_MItem_Biorhythmus=1"})
                    .ok);
    uhr.setzen(2026, 12, 13, 10, 0);  // a Sunday
    // No test data file here; the start itself provides one.
    auto h = fenster(false);
    Vetlonanzeige* a = h->C_RE_VetlonAnzeige;
    ASSERT_TRUE(a->zeilentext(0).startsWith(QStringLiteral("Heute (Sonntag) - Biorhythmus: "))) << a->zeilentext(0).toStdString();
    // 76 window heights, from 360 to 660 pixels in steps of 4.
    for (int hoehe = 360; hoehe <= 660; hoehe += 4) {
        h->resize(h->width(), hoehe);
        QCoreApplication::processEvents();
        // The first visible line must stay 0 at each height; the message names the view's line
        // counts when it does not.
        EXPECT_EQ(a->ersteSichtbareZeile(), 0)
            << "window " << h->height() << " px: " << a->sichtbareSichtzeilen() << " of " << a->zeilenanzahl() << " lines in view";
    }
}

// The month calendar's title shows its drop-down arrow after the month's name, not over its last
// letters (months without descenders, so that the arrow alone reaches below the text's baseline).
TEST_F(HauptAnzeige, MonatstitelStehtVorSeinemPfeil)
{
    auto h = fenster(false);
    // The month title is Qt's internal tool button, found by its object name.
    auto* knopf = h->C_MCal_Kalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(knopf, nullptr);
    // March, October, November and December have no letters reaching below the baseline, so any
    // ink below it belongs to the arrow.
    for (const int monat : {3, 10, 11, 12}) {
        h->C_MCal_Kalender->setCurrentPage(2026, monat);
        QCoreApplication::processEvents();
        const QImage bild = knopf->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb grund = grundfarbeVon(bild);
        const QFontMetrics fm(knopf->font());
        // The text is taken as centred vertically, so its baseline lies half the spare height plus
        // the ascent below the top. Example: a 24 px button, a 16 px font height and an ascent of
        // 13 put it at 4 + 13 = 17.
        const int grundlinie = (bild.height() - fm.height()) / 2 + fm.ascent();
        int textRechts = -1, pfeilLinks = bild.width();
        // Ink above the baseline counts as text and moves textRechts right; ink on or below it
        // counts as arrow and moves pfeilLinks left.
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) == grund)
                    continue;
                if (y < grundlinie)
                    textRechts = std::max(textRechts, x);
                else
                    pfeilLinks = std::min(pfeilLinks, x);
            }
        // pfeilLinks still at the width means no ink was found below the baseline.
        ASSERT_LT(pfeilLinks, bild.width()) << "no arrow";
        EXPECT_LT(textRechts, pfeilLinks) << knopf->text().toStdString();
    }
}

TEST_F(HauptAnzeige, DruckenMitReiterAlsDokumentname)
{
    auto h = fenster();
    const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
    desktop.pdfDatei = pdf;
    // Any question is answered yes, not just the first.
    meldungen.standardantwort = IDYES;   // a font the printer lacks: print with a standard font
    h->C_MItem_Drucken->trigger();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    QByteArray titel;
    // The expected title as UTF-16 big-endian bytes, high byte first: F (U+0046) gives 0x00 0x46.
    // The search relies on the PDF storing the title in that form.
    for (QChar c : QStringLiteral("H Freitag, der 15.03.2024")) {
        titel.append(char(c.unicode() >> 8));
        titel.append(char(c.unicode() & 0xFF));
    }
    EXPECT_TRUE(inhalt.contains(titel));
}

// A print that cannot start (here: the PDF's folder does not exist) says so, in every print
// command of the main window and of the special-days window, and leaves no file.
TEST_F(HauptAnzeige, DruckDerNichtBeginnenKannWirdGemeldet)
{
    auto h = fenster();
    const QString fehler = QStringLiteral("A C H T U N G ! ! !\r\rDer Druck konnte nicht gestartet werden.\r"
                                          "Bitte prüfen Sie den ausgewählten Drucker und das Papierformat.");
    // The folder fehlt is never created, so the print cannot begin.
    desktop.pdfDatei = ordner.filePath(QStringLiteral("fehlt/druck.pdf"));
    meldungen.standardantwort = IDYES;   // a font the printer lacks: print with a standard font
    // kalendertage(reiter) builds a command that opens the special-days window, picks the tab and
    // clicks its print button inside the dialog; h is captured by reference, reiter by value so
    // each command keeps its own tab.
    const auto kalendertage = [&](int reiter) {
        return [&h, reiter] {
            imNaechstenDialog([&] { h->C_MItem_BesondereKalendertage->trigger(); }, [&](QDialog& d) {
                // dynamic_cast to a reference throws std::bad_cast if the next dialog is of
                // another type.
                auto& k = dynamic_cast<TC_FORM_Kalendertage&>(d);
                k.C_TC_Kalendertage->setCurrentIndex(reiter);
                k.C_PSBT_Drucken->click();
            });
        };
    };
    const struct {
        const char* was;
        std::function<void()> befehl;
    } befehle[] = {
        {"Anzeige", [&] { h->C_MItem_Drucken->trigger(); }},
        {"Biorhythmogramm", [&] { h->C_MItem_Biorhythmogramm_drucken->trigger(); }},
        {"Kalendertage", kalendertage(0)},
        {"Tag x", kalendertage(1)},
        {"Tierkreiszeichen", kalendertage(2)},
    };
    for (const auto& b : befehle) {
        meldungen.boxen.clear();
        b.befehl();
        ASSERT_FALSE(meldungen.boxen.isEmpty()) << b.was;
        EXPECT_EQ(meldungen.boxen.last().text, fehler) << b.was;
        EXPECT_EQ(meldungen.boxen.last().art, Boxart::Fehler) << b.was;
        // Each command must report the failure once and only once.
        EXPECT_EQ(meldungen.texte().count(fehler), 1) << b.was;
    }
    // No command may leave a PDF behind.
    EXPECT_FALSE(QFile::exists(desktop.pdfDatei));
}

TEST_F(HauptAnzeige, SuchenUndKopieren)
{
    auto h = fenster();
    h->C_MItem_SuchenNach->trigger();
    // The search dialog is found as a child of the main window by its object name.
    auto* dialog = h->findChild<Suchdialog*>(QStringLiteral("C_FindDialog_Haupt"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->setSuchtext(QStringLiteral("Zahnarzt"));
    // The search starts by emitting the dialog's signal directly, not through its button.
    emit dialog->suchen();
    EXPECT_TRUE(h->C_MItem_NaechstesSuchen->isEnabled());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->ausgewaehlterText(), QStringLiteral("Zahnarzt"));
    EXPECT_TRUE(h->C_TBu_KopierenVetlon->isEnabled());
    h->C_TBu_KopierenVetlon->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Zahnarzt"));
    h->C_MItem_NaechstesSuchen->trigger();   // F3: the only hit again completes the run
    EXPECT_EQ(meldungen.texte().last(),
              QStringLiteral("Der Suchvorgang innerhalb der Vetlonansicht ist abgeschlossen."));
}

TEST_F(HauptAnzeige, BreiterCaretInvertiertUndWeichtDerAuswahl)
{
    auto h = fenster();
    Vetlonanzeige* a = h->C_RE_VetlonAnzeige;
    QFont f = a->font();
    // Pixel size 13 fixes the wide caret: 13 / 3 = 4 pixels wide, 13 + 3 = 16 high.
    f.setPixelSize(13);
    a->setFont(f);
    const int blinken = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);   // a caret that stays while the pictures are taken
    // The window must be active and the display focused for the caret to be drawn.
    QApplication::setActiveWindow(h.get());
    a->setFocus();
    a->caretSetzen({0, 1});
    h->C_MItem_Cursor->trigger();
    ASSERT_TRUE(h->C_MItem_Cursor->isChecked());
    const QRect caret = a->cursorRect();
    EXPECT_EQ(caret.size(), QSize(4, 16));   // |h| div 3 wide, |h| + 3 high

    // The caret inverts what lies under it: the character stays readable.
    const QImage mit = a->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Without focus the caret is not drawn, which gives the picture to compare against.
    a->clearFocus();
    const QImage ohne = a->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = caret.intersected(mit.rect());
    ASSERT_FALSE(r.isEmpty());
    // Every pixel inside the caret must be the bitwise complement of the same pixel without caret,
    // compared on the RGB bits only: white 0xFFFFFF must become 0x000000.
    int falsch = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            falsch += (mit.pixel(x, y) & 0xFFFFFF) != ((~ohne.pixel(x, y)) & 0xFFFFFF) ? 1 : 0;
    EXPECT_EQ(falsch, 0);

    // A mouse drag selects: the caret is normal again.
    a->setFocus();
    const QPoint von = a->cursorRect().center();
    const QPoint bis = von + QPoint(40, 0);
    QTest::mousePress(a->viewport(), Qt::LeftButton, Qt::NoModifier, von);
    // A move while the left button is held: the event's own button is NoButton, its held buttons
    // LeftButton, as in a real drag.
    QMouseEvent ziehen(QEvent::MouseMove, QPointF(bis), a->viewport()->mapToGlobal(QPointF(bis)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a->viewport(), &ziehen);
    QTest::mouseRelease(a->viewport(), Qt::LeftButton, Qt::NoModifier, bis);
    EXPECT_TRUE(a->hatAuswahl());
    // With a selection the caret is one pixel wide again.
    EXPECT_EQ(a->cursorWidth(), 1);
    EXPECT_TRUE(h->C_TBu_KopierenVetlon->isEnabled());
    // The flash time is put back for the tests that follow.
    QApplication::setCursorFlashTime(blinken);
}

TEST_F(HauptAnzeige, SuchenAusDemDialogStopptDenCountdown)
{
    auto h = fenster();
    h->C_MItem_SuchenNach->trigger();
    auto* dialog = h->findChild<Suchdialog*>(QStringLiteral("C_FindDialog_Haupt"));
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->eingabe(), QStringLiteral("Zahnarzt"));
    // The countdown starts while the dialog is open; the dialog's find button stops it.
    h->V_IN_Timer = 30;
    h->V_ST_Timerart = QStringLiteral("Beenden");
    h->C_Timer_Haupt->start();
    // A mouse click on the dialog's find button must stop the timer and still find the text.
    QTest::mouseClick(dialog->weiter(), Qt::LeftButton);
    EXPECT_FALSE(h->C_Timer_Haupt->isActive());
    EXPECT_EQ(h->C_RE_VetlonAnzeige->ausgewaehlterText(), QStringLiteral("Zahnarzt"));
}

} // namespace vetlon

namespace vetlon {

TEST_F(HauptAnzeige, AnsichtsschalterWirkenUndWerdenGespeichert)
{
    auto h = fenster();
    // Calendar week: the parent shows whether a position is chosen.
    h->C_MItem_KWBeginn->trigger();
    EXPECT_TRUE(h->C_MItem_Kalenderwoche->menuAction()->isChecked());
    EXPECT_TRUE(h->engine().optionen.C_MItem_KWBeginn);
    h->C_MItem_KWOhne->trigger();
    EXPECT_FALSE(h->C_MItem_Kalenderwoche->menuAction()->isChecked());
    EXPECT_TRUE(ini().contains(QStringLiteral("[Anzeige]")));

    // Wide caret: a third of the font's pixel height.
    QFont f = h->C_RE_VetlonAnzeige->font();
    f.setPixelSize(13);
    h->C_RE_VetlonAnzeige->setFont(f);
    h->C_KMItem_Cursor->trigger();   // the popup twin switches the menu item
    EXPECT_TRUE(h->C_MItem_Cursor->isChecked());
    // 4 = 13 / 3 for pixel size 13; 1 once switched off.
    EXPECT_EQ(h->C_RE_VetlonAnzeige->cursorWidth(), 4);
    h->C_MItem_Cursor->trigger();
    EXPECT_EQ(h->C_RE_VetlonAnzeige->cursorWidth(), 1);

    h->C_MItem_Kalender->trigger();
    EXPECT_TRUE(h->C_MCal_Kalender->isHidden());
    EXPECT_TRUE(h->C_TBa_Kalender->isHidden());
    // The popup command shows the calendar again.
    h->C_KMItem_AusblendenKalender->trigger();
    EXPECT_FALSE(h->C_MCal_Kalender->isHidden());
    h->C_MItem_Schaltflaechenleiste->trigger();
    // Switching the button bar off collapses it to height 0; switching it on again restores 41.
    EXPECT_EQ(h->C_GRBX_PSBT->height(), 0);
    h->C_MItem_Schaltflaechenleiste->trigger();
    EXPECT_EQ(h->C_GRBX_PSBT->height(), 41);
    h->C_MItem_Symbolleiste->trigger();
    EXPECT_TRUE(h->C_TBa_Vetlon->isHidden());

    h->C_MItem_Tooltip->trigger();
    EXPECT_FALSE(h->C_MItem_Tooltip->isChecked());
    EXPECT_TRUE(ini().contains(QStringLiteral("[Tooltipp]")));
    // The display duration is entered as 4000; setting it also turns tooltips back on.
    modalBeantworten<TC_FORM_Eingabe>([](TC_FORM_Eingabe& d) {
        d.C_EDTX_Eingabe->setText(QStringLiteral("4000"));
        d.accept();
    });
    h->C_MItem_Anzeigedauer->trigger();
    EXPECT_TRUE(h->C_MItem_Tooltip->isChecked());
    EXPECT_EQ(h->einstellungen.werte.V_IN_Anzeigedauer, 4000);
}

TEST_F(HauptAnzeige, DoppelklickAufJedenTagDesRastersStartetNeuenVetlon)
{
    auto h = fenster();
    int neu = 0;
    // Each click on the new button is counted, as the sign that a double click started a new
    // Vetlon.
    QObject::connect(h->C_PSBT_neu, &QPushButton::clicked, [&] { ++neu; });
    // Every dialog the click opens is rejected at once, so nothing waits for input.
    const auto abbrechen = dialogeBeantworten<QDialog>([](QDialog&) { return int(QDialog::Rejected); });
    auto* tage = h->C_MCal_Kalender->findChild<QTableView*>();
    ASSERT_TRUE(tage);
    const auto doppelklick = [&](const QPoint& p) {
        // Press, release, double click, release: the order a real double click delivers.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent m(t, p, tage->viewport()->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tage->viewport(), &m);
        }
        QCoreApplication::processEvents();
    };
    // The weekday names are no day.
    doppelklick(tage->visualRect(tage->model()->index(0, 3)).center());
    EXPECT_EQ(neu, 0);
    // The upper half of the first week row is a day, however near the calendar's top it lies
    // (its Sunday, 03.03.2024, lies in the month shown).
    const QRect ersteWoche = tage->visualRect(tage->model()->index(1, tage->model()->columnCount() - 1));
    const QPoint oben(ersteWoche.center().x(), ersteWoche.top() + 2);
    // The point must lie within 50 pixels of the calendar's top, so the hit test covers days right
    // under the title.
    EXPECT_LT(tage->viewport()->mapTo(h->C_MCal_Kalender, oben).y(), 50);
    doppelklick(oben);
    EXPECT_EQ(neu, 1);
    // Row 5, column 3: a day in a later week.
    doppelklick(tage->visualRect(tage->model()->index(5, 3)).center());
    EXPECT_EQ(neu, 2);
}

} // namespace vetlon

namespace vetlon {

// Pictures of the window for the documentation: runs only when VETLON_SCREENSHOTS names the
// folder to write them into.
TEST_F(HauptAnzeige, Bildschirmfotos)
{
    const QString ziel = qEnvironmentVariable("VETLON_SCREENSHOTS");
    // Without the variable the test is skipped, so normal runs write no pictures.
    if (ziel.isEmpty())
        GTEST_SKIP() << "VETLON_SCREENSHOTS not set";
    // beispiel.dat is copied here and fenster(false) is used, since a second copy onto the same
    // name would fail.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/anzeige/beispiel.dat"),
                            ordner.filePath(QStringLiteral("vetlon.dat"))));
    uhr.setzen(2024, 3, 13, 9, 30);
    auto h = fenster(false);
    h->resize(1180, 820);
    h->engine().optionen.V_IN_Blockfarbcode[AnzeigeGeburtstage] = 13;   // birthdays blue
    h->engine().optionen.V_IN_Blockfarbcode[AnzeigeOstern] = 3;   // Easter olive
    h->engine().optionen.V_IN_Blockfarbcode[AnzeigeMondphasen] = 8;   // moon grey
    // trigger toggles, so each option is triggered only while off.
    for (QAction* a : {h->C_MItem_Leerzeile, h->C_MItem_WTagRest, h->blockpunkte[AnzeigeOstern], h->blockpunkte[AnzeigeAdvent],
                       h->blockpunkte[AnzeigeFeiertage], h->blockpunkte[AnzeigeJahreszeiten]})
        if (!a->isChecked())
            a->trigger();
    // All moon phases but the full moon are switched off.
    for (QAction* a : {h->C_MItem_Neumond, h->C_MItem_ZunHalbmond, h->C_MItem_AbnHalbmond})
        if (a->isChecked())
            a->trigger();
    if (!h->C_MItem_Vollmond->isChecked())
        h->C_MItem_Vollmond->trigger();
    QCoreApplication::processEvents();

    // Tab 4 for the year picture, tab 0 for the day picture.
    h->C_TC_Vetlonansicht->setCurrentIndex(4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h->grab().save(ziel + QStringLiteral("/year-view.png")));
    h->C_TC_Vetlonansicht->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h->grab().save(ziel + QStringLiteral("/day-view.png")));
}

} // namespace vetlon
