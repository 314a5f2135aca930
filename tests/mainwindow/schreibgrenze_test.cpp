// The editor's text would make vetlon.dat larger than the program reads: the writer refuses it
// before writing, and the editor says why, keeps the text and leaves every file as it was.
// (The writer's own refusal is tested with its bound in tests/platform; a text of 256 MB in the
// editor would cost more than a test may.)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "editing/editor.h"
#include "platform/dateischreiber.h"
#include "support/fenstertest.h"

namespace vetlon {
namespace {

class Schreibgrenze : public FensterTest {
protected:
    QString pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
    QByteArray inhalt(const char* name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
};

TEST_F(Schreibgrenze, EditorSpeichertNichtsUeberDerGrenzeUndSagtWarum)
{
    ASSERT_TRUE(beispieldateiAnlegen());
    auto h = gezeigtesFenster();
    ASSERT_TRUE(h->engine().V_BL_DateiGeladen);
    h->C_PSBT_Vetloneditor->click();
    TC_FORM_Editor* e = h->vetloneditor;
    ASSERT_TRUE(e);
    const QByteArray vorher = inhalt("vetlon.dat");
    const QStringList namenVorher = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);

    QPlainTextEdit* t = e->C_RE_Vetlon;
    const int zeile = int(e->zeilen().indexOf(QStringLiteral("14.12.1996 Anna Berger")));
    ASSERT_GT(zeile, 0);
    QTextCursor c(t->document()->findBlockByNumber(zeile));
    c.movePosition(QTextCursor::EndOfBlock);
    t->setTextCursor(c);
    QApplication::setActiveWindow(e);
    QTest::keyClick(t, Qt::Key_Exclam);

    // The writer refuses vetlon.dat as it refuses a text beyond its bound.
    schreiber.fehler = [](const QString& p) {
        return p.endsWith(QStringLiteral("/vetlon.dat")) ? zuGrossZumSchreiben(p) : QString();
    };
    const QString erwartet = QString::fromUtf8(
        "A C H T U N G ! ! !\r\rDie Vetlondatei vetlon.dat wurde nicht gespeichert, denn sie wäre größer als 256 MB "
        "und könnte dann nicht mehr geladen werden.\rDer Text bleibt im Vetloneditor; bitte kürzen Sie ihn und "
        "speichern Sie erneut.");
    // Twice: the file is still the one the editor loaded, so the second save asks nothing either.
    for (int versuch = 0; versuch < 2; ++versuch) {
        SCOPED_TRACE(versuch);
        meldungen.boxen.clear();
        QTest::keyClick(t, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(meldungen.boxen.size(), 1) << meldungen.texte().join(u'|').toStdString();
        EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
        EXPECT_EQ(meldungen.boxen[0].text, erwartet);
        EXPECT_EQ(inhalt("vetlon.dat"), vorher);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), namenVorher);
        EXPECT_TRUE(e->zeilen().contains(QStringLiteral("14.12.1996 Anna Berger!")));
        EXPECT_TRUE(e->C_MItem_speichern->isEnabled());
    }

    // Shortened to what the writer takes, it saves without a word.
    schreiber.fehler = {};
    meldungen.boxen.clear();
    QTest::keyClick(t, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
    EXPECT_TRUE(inhalt("vetlon.dat").contains("14.12.1996 Anna Berger!\r\n"));
    EXPECT_FALSE(e->C_MItem_speichern->isEnabled());
}

} // namespace
} // namespace vetlon
