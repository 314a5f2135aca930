// The editor's text as the main window opens it on the example file, driven by keys and the
// mouse: whole lines pasted in front of an end line, undo of a new appointment, Space on a
// protected line, the start of a dragged selection, and replacements that would make a frame
// line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

#include "editing/veingabe.h"
#include "evaluation/tabellen.h"
#include "support/beispieleditor.h"
#include "support/eingabedialog.h"

namespace vetlon {
namespace {

const QString kRahmen =
    QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem Überschreiben geschützt!");

class EditorTextflaeche : public BeispielEditorTest {
protected:
    void SetUp() override
    {
        BeispielEditorTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        t = e->C_RE_Vetlon;
        t->setFocus();
        kopf = e->zeilen().indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        ASSERT_GT(kopf, 8);
        ende = kopf + 4;
        ASSERT_EQ(e->zeilen()[ende], QStringLiteral("@ E N D E"));
        datei = e->zeilen();
    }
    void TearDown() override
    {
        editordialogeBeantworten({});
        BeispielEditorTest::TearDown();
    }

    // Where the text shows `spalte` of `zeile`, in the viewport as it stands.
    QPoint punkt(int zeile, int spalte) const
    {
        QTextCursor c(t->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        return t->cursorRect(c).center();
    }
    // The same with the line brought into view.
    QPoint stelle(int zeile, int spalte)
    {
        t->verticalScrollBar()->setValue(std::max(0, zeile - 5));
        return punkt(zeile, spalte);
    }
    void klicken(int zeile, int spalte) { QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, stelle(zeile, spalte)); }
    void taste(Qt::Key k, Qt::KeyboardModifiers mod = {})
    {
        QTest::keyClick(t, k, mod);
        if (mod & Qt::ControlModifier)
            QTest::keyRelease(t, Qt::Key_Control);  // Control is up again for what follows
    }
    // The "Bearbeiten" menu as it opens, then closed again: whether "Einfügen" is enabled.
    bool einfuegenImMenue()
    {
        e->C_MItem_Bearbeiten->popup(e->mapToGlobal(QPoint(10, 10)));
        const bool an = e->C_MItem_Einfuegen->isEnabled();
        e->C_MItem_Bearbeiten->hide();
        return an;
    }
    QString status() const { return e->C_SBAR_Editor->currentMessage(); }

