// The faces that draw and print the fonts from the settings.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "platform/gui/schriften.h"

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

    // What the face has, and every scalable face, draws as it is.
    EXPECT_EQ(zeichenschrift(bitmap), bitmap);
    const QFont tahoma = schrift(QStringLiteral("Tahoma"), 10, true);
    EXPECT_EQ(zeichenschrift(tahoma), tahoma);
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
