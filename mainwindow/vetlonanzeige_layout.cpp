// The display's layout: visual lines, scrolling and geometry. Only lines in view are laid out;
// with word wrap the visual line counts of the lines met on the way are kept until the width,
// the font or the text change.
#include <QFontMetrics>
#include <QMetaObject>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "mainwindow/vetlonanzeige.h"
#include "platform/gui/schriften.h"

namespace vetlon {

// m_zeichenfontVon remembers which font the cached face was resolved for; any change of font()
// redoes the lookup.
const QFont& Vetlonanzeige::zeichenfont() const
{
    // Resolved once per font: the lookup asks the font database.
    if (m_zeichenfontVon != font()) {
        m_zeichenfontVon = font();
        m_zeichenfont = zeichenschrift(font());
    }
    return m_zeichenfont;
}

// At least 1, so the divisions by it in sichtbareSichtzeilen and stelleBei never divide by zero.
int Vetlonanzeige::zeilenhoehe() const { return std::max(1, QFontMetrics(zeichenfont()).lineSpacing()); }

int Vetlonanzeige::layoutBreite() const { return std::max(1, viewport()->width() - 2 * kAnzeigerand); }

// Every visual line is put at n times the line spacing, so all visual lines of the display share
// one height whatever their characters. Without wrap the width of 1e7 leaves the text on one
// visual line. With wrap the count is recorded in m_sichtzeilen, which is recreated full of zeros
// first if the line count changed.
int Vetlonanzeige::auslegen(int zeile, QTextLayout& layout) const
{
    layout.setText(text(zeile));
    layout.setFont(zeichenfont());
    QTextOption option;
    option.setWrapMode(m_umbruch ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal breite = m_umbruch ? qreal(layoutBreite()) : 1e7;
    const int hoehe = zeilenhoehe();
    layout.beginLayout();
    int n = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(breite);
        l.setPosition(QPointF(0, n * hoehe));
        ++n;
    }
    layout.endLayout();
    if (m_umbruch) {
        if (m_sichtzeilen.size() != m_anzahl)
            m_sichtzeilen = QVector<int>(m_anzahl, 0);
        m_sichtzeilen[zeile] = std::max(1, n);
    }
    return std::max(1, n);
}

// The line must lie in 0..m_anzahl-1; an entry of 0 is laid out on demand.
int Vetlonanzeige::sichtzeilenVon(int zeile) const
{
    if (!m_umbruch)
        return 1;
    if (m_sichtzeilen.size() != m_anzahl || m_sichtzeilen[zeile] == 0) {
        QTextLayout l;
        auslegen(zeile, l);
    }
    return m_sichtzeilen[zeile];
}

// Without wrap the cache is empty, as sichtzeilenVon then never reads it.
void Vetlonanzeige::layoutVergessen()
{
    m_sichtzeilen = m_umbruch ? QVector<int>(m_anzahl, 0) : QVector<int>();
}

// Finds the last visual line starting at or before the column. With visual lines starting at 0, 30
// and 58, column 29 gives 0 and column 30 gives 1, so a caret at a break belongs to the following
// visual line.
int Vetlonanzeige::teilzeileVon(Stelle s) const
{
    if (!m_umbruch)
        return 0;
    QTextLayout l;
    auslegen(s.zeile, l);
    for (int i = l.lineCount() - 1; i > 0; --i)
        if (l.lineAt(i).textStart() <= s.spalte)
            return i;
    return 0;
}

int Vetlonanzeige::sichtbareSichtzeilen() const
{
    // With a viewport 202 px high and a line spacing of 20 that is (202 - 2) / 20 = 10.
    return std::max(1, (viewport()->height() - kAnzeigeoben) / zeilenhoehe());
}

int Vetlonanzeige::ersteSichtbareZeile() const { return verticalScrollBar()->value(); }

int Vetlonanzeige::sichtzeilenAnzahl() const
{
    if (!m_umbruch)
        return m_anzahl;
    // Lays out every line not yet counted, so the cost grows with the number of lines.
    int n = 0;
    for (int k = 0; k < m_anzahl; ++k)
        n += sichtzeilenVon(k);
    return n;
}

int Vetlonanzeige::sichtzeileZuZeile(int sichtzeile) const
{
    if (sichtzeile < 0)
        return -1;
    int erste = 0;
    for (int k = 0; k < m_anzahl; ++k) {
        erste += sichtzeilenVon(k);
        if (sichtzeile < erste)
            return k;
    }
    return -1;
}

int Vetlonanzeige::zeileZuSichtzeile(int zeile) const
{
    int s = 0;
    for (int k = 0; k < zeile && k < m_anzahl; ++k)
        s += sichtzeilenVon(k);
    return s;
}

// ---- scroll bars ---------------------------------------------------------------------------------

void Vetlonanzeige::inhaltsbreiteSchaetzen()
{
    // Measuring every line would cost more than all the rest of an output: the widest line is
    // among the longest ones. Lines painted later widen the range when they need more.
    qsizetype laengste = 0;
    for (int k = 0; k < m_anzahl; ++k)
        laengste = std::max(laengste, text(k).size());
    int gemessen = 0;
    for (int k = 0; k < m_anzahl; ++k) {
        // Only lines of at least three quarters of the longest are measured: with a longest of 80
        // characters, lines under 60 are skipped, and at most 256 lines are laid out.
        // m_inhaltsbreite only grows here.
        if (text(k).size() < laengste - laengste / 4)
            continue;
        // Measured as painted: font metrics alone may differ from the laid-out line.
        QTextLayout l(text(k), zeichenfont());
        l.beginLayout();
        const QTextLine zeile = l.createLine();
        l.endLayout();
        if (zeile.isValid())
            m_inhaltsbreite = std::max(m_inhaltsbreite, int(std::ceil(zeile.naturalTextWidth())));
        if (++gemessen == 256)
            break;
    }
}

void Vetlonanzeige::bereicheAktualisieren()
{
    const int sichtbar = sichtbareSichtzeilen();
    int oben = m_anzahl;
    int belegt = 0;
    // Counts back from the end the lines that fit wholly, giving the highest top at which the last
    // line still ends in view. When the last line alone has more visual lines than fit, oben stays
    // m_anzahl and the minimum below makes it m_anzahl - 1.
    while (oben > 0 && belegt + sichtzeilenVon(oben - 1) <= sichtbar)
        belegt += sichtzeilenVon(--oben);
    QScrollBar* v = verticalScrollBar();
    // Marks the value changes caused here so scrollContentsBy keeps m_teilzeile.
    m_selbstGerollt = true;
    v->setRange(0, std::min(oben, m_anzahl - 1));
    v->setPageStep(std::max(1, sichtbar));
    QScrollBar* h = horizontalScrollBar();
    const int breite = viewport()->width();
    // Room for the widest estimate, both rims and the caret; with wrap there is nothing to scroll
    // sideways.
    h->setRange(0, m_umbruch ? 0 : std::max(0, m_inhaltsbreite + 2 * kAnzeigerand + m_caretbreite - breite));
    h->setPageStep(breite);
    h->setSingleStep(std::max(1, QFontMetrics(zeichenfont()).averageCharWidth() * 2));
    m_selbstGerollt = false;
    // A wider view may have fewer visual lines in the first line than the view started at.
    m_teilzeile = std::clamp(m_teilzeile, 0, sichtzeilenVon(ersteSichtbareZeile()) - 1);
}

void Vetlonanzeige::obenSetzen(int zeile, int teilzeile)
{
    QScrollBar* v = verticalScrollBar();
    zeile = std::clamp(zeile, 0, m_anzahl - 1);
    // A top past the range's end is pulled back to the last valid line, starting at its first
    // visual line.
    if (zeile > v->maximum()) {
        zeile = v->maximum();
        teilzeile = 0;
    }
    m_selbstGerollt = true;
    v->setValue(zeile);
    m_selbstGerollt = false;
    m_teilzeile = std::clamp(teilzeile, 0, sichtzeilenVon(zeile) - 1);
    viewport()->update();
}

void Vetlonanzeige::scrollContentsBy(int dx, int dy)
{
    (void)dx;
    // A move of the scroll bar itself starts the view at the line's top.
    if (dy != 0 && !m_selbstGerollt)
        m_teilzeile = 0;
    viewport()->update();
}

void Vetlonanzeige::ensureCursorVisible()
{
    const int sichtbar = sichtbareSichtzeilen();
    const int erste = ersteSichtbareZeile();
    const int teil = teilzeileVon(m_caret);
    // The caret above the view, or on the top line but above its first shown visual line, becomes
    // the top.
    if (m_caret.zeile < erste || (m_caret.zeile == erste && teil < m_teilzeile)) {
        obenSetzen(m_caret.zeile, teil);
    } else {
        // Visual lines from the top of the view to the caret's, as far as the view reaches.
        int abstand = -m_teilzeile;
        for (int k = erste; k < m_caret.zeile && abstand < sichtbar; ++k)
            abstand += sichtzeilenVon(k);
        abstand += teil;
        if (abstand >= sichtbar) {
            // The caret's visual line becomes the last one in view.
            int zeile = m_caret.zeile;
            int t = teil;
            for (int schritt = 1; schritt < sichtbar; ++schritt) {
                if (t > 0) {
                    --t;
                } else if (zeile > 0) {
                    --zeile;
                    t = sichtzeilenVon(zeile) - 1;
                }
            }
            obenSetzen(zeile, t);
        }
    }
    if (!m_umbruch) {
        QScrollBar* h = horizontalScrollBar();
        const int x = caretX(m_caret);
        if (x > m_inhaltsbreite) {
            // A line wider than the estimate: the range grows before the view moves.
            m_inhaltsbreite = x;
            bereicheAktualisieren();
        }
        // The width excludes both rims and the caret, so the caret is shown whole.
        const int breite = viewport()->width() - 2 * kAnzeigerand - m_caretbreite;
        if (x < h->value())
            h->setValue(x);
        else if (x > h->value() + breite)
            h->setValue(x - breite);
    }
}

// ---- geometry ------------------------------------------------------------------------------------

std::optional<int> Vetlonanzeige::zeilenOberkante(int zeile) const
{
    const int erste = ersteSichtbareZeile();
    const int hoehe = zeilenhoehe();
    // Two visual lines beyond the view are still reported; the walk stops there, so a far line
    // costs no more than a view of lines.
    const int grenze = sichtbareSichtzeilen() + 2;
    int y = kAnzeigeoben - m_teilzeile * hoehe;
    if (zeile < erste) {
        for (int k = erste - 1; k >= zeile; --k) {
            y -= sichtzeilenVon(k) * hoehe;
            if (y < -grenze * hoehe)
                return std::nullopt;
        }
        return y;
    }
    for (int k = erste; k < zeile; ++k) {
        y += sichtzeilenVon(k) * hoehe;
        if (y > grenze * hoehe)
            return std::nullopt;
    }
    return y;
}

int Vetlonanzeige::caretX(Stelle s) const
{
    QTextLayout l;
    auslegen(s.zeile, l);
    const QTextLine zeile = l.lineForTextPosition(s.spalte);
    // x is within the laid-out line, without the rim or horizontal scrolling.
    return zeile.isValid() ? qRound(zeile.cursorToX(s.spalte)) : 0;
}

QRect Vetlonanzeige::cursorRect() const
{
    const std::optional<int> oben = zeilenOberkante(m_caret.zeile);
    if (!oben)
        return QRect();
    QTextLayout l;
    auslegen(m_caret.zeile, l);
    const QTextLine zeile = l.lineForTextPosition(m_caret.spalte);
    const int x = zeile.isValid() ? qRound(zeile.cursorToX(m_caret.spalte)) : 0;
    // The top of the caret's visual line within its record.
    const int y = *oben + (zeile.isValid() ? zeile.lineNumber() : 0) * zeilenhoehe();
    const int links = m_umbruch ? 0 : horizontalScrollBar()->value();
    return QRect(kAnzeigerand + x - links, y, m_caretbreite, cursorHeight());
}

Vetlonanzeige::Stelle Vetlonanzeige::stelleBei(QPoint punkt) const
{
    const int hoehe = zeilenhoehe();
    const int letzte = m_anzahl - 1;
    int zeile = ersteSichtbareZeile();
    int y = kAnzeigeoben - m_teilzeile * hoehe;
    const int links = m_umbruch ? 0 : horizontalScrollBar()->value();
    // Above the view (the mouse selecting upwards): the line above the first one in view.
    if (punkt.y() < 0 && m_teilzeile == 0 && zeile > 0) {
        --zeile;
        y -= sichtzeilenVon(zeile) * hoehe;
    }
    // The last line takes any point below the text.
    while (zeile < letzte && punkt.y() >= y + sichtzeilenVon(zeile) * hoehe) {
        y += sichtzeilenVon(zeile) * hoehe;
        ++zeile;
    }
    QTextLayout l;
    const int n = auslegen(zeile, l);
    // Points above the line's top, or below its last visual line, fall on its first or last visual
    // line.
    const int t = std::clamp((punkt.y() - y) / hoehe, 0, n - 1);
    const QTextLine tl = l.lineAt(t);
    return begrenzt({zeile, tl.isValid() ? tl.xToCursor(punkt.x() - kAnzeigerand + links) : 0});
}

Vetlonanzeige::Stelle Vetlonanzeige::sichtzeileVerschieben(Stelle von, int schritte, int x) const
{
    int zeile = von.zeile;
    int t = teilzeileVon(von);
    const int letzte = m_anzahl - 1;
    // Steps stop at the text's start or end; x is in layout coordinates, as caretX gives it.
    for (; schritte < 0; ++schritte) {
        if (t > 0)
            --t;
        else if (zeile > 0)
            t = sichtzeilenVon(--zeile) - 1;
        else
            break;
    }
    for (; schritte > 0; --schritte) {
        if (t + 1 < sichtzeilenVon(zeile))
            ++t;
        else if (zeile < letzte) {
            ++zeile;
            t = 0;
        } else
            break;
    }
    QTextLayout l;
    auslegen(zeile, l);
    // The minimum keeps the index in range when the counted visual lines exceed those of this
    // layout.
    const QTextLine tl = l.lineAt(std::min(t, l.lineCount() - 1));
    int spalte = tl.isValid() ? tl.xToCursor(x) : 0;
    // On a wrapped line's end the caret stays before the break, on the line it was put on.
    if (tl.isValid() && t + 1 < l.lineCount() && spalte >= tl.textStart() + tl.textLength())
        spalte = std::max(tl.textStart(), tl.textStart() + tl.textLength() - 1);
    return begrenzt({zeile, spalte});
}

Vetlonanzeige::Stelle Vetlonanzeige::sichtzeilenRand(Stelle von, bool ende) const
{
    QTextLayout l;
    const int n = auslegen(von.zeile, l);
    const QTextLine tl = l.lineForTextPosition(von.spalte);
    if (!tl.isValid())
        return von;
    if (!ende)
        return {von.zeile, tl.textStart()};
    const int schluss = tl.textStart() + tl.textLength();
    // A wrapped visual line ends before the blank where it breaks.
    const bool umbrochen = tl.lineNumber() + 1 < n;
    return begrenzt({von.zeile, umbrochen ? std::max(tl.textStart(), schluss - 1) : schluss});
}

void Vetlonanzeige::resizeEvent(QResizeEvent* ereignis)
{
    QAbstractScrollArea::resizeEvent(ereignis);
    // With wrap the visual line counts depend on the width, so they are dropped.
    if (m_umbruch)
        layoutVergessen();
    bereicheAktualisieren();
}

void Vetlonanzeige::changeEvent(QEvent* ereignis)
{
    QAbstractScrollArea::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) {
        layoutVergessen();
        // The estimate only grows, so a new font starts it again from zero.
        m_inhaltsbreite = 0;
        inhaltsbreiteSchaetzen();
        bereicheAktualisieren();
        viewport()->update();
    } else if (ereignis->type() == QEvent::PaletteChange) {
        viewport()->update();
    }
}

} // namespace vetlon
