#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTimeEdit>
#include <QToolButton>
#include <QWindow>
#include <deque>
#include <functional>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "editing/vb_ermitteln.h"
#include "editing/veingabe.h"
#include "dialogs/datumsfeld.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/fensterpruefung.h"
#include "support/beispieleditor.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// The editor's commands as the main window opens it on the example file.
class EditorBedienung : public BeispielEditorTest {
protected:
    QAction* befehl(const char* name) const { return e->findChild<QAction*>(QLatin1String(name)); }
    // The caret on the line that begins with `anfang`; its number.
    int caretAuf(const QString& anfang)
    {
        for (QTextBlock b = e->C_RE_Vetlon->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(anfang)) {
                e->C_RE_Vetlon->setTextCursor(QTextCursor(b));
                e->P_CursorPos(true);
                return b.blockNumber();
            }
        ADD_FAILURE() << "keine Zeile " << anfang.toStdString();
        return -1;
    }
    QString zeile(int nummer) const { return e->C_RE_Vetlon->document()->findBlockByNumber(nummer).text(); }
    QString status() const { return e->C_SBAR_Editor->currentMessage(); }
    // The example file with `alt` replaced by `neu`, loaded again as Ctrl+L does it.
    void dateiMitZeile(const QString& alt, const QString& neu)
    {
        ASSERT_TRUE(beispieldateiAnlegen());
        const QString pfad = ordner.filePath(QStringLiteral("vetlon.dat"));
        const Leseergebnis r = textdateiLesen(pfad);
        ASSERT_TRUE(r.ok);
        QStringList z = r.zeilen;
        const qsizetype i = z.indexOf(alt);
        ASSERT_GE(i, 0);
        z[i] = neu;
        ASSERT_TRUE(textdateiAnlegen(pfad, z).ok);
        befehl("C_MItem_letzte_Version_laden")->trigger();
        ASSERT_TRUE(e->V_BL_EditorDateiGeladen);
    }
    // The darkest grey of the field's text: 0 for black.
    static int dunkelstes(QWidget* feld)
    {
        const QImage bild = feld->grab().toImage();
        int grau = 255;
        for (int y = 3; y < bild.height() - 3; ++y)
            for (int x = 3; x < bild.width() - 3; ++x)
                grau = std::min(grau, qGray(bild.pixel(x, y)));
        return grau;
    }
};

// Alt+N and Alt+D lead to the fields their labels name; no label shows its "&".
TEST_F(EditorBedienung, SuchenUndErsetzenFuehrenMitAltZuIhrenFeldern)
{
    for (const char* name : {"C_MItem_SuchenNach", "C_MItem_Ersetzen"}) {
        SCOPED_TRACE(name);
        befehl(name)->trigger();
        QCoreApplication::processEvents();
        auto* d = qobject_cast<Editorsuchdialog*>(QApplication::activeWindow());
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(fenstermaengel(*d).join(u'\n').toStdString(), "");
        d->ganzesWort->setFocus();
        QTest::keyClick(d->ganzesWort, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), d->suchtext);
        if (d->ersatz) {
            QTest::keyClick(d->suchtext, Qt::Key_D, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), d->ersatz);
        }
        d->close();
        QCoreApplication::processEvents();
    }
}

// Find and replace open ready to type into "Suchen nach:", also when they were left with the
// focus elsewhere; what is typed replaces the text of the last search.
TEST_F(EditorBedienung, SuchenUndErsetzenOeffnenMitDemCursorImSuchfeld)
{
    for (const char* name : {"C_MItem_SuchenNach", "C_MItem_Ersetzen"}) {
        SCOPED_TRACE(name);
        Editorsuchdialog* d = nullptr;
        for (const QString& text : {QStringLiteral("Anna"), QStringLiteral("Ostern")}) {
            befehl(name)->trigger();
            QCoreApplication::processEvents();
            d = qobject_cast<Editorsuchdialog*>(QApplication::activeWindow());
            ASSERT_TRUE(d);
            QTest::keyClicks(QApplication::focusWidget(), text);
            EXPECT_EQ(d->suchtext->text(), text);
            QTest::mouseClick(d->ganzesWort, Qt::LeftButton);
            QTest::mouseClick(d->ganzesWort, Qt::LeftButton);
            d->close();
            QCoreApplication::processEvents();
        }
    }
}

