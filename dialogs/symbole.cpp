/*
 * Draws the tool button symbols in code, so they look the same whatever theme or skin is in use.
 * The letter tile is drawn in one size only. The arrow and help symbols go through
 * inAllenGroessen, which runs the painting lambda once for each of four edge lengths and stacks
 * the results in one icon, so a button can take a pixmap drawn for its own size.
 */
#include "dialogs/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <functional>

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
    // Two letters at 9 px fit side by side in the 18-pixel tile; a single letter gets 12 px.
    f.setPixelSize(text.size() > 1 ? 9 : 12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
    return QIcon(bild);
}

namespace {
// A symbol drawn by `malen` on a transparent square in each size a tool button may ask for.
QIcon inAllenGroessen(const std::function<void(QPainter&, int kante)>& malen)
{
    QIcon symbol;
    for (const int kante : {16, 20, 24, 32}) {
        QPixmap bild(kante, kante);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        malen(p, kante);
        // The painter must release the pixmap before it is copied into the icon.
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}
} // namespace

QIcon sprungsymbol(bool vor)
{
    return inAllenGroessen([vor](QPainter& p, int kante) {
        // For «zurück» the x axis is mirrored about the square's middle, so the same path points
        // left.
        if (!vor) {
            p.translate(kante, 0);
            p.scale(-1, 1);
        }
        const qreal k = kante;
        QPainterPath pfeile;
        pfeile.setFillRule(Qt::WindingFill);
        // Two heads, each 0.42 of the edge wide, the second starting 0.4 further right so that
        // they overlap: at 20 px they span x = 1.6 to 18. Winding fill keeps the overlap white.
        for (const qreal links : {0.08 * k, 0.48 * k}) {
            pfeile.moveTo(links, 0.2 * k);
            pfeile.lineTo(links + 0.42 * k, 0.5 * k);
            pfeile.lineTo(links, 0.8 * k);
            pfeile.closeSubpath();
        }
        // The rim is a tenth of the edge but at least 1.5 px: 1.6 px at 16, 3.2 px at 32.
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.5, k / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(pfeile);
    });
}

QIcon hilfesymbol()
{
    return inAllenGroessen([](QPainter& p, int kante) {
        const QColor blau(0x2f, 0x5f, 0xa8);
        p.setBrush(blau);
        p.setPen(blau.darker(140));
        p.drawEllipse(QRectF(0.5, 0.5, kante - 1, kante - 1));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(kante * 3 / 4);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, kante, kante), Qt::AlignCenter, QStringLiteral("?"));
    });
}

} // namespace vetlon
