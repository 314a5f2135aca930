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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>

#include "editing/editor.h"
#include "editing/veingabe.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/eingabedialog.h"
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
        kopf = datei.indexOf(V_ST_Blocksyntax[12]);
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

} // namespace
} // namespace vetlon
