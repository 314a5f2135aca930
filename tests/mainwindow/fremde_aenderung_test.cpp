// Two main windows on one data folder, and vetlon.dat changed by plain file writes: every command
// that changes the file acts on the line the user chose or changes nothing, no line written by
// the other side is lost, and the user is told.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/anzeigezeilen.h"
#include "support/dialogantworten.h"
#include "support/eingabedialog.h"
#include "support/fenstertest.h"
#include "support/loeschdialog.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

const QString kGeaendert = QStringLiteral("Die Vetlondatei wurde inzwischen geändert.");
const QString kZahnarzt = QStringLiteral("16.12.2026 ~09:30~ Zahnarzt Dr. Kern");
const QString kKaffee = QStringLiteral("12.12.2026 ~15:00~ Kaffee bei Oma");
const QString kFremd = QStringLiteral("* eine Zeile von draußen");

class FremdeAenderung : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        uhr.setzen(2026, 12, 12, 10, 0);
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        const int kopf = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        z.insert(kopf + 1, QStringLiteral("01.12.2026 Altpapier"));
        z.insert(kopf + 2, kKaffee);
        z.insert(kopf + 3, kZahnarzt);
        z.insert(kopf + 4, QStringLiteral("18.12.2026 Weihnachtsfeier"));
        ASSERT_TRUE(textdateiAnlegen(pfad(), z).ok);
        h = gezeigtesFenster();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    }
    void TearDown() override { editordialogeBeantworten({}); }

    QString pfad() const { return ordner.filePath(QStringLiteral("vetlon.dat")); }
    QStringList datei() const { return textdateiLesen(pfad()).zeilen; }
    // What a text editor or a sync tool does: a comment line above the one-time appointments.
    QStringList vonDraussenAendern()
    {
        QStringList z = datei();
        z.insert(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, kFremd);
        EXPECT_TRUE(textdateiAnlegen(pfad(), z).ok);
        return z;
    }
    bool caretAuf(TC_FORM_Haupt& f, const QString& text) { return caretAufZeileMit(*f.C_RE_VetlonAnzeige, text); }
    int boxenMit(const QString& anfang) const
    {
        int n = 0;
        for (const Box& b : meldungen.boxen)
            n += b.text.startsWith(anfang) ? 1 : 0;
        return n;
    }

    std::unique_ptr<TC_FORM_Haupt> h;
    int gezeigt = 0;
};

// The commands on a chosen line, each as the user starts it.
struct Zeilenbefehl {
    const char* name;
    std::function<void(TC_FORM_Haupt&)> starten;
};

const Zeilenbefehl kZeilenbefehle[] = {
    {"ändern", [](TC_FORM_Haupt& f) { f.C_PSBT_aendern->click(); }},
    {"kopieren", [](TC_FORM_Haupt& f) { f.C_MItem_VetlonKopieren->trigger(); }},
    {"verschieben", [](TC_FORM_Haupt& f) { f.C_MItem_VetlonVerschieben->trigger(); }},
    {"löschen", [](TC_FORM_Haupt& f) { f.C_MItem_VetlonLoeschen->trigger(); }},
};

TEST_F(FremdeAenderung, ZeilenbefehlAufVerschobenerZeileAendertNichtsUndLaedtNeu)
{
    for (const Zeilenbefehl& b : kZeilenbefehle) {
        SCOPED_TRACE(b.name);
        h->C_MItem_neuladenClick(nullptr);
        ASSERT_TRUE(caretAuf(*h, QStringLiteral("Zahnarzt Dr. Kern")));
        const QStringList fremd = vonDraussenAendern();
        meldungen.boxen.clear();
        meldungen.standardantwort = IDYES;
        gezeigt = 0;
        editordialogeBeantworten([this](QDialog&) {
            ++gezeigt;
            return int(QDialog::Accepted);
        });
        b.starten(*h);
        editordialogeBeantworten({});
        meldungen.standardantwort = IDOK;
        // No dialog for a line that is not there, no line changed, and the user is told.
        EXPECT_EQ(gezeigt, 0);
        EXPECT_EQ(datei(), fremd);
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_TRUE(meldungen.boxen[0].text.startsWith(kGeaendert));
        // The view reloaded: it shows the file as it is now.
        EXPECT_EQ(h->engine().V_SL_Vetlondatei, fremd);
        // Undo the outside change for the next command.
        QStringList z = fremd;
        z.removeAll(kFremd);
        ASSERT_TRUE(textdateiAnlegen(pfad(), z).ok);
    }
}

