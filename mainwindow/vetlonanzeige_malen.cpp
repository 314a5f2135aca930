// Painting the display: the lines in view in their colours, the selection and the caret.
#include <QApplication>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <cmath>

#include "mainwindow/vetlonanzeige.h"

namespace vetlon {

// Only lines that cross the event's rectangle are laid out. A line wholly above it just moves y
// down by its visual-line count times the line height, and the loop stops once y passes the
// rectangle's bottom.
void Vetlonanzeige::paintEvent(QPaintEvent* ereignis)
{
    QPainter p(viewport());
    const QRect bereich = ereignis->rect();
    const int hoehe = zeilenhoehe();
    // Without word wrap the text shifts left by the horizontal scroll value. With wrap there is no
    // horizontal scrolling, so only the margin counts.
    const int links = kAnzeigerand - (m_umbruch ? 0 : horizontalScrollBar()->value());
    // Anchor and caret may stand in either order, so von..bis is the selection in document order.
    // It is empty when both are equal.
    const Stelle von = std::min(m_anker, m_caret);
    const Stelle bis = std::max(m_anker, m_caret);
    const bool auswahl = von != bis;
    QTextCharFormat markiert;
    markiert.setBackground(palette().brush(QPalette::Highlight));
    markiert.setForeground(palette().brush(QPalette::HighlightedText));
    const int umbruchmarke = QFontMetrics(zeichenfont()).horizontalAdvance(QLatin1Char(' '));
    int breitste = m_inhaltsbreite;

    QRectF caret;
    // m_teilzeile visual lines of the first visible line are scrolled out above the top. For
    // example, 2 of them at height 18 start drawing at kAnzeigeoben - 36.
    int y = kAnzeigeoben - m_teilzeile * hoehe;
    for (int zeile = ersteSichtbareZeile(); zeile < m_anzahl && y < bereich.bottom() + 1; ++zeile) {
        const int n = sichtzeilenVon(zeile);
        if (y + n * hoehe <= bereich.top()) {
            y += n * hoehe;
            continue;
        }
        QTextLayout l;
        auslegen(zeile, l);
        const int laenge = int(text(zeile).size());
        QVector<QTextLayout::FormatRange> formate;
        if (auswahl && zeile >= von.zeile && zeile <= bis.zeile) {
            const int anfang = zeile == von.zeile ? von.spalte : 0;
            const int ende = zeile == bis.zeile ? bis.spalte : laenge;
            if (ende > anfang)
                formate.append({anfang, ende - anfang, markiert});
            // A selected line break shows as a blank's width after the text.
            if (zeile < bis.zeile) {
                // The marker goes after the last visual line, since the break follows the end of
                // the whole line.
                const QTextLine letzte = l.lineAt(l.lineCount() - 1);
                p.fillRect(QRectF(links + letzte.naturalTextWidth(), y + letzte.y(), umbruchmarke, hoehe),
                           palette().brush(QPalette::Highlight));
            }
        }
        const QColor farbe = zeilenfarbe(zeile);
        p.setPen(farbe);
        l.draw(&p, QPointF(links, y), formate);
        // The caret rectangle is only recorded here. It is drawn after the loop, so later lines
        // cannot paint over it.
        if (zeile == m_caret.zeile && hasFocus() && m_caretSichtbar && !auswahl)
            caret = caretRechteck(l, QPointF(links, y));
        // Only the first visual line is measured, because without wrap each line has exactly one.
        if (!m_umbruch && l.lineCount() > 0)
            breitste = std::max(breitste, int(std::ceil(l.lineAt(0).naturalTextWidth())));
        y += n * hoehe;
    }
    if (!caret.isEmpty()) {
        // Like the system caret: the pixels under it are inverted, so the character it stands
        // on stays readable. Drawn last, since it may reach into the next line.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(caret, Qt::white);
    }
    if (breitste > m_inhaltsbreite) {
        // A line wider than the estimate widens the scroll range, outside the painting.
        m_inhaltsbreite = breitste;
        QMetaObject::invokeMethod(this, [this] { bereicheAktualisieren(); }, Qt::QueuedConnection);
    }
}

// The visual line holding the caret's column gives the top, and cursorToX gives the x, rounded to
// whole pixels. If no line holds the column, the caret falls back to the layout's origin.
QRectF Vetlonanzeige::caretRechteck(const QTextLayout& l, QPointF ursprung) const
{
    const QTextLine zeile = l.lineForTextPosition(m_caret.spalte);
    const qreal x = zeile.isValid() ? zeile.cursorToX(m_caret.spalte) : 0;
    const qreal oben = zeile.isValid() ? zeile.y() : 0;
    return QRectF(ursprung.x() + std::round(x), ursprung.y() + oben, m_caretbreite, cursorHeight());
}

void Vetlonanzeige::timerEvent(QTimerEvent* ereignis)
{
    if (ereignis->timerId() == m_blinken.timerId()) {
        // Each blink tick flips the visibility and repaints only the caret's rectangle, widened by
        // one pixel on each side.
        m_caretSichtbar = !m_caretSichtbar;
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
        return;
    }
    if (ereignis->timerId() == m_rollen.timerId()) {
        // While the scroll timer runs, each tick repeats ziehenNach with the last stored mouse
        // point.
        ziehenNach(m_ziehpunkt);
        return;
    }
    QAbstractScrollArea::timerEvent(ereignis);
}

void Vetlonanzeige::focusInEvent(QFocusEvent* ereignis)
{
    QAbstractScrollArea::focusInEvent(ereignis);
    caretNeuStarten();
    // Everything is repainted because paintEvent draws the caret only while the display has focus.
    viewport()->update();
}

void Vetlonanzeige::focusOutEvent(QFocusEvent* ereignis)
{
    QAbstractScrollArea::focusOutEvent(ereignis);
    // m_caretSichtbar keeps its value when blinking stops. The caret still vanishes because
    // paintEvent requires hasFocus.
    m_blinken.stop();
    viewport()->update();
}

} // namespace vetlon
