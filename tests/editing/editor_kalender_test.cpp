// The editor's calendar and feast days, the date transfer into the caret line, the date
// calculator (F8), the school-holiday import and the entry dialog's list and alarm presets, in the
// editor as the main window opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextBlock>
#include <QTimeEdit>

#include "editing/datumsuebernahme.h"
#include "editing/editor.h"
#include "evaluation/ferdatei.h"
#include "editing/veingabe.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/eingabe.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
#include "support/fenstertest.h"
#include "support/testhost.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// ---- the date part of a line, without a window ------------------------------------------------------

class Datumsteil : public ::testing::Test {
protected:
    // The engine takes references to host, uhr and schreiber, so these members are declared before
    // it: members are built in declaration order. The clock stands at 01.05.2022 12:00.
    FesteUhr uhr{QDateTime(QDate(2022, 5, 1), QTime(12, 0))};
    TestHost host;
    QtDateischreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
};

// datumEinsetzen gives back the new line and a caret that stands just past the inserted date and
// its following separator. For example, "Arzt" becomes "20.05.2022 Arzt": the date fills columns
// 0–9 and the space fills 10, so the caret is 11. With a leading '~' everything moves one column
// to the right.
TEST_F(Datumsteil, DatumInJedeBlockartUndJedeStelleEinerFerienzeile)
{
    // The date put into every line below, so each expected line shows 20.05.2022 or 20.05 where a
    // date was replaced or added.
    const QDate d(2022, 5, 20);
    // Every block with a full date at the start.
    for (Dateiblock block : {BlockGeburtstage, BlockZweiwoechentlich, BlockVierwoechentlich, BlockSechswoechentlich, BlockSeitXJahren, BlockAlleXTage, BlockEinmalig, BlockTodestage, BlockAlleXMonate}) {
        // Each of these blocks starts its line with a full date. Column 1 stands inside that date,
        // so only the date is swapped and the text after it stays as it was.
        const auto r = datumEinsetzen(engine, QStringLiteral("01.02.2022 X"), block, d, 1);
        ASSERT_TRUE(r) << blocknummer(block);
        EXPECT_EQ(r->zeile, QStringLiteral("20.05.2022 X")) << blocknummer(block);
    }
    // One case. block is nullopt for a line outside any block. spalte is the caret column at the
    // call, and caret is the column expected afterwards.
    struct Fall {
        std::optional<Dateiblock> block;
        const char* zeile;
        int spalte;
        const char* erwartet;   // nullptr: nothing to replace
        // For a school-holiday line, the caret ends after the separator that follows whichever
        // date was set. The start date is followed by '-' at column 10 (caret 11), and the end
        // date by a space at column 21 (caret 22).
        int caret;
    } faelle[] = {
        {BlockEinmalig, "~12.05.2022 Arzt", 1, "~20.05.2022 Arzt", 12},
        {BlockEinmalig, "Arzt", 1, "20.05.2022 Arzt", 11},
        {BlockEinmalig, "31.02.2022 Arzt", 1, "20.05.2022 31.02.2022 Arzt", 11},
        {BlockEinmalig, "", 1, "20.05.2022 ", 11},
        {BlockNamenstage, "07.04 Alfons", 1, "20.05 Alfons", 6},
        {BlockJaehrlich, "99.02 Monatsabschluss", 1, "20.05 99.02 Monatsabschluss", 6},
        {BlockJaehrlich, "~29.02 Schalttag", 1, "~20.05 Schalttag", 7},
        // School holidays: behind the first date the caret means the end date.
        {BlockFerien, "01.07.2022-15.08.2022 Sommerferien", 3, "20.05.2022-15.08.2022 Sommerferien", 11},
        {BlockFerien, "01.07.2022-15.08.2022 Sommerferien", 10, "20.05.2022-15.08.2022 Sommerferien", 11},
        {BlockFerien, "01.07.2022-15.08.2022 Sommerferien", 11, "01.07.2022-20.05.2022 Sommerferien", 22},
        {BlockFerien, "01.07.2022-15.08.2022 Sommerferien", 30, "01.07.2022-20.05.2022 Sommerferien", 22},
        {BlockFerien, "~01.07.2022-15.08.2022 Sommerferien", 11, "~20.05.2022-15.08.2022 Sommerferien", 12},
        {BlockFerien, "~01.07.2022-15.08.2022 Sommerferien", 12, "~01.07.2022-20.05.2022 Sommerferien", 23},
        {BlockFerien, "01.07.2022-bis Herbst", 15, "01.07.2022-20.05.2022 bis Herbst", 22},
        {BlockFerien, "Sommerferien", 8, "20.05.2022-Sommerferien", 11},
        {BlockFerien, "32.07.2022-15.08.2022 Sommerferien", 15, "20.05.2022-32.07.2022-15.08.2022 Sommerferien", 11},
        {BlockWoechentlich, "Mo Sport", 1, nullptr, 0},
        {BlockMonatlich, "15 Miete", 1, nullptr, 0},
        {BlockXWoTag, "1 Mo Stammtisch", 1, nullptr, 0},
        {std::nullopt, "Text", 1, nullptr, 0},
    };
    // SCOPED_TRACE attaches the input line to any failure in this pass, since the cases share one
    // set of assertions.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const auto r = datumEinsetzen(engine, QString::fromUtf8(f.zeile), f.block, d, f.spalte);
        // A null expectation means the block has no date field, so datumEinsetzen must return an
        // empty optional.
        if (!f.erwartet) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->zeile, QString::fromUtf8(f.erwartet));
        EXPECT_EQ(r->caret, f.caret);
    }
}

