// Deleting from the main window: every starter runs the editor's delete in a hidden editor on the
// file line of the display line, saves with backup and reloads.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "editing/veingabe.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/eingabedialog.h"
#include "support/fenstertest.h"
#include "support/loeschdialog.h"
#include "support/anzeigezeilen.h"

namespace vetlon {
namespace {

// Tests look this line up by exact text in the file, so it must match byte for byte what the
// fixture writes; deleting one occurrence adds 16.03.2024 to its last tilde group.
const QString kElternabend = QStringLiteral("3.Mo 03 ~-02~ ~01.01.2022-31.12.2024~ ~-17.03.2023-~ Elternabend");

// Writes a known vetlon.dat into the test folder, opens the window on it, and keeps the loaded
// bytes as the baseline for checks that nothing changed.
class VetlonLoeschen : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        // Inserts the lines right after the block's header, in the given order; if the header were
        // missing, indexOf gives -1 and the lines would land at the top of the file.
        auto eintragen = [&z](Dateiblock block, const QStringList& zeilen) {
            const int kopf = z.indexOf(V_ST_Blocksyntax[block]);
            for (int i = 0; i < zeilen.size(); ++i)
                z.insert(kopf + 1 + i, zeilen[i]);
        };
        eintragen(BlockWoechentlich, {"Mo Sport", "Di Chor", "Mi Yoga"});
        eintragen(BlockXWoTag, {kElternabend});
        // One one-time line for each of the five starters, so each starter deletes its own line.
        eintragen(BlockEinmalig, {"15.03.2024 Termin 1", "15.03.2024 Termin 2", "16.03.2024 Termin 3", "17.03.2024 Termin 4",
                       "18.03.2024 Termin 5"});
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
        f.close();
        h = gezeigtesFenster();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
        // Read after loading, so "unchanged" means unchanged from the file as the window found it.
        original = lesen("vetlon.dat");
    }
    void TearDown() override { editordialogeBeantworten({}); }

