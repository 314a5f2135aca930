#pragma once
#include <QList>
#include <QTextLayout>
#include <utility>

class QPainter;
class QTextBlock;
class QTextDocument;

namespace vetlon {

// A line this long is drawn by the editor itself. Qt draws a line as a whole and shapes it anew
// for every paint, which costs seconds for a line of some megabytes (a file another program
// wrote); the editor draws only the part in view.
inline constexpr int kLangeZeile = 10'000;

bool istLangeZeile(const QTextBlock& b);

// Lets the long lines among the blocks from `von` to `bis` (document positions) keep their
// shaping between paints, so that drawing, the caret, clicks and the cursor keys reuse one
// shaping instead of shaping the whole line for each. Called on a change before Qt lays it out.
void langeZeilenBehalten(const QTextDocument& d, int von, int bis);

// Draws what lies in `clip` of the long line `b` with its selections, in place of its layout's
// own draw(), which draws every glyph of the line.
void langeZeileZeichnen(QPainter& p, const QTextBlock& b, QPointF oben,
                        const QList<QTextLayout::FormatRange>& auswahl, const QRect& clip);

// While it lives, the layouts of the long lines `zeilen` stand far below any view, so that Qt's
// own paint loop, which draws a layout whole, draws nothing of them; their places come back
// with it. Their shaping stays.
class LangeZeilenAbseits {
public:
    explicit LangeZeilenAbseits(const QList<QTextBlock>& zeilen);
    ~LangeZeilenAbseits();
    LangeZeilenAbseits(const LangeZeilenAbseits&) = delete;
    LangeZeilenAbseits& operator=(const LangeZeilenAbseits&) = delete;

private:
    QList<std::pair<QTextLayout*, QPointF>> m_lagen;
};

} // namespace vetlon
