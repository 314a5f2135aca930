#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/suche.h"
#include "mainwindow/vetlonanzeige.h"
#include "tests/support/skriptmeldungen.h"
#include "support/fenstertest.h"

using namespace vetlon;

namespace {

const QString kText = QStringLiteral("Heute ist Neujahr.\nHeute: Anna\nMorgen heute Kino, Heutetermin\n");
const QString kAbgeschlossen = QStringLiteral("Der Suchvorgang innerhalb der Vetlonansicht ist abgeschlossen.");

} // namespace

TEST(TextSuchen, OptionenUndBereich)
{
    struct Fall {
        QString such;
        int von, bis;
        Suchoptionen o;
        int erwartet;
    } faelle[] = {
        {"heute", 0, 999, {}, 0},
        {"heute", 1, 999, {}, 19},
        {"heute", 1, 999, {false, true}, 38},
        {"Heute", 20, 999, {true, false}, 38},    // "Heutetermin" is no whole word
        {"Heute", 39, 999, {true, false}, -1},
        {"Heute", 0, 4, {}, -1},                  // must end inside the range
        {"", 0, 999, {}, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(textSuchen(kText, f.such, f.von, f.bis, f.o), f.erwartet) << f.such.toStdString() << " " << f.von;
}

TEST(Suchlauf, WandertDurchAlleTrefferUndSchliesstAb)
{
    Suchlauf lauf;
    const int n = 5;
    int start = 0, laenge = 0;   // caret at the top, nothing selected
    QVector<int> gesehen;
    Suchlauf::Ergebnis e;
    for (int schritt = 0; schritt < 10; ++schritt) {
        e = lauf.suchen(kText, start, laenge, QStringLiteral("Heute"), {});
        if (e.art != Suchlauf::Ergebnis::Treffer)
            break;
        gesehen << e.position;
        start = e.position;
        laenge = n;
    }
    EXPECT_EQ(gesehen, (QVector<int>{0, 19, 38, 50}));
    EXPECT_EQ(e.art, Suchlauf::Ergebnis::Abgeschlossen);
    EXPECT_EQ(e.meldung, kAbgeschlossen);
    EXPECT_EQ(lauf.V_IN_ErsterTreffer, -1);
    EXPECT_EQ(lauf.V_IN_LetzterTreffer, -1);

    // The next search starts a run at the still selected last hit and wraps to the top.
    e = lauf.suchen(kText, 50, n, QStringLiteral("Heute"), {});
    EXPECT_EQ(e.position, 0);
    EXPECT_EQ(lauf.V_IN_ErsterTreffer, 50);
}

TEST(Suchlauf, NeueOptionenOderNeuerTextBeginnenNeuenLauf)
{
    Suchlauf lauf;
    auto e = lauf.suchen(kText, 0, 0, QStringLiteral("Heute"), {});
    e = lauf.suchen(kText, e.position, 5, QStringLiteral("Heute"), {});
    ASSERT_EQ(e.position, 19);
    ASSERT_EQ(lauf.V_IN_ErsterTreffer, 0);

    // Match case now: the selected hit starts the new run, the lower-case "heute" is skipped.
    e = lauf.suchen(kText, 19, 5, QStringLiteral("Heute"), {false, true});
    EXPECT_EQ(e.position, 50);
    EXPECT_EQ(lauf.V_IN_ErsterTreffer, 19);
    e = lauf.suchen(kText, 50, 5, QStringLiteral("Heute"), {false, true});
    EXPECT_EQ(e.position, 0);
    e = lauf.suchen(kText, 0, 5, QStringLiteral("Heute"), {false, true});
    EXPECT_EQ(e.art, Suchlauf::Ergebnis::Abgeschlossen);

    // Another text: the selection is no hit, so the run starts empty.
    e = lauf.suchen(kText, 0, 5, QStringLiteral("Anna"), {});
    EXPECT_EQ(e.position, 26);
    EXPECT_EQ(lauf.V_ST_Suchtext, QStringLiteral("Anna"));
    EXPECT_EQ(lauf.V_IN_ErsterTreffer, 26);
}

TEST(Suchlauf, NichtGefundenLaesstDenZustand)
{
    Suchlauf lauf;
    lauf.suchen(kText, 0, 0, QStringLiteral("Heute"), {});
    const auto e = lauf.suchen(kText, 0, 5, QStringLiteral("Ostern"), {});
    EXPECT_EQ(e.art, Suchlauf::Ergebnis::NichtGefunden);
    EXPECT_EQ(e.meldung, QStringLiteral("Die Zeichenkette \"Ostern\" wurde nicht gefunden."));
    EXPECT_EQ(lauf.V_IN_ErsterTreffer, -1);
}

TEST(Anzeigesuche, DialogTrefferMeldungenUndF3)
{
    QMainWindow fenster;
    auto* anzeige = new Vetlonanzeige(&fenster);
    fenster.setCentralWidget(anzeige);
    anzeige->setPlainText(kText);
    QAction f3(&fenster);
    f3.setEnabled(false);
    SkriptMeldungen m;
    Anzeigesuche suche(*anzeige, m, &fenster, &f3);
    fenster.show();

    // A selection presets the search text of a newly opened dialog.
    anzeige->auswahlSetzen(19, 24);
    suche.oeffnen();
    EXPECT_TRUE(suche.dialogOffen());
    EXPECT_EQ(suche.dialog()->suchtext(), QStringLiteral("Heute"));

    emit suche.dialog()->suchen();
    EXPECT_TRUE(f3.isEnabled());
    EXPECT_EQ(anzeige->auswahlStart(), 38);
    EXPECT_EQ(anzeige->ausgewaehlterText(), QStringLiteral("heute"));

    // F3 after closing the dialog searches on without reopening it, also after the message.
    suche.dialog()->reject();
    suche.weitersuchen();
    EXPECT_EQ(anzeige->auswahlStart(), 50);
    suche.weitersuchen();
    EXPECT_EQ(anzeige->auswahlStart(), 0);
    suche.weitersuchen();   // back at the first hit of the run
    EXPECT_EQ(m.texte(), QStringList{kAbgeschlossen});
    EXPECT_EQ(m.toene.size(), 1);
    EXPECT_FALSE(suche.dialogOffen());

    // From the open dialog, the message shows the dialog again.
    suche.oeffnen();
    suche.dialog()->setSuchtext(QStringLiteral("Ostern"));
    emit suche.dialog()->suchen();
    EXPECT_EQ(m.texte().last(), QStringLiteral("Die Zeichenkette \"Ostern\" wurde nicht gefunden."));
    EXPECT_TRUE(suche.dialogOffen());
}

// A hit far below the view is selected and scrolled into view, also one inside a wrapped line.
TEST(Anzeigesuche, TrefferWirdSichtbar)
{
    for (const bool umbruch : {false, true}) {
        QMainWindow fenster;
        auto* anzeige = new Vetlonanzeige(&fenster);
        fenster.setCentralWidget(anzeige);
        fenster.resize(200, 150);
        anzeige->setZeilenumbruch(umbruch);
        QStringList zeilen;
        for (int i = 0; i < 300; ++i)
            zeilen << QStringLiteral("Zeile %1 mit etwas Text davor").arg(i);
        zeilen[250] += QStringLiteral(" und ganz am Ende das Ziel");
        anzeige->setPlainText(zeilen.join(u'\n'));
        SkriptMeldungen m;
        Anzeigesuche suche(*anzeige, m, &fenster);
        fenster.show();
        QApplication::processEvents();

        suche.dialog()->setSuchtext(QStringLiteral("Ziel"));
        emit suche.dialog()->suchen();
        EXPECT_EQ(anzeige->ausgewaehlterText(), QStringLiteral("Ziel")) << umbruch;
        EXPECT_EQ(anzeige->caretZeile(), 250);
        const QRect caret = anzeige->cursorRect();
        EXPECT_TRUE(anzeige->viewport()->rect().contains(caret)) << umbruch << " " << caret.x() << "," << caret.y() << " vw=" << anzeige->viewport()->width() << " h=" << anzeige->horizontalScrollBar()->value() << "/" << anzeige->horizontalScrollBar()->maximum() << " v=" << anzeige->verticalScrollBar()->value();
        EXPECT_TRUE(m.texte().isEmpty());
        suche.dialog()->reject();
    }
}

namespace vetlon {
namespace {

class HauptSuche : public FensterTest {};

// Ctrl+F opens the find dialog ready to type into "Suchen nach:", also when it was left with
// the focus elsewhere; what is typed replaces the text of the last search.
TEST_F(HauptSuche, StrgFOeffnetMitDemCursorImSuchfeld)
{
    auto h = gezeigtesFenster();
    auto strgF = [&] {
        h->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(h.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyRelease(h.get(), Qt::Key_Control);   // Control is up again for what follows
        QCoreApplication::processEvents();
        auto* d = h->findChild<Suchdialog*>();
        EXPECT_TRUE(d && d->isVisible());
        return d;
    };
    Suchdialog* d = strgF();
    ASSERT_TRUE(d);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anna"));
    EXPECT_EQ(d->suchtext(), QStringLiteral("Anna"));
    QTest::mouseClick(d->ganzesWort(), Qt::LeftButton);
    QTest::keyClick(d->ganzesWort(), Qt::Key_Escape);
    ASSERT_FALSE(d->isVisible());
    d = strgF();
    ASSERT_TRUE(d);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ostern"));
    EXPECT_EQ(d->suchtext(), QStringLiteral("Ostern"));
    d->reject();
}

} // namespace
} // namespace vetlon
