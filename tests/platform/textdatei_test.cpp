#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/textdatei.h"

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

TEST(Textdatei, SicheresSchreibenErsetztGanz)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("x.dat");
    ASSERT_TRUE(textdateiSchreiben(pfad, {"eins", "zwei"}).ok);
    ASSERT_TRUE(textdateiSchreiben(pfad, {"drei"}).ok);
    const Leseergebnis r = textdateiLesen(pfad);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.zeilen, QStringList{"drei"});
}