TEST_F(FremdeAenderung, EditorAnDerAktuellenZeileOeffnetNichtAufEinerFremdenZeile)
{
    ASSERT_TRUE(caretAuf(*h, QStringLiteral("Zahnarzt Dr. Kern")));
    const QStringList fremd = vonDraussenAendern();
    meldungen.boxen.clear();
    h->C_MItem_bearbeitenAktuellerVetlon->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No editor stays open on the line that now stands there; the user is told, the view reloads.
    EXPECT_FALSE(h->vetloneditor);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(kGeaendert));
    EXPECT_EQ(datei(), fremd);
    EXPECT_EQ(h->engine().V_SL_Vetlondatei, fremd);

    // After the reload the command finds the line.
    ASSERT_TRUE(caretAuf(*h, QStringLiteral("Zahnarzt Dr. Kern")));
    h->C_MItem_bearbeitenAktuellerVetlon->trigger();
    ASSERT_TRUE(h->vetloneditor);
    EXPECT_EQ(h->vetloneditor->zeilen().value(h->vetloneditor->caretZeile()), kZahnarzt);
    EXPECT_EQ(meldungen.boxen.size(), 1);
    h->vetloneditor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FremdeAenderung, ZweiFensterNeuInEinemLoeschenImAnderen)
{
    auto b = gezeigtesFenster();
    ASSERT_TRUE(b->engine().V_BL_DateiGeladen);

    // Window A adds an appointment at the top of the one-time block.
    eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) {
        d.C_CMBX_VetlonBlock->setCurrentIndex(12);
        d.C_EDTX_Text1->setText(QStringLiteral("Tierarzt"));
    });
    h->C_TBu_neu->trigger();
    ASSERT_EQ(gezeigt, 1);
    const QStringList nachA = datei();
    ASSERT_EQ(nachA.size(), h->engine().V_SL_Vetlondatei.size());

    // Window B still shows the old lines: its delete of Zahnarzt finds another line there.
    int loeschdialoge = 0;
    loeschdialogBeantworten(loeschdialoge, {});
    meldungen.boxen.clear();
    meldungen.standardantwort = IDYES;
    ASSERT_TRUE(caretAuf(*b, QStringLiteral("Zahnarzt Dr. Kern")));
    b->C_MItem_VetlonLoeschen->trigger();
    EXPECT_EQ(datei(), nachA);
    EXPECT_EQ(boxenMit(kGeaendert), 1);

    // After the reload the same command deletes Zahnarzt, and A's line stays.
    ASSERT_TRUE(caretAuf(*b, QStringLiteral("Zahnarzt Dr. Kern")));
    b->C_MItem_VetlonLoeschen->trigger();
    meldungen.standardantwort = IDOK;
    const QStringList nachB = datei();
    EXPECT_FALSE(nachB.contains(kZahnarzt));
    EXPECT_TRUE(nachB.contains(kKaffee));
    EXPECT_EQ(nachB.size(), nachA.size() - 1);
    for (const QString& z : nachA)
        if (z != kZahnarzt) {
            EXPECT_TRUE(nachB.contains(z)) << z.toStdString();
        }
}

