/*
 * Paints a 20-pixel rounded square in the given colour, outlined a shade darker, with the text
 * centred on it in bold white.
 */
#include "mainwindow/symbole.h"

#include <QPainter>
#include <QPixmap>

namespace vetlon {

QIcon buchstabensymbol(const QString& text, const QColor& farbe)
{
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(farbe);
    p.setPen(farbe.darker(140));
    p.drawRoundedRect(QRectF(1, 1, 18, 18), 4, 4);
    QFont f = p.font();
    f.setBold(true);
    // Text of two or more characters gets smaller type so it fits the box.
    f.setPixelSize(text.size() > 1 ? 9 : 12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
    return QIcon(bild);
}

} // namespace vetlon
