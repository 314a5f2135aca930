/*
 * Tests how IniDokument loads, reads, writes and saves settings files. Each test either builds a
 * document from a list of lines or loads a file in a temporary directory. It then changes values
 * with schreiben and checks lesen, hat, zeilen or the saved file. Saving goes through a
 * QtDateischreiber, and inhalt reads the result back as raw bytes, so line ends, encoding and
 * byte-order marks are compared exactly.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/inidokument.h"

using namespace vetlon;

namespace {

// Reads the file as undecoded bytes; if the open fails the result is empty and the comparison that
// uses it fails.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// New sections are appended in the order they are first written, and new keys go to the end of
// their own section even when another section was written in between.
TEST(IniDokument, NeueAbschnitteUndSchluesselInDerReihenfolgeIhresErstenSchreibens)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString pfad = dir.filePath("vetlon.ini");
    IniDokument ini;
    ASSERT_TRUE(ini.laden(pfad).ok);  // missing file: empty, no error
    ini.schreiben("Haupt", "Top", "10");
    ini.schreiben("Alarm", "AlarmMinuten ", "5");
    ini.schreiben("Haupt", "Left", "20");
    ini.schreiben("haupt", "TOP", "-3");  // names compare case-insensitively
    ini.schreiben("Alarm", "Text", "a\r\nb");
    ASSERT_TRUE(ini.speichern(schreiber, pfad).ok);
    // Lines end in CR LF. The rewritten key keeps its first spelling "Top". The trailing blank of
    // "AlarmMinuten " is kept, and the CR LF inside the value became a single blank.
    EXPECT_EQ(inhalt(pfad), QByteArray("[Haupt]\r\nTop=-3\r\nLeft=20\r\n[Alarm]\r\nAlarmMinuten =5\r\nText=a b\r\n"));
}

// A trailing blank is part of the key, so "AlarmMinuten " and "AlarmMinuten" are different keys.
TEST(IniDokument, SchluesselMitUndOhneBlankAmEnde)
{
    IniDokument mit({"[Alarm]", "AlarmMinuten =7"});
    EXPECT_EQ(mit.lesen("Alarm", "AlarmMinuten "), "7");
    EXPECT_FALSE(mit.hat("Alarm", "AlarmMinuten"));

    IniDokument ohne({"[Alarm]", "AlarmMinuten=7"});
    EXPECT_FALSE(ohne.hat("Alarm", "AlarmMinuten "));
    EXPECT_EQ(ohne.lesen("Alarm", "AlarmMinuten ", "0"), "0");
}

// Values are trimmed when read, but lines that are not changed stay as they were, including
// comments, text without '=' and blank lines.
TEST(IniDokument, WerteGetrimmtUnbekannteZeilenBleiben)
{
    IniDokument ini({"; Kommentar", "[Anzeige]", "  Bildpfad =  /x/y.jpg  ", "irgendwas", "", "[Fremd]", "a=1"});
    EXPECT_EQ(ini.lesen("ANZEIGE", "Bildpfad "), "/x/y.jpg");
    EXPECT_EQ(ini.lesen("Anzeige", "fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.lesen("Nirgends", "a", "v"), "v");
    ini.schreiben("Anzeige", "Neu", "1");
    ini.schreiben("fremd", "A", "2");  // the key keeps its spelling in the file
    // "Neu=1" is placed after the last non-blank line of its section, so the blank line before
    // "[Fremd]" still separates the sections; "a=1" becomes "a=2" under its own spelling.
    EXPECT_EQ(ini.zeilen(), (QStringList{"; Kommentar", "[Anzeige]", "  Bildpfad =  /x/y.jpg  ", "irgendwas", "Neu=1",
                                         "", "[Fremd]", "a=2"}));
}

// A section name stored in a single-byte encoding must keep that encoding through two saves and
// still match a differently cased name.
TEST(IniDokument, Windows1252AbschnittUeberstehtAndereSchreibvorgaenge)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString pfad = dir.filePath("vetlon.ini");
    const QString fixture = QStringLiteral(VETLON_TESTDATA "/einstellungen/pruefliste.ini");
    ASSERT_TRUE(QFile::copy(fixture, pfad));
    const QByteArray vorher = inhalt(pfad);
    ASSERT_TRUE(vorher.contains("[Pr\xFC" "fliste]\r\n"));

    IniDokument ini;
    ASSERT_TRUE(ini.laden(pfad).ok);
    EXPECT_EQ(ini.lesen(QStringLiteral("Prüfliste"), "Font.Name"), "Courier New");
    ini.schreiben("Haupt", "Top", "5");
    ASSERT_TRUE(ini.speichern(schreiber, pfad).ok);

    IniDokument wieder;
    ASSERT_TRUE(wieder.laden(pfad).ok);
    wieder.schreiben(QStringLiteral("PRÜFLISTE"), "Font.Size", "12");
    ASSERT_TRUE(wieder.speichern(schreiber, pfad).ok);
    const QByteArray nachher = inhalt(pfad);
    EXPECT_FALSE(nachher.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(nachher.contains("[Pr\xFC" "fliste]\r\nFont.Name=Courier New\r\nFont.Size=12\r\n"));
    // Only one header exists, so "PRÜFLISTE" found the existing section instead of adding a second
    // one.
    EXPECT_EQ(nachher.count("fliste]"), 1);
}

// A settings file saved as UTF-8 (with or without a mark) is written back as it came: a value
// written changes its own line only.
TEST(IniDokument, Utf8BleibtUtf8)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString pfad = dir.filePath("vetlon.ini");
    // Runs once without and once with the three-byte UTF-8 mark; the trace shows 0 or 3.
    for (const QByteArray& marke : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(marke.size());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(marke + "[Pr\xC3\xBC" "fliste]\r\nFont.Name=Courier New\r\n[Haupt]\r\nTop=1\r\n");
        f.close();
        IniDokument ini;
        ASSERT_TRUE(ini.laden(pfad).ok);
        EXPECT_EQ(ini.lesen(QStringLiteral("Prüfliste"), "Font.Name"), "Courier New");
        ini.schreiben("Haupt", "Top", "5");
        ini.schreiben("Haupt", "Bild", QStringLiteral("/home/jürgen/Bilder"));
        ASSERT_TRUE(ini.speichern(schreiber, pfad).ok);
        // The mark is kept exactly as it was, and the new value's "ü" is written as its two UTF-8
        // bytes.
        EXPECT_EQ(inhalt(pfad), marke + "[Pr\xC3\xBC" "fliste]\r\nFont.Name=Courier New\r\n[Haupt]\r\nTop=5\r\n"
                                        "Bild=/home/j\xC3\xBCrgen/Bilder\r\n");
    }
}
