// The editor as the main window opens it: held keys against the frame lines, the change
// commands' Cancel, line breaks in a new appointment, editing switched off, restoring a backup.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
#include "support/ablegen.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

// Line lists print as their lines.
std::string text(const QStringList& z) { return z.join(u'\n').toStdString(); }

const QString kRahmen =
    QStringLiteral("Die Einleitungs- und Endezeile eines Vetlonblocks sind vor versehentlichem Überschreiben geschützt!");
const QString kGeaendert = QStringLiteral("Die Vetlondatei vetlon.dat wurde geändert.\r\rÄnderungen speichern ?");
const QString kEintrag = QStringLiteral("15.03.2024 Zahnarzt");

class EditorZeilenschutz : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        h = neuesFenster();
        datei = standarddatei(h->engine().V_ST_Version, h->engine().V_ST_Versionsjahr);
        kopf = datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]);
        datei.insert(kopf + 1, kEintrag);
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(datei));
        f.close();
        ASSERT_TRUE(h->engine().F_DateiLaden());
    }
    void TearDown() override
    {
        editordialogeBeantworten({});
        delete h->vetloneditor;  // an open editor goes before its main window
    }

    TC_FORM_Editor* editorOeffnen()
    {
        h->C_PSBT_Vetloneditor->click();
        return h->vetloneditor;
    }
    QStringList dateizeilen() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        return f.open(QIODevice::ReadOnly) ? textZeilen(f.readAll()) : QStringList();
    }
    bool schliessen(TC_FORM_Editor* e)
    {
        const bool zu = e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return zu;
    }
    // A click into the text at the start of `zeile` plus `spalte` characters.
    static void klicken(TC_FORM_Editor* e, int zeile, int spalte, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        e->C_RE_Vetlon->verticalScrollBar()->setValue(std::max(0, zeile - 5));
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        const QPoint p = e->C_RE_Vetlon->cursorRect(c).center();
        QWidget* v = e->C_RE_Vetlon->viewport();
        QMouseEvent druck(QEvent::MouseButtonPress, p, v->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, mod);
        QApplication::sendEvent(v, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, p, v->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, mod);
        QApplication::sendEvent(v, &los);
    }
    static void taste(TC_FORM_Editor* e, int key, const QString& text = {}, bool wiederholt = false,
                      QEvent::Type art = QEvent::KeyPress)
    {
        QKeyEvent k(art, key, Qt::NoModifier, text, wiederholt);
        QApplication::sendEvent(e->C_RE_Vetlon, &k);
    }
    static void tippen(TC_FORM_Editor* e, const QString& text)
    {
        for (const QChar c : text) {
            const int key = c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
            taste(e, key, QString(c));
            taste(e, key, QString(c), false, QEvent::KeyRelease);
        }
    }
    static void taste(TC_FORM_Editor* e, int key, Qt::KeyboardModifiers mod, const QString& text = {})
    {
        QKeyEvent druck(QEvent::KeyPress, key, mod, text);
        QApplication::sendEvent(e->C_RE_Vetlon, &druck);
        QKeyEvent los(QEvent::KeyRelease, key, mod, text);
        QApplication::sendEvent(e->C_RE_Vetlon, &los);
    }
    // Where the text shows `spalte` of `zeile`, in the viewport.
    static QPoint stelle(TC_FORM_Editor* e, int zeile, int spalte)
    {
        e->C_RE_Vetlon->verticalScrollBar()->setValue(std::max(0, zeile - 5));
        QTextCursor c(e->C_RE_Vetlon->document()->findBlockByNumber(zeile));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
        return e->C_RE_Vetlon->cursorRect(c).center();
    }
    // A drag over the text that ends in a drop at `zeile`/`spalte`; whether the drop was taken.
    static bool ablegen(TC_FORM_Editor* e, const QMimeData& daten, int zeile, int spalte, Qt::DropAction art)
    {
        return vetlon::ablegen(e->C_RE_Vetlon->viewport(), stelle(e, zeile, spalte), daten, art);
    }
    // What a drag of the selection carries: the text copies it the same way.
    static std::unique_ptr<QMimeData> auswahlZiehen(TC_FORM_Editor* e)
    {
        taste(e, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
        auto m = std::make_unique<QMimeData>();
        for (const QString& f : ablage->formats())
            m->setData(f, ablage->data(f));
        return m;
    }
    void dialog(std::function<void(TC_FORM_VEingabe&)> fuellen, bool ok = true)
    {
        eingabedialogBeantworten(gezeigt, std::move(fuellen), ok);
    }

    std::unique_ptr<TC_FORM_Haupt> h;
    QStringList datei;
    int kopf = 0;
    int gezeigt = 0;
};

