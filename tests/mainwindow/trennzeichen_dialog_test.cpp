// Text that another program put on the clipboard with line and paragraph separators and their
// kin (U+2028, U+2029, U+0085, vertical tab, form feed), pasted into a dialog whose text becomes
// a line of vetlon.dat: the line holds the text as it was pasted, one line, and the next start
// reads it back without a word. Only CR and LF in a one-line field become blanks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimeEdit>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "editing/veingabe.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "reminders/alarmfenster.h"
#include "reminders/erinnerungen.h"
#include "reminders/wecker.h"
#include "support/eingabedialog.h"
#include "support/fensterpruefung.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

const QByteArray kMarke("\xEF\xBB\xBF");

// Pastes `text` into `feld` as a user does after another program copied it.
void einfuegen(QLineEdit* feld, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), text) << "the field holds the text whole";
}

class DialogtextTrennzeichen : public FensterTest {
protected:
    void TearDown() override { editordialogeBeantworten({}); }

    QString pfad() const { return ordner.filePath(QStringLiteral("vetlon.dat")); }
    QByteArray bytes() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The standard file with `eintrag` as the first entry of `block`, in Windows-1252 or UTF-8
    // with its mark; returns its lines.
    QStringList anlegen(bool utf8, Dateiblock block = BlockEinmalig, const QString& eintrag = {})
    {
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        if (!eintrag.isEmpty())
            z.insert(z.indexOf(V_ST_Blocksyntax[block]) + 1, eintrag);
        const QString text = z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QFile f(pfad());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(utf8 ? kMarke + text.toUtf8() : QByteArray(QStringEncoder("windows-1252").encode(text)));
        return z;
    }
    // vetlon.dat is `zeilen` as UTF-8 with its mark, and a new start reads it without a word.
    void geschriebenUndGelesen(const QStringList& zeilen)
    {
        const QByteArray erwartet = kMarke + (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        EXPECT_EQ(unterschied(bytes(), erwartet), "");
        EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
        meldungen.boxen.clear();
        auto neu = gezeigtesFenster();
        ASSERT_TRUE(neu->engine().V_BL_DateiGeladen);
        EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
        EXPECT_EQ(unterschied(neu->engine().V_SL_Vetlondatei.join(u'\n').toUtf8(), zeilen.join(u'\n').toUtf8()), "");
        EXPECT_EQ(unterschied(bytes(), erwartet), "");
    }
    // Empty when both are the same; else the first line that differs, as bytes.
    static std::string unterschied(const QByteArray& ist, const QByteArray& soll)
    {
        if (ist == soll)
            return {};
        const QList<QByteArray> a = ist.split('\n'), b = soll.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                return "Zeile " + std::to_string(i) + ": " + a.value(i).toHex(' ').toStdString() + " statt "
                       + b.value(i).toHex(' ').toStdString();
        return "andere Zeilenzahl";
    }
};

// "Neuer Vetlon" of the main window (its hidden editor) and of the shown editor, the text pasted
// into "1.Teil" or "3. Teil", Enter.
TEST_F(DialogtextTrennzeichen, EingabedialogSchreibtDenTextAlsEineZeile)
{
    const QString tafel = QString::fromUtf8("Vor\u2028Nach\u0085Ende\vVT\fFF\u2029PS");
    const QString teil3 = QString::fromUtf8("aa\u2028bb\u2029cc\u0085dd\vee\fff");
    struct Fall {
        const char* name;
        bool editor;          // the shown editor's command, else the main window's
        bool utf8;            // the file before, else Windows-1252
        Dateiblock block;
        bool dritterTeil;     // pasted into "3. Teil", else into "1.Teil"
        QString eingefuegt;
        QString zeile;        // the line written
    };
    const Fall faelle[] = {
        {"Hauptfenster, 1.Teil, Windows-1252", false, false, BlockEinmalig, false, tafel,
         QStringLiteral("15.03.2024 ") + tafel},
        {"Hauptfenster, 1.Teil, UTF-8", false, true, BlockEinmalig, false, tafel, QStringLiteral("15.03.2024 ") + tafel},
        {"Editor, 1.Teil, Windows-1252", true, false, BlockEinmalig, false, tafel, QStringLiteral("15.03.2024 ") + tafel},
        {"Editor, 1.Teil, UTF-8", true, true, BlockEinmalig, false, tafel, QStringLiteral("15.03.2024 ") + tafel},
        {"Hauptfenster, 3. Teil, Windows-1252", false, false, BlockSeitXJahren, true, teil3,
         QStringLiteral("15.03.2024  |") + teil3},
        {"Editor, 3. Teil, UTF-8", true, true, BlockSeitXJahren, true, teil3, QStringLiteral("15.03.2024  |") + teil3},
        // A line end in the field is a blank; the separators beside it stay.
        {"Hauptfenster, CR und LF", false, false, BlockEinmalig, false, QString::fromUtf8("a\r\nb\rc\nd\u2028e"),
         QString::fromUtf8("15.03.2024 a  b c d\u2028e")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList z = anlegen(f.utf8);
        meldungen.boxen.clear();
        {
            auto h = gezeigtesFenster();
            ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
            int gezeigt = 0;
            editordialogeBeantworten([&](QDialog& dlg) {
                auto* d = dynamic_cast<TC_FORM_VEingabe*>(&dlg);
                if (!d)
                    return int(QDialog::Rejected);
                ++gezeigt;
                // The block picked from the list, as a user picks it.
                d->C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(f.block));
                emit d->C_CMBX_VetlonBlock->activated(blocknummer(f.block));
                QLineEdit* feld = f.dritterTeil ? d->C_EDTX_Text2 : d->C_EDTX_Text1;
                einfuegen(feld, f.eingefuegt);
                QTest::keyClick(feld, Qt::Key_Return);
                return d->result();
            });
            if (f.editor) {
                h->C_PSBT_Vetloneditor->click();
                TC_FORM_Editor* e = h->vetloneditor;
                ASSERT_TRUE(e);
                e->C_PSBT_neu->click();
                QApplication::setActiveWindow(e);
                QTest::keyClick(e->C_RE_Vetlon, Qt::Key_S, Qt::ControlModifier);
                e->close();
            } else {
                h->C_TBu_neu->trigger();
            }
            editordialogeBeantworten({});
            EXPECT_EQ(gezeigt, 1);
        }
        z.insert(z.indexOf(V_ST_Blocksyntax[f.block]) + 1, f.zeile);
        geschriebenUndGelesen(z);
    }
}

// The editor's "Ersetzen": the replacement pasted, "Alle ersetzen", Ctrl+S.
TEST_F(DialogtextTrennzeichen, ErsetzungstextBleibtInSeinerZeile)
{
    struct Fall {
        const char* name;
        QString ersatz;
        QString zeile;
    } const faelle[] = {
        {"U+2028", QString::fromUtf8("Eltern\u2028beirat"), QString::fromUtf8("2.Mo 00 Eltern\u2028beirat")},
        {"alle Arten", QString::fromUtf8("Eltern\u2028bei\u0085rat\vam\fMo\u2029zwei\rmal\nim"),
         QString::fromUtf8("2.Mo 00 Eltern\u2028bei\u0085rat\vam\fMo\u2029zwei mal im")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList z = anlegen(false, BlockXWoTag, QStringLiteral("2.Mo 00 Elternbeirat"));
        meldungen.boxen.clear();
        {
            auto h = gezeigtesFenster();
            h->C_PSBT_Vetloneditor->click();
            TC_FORM_Editor* e = h->vetloneditor;
            ASSERT_TRUE(e);
            QApplication::setActiveWindow(e);
            QTest::keyClick(e->C_RE_Vetlon, Qt::Key_H, Qt::ControlModifier);
            Editorsuchdialog* r = e->suche->C_ReplaceDialog_Editor;
            ASSERT_TRUE(r->isVisible());
            QTest::keyClicks(r->suchtext, QStringLiteral("Elternbeirat"));
            einfuegen(r->ersatz, f.ersatz);
            QTest::mouseClick(r->alleErsetzen, Qt::LeftButton);
            EXPECT_TRUE(meldungen.texte().join(u'|').endsWith(QStringLiteral("Es wurde eine Ersetzung vorgenommen.")))
                << meldungen.texte().join(u'|').toStdString();
            meldungen.boxen.clear();
            r->close();
            QTest::keyClick(e->C_RE_Vetlon, Qt::Key_S, Qt::ControlModifier);
            e->close();
        }
        z.replace(z.indexOf(QStringLiteral("2.Mo 00 Elternbeirat")), f.zeile);
        geschriebenUndGelesen(z);
    }
}

// The alarm clock's message pasted in its dialog; when it rings, "als Wecker" and "Erinnern"
// take it whole: no question, the separators kept.
TEST_F(DialogtextTrennzeichen, AlarmfensterAlsWeckerBehaeltDieNachricht)
{
    const QString nachricht = QString::fromUtf8("aa\u2028bb\u2029cc\u0085dd");
    anlegen(false);
    auto h = gezeigtesFenster();
    ASSERT_TRUE(imNaechstenDialog([&] { h->C_MItem_Wecker->trigger(); }, [&](QDialog& d) {
        auto& w = dynamic_cast<TC_FORM_Wecker&>(d);
        w.C_DTP_Weckzeit->setTime(QTime(10, 1));
        einfuegen(w.C_EDTX_Nachricht, nachricht);
        QTest::keyClick(w.C_EDTX_Nachricht, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_TRUE(ini().contains((QStringLiteral("Wecknachricht=") + nachricht + QStringLiteral("\r\n")).toUtf8()));

    uhr.setzen(2024, 3, 15, 10, 1);
    h->erinnerungen->C_Timer_AlarmTimer();
    const QList<TC_FORM_Alarm*> fenster = h->erinnerungen->alarmfenster();
    ASSERT_EQ(fenster.size(), 1);
    TC_FORM_Alarm* f = fenster.first();
    // One line on the screen, as the main window shows such a text.
    EXPECT_EQ(f->C_RE_Alarm->document()->blockCount(), 1);
    EXPECT_EQ(f->C_RE_Alarm->document()->firstBlock().layout()->lineCount(), 1);
    meldungen.boxen.clear();
    QTest::mouseClick(f->C_CHBX_Wecker, Qt::LeftButton);
    ASSERT_TRUE(f->C_CHBX_Wecker->isChecked());
    QTest::mouseClick(f->C_PSBT_Erinnern, Qt::LeftButton);
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
    EXPECT_EQ(h->einstellungen.werte.V_ST_Wecknachricht, nachricht);
    EXPECT_TRUE(ini().contains((QStringLiteral("Wecknachricht=") + nachricht + QStringLiteral("\r\n")).toUtf8()));
    EXPECT_TRUE(ini().contains("Weckerzustand=1"));
}

// Only a real line end makes a second line of the message; a reminder keeps the text whole.
TEST_F(DialogtextTrennzeichen, AlarmfensterTrenntNurAnZeilenenden)
{
    const QString text = QString::fromUtf8("aa\u2028bb\u2029cc\rdd\u0085ee");
    anlegen(false);
    auto h = gezeigtesFenster();
    TC_FORM_Alarm* f = h->erinnerungen->alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"), text, 0x00FF00);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->C_RE_Alarm->document()->blockCount(), 2);
    meldungen.antworten = {IDYES};
    QTest::mouseClick(f->C_CHBX_Wecker, Qt::LeftButton);
    QTest::mouseClick(f->C_PSBT_Erinnern, Qt::LeftButton);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text, QString::fromUtf8("Achtung!\r\rDie Wecknachricht darf nur aus einer Zeile "
                                                         "bestehen. Soll die erste Zeile\r\raa\u2028bb\u2029cc\r\rals "
                                                         "Wecknachricht übernommen werden?"));
    EXPECT_EQ(h->einstellungen.werte.V_ST_Wecknachricht, QString::fromUtf8("aa\u2028bb\u2029cc"));

    f = h->erinnerungen->alarmAusloesen(QStringLiteral("Alarmmeldung von Vetlon"), text, 0x00FF00);
    ASSERT_TRUE(f);
    QTest::mouseClick(f->C_PSBT_Erinnern, Qt::LeftButton);
    ASSERT_EQ(h->erinnerungen->V_RD_Erinnerungen.anzahl(), 1);
    EXPECT_EQ(h->erinnerungen->V_RD_Erinnerungen.meldung.first(), text);
}

} // namespace
} // namespace vetlon
