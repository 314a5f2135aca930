// The faces that draw and print the fonts from the settings.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QColor>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "platform/gui/schriften.h"
#include "platform/gui/schriftname.h"
#include "platform/gui/schriftsystem.h"

namespace vetlon {
namespace {

const QString kText = QStringLiteral("Ausnahmetage für wiederholende Vetlone 19.00");

QFont schrift(const QString& familie, int punkte, bool fett)
{
    QFont f(familie);
    f.setPointSize(punkte);
    f.setBold(fett);
    return f;
}

// Dark pixels: the ink of dark text on a light ground (a light item highlight does not count).
int tinte(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += QColor(bild.pixel(x, y)).lightness() < 160 ? 1 : 0;
    return n;
}

int tinte(const QFont& f)
{
    QImage bild(400, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(bild.rect(), Qt::AlignCenter, kText);
    p.end();
    return tinte(bild);
}

class Schriften : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program registers the bitmap face at start; without it there is nothing to show.
        if (!QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
            GTEST_SKIP() << "MS Sans Serif (fonts-wine) is not installed";
    }
    const QFont bitmapFett = schrift(QStringLiteral("MS Sans Serif"), 10, true);
    const QFont bitmap = schrift(QStringLiteral("MS Sans Serif"), 10, false);
};

TEST_F(Schriften, BitmapschriftOhneFettWirdFettGezeichnet)
{
    ASSERT_FALSE(skalierbar(bitmapFett));
    const QFont gezeichnet = zeichenschrift(bitmapFett);
    EXPECT_TRUE(skalierbar(gezeichnet));
    EXPECT_TRUE(gezeichnet.bold());
    EXPECT_EQ(gezeichnet.pointSize(), 10);
    EXPECT_GT(tinte(gezeichnet), tinte(bitmap) * 6 / 5);

    // What the face has, and a scalable face with a bold of its own, draws as it is.
    EXPECT_EQ(zeichenschrift(bitmap), bitmap);
    const QFont liberation = schrift(QStringLiteral("Liberation Sans"), 10, true);
    EXPECT_EQ(zeichenschrift(liberation), liberation);
}

// A face whose bold has the strokes of its regular face (the Tahoma of fonts-wine) is drawn bold
// in another face.
TEST_F(Schriften, FettOhneFetteStricheWirdFettGezeichnet)
{
    for (const int punkte : {8, 10, 12}) {
        const QFont fett = schrift(QStringLiteral("Tahoma"), punkte, true);
        EXPECT_GT(tinte(zeichenschrift(fett)), tinte(schrift(QStringLiteral("Tahoma"), punkte, false)) * 6 / 5) << punkte;
    }
    EXPECT_EQ(zeichenschrift(schrift(QStringLiteral("Tahoma"), 10, false)), schrift(QStringLiteral("Tahoma"), 10, false));
}

TEST_F(Schriften, StandardschriftIstSkalierbarInGroesseUndStil)
{
    const QFont s = standardschrift(bitmapFett);
    EXPECT_TRUE(skalierbar(s));
    EXPECT_EQ(s.pointSize(), 10);
    EXPECT_TRUE(s.bold());
}

TEST_F(Schriften, TextfelderUndListenZeichnenFettUndBehaltenIhreSchrift)
{
    QPlainTextEdit text;
    zeichenschriftVerwenden(&text);
    text.setPlainText(kText);
    text.resize(400, 60);
    text.setFont(bitmap);
    const int normal = tinte(text.viewport()->grab().toImage());
    text.setFont(bitmapFett);
    EXPECT_EQ(text.font(), bitmapFett);   // what the settings store
    EXPECT_GT(tinte(text.viewport()->grab().toImage()), normal * 6 / 5);

    QListWidget liste;
    zeichenschriftVerwenden(&liste);
    liste.addItem(kText);
    liste.resize(400, 60);
    liste.show();   // a list lays its items out when it is shown
    liste.setFont(bitmap);
    QCoreApplication::processEvents();
    const int listeNormal = tinte(liste.viewport()->grab().toImage());
    liste.setFont(bitmapFett);
    QCoreApplication::processEvents();
    EXPECT_EQ(liste.font(), bitmapFett);
    EXPECT_GT(tinte(liste.viewport()->grab().toImage()), listeNormal * 6 / 5);
}

} // namespace
} // namespace vetlon

