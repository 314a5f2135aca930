// Vetlon's own symbol: every window's icon, the tray's, and the desktop entry's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include "platform/gui/anwendung.h"

namespace vetlon {
namespace {

TEST(Programmsymbol, InAllenGroessenUndAlsFenstersymbol)
{
    const QIcon symbol = programmsymbol();
    ASSERT_FALSE(symbol.isNull());
    for (int groesse : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(groesse);
        EXPECT_TRUE(symbol.availableSizes().contains(QSize(groesse, groesse)));
        const QImage bild = symbol.pixmap(groesse).toImage();
        EXPECT_EQ(bild.size(), QSize(groesse, groesse));
        // Drawn, not empty: the middle of the sheet is not transparent.
        EXPECT_GT(qAlpha(bild.pixel(groesse / 2, groesse / 2)), 0);
    }
    // The start code (run by the test program as by the program) gives it to every window.
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), symbol.availableSizes());
    QWidget fenster;
    EXPECT_FALSE(fenster.windowIcon().isNull());
}

TEST(Programmsymbol, DesktopEintragNenntProgrammUndSymbol)
{
    QFile eintrag(QStringLiteral(VETLON_TESTDATA "/../../vetlon.desktop"));
    ASSERT_TRUE(eintrag.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(eintrag.readAll()).split(u'\n');
    EXPECT_EQ(zeilen.value(0), "[Desktop Entry]");
    for (const char* zeile : {"Type=Application", "Name=Vetlon", "Exec=vetlon", "Icon=vetlon"})
        EXPECT_TRUE(zeilen.contains(QLatin1String(zeile))) << zeile;
}

} // namespace
} // namespace vetlon
