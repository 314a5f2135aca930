/*
 * Tests the converters for settings values: integers in decimal or hex, optionally clamped to a
 * range; truth values; points in time written as a day number with a fraction; and the sixteen
 * custom colours of the colour dialog. Most checks run a table of texts through the parser, both
 * with and without a default.
 */
#include <gtest/gtest.h>

#include "evaluation/tagnummer.h"
#include "settings/iniwerte.h"

using namespace vetlon;

TEST(IniWerte, GanzzahlenUndWahrheitswerte)
{
    struct Fall {
        const char* text;
        std::optional<int> zahl;
    };
    // Hex is read as a 32-bit pattern, so 0xFF000008 is 4278190088 - 4294967296 = -16777208.
    // Decimal beyond int range and hex beyond 32 bits are rejected. Blanks around the number are
    // allowed; blanks inside it are not.
    const Fall faelle[] = {
        {"42", 42},          {"-7", -7},     {" 12 ", 12},          {"+3", 3},
        {"0x1F", 31},        {"0XfF", 255},  {"0xFF000008", -16777208}, {"-0x10", -16},
        {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"0x100000000", std::nullopt},
        {"", std::nullopt},  {"abc", std::nullopt}, {"12a", std::nullopt}, {"1.5", std::nullopt},
        {"0x", std::nullopt}, {"0xG1", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ganzzahlLesen(QString::fromLatin1(f.text)), f.zahl) << f.text;
        // With a default, every case that has no number gives 99.
        EXPECT_EQ(ganzzahlLesen(QString::fromLatin1(f.text), 99), f.zahl.value_or(99)) << f.text;
    }

    // Within a range: the ends for numbers beyond them, the default only for unreadable text.
    const struct {
        const char* text;
        int zahl;
    } bereich[] = {{"2147483647", 1439}, {"-2147483648", -1439}, {"0x80000000", -1439}, {"1440", 1439},
                   {"-1439", -1439},     {"7", 7},               {"2147483648", 99}, {"x", 99}};
    // "0x80000000" is -2147483648 as a bit pattern and is clamped to -1439. Decimal "2147483648"
    // cannot be read, so it gives the default 99 and is not clamped to 1439.
    for (const auto& f : bereich)
        EXPECT_EQ(ganzzahlLesen(QString::fromLatin1(f.text), 99, -1439, 1439), f.zahl) << f.text;

    EXPECT_EQ(wahrheitText(true), "1");
    EXPECT_EQ(wahrheitText(false), "0");
    // Any readable integer other than zero is true, including -1 and hex; text that is not a
    // number gives the default.
    EXPECT_TRUE(wahrheitLesen("1", false));
    EXPECT_TRUE(wahrheitLesen("-1", false));
    EXPECT_TRUE(wahrheitLesen("0x2", false));
    EXPECT_FALSE(wahrheitLesen("0", true));
    EXPECT_TRUE(wahrheitLesen("ja", true));   // unreadable: the default
    EXPECT_FALSE(wahrheitLesen("", false));
}

TEST(IniWerte, VetlonendeSchreibenUndLesen)
{
    const QDateTime t1301(QDate(2023, 3, 15), QTime(13, 1));
    const int tag = tagAusJMT(2023, 3, 15);
    EXPECT_EQ(tag, 45000);
    EXPECT_EQ(zeitpunktText(t1301, u','), "45000,5423611111");  // 15 significant digits
    EXPECT_EQ(zeitpunktText(t1301, u'.'), "45000.5423611111");
    // An exact midnight is written as the bare day number, with no separator.
    EXPECT_EQ(zeitpunktText(QDateTime(QDate(2023, 3, 15), QTime(0, 0)), u','), "45000");

    struct Fall {
        const char* text;
        int minute;
    };
    // 13:01 written with 15 digits is 13:00:59.99999...; taking whole minutes of that gives 780.
    const Fall faelle[] = {
        {"45000,5423611111", 13 * 60 + 1}, {"45000.5423611111", 13 * 60 + 1}, {"45000", 0},
        {"45000,354166666667", 8 * 60 + 30}, {"44999,999305555556", 23 * 60 + 59}, {"45000,9999999999", 0},
    };
    // Minutes are rounded to the nearest one: 0.354166666667 × 1440 = 510, which is 8:30.
    // 0.9999999999 × 1440 rounds to 1440, which wraps to minute 0.
    for (const Fall& f : faelle) {
        const std::optional<double> w = zeitpunktLesen(QString::fromLatin1(f.text));
        ASSERT_TRUE(w) << f.text;
        EXPECT_EQ(minuteDesTages(*w), f.minute) << f.text;
    }
    // Either ',' or '.' is accepted as the decimal separator, but not both together; "inf" is
    // rejected as well.
    EXPECT_FALSE(zeitpunktLesen(""));
    EXPECT_FALSE(zeitpunktLesen("gestern"));
    EXPECT_FALSE(zeitpunktLesen("45.000,5"));
    EXPECT_FALSE(zeitpunktLesen("inf"));
}

TEST(IniWerte, Benutzerfarben)
{
    // Index 0–15 selects the letter A–P, followed by six hex digits; a value wider than 24 bits is
    // not accepted when read.
    EXPECT_EQ(benutzerfarbeEintrag(0, 0xB0FFFF), "ColorA=B0FFFF");
    EXPECT_EQ(benutzerfarbeEintrag(15, 0x0000FF), "ColorP=0000FF");
    EXPECT_EQ(benutzerfarbeWert("ColorC=0080ff"), 0x0080FF);
    EXPECT_FALSE(benutzerfarbeWert("ColorB=FFFFFFFF"));
    EXPECT_FALSE(benutzerfarbeWert("Unsinn"));

    IniDokument ini;
    QStringList eintraege;
    for (int i = 0; i < 16; ++i)
        eintraege << benutzerfarbeEintrag(i, 0x102030 + i);
    benutzerfarbenSchreiben(ini, eintraege);
    EXPECT_EQ(ini.lesen("Farbdialog", "0"), "ColorA=102030");  // written, but never read back
    const QStringList gelesen = benutzerfarbenLesen(ini);
    ASSERT_EQ(gelesen.size(), 16);
    // Slot 0 always reads back as B0FFFF; slots 1–15 come back as they were written.
    EXPECT_EQ(gelesen.at(0), "ColorA=B0FFFF");
    EXPECT_EQ(gelesen.mid(1), eintraege.mid(1));
    EXPECT_EQ(benutzerfarbenLesen(IniDokument()).at(5), "ColorF=FFFFFFFF");
}
