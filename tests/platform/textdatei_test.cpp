#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "platform/textdatei.h"
#include "support/testschreiber.h"

using namespace vetlon;

TEST(Textdatei, ZeilenendenCrLfUndCrLf)
{
    EXPECT_EQ(textZeilen("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(textZeilen("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_TRUE(textZeilen("").isEmpty());
}

TEST(Textdatei, Windows1252UndUtf8MitBom)
{
    EXPECT_EQ(textKodieren({"Prüfung"}), QByteArray("Pr\xFC" "fung\r\n"));
    EXPECT_EQ(textKodieren({"Käse €"}), QByteArray("K\xE4se \x80\r\n"));
    const QByteArray utf8 = textKodieren({QString::fromUtf8("Łódź")});
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(textZeilen(utf8), QStringList{QString::fromUtf8("Łódź")});
    EXPECT_EQ(textZeilen(QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10)), (QStringList{"a", "b"}));
    EXPECT_EQ(textZeilen(QByteArray("\xFE\xFF\0a\0\n\0b", 8)), (QStringList{"a", "b"}));
}

// A first line that begins like a byte-order mark in Windows-1252 must not be read back as
// UTF-8 or UTF-16 text.
TEST(Textdatei, AnfangWieBytereihenfolgemarkeBleibtErhalten)
{
    for (const char* anfang : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
        const QStringList zeilen{QString::fromLatin1(anfang) + QStringLiteral("Vetlon"), QStringLiteral("zwei")};
        EXPECT_EQ(textZeilen(textKodieren(zeilen)), zeilen) << anfang;
    }
    // Zero characters in every other place look like UTF-16 without a mark.
    const QStringList nullen{QString::fromLatin1("a\0b\0c\0", 6)};
    EXPECT_EQ(textZeilen(textKodieren(nullen)), nullen);
}

// UTF-16 saved without a byte-order mark is read as UTF-16, in either byte order.
TEST(Textdatei, Utf16OhneBytereihenfolgemarke)
{
    const QString text = QString::fromUtf8("[Ferien]\r\nBundesland=3\r\nGrüße=Łódź\r\n");
    QByteArray le, be;
    for (QChar c : text) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const QStringList erwartet{"[Ferien]", "Bundesland=3", QString::fromUtf8("Grüße=Łódź")};
    EXPECT_EQ(textZeilen(le), erwartet);
    EXPECT_EQ(textZeilen(be), erwartet);
    // Half a surrogate pair in a broken file reads as U+FFFD and is written back as such.
    const QStringList halb = textZeilen(QByteArray("\xFF\xFE" "a\0\x00\xD8" "b\0", 8));
    EXPECT_EQ(halb, QStringList{QStringLiteral("a\uFFFDb")});
    EXPECT_EQ(textZeilen(textKodieren(halb)), halb);
}

TEST(Textdatei, SicheresSchreibenErsetztGanz)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("x.dat");
    QtDateischreiber schreiber;
    ASSERT_TRUE(textdateiSchreiben(schreiber, pfad, {"eins", "zwei"}).ok);
    ASSERT_TRUE(textdateiSchreiben(schreiber, pfad, {"drei"}).ok);
    const Leseergebnis r = textdateiLesen(pfad);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.zeilen, QStringList{"drei"});
}

// The stand of what was read or written tells a later write whether another program changed the
// file meanwhile: a change that keeps the size counts, the same bytes written again do not.
TEST(Textdatei, StandErkenntJedeAenderungDerBytes)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("x.dat");
    QtDateischreiber schreiber;
    const Schreibergebnis geschrieben = textdateiSchreiben(schreiber, pfad, {"Termin 1", "Termin 2"});
    ASSERT_TRUE(geschrieben.ok);
    const Leseergebnis gelesen = textdateiLesen(pfad);
    ASSERT_TRUE(gelesen.ok);
    EXPECT_EQ(gelesen.stand, geschrieben.stand);
    EXPECT_FALSE(inzwischenGeaendert(pfad, gelesen.stand));

    ASSERT_TRUE(textdateiSchreiben(schreiber, pfad, {"Termin 2", "Termin 1"}).ok);   // same size
    EXPECT_TRUE(inzwischenGeaendert(pfad, gelesen.stand));
    ASSERT_TRUE(textdateiSchreiben(schreiber, pfad, {"Termin 1", "Termin 2"}).ok);
    EXPECT_FALSE(inzwischenGeaendert(pfad, gelesen.stand));

    ASSERT_TRUE(QFile::remove(pfad));
    EXPECT_TRUE(inzwischenGeaendert(pfad, gelesen.stand));
    EXPECT_FALSE(inzwischenGeaendert(pfad, Dateistand{}));   // nothing read: nothing to compare
}