// rechnerStartdatum reads the date the caret's line holds. It falls back to the given today when
// the line has no date, an impossible date or a date outside 01.01.1753–31.12.9998.
TEST_F(Datumsteil, StartdatumDesRechners)
{
    // The default reference day. Only the leap-day cases pass a different one, to shift which year
    // counts as current.
    const QDate heute(2022, 5, 1);
    struct Fall {
        std::optional<Dateiblock> block;
        const char* zeile;
        int spalte;
        // Passed as today so the same 29.02 line can be checked against different years. From
        // 01.01.2097 the answer is 2104, because 2100 is divisible by 100 but not by 400 and so
        // has no 29 February.
        QDate heute;
        QDate erwartet;
    } faelle[] = {
        {BlockEinmalig, "~12.05.2022 Arzt", 1, heute, {2022, 5, 12}},
        {BlockEinmalig, "31.02.2022 Arzt", 1, heute, heute},
        {BlockEinmalig, "Arzt", 1, heute, heute},
        // The calendar's limits.
        {BlockEinmalig, "01.01.1753 Anfang", 1, heute, {1753, 1, 1}},
        {BlockEinmalig, "31.12.1752 davor", 1, heute, heute},
        {BlockTodestage, "31.12.9998 Ende", 1, heute, {9998, 12, 31}},
        {BlockEinmalig, "01.01.9999 danach", 1, heute, heute},
        // Day and month in the current year; 29.02 in the next leap year.
        {BlockNamenstage, "07.04 Alfons", 1, heute, {2022, 4, 7}},
        {BlockJaehrlich, "29.02 Schalttag", 1, heute, {2024, 2, 29}},
        {BlockJaehrlich, "~29.02 Schalttag", 1, {2024, 3, 15}, {2024, 2, 29}},
        {BlockJaehrlich, "29.02 Schalttag", 1, {2097, 1, 1}, {2104, 2, 29}},
        {BlockJaehrlich, "31.04 kein Tag", 1, heute, heute},
        // School holidays: the date the caret stands in.
        {BlockFerien, "01.07.2022-15.08.2022 Sommerferien", 10, heute, {2022, 7, 1}},
        {BlockFerien, "01.07.2022-15.08.2022 Sommerferien", 11, heute, {2022, 8, 15}},
        {BlockFerien, "~01.07.2022-15.08.2022 Sommerferien", 11, heute, {2022, 7, 1}},
        {BlockFerien, "~01.07.2022-15.08.2022 Sommerferien", 12, heute, {2022, 8, 15}},
        // No date in the line.
        {BlockWoechentlich, "Mo Sport", 1, heute, heute},
        {BlockMonatlich, "15 Miete", 1, heute, heute},
        {BlockXWoTag, "1 Mo Stammtisch", 1, heute, heute},
    };
    // The expected date covers both a date read from the line and the fallback to f.heute.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(rechnerStartdatum(engine, QString::fromUtf8(f.zeile), f.block, f.spalte, f.heute), f.erwartet);
    }
}

// ---- the editor as the main window opens it ----------------------------------------------------------

const QString kBayern1 = QStringLiteral("31.10.2022-04.11.2022 Herbstferien");
// kBayern1 and kBayern2 are the two lines the import is expected to add, in this order, before "
// in Bayern" is appended when the state is chosen.
const QString kBayern2 = QStringLiteral("29.03.2022-08.04.2022 Osterferien");
// The only entry of the older front block. The tests check it stays there, untouched by imports
// and new entries.
const QString kAlt = QStringLiteral("01.01.2020-02.01.2020 Alte Ferien");

// The standard file with a one-time and a yearly entry.
QStringList beispiel()
{
    // indexOf(header) + 1 puts each added entry directly under its block's header line.
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    z.insert(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("~12.05.2024 Arzt"));
    z.insert(z.indexOf(V_ST_Blocksyntax[BlockJaehrlich]) + 1, QStringLiteral("29.02 Schalttag"));
    return z;
}

