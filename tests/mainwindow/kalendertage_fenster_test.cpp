/*
 * Tests the window of special calendar days. Its first tab lists Friday the 13ths and bridge days
 * of a year with its holidays, the second evaluates one date over 25 years, and the third shows
 * zodiac signs. The tests also cover transferring marked days into the data file and printing. The
 * fixture fixes the clock at 10 January 2026, so every "today" result is stable. fenster() builds
 * a main window over a temporary folder and opens the window through kalendertageFenster. It first
 * puts a marker text into the main display, so that neuGeladen can tell whether a transfer made
 * the main window reload the file. Scripted messages answer questions in order and record every
 * box. Tests needing the real modal path open the dialog from the main window with
 * imNaechstenDialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolBar>
#include <QToolTip>
#include <QRegularExpression>

#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "mainwindow/haupt.h"
#include "mainwindow/kalendertage.h"
#include "platform/textdatei.h"
#include "platform/gui/schriften.h"
#include "support/bildpunkte.h"
#include "support/fensterpruefung.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/pdftext.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// Marker line that closes each block in the data file.
const QString kEnde = QStringLiteral("@ E N D E");

// The comment lines at the top of the file, as the editor writes them.
QStringList kopf()
{
    // Takes the leading lines of the standard file for 19.00 and 2022 that start with '*',
    // stopping at the first other line, so test files carry the same header the editor writes.
    QStringList z;
    for (const QString& zeile : standarddatei(QStringLiteral("19.00"), QStringLiteral("2022")))
        if (zeile.startsWith(u'*'))
            z << zeile;
        else
            break;
    return z;
}

class KalendertageFenster : public ::testing::Test {
protected:
    // One-time block header, taken from the block syntax table so the tests follow its exact text.
    const QString kEinmalig = V_ST_Blocksyntax[BlockEinmalig];

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Fixed at 10.01.2026: the 2026 lists, the Saturday of the first Tag X line and the
        // Capricorn sign all depend on this date.
        uhr.setzen(2026, 1, 10);
    }

    // The window as the main window opens it, over a main window that has not yet shown
    // anything of the file.
    std::unique_ptr<TC_FORM_Kalendertage> fenster()
    {
        // Both folder arguments point at the temporary folder, so the data file and its backup
        // land there.
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        // Marker text that any reload of the file replaces.
        h->C_RE_VetlonAnzeige->setPlainText(kUnberuehrt);
        // Drops boxes the main window showed while opening, so each test sees only the window's
        // own messages.
        meldungen.boxen.clear();
        auto f = kalendertageFenster(*h);
        f->show();
        return f;
    }
    // The main window showed the file anew.
    bool neuGeladen() const { return h->C_RE_VetlonAnzeige->toPlainText() != kUnberuehrt; }
    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    // The zodiac table printed through the window's print button: the PDF's bytes.
    QByteArray tierkreisDrucken(TC_FORM_Kalendertage& f)
    {
        // Index 2 is the zodiac tab, and the print button prints what the current tab shows. The
        // scripted desktop answers the print dialog with pdfDatei. The result is empty when no
        // file was written.
        f.C_TC_Kalendertage->setCurrentIndex(2);
        desktop.pdfDatei = pfad("tierkreis.pdf");
        f.C_PSBT_Drucken->click();
        QFile d(desktop.pdfDatei);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }
    // An ASSERT in a void helper ends only the helper, not the calling test.
    void dateiSchreiben(const QStringList& zeilen) { ASSERT_TRUE(textdateiAnlegen(pfad("vetlon.dat"), zeilen).ok); }
    QStringList dateiLesen(const char* name = "vetlon.dat") const { return textdateiLesen(pfad(name)).zeilen; }

    static QStringList texte(const QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // Returns the first 10 characters, the dd.MM.yyyy date, of each checked item.
    static QStringList markiert(const QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                t << l->item(i)->text().left(10);
        return t;
    }
    // Checks every item whose text starts with anfang, so an empty prefix checks every item.
    static void markieren(QListWidget* l, const QString& anfang)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(anfang))
                l->item(i)->setCheckState(Qt::Checked);
    }
    // Sends only a left-button release, which is the event the state labels answer to.
    static void klicken(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QTemporaryDir ordner;
    const QString kUnberuehrt = QStringLiteral("unberührt");
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    // Kept in the fixture so the main window stays alive while a test uses the window built over
    // it.
    std::unique_ptr<TC_FORM_Haupt> h;
};

// ---- first tab ----------------------------------------------------------------------------------

TEST_F(KalendertageFenster, StartZeigtDasJahrVonHeute)
{
    auto f = fenster();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Besondere Kalendertage"));
    // 2026 has three Friday the 13ths, and at the start none of them is marked.
    EXPECT_EQ(texte(f->C_CLSBX_Freitag13), QStringList({"13.02.2026", "13.03.2026", "13.11.2026"}));
    EXPECT_EQ(f->C_CLSBX_Brueckentage->count(), 4);
    EXPECT_TRUE(markiert(f->C_CLSBX_Freitag13).isEmpty());
    EXPECT_EQ(f->C_LB_Feiertagsjahr->text(), QStringLiteral("Feiertage im Jahr 2026"));
    EXPECT_EQ(f->C_LSBX_Feiertage->count(), 36);
    EXPECT_EQ(f->C_LSBX_TagX->item(0)->text(), QStringLiteral("Der 10.01.2026 ist ein Samstag."));
    EXPECT_EQ(f->C_LB_Tierkreisname->text(), QStringLiteral("Steinbock (Element: Erde)"));
    // The year picker starts at 1753 and the birth date ends at 9998, the same limits that Tag X
    // clamps to.
    EXPECT_EQ(f->C_DTP_Jahr->minimumDate(), QDate(1753, 1, 1));
    EXPECT_EQ(f->C_DTP_GebDatum->maximumDate(), QDate(9998, 12, 31));
}

TEST_F(KalendertageFenster, MarkierenNachAuswahlUndBundesland)
{
    auto f = fenster();
    // Changing the year refreshes the lists and the holiday label at once.
    f->C_DTP_Jahr->setDate(QDate(2022, 1, 10));
    EXPECT_EQ(f->C_LB_Feiertagsjahr->text(), QStringLiteral("Feiertage im Jahr 2022"));

    f->C_CMBX_Brueckentage->setCurrentIndex(5);   // BE: Berlin
    // The change handler is called directly after the index is set, and it sets the marks.
    f->C_CMBX_BrueckentageChange();
    EXPECT_EQ(markiert(f->C_CLSBX_Brueckentage), QStringList({"07.03.2022", "27.05.2022"}));

    // The state label selects its entry and marks as the entry does.
    QLabel* bayern = f->findChild<QLabel*>(QStringLiteral("C_LB_BY"));
    ASSERT_NE(bayern, nullptr);
    // Clicking the Bavaria label selects its combo entry and re-marks the bridge days for that
    // state.
    klicken(bayern);
    EXPECT_EQ(f->C_CMBX_Brueckentage->currentText(), QStringLiteral("BY: Bayern"));
    EXPECT_EQ(markiert(f->C_CLSBX_Brueckentage),
              QStringList({"07.01.2022", "27.05.2022", "17.06.2022", "31.10.2022"}));

    // A new year keeps the choices and drops marks set by hand.
    f->C_CMBX_Freitag13->setCurrentIndex(0);
    // Index 0 marks every Friday the 13th, and 2022 has only one.
    f->C_CMBX_Freitag13Change();
    EXPECT_EQ(markiert(f->C_CLSBX_Freitag13), QStringList({"13.05.2022"}));
    f->C_CLSBX_Brueckentage->item(1)->setCheckState(Qt::Checked);
    f->C_DTP_Jahr->setDate(QDate(2017, 1, 10));
    // For 2017 the marks are recomputed from the kept choices, and the hand-set check on item 1 is
    // gone.
    EXPECT_EQ(markiert(f->C_CLSBX_Freitag13), QStringList({"13.01.2017", "13.10.2017"}));
    EXPECT_EQ(markiert(f->C_CLSBX_Brueckentage),
              QStringList({"26.05.2017", "16.06.2017", "14.08.2017", "02.10.2017", "30.10.2017"}));

    // Index 1 in each combo marks nothing.
    f->C_CMBX_Freitag13->setCurrentIndex(1);
    f->C_CMBX_Freitag13Change();
    f->C_CMBX_Brueckentage->setCurrentIndex(1);
    f->C_CMBX_BrueckentageChange();
    EXPECT_TRUE(markiert(f->C_CLSBX_Freitag13).isEmpty());
    EXPECT_TRUE(markiert(f->C_CLSBX_Brueckentage).isEmpty());
}

// ---- transfer -----------------------------------------------------------------------------------

TEST_F(KalendertageFenster, UebernahmeObenImEinmaligenBlock)
{
    // The one-time block already holds one of the Fridays and another entry.
    const QStringList vorher = kopf() + QStringList{kEinmalig, "13.02.2026 Freitag der 13.", "18.03.2026 Zahnarzt", kEnde};
    dateiSchreiben(vorher);
    auto f = fenster();
    markieren(f->C_CLSBX_Freitag13, "13.");
    markieren(f->C_CLSBX_Brueckentage, "02.01.2026");
    markieren(f->C_CLSBX_Brueckentage, "15.05.2026");
    meldungen.antworten = {IDYES};   // go on after the Friday the block already holds
    // All three Fridays and two bridge days are marked. New lines go directly under the block
    // header, Fridays first and then bridge days, above the old entries. The 13.02 Friday is
    // skipped after the Yes answer. The old content goes to the .bak file, and the main window
    // reloads.
    f->C_PSBT_uebernehmen->click();

    const QStringList nachher = kopf() + QStringList{kEinmalig, "13.03.2026 Freitag der 13.",
                                                     "13.11.2026 Freitag der 13.", "02.01.2026 Brückentag (Neujahr)",
                                                     "15.05.2026 Brückentag (Christi Himmelfahrt)",
                                                     "13.02.2026 Freitag der 13.", "18.03.2026 Zahnarzt", kEnde};
    EXPECT_EQ(dateiLesen(), nachher);
    EXPECT_EQ(dateiLesen("vetlon.bak"), vorher);
    EXPECT_TRUE(neuGeladen());
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Freitag der 13.02.2026 ist bereits vorhanden und wird daher ignoriert!\r\r"
                           "Sollen die übrigen Kalendertage noch importiert werden?",
                           "Es wurden 2 Freitag der 13. und 2 Brückentage übernommen."}));
    // The duplicate question offers Yes and No.
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNein);
}

TEST_F(KalendertageFenster, UebernahmeMitFarbe)
{
    dateiSchreiben(kopf() + QStringList{kEinmalig, "13.02.2026 Freitag der 13.", kEnde});
    auto f = fenster();
    markieren(f->C_CLSBX_Freitag13, "13.02.2026");
    markieren(f->C_CLSBX_Brueckentage, "05.01.2026");
    f->C_CMBX_Farbe->setCurrentIndex(17);   // Orange: another colour is another line
    ASSERT_EQ(f->C_CMBX_Farbe->currentText(), QStringLiteral("Orange"));
    f->C_PSBT_uebernehmenClick();
    // The colour index is written as ~17~ between date and text. A coloured line differs from the
    // plain one already present, so 13.02 is added rather than skipped.
    const QStringList nachher = kopf() + QStringList{kEinmalig, "13.02.2026 ~17~ Freitag der 13.",
                                                     "05.01.2026 ~17~ Brückentag (Heilige Drei Könige)",
                                                     "13.02.2026 Freitag der 13.", kEnde};
    EXPECT_EQ(dateiLesen(), nachher);
    EXPECT_EQ(meldungen.texte(), QStringList({"Es wurden 1 Freitag der 13. und 1 Brückentag übernommen."}));
}

TEST_F(KalendertageFenster, NeinBeendetDieUebernahme)
{
    // The file holds a one-time block with a coloured bridge day and an empty block of another
    // kind.
    const QStringList vorher =
        kopf() + QStringList{kEinmalig, "02.01.2026 ~05~ Brückentag (Neujahr)", kEnde, V_ST_Blocksyntax[BlockTodestage], kEnde};
    dateiSchreiben(vorher);
    auto f = fenster();
    // An empty prefix marks all four bridge days. Colour 5 makes the 02.01 line equal the stored
    // ~05~ line. Answering No ends the transfer: no write, no backup, no reload, and the summary
    // reports "kein" for both kinds.
    markieren(f->C_CLSBX_Brueckentage, "");
    f->C_CMBX_Farbe->setCurrentIndex(5);
    meldungen.antworten = {IDNO};
    f->C_PSBT_uebernehmenClick();
    EXPECT_EQ(dateiLesen(), vorher);   // nothing inserted, nothing saved
    EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
    EXPECT_FALSE(neuGeladen());
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Der nachfolgende Brückentag ist bereits vorhanden und wird daher ignoriert!\r\r"
                           "02.01.2026 ~05~ Brückentag (Neujahr)\r\r"
                           "Sollen die übrigen Brückentage noch importiert werden?",
                           "Es wurden kein Freitag der 13. und kein Brückentag übernommen."}));
}

TEST_F(KalendertageFenster, FehlenderBlockWirdAngehaengt)
{
    // Without a one-time block, one is appended at the end of the file. The header and the
    // existing block stay unchanged.
    dateiSchreiben(kopf() + QStringList{V_ST_Blocksyntax[BlockGeburtstage], "16.03.1990 Anna", kEnde});
    auto f = fenster();
    markieren(f->C_CLSBX_Freitag13, "13.11.2026");
    f->C_PSBT_uebernehmenClick();
    const QStringList z = dateiLesen();
    ASSERT_GE(z.size(), 3);
    EXPECT_EQ(z.mid(z.size() - 3), QStringList({kEinmalig, "13.11.2026 Freitag der 13.", kEnde}));
    EXPECT_EQ(z.mid(0, kopf().size()), kopf());
    EXPECT_EQ(z.mid(z.indexOf(V_ST_Blocksyntax[BlockGeburtstage]), 3), QStringList({V_ST_Blocksyntax[BlockGeburtstage], "16.03.1990 Anna", kEnde}));
}

TEST_F(KalendertageFenster, NichtsMarkiertAendertNichts)
{
    const QStringList vorher = kopf() + QStringList{kEinmalig, kEnde};
    dateiSchreiben(vorher);
    auto f = fenster();
    f->C_PSBT_uebernehmenClick();
    // With nothing marked, only this message appears and the file stays as it was.
    EXPECT_EQ(meldungen.texte(), QStringList({"Derzeit ist keiner der Kalendertage zur Übernahme markiert."}));
    EXPECT_EQ(dateiLesen(), vorher);
    EXPECT_FALSE(neuGeladen());
}

TEST_F(KalendertageFenster, SpeicherfehlerMeldetKeinenErfolg)
{
    const QStringList vorher = kopf() + QStringList{kEinmalig, kEnde};
    dateiSchreiben(vorher);
    auto f = fenster();
    markieren(f->C_CLSBX_Freitag13, "13.03.2026");
    // The writer is blocked with an error text, so saving fails.
    schreiber.sperren({}, QStringLiteral("Datenträger voll"));
    f->C_PSBT_uebernehmenClick();
    schreiber.fehler = nullptr;
    EXPECT_EQ(dateiLesen(), vorher);
    EXPECT_FALSE(neuGeladen());
    // Exactly one box appears, an error box with the warning heading and the save text. The file
    // stays unchanged and nothing reloads.
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(QStringLiteral("A C H T U N G ! ! !\r\r")));
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("Beim Speichern der Vetlondatei")));
}

TEST_F(KalendertageFenster, FehlendeDateiWirdGemeldet)
{
    auto f = fenster();
    markieren(f->C_CLSBX_Freitag13, "13.03.2026");
    meldungen.antworten = {IDNO};  // not created
    f->C_PSBT_uebernehmenClick();
    // When the data file is missing, the window asks to create it. No leaves the folder without
    // the file.
    EXPECT_EQ(meldungen.texte(),
              QStringList({"Die Vetlondatei vetlon.dat konnte nicht gefunden werden.\rSoll sie erstellt werden?"}));
    EXPECT_FALSE(QFile::exists(pfad("vetlon.dat")));
    EXPECT_FALSE(neuGeladen());
}

// ---- second tab -----------------------------------------------------------------------------------

TEST_F(KalendertageFenster, TagXSchritteUndGrenzen)
{
    auto f = fenster();
    // Tab 1 holds Tag X: the same day and month in each of the next 25 years, at most up to 9998.
    // So 9990 lists 9 lines.
    f->C_TC_Kalendertage->setCurrentIndex(1);
    f->C_DTP_Datum->setDate(QDate(9990, 5, 1));
    EXPECT_EQ(f->C_LSBX_TagX->count(), 9);
    // Forward moves by 25 years. 9990 + 25 passes 9998, so the date is clamped to 9998 with a
    // message and the list keeps a single line.
    f->C_TBu_vor->trigger();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(9998, 5, 1));
    EXPECT_EQ(f->C_LSBX_TagX->count(), 1);
    EXPECT_EQ(meldungen.texte(), QStringList({"Das Auswertungsjahr darf nicht nach dem Jahr 9998 liegen.\r"
                                              "Daher wird es auf das Jahr 9998 gesetzt."}));

    // 1760 - 25 = 1735 lies before 1753, so the year becomes 1753. Because 1753 is no leap year,
    // 29 February becomes the 28th.
    f->C_DTP_Datum->setDate(QDate(1760, 2, 29));
    f->C_TBu_zurueck->trigger();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(1753, 2, 28));   // 1753 has no 29 February
    EXPECT_EQ(meldungen.texte().last(), QStringLiteral("Das Auswertungsjahr darf nicht vor dem Jahr 1753 liegen.\r"
                                                       "Daher wird es auf das Jahr 1753 gesetzt."));

    // 2024-02-29 plus 25 years is 2049, which has no 29 February, so the day becomes the 28th.
    // Heute then sets only the year to 2026 and keeps 28.02.
    f->C_DTP_Datum->setDate(QDate(2024, 2, 29));
    f->C_TBu_vor->trigger();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(2049, 2, 28));
    f->C_TBu_Heute->trigger();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(2026, 2, 28));
    f->C_TBu_zurueck->trigger();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(2001, 2, 28));
    EXPECT_EQ(f->C_LSBX_TagX->item(0)->text(), QStringLiteral("Der 28.02.2001 ist ein Mittwoch (Aschermittwoch)."));
    // The only boxes are the two clamping messages.
    EXPECT_EQ(meldungen.boxen.size(), 2);
}

TEST_F(KalendertageFenster, TagXUndFeiertagslisteFolgenEinander)
{
    auto f = fenster();
    // The date is set before the tab opens. Opening the tab selects the first line, so the holiday
    // list shows 2025 with Heiligabend current.
    f->C_DTP_Datum->setDate(QDate(2025, 12, 24));
    f->C_TC_Kalendertage->setCurrentIndex(1);
    // Opening the tab follows the first line.
    EXPECT_EQ(f->feiertagsjahr(), 2025);
    EXPECT_EQ(f->C_LSBX_Feiertage->currentItem()->text(), QStringLiteral("24.12. (Mi) Heiligabend"));

    // Row 2 is two years on, 2027. Selecting it moves the holiday list to that year and to the
    // same holiday.
    f->C_LSBX_TagX->setCurrentRow(2);
    f->C_LSBX_TagXClick();
    EXPECT_EQ(f->C_LB_Feiertagsjahr->text(), QStringLiteral("Feiertage im Jahr 2027"));
    EXPECT_EQ(f->C_LSBX_Feiertage->currentItem()->text(), QStringLiteral("24.12. (Fr) Heiligabend"));
    // The tooltip hint of a holiday row names its full date and the double click.
    EXPECT_EQ(f->feiertagHinweis(0), QStringLiteral("Den 01.01.2027 (Neujahr) per Doppelklick auswerten."));

    // A double click on a holiday evaluates that day.
    const QList<QListWidgetItem*> mai = f->C_LSBX_Feiertage->findItems(QStringLiteral("01.05."), Qt::MatchStartsWith);
    ASSERT_EQ(mai.size(), 1);
    f->C_LSBX_Feiertage->setCurrentItem(mai[0]);
    // A double click sets the date to that holiday and evaluates it again.
    f->C_LSBX_FeiertageDblClick();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(2027, 5, 1));
    EXPECT_EQ(f->C_LSBX_TagX->item(0)->text(), QStringLiteral("Der 01.05.2027 ist ein Samstag (Maifeiertag)."));

    // Only on the second tab.
    f->C_TC_Kalendertage->setCurrentIndex(0);
    f->C_LSBX_Feiertage->setCurrentRow(0);
    f->C_LSBX_FeiertageDblClick();
    EXPECT_EQ(f->C_DTP_Datum->date(), QDate(2027, 5, 1));
    // Back on the first tab, the double click changes nothing, and the holiday list shows the year
    // picker's 2026.
    EXPECT_EQ(f->feiertagsjahr(), 2026);
}

TEST_F(KalendertageFenster, TastenImZweitenReiterUndFeiertagslisteImDritten)
{
    dateiSchreiben(kopf() + QStringList{kEinmalig, kEnde});
    // A real main window opens the dialog from its menu, so key handling runs in the modal dialog.
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    h.show();
    int gezeigt = 0;
    // imNaechstenDialog runs the first lambda and hands the dialog that it opens to the second.
    imNaechstenDialog([&] { h.C_MItem_BesondereKalendertage->trigger(); }, [&](QDialog& w) {
        auto* k = qobject_cast<TC_FORM_Kalendertage*>(&w);
        ASSERT_NE(k, nullptr);
        ++gezeigt;
        k->C_DTP_Datum->setDate(QDate(2025, 12, 24));
        k->C_TC_Kalendertage->setCurrentIndex(1);
        k->C_LSBX_TagX->setFocus();
        k->C_LSBX_TagX->setCurrentRow(0);
        ASSERT_EQ(k->feiertagsjahr(), 2025);
        // The holiday list follows the arrow keys as it follows the mouse.
        for (const int jahr : {2026, 2027}) {
            QTest::keyClick(k->C_LSBX_TagX, Qt::Key_Down);
            EXPECT_EQ(k->feiertagsjahr(), jahr);
            ASSERT_NE(k->C_LSBX_Feiertage->currentItem(), nullptr);
            EXPECT_EQ(k->C_LSBX_Feiertage->currentItem()->text().left(6), QStringLiteral("24.12."));
        }

        // The third tab keeps the holiday list's hint and double click of the second.
        k->C_TC_Kalendertage->setCurrentIndex(2);
        ASSERT_EQ(k->feiertagsjahr(), 2026);
        QWidget* flaeche = k->C_LSBX_Feiertage->viewport();
        const QPoint p = k->C_LSBX_Feiertage->visualItemRect(k->C_LSBX_Feiertage->item(0)).center();
        // A tooltip event at the centre of the first row's viewport position; the shown text is
        // read back from QToolTip.
        QHelpEvent hilfe(QEvent::ToolTip, p, flaeche->mapToGlobal(p));
        QApplication::sendEvent(flaeche, &hilfe);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Den 01.01.2026 (Neujahr) per Doppelklick auswerten."));
        QToolTip::hideText();
        // Sets the current item and then emits the double-click signal, as a real double click
        // would.
        auto doppelklick = [k] {
            QListWidgetItem* neujahr = k->C_LSBX_Feiertage->item(0);
            k->C_LSBX_Feiertage->setCurrentItem(neujahr);
            emit k->C_LSBX_Feiertage->itemDoubleClicked(neujahr);
        };
        doppelklick();
        EXPECT_EQ(k->C_DTP_Datum->date(), QDate(2026, 1, 1));

        // The first tab switches both off.
        k->C_TC_Kalendertage->setCurrentIndex(0);
        k->C_DTP_Datum->setDate(QDate(2025, 12, 24));
        // On the first tab the double click leaves the date unchanged.
        doppelklick();
        EXPECT_EQ(k->C_DTP_Datum->date(), QDate(2025, 12, 24));
    });
    EXPECT_EQ(gezeigt, 1);
}

// ---- third tab ------------------------------------------------------------------------------------

TEST_F(KalendertageFenster, TierkreisReiter)
{
    auto f = fenster();
    // 29.02.2024 is Pisces, and the holiday list follows the birth date's year to 2024.
    f->C_DTP_GebDatum->setDate(QDate(2024, 2, 29));
    EXPECT_EQ(f->C_LB_Tierkreisname->text(), QStringLiteral("Fische (Element: Wasser)"));
    EXPECT_EQ(f->feiertagsjahr(), 2024);
    f->C_TC_Kalendertage->setCurrentIndex(2);
    const QTableWidget* g = f->C_StrGr_Tierkreiszeichen;
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Tierkreiszeichen"));
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("21. März - 20. April"));
    EXPECT_EQ(g->item(12, 2)->text(), QStringLiteral("Wasser"));
    EXPECT_EQ(g->rowHeight(6), 21);
    EXPECT_TRUE(f->C_LB_Tierkreisname->font().bold());
    EXPECT_EQ(f->feiertagsjahr(), 2024);
}

// The sign's name shows bold, drawn in a face that has a bold, also where the window's face has none.
TEST_F(KalendertageFenster, TierkreisnameErscheintFett)
{
    dateiSchreiben(kopf() + QStringList{kEinmalig, kEnde});
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    h.show();
    ASSERT_TRUE(imNaechstenDialog([&] { h.C_MItem_BesondereKalendertage->trigger(); }, [&](QDialog& w) {
        auto& k = dynamic_cast<TC_FORM_Kalendertage&>(w);
        k.C_TC_Kalendertage->setCurrentIndex(2);
        k.C_DTP_GebDatum->setDate(QDate(2024, 12, 20));
        QCoreApplication::processEvents();
        QLabel* name = k.C_LB_Tierkreisname;
        EXPECT_EQ(name->text().toStdString(), "Schütze (Element: Feuer)");
        // Beside it, the same text in the window's regular face.
        QLabel normal(name->text(), name->parentWidget());
        normal.setFont(k.font());
        normal.resize(name->size());
        // The bold name must show more than six fifths of the regular copy's value: against 500,
        // above 600.
        EXPECT_GT(schwaerze(name->grab().toImage()), schwaerze(normal.grab().toImage()) * 6 / 5);
    }));
}

// 29.02. typed while the current year (2026) has none: that birthday stands in the next leap year,
// the next one typed in the current year again.
TEST_F(KalendertageFenster, Tierkreis29FebruarGiltNurFuerDiesenTag)
{
    auto f = fenster();
    f->show();
    QTabBar* reiter = f->C_TC_Kalendertage->tabBar();
    // The tab is clicked with the mouse, so its change handlers run as for a user.
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(2).center());
    ASSERT_EQ(f->C_TC_Kalendertage->currentIndex(), 2);
    // The line edit inside the date edit receives the typed day and month.
    auto* feld = f->C_DTP_GebDatum->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    struct Fall {
        QString getippt;
        QDate datum;
        QString zeichen;
    } const faelle[] = {
        {"29.02.", {2028, 2, 29}, "Fische (Element: Wasser)"},
        {"15.03.", {2026, 3, 15}, "Fische (Element: Wasser)"},
        {"21.12.", {2026, 12, 21}, "Steinbock (Element: Erde)"},
    };
    for (const Fall& fall : faelle) {
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClicks(feld, fall.getippt);
        // Tab leaves the field, which commits the typed text. The holiday list then follows the
        // resulting year.
        QTest::keyClick(feld, Qt::Key_Tab);
        EXPECT_EQ(f->C_DTP_GebDatum->date(), fall.datum) << fall.getippt.toStdString();
        EXPECT_EQ(f->C_LB_Tierkreisname->text(), fall.zeichen);
        EXPECT_EQ(f->C_LB_Feiertagsjahr->text(), QStringLiteral("Feiertage im Jahr %1").arg(fall.datum.year()));
    }
    // No box appears for any of the typed dates.
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

// ---- printing -------------------------------------------------------------------------------------

TEST_F(KalendertageFenster, DruckDerMarkiertenTage)
{
    auto f = fenster();
    markieren(f->C_CLSBX_Freitag13, "13.03.2026");
    markieren(f->C_CLSBX_Brueckentage, "05.01.2026");
    // The lines are a title, then each marked day followed by a blank, then the state
    // abbreviations: 23 lines here. A bridge day line lists its weekday, its states and its
    // holiday.
    const QStringList z = f->druckzeilen();
    ASSERT_EQ(z.size(), 23);
    EXPECT_EQ(z.mid(0, 8), QStringList({"Ausgewählte besondere Kalendertage im Jahr 2026", "",
                                        "Freitag, der 13.03.2026", "",
                                        "Brückentag 05.01.2026 (Mo) BW, BY, ST (Heilige Drei Könige)", "",
                                        "Abkürzungen der Bundesländer:", "- BW: Baden-Württemberg"}));
    EXPECT_EQ(z.last(), QStringLiteral("- TH: Thüringen"));

    const QString pdf = pfad("liste.pdf");
    desktop.pdfDatei = pdf;
    // Prints to the PDF path the desktop supplies. The PDF holds its text as UTF-16BE, so the
    // check searches for that form.
    f->C_PSBT_Drucken->click();
    QFile d(pdf);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray inhalt = d.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_TRUE(inhalt.contains(utf16be(QStringLiteral("Ausgewählte besondere Kalendertage im Jahr 2026"))));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(KalendertageFenster, DruckOhneBrueckentageUndZweiterReiter)
{
    auto f = fenster();
    // With nothing marked, the output is the title and two empty lines. On tab 1 it is the title,
    // a blank line and 25 year lines.
    EXPECT_EQ(f->druckzeilen(),
              QStringList({"Ausgewählte besondere Kalendertage im Jahr 2026", "", "", }));
    f->C_TC_Kalendertage->setCurrentIndex(1);
    const QStringList z = f->druckzeilen();
    ASSERT_EQ(z.size(), 27);
    EXPECT_EQ(z[0], QStringLiteral("Tag X der nächsten 25 Jahre"));
    EXPECT_EQ(z[2], QStringLiteral("Der 10.01.2026 ist ein Samstag."));
}

TEST_F(KalendertageFenster, DruckAbgebrochenDrucktNichts)
{
    auto f = fenster();
    desktop.pdfDatei.clear();  // Cancel
    f->C_PSBT_Drucken->click();
    f->C_TC_Kalendertage->setCurrentIndex(2);
    f->C_PSBT_Drucken->click();
    // The print dialog was asked twice and no PDF was written.
    EXPECT_EQ(desktop.druckerfragen, 2);
    EXPECT_TRUE(QDir(ordner.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(KalendertageFenster, TierkreistabelleDrucken)
{
    auto f = fenster();
    const QByteArray inhalt = tierkreisDrucken(*f);
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_TRUE(inhalt.contains(utf16be(QStringLiteral("Grid-Druck"))));

    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad("skala.pdf"));
    // With these arguments the grid print returns false and creates no file.
    EXPECT_FALSE(f->P_GridDruck(drucker, *f->C_StrGr_Tierkreiszeichen, 50, 80, 0.0));
    EXPECT_FALSE(QFile::exists(pfad("skala.pdf")));
}

// A bitmap face in the table (the dialogs' font can be one) is printed with a scalable face of its
// size: readable text, not specks at screen pixel size.
TEST_F(KalendertageFenster, TierkreistabelleMitBitmapschriftDrucktLesbar)
{
    auto f = fenster();
    QFont bitmap(QStringLiteral("MS Sans Serif"), 10);
    // If the named face is scalable, no bitmap face is installed and the test is skipped.
    if (skalierbar(bitmap))
        GTEST_SKIP() << "no bitmap face installed";
    f->C_StrGr_Tierkreiszeichen->setFont(bitmap);
    // The question of every print whose font the printer cannot use: No prints nothing, Yes prints.
    meldungen.antworten = {IDNO};
    EXPECT_TRUE(tierkreisDrucken(*f).isEmpty());
    meldungen.antworten = {IDYES};
    // The same font question is asked on both prints. Only the Yes print yields a PDF, and its
    // text holds the table.
    const Pdfinhalt inhalt = pdfInhalt(tierkreisDrucken(*f));
    EXPECT_EQ(meldungen.texte(), QStringList(2, QStringLiteral("Die aktuelle Schriftart wird vom ausgewählten Drucker "
                                                               "nicht unterstützt. Soll stattdessen mit einer "
                                                               "Standardschrift gedruckt werden?")));
    EXPECT_TRUE(inhalt.text.contains(QStringLiteral("Tierkreiszeichen"))) << inhalt.text.left(200).toStdString();
    ASSERT_FALSE(inhalt.punkte.isEmpty());
    // Every text size in the PDF must exceed 5 points.
    for (double pt : inhalt.punkte)
        EXPECT_GT(pt, 5.0);
}

// ---- from the main window -------------------------------------------------------------------------

TEST_F(KalendertageFenster, HauptfensterOeffnetUndLaedtNachUebernahme)
{
    dateiSchreiben(kopf() + QStringList{kEinmalig, "18.03.2026 Zahnarzt", kEnde});
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    h.show();
    // The main window loads the file when shown.
    ASSERT_TRUE(h.engine().V_BL_DateiGeladen);

    int gezeigt = 0;
    imNaechstenDialog([&] { h.C_TBu_BesondereKalendertage->trigger(); }, [&](QDialog& w) {
        auto* k = qobject_cast<TC_FORM_Kalendertage*>(&w);
        ASSERT_NE(k, nullptr);
        ++gezeigt;
        EXPECT_EQ(k->C_CLSBX_Freitag13->count(), 3);
        k->C_CLSBX_Freitag13->item(0)->setCheckState(Qt::Checked);
        // The transfer runs inside the dialog. Afterwards the main window's engine holds the new
        // line.
        k->C_PSBT_uebernehmenClick();
    });
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(h.engine().V_SL_Vetlondatei.contains(QStringLiteral("13.02.2026 Freitag der 13.")));
    // Written by an editor of its own, never shown, which saves with backup and is gone again.
    const QStringList neu = dateiLesen();
    const int kopfzeile = int(neu.indexOf(kEinmalig));
    ASSERT_GE(kopfzeile, 0);
    // The new line sits directly under the block header, above the existing entry, and the backup
    // holds only the old content.
    EXPECT_EQ(neu.mid(kopfzeile + 1, 3), QStringList({"13.02.2026 Freitag der 13.", "18.03.2026 Zahnarzt", kEnde}));
    const QStringList sicherung = dateiLesen("vetlon.bak");
    EXPECT_TRUE(sicherung.contains(QStringLiteral("18.03.2026 Zahnarzt")));
    EXPECT_FALSE(sicherung.contains(QStringLiteral("13.02.2026 Freitag der 13.")));
    EXPECT_EQ(h.editor(), nullptr);
    EXPECT_EQ(meldungen.texte().last(), QStringLiteral("Es wurden 1 Freitag der 13. und kein Brückentag übernommen."));

    // The menu opens the same window again and carries F9 as its shortcut.
    imNaechstenDialog([&] { h.C_MItem_BesondereKalendertage->trigger(); }, [&](QDialog&) { ++gezeigt; });
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(h.C_MItem_BesondereKalendertage->shortcut(), QKeySequence(QStringLiteral("F9")));
}

// The most frequent colour in a rectangle of an image: the background a label stands on.
QColor grundfarbe(const QImage& bild, const QRect& r)
{
    // Counts each pixel colour in the rectangle and returns the most frequent one. An empty
    // rectangle gives black.
    QHash<QRgb, int> anzahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y)];
    QRgb beste = 0;
    int n = -1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > n) {
            n = it.value();
            beste = it.key();
        }
    return QColor(beste);
}

TEST_F(KalendertageFenster, BeschriftungenLesbarMitDialogfarbenDesSkins)
{
    dateiSchreiben(kopf() + QStringList{kEinmalig, kEnde});
    TC_FORM_Haupt h(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    h.show();
    // Yes answers any question raised by the skin switch.
    meldungen.standardantwort = IDYES;
    h.C_MItem_SilberBlau->trigger();   // silver on navy
    // The skin turns on dialog colours, which the window must take over.
    ASSERT_TRUE(h.C_MItem_Dialogfenster->isChecked());
    QStringList unlesbar;
    int geprueft = 0;
    imNaechstenDialog([&] { h.C_TBu_BesondereKalendertage->trigger(); }, [&](QDialog& w) {
        auto* k = qobject_cast<TC_FORM_Kalendertage*>(&w);
        ASSERT_NE(k, nullptr);
        for (int reiter = 0; reiter < k->C_TC_Kalendertage->count(); ++reiter) {
            k->C_TC_Kalendertage->setCurrentIndex(reiter);
            QCoreApplication::processEvents();
            // Each tab is grabbed after pending events, so the grab shows that tab.
            const QImage bild = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (QLabel* l : k->C_TC_Kalendertage->widget(reiter)->findChildren<QLabel*>()) {
                if (!l->isVisible() || l->text().isEmpty())
                    continue;
                ++geprueft;
                // The label's position is mapped into the dialog and scaled to the grab's pixel
                // ratio.
                const QRect r(l->mapTo(&w, QPoint(0, 0)) * bild.devicePixelRatio(), l->size());
                const int hinten = grundfarbe(bild, r.intersected(bild.rect())).lightness();
                const int vorn = l->palette().color(QPalette::WindowText).lightness();
                // A lightness gap under 80 counts as unreadable: text at 200 on a background at
                // 150 fails.
                if (std::abs(hinten - vorn) < 80)
                    unlesbar << l->text();
            }
        }
        // The tab captions take the same font colour, so they need a background to match.
        QTabBar* leiste = k->C_TC_Kalendertage->tabBar();
        const QImage bild = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int reiter = 0; reiter < leiste->count(); ++reiter) {
            ++geprueft;
            // The tab rectangle is shrunk by 3 pixels on each side, so the sample comes from
            // inside the tab.
            const QRect tab = leiste->tabRect(reiter).adjusted(3, 3, -3, -3);
            const QRect r(leiste->mapTo(&w, tab.topLeft()), tab.size());
            const int hinten = grundfarbe(bild, r.intersected(bild.rect())).lightness();
            const int vorn = leiste->palette().color(QPalette::WindowText).lightness();
            if (std::abs(hinten - vorn) < 80)
                unlesbar << leiste->tabText(reiter);
        }
    });
    // At least 11 captions and labels must have been checked, so an empty loop cannot pass.
    EXPECT_GE(geprueft, 11);
    EXPECT_TRUE(unlesbar.isEmpty()) << unlesbar.join(u'|').toStdString();
}

TEST_F(KalendertageFenster, ZweiterReiterMitSymbolenUndProgrammdatum)
{
    auto f = fenster();
    // Each Tag X toolbar action must have an icon, and its button shows the icon only.
    for (QAction* a : {f->C_TBu_Heute, f->C_TBu_zurueck, f->C_TBu_vor}) {
        auto* knopf = qobject_cast<QToolButton*>(f->C_TBa_TagX->widgetForAction(a));
        ASSERT_NE(knopf, nullptr);
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
        EXPECT_EQ(knopf->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    // Whatever the system's locale, the dates read as everywhere in the program.
    for (int i = 0; i < f->C_LSBX_TagX->count(); ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Der \\d\\d\\.\\d\\d\\.\\d{4} ist ein "))
                        .match(f->C_LSBX_TagX->item(i)->text())
                        .hasMatch())
            << f->C_LSBX_TagX->item(i)->text().toStdString();
}

} // namespace
} // namespace vetlon