TEST_F(EditorZeilenschutz, GehaltenesEntfAmBlockendeLaesstDieDateiHeil)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    klicken(e, kopf + 1, int(kEintrag.size()));
    taste(e, Qt::Key_Delete);
    for (int i = 0; i < 8; ++i) {
        taste(e, Qt::Key_Delete, {}, true, QEvent::KeyRelease);
        taste(e, Qt::Key_Delete, {}, true);
    }
    taste(e, Qt::Key_Delete, {}, false, QEvent::KeyRelease);
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_EQ(meldungen.texte(), QStringList{kRahmen});

    EXPECT_TRUE(schliessen(e));
    EXPECT_EQ(text(dateizeilen()), text(datei));
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(kEintrag));
}

TEST_F(EditorZeilenschutz, AbbrechenNimmtNurDieEigeneLeerzeileZurueck)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);

    // The blank-line command of the block tab (Ctrl+click) opens the dialog on its own line:
    // Cancel takes the line back, and with it the changed mark.
    e->C_TC_Vetlonblock->resize(4000, 40);
    const QPoint p = e->C_TC_Vetlonblock->tabRect(13).center();
    QMouseEvent strgKlick(QEvent::MouseButtonPress, p, e->C_TC_Vetlonblock->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::ControlModifier);
    dialog([](TC_FORM_VEingabe&) {}, false);
    QApplication::sendEvent(e->C_TC_Vetlonblock, &strgKlick);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_FALSE(e->geaendert());

    // Typed text, Enter, then a change command on the new blank line: Cancel keeps both.
    klicken(e, kopf, 3);
    taste(e, Qt::Key_Return, QStringLiteral("\r"));  // a blank line below the header
    tippen(e, QStringLiteral("16.03.2024 Arzt"));
    taste(e, Qt::Key_Return, QStringLiteral("\r"));
    taste(e, Qt::Key_Return, QStringLiteral("\r"), false, QEvent::KeyRelease);
    QStringList erwartet = datei;
    erwartet.insert(kopf + 1, QStringLiteral("16.03.2024 Arzt"));
    erwartet.insert(kopf + 2, QString());
    ASSERT_EQ(text(e->zeilen()), text(erwartet));
    ASSERT_EQ(e->caretZeile(), kopf + 2);
    e->C_PSBT_aendern->click();
    e->C_MItem_VetlonAendern->trigger();
    e->C_TBu_aendern->trigger();
    EXPECT_EQ(gezeigt, 4);
    EXPECT_EQ(text(e->zeilen()), text(erwartet));
    EXPECT_TRUE(e->geaendert());

    // Ctrl+click on a blank line that was there before: Cancel keeps it as well.
    klicken(e, kopf + 2, 0, Qt::ControlModifier);
    EXPECT_EQ(gezeigt, 5);
    EXPECT_EQ(text(e->zeilen()), text(erwartet));
    EXPECT_TRUE(e->geaendert());

    meldungen.antworten = {IDYES};
    EXPECT_TRUE(schliessen(e));
    EXPECT_EQ(meldungen.texte().last(), kGeaendert);
    erwartet.removeAt(kopf + 2);  // the main window's reload drops blank lines
    EXPECT_EQ(text(dateizeilen()), text(erwartet));
}

TEST_F(EditorZeilenschutz, ZeilenumbruchImTextWirdLeerzeichen)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Zeile1\nZeile2"));
    dialog([](TC_FORM_VEingabe& d) {
        d.C_EDTX_Text1->clear();
        d.C_EDTX_Text1->paste();
    });
    h->C_TBu_neu->trigger();
    EXPECT_EQ(gezeigt, 1);
    QStringList erwartet = datei;
    erwartet.insert(kopf + 1, QStringLiteral("15.03.2024 Zeile1 Zeile2"));
    EXPECT_EQ(text(dateizeilen()), text(erwartet));
}

TEST_F(EditorZeilenschutz, OhneDateiSindAuchSuchenSortierenUndPrueflisteAus)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    QAction* suchen = e->findChild<QAction*>(QStringLiteral("C_MItem_SuchenNach"));
    QAction* sortieren = e->findChild<QAction*>(QStringLiteral("C_MItem_Sortieren"));
    QAction* pruefliste = e->findChild<QAction*>(QStringLiteral("C_MItem_AufFehlerUeberpruefen"));
    ASSERT_TRUE(suchen && sortieren && pruefliste);
    EXPECT_TRUE(suchen->isEnabled() && sortieren->isEnabled() && pruefliste->isEnabled());

    ASSERT_TRUE(QFile::remove(ordner.filePath(QStringLiteral("vetlon.dat"))));
    meldungen.antworten = {IDNO};  // no standard file in its place
    e->C_MItem_letzte_Version_laden->trigger();
    ASSERT_FALSE(e->V_BL_EditorDateiGeladen);
    EXPECT_FALSE(suchen->isEnabled());
    EXPECT_FALSE(sortieren->isEnabled());
    EXPECT_FALSE(pruefliste->isEnabled());
}

