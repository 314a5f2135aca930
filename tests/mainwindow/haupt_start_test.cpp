// Program start with "delete elapsed appointments at start" switched on.
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "evaluation/standarddatei.h"
#include "platform/textdatei.h"
#include "support/fenstertest.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// No setup of its own: the folder, the scripted messages and neuesFenster used below come from
// FensterTest.
class HauptStart : public FensterTest {};

TEST_F(HauptStart, VerstricheneVetloneVerschwindenBeimStartMitSicherung)
{
    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    // The lines go directly below the one-time block's header; the second insert at the same index
    // ends up above the first.
    const int kopf = int(datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]));
    ASSERT_GE(kopf, 0);
    // The 01.03.2024 line is expected to count as elapsed and be removed, the 20.03.2024 line to
    // stay.
    datei.insert(kopf + 1, QStringLiteral("20.03.2024 Zahnarzt"));
    datei.insert(kopf + 1, QStringLiteral("01.03.2024 Friseur"));
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath("vetlon.dat"), datei).ok);
    // The ini switches on deleting elapsed entries at start and switches off the automatic update
    // search.
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath("vetlon.ini"),
                                   {"[Extras]", "C_MItem_LoeschenStart=1", "C_MItem_AutoUpdate=0"}).ok);

    auto h = neuesFenster();
    h->show();
    // Events are processed so that work posted while showing the window has run before the file is
    // read back.
    QCoreApplication::processEvents();

    const QStringList jetzt = textdateiLesen(ordner.filePath("vetlon.dat")).zeilen;
    EXPECT_FALSE(jetzt.contains(QStringLiteral("01.03.2024 Friseur")));
    EXPECT_TRUE(jetzt.contains(QStringLiteral("20.03.2024 Zahnarzt")));
    // The removed line must still be found in vetlon.bak.
    EXPECT_TRUE(textdateiLesen(ordner.filePath("vetlon.bak")).zeilen.contains(QStringLiteral("01.03.2024 Friseur")));
    EXPECT_FALSE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("01.03.2024 Friseur")));
}

TEST_F(HauptStart, OhneDieOptionBleibtAllesStehen)
{
    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    datei.insert(int(datei.indexOf(V_ST_Blocksyntax[BlockEinmalig])) + 1, QStringLiteral("01.03.2024 Friseur"));
    ASSERT_TRUE(textdateiAnlegen(ordner.filePath("vetlon.dat"), datei).ok);

    auto h = neuesFenster();
    h->show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(textdateiLesen(ordner.filePath("vetlon.dat")).zeilen.contains(QStringLiteral("01.03.2024 Friseur")));
    // Without the option nothing is rewritten, and so no backup file is made either.
    EXPECT_FALSE(QFile::exists(ordner.filePath("vetlon.bak")));
}

// The example file of the README is the program's own: loading it repairs nothing, so its bytes
// (Windows-1252, CR LF) stay as they are and no message comes.
TEST_F(HauptStart, BeispieldateiBleibtBeimErstenLadenUnveraendert)
{
    // The raw bytes are kept before the window exists, for a byte-for-byte comparison after
    // loading.
    ASSERT_TRUE(beispieldateiAnlegen());
    QFile datei(ordner.filePath("vetlon.dat"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();
    // This line ends in CR LF, so a file converted on writing would already fail here.
    ASSERT_TRUE(vorher.contains("*    Alle Angaben ohne Gew\xe4hr; bitte sichern Sie Ihre Vetlondatei regelm\xe4\xdfig.\r\n"));

    auto h = neuesFenster();
    h->show();
    QCoreApplication::processEvents();

    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    // Loading the example must not switch on error correction or raise any message.
    EXPECT_FALSE(h->engine().V_BL_Fehlerkorrektur);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Identical bytes show that the load wrote nothing back to the file.
    EXPECT_EQ(datei.readAll(), vorher);
    EXPECT_FALSE(QFile::exists(ordner.filePath("vetlon.bak")));
}

} // namespace
} // namespace vetlon