TEST_F(FremdeAenderung, NeuUndVerstricheneArbeitenAufDerDateiWieSieJetztIst)
{
    const QStringList fremd = vonDraussenAendern();

    eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) {
        d.C_CMBX_VetlonBlock->setCurrentIndex(12);
        d.C_EDTX_Text1->setText(QStringLiteral("Tierarzt"));
    });
    h->C_TBu_neu->trigger();
    editordialogeBeantworten({});
    ASSERT_EQ(gezeigt, 1);
    QStringList z = datei();
    EXPECT_EQ(z.size(), fremd.size() + 1);
    EXPECT_TRUE(z.contains(kFremd));

    // The other side changes the file again; the elapsed line goes, its line stays.
    QStringList nochmal = z;
    nochmal.append(QStringLiteral("* noch eine"));
    ASSERT_TRUE(textdateiAnlegen(pfad(), nochmal).ok);
    {
        // The deletion's own question box: "Ja" for the elapsed line.
        const auto ja = dialogeBeantworten<QMessageBox>([](QMessageBox& m) {
            for (QAbstractButton* k : m.buttons())
                if (k->text() == QStringLiteral("&Ja"))
                    k->click();
            return 0;
        });
        h->C_MItem_Verstrichene->trigger();
    }
    z = datei();
    EXPECT_FALSE(z.contains(QStringLiteral("01.12.2026 Altpapier")));
    EXPECT_TRUE(z.contains(kFremd));
    EXPECT_TRUE(z.contains(QStringLiteral("* noch eine")));
    EXPECT_TRUE(z.contains(kZahnarzt));
}

TEST_F(FremdeAenderung, AenderungWaehrendDesEingabedialogsWirdNichtUeberschrieben)
{
    ASSERT_TRUE(caretAuf(*h, QStringLiteral("Zahnarzt Dr. Kern")));
    QStringList fremd;
    eingabedialogBeantworten(gezeigt, [&](TC_FORM_VEingabe& d) {
        d.C_EDTX_Text1->setText(QStringLiteral("Zahnarzt Dr. Stein"));
        fremd = vonDraussenAendern();   // while the dialog is open
    });
    h->C_PSBT_aendern->click();
    editordialogeBeantworten({});
    ASSERT_EQ(gezeigt, 1);
    EXPECT_EQ(datei(), fremd);
    // Who changed it is not known here (it may be this program's own import): the box says only that.
    EXPECT_EQ(boxenMit(kGeaendert + QStringLiteral("\r\rDie Änderung wurde daher nicht gespeichert")), 1);
    EXPECT_EQ(h->engine().V_SL_Vetlondatei, fremd);
}

TEST_F(FremdeAenderung, EditorFragtVorDemUeberschreiben)
{
    struct Fall {
        int antwort;
        bool ueberschrieben;
        bool geladen;
    };
    for (const Fall& f : {Fall{IDCANCEL, false, false}, Fall{IDNO, false, true}, Fall{IDYES, true, false}}) {
        SCOPED_TRACE(f.antwort);
        h->C_PSBT_Vetloneditor->click();
        TC_FORM_Editor* e = h->vetloneditor;
        ASSERT_TRUE(e && e->V_BL_EditorDateiGeladen);
        const int zeile = e->zeilen().indexOf(kZahnarzt);
        ASSERT_GT(zeile, 0);
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::EndOfBlock);
        e->C_RE_Vetlon->setTextCursor(c);
        e->C_RE_Vetlon->setFocus();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(e->C_RE_Vetlon, &taste);
        ASSERT_TRUE(e->zeilen().contains(kZahnarzt + u'x'));
        const QStringList editortext = e->zeilen();

        const QStringList fremd = vonDraussenAendern();
        meldungen.boxen.clear();
        meldungen.antworten = {f.antwort};
        e->C_MItem_speichern->trigger();
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
        EXPECT_EQ(meldungen.boxen[0].beschriftungen,
                  (QStringList{QStringLiteral("Über&schreiben"), QStringLiteral("&Laden"), QStringLiteral("Abbrechen")}));
        EXPECT_EQ(datei(), f.ueberschrieben ? editortext : fremd);
        EXPECT_EQ(e->zeilen(), f.geladen ? fremd : editortext);

        // Close without saving and put the file back.
        meldungen.antworten = {IDNO};
        e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(h->vetloneditor);
        QStringList z = datei();
        z.removeAll(kFremd);
        z.replaceInStrings(kZahnarzt + u'x', kZahnarzt);
        ASSERT_TRUE(textdateiAnlegen(pfad(), z).ok);
        h->C_MItem_neuladenClick(nullptr);
    }
}