TEST_F(EditorZeilenschutz, GleichnamigeDateiInAndererSchreibungWirdWiederhergestellt)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    QStringList gross = datei;
    gross.insert(kopf + 1, QStringLiteral("16.03.2024 Aus der Sicherung"));
    QFile f(ordner.filePath(QStringLiteral("VETLON.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(textKodieren(gross));
    f.close();
    const auto dialoge =
        dateidialogeBeantworten([&](QFileDialog&) { return ordner.filePath(QStringLiteral("VETLON.DAT")); });
    meldungen.antworten = {IDYES};
    e->C_MItem_SicherungWiederherstellen->trigger();
    EXPECT_EQ(text(e->zeilen()), text(gross));
    EXPECT_EQ(text(dateizeilen()), text(gross));
}

TEST_F(EditorZeilenschutz, GezogeneKopfzeileBleibtWoSieIst)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    // The header selected down to the entry below it: the caret on the entry, the text writable.
    klicken(e, kopf, 0);
    taste(e, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(e->caretZeile(), kopf + 1);
    ASSERT_FALSE(e->schreibgeschuetzt());
    const auto kopfzeile = auswahlZiehen(e);
    EXPECT_FALSE(ablegen(e, *kopfzeile, kopf + 1, 5, Qt::MoveAction));
    EXPECT_EQ(text(e->zeilen()), text(datei));

    // Into the file header, onto a header or an end line nothing goes, not even from outside.
    QMimeData fremd;
    fremd.setText(QStringLiteral("fremd\n"));
    for (const auto& [zeile, spalte] : {std::pair{3, 2}, {kopf, 4}, {kopf + 2, 3}}) {
        EXPECT_FALSE(ablegen(e, fremd, zeile, spalte, Qt::CopyAction)) << zeile;
        EXPECT_EQ(text(e->zeilen()), text(datei));
    }

    // Part of an entry moves within it, as one undo step; separators arrive as line ends.
    klicken(e, kopf + 1, 11);
    for (int i = 0; i < 4; ++i)
        taste(e, Qt::Key_Right, Qt::ShiftModifier);
    const auto zahn = auswahlZiehen(e);
    EXPECT_TRUE(ablegen(e, *zahn, kopf + 1, int(kEintrag.size()), Qt::MoveAction));
    QStringList erwartet = datei;
    erwartet[kopf + 1] = QStringLiteral("15.03.2024 arztZahn");
    EXPECT_EQ(text(e->zeilen()), text(erwartet));
    fremd.setText(QStringLiteral("\u2028A\u2029B"));
    EXPECT_TRUE(ablegen(e, fremd, kopf + 1, 0, Qt::CopyAction));
    erwartet.insert(kopf + 1, QString());
    erwartet.insert(kopf + 2, QStringLiteral("A"));
    erwartet[kopf + 3] = QStringLiteral("B") + erwartet[kopf + 3];
    EXPECT_EQ(text(e->zeilen()), text(erwartet));
    taste(e, Qt::Key_Z, Qt::ControlModifier);
    taste(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

TEST_F(EditorZeilenschutz, UmschaltEnterUndEingefuegteTrennzeichenGebenZeilen)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    QStringList erwartet = datei;

    // Shift+Enter in an entry splits it into two lines.
    klicken(e, kopf + 1, 10);
    taste(e, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    erwartet[kopf + 1] = QStringLiteral("15.03.2024");
    erwartet.insert(kopf + 2, QStringLiteral(" Zahnarzt"));
    EXPECT_EQ(text(e->zeilen()), text(erwartet));

    // On a header it is Enter: an empty line below.
    klicken(e, kopf, 4);
    taste(e, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    erwartet.insert(kopf + 1, QString());
    EXPECT_EQ(text(e->zeilen()), text(erwartet));

    // A pasted line or paragraph separator ends the line.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\u2028b\u2029c"));
    taste(e, Qt::Key_V, Qt::ControlModifier);
    erwartet[kopf + 1] = QStringLiteral("a");
    erwartet.insert(kopf + 2, QStringLiteral("b"));
    erwartet.insert(kopf + 3, QStringLiteral("c"));
    EXPECT_EQ(text(e->zeilen()), text(erwartet));

    // So does one an input method commits.
    QInputMethodEvent im;
    im.setCommitString(QStringLiteral("d\u2028e"));
    QApplication::sendEvent(e->C_RE_Vetlon, &im);
    erwartet[kopf + 3] = QStringLiteral("cd");
    erwartet.insert(kopf + 4, QStringLiteral("e"));
    EXPECT_EQ(text(e->zeilen()), text(erwartet));

    // And one a keyboard layout types.
    taste(e, Qt::Key_unknown, Qt::NoModifier, QString(QChar::LineSeparator));
    erwartet.insert(kopf + 5, QString());
    EXPECT_EQ(text(e->zeilen()), text(erwartet));
    for (const QString& z : e->zeilen())
        EXPECT_FALSE(z.contains(QChar::LineSeparator)) << z.toStdString();

    meldungen.antworten = {IDYES};
    EXPECT_TRUE(schliessen(e));
    erwartet.removeAt(kopf + 5);  // the main window's reload drops blank lines
    EXPECT_EQ(text(dateizeilen()), text(erwartet));
}

TEST_F(EditorZeilenschutz, MittelklickSetztDieAuswahlNurAufFreieZeilen)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "the platform has no selection clipboard";
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    klicken(e, kopf + 1, 3);  // the caret on the entry: the text is writable
    QGuiApplication::clipboard()->setText(QStringLiteral("Anna"), QClipboard::Selection);
    auto mittelklick = [&](int zeile, int spalte) {
        const QPoint p = stelle(e, zeile, spalte);
        QWidget* v = e->C_RE_Vetlon->viewport();
        QTest::mouseClick(v, Qt::MiddleButton, Qt::NoModifier, p);
    };
    mittelklick(kopf, 4);
    mittelklick(kopf + 2, 3);
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_EQ(meldungen.texte(), (QStringList{kRahmen, kRahmen}));
    mittelklick(kopf + 1, 0);
    QStringList erwartet = datei;
    erwartet[kopf + 1] = QStringLiteral("Anna") + kEintrag;
    EXPECT_EQ(text(e->zeilen()), text(erwartet));
}

// A held key says once why it goes nowhere; every refused drop or middle click says it again,
// also right after another refusal.
TEST_F(EditorZeilenschutz, MittelklickUndAblageMeldenJedeAbweisung)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    klicken(e, kopf, 4);
    taste(e, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    ASSERT_EQ(meldungen.texte(), QStringList{kRahmen});
    // An end line dropped in front of an entry would be a second end line of the block.
    QMimeData ende;
    ende.setText(kEndeZeile + u'\n');
    ablegen(e, ende, kopf + 1, 0, Qt::CopyAction);
    ablegen(e, ende, kopf + 1, 0, Qt::CopyAction);
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_EQ(meldungen.texte(), (QStringList{kRahmen, kRahmen, kRahmen}));
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    QGuiApplication::clipboard()->setText(kEndeZeile + u'\n', QClipboard::Selection);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(e->C_RE_Vetlon->viewport(), Qt::MiddleButton, Qt::NoModifier, stelle(e, kopf + 1, 0));
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_EQ(meldungen.texte().size(), 5);
}

TEST_F(EditorZeilenschutz, StrgEnterAufDerKopfzeileOeffnetDenDialogAufDerLeerzeile)
{
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    klicken(e, kopf, 5);
    int zeile = -1;
    dialog([&](TC_FORM_VEingabe&) { zeile = e->caretZeile(); }, false);
    taste(e, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(zeile, kopf + 1);
    EXPECT_EQ(text(e->zeilen()), text(datei));  // Cancel takes the dialog's own line back
}

TEST_F(EditorZeilenschutz, RueckgaengigStelltDieZeileInDieSechsteReihe)
{
    for (int i = 0; i < 80; ++i)
        datei.insert(kopf + 1, QStringLiteral("01.01.2025 Eintrag %1").arg(i));
    QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(textKodieren(datei));
    f.close();
    ASSERT_TRUE(h->engine().F_DateiLaden());
    TC_FORM_Editor* e = editorOeffnen();
    ASSERT_TRUE(e);
    const int L = kopf + 40;
    klicken(e, L, 3);
    tippen(e, QStringLiteral("x"));
    QScrollBar* s = e->C_RE_Vetlon->verticalScrollBar();
    s->setValue(0);
    taste(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(e->zeilen()), text(datei));
    EXPECT_EQ(e->caretZeile(), L);
    EXPECT_EQ(s->value(), L - 5);
}

} // namespace
} // namespace vetlon