// Change, copy and move open the entry dialog where "Vetloneingabe beginnen mit" says: with
// the date (the default) on the block's date control, so a date typed at once is the entry's.
TEST_F(EditorBedienung, AendernKopierenVerschiebenBeginnenWieEingestellt)
{
    ASSERT_TRUE(e->C_MItem_Vetlondatum->isChecked());
    struct Fall {
        const char* befehl;
        const char* zeile;
        const char* fokus;
    };
    const Fall faelle[] = {
        {"C_MItem_VetlonAendern", "MO ~18:30~ Chorprobe", "C_CMBX_WoTag"},
        {"C_MItem_VetlonAendern", "14.12.1996 Anna Berger", "C_DTP_Datum"},
        {"C_MItem_VetlonKopieren", "14.12.1996 Anna Berger", "C_DTP_Datum"},
        {"C_MItem_VetlonVerschieben", "14.12.1996 Anna Berger", "C_DTP_Datum"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.zeile);
        caretAuf(QString::fromUtf8(f.zeile));
        EXPECT_TRUE(imNaechstenDialog([&] { befehl(f.befehl)->trigger(); }, [&](QDialog&) {
            QWidget* fokus = QApplication::focusWidget();
            ASSERT_TRUE(fokus);
            EXPECT_EQ(fokus->objectName().toStdString(), f.fokus);
            QTest::keyClick(fokus, Qt::Key_Escape);
        }));
    }

    // Typed at once, the date is the changed entry's date.
    const int nummer = caretAuf(QStringLiteral("14.12.1996 Anna Berger"));
    EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_VetlonAendern")->trigger(); }, [&](QDialog&) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15.12.1997"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(zeile(nummer), QStringLiteral("15.12.1997 Anna Berger"));

    // With the description ticked, the description.
    meldungen.antworten = {IDNO};
    e->C_MItem_Vetlonbeschreibung->trigger();
    ASSERT_TRUE(e->C_MItem_Vetlonbeschreibung->isChecked());
    caretAuf(QStringLiteral("MO ~18:30~ Chorprobe"));
    EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_VetlonAendern")->trigger(); }, [&](QDialog& d) {
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("C_EDTX_Text1"));
        d.reject();
    }));
}

// "Alarm um" ticked with a click, a click into the time and the time typed: the entry has that
// alarm time.
TEST_F(EditorBedienung, AlarmzeitWirdGetippt)
{
    for (const char* getippt : {"1234", "12:34"}) {
        SCOPED_TRACE(getippt);
        const int nummer = caretAuf(QStringLiteral("20.12.2019 Mia"));
        EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_VetlonAendern")->trigger(); }, [&](QDialog& d) {
            auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
            QTest::mouseClick(eingabe.C_CHBX_Alarm, Qt::LeftButton);
            ASSERT_TRUE(eingabe.C_DTP_Alarm->isEnabled());
            auto* z = eingabe.C_DTP_Alarm->findChild<QLineEdit*>();
            QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() - 4, z->height() / 2));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(getippt));
            EXPECT_EQ(eingabe.C_DTP_Alarm->time(), QTime(12, 34));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }));
        EXPECT_EQ(zeile(nummer), QStringLiteral("20.12.2019 ~12:34~ Mia"));
        // Back to the line without an alarm for the next round.
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(nummer));
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("20.12.2019 Mia"));
    }
}