// Every byte of Windows-1252 (the five unassigned ones included) comes back unchanged.
TEST(Textdatei, Windows1252RundreiseAllerZeichen)
{
    QByteArray alle;
    for (int b = 0x20; b <= 0xFF; ++b)
        alle.append(char(b));
    const QStringList zeilen = textZeilen(alle + "\r\n" + alle);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].size(), alle.size());
    EXPECT_EQ(zeilen[0].at(0x80 - 0x20), QChar(0x20AC));   // the euro sign
    EXPECT_EQ(textKodieren(zeilen), alle + "\r\n" + alle + "\r\n");
}

// UTF-16 files in either byte order, surrogate pairs included, are read in full; what Windows-1252
// cannot hold is written as UTF-8 with a byte-order mark and reads back the same.
TEST(Textdatei, Utf16UndUtf8Rundreise)
{
    const QStringList text{QString::fromUtf8("Geburtstage: Zoë"), QString::fromUtf8("01.02.1990 Łukasz 🎂"), "@ E N D E"};
    const QString verbunden = text.join("\r\n") + "\r\n";
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : verbunden) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        le.append(lo).append(hi);
        be.append(hi).append(lo);
    }
    EXPECT_EQ(textZeilen(le), text);
    EXPECT_EQ(textZeilen(be), text);

    const QByteArray utf8 = textKodieren(text);
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(utf8.endsWith("@ E N D E\r\n"));
    EXPECT_EQ(textZeilen(utf8), text);

    // Without a byte-order mark, valid UTF-8 is UTF-8; one byte that is not makes it Windows-1252.
    EXPECT_EQ(textZeilen("Gr\xC3\xB6\xC3\x9F" "e"), QStringList{QString::fromUtf8("Größe")});
    EXPECT_EQ(textZeilen("Gr\xC3\xB6\xC3\x9F" "e\r\nK\xE4se"),
              (QStringList{QString::fromUtf8("GrÃ¶ÃŸe"), QString::fromUtf8("Käse")}));
}