// A second, older school-holiday block in front of the standard one.
QStringList zweiFerienbloecke()
{
    // Copies the school-holiday block, from its header through the closing line that starts with
    // '@', adds kAlt as its only entry and inserts the copy in front. The original block thus
    // becomes the last one.
    QStringList z = beispiel();
    // The walk below needs a line starting with '@' somewhere after the header, or at() runs past
    // the list.
    const int kopf = z.indexOf(V_ST_Blocksyntax[BlockFerien]);
    int ende = kopf;
    while (!z.at(ende).startsWith(u'@'))
        ++ende;
    QStringList alt = z.mid(kopf, ende - kopf + 1);
    alt.insert(1, kAlt);
    // Inserting at kopf + i keeps the copy's order and pushes the original header down by
    // alt.size() lines.
    for (int i = 0; i < alt.size(); ++i)
        z.insert(kopf + i, alt.at(i));
    return z;
}

// Returns -1 when the text is absent; the int cast narrows Qt's qsizetype index.
int zeileVon(const QStringList& z, const QString& text) { return int(z.indexOf(text)); }

// Opens the editor through the main window's button and answers its file, entry and state dialogs
// with callbacks the tests install.
class EditorKalender : public FensterTest {
protected:
    // The import may delete its file, so a copy of the test data is used in the test folder, never
    // the original.
    void SetUp() override
    {
        FensterTest::SetUp();
        ferdatei = ordner.filePath(QStringLiteral("schule.fer"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/ferien/schuljahr.fer"), ferdatei));
    }
    // Clears the dialog answerers first so none fires while closing. The save question is answered
    // No, and pending deleteLater calls are run before the fixture goes away.
    void TearDown() override
    {
        editordialogeBeantworten({});
        eingabenBeantworten({});
        // h is still null when a test failed before oeffnen.
        if (h && h->vetloneditor) {
            meldungen.antworten = {IDNO};
            h->vetloneditor->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Writes the lines as vetlon.dat before the main window opens, so the editor loads them. The
    // result may be null; callers assert on it.
    TC_FORM_Editor* oeffnen(const QStringList& datei = beispiel())
    {
        EXPECT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), datei).ok);
        h = neuesFenster();
        h->C_PSBT_Vetloneditor->click();
        TC_FORM_Editor* e = h->vetloneditor;
        EXPECT_TRUE(e && e->V_BL_EditorDateiGeladen);
        // The answerer captures this and reads ferdatei only when a dialog appears. A test can
        // therefore change ferdatei after opening, as the self-import test does. Every dialog's
        // settings are recorded in auswahlen.
        if (e)
            dateidialoge = dateidialogeBeantworten([this](QFileDialog& d) {
                auswahlen << auswahlVon(d);
                return ferdatei;
            });
        return e;
    }
    // Looks an action up by object name; returns null when no child has that name.
    static QAction* befehl(TC_FORM_Editor* e, const char* name)
    {
        return e->findChild<QAction*>(QLatin1String(name));
    }
    // Puts the caret in block zeile, spalte characters to the right of its start.
    static void caret(TC_FORM_Editor* e, int zeile, int spalte = 0)
    {
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        e->C_RE_Vetlon->setTextCursor(c);
    }
    // Sends press, release, double-click and release, in the order a real double-click produces.
    // The release events carry no held button.
    static void doppelklick(QWidget* w, const QPoint& p)
    {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent m(t, p, w->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &m);
        }
    }
    // Answers the state dialog of the import.
    void landWaehlen(const QString& land, bool mitLand)
    {
        // Records the dialog's title, so a test can tell which state dialog came up or, if titel
        // stays empty, that none did. mitLand picks the option that appends the state's name to
        // every imported line.
        eingabenBeantworten([this, land, mitLand](TC_FORM_Eingabe& d) {
            titel = d.windowTitle();
            d.C_CMBX_Bundesland->setCurrentText(land);
            (mitLand ? d.C_RDBT_2 : d.C_RDBT_1)->setChecked(true);
            return true;
        });
    }

    // Owns the main window; the editor is reached as h->vetloneditor.
    std::unique_ptr<TC_FORM_Haupt> h;
    QString ferdatei;
    // One record per file dialog shown, with its title, filter, filter index and starting folder.
    QVector<Dateiauswahl> auswahlen;
    std::unique_ptr<Dialogantworten> dateidialoge;
    // Title of the last state dialog answered; empty when none was shown.
    QString titel;
};

