// Drawing an over-long line of the editor: only the glyphs in view are drawn, where the line's
// own layout has them.
#include "editing/langezeile.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace vetlon {

namespace {

// Characters drawn beyond each edge of the view: a glyph that reaches into the view from
// outside (a bold or italic overhang) is still drawn.
constexpr int kRand = 8;

// Far enough right for any view, near enough to count in whole pixels.
constexpr qreal kBisZumRand = 1 << 28;

// Where a long line's layout stands while Qt paints: below any view, so that Qt's draw() of the
// layout finds no line to draw.
constexpr qreal kAbseits = 1 << 22;

struct Stueck {
    int von = 0;
    int bis = 0;
};

// The characters of `zeile` that show between the x positions `links` and `rechts` (layout
// coordinates), on whole clusters.
Stueck sichtbarerTeil(const QTextLayout& layout, const QTextLine& zeile, qreal links, qreal rechts)
{
    const int anfang = zeile.textStart(), ende = zeile.textStart() + zeile.textLength();
    int a = zeile.xToCursor(links, QTextLine::CursorOnCharacter);
    int b = zeile.xToCursor(rechts, QTextLine::CursorOnCharacter);
    if (a > b)
        std::swap(a, b);  // right-to-left text
    // Past 2^25 pixels Qt's layout loses count of where a character stands (its fixed-point
    // positions overflow, some four million characters into a line), and a view can seem to
    // hold millions of them: it shows no more characters than it is pixels wide.
    b = int(std::min<qint64>(b, a + qint64(std::ceil(rechts - links)) + 1));
    for (int i = 0; i < kRand && a > anfang; ++i)
        a = layout.previousCursorPosition(a);
    for (int i = 0; i <= kRand && b < ende; ++i)
        b = layout.nextCursorPosition(b);
    return {std::max(a, anfang), std::min(b, ende)};
}

// Where the selection `f` shows on `zeile` between `s.von` and `s.bis`; a selection that takes in
// the line break runs on by a blank's width, a full-width one to the view's edge, as Qt draws them.
QRectF auswahlflaeche(const QTextBlock& b, const QTextLine& zeile, const QTextLayout::FormatRange& f, Stueck s)
{
    const int ende = zeile.textStart() + zeile.textLength();
    const int von = std::max(f.start, s.von), bis = std::min(f.start + f.length, s.bis);
    qreal x1 = zeile.cursorToX(von), x2 = zeile.cursorToX(std::max(von, bis));
    if (f.start + f.length > ende && s.bis == ende && f.format.boolProperty(QTextFormat::FullWidthSelection))
        x2 = kBisZumRand;
    else if (f.start + f.length > ende && s.bis == ende)
        x2 += QFontMetricsF(b.charFormat().font().resolve(b.document()->defaultFont())).horizontalAdvance(u' ');
    const QRectF r = zeile.naturalTextRect();
    return QRectF(std::min(x1, x2), r.top(), std::abs(x2 - x1), std::ceil(r.bottom()) - r.top());
}

void glyphenZeichnen(QPainter& p, const QTextLine& zeile, QPointF lage, Stueck s)
{
    for (const QGlyphRun& g : zeile.glyphRuns(s.von, s.bis - s.von))
        p.drawGlyphRun(lage, g);
}

// As Qt does it: the text first, then each selection's area filled and the text drawn again
// inside it in the selection's colour.
void zeileZeichnen(QPainter& p, const QTextBlock& b, const QTextLine& zeile, QPointF lage,
                   const QList<QTextLayout::FormatRange>& auswahl, const QRect& clip)
{
    const Stueck s = sichtbarerTeil(*b.layout(), zeile, clip.left() - lage.x(), clip.right() + 1 - lage.x());
    glyphenZeichnen(p, zeile, lage, s);
    for (const QTextLayout::FormatRange& f : auswahl) {
        if (f.start + f.length <= s.von || f.start > s.bis)
            continue;
        const QRect flaeche = auswahlflaeche(b, zeile, f, s).translated(lage).toAlignedRect() & clip;
        if (flaeche.isEmpty())
            continue;
        p.save();
        p.setClipRect(flaeche);
        p.fillRect(flaeche, f.format.background());
        if (f.format.hasProperty(QTextFormat::ForegroundBrush))
            p.setPen(QPen(f.format.foreground(), 0));
        glyphenZeichnen(p, zeile, lage, s);
        p.restore();
    }
}

} // namespace

bool istLangeZeile(const QTextBlock& b) { return b.length() > kLangeZeile; }

void langeZeilenBehalten(const QTextDocument& d, int von, int bis)
{
    for (QTextBlock b = d.findBlock(von); b.isValid() && b.position() <= bis; b = b.next())
        if (istLangeZeile(b))
            b.layout()->setCacheEnabled(true);
}

void langeZeileZeichnen(QPainter& p, const QTextBlock& b, QPointF oben,
                        const QList<QTextLayout::FormatRange>& auswahl, const QRect& clip)
{
    const QTextLayout* layout = b.layout();
    const QPointF lage = oben + layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine zeile = layout->lineAt(i);
        const QRectF r = zeile.rect().translated(lage);
        if (r.bottom() >= clip.top() && r.top() <= clip.bottom() + 1)
            zeileZeichnen(p, b, zeile, lage, auswahl, clip);
    }
}

LangeZeilenAbseits::LangeZeilenAbseits(const QList<QTextBlock>& zeilen)
{
    for (const QTextBlock& b : zeilen) {
        QTextLayout* layout = b.layout();
        m_lagen.append({layout, layout->position()});
        layout->setPosition(layout->position() + QPointF(0, kAbseits));
    }
}

LangeZeilenAbseits::~LangeZeilenAbseits()
{
    for (const auto& [layout, lage] : m_lagen)
        layout->setPosition(lage);
}

} // namespace vetlon
