// A private appointment file stays private: the editor's save with its backup and the writes
// of the settings file give no other user of the machine a file to read, not even for a moment.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "editing/editor.h"
#include "support/dateirechte.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

class Dateirechte : public FensterTest {
protected:
    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    static void privat(const QString& datei) { ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0600), 0); }

    // Notes every file of the data folder, written or still being written, that others may read.
    void beobachten()
    {
        schreiber.fehler = [this](const QString&) {
            for (const QString& d : fuerAndereOffen(ordner.path()))
                if (!offen.contains(d))
                    offen << d;
            return QString();
        };
    }

    QStringList offen;
};

TEST_F(Dateirechte, SicherungUndEinstellungenBleibenPrivat)
{
    const Umask umask(022);
    ASSERT_TRUE(beispieldateiAnlegen());
    privat(pfad("vetlon.dat"));
    auto h = gezeigtesFenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    h->C_PSBT_Vetloneditor->click();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_TRUE(e);
    // The settings file as its user made it: private.
    e->C_MItem_Cursor->trigger();
    ASSERT_TRUE(QFile::exists(pfad("vetlon.ini")));
    privat(pfad("vetlon.ini"));
    ASSERT_TRUE(fuerAndereOffen(ordner.path()).isEmpty()) << fuerAndereOffen(ordner.path()).join(u',').toStdString();
    beobachten();

    // A key typed on an entry, saved with Ctrl+S: the old file becomes the backup.
    QPlainTextEdit* t = e->C_RE_Vetlon;
    const int zeile = int(e->zeilen().indexOf(QStringLiteral("14.12.1996 Anna Berger")));
    ASSERT_GT(zeile, 8);
    QTextCursor c(t->document()->findBlockByNumber(zeile));
    c.movePosition(QTextCursor::EndOfBlock);
    t->setTextCursor(c);
    QApplication::setActiveWindow(e);  // as the user's click on the editor makes it
    QTest::keyClick(t, Qt::Key_Exclam);
    QTest::keyClick(t, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(pfad("vetlon.bak")));
    EXPECT_EQ(schreiber.schreibvorgaenge(QStringLiteral("vetlon.bak")), 1);
    EXPECT_EQ(dateimodus(pfad("vetlon.bak")), 0600);
    EXPECT_EQ(dateimodus(pfad("vetlon.dat")), 0600);

    // A settings write keeps the settings file private.
    const int geschrieben = schreiber.schreibvorgaenge(QStringLiteral("vetlon.ini"));
    e->C_MItem_Cursor->trigger();
    EXPECT_GT(schreiber.schreibvorgaenge(QStringLiteral("vetlon.ini")), geschrieben);
    EXPECT_EQ(dateimodus(pfad("vetlon.ini")), 0600);

    EXPECT_TRUE(offen.isEmpty()) << offen.join(u',').toStdString();
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
}

// A backup is a copy of the appointment file: a new one takes its mode, under any umask, so a
// file its owner shares with the group has a backup the group can read too.
TEST_F(Dateirechte, NeueSicherungNimmtDieRechteDerVetlondatei)
{
    const Umask umask(077);
    ASSERT_TRUE(beispieldateiAnlegen());
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("vetlon.dat")).constData(), 0640), 0);
    ASSERT_FALSE(QFile::exists(pfad("vetlon.bak")));
    auto h = gezeigtesFenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    h->C_PSBT_Vetloneditor->click();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_TRUE(e);
    QPlainTextEdit* t = e->C_RE_Vetlon;
    QTextCursor c(t->document()->findBlockByNumber(int(e->zeilen().indexOf(QStringLiteral("14.12.1996 Anna Berger")))));
    c.movePosition(QTextCursor::EndOfBlock);
    t->setTextCursor(c);
    QApplication::setActiveWindow(e);
    QTest::keyClick(t, Qt::Key_Exclam);
    QTest::keyClick(t, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(schreiber.schreibvorgaenge(QStringLiteral("vetlon.bak")), 1);
    EXPECT_EQ(dateimodus(pfad("vetlon.bak")), 0640);
    EXPECT_EQ(dateimodus(pfad("vetlon.dat")), 0640);
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
}

} // namespace
} // namespace vetlon
