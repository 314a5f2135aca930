// vetlon.dat in every encoding a user's editor may have saved it in: the program reads it right
// and writes it back in that encoding, through the load and its repair save, a new appointment
// in the hidden editor with that editor's repair save, and the editor's save with its backup.
// Every line nobody touched keeps its bytes.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <string>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/ablegen.h"
#include "support/anzeigezeilen.h"
#include "support/eingabedialog.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

struct Fall {
    const char* name;
    const char* zeichensatz;   // of the lines; the mark comes in front of them
    QByteArray marke;
    bool nurAscii = false;     // the file holds no letter beyond ASCII
    bool ungueltigesUtf8 = false;   // UTF-8 lines and one Windows-1252 line: read as Windows-1252
};

const Fall kFaelle[] = {
    {"Windows-1252", "windows-1252", {}},
    {"UTF-8 ohne Marke", "UTF-8", {}},
    {"UTF-8 mit Marke", "UTF-8", "\xEF\xBB\xBF"},
    {"UTF-16 LE mit Marke", "UTF-16LE", "\xFF\xFE"},
    {"UTF-16 BE ohne Marke", "UTF-16BE", {}},
    {"reines ASCII", "windows-1252", {}, true},
    {"ungültiges UTF-8", "UTF-8", {}, false, true},
};

QByteArray kodiert(const QString& text, const char* zeichensatz)
{
    QStringEncoder e(zeichensatz);
    return e.encode(text);
}

// The file's lines as bytes, without the mark and the line ends.
QList<QByteArray> bytezeilen(const QByteArray& datei, const Fall& f)
{
    EXPECT_TRUE(datei.startsWith(f.marke));
    const QByteArray ende = kodiert(QStringLiteral("\r\n"), f.zeichensatz);
    QList<QByteArray> z;
    qsizetype anfang = f.marke.size();
    for (qsizetype i = datei.indexOf(ende, anfang); i >= 0; i = datei.indexOf(ende, anfang)) {
        z << datei.mid(anfang, i - anfang);
        anfang = i + ende.size();
    }
    EXPECT_EQ(anfang, datei.size()) << "the last line ends with CR LF";
    return z;
}

// Empty when both hold the same lines; else the first line that differs, as bytes.
std::string unterschied(const QList<QByteArray>& ist, const QList<QByteArray>& soll)
{
    for (qsizetype i = 0; i < std::max(ist.size(), soll.size()); ++i)
        if (ist.value(i) != soll.value(i))
            return "Zeile " + std::to_string(i) + ": " + ist.value(i).toHex(' ').toStdString() + " statt "
                   + soll.value(i).toHex(' ').toStdString();
    return {};
}