// A file is written back in the encoding it was read in: the lines nobody touched keep their
// bytes, a new line comes in the same encoding.
TEST(Textdatei, JedeKodierungBleibtBeimZurueckschreiben)
{
    const QString neu = QString::fromUtf8("Prüfung ä");
    struct Fall {
        const char* name;
        QByteArray bytes;
        Textkodierung kodierung;
        QByteArray neueZeile;   // `neu` with its line end, as the file's encoding writes it
    };
    const Fall faelle[] = {
        {"Windows-1252", "W\xF6" "chentlich:\r\nBlumen gie\xDF" "en\r\n", Textkodierung::Windows1252,
         "Pr\xFC" "fung \xE4\r\n"},
        {"ASCII", "Geburtstage:\r\n@ E N D E\r\n", Textkodierung::Windows1252, "Pr\xFC" "fung \xE4\r\n"},
        {"UTF-8 ohne Marke", "W\xC3\xB6" "chentlich:\r\nBlumen gie\xC3\x9F" "en\r\n", Textkodierung::Utf8,
         "Pr\xC3\xBC" "fung \xC3\xA4\r\n"},
        {"UTF-8 mit Marke", "\xEF\xBB\xBFW\xC3\xB6" "chentlich:\r\n", Textkodierung::Utf8MitMarke,
         "Pr\xC3\xBC" "fung \xC3\xA4\r\n"},
        {"UTF-8 ungültig", "Gr\xC3\xB6\xC3\x9F" "e\r\nK\xE4se\r\n", Textkodierung::Windows1252,
         "Pr\xFC" "fung \xE4\r\n"},
        {"UTF-16 LE mit Marke", QByteArray("\xFF\xFEW\0\xF6\0\r\0\n\0", 10), Textkodierung::Utf16LEMitMarke,
         QByteArray("P\0r\0\xFC\0" "f\0u\0n\0g\0 \0\xE4\0\r\0\n\0", 22)},
        {"UTF-16 BE mit Marke", QByteArray("\xFE\xFF\0W\0\xF6\0\r\0\n", 10), Textkodierung::Utf16BEMitMarke,
         QByteArray("\0P\0r\0\xFC\0" "f\0u\0n\0g\0 \0\xE4\0\r\0\n", 22)},
        {"UTF-16 LE ohne Marke", QByteArray("W\0o\0c\0h\0e\0\r\0\n\0", 14), Textkodierung::Utf16LE,
         QByteArray("P\0r\0\xFC\0" "f\0u\0n\0g\0 \0\xE4\0\r\0\n\0", 22)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Textkodierung k = Textkodierung::Windows1252;
        QStringList zeilen = textZeilen(f.bytes, &k);
        EXPECT_EQ(k, f.kodierung);
        EXPECT_EQ(textkodierungErkennen(f.bytes), f.kodierung);
        EXPECT_EQ(textKodieren(zeilen, k), f.bytes);
        zeilen << neu;
        EXPECT_EQ(textKodieren(zeilen, k), f.bytes + f.neueZeile);
        EXPECT_EQ(k, f.kodierung);
        EXPECT_EQ(textZeilen(textKodieren(zeilen, k)), zeilen);
    }
}

// What the file's encoding cannot hold, or what would be read back in another encoding, moves
// the whole file to UTF-8 with a mark, for good.
TEST(Textdatei, WasDieKodierungNichtHaeltWirdUtf8MitMarke)
{
    const QStringList polnisch{QString::fromUtf8("Blumen gießen"), QString::fromUtf8("Łódź")};
    Textkodierung k = Textkodierung::Windows1252;
    const QByteArray bytes = textKodieren(polnisch, k);
    EXPECT_EQ(k, Textkodierung::Utf8MitMarke);
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF" "Blumen gie\xC3\x9F" "en\r\n\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n"));
    EXPECT_EQ(textKodieren({QStringLiteral("nur ASCII")}, k), QByteArray("\xEF\xBB\xBFnur ASCII\r\n"));

    // UTF-8 without a mark holds everything and stays so, also when only ASCII is left.
    k = Textkodierung::Utf8;
    EXPECT_EQ(textKodieren(polnisch, k), bytes.mid(3));
    EXPECT_EQ(textKodieren({QStringLiteral("nur ASCII")}, k), QByteArray("nur ASCII\r\n"));
    EXPECT_EQ(k, Textkodierung::Utf8);

    // Windows-1252 text whose bytes happen to be valid UTF-8 would come back as other letters.
    const QStringList mojibake{QString::fromUtf8("GrÃ¶ÃŸe")};
    k = Textkodierung::Windows1252;
    const QByteArray b = textKodieren(mojibake, k);
    EXPECT_EQ(k, Textkodierung::Utf8MitMarke);
    EXPECT_EQ(textZeilen(b), mojibake);
}

TEST(Textdatei, FehlertexteSindDeutsch)
{
    QTemporaryDir dir;
    const Leseergebnis fehlt = textdateiLesen(dir.filePath("fehlt.dat"));
    EXPECT_FALSE(fehlt.ok);
    EXPECT_EQ(fehlt.fehler, "Die Datei " + dir.filePath("fehlt.dat") + " wurde nicht gefunden");

    ASSERT_TRUE(QDir().mkpath(dir.filePath("ordner.dat")));
    const Leseergebnis ordner = textdateiLesen(dir.filePath("ordner.dat"));
    EXPECT_FALSE(ordner.ok);
    EXPECT_EQ(ordner.fehler, "Der Pfad " + dir.filePath("ordner.dat") + " ist ein Ordner und keine Datei");
    QtDateischreiber schreiber;
    EXPECT_FALSE(textdateiSchreiben(schreiber, dir.filePath("ordner.dat"), {"x"}).ok);

    const Schreibergebnis ohneOrdner = textdateiSchreiben(schreiber, dir.filePath("gibtsnicht/x.dat"), {"x"});
    EXPECT_FALSE(ohneOrdner.ok);
    EXPECT_EQ(ohneOrdner.fehler, "Der Ordner " + dir.filePath("gibtsnicht") + " wurde nicht gefunden");
}

// Whichever step fails (creating the temporary file, writing it, putting it in place), the
// reason comes back and the file stays as it was.
TEST(Textdatei, SchreibfehlerLaesstDieDateiUnberuehrt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("x.dat");
    Testschreiber schreiber;
    ASSERT_TRUE(textdateiSchreiben(schreiber, pfad, {"alt"}).ok);
    for (const int fehlschritt : {1, 2, 3}) {
        SCOPED_TRACE(fehlschritt);
        int schritt = 0;
        schreiber.fehler = [&](const QString&) {
            return ++schritt == fehlschritt ? QStringLiteral("Datenträger voll") : QString();
        };
        const Schreibergebnis r = textdateiSchreiben(schreiber, pfad, {"neu"});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fehler, QString::fromUtf8("Datenträger voll"));
        EXPECT_EQ(textdateiLesen(pfad).zeilen, QStringList{"alt"});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.dat"});   // no temporary file left
    }
}