// The fixture's clock puts today on 15.03.2024, which is both the calendar's selected day and the
// year of the feast-day list.
TEST_F(EditorKalender, KalenderMitFeiertagslisteWirdMitStrgKAusgeblendetUndGemerkt)
{
    TC_FORM_Editor* e = oeffnen();
    ASSERT_TRUE(e);
    for (const char* name : {"C_MCal_Kalender", "C_LB_Feiertagsjahr", "C_LSBX_Feiertage"}) {
        auto* w = e->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(w) << name;
        EXPECT_TRUE(w->isVisible()) << name;
    }
    EXPECT_EQ(e->C_MCal_Kalender->selectedDate(), QDate(2024, 3, 15));
    EXPECT_EQ(e->C_LB_Feiertagsjahr->text(), QStringLiteral(" Feiertage im Jahr 2024"));
    ASSERT_EQ(e->C_LSBX_Feiertage->count(), 36);
    EXPECT_EQ(e->C_LSBX_Feiertage->item(0)->text(), QStringLiteral("01.01. (Mo) Neujahr"));

    QAction* kalender = befehl(e, "C_MItem_Kalender");
    ASSERT_TRUE(kalender);
    EXPECT_EQ(kalender->text(), QStringLiteral("&Kalender"));
    EXPECT_EQ(kalender->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_TRUE(e->actions().contains(kalender));
    kalender->trigger();
    EXPECT_FALSE(kalender->isChecked());
    EXPECT_FALSE(e->C_MCal_Kalender->isVisible());
    EXPECT_FALSE(e->C_LB_Feiertagsjahr->isVisible());
    EXPECT_FALSE(e->C_LSBX_Feiertage->isVisible());
    EXPECT_FALSE(befehl(e, "C_KMItem_Kalender")->isChecked());
    // Hiding is written to the ini at once, in the [Kalender] section with CRLF line ends.
    EXPECT_TRUE(ini().contains("[Kalender]\r\nKalender=0\r\n"));

    // Shown again from the check list's popup: on today, with this year's feast days.
    e->C_MCal_Kalender->setSelectedDate(QDate(2030, 6, 1));
    // Showing the calendar again jumps back to today, even though 2030 was selected while it was
    // hidden.
    befehl(e, "C_KMItem_Kalender_PL")->trigger();
    EXPECT_TRUE(kalender->isChecked());
    EXPECT_TRUE(e->C_LSBX_Feiertage->isVisible());
    EXPECT_EQ(e->C_MCal_Kalender->selectedDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(ini().contains("[Kalender]\r\nKalender=1\r\n"));

    // The list's popup hides them; the next editor opens without them.
    befehl(e, "MenuItem2")->trigger();
    EXPECT_FALSE(e->C_MCal_Kalender->isVisible());
    // Answers the unsaved-changes question with No so the close goes through.
    meldungen.antworten = {IDNO};
    e->close();
    // Runs the pending deferred deletes so the closed editor is gone before the button opens a new
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    h->C_PSBT_Vetloneditor->click();
    ASSERT_TRUE(h->vetloneditor);
    EXPECT_FALSE(h->vetloneditor->C_MCal_Kalender->isVisible());
    EXPECT_FALSE(befehl(h->vetloneditor, "C_MItem_Kalender")->isChecked());
}

// A click on a day rebuilds the list for that day's year.
TEST_F(EditorKalender, KlickUndGeheZuHeuteFuellenDieListeFuerDasJahr)
{
    TC_FORM_Editor* e = oeffnen();
    ASSERT_TRUE(e);
    e->C_MCal_Kalender->setSelectedDate(QDate(2022, 1, 10));
    emit e->C_MCal_Kalender->clicked(QDate(2022, 1, 10));
    // Rosenmontag lies 48 days before Easter Sunday and Fronleichnam 60 days after it. From
    // 17.04.2022 that gives 28.02. and 16.06.
    EXPECT_EQ(e->C_LB_Feiertagsjahr->text(), QStringLiteral(" Feiertage im Jahr 2022"));
    // Easter Sunday 2022 is 17.04.: Rosenmontag 28.02., Fronleichnam 16.06.
    EXPECT_EQ(e->C_LSBX_Feiertage->findItems(QStringLiteral("Rosenmontag"), Qt::MatchEndsWith).value(0)->text(),
              QStringLiteral("28.02. (Mo) Rosenmontag"));
    EXPECT_EQ(e->C_LSBX_Feiertage->findItems(QStringLiteral("Fronleichnam"), Qt::MatchEndsWith).value(0)->text(),
              QStringLiteral("16.06. (Do) Fronleichnam"));
    // Both actions are set back to a 2022 day first, so a pass only succeeds if the action itself
    // returns to today and 2024.
    for (const char* name : {"C_KMItem_GeheZuHeute", "MenuItem1"}) {
        e->C_MCal_Kalender->setSelectedDate(QDate(2022, 1, 10));
        emit e->C_MCal_Kalender->clicked(QDate(2022, 1, 10));
        befehl(e, name)->trigger();
        EXPECT_EQ(e->C_MCal_Kalender->selectedDate(), QDate(2024, 3, 15)) << name;
        EXPECT_EQ(e->C_LB_Feiertagsjahr->text(), QStringLiteral(" Feiertage im Jahr 2024")) << name;
    }
    EXPECT_EQ(befehl(e, "C_KMItem_GeheZuHeute")->text(), QStringLiteral("Gehe zu Heute"));
}

TEST_F(EditorKalender, DoppelklickAufEinenTagSetztDasDatumInDieZeile)
{
    TC_FORM_Editor* e = oeffnen();
    ASSERT_TRUE(e);
    // The day grid is the calendar's inner QTableView. Row 0 of its model holds the weekday names.
    auto* tage = e->C_MCal_Kalender->findChild<QTableView*>();
    ASSERT_TRUE(tage);
    const int arzt = zeileVon(e->zeilen(), QStringLiteral("~12.05.2024 Arzt"));
    // Caret at column 3, inside the date after the '~'.
    caret(e, arzt, 3);
    e->C_MCal_Kalender->setSelectedDate(QDate(2024, 5, 20));

    // The weekday names are no day: nothing happens.
    doppelklick(tage->viewport(), tage->visualRect(tage->model()->index(0, 3)).center());
    EXPECT_EQ(e->zeilen().at(arzt), QStringLiteral("~12.05.2024 Arzt"));
    EXPECT_TRUE(meldungen.toene.isEmpty());

    e->C_MCal_Kalender->setSelectedDate(QDate(2024, 5, 20));
    // The current index is the cell of the selected day, 20.05.2024.
    doppelklick(tage->viewport(), tage->visualRect(tage->currentIndex()).center());
    EXPECT_EQ(e->zeilen().at(arzt), QStringLiteral("~20.05.2024 Arzt"));
    // 12 is the column after "~20.05.2024 ", the first column of the text.
    EXPECT_EQ(e->C_RE_Vetlon->textCursor().positionInBlock(), 12);
    EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Warnung});
    EXPECT_TRUE(e->geaendert());
    // A single undo restores the line, so the replacement forms one undo step.
    e->C_RE_Vetlon->undo();
    EXPECT_EQ(e->zeilen().at(arzt), QStringLiteral("~12.05.2024 Arzt"));

    // On a header line: the error beep and no change.
    const QStringList vorher = e->zeilen();
    caret(e, zeileVon(vorher, V_ST_Blocksyntax[BlockEinmalig]));
    meldungen.toene.clear();
    // The slot is called directly because the caret is on a block header, where no date can go.
    e->C_MCal_KalenderDblClick(e->C_MCal_Kalender);
    EXPECT_EQ(meldungen.toene, QVector<Ton>{Ton::Fehler});
    EXPECT_EQ(e->zeilen(), vorher);
}