class Kodierung : public FensterTest {
protected:
    void TearDown() override { editordialogeBeantworten({}); }

    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    QByteArray bytes(const char* name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QByteArray& b) const
    {
        QFile f(pfad("vetlon.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    }

    // The example file's lines, and one blank line in the body that every load removes.
    static QStringList inhalt(const Fall& f)
    {
        QFile beispiel(QStringLiteral(VETLON_TESTDATA "/../../docs/beispiel/vetlon.dat"));
        EXPECT_TRUE(beispiel.open(QIODevice::ReadOnly));
        QStringList z = textZeilen(beispiel.readAll());
        // The program's own header, so that the blank line is the only repair.
        const QStringList kopf = kopfzeilen(QStringLiteral("19.00"), QStringLiteral("2022"));
        for (int i = 0; i < kopf.size(); ++i)
            z[i] = kopf.at(i);
        if (f.nurAscii) {
            const int einmalig = z.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
            z = z.mid(0, 18) + QStringList{V_ST_Blocksyntax[BlockEinmalig], z.at(einmalig + 1), QStringLiteral("@ E N D E")};
        }
        z.insert(9, QString());
        return z;
    }
    static QByteArray datei(const Fall& f, const QStringList& z)
    {
        QByteArray b = f.marke;
        for (int i = 0; i < z.size(); ++i) {
            // Windows-1252 lines (the header, one entry) among UTF-8 lines, as a mixed-up file holds them.
            const bool fremd = f.ungueltigesUtf8 && (i < 8 || z.at(i).startsWith(QStringLiteral("01.12.2026 003")));
            b += kodiert(z.at(i) + QStringLiteral("\r\n"), fremd ? "windows-1252" : f.zeichensatz);
        }
        return b;
    }
};

TEST_F(Kodierung, JedeZeileBehaeltIhreBytes)
{
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        const QStringList z = inhalt(f);
        const QByteArray original = datei(f, z);
        QList<QByteArray> erwartet = bytezeilen(original, f);
        erwartet.removeAt(9);   // the blank line
        QFile::remove(pfad("vetlon.bak"));
        schreiben(original);
        meldungen.boxen.clear();

        // The load repairs, the run writes the repair back: only the blank line is gone.
        auto h = gezeigtesFenster();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
        EXPECT_EQ(unterschied(bytezeilen(bytes("vetlon.dat"), f), erwartet), "");
        if (!f.ungueltigesUtf8) {
            // Read right: every header in its block, the umlauts as they are.
            EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
            QStringList ohneLeerzeile = z;
            ohneLeerzeile.removeAt(9);
            EXPECT_TRUE(h->engine().V_SL_Vetlondatei == ohneLeerzeile);
        }

        // Blank line again: the hidden editor's load repairs and writes, then the new line is saved.
        schreiben(original);
        int gezeigt = 0;
        eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) {
            d.C_CMBX_VetlonBlock->setCurrentIndex(12);
            d.C_EDTX_Text1->setText(QString::fromUtf8("Prüfung ä"));
        });
        h->C_TBu_neu->trigger();
        editordialogeBeantworten({});
        ASSERT_EQ(gezeigt, 1);

        const QByteArray gespeichert = bytes("vetlon.dat");
        const QStringList jetzt = textZeilen(gespeichert);
        int neu = -1;
        for (int i = 0; i < jetzt.size() && neu < 0; ++i)
            if (jetzt.at(i).endsWith(QString::fromUtf8(" Prüfung ä")))
                neu = i;
        ASSERT_GE(neu, 0);
        // A file read as Windows-1252 stays so; the others keep their encoding too.
        const bool als1252 = f.nurAscii || f.ungueltigesUtf8;
        erwartet.insert(neu, kodiert(jetzt.at(neu), als1252 ? "windows-1252" : f.zeichensatz));
        EXPECT_EQ(unterschied(bytezeilen(gespeichert, f), erwartet), "");
        // The backup is the file before the save: the repaired one, byte for byte.
        erwartet.removeAt(neu);
        EXPECT_EQ(unterschied(bytezeilen(bytes("vetlon.bak"), f), erwartet), "");
        EXPECT_TRUE(h->engine().V_SL_Vetlondatei == jetzt);
    }
}

// A line that the file's encoding cannot hold moves the whole file to UTF-8 with a mark, once:
// every later save keeps it there, and every line reads back as it was.
TEST_F(Kodierung, ZeichenAusserhalbVonWindows1252MachenDieDateiZuUtf8MitMarke)
{
    const Fall& f = kFaelle[0];
    QStringList z = inhalt(f);
    z.removeAt(9);
    schreiben(datei(f, z));
    auto h = gezeigtesFenster();
    int gezeigt = 0;
    QString text = QString::fromUtf8("Łódź");
    eingabedialogBeantworten(gezeigt, [&text](TC_FORM_VEingabe& d) {
        d.C_CMBX_VetlonBlock->setCurrentIndex(12);
        d.C_EDTX_Text1->setText(text);
    });
    h->C_TBu_neu->trigger();
    QByteArray b = bytes("vetlon.dat");
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    QStringList jetzt = textZeilen(b);
    for (const QString& zeile : z)
        EXPECT_TRUE(jetzt.contains(zeile)) << zeile.toStdString();
    EXPECT_TRUE(b.contains(QString::fromUtf8("Blumen gießen").toUtf8()));

    // A later line that Windows-1252 could hold does not move it back.
    text = QString::fromUtf8("Käse");
    h->C_TBu_neu->trigger();
    editordialogeBeantworten({});
    ASSERT_EQ(gezeigt, 2);
    b = bytes("vetlon.dat");
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(b.contains(QString::fromUtf8("Käse").toUtf8()));
    EXPECT_EQ(textZeilen(b).size(), jetzt.size() + 1);
}

