// Saves that fail on the way (a file-size limit, a data folder without the right to write)
// leave every file as it was and say so in German. Each save runs in a child process that
// carries the limit; the parent compares the files afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <sys/stat.h>

#include "editing/editor.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "support/fenstertest.h"
#include "support/kindprozess.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

// The four files the parent compares before and after every save; a file that cannot be opened
// reads as "(fehlt)", so a file that appears or vanishes during the save also counts as a change.
const char* const kDateien[] = {"vetlon.dat", "vetlon.bak", "vetlon.ini", "export.ini"};

// Each test runs once per Schreibsperre value from the instantiation at the end, with the save
// made under that block.
class Schreibfehler : public FensterTest, public ::testing::WithParamInterface<Schreibsperre> {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        // Puts a dated entry directly below the one-off block's header line, so vetlon.dat has
        // real content in that block before the window loads it.
        datei.insert(datei.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("20.03.2024 Zahnarzt"));
        ASSERT_TRUE(textdateiAnlegen(pfad("vetlon.dat"), datei).ok);
        ASSERT_TRUE(textdateiAnlegen(pfad("vetlon.bak"), {QStringLiteral("die Sicherung von gestern")}).ok);
        ASSERT_TRUE(textdateiAnlegen(pfad("export.ini"), {QStringLiteral("[Haupt]"), QStringLiteral("Top=1")}).ok);
        // Built only after the files exist, so the window starts from them.
        fenster = neuesFenster();
    }
    // Gives the folder its owner's rights back after gesperrt may have set it to 0555; without
    // write rights on it, the temporary folder's entries could not be removed.
    void TearDown() override { ::chmod(QFile::encodeName(ordner.path()).constData(), 0700); }

    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    QByteArray inhalt(const char* name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    QList<QByteArray> alleDateien() const
    {
        QList<QByteArray> l;
        for (const char* name : kDateien)
            l << inhalt(name);
        return l;
    }

    // Runs the command in the child and returns the texts of its boxes. The parent checks that
    // no file changed, no temporary file was left and the child ended normally.
    QStringList gesperrt(const std::function<void()>& befehl)
    {
        // The write-right block is set here, before the snapshot, so the child starts with a
        // read-only folder. The parameter also goes to imKindprozess for the size case.
        if (GetParam() == Schreibsperre::KeinSchreibrecht)
            ::chmod(QFile::encodeName(ordner.path()).constData(), 0555);
        const QList<QByteArray> vorher = alleDateien();
        // Hidden names are listed too, so a dot-named file left behind by a failed save shows as a
        // difference.
        const QStringList namenVorher = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
        meldungen.boxen.clear();
        // The box texts are the only result that comes back from the child. They use \r for their
        // own line breaks, so \n can separate one box from the next, and the parent splits on it
        // again.
        const Kindergebnis k = imKindprozess(GetParam(), [&] {
            befehl();
            return meldungen.texte().join(u'\n').toUtf8();
        });
        EXPECT_TRUE(k.normalBeendet);
        EXPECT_EQ(alleDateien(), vorher);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), namenVorher);
        // Empty parts are skipped, so a child that raised no box gives an empty list and fails the
        // size check of one.
        return QString::fromUtf8(k.ausgabe).split(u'\n', Qt::SkipEmptyParts);
    }

    // The German reason the system gave.
    QString grund() const
    {
        // Dateigroesse gives "Die Datei wird zu groß" and KeinSchreibrecht gives "Zugriff
        // verweigert"; the tests append it to the expected message followed by a full stop.
        return GetParam() == Schreibsperre::Dateigroesse ? QStringLiteral("Die Datei wird zu groß")
                                                         : QStringLiteral("Zugriff verweigert");
    }

    std::unique_ptr<TC_FORM_Haupt> fenster;
};

TEST_P(Schreibfehler, SpeichernImEditorLaesstVetlondateiUndSicherung)
{
    fenster->C_PSBT_Vetloneditor->click();
    ASSERT_TRUE(fenster->vetloneditor);
    TC_FORM_Editor* e = fenster->vetloneditor;
    const int kopf = e->zeilen().indexOf(V_ST_Blocksyntax[BlockEinmalig]);
    e->C_RE_Vetlon->setTextCursor(QTextCursor(e->C_RE_Vetlon->document()->findBlockByNumber(kopf)));
    // Together with the paste below, this gives the editor an unsaved change, so the save command
    // has something to write into vetlon.dat.
    e->C_PSBT_leerzeileClick(e->C_PSBT_leerzeile);
    e->P_PasteFromClipboard(QStringLiteral("16.03.2024 Neu"), {});

    const QStringList texte = gesperrt([&] { e->C_MItem_speichern->trigger(); });
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte[0], QStringLiteral("A C H T U N G ! ! !\r\rBeim Speichern der Vetlondatei vetlon.dat ist ein "
                                       "Fehler aufgetreten!\rBitte heben Sie einen eventuellen Schreibschutz auf."));
    // The text is still in the editor, unsaved, for the next try.
    EXPECT_TRUE(e->zeilen().contains(QStringLiteral("16.03.2024 Neu")));
    EXPECT_TRUE(e->geaendert());
}

TEST_P(Schreibfehler, EinstellungBleibtUnveraendertUndWirdGemeldet)
{
    // The command changes a setting that is written to vetlon.ini; that write fails under the
    // block.
    const QStringList texte = gesperrt([&] { fenster->C_MItem_URLabfrage->trigger(); });
    ASSERT_EQ(texte.size(), 1);
    // Compared as std::string so that a mismatch prints both messages as text.
    EXPECT_EQ(texte[0].toStdString(), (QStringLiteral("A C H T U N G ! ! !\r\rBeim Sichern der Einstellungen (in der "
                                                      "Datei vetlon.ini) ist folgender Fehler aufgetreten: ")
                                       + grund() + u'.')
                                          .toStdString());
}

TEST_P(Schreibfehler, ExportLaesstDieZieldateiUnveraendert)
{
    // Something to export beyond the size limit.
    fenster->C_MItem_URLabfrage->trigger();
    // Run outside the child, so vetlon.ini has more than 64 bytes of settings to export before the
    // blocked export starts.
    ASSERT_GT(inhalt("vetlon.ini").size(), 64);
    const QStringList texte =
        gesperrt([&] { fenster->einstellungen.einstellungenExportieren(pfad("export.ini")); });
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte[0].toStdString(), (QStringLiteral("A C H T U N G ! ! !\r\rBeim Exportieren der "
                                                      "Vetloneinstellungen ist der folgende Fehler aufgetreten: ")
                                       + grund() + u'.')
                                          .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Sperren, Schreibfehler,
                         ::testing::Values(Schreibsperre::Dateigroesse, Schreibsperre::KeinSchreibrecht),
                         [](const ::testing::TestParamInfo<Schreibsperre>& i) {
                             // Gives the parameterised tests a readable suffix, "Dateigroesse" or
                             // "KeinSchreibrecht", in place of an index.
                             return i.param == Schreibsperre::Dateigroesse ? "Dateigroesse" : "KeinSchreibrecht";
                         });

} // namespace
} // namespace vetlon
