// A data folder without the right to write: the view works, and each failure is said once, not
// at every tab click.
#include <QCoreApplication>
#include <QTabBar>
#include <gtest/gtest.h>

#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/fenstertest.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

using Schreibgeschuetzt = FensterTest;

TEST_F(Schreibgeschuetzt, JederFehlerWirdEinmalGemeldetBisSichEtwasAendert)
{
    // A block without its end line: every run repairs it and tries to write it back.
    QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    z.removeAt(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1);
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
    schreiber.sperren();
    auto h = gezeigtesFenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);

    auto zaehlen = [&](const QString& anfang) {
        int n = 0;
        for (const Box& b : meldungen.boxen)
            n += b.text.contains(anfang) ? 1 : 0;
        return n;
    };
    const QString reparatur = QStringLiteral("Beim Speichern der automatisch korrigierten Vetlondatei");
    const QString ini = QStringLiteral("Beim Sichern der Einstellungen (in der Datei vetlon.ini)");
    for (int reiter : {1, 2, 3, 0, 1})
        h->C_TC_Vetlonansicht->setCurrentIndex(reiter);
    EXPECT_EQ(zaehlen(reparatur), 1);
    EXPECT_EQ(zaehlen(ini), 1);

    // Once a write worked, a new failure is news again.
    schreiber.fehler = nullptr;
    h->C_TC_Vetlonansicht->setCurrentIndex(2);
    z = textdateiLesen(ordner.filePath(QStringLiteral("vetlon.dat"))).zeilen;
    z.removeAt(z.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1);
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath(QStringLiteral("vetlon.dat")), z).ok);
    schreiber.sperren();
    h->C_MItem_neuladenClick(nullptr);
    h->C_TC_Vetlonansicht->setCurrentIndex(3);
    EXPECT_EQ(zaehlen(reparatur), 2);
    EXPECT_EQ(zaehlen(ini), 2);
}

} // namespace
} // namespace vetlon