// Files other programs wrote: a UTF-16 file without a mark cut by one byte is still read as
// UTF-16, and the load's repair save keeps every line's bytes (the cut character comes back as
// U+FFFD on a line of its own, which the run reports). A file with zero bytes that is no UTF-16
// is neither loaded nor written.
TEST_F(Kodierung, AbgeschnittenesUtf16UndNullbytes)
{
    auto fixture = [](const char* name) {
        QFile f(QStringLiteral(VETLON_TESTDATA "/datei/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    };
    const QByteArray utf16 = fixture("utf16le_abgeschnitten.dat");
    schreiben(utf16);
    {
        auto h = gezeigtesFenster();
        ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
        EXPECT_TRUE(h->C_RE_VetlonAnzeige->toPlainText().contains(QString::fromUtf8("Zahnärztin Łucja")));
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_TRUE(meldungen.boxen[0].text.contains(
            QString::fromUtf8("\"\uFFFD\" befindet sich außerhalb eines gültigen Vetlonblocks.")))
            << meldungen.boxen[0].text.toStdString();
        // Only the blank line below the header is gone.
        QByteArray erwartet = utf16;
        const QByteArray leerzeile("\r\0\n\0\r\0\n\0", 8);
        ASSERT_TRUE(erwartet.contains(leerzeile));
        erwartet.replace(erwartet.indexOf(leerzeile), leerzeile.size(), leerzeile.left(4));
        const QByteArray jetzt = bytes("vetlon.dat");
        EXPECT_TRUE(jetzt.startsWith(erwartet)) << jetzt.toHex(' ').toStdString();
        EXPECT_EQ(textkodierungErkennen(jetzt), Textkodierung::Utf16LE);
    }

    const QByteArray nullbytes = fixture("nullbytes.dat");
    schreiben(nullbytes);
    QFile::remove(pfad("vetlon.bak"));
    meldungen.boxen.clear();
    auto h = gezeigtesFenster();
    EXPECT_FALSE(h->engine().V_BL_DateiGeladen);
    EXPECT_FALSE(h->C_TBu_neu->isEnabled());
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("enthält Nullbytes")))
        << meldungen.boxen[0].text.toStdString();
    EXPECT_TRUE(h->C_RE_VetlonAnzeige->toPlainText().contains(QStringLiteral("enthält Nullbytes")));
    EXPECT_EQ(bytes("vetlon.dat"), nullbytes);
    EXPECT_FALSE(QFile::exists(pfad("vetlon.bak")));
}

// Line and paragraph separators and the text document's frame marks that another program wrote
// into a line are characters of that line. The main window's commands on it and on the lines
// below it, the editor with its check run and its save, and a copy out of the editor keep the
// line one line, byte for byte.
TEST_F(Kodierung, TrennzeichenInEinerZeileBleibenZeichen)
{
    // U+1F028 is a surrogate pair whose second half has the low byte of U+2028.
    const QString besonders =
        QString::fromUtf8("15.03.2024 Absatz\u2029Zeile\u2028Ende\uFDD0Rahmen\uFDD1 \U0001F028\u2029 Tab\vSeite\fNel\u0085.");
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int kopf = int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
    z.insert(kopf + 1, besonders);
    z.insert(kopf + 2, QStringLiteral("16.03.2024 Darunter"));
    const QByteArray original = (z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    schreiben(original);
    auto h = gezeigtesFenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    EXPECT_EQ(bytes("vetlon.dat"), original);

    // A change of the line below, and one of the line itself that keeps its text.
    QByteArray erwartet = original;
    erwartet.replace("16.03.2024 Darunter\r\n", "16.03.2024 Darunter neu\r\n");
    int gezeigt = 0;
    eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) { d.C_EDTX_Text1->setText(QStringLiteral("Darunter neu")); });
    ASSERT_TRUE(caretAufZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Darunter")));
    h->C_MItem_VetlonAendern->trigger();
    eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) {
        EXPECT_TRUE(d.C_EDTX_Text1->text().startsWith(QStringLiteral("Absatz"))) << d.C_EDTX_Text1->text().toStdString();
    });
    ASSERT_TRUE(caretAufZeileMit(*h->C_RE_VetlonAnzeige, QStringLiteral("Absatz")));
    h->C_MItem_VetlonAendern->trigger();
    editordialogeBeantworten({});
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(bytes("vetlon.dat"), erwartet);
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();

    // The editor holds it as one line, with one mark for each of the characters.
    h->C_PSBT_Vetloneditor->click();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_TRUE(e);
    const QStringList dateizeilen = textZeilen(erwartet);
    EXPECT_EQ(e->C_RE_Vetlon->document()->blockCount(), dateizeilen.size());
    EXPECT_EQ(e->zeilen(), dateizeilen);
    const QTextBlock zeile = e->C_RE_Vetlon->document()->findBlockByNumber(kopf + 1);
    EXPECT_EQ(zeile.text().size(), besonders.size());
    EXPECT_FALSE(zeile.text().contains(QChar::LineSeparator));

    // A click on a line puts the caret there, as a user does.
    auto klicken = [e](int zeile, QTextCursor::MoveOperation wohin) {
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(wohin);
        e->C_RE_Vetlon->setTextCursor(c);
        e->C_RE_Vetlon->ensureCursorVisible();
        QTest::mouseClick(e->C_RE_Vetlon->viewport(), Qt::LeftButton, {}, e->C_RE_Vetlon->cursorRect().center());
        ASSERT_EQ(e->C_RE_Vetlon->textCursor().blockNumber(), zeile);
    };

    // Shift+End and Ctrl+C on the line give its own characters to other programs.
    klicken(kopf + 1, QTextCursor::StartOfBlock);
    QTest::keyClick(e->C_RE_Vetlon, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(e->C_RE_Vetlon, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), besonders);

    // A key typed at the end of the line below; saved with the menu command.
    klicken(kopf + 2, QTextCursor::EndOfBlock);
    QTest::keyClick(e->C_RE_Vetlon, Qt::Key_End);
    QTest::keyClick(e->C_RE_Vetlon, Qt::Key_Exclam, Qt::NoModifier);
    e->C_MItem_speichern->trigger();
    erwartet.replace("Darunter neu\r\n", "Darunter neu!\r\n");
    EXPECT_EQ(bytes("vetlon.dat"), erwartet);
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();

    // The check run finds nothing and leaves the text as it was.
    e->findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"))->trigger();
    ASSERT_GE(e->C_LSBX_Fehler->count(), 1);
    EXPECT_EQ(e->C_LSBX_Fehler->item(0)->text(), QStringLiteral("Die Vetlonliste enthält keine formalen Fehler."));
    EXPECT_EQ(e->zeilen(), textZeilen(erwartet));
}