// Go-to has nothing to go to in the check list: its tool button is off there, as the menu item.
TEST_F(EditorBedienung, GeheZuRuhtWaehrendDiePrueflisteZeigt)
{
    ASSERT_TRUE(e->C_TBu_GeheZu->isEnabled());
    befehl("C_MItem_AufFehlerUeberpruefen")->trigger();
    ASSERT_TRUE(e->C_LSBX_Fehler->isVisible());
    EXPECT_FALSE(befehl("C_MItem_GeheZu")->isEnabled());
    EXPECT_FALSE(e->C_TBu_GeheZu->isEnabled());
    befehl("C_MItem_PrueflisteVerlassen")->trigger();
    ASSERT_TRUE(e->C_RE_Vetlon->isVisible());
    EXPECT_TRUE(befehl("C_MItem_GeheZu")->isEnabled());
    EXPECT_TRUE(e->C_TBu_GeheZu->isEnabled());
}

// Reports of the options and of the transfer to the main window are plain messages: no icon and
// not the information caption.
TEST_F(EditorBedienung, UebertragungenMeldenSchlicht)
{
    struct Fall {
        std::function<void()> befehl;
        std::deque<int> antworten;
        QString text;
    };
    const Fall faelle[] = {
        {[this] { e->C_MItem_VetlonWieEditor->trigger(); }, {},
         QStringLiteral("Die Einstellungen des Editors bezüglich Schrift und Hintergrundfarbe wurden an den Vetlon "
                        "übertragen.")},
        {[this] { e->C_MItem_Vetlondatum->trigger(); }, {IDYES},
         QStringLiteral("Die getroffene Auswahl für den Beginn der Vetloneingabe wurde in Vetlon gesetzt.")},
        {[this] { e->C_MItem_VetloneingabeMenueClick(e->C_MItem_Cursor); }, {IDYES},
         QStringLiteral("Die getroffene Auswahl konnte nicht an Vetlon übertragen werden, da der Sender unbekannt "
                        "ist.\r\rBitte den Programmierer informieren.")},
        {[this] { e->C_MItem_VetloneingabeMenueClick(e); }, {},
         QStringLiteral("Der Sender in C_MItem_VetloneingabeMenueClick im Editor ist kein TMenuItem. Bitte den "
                        "Programmierer informieren.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        meldungen.boxen.clear();
        meldungen.antworten = f.antworten;
        f.befehl();
        ASSERT_FALSE(meldungen.boxen.isEmpty());
        const Box& b = meldungen.boxen.last();
        EXPECT_EQ(b.text, f.text);
        EXPECT_EQ(b.art, Boxart::Schlicht);
        EXPECT_NE(boxTitel(b), QStringLiteral("Informationen"));
    }
}

// Find and replace open at the editor's left edge + 200 and top edge + 80, kept 400 pixels from
// the work area's right edge, wherever the editor stands when they open.
TEST_F(EditorBedienung, SuchenUndErsetzenOeffnenRechtsUnterDerEditorecke)
{
    fensterEingerichtet(*e);
    e->windowHandle()->resize(470, 470);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->size() == QSize(470, 470); }, 5000));
    const QRect bereich = arbeitsbereichFuer(rahmenJetzt(*e));
    const QPoint ecke = bereich.topLeft();
    struct Fall {
        const char* name;
        QPoint editor;  // the editor frame's corner, from the work area's corner
        QPoint dialog;  // the dialog frame's corner
    };
    const Fall faelle[] = {
        {"oben links", {10, 20}, {210, 100}},
        {"am rechten Rand", {bereich.width() - 480, 40}, {bereich.width() - 400, 120}},
    };
    for (const Fall& f : faelle) {
        e->windowHandle()->setFramePosition(ecke + f.editor);
        fensterEingerichtet(*e);
        ASSERT_EQ(rahmenJetzt(*e).topLeft(), ecke + f.editor);
        for (Editorsuchdialog* d : {e->suche->C_FindDialog_Editor, e->suche->C_ReplaceDialog_Editor}) {
            SCOPED_TRACE(std::string(f.name) + " " + d->objectName().toStdString());
            befehl(d == e->suche->C_FindDialog_Editor ? "C_MItem_SuchenNach" : "C_MItem_Ersetzen")->trigger();
            ASSERT_TRUE(d->isVisible());
            fensterEingerichtet(*d);
            EXPECT_EQ(rahmenJetzt(*d).topLeft(), ecke + f.dialog);
            d->close();
            QCoreApplication::processEvents();
        }
    }
}