    QByteArray lesen(const char* name) const
    {
        QFile f(ordner.filePath(QLatin1String(name)));
        // A missing file gives an empty array, so a comparison fails rather than the test
        // aborting.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Splits on CRLF, so the last element is empty when the file ends with a line break.
    QStringList dateizeilen() const { return QString::fromLatin1(lesen("vetlon.dat")).split(QStringLiteral("\r\n")); }
    // Puts the display's caret on the first line containing `text`; false when there is none.
    bool caretAuf(const QString& text)
    {
        return caretAufZeileMit(*h->C_RE_VetlonAnzeige, text);
    }
    bool angezeigt(const QString& text) const { return h->C_RE_VetlonAnzeige->toPlainText().contains(text); }
    // The record under the caret; its text is what the dialogs are expected to show.
    QString anzeigetext() const { return h->engine().V_RD_Vetlonliste[h->caretDatensatz()].text; }

    std::unique_ptr<TC_FORM_Haupt> h;
    QByteArray original;
    // Counts the dialogs shown, through the reference handed to the answer helpers.
    int gezeigt = 0;
};

TEST_F(VetlonLoeschen, AlleFuenfStarterLoeschenMitSicherungUndNeuemLauf)
{
    // Push button, toolbar button, menu item, context menu item and the Delete key on the display.
    const std::vector<std::function<void()>> starter = {
        [&] { h->C_PSBT_loeschen->click(); },
        [&] { h->C_TBu_loeschen->trigger(); },
        [&] { h->C_MItem_VetlonLoeschen->trigger(); },
        [&] { h->C_KMitem_VetlonLoeschen->trigger(); },
        [&] {
            QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(h->C_RE_VetlonAnzeige, &entf);
        },
    };
    for (size_t i = 0; i < starter.size(); ++i) {
        // i = 0 gives "Termin 1", so starter i deletes the (i+1)-th one-time line.
        const QString termin = QStringLiteral("Termin %1").arg(i + 1);
        SCOPED_TRACE(termin.toStdString());
        ASSERT_TRUE(caretAuf(termin));
        const QString frage = QStringLiteral("Soll der Vetlon\r\r") + anzeigetext()
                              + QStringLiteral("\r\rim Vetlonblock Einmalige Vetlone gelöscht werden?");
        const QByteArray vorher = lesen("vetlon.dat");
        meldungen.boxen.clear();
        // First answer No: the question must appear once and the file must stay byte for byte as
        // it was.
        meldungen.antworten = {IDNO};
        starter[i]();
        EXPECT_EQ(meldungen.texte(), QStringList{frage});
        EXPECT_EQ(lesen("vetlon.dat"), vorher);

        ASSERT_TRUE(caretAuf(termin));
        meldungen.antworten = {IDYES};
        starter[i]();
        // The boxes are not cleared between the two runs, so 2 means the earlier question plus
        // this one.
        EXPECT_EQ(meldungen.texte().size(), 2);
        EXPECT_EQ(lesen("vetlon.bak"), vorher);
        // Splitting on '\n' leaves the '\r' on each line, so only a line ending exactly in e.g.
        // "Termin 1\r" is dropped, not "Termin 10".
        QList<QByteArray> erwartet = vorher.split('\n');
        erwartet.removeIf([&](const QByteArray& z) { return z.endsWith(termin.toLatin1() + '\r'); });
        EXPECT_EQ(lesen("vetlon.dat"), erwartet.join('\n'));
        EXPECT_FALSE(angezeigt(termin));
    }
}

// A recurring appointment: the dialog shows the display line and proposes its occurrence; each
// scope works from the display line's day.
TEST_F(VetlonLoeschen, BereicheVomTagDerAnzeigezeile)
{
    const struct {
        const char* text;
        // Number of the scope option chosen in the delete dialog.
        int bereich;
        QString alt, neu;   // neu empty: the line goes
    } faelle[] = {
        {"Elternabend", 1, kElternabend,
         "3.Mo 03 ~-02~ ~01.01.2022-31.12.2024~ ~-17.03.2023,16.03.2024-~ Elternabend"},
        {"Sport", 4, "Mo Sport", "Mo ~01.01.1800-17.03.2024~ Sport"},
        {"Chor", 3, "Di Chor", "Di ~20.03.2024-31.12.9998~ Chor"},
        {"Yoga", 2, "Mi Yoga", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ASSERT_TRUE(caretAuf(QString::fromUtf8(f.text)));
        const QString text = anzeigetext();
        int vorauswahl = 0;
        QString gezeigterText, ersterBereich;
        loeschdialogBeantworten(gezeigt, [&](TC_FORM_Loeschen& d) {
            vorauswahl = d.tag();
            gezeigterText = d.C_EDTX_Vetlontext->text();
            ersterBereich = d.C_STTX_RDBT1->text();
            bereichWaehlen(d, f.bereich);
        });
        const QByteArray vorher = lesen("vetlon.dat");
        h->C_MItem_VetlonLoeschen->trigger();
        EXPECT_EQ(vorauswahl, 1);
        EXPECT_EQ(gezeigterText, text);
        EXPECT_EQ(ersterBereich, "Nur das ausgewählte Vorkommen.");
        QStringList erwartet = QString::fromLatin1(vorher).split(QStringLiteral("\r\n"));
        // Finds the old line by exact text; the assertion fails if an earlier case had rewritten
        // it.
        const int n = erwartet.indexOf(f.alt);
        ASSERT_GE(n, 0);
        if (f.neu.isEmpty())
            erwartet.removeAt(n);
        else
            erwartet[n] = f.neu;
        EXPECT_EQ(dateizeilen(), erwartet);
        EXPECT_EQ(lesen("vetlon.bak"), vorher);
        // A deletion through the dialog must raise no message box; the join prints any box that
        // did appear.
        EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
    }
    EXPECT_FALSE(angezeigt("Elternabend"));
    EXPECT_FALSE(angezeigt("Yoga"));
}

TEST_F(VetlonLoeschen, AbbrechenUndNichtLoeschbareZeilenAendernNichts)
{
    ASSERT_TRUE(caretAuf("Elternabend"));
    // Answers the dialog with cancel: one dialog is shown, with no write and no backup.
    loeschdialogBeantworten(gezeigt, {}, false);
    h->C_TBu_loeschen->trigger();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(lesen("vetlon.dat"), original);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon.bak"))));
    EXPECT_TRUE(angezeigt("Elternabend"));

    // A computed day stands for no file line.
    h->engine().V_RD_Vetlonliste[h->caretDatensatz()].zeile = -8;
    // With a negative file line the delete stops before its dialog: the count stays 1 and only the
    // refusal box appears.
    h->C_PSBT_loeschen->click();
    EXPECT_EQ(gezeigt, 1);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith("Interne Vetlone (Ostern, Advent, Feiertage, Mondphasen, "
                                                   "Jahreszeiten und Biorhythmus) können nicht gelöscht werden."));
    EXPECT_EQ(lesen("vetlon.dat"), original);
}

// Moving writes the same exception day as deleting the occurrence, and a one-time appointment on
// the next day.
TEST_F(VetlonLoeschen, VerschiebenSchreibtDenAusnahmetag)
{
    ASSERT_TRUE(caretAuf("Elternabend"));
    eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) {
        EXPECT_EQ(d.windowTitle(), "Vetlon verschieben");
        // The move dialog offers the day after the occurrence that is being moved out.
        EXPECT_EQ(d.C_DTP_Datum->date(), QDate(2024, 3, 17));
    });
    h->C_MItem_VetlonVerschieben->trigger();
    EXPECT_EQ(gezeigt, 1);
    const QStringList z = dateizeilen();
    // The same exception line that deleting the occurrence writes in the second test.
    EXPECT_TRUE(z.contains("3.Mo 03 ~-02~ ~01.01.2022-31.12.2024~ ~-17.03.2023,16.03.2024-~ Elternabend"));
    EXPECT_TRUE(z.contains("17.03.2024 Elternabend")) << z.join(u'|').toStdString();
    EXPECT_EQ(lesen("vetlon.bak"), original);
}

} // namespace
} // namespace vetlon