// In 2024 Easter Sunday falls on 31.03, so Pfingstmontag, 50 days later, is 20.05.
TEST_F(EditorKalender, FeiertagAusDerListeStelltKalenderUndZeile)
{
    TC_FORM_Editor* e = oeffnen();
    ASSERT_TRUE(e);
    const int arzt = zeileVon(e->zeilen(), QStringLiteral("~12.05.2024 Arzt"));
    caret(e, arzt);
    QListWidgetItem* pfingsten =
        e->C_LSBX_Feiertage->findItems(QStringLiteral("Pfingstmontag"), Qt::MatchEndsWith).value(0);
    ASSERT_TRUE(pfingsten);
    EXPECT_EQ(pfingsten->text(), QStringLiteral("20.05. (Mo) Pfingstmontag"));

    // The tooltip is built from the item under the given point, naming its feast day.
    e->C_LSBX_FeiertageMouseMove(e->C_LSBX_Feiertage->visualItemRect(pfingsten).center());
    EXPECT_EQ(e->C_LSBX_Feiertage->toolTip(), QStringLiteral("Pfingstmontag per Doppelklick als Datum für den "
                                                             "aktuellen Vetlon und den Kalender übernehmen."));
    e->C_LSBX_Feiertage->setCurrentItem(pfingsten);
    // The double-click moves the calendar to the feast day and writes its date into the caret's
    // line, as datumEinsetzen would.
    emit e->C_LSBX_Feiertage->itemDoubleClicked(pfingsten);
    EXPECT_EQ(e->C_MCal_Kalender->selectedDate(), QDate(2024, 5, 20));
    EXPECT_EQ(e->zeilen().at(arzt), QStringLiteral("~20.05.2024 Arzt"));
}