    QPlainTextEdit* t = nullptr;
    int kopf = 0;  // the one-time block's header
    int ende = 0;  // its end line
    QStringList datei;
};

// A whole line copied with its line break goes in front of the end line from its column 0,
// whichever line break the clipboard holds; elsewhere on the end line nothing goes.
TEST_F(EditorTextflaeche, GanzeZeilenGehenVorDieEndezeile)
{
    // The line with its line break, as the keys copy it.
    klicken(kopf + 1, 5);
    taste(Qt::Key_Home);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    taste(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QGuiApplication::clipboard()->text().endsWith(u'\n'));
    taste(Qt::Key_Down);
    taste(Qt::Key_Down);
    ASSERT_EQ(e->caretZeile(), ende);
    ASSERT_EQ(t->textCursor().positionInBlock(), 0);
    EXPECT_TRUE(einfuegenImMenue());
    taste(Qt::Key_V, Qt::ControlModifier);
    QStringList erwartet = datei;
    erwartet.insert(ende, datei[kopf + 1]);
    EXPECT_EQ(e->zeilen(), erwartet);
    EXPECT_EQ(e->caretZeile(), ende + 1);
    EXPECT_EQ(t->document()->findBlockByNumber(ende + 1).text(), QStringLiteral("@ E N D E"));

    // Lines another program put there with CR LF or CR; the menu command as the keys.
    const struct {
        QString text;
        bool menue;
    } faelle[] = {{QStringLiteral("20.12.2026 A\r\n"), false},
                  {QStringLiteral("21.12.2026 B\r"), true},
                  {QStringLiteral("22.12.2026 C\n23.12.2026 D\r\n"), false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        QGuiApplication::clipboard()->setText(f.text);
        const int endzeile = int(erwartet.indexOf(QStringLiteral("@ E N D E"), kopf));
        klicken(endzeile, 0);
        ASSERT_TRUE(einfuegenImMenue());
        if (f.menue)
            e->C_MItem_Einfuegen->trigger();
        else
            taste(Qt::Key_V, Qt::ControlModifier);
        const QStringList neu = QString(f.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                    .replace(u'\r', u'\n').chopped(1).split(u'\n');
        for (int i = 0; i < neu.size(); ++i)
            erwartet.insert(endzeile + i, neu[i]);
        EXPECT_EQ(e->zeilen(), erwartet);
    }
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();

    // Not behind column 0, and no text without a line break at its end.
    const int endzeile = int(erwartet.indexOf(QStringLiteral("@ E N D E"), kopf));
    for (const auto& [text, spalte] : {std::pair{QStringLiteral("24.12.2026 E\n"), 1}, {QStringLiteral("x"), 0}}) {
        QGuiApplication::clipboard()->setText(text);
        klicken(endzeile, spalte);
        EXPECT_FALSE(einfuegenImMenue()) << spalte;
        taste(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->zeilen(), erwartet);
    }
    EXPECT_EQ(meldungen.texte(), (QStringList{kRahmen, kRahmen}));
}

// Undoing a new appointment puts the caret where the line was, in view, with its block's tab.
TEST_F(EditorTextflaeche, RueckgaengigEinesNeuenVetlonsBleibtImBlock)
{
    e->resize(e->width(), 420);  // a view of a few lines, so that the sixth row can be chosen
    QCoreApplication::processEvents();
    klicken(kopf + 2, 3);
    int gezeigt = 0;
    eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe& d) { d.C_EDTX_Text1->setText(QStringLiteral("Arzt")); });
    QTest::keyClick(t, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(gezeigt, 1);
    ASSERT_EQ(e->zeilen().size(), datei.size() + 1);
    ASSERT_TRUE(e->zeilen()[kopf + 1].endsWith(QStringLiteral(" Arzt")));

    t->verticalScrollBar()->setValue(0);  // the view elsewhere, as after scrolling away
    taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e->zeilen(), datei);
    EXPECT_EQ(e->caretZeile(), kopf);
    EXPECT_EQ(e->C_TC_Vetlonblock->currentIndex(), 13);
    const QScrollBar* s = t->verticalScrollBar();
    ASSERT_GE(s->maximum(), kopf - 5) << "the view is too high for the test";
    EXPECT_EQ(s->value(), kopf - 5) << "the caret line on row " << kopf - s->value() + 1;
}

// Space on a protected line brings its message, nothing else: the view stays with the caret.
TEST_F(EditorTextflaeche, LeertasteAufGeschuetzterZeileBlaettertNicht)
{
    e->resize(e->width(), 420);
    QCoreApplication::processEvents();
    for (const Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        klicken(kopf, 4);
        const int oben = t->verticalScrollBar()->value();
        const qsizetype vorher = meldungen.boxen.size();
        taste(Qt::Key_Space, mod);
        EXPECT_EQ(meldungen.boxen.size(), vorher + 1);
        EXPECT_EQ(meldungen.texte().last(), kRahmen);
        EXPECT_EQ(t->verticalScrollBar()->value(), oben);
        EXPECT_TRUE(t->viewport()->rect().contains(t->cursorRect().center()));
        EXPECT_EQ(e->zeilen(), datei);
    }
}

// The status bar names where a drag began, also when it ran upwards.
TEST_F(EditorTextflaeche, MarkierungsbeginnIstWoDasZiehenBegann)
{
    const QPoint bis = stelle(12, 8);
    const QPoint von = punkt(14, 7);  // in the same view
    QWidget* v = t->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, von);
    QMouseEvent ziehen(QEvent::MouseMove, bis, v->mapToGlobal(bis), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ziehen);
    QTest::mouseRelease(v, Qt::LeftButton, {}, bis);
    ASSERT_TRUE(t->textCursor().hasSelection());
    EXPECT_EQ(status(), QStringLiteral("(Zeile:Spalte) 15:8 (Beginn der Markierung)"));