namespace vetlon {
namespace {

// The names the windows and the skins use, each a face of its own with its styles, as the
// program registers them at start (the test programs start as the program does).
TEST(Ersatzschriften, TragenDieNamenDerSchriftenDieSieVertreten)
{
    if (schriftdateien(QStringLiteral("Liberation Serif")).isEmpty())
        GTEST_SKIP() << "Liberation (fonts-liberation) is not installed";
    for (const char* name : {"Times New Roman", "Arial", "Courier New"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFontDatabase::families().contains(QLatin1String(name)));
        for (const bool fett : {false, true}) {
            QFont f(QLatin1String(name), 12);
            f.setBold(fett);
            f.setItalic(fett);
            const QFontInfo info(f);
            EXPECT_EQ(info.family(), QLatin1String(name));
            EXPECT_EQ(info.bold(), fett);
            EXPECT_EQ(info.italic(), fett);
            EXPECT_TRUE(skalierbar(f));
        }
    }
    // The face under the new name draws as the one it was copied from.
    const QString text = QStringLiteral("Heute (Sonntag) ist der 3. Advent.");
    EXPECT_EQ(QFontMetrics(QFont(QStringLiteral("Times New Roman"), 12)).horizontalAdvance(text),
              QFontMetrics(QFont(QStringLiteral("Liberation Serif"), 12)).horizontalAdvance(text));
}

TEST(Ersatzschriften, NurEineSchriftdateiBekommtEinenNeuenNamen)
{
    const QStringList dateien = schriftdateien(QStringLiteral("Liberation Sans"));
    if (dateien.isEmpty())
        GTEST_SKIP() << "Liberation (fonts-liberation) is not installed";
    QFile f(dateien.first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray schrift = f.readAll();
    EXPECT_FALSE(mitFamilienname(schrift, QStringLiteral("Vetlon Probe")).isEmpty());
    EXPECT_TRUE(mitFamilienname(schrift, QString()).isEmpty());
    EXPECT_TRUE(mitFamilienname(schrift.left(200), QStringLiteral("Vetlon Probe")).isEmpty());  // its tables cut off
    EXPECT_TRUE(mitFamilienname(QByteArray("[Haupt]\r\nFont.Name=Arial\r\n"), QStringLiteral("Vetlon Probe")).isEmpty());
    EXPECT_TRUE(mitFamilienname(QByteArray(), QStringLiteral("Vetlon Probe")).isEmpty());
}

// A stored name counts as installed when a face stands for it: an installed or registered family
// (or a part of one's name), or a face fontconfig gives for the name or an alias of it; not the
// default face that any unknown name gets.
TEST(Ersatzschriften, GespeicherterNameIstInstalliertWennEineSchriftIhnVertritt)
{
    const struct {
        const char* name;
        bool installiert;
    } faelle[] = {
        {"Times New Roman", true}, {"Arial", true},      {"Courier New", true}, {"Tahoma", true},
        {"MS Sans Serif", true},   {"Liberation", true},  // the start of installed names
        {"DejaVu Sans", true},     {"Bitstream Vera Sans", true},  // fontconfig's alias for DejaVu Sans
        {"Keine Schrift 4711", false}, {"", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(schriftVorhanden(QLatin1String(f.name)), f.installiert) << f.name;
    // Fontconfig gives a name it only knows as a serif face its serif default: no alias.
    if (schriftdateien(QStringLiteral("Gelasio")).isEmpty()) {
        EXPECT_FALSE(schriftVorhanden(QStringLiteral("Georgia")));
    }
}

} // namespace
} // namespace vetlon
