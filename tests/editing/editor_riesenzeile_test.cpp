// A line of hundreds of thousands of characters in the editor, which the editor draws only as far
// as it is in view: what shows is what Qt's own text control shows for the same text, caret,
// selection and scroll position, a click lands on the character drawn there, and typing and
// saving keep the line whole. Deleting it quotes only its start.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/loeschen.h"
#include "support/dialogantworten.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

QByteArray riesenzeile()
{
    QByteArray z = " Riesenzeile";
    while (z.size() < 200'000)
        z += " Zahnarzt Dr. Meier, Praxis am Markt AV Wy. To";
    return z;
}

class Riesenzeile : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        QFile vorlage(QStringLiteral(VETLON_TESTDATA "/../../docs/beispiel/vetlon.dat"));
        ASSERT_TRUE(vorlage.open(QIODevice::ReadOnly));
        original = vorlage.readAll();
        const QByteArray kopf = "Einmalige Vetlone:  TT.MM.JJJJ [~F~ ][~hh:mm~ ][~xx~ ]Ereignis\r\n";
        const QByteArray monatlich = "Ereignis(in JEDEM Monat)\r\n";
        ASSERT_TRUE(original.contains(kopf) && original.contains(monatlich));
        original.replace(kopf, kopf + zeile + "\r\n");
        original.replace(monatlich, monatlich + monatszeile + "\r\n");
        schreiben(original);
        h = gezeigtesFenster();
        ASSERT_EQ(lesen(), original);
        h->C_MItem_bearbeiten->trigger();
        e = h->vetloneditor;
        ASSERT_TRUE(e);
        QCoreApplication::processEvents();
        t = e->C_RE_Vetlon;
        lang = block(zeile);
        ASSERT_TRUE(lang.isValid());
    }
    void TearDown() override
    {
        if (e) {
            meldungen.antworten = {IDNO};
            e->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        h.reset();
    }

    QTextBlock block(const QByteArray& text) const
    {
        QTextBlock b = t->document()->firstBlock();
        while (b.isValid() && b.text().toLatin1() != text)
            b = b.next();
        return b;
    }
    // A click at the start of the line `b`, brought into view.
    void anklicken(const QTextBlock& b)
    {
        t->setTextCursor(QTextCursor(b));
        const QRect caret = t->cursorRect();
        t->moveCursor(QTextCursor::Right);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(caret.left() + 1, caret.center().y()));
        ASSERT_EQ(t->textCursor().position(), b.position());
    }
    void schreiben(const QByteArray& inhalt)
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray lesen() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The caret at `position` of line `block`, `auswahl` characters selected up to it, the line
    // scrolled `anteil` of the way to its end.
    static void stellen(QPlainTextEdit& text, int block, int position, int auswahl, double anteil)
    {
        QTextCursor c(text.document()->findBlockByNumber(block));
        const int anfang = c.position();
        c.setPosition(anfang + position - auswahl);
        c.setPosition(anfang + position, QTextCursor::KeepAnchor);
        text.setTextCursor(c);
        text.verticalScrollBar()->setValue(std::max(0, block - 3));
        QScrollBar* waagrecht = text.horizontalScrollBar();
        waagrecht->setValue(int(waagrecht->maximum() * anteil));
    }
    static QImage bild(QPlainTextEdit& text)
    {
        text.activateWindow();
        text.setFocus();
        QCoreApplication::processEvents();
        return text.viewport()->grab().toImage();
    }

    // Qt's own control with the same text, font, colours and size, which draws the whole line.
    void vergleichEinrichten(QPlainTextEdit& vergleich) const
    {
        vergleich.setFont(t->font());
        vergleich.setPalette(t->palette());
        vergleich.setLineWrapMode(t->lineWrapMode());
        vergleich.setWordWrapMode(t->wordWrapMode());
        vergleich.setHorizontalScrollBarPolicy(t->horizontalScrollBarPolicy());
        vergleich.setVerticalScrollBarPolicy(t->verticalScrollBarPolicy());
        vergleich.document()->setDefaultFont(t->document()->defaultFont());
        vergleich.document()->setDocumentMargin(t->document()->documentMargin());
        vergleich.document()->setDefaultTextOption(t->document()->defaultTextOption());
        vergleich.setPlainText(t->toPlainText());
        vergleich.resize(t->size());
        vergleich.show();
        QCoreApplication::processEvents();
    }

    const QByteArray zeile = "16.03.2024" + riesenzeile();
    const QByteArray monatszeile = "+15" + riesenzeile();
    QByteArray original;
    std::unique_ptr<TC_FORM_Haupt> h;
    TC_FORM_Editor* e = nullptr;
    QPlainTextEdit* t = nullptr;
    QTextBlock lang;
};