// In the block-kind finder the fifteen kinds are one choice: a kind chosen by its text, by the
// note below the x-th weekday or by its button unticks the kind ticked before, and OK takes it.
TEST_F(EditorBedienung, BlockartfinderHatNurEineWahl)
{
    EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_NeuerVetlon")->trigger(); }, [&](QDialog& d) {
        auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
        EXPECT_TRUE(imNaechstenDialog([&] { QTest::mouseClick(eingabe.C_PSBT_Vetlonblock, Qt::LeftButton); },
                                      [&](QDialog& fd) {
            auto& f = dynamic_cast<TC_FORM_VB_ermitteln&>(fd);
            auto angekreuzt = [&] {
                QList<Dateiblock> bloecke;
                for (Dateiblock b : kAlleDateibloecke)
                    if (f.radio[b]->isChecked())
                        bloecke << b;
                return bloecke;
            };
            EXPECT_EQ(angekreuzt(), QList<Dateiblock>{BlockEinmalig});
            QLabel* jaehrlich = nullptr;
            for (auto* z : f.findChildren<Zwillingstext*>())
                if (tagVon(z) == blocknummer(BlockJaehrlich))
                    jaehrlich = z;
            ASSERT_TRUE(jaehrlich);
            const std::pair<QWidget*, Dateiblock> klicks[] = {{jaehrlich, BlockJaehrlich},
                                                              {f.C_LB_Hinweis_monatl_jaehrl, BlockXWoTag},
                                                              {f.radio[BlockNamenstage], BlockNamenstage},
                                                              {f.radio[BlockTodestage], BlockTodestage},
                                                              {f.radio[BlockNamenstage], BlockNamenstage}};
            for (const auto& [ziel, block] : klicks) {
                SCOPED_TRACE(blocknummer(block));
                QTest::mouseClick(ziel, Qt::LeftButton);
                EXPECT_EQ(angekreuzt(), QList<Dateiblock>{block});
                EXPECT_EQ(f.C_LB_Vetlonblock->text(), eingabe.C_CMBX_VetlonBlock->itemText(blocknummer(block)));
            }
            QTest::mouseClick(f.C_PSBT_OK, Qt::LeftButton);
        }));
        EXPECT_EQ(eingabe.C_CMBX_VetlonBlock->currentIndex(), blocknummer(BlockNamenstage));
        d.reject();
    }));
}

// The block-kind finder opens on the one-time block; choosing the kinds with the longest block
// names keeps every control whole, without scroll bars.
TEST_F(EditorBedienung, BlockartfinderZeigtJedenBlocknamenGanz)
{
    EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_NeuerVetlon")->trigger(); }, [&](QDialog& d) {
        auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
        EXPECT_TRUE(imNaechstenDialog([&] { QTest::mouseClick(eingabe.C_PSBT_Vetlonblock, Qt::LeftButton); },
                                      [&](QDialog& fd) {
            auto& f = dynamic_cast<TC_FORM_VB_ermitteln&>(fd);
            fensterEingerichtet(f);
            ASSERT_TRUE(f.radio[BlockEinmalig]->isChecked());
            for (const Dateiblock block : {BlockMonatlich, BlockSechswoechentlich, BlockEinmalig, BlockXWoTag, BlockAlleXTage}) {
                SCOPED_TRACE(blocknummer(block));
                QTest::mouseClick(f.radio[block], Qt::LeftButton);
                QCoreApplication::processEvents();
                EXPECT_EQ(f.C_LB_Vetlonblock->text(), eingabe.C_CMBX_VetlonBlock->itemText(blocknummer(block)));
                EXPECT_EQ(fenstermaengel(f).join(u'\n').toStdString(), "");
                // Also where the dialog scrolls on a low screen: "Abbrechen" is whole in its width.
                QWidget* sicht = f.findChild<QScrollArea*>(QStringLiteral("rollbereich"))->viewport();
                const QRect knopf(f.C_PSBT_Abbrechen->mapTo(sicht, QPoint(0, 0)), f.C_PSBT_Abbrechen->size());
                EXPECT_GE(knopf.left(), 0);
                EXPECT_LE(knopf.right(), sicht->width() - 1);
            }
            f.reject();
        }));
        d.reject();
    }));
}