// The editor's own cut, paste and drag keep such a line one line, byte for byte, while other
// programs still get its characters as plain text.
TEST_F(Kodierung, TrennzeichenUeberstehenAusschneidenEinfuegenUndZiehen)
{
    const QString besonders = QString::fromUtf8("15.03.2024 Absatz\u2029Zeile\u2028Ende\uFDD0Rahmen\uFDD1 Tab\vSeite\fNel\u0085.");
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int kopf = int(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
    z.insert(kopf + 1, besonders);
    z.insert(kopf + 2, QStringLiteral("16.03.2024 Darunter"));
    auto bytesVon = [](const QStringList& zeilen) { return (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); };
    const QByteArray original = bytesVon(z);
    schreiben(original);
    auto h = gezeigtesFenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    h->C_PSBT_Vetloneditor->click();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_TRUE(e);
    QApplication::setActiveWindow(e);  // as the user's click on the editor makes it
    QPlainTextEdit* t = e->C_RE_Vetlon;
    int gespeichert = schreiber.schreibvorgaenge(QStringLiteral("vetlon.dat"));
    auto speichern = [&] {
        QTest::keyClick(t, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(schreiber.schreibvorgaenge(QStringLiteral("vetlon.dat")), ++gespeichert);
    };
    auto taste = [t](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(t, k, m); };
    auto klicken = [t](int zeile) {
        t->setTextCursor(QTextCursor(t->document()->findBlockByNumber(zeile)));
        t->ensureCursorVisible();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->cursorRect().center());
        ASSERT_EQ(t->textCursor().blockNumber(), zeile);
    };

    // Home, Shift+End, Ctrl+X, then the paste by key and by the menu command, Ctrl+S.
    for (QAction* menue : {static_cast<QAction*>(nullptr), e->C_MItem_Einfuegen}) {
        SCOPED_TRACE(menue ? "Menü" : "Strg+V");
        klicken(kopf + 1);
        taste(Qt::Key_Home);
        taste(Qt::Key_End, Qt::ShiftModifier);
        taste(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), besonders.toUtf8());
        if (menue)
            menue->trigger();
        else
            taste(Qt::Key_V, Qt::ControlModifier);
        speichern();
        EXPECT_EQ(e->zeilen(), z);
        EXPECT_EQ(bytes("vetlon.dat"), original);
    }

    // The whole line dragged below the next one: what a drag carries is what the editor makes of
    // its selection, as a copy makes it.
    klicken(kopf + 1);
    taste(Qt::Key_Home);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    taste(Qt::Key_C, Qt::ControlModifier);
    QMimeData gezogen;
    const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
    for (const QString& f : ablage->formats())
        gezogen.setData(f, ablage->data(f));
    const QRect ziel = t->cursorRect(QTextCursor(t->document()->findBlockByNumber(kopf + 3)));
    EXPECT_TRUE(ablegen(t->viewport(), ziel.center(), gezogen, Qt::MoveAction));
    speichern();
    z.swapItemsAt(kopf + 1, kopf + 2);
    EXPECT_EQ(e->zeilen(), z);
    EXPECT_EQ(bytes("vetlon.dat"), bytesVon(z));
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
}

} // namespace
} // namespace vetlon