TEST_F(EditorKalender, F8RechnetVomDatumDerZeileUndSetztDasErgebnisEin)
{
    // Today is set before the editor opens. In the common year 2025, 29.02 is resolved to the next
    // leap year, 2028.
    uhr.setzen(2025, 3, 15, 10, 0);
    TC_FORM_Editor* e = oeffnen();
    ASSERT_TRUE(e);
    QAction* f8 = befehl(e, "C_MItem_VetlondatumBerchnen");
    ASSERT_TRUE(f8);
    EXPECT_EQ(f8->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(f8->text(), QStringLiteral("&Vetlondatum berechnen..."));
    EXPECT_TRUE(e->actions().contains(f8));

    QDate start;
    QString rechnerTitel;
    bool uebernehmen = true;
    // The answerer captures by reference, so each trigger below reads the current value of
    // uebernehmen and writes the start date it saw into start.
    editordialogeBeantworten([&](QDialog& dlg) {
        auto& r = dynamic_cast<TC_FORM_Datumsberechnung&>(dlg);
        start = r.C_DTP_Beginn->date();
        rechnerTitel = r.windowTitle();
        EXPECT_TRUE(r.C_CHBX_Uebernahme->isChecked());
        r.C_CMBX_Einheit->setCurrentIndex(1);   // one week later
        r.C_CHBX_Uebernahme->setChecked(uebernehmen);
        r.C_PSBT_OKClick();
        // Returning the dialog's own result passes on the accept that C_PSBT_OKClick produced.
        return r.result();
    });

    // 29.02 in a common year: the calculator starts in the next leap year.
    const int schalttag = zeileVon(e->zeilen(), QStringLiteral("29.02 Schalttag"));
    caret(e, schalttag);
    f8->trigger();
    EXPECT_EQ(rechnerTitel, QStringLiteral("Vetlondatum"));
    // One week after 29.02.2028 is 07.03.2028, since 2028 is a leap year. The yearly line keeps
    // only day and month.
    EXPECT_EQ(start, QDate(2028, 2, 29));
    EXPECT_EQ(e->zeilen().at(schalttag), QStringLiteral("07.03 Schalttag"));
    EXPECT_EQ(e->C_MCal_Kalender->selectedDate(), QDate(2025, 3, 15));   // the calendar keeps its day

    // Without the transfer box nothing changes.
    const int arzt = zeileVon(e->zeilen(), QStringLiteral("~12.05.2024 Arzt"));
    caret(e, arzt);
    uebernehmen = false;
    f8->trigger();
    // The start comes from the line even though 12.05.2024 is already past.
    EXPECT_EQ(start, QDate(2024, 5, 12));
    EXPECT_EQ(e->zeilen().at(arzt), QStringLiteral("~12.05.2024 Arzt"));

    // On a line without a date the calculator starts on today.
    uebernehmen = true;
    caret(e, 0);
    f8->trigger();
    EXPECT_EQ(start, QDate(2025, 3, 15));
}

TEST_F(EditorKalender, FerienImportInDenLetztenFerienblockDesEditors)
{
    TC_FORM_Editor* e = oeffnen(zweiFerienbloecke());
    ASSERT_TRUE(e);
    // The file's bytes before the import, used later to show the import only changes the editor's
    // text.
    const QByteArray gespeichert = [&] {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QAction* import = befehl(e, "C_MItem_FerienImportieren");
    ASSERT_TRUE(import);
    EXPECT_EQ(import->text(), QStringLiteral("Fe&rienvetlone aus Datei einlesen..."));
    landWaehlen(QStringLiteral("Bayern"), true);
    meldungen.antworten = {IDNO};
    import->trigger();

    // One file dialog for one import; its title and filter are checked below.
    ASSERT_EQ(auswahlen.size(), 1);
    EXPECT_EQ(auswahlen[0].titel, QStringLiteral("Ferienvetlone aus Datei einlesen"));
    EXPECT_EQ(auswahlen[0].filter, QStringLiteral("Ferienvetlone (*.fer);;alle Dateien (*)"));
    EXPECT_EQ(auswahlen[0].filterindex, 1);
    // The title carries the school year taken from the chosen .fer file.
    EXPECT_EQ(titel, QStringLiteral("Ferien für das Schuljahr 2022/2023 importieren"));
    const QStringList z = e->zeilen();
    const int erster = zeileVon(z, V_ST_Blocksyntax[BlockFerien]);
    // ferienblockKopf finds the last school-holiday header, here the original block's header
    // behind the copy.
    const int letzter = ferienblockKopf(z);
    ASSERT_LT(erster, letzter);
    EXPECT_EQ(z.mid(letzter + 1, 2), (QStringList{kBayern1 + " in Bayern", kBayern2 + " in Bayern"}));
    EXPECT_EQ(z.at(erster + 1), kAlt);
    EXPECT_TRUE(z.at(erster + 2).startsWith(u'@'));
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("2 Ferienvetlone wurden dem Vetloneditor hinzugefügt.\r\rDie hinzugefügten "
                                         "Ferienvetlone wurden noch nicht gespeichert.\r\rSoll die Feriendatei "
                                         "\"schule.fer\" gelöscht werden?")});
    // The first answer, No, keeps the .fer file.
    EXPECT_TRUE(QFile::exists(ferdatei));
    EXPECT_TRUE(e->geaendert());
    QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gespeichert);   // saved only with the editor's text

    // Again: every entry is there; one question, nothing added, the file deleted on Yes.
    meldungen.boxen.clear();
    // A second run finds every entry already present. The Yes answers confirm deleting the .fer
    // file, and a closing message reports the deletion.
    meldungen.antworten = {IDYES, IDYES};
    import->trigger();
    EXPECT_EQ(e->zeilen(), z);
    const QStringList t = meldungen.texte();
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Der nachfolgende Ferienvetlon ist bereits vorhanden")));
    EXPECT_EQ(t[1], QStringLiteral("Es wurden keine Ferienvetlone dem Vetloneditor hinzugefügt.\r\rSoll die "
                                   "Feriendatei \"schule.fer\" gelöscht werden?"));
    EXPECT_EQ(t[2], QStringLiteral("Die Feriendatei \"schule.fer\" wurde erfolgreich gelöscht."));
    EXPECT_FALSE(QFile::exists(ferdatei));
    // The second run started in the remembered folder.
    ASSERT_EQ(auswahlen.size(), 2);
    // The second file dialog opens in the folder of the file chosen the first time.
    EXPECT_EQ(auswahlen[1].ordner, ordner.path());
}