// UTF-16 without a mark that lost its last byte is still UTF-16: every whole character reads
// as it was, the half one as U+FFFD, and the text is written back in UTF-16 again.
TEST(Textdatei, UmEinByteGekuerztesUtf16BleibtUtf16)
{
    const QString text = QString::fromUtf8("Geburtstage:\r\n01.02.1990 Łukasz\r\n@ E N D E\r\n");
    struct Fall {
        const char* name;
        bool le;
        Textkodierung kodierung;
    } faelle[] = {{"LE", true, Textkodierung::Utf16LE}, {"BE", false, Textkodierung::Utf16BE}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QByteArray ganz;
        for (QChar c : text) {
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            f.le ? ganz.append(lo).append(hi) : ganz.append(hi).append(lo);
        }
        const QByteArray gekuerzt = ganz.chopped(1);
        Textkodierung k = Textkodierung::Windows1252;
        const QStringList zeilen = textZeilen(gekuerzt, &k);
        EXPECT_EQ(k, f.kodierung);
        EXPECT_EQ(zeilen, (QStringList{"Geburtstage:", QString::fromUtf8("01.02.1990 Łukasz"), "@ E N D E",
                                       QStringLiteral("\uFFFD")}));
        const QByteArray zurueck = textKodieren(zeilen, k);
        EXPECT_EQ(k, f.kodierung);
        EXPECT_TRUE(zurueck.startsWith(ganz)) << zurueck.toHex(' ').toStdString();
        EXPECT_EQ(textZeilen(zurueck), zeilen);
    }
}

// Zero bytes in a file that has no mark and is no UTF-16 leave its encoding unknown: the file
// is not read, and stays as it is. A text that holds a zero character is written so that it
// can be read back: as UTF-8 with a mark.
TEST(Textdatei, NullbytesOhneKodierungWerdenNichtGelesen)
{
    QTemporaryDir dir;
    QtDateischreiber schreiber;
    using namespace std::string_literals;
    for (const std::string& bytes : {"Geburtstage:\r\n01.02.1990 Anna\0\r\n"s, "Gr\xC3\xB6\xC3\x9F" "e\0\r\n"s}) {
        const QString pfad = dir.filePath("vetlon.dat");
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromStdString(bytes));
        f.close();
        const Leseergebnis r = textdateiLesen(pfad);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.zeilen.isEmpty());
        EXPECT_EQ(r.fehler, QStringLiteral("Die Datei %1 enthält Nullbytes und ist in keiner lesbaren Textkodierung "
                                           "(Windows-1252, UTF-8 oder UTF-16) gespeichert")
                                .arg(QDir::toNativeSeparators(pfad)));
    }

    const QStringList mitNull{QString::fromLatin1("Anna\0Bert", 9)};
    for (Textkodierung k : {Textkodierung::Windows1252, Textkodierung::Utf8}) {
        const QString pfad = dir.filePath("null.dat");
        ASSERT_TRUE(textdateiSchreiben(schreiber, pfad, mitNull, k).ok);
        EXPECT_EQ(k, Textkodierung::Utf8MitMarke);
        const Leseergebnis r = textdateiLesen(pfad);
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        EXPECT_EQ(r.zeilen, mitNull);
    }
}