TEST_F(Riesenzeile, ZeigtWasQtsEigenesTextfeldZeigt)
{
    QPlainTextEdit vergleich;
    vergleichEinrichten(vergleich);
    ASSERT_EQ(vergleich.viewport()->size(), t->viewport()->size());
    QApplication::setCursorFlashTime(0);  // the caret stays on

    const int laenge = int(zeile.size());
    struct Fall {
        int position, auswahl;
        double anteil;
    };
    // At the start, inside, across the view's left edge, over the line break into the next
    // line, and at the very end.
    for (const Fall f : {Fall{0, 0, 0.0}, Fall{laenge / 3, 0, 1.0 / 3}, Fall{laenge / 2, 40, 0.5},
                         Fall{laenge / 2 + 30, 200, 0.5}, Fall{laenge + 6, 20, 1.0}, Fall{laenge, 0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "Stelle " << f.position << ", Auswahl " << f.auswahl);
        stellen(*t, lang.blockNumber(), f.position, f.auswahl, f.anteil);
        stellen(vergleich, lang.blockNumber(), f.position, f.auswahl, f.anteil);
        ASSERT_EQ(t->horizontalScrollBar()->value(), vergleich.horizontalScrollBar()->value());
        const QImage gezeigt = bild(*t), erwartet = bild(vergleich);
        EXPECT_TRUE(gezeigt == erwartet);
    }
    QApplication::setCursorFlashTime(1000);
}

// What Qt's paint loop draws beyond the text shows in the editor as in Qt's own control: here a
// highlight of the caret's whole line, on an ordinary line and on the long one, inside it and
// past its end, and on a shorter long line whose end stands inside the view, where the highlight
// runs on to the view's right edge.
TEST_F(Riesenzeile, ZeilenhervorhebungWieInQtsEigenemTextfeld)
{
    QPlainTextEdit vergleich;
    vergleichEinrichten(vergleich);
    ASSERT_EQ(vergleich.viewport()->size(), t->viewport()->size());
    QApplication::setCursorFlashTime(0);
    auto hervorheben = [](QPlainTextEdit& text) {
        QTextEdit::ExtraSelection s;
        s.format.setBackground(QColor(255, 255, 160));
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        s.cursor = text.textCursor();
        s.cursor.clearSelection();
        text.setExtraSelections({s});
    };
    const int laenge = int(zeile.size());
    struct Fall {
        int block, position;
        double anteil;
    };
    const QTextBlock kuerzer = block(monatszeile);
    ASSERT_TRUE(kuerzer.isValid());
    for (const Fall f : {Fall{lang.blockNumber() - 1, 3, 0.0}, Fall{lang.blockNumber(), laenge / 2, 0.5},
                         Fall{lang.blockNumber(), laenge, 1.0}, Fall{kuerzer.blockNumber(), kuerzer.length() - 1, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "Zeile " << f.block << ", Stelle " << f.position);
        for (QPlainTextEdit* text : {t, &vergleich}) {
            stellen(*text, f.block, f.position, 0, f.anteil);
            hervorheben(*text);
        }
        ASSERT_EQ(t->horizontalScrollBar()->value(), vergleich.horizontalScrollBar()->value());
        const QImage gezeigt = bild(*t), erwartet = bild(vergleich);
        EXPECT_TRUE(gezeigt == erwartet);
        if (f.block == kuerzer.blockNumber()) {  // between the line's end and the view's edge
            const QRect caret = t->cursorRect();
            const QPoint rechts((caret.right() + gezeigt.width()) / 2, caret.center().y());
            EXPECT_EQ(gezeigt.pixelColor(rechts).name().toStdString(), "#ffffa0");
        }
    }
    t->setExtraSelections({});
    QApplication::setCursorFlashTime(1000);
}

TEST_F(Riesenzeile, KlickTippenUndSpeichernHaltenDieZeileGanz)
{
    // A click just right of where the view shows the caret in front of a character puts it
    // there, far inside the line.
    QTextCursor c(lang);
    c.setPosition(lang.position() + 150'010);
    t->setTextCursor(c);
    const QRect vor = t->cursorRect();
    ASSERT_TRUE(t->viewport()->rect().contains(vor.center()));
    c.setPosition(lang.position() + 150'000);
    t->setTextCursor(c);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(vor.left() + 1, vor.center().y()));
    EXPECT_EQ(t->textCursor().position() - lang.position(), 150'010);

    QTest::keyClick(t, Qt::Key_End);
    QTest::keyClicks(t, QStringLiteral("!"));
    QTest::keyClick(t, Qt::Key_Home);
    QTest::keyClick(t, Qt::Key_S, Qt::ControlModifier);
    QByteArray erwartet = original;
    erwartet.replace(zeile + "\r\n", zeile + "!\r\n");
    EXPECT_EQ(lesen(), erwartet);
}

// The question before a one-time entry goes, and the field of the dialog for a recurring one,
// quote the line's first 200 characters.
TEST_F(Riesenzeile, LoeschenZitiertNurDenAnfang)
{
    const QString anfang = QString::fromLatin1(zeile.left(200)) + QChar(0x2026);
    anklicken(lang);
    meldungen.boxen.clear();
    meldungen.antworten = {IDNO};
    QTest::mouseClick(e->C_PSBT_loeschen, Qt::LeftButton);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Soll der Vetlon\r\r") + anfang + QStringLiteral("\r\rim Vetlonblock Einmalige Vetlone gelöscht werden?"));

    const QTextBlock monat = block(monatszeile);
    ASSERT_TRUE(monat.isValid());
    anklicken(monat);
    int dialoge = 0;
    auto antworten = dialogeBeantworten<TC_FORM_Loeschen>([&](TC_FORM_Loeschen& d) {
        ++dialoge;
        EXPECT_EQ(d.C_EDTX_Vetlontext->text(), QString::fromLatin1(monatszeile.left(200)) + QChar(0x2026));
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(e->C_PSBT_loeschen, Qt::LeftButton);
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(block(zeile).isValid() && block(monatszeile).isValid());
    EXPECT_FALSE(e->geaendert());
}

} // namespace
} // namespace vetlon