// The empty description shows its hint lighter than typed text, and the hint is no description.
TEST_F(EditorBedienung, LeereBeschreibungZeigtIhrenHinweisAlsHinweis)
{
    EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_NeuerVetlon")->trigger(); }, [&](QDialog& d) {
        auto& eingabe = dynamic_cast<TC_FORM_VEingabe&>(d);
        QLineEdit* text = eingabe.C_EDTX_Text1;
        ASSERT_TRUE(text->text().isEmpty());
        EXPECT_EQ(text->placeholderText(), QStringLiteral("Bitte geben Sie die Beschreibung ihres Vetlons ein."));
        const int hinweis = dunkelstes(text);
        QTest::keyClicks(text, QStringLiteral("Bitte geben"));
        const int getippt = dunkelstes(text);
        EXPECT_GT(hinweis, getippt + 60) << hinweis << " " << getippt;
        text->clear();
        meldungen.boxen.clear();
        QTest::mouseClick(eingabe.C_PSBT_OK, Qt::LeftButton);
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Bitte geben Sie zunächst eine Vetlonbeschreibung ein."));
        EXPECT_TRUE(d.isVisible());
        d.reject();
    }));
    EXPECT_FALSE(e->C_RE_Vetlon->toPlainText().contains(QStringLiteral("Bitte geben Sie die Beschreibung")));
}

// The colour list's eighteen rows stand 15 pixels apart, whatever the font; a click takes one.
TEST_F(EditorBedienung, FarblisteHatZeilenVon15Pixeln)
{
    EXPECT_TRUE(imNaechstenDialog([&] { befehl("C_MItem_NeuerVetlon")->trigger(); }, [&](QDialog& d) {
        QComboBox* farbe = dynamic_cast<TC_FORM_VEingabe&>(d).C_CMBX_Farbe;
        QTest::mouseClick(farbe, Qt::LeftButton);
        QAbstractItemView* liste = farbe->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, 3000));
        ASSERT_EQ(liste->model()->rowCount(), 18);
        for (int i = 1; i < 18; ++i) {
            const QRect oben = liste->visualRect(liste->model()->index(i - 1, 0));
            const QRect unten = liste->visualRect(liste->model()->index(i, 0));
            EXPECT_EQ(unten.top() - oben.top(), 15) << i;
            EXPECT_EQ(unten.height(), 15) << i;
        }
        // A release right after the list opened counts as the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(3, 0)).center());
        EXPECT_EQ(farbe->currentIndex(), 3);
        d.reject();
    }));
}