TEST_F(EditorKalender, FerienImportLehntDieVetlondateiSelbstAb)
{
    TC_FORM_Editor* e = oeffnen(zweiFerienbloecke());
    ASSERT_TRUE(e);
    const QStringList vorher = e->zeilen();
    // Redirects the file dialog's answer to the open appointment file itself.
    ferdatei = ordner.filePath(QStringLiteral("vetlon.dat"));
    landWaehlen(QStringLiteral("Bayern"), false);
    meldungen.antworten = {IDYES, IDYES};
    befehl(e, "C_MItem_FerienImportieren")->trigger();
    // The file is rejected before the state question. Although the answers are Yes, nothing is
    // deleted or changed.
    EXPECT_TRUE(titel.isEmpty());   // no state choice
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("kann nicht als Feriendatei eingelesen werden")));
    EXPECT_TRUE(QFile::exists(ferdatei));
    EXPECT_EQ(e->zeilen(), vorher);
}

TEST_F(EditorKalender, FerienImportOhneFerienblockHaengtIhnAn)
{
    QStringList datei = beispiel();
    const int kopf = datei.indexOf(V_ST_Blocksyntax[BlockFerien]);
    int ende = kopf;
    while (!datei.at(ende).startsWith(u'@'))
        ++ende;
    // Removes the whole school-holiday block, header through the closing '@' line.
    datei.remove(kopf, ende - kopf + 1);
    TC_FORM_Editor* e = oeffnen(datei);
    ASSERT_TRUE(e);
    // QFile::copy does not overwrite an existing file, so the fixture's copy is removed first.
    ASSERT_TRUE(QFile::remove(ferdatei));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/ferien/ohnejahr.fer"), ferdatei));
    landWaehlen(QStringLiteral("Thüringen"), false);
    meldungen.antworten = {IDNO};
    befehl(e, "C_MItem_FerienImportieren")->trigger();

    // ohnejahr.fer names no school year, so the title has none.
    EXPECT_EQ(titel, QStringLiteral("Ferien importieren"));
    const QStringList z = e->zeilen();
    const int neu = ferienblockKopf(z);
    // With no school-holiday block left, the new one goes at the end of the text.
    ASSERT_GE(neu, datei.size() - 1);
    EXPECT_EQ(z.value(neu + 1), QStringLiteral("01.07.2022-15.08.2022 Sommerferien"));
    EXPECT_TRUE(z.value(neu + 2).startsWith(u'@'));
    EXPECT_TRUE(meldungen.texte().value(0).startsWith(QStringLiteral("1 Ferienvetlone wurden dem Vetloneditor")));
}