    // Shift+Down from there: still where it began.
    taste(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(status(), QStringLiteral("(Zeile:Spalte) 15:8 (Beginn der Markierung)"));
}

// The damage "k~30.10.2026 Fußpflege", "@ E N D Eeo<" with the next block's header and its two
// lines gone: the keys that make it are refused while the frame lines are protected, and make
// exactly it once the protection is switched off.
TEST_F(EditorTextflaeche, RahmenschadenNurOhneSchutz)
{
    const int eintrag = int(datei.indexOf(QStringLiteral("30.10.2026 Fußpflege")));
    ASSERT_GT(eintrag, 8);
    ASSERT_TRUE(datei[eintrag + 2].startsWith(QStringLiteral("Monatliche Vetlone:")));
    klicken(eintrag, 0);
    QTest::keyClicks(t, QStringLiteral("k~"));
    QStringList erwartet = datei;
    erwartet[eintrag] = QStringLiteral("k~30.10.2026 Fußpflege");
    ASSERT_EQ(e->zeilen(), erwartet);
    // From behind the end line to the end of the next block's second entry, then typed over.
    auto tippen = [&](const QString& text) {
        klicken(eintrag + 1, 9);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          punkt(eintrag + 4, int(datei[eintrag + 4].size())));
        QTest::keyClicks(t, text);
    };

    tippen(QStringLiteral("e"));
    EXPECT_EQ(e->zeilen(), erwartet);
    EXPECT_EQ(meldungen.texte(), QStringList{kRahmen});

    meldungen.boxen.clear();
    e->C_MItem_Vetlonblockzeilenschutz->trigger();
    ASSERT_FALSE(e->C_MItem_Vetlonblockzeilenschutz->isChecked());
    EXPECT_EQ(meldungen.boxen.size(), 1);  // the warning
    t->setFocus();
    tippen(QStringLiteral("eo<"));
    erwartet[eintrag + 1] = QStringLiteral("@ E N D Eeo<");
    erwartet.remove(eintrag + 2, 3);
    EXPECT_EQ(e->zeilen(), erwartet);
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

// Replace leaves every line what it is: no frame line is overwritten and none is made.
TEST_F(EditorTextflaeche, ErsetzenMachtKeineRahmenzeile)
{
    taste(Qt::Key_H, Qt::ControlModifier);
    Editorsuchdialog* d = e->suche->C_ReplaceDialog_Editor;
    ASSERT_TRUE(d->isVisible());
    const QString eintrag = datei[kopf + 1];
    // (A line end in the replacement is a blank: only the line itself can become a frame line.)
    for (const QString& ersatz : {QStringLiteral("@ E N D E"), QStringLiteral("Monatliche Vetlone: x")}) {
        SCOPED_TRACE(ersatz.toStdString());
        d->suchtext->setText(eintrag);
        d->ersatz->setText(ersatz);
        meldungen.boxen.clear();
        klicken(kopf + 1, 0);
        QTest::mouseClick(d->ersetzenKnopf, Qt::LeftButton);  // finds
        QTest::mouseClick(d->ersetzenKnopf, Qt::LeftButton);  // would replace
        EXPECT_EQ(e->zeilen(), datei);
        EXPECT_TRUE(meldungen.texte().contains(QStringLiteral(
            "Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichen Überschreiben geschützt!")))
            << meldungen.texte().join(u'|').toStdString();
        QTest::mouseClick(d->alleErsetzen, Qt::LeftButton);
        EXPECT_EQ(e->zeilen(), datei);
    }
    // What makes no frame line goes in.
    d->ersatz->setText(QStringLiteral("12.12.2026 Tee"));
    klicken(kopf + 1, 0);
    QTest::mouseClick(d->ersetzenKnopf, Qt::LeftButton);
    QTest::mouseClick(d->ersetzenKnopf, Qt::LeftButton);
    EXPECT_EQ(e->zeilen()[kopf + 1], QStringLiteral("12.12.2026 Tee"));
}

} // namespace
} // namespace vetlon
