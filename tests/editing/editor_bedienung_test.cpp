#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "support/fensterpruefung.h"
#include "support/beispieleditor.h"

namespace vetlon {
namespace {

// The editor's commands as the main window opens it on the example file.
class EditorBedienung : public BeispielEditorTest {
protected:
    QAction* befehl(const char* name) const { return e->findChild<QAction*>(QLatin1String(name)); }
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