// Moving a recurring appointment with six future exception days: a warning asks, Yes or No,
// whether to copy it instead; No leaves the line as it was.
TEST_F(EditorBedienung, VerschiebenOhneFreienAusnahmetagWarnt)
{
    const QString zeile6 = QStringLiteral(
        "MO ~-18.03.2024,25.03.2024,01.04.2024,08.04.2024,15.04.2024,22.04.2024-~ Chorprobe");
    dateiMitZeile(QStringLiteral("MO ~18:30~ Chorprobe"), zeile6);
    const int nummer = caretAuf(zeile6);
    meldungen.boxen.clear();
    meldungen.antworten = {IDNO};
    befehl("C_MItem_VetlonVerschieben")->trigger();
    ASSERT_EQ(meldungen.boxen.size(), 1);
    const Box& b = meldungen.boxen[0];
    EXPECT_TRUE(b.text.startsWith(QStringLiteral("Der Vetlon kann nicht verschoben werden.\r\r")));
    EXPECT_EQ(b.art, Boxart::Warnung);
    EXPECT_EQ(b.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(boxTitel(b), QStringLiteral("Warnung"));
    EXPECT_EQ(zeile(nummer), zeile6);
    EXPECT_FALSE(e->C_RE_Vetlon->textCursor().hasSelection());
}

// A backup copy that cannot be written: the system's text in a plain box first, then the warning
// what to do.
TEST_F(EditorBedienung, SicherungskopieOhneSchreibrechtZeigtErstDenSystemtext)
{
    Dateidialogantwort dateidialog;
    dateidialog.pfad = ordner.filePath(QStringLiteral("kopie.dat"));
    schreiber.sperren(dateidialog.pfad);
    meldungen.boxen.clear();
    meldungen.toene.clear();
    befehl("C_MItem_SicherungErstellen")->trigger();
    schreiber.fehler = nullptr;
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Schlicht);
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("Zugriff verweigert")));
    EXPECT_FALSE(meldungen.boxen[0].text.contains(QStringLiteral("A C H T U N G")));
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::Ok);
    EXPECT_EQ(meldungen.boxen[1].art, Boxart::Fehler);
    EXPECT_TRUE(meldungen.boxen[1].text.startsWith(QStringLiteral("A C H T U N G ! ! !\r\rBeim Erstellen der Sicherungsdatei")));
    EXPECT_EQ(meldungen.toene, (QVector<Ton>{Ton::Warnung, Ton::Warnung}));
    EXPECT_FALSE(QFile::exists(dateidialog.pfad));
}

// After a load that failed or was declined, the status bar gives the caret's place in the text
// that explains it, not the place in the text it replaced.
TEST_F(EditorBedienung, NachMisslungenemLadenStehtDieCaretstelleDerErklaerung)
{
    const QString datei = ordner.filePath(QStringLiteral("vetlon.dat"));
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        std::deque<int> antworten;
        QString ersteZeile;
    };
    const Fall faelle[] = {
        {"ein Ordner statt der Datei",
         [&] { ASSERT_TRUE(QFile::remove(datei) && QDir().mkdir(datei)); }, {},
         QStringLiteral("Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.")},
        {"keine Datei, nicht erstellt", [&] { ASSERT_TRUE(QFile::remove(datei)); }, {IDNO},
         QStringLiteral("Die Vetlondatei vetlon.dat konnte nicht gefunden werden.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        caretAuf(QStringLiteral("MO ~18:30~ Chorprobe"));
        QTest::keyClick(e->C_RE_Vetlon, Qt::Key_Right);
        ASSERT_NE(status(), QStringLiteral("(Zeile:Spalte) 1:1"));
        f.vorbereiten();
        meldungen.antworten = f.antworten;
        befehl("C_MItem_letzte_Version_laden")->trigger();
        ASSERT_FALSE(e->V_BL_EditorDateiGeladen);
        EXPECT_EQ(zeile(0), f.ersteZeile);
        EXPECT_EQ(status(), QStringLiteral("(Zeile:Spalte) 1:1"));
        EXPECT_TRUE(e->C_RE_Vetlon->isReadOnly());
        // The file back in place, loaded again.
        QDir().rmdir(datei);
        ASSERT_TRUE(beispieldateiAnlegen());
        befehl("C_MItem_letzte_Version_laden")->trigger();
        ASSERT_TRUE(e->V_BL_EditorDateiGeladen);
    }
}

// The help buttons of the editor and of the main window show a help symbol: a blue disc, nothing red.
TEST_F(EditorBedienung, HilfeknoepfeZeigenEinHilfesymbol)
{
    for (const QIcon& symbol : {e->C_TBu_Hilfe->icon(), h->C_TBu_Hilfe->icon()}) {
        const QImage bild = symbol.pixmap(20, 20).toImage();
        ASSERT_FALSE(bild.isNull());
        int rot = 0, blau = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.alpha() < 128)
                    continue;
                rot += c.red() > 150 && c.green() < 110 && c.blue() < 110;
                blau += c.blue() > c.red() + 60;
            }
        EXPECT_EQ(rot, 0);
        EXPECT_GT(blau, bild.width() * bild.height() / 3);
    }
}

} // namespace
} // namespace vetlon