TEST_F(FremdeAenderung, EditorSpeichertOhneFrageWennNurErSelbstSchrieb)
{
    h->C_PSBT_Vetloneditor->click();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_TRUE(e);
    for (const QString& neu : {QStringLiteral("20.12.2026 Eins"), QStringLiteral("21.12.2026 Zwei")}) {
        const int kopf = e->zeilen().indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(kopf)));
        e->C_PSBT_leerzeileClick(e->C_PSBT_leerzeile);
        e->P_PasteFromClipboard(neu, {});
        meldungen.boxen.clear();
        e->C_MItem_speichern->trigger();
        EXPECT_TRUE(meldungen.boxen.isEmpty());
        EXPECT_TRUE(datei().contains(neu));
    }
    meldungen.antworten = {IDNO};
    e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// After a repair that inserts an end line, the school-holiday records, read before the walk,
// still name their own lines.
class ZeilenNachReparatur : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        uhr.setzen(2026, 12, 12, 10, 0);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VETLON_TESTDATA "/zeilenindex/vetlon.dat"), pfad()));
        QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::WriteOwner);
        h = gezeigtesFenster();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
        // The repair was written back: one end line more.
        ASSERT_EQ(textdateiLesen(pfad()).zeilen, h->engine().V_SL_Vetlondatei);
        meldungen.boxen.clear();
    }
    void TearDown() override { editordialogeBeantworten({}); }
    QString pfad() const { return ordner.filePath(QStringLiteral("vetlon.dat")); }

    std::unique_ptr<TC_FORM_Haupt> h;
};

TEST_F(ZeilenNachReparatur, FerienvetlonLoeschenTrifftDieGenannteZeile)
{
    ASSERT_TRUE(caretAufZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Übermorgen (Montag) enden die Testferien.")));
    int gezeigt = 0;
    loeschdialogBeantworten(gezeigt, [&](TC_FORM_Loeschen& d) { bereichWaehlen(d, 3); });
    meldungen.standardantwort = IDYES;
    h->C_MItem_VetlonLoeschen->trigger();
    meldungen.standardantwort = IDOK;
    ASSERT_EQ(gezeigt, 1);
    const QStringList z = textdateiLesen(pfad()).zeilen;
    EXPECT_FALSE(z.contains(QStringLiteral("10.12.2026-14.12.2026 Testferien")));
    EXPECT_TRUE(z.contains(QStringLiteral("01.12.2026-05.12.2026 Vorferien")));
    EXPECT_EQ(z.filter(QStringLiteral("Ferien:  ")).size(), 1);
}

TEST_F(ZeilenNachReparatur, FerienvetlonAendernLiestDieEigeneZeile)
{
    ASSERT_TRUE(caretAufZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Übermorgen (Montag) enden die Testferien.")));
    int gezeigt = 0;
    QString text;
    eingabedialogBeantworten(gezeigt, [&](TC_FORM_VEingabe& d) { text = d.C_EDTX_Text1->text(); }, false);
    h->C_PSBT_aendern->click();
    ASSERT_EQ(gezeigt, 1);
    EXPECT_EQ(text, QStringLiteral("Testferien"));
    for (const Box& b : meldungen.boxen)
        EXPECT_FALSE(b.text.startsWith(kGeaendert));
}

} // namespace
} // namespace vetlon