TEST_F(EditorKalender, NeuerFerienvetlonGehtInDenLetztenFerienblock)
{
    TC_FORM_Editor* e = oeffnen(zweiFerienbloecke());
    ASSERT_TRUE(e);
    editordialogeBeantworten([](QDialog& dlg) {
        auto& d = dynamic_cast<TC_FORM_VEingabe&>(dlg);
        // The change handler is called directly after setting the index, so the dialog sets up the
        // chosen block before the dates are entered.
        d.C_CMBX_VetlonBlock->setCurrentIndex(11);
        d.C_CMBX_VetlonBlockChange();
        d.C_DTP_Datum->setDate(QDate(2024, 7, 1));
        d.C_DTP_Ferienende->setDate(QDate(2024, 8, 15));
        d.C_EDTX_Text1->setText(QStringLiteral("Sommerferien"));
        d.C_PSBT_OKClick();
        return d.result();
    });
    e->C_PSBT_neu->click();
    const QStringList z = e->zeilen();
    const int erster = zeileVon(z, V_ST_Blocksyntax[BlockFerien]);
    const int letzter = ferienblockKopf(z);
    ASSERT_LT(erster, letzter);
    // The new entry lands in the last school-holiday block, and the front block still holds only
    // kAlt.
    EXPECT_EQ(z.at(letzter + 1), QStringLiteral("01.07.2024-15.08.2024 Sommerferien"));
    EXPECT_EQ(z.at(erster + 1), kAlt);
}

// The entry dialog as the program opens it: from the editor and from the main window.
TEST_F(EditorKalender, EingabedialogZeigtFeiertageUndGespeicherteAlarmvorgaben)
{
    // Preset ini: options 1 and an alarm 15 minutes before. The key is written with a space before
    // '='.
    QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // From the text "Zahnarzt um 9:30", the alarm time is 9:30 minus 15 minutes, 09:15.
    f.write("[Alarm]\r\nAlarmoptionen=1\r\nAlarmMinuten =-15\r\n");
    f.close();

    int gezeigt = 0;
    editordialogeBeantworten([&](QDialog& dlg) {
        auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
        // Any other dialog is rejected and not counted.
        if (!d)
            return int(QDialog::Rejected);
        ++gezeigt;
        EXPECT_EQ(d->C_LSBX_Feiertage->count(), 36);
        EXPECT_EQ(d->C_CMBX_Farbe->itemText(0), QStringLiteral("Vetlon Standardfarbe"));
        d->C_EDTX_Text1->setText(QStringLiteral("Zahnarzt um 9:30"));
        EXPECT_EQ(d->C_DTP_Alarm->time().toString(QStringLiteral("HH:mm")), QStringLiteral("09:15"));
        EXPECT_TRUE(d->C_CHBX_Alarm->isChecked());
        // Only the first dialog changes the presets: option 3 and 10 minutes after are stored, and
        // a positive 10 replaces the earlier -15.
        if (gezeigt == 1) {
            // "*..." with "ignore" and 10 minutes after: stored for the next dialog.
            eingabenBeantworten([](TC_FORM_Eingabe& a) {
                a.C_RDBT_3->setChecked(true);
                a.C_CMBX_Alarm->setEditText(QStringLiteral("10"));
                a.C_RDBT_nach->setChecked(true);
                return true;
            });
            d->C_PSBT_Alarmeinstellungen->click();
            EXPECT_EQ(d->V_WD_Alarmoptionen, 3);
        }
        // Rejecting keeps the entry out of the text; only the presets are meant to change.
        return int(QDialog::Rejected);
    });
    TC_FORM_Editor* e = oeffnen();
    ASSERT_TRUE(e);
    e->C_PSBT_neu->click();
    // The editor's new button shows the entry dialog exactly once.
    ASSERT_EQ(gezeigt, 1);
    EXPECT_TRUE(ini().contains("[Alarm]\r\nAlarmoptionen=3\r\nAlarmMinuten =10\r\n")) << ini().constData();

    // The main window's new appointment reads the stored presets: ignoring the time now.
    meldungen.antworten = {IDNO};
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The second answerer checks that a dialog opened from the main window starts with the presets
    // stored by the first.
    editordialogeBeantworten([&](QDialog& dlg) {
        auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
        if (!d)
            return int(QDialog::Rejected);
        ++gezeigt;
        EXPECT_EQ(d->C_LSBX_Feiertage->count(), 36);
        EXPECT_EQ(d->V_WD_Alarmoptionen, 3);
        EXPECT_EQ(d->V_IN_AlarmMinuten, 10);
        return int(QDialog::Rejected);
    });
    h->C_MItem_NeuerVetlon->trigger();
    // A count of 2 shows the main window's command opened the entry dialog.
    EXPECT_EQ(gezeigt, 2);
}

} // namespace
} // namespace vetlon
