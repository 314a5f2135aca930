/*
 * Lays out, paints and handles input for the multi-row tab strip. The style measures each tab's
 * size, and those sizes are cached in m_groessen. anordnen packs the tabs into rows for a given
 * width, and anordnung caches that result for the present width, so tabRect, tabAt, painting and
 * heightForWidth all read the same arrangement. addTab, font changes and style changes call
 * vergessen to drop both caches before asking for new geometry. Clicks and mnemonic shortcuts both
 * go through setCurrentIndex, which emits currentChanged only on a real change.
 */
#include "editing/mehrzeilenreiter.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>
#include <QTabBar>

namespace vetlon {

Mehrzeilenreiter::Mehrzeilenreiter(QWidget* parent) : QWidget(parent)
{
    // A click on a tab must leave the keyboard with the text below it.
    setFocusPolicy(Qt::NoFocus);
    // Without WA_Hover Qt sends no HoverEnter/Move/Leave events, and event() needs them to track
    // m_unterMaus for the mouse-over look.
    setAttribute(Qt::WA_Hover);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height depends on how many rows the width needs, so layouts must ask heightForWidth
    // rather than take a fixed height.
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

int Mehrzeilenreiter::addTab(const QString& text)
{
    Reiter r;
    r.text = text;
    // The id returned here is matched against QShortcutEvent::shortcutId in event() to find which
    // tab's Alt+letter was pressed.
    r.kuerzel = grabShortcut(QKeySequence::mnemonic(text));
    m_reiter << r;
    // A new tab changes the length of the size list and the arrangement, so both caches must be
    // dropped before the geometry update.
    vergessen();
    updateGeometry();
    update();
    // Only the first tab added becomes current; later additions leave the selection alone.
    if (m_aktuell < 0)
        setCurrentIndex(0);
    return count() - 1;
}

QString Mehrzeilenreiter::tabText(int index) const
{
    return index >= 0 && index < count() ? m_reiter[index].text : QString();
}

QRect Mehrzeilenreiter::tabRect(int index) const
{
    return index >= 0 && index < count() ? anordnung().rechtecke[index] : QRect();
}

int Mehrzeilenreiter::tabAt(const QPoint& punkt) const
{
    const Anordnung& a = anordnung();
    for (int i = 0; i < count(); ++i)
        if (a.rechtecke[i].contains(punkt))
            return i;
    return -1;
}

int Mehrzeilenreiter::reihen() const
{
    return anordnung().reihen;
}

void Mehrzeilenreiter::setCurrentIndex(int index)
{
    // An index of -1 from tabAt (a click beside every tab), any other out-of-range index, and the
    // tab already current are all ignored, so currentChanged fires only on a real change.
    if (index < 0 || index >= count() || index == m_aktuell)
        return;
    m_aktuell = index;
    update();
    emit currentChanged(index);
}

// ---- sizes --------------------------------------------------------------------------------------

const QList<QSize>& Mehrzeilenreiter::reitergroessen() const
{
    // The cache counts as valid while its length equals the tab count; vergessen empties it, and
    // with zero tabs an empty list is already valid.
    if (m_groessen.size() == count())
        return m_groessen;
    m_groessen.clear();
    const QFontMetrics fm = fontMetrics();
    for (const Reiter& r : m_reiter) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = r.text;
        // The content is the caption's width with the mnemonic shown plus the style's horizontal
        // tab space, by the font height plus the vertical space; sizeFromContents then adds the
        // style's own frame.
        const QSize inhalt(fm.size(Qt::TextShowMnemonic, option.text).width()
                               + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                           fm.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
        m_groessen << style()->sizeFromContents(QStyle::CT_TabBarTab, &option, inhalt, this);
    }
    return m_groessen;
}

int Mehrzeilenreiter::reihenhoehe() const
{
    int h = 0;
    for (const QSize& g : reitergroessen())
        h = std::max(h, g.height());
    return h;
}

const Mehrzeilenreiter::Anordnung& Mehrzeilenreiter::anordnung() const
{
    // vergessen sets m_anordnungsbreite to -1, which no real width equals, so the next call
    // arranges again.
    if (m_anordnungsbreite != width()) {
        m_anordnung = anordnen(width());
        m_anordnungsbreite = width();
    }
    return m_anordnung;
}

void Mehrzeilenreiter::vergessen()
{
    m_groessen.clear();
    m_anordnungsbreite = -1;
}

Mehrzeilenreiter::Anordnung Mehrzeilenreiter::anordnen(int breite) const
{
    Anordnung a;
    if (m_reiter.isEmpty())
        return a;
    // The width is floored at 1, and each tab is clamped to the width, so a tab wider than the
    // strip gets a full-width row of its own.
    breite = std::max(1, breite);
    const int hoehe = reihenhoehe();
    const QList<QSize>& groessen = reitergroessen();
    // Fill each row from the left; a tab that does not fit starts the next one.
    QList<QList<int>> reihen{{}};
    QList<int> breiten;
    int x = 0;
    for (int i = 0; i < count(); ++i) {
        const int b = std::min(breite, groessen[i].width());
        // Because of x > 0, a row's first tab is always placed. Example: at width 100 with tabs
        // 40, 40, 40, the third would reach 120, so it starts row two: rows [0,1] and [2].
        if (x > 0 && x + b > breite) {
            reihen.append(QList<int>());
            x = 0;
        }
        reihen.last() << i;
        breiten << b;
        x += b;
    }
    a.reihen = int(reihen.size());
    a.rechtecke.resize(count());
    a.reihe.resize(count());
    for (int r = 0; r < a.reihen; ++r) {
        const QList<int>& reihe = reihen[r];
        int summe = 0;
        for (int i : reihe)
            summe += breiten[i];
        // Several rows are stretched to the full width, so that they read as one block.
        const int rest = a.reihen > 1 ? breite - summe : 0;
        x = 0;
        for (int k = 0; k < reihe.size(); ++k) {
            const int i = reihe[k];
            // Splits rest so the integer parts add up to rest exactly. With rest 20 over 3 tabs
            // the shares are 6, 7 and 7. In the example above, row two's single tab gets the whole
            // remaining 60.
            const int zugabe = rest * (k + 1) / int(reihe.size()) - rest * k / int(reihe.size());
            a.rechtecke[i] = QRect(x, r * hoehe, breiten[i] + zugabe, hoehe);
            a.reihe[i] = r;
            x += breiten[i] + zugabe;
        }
    }
    return a;
}

int Mehrzeilenreiter::heightForWidth(int breite) const
{
    // At the widget's own width the cached arrangement serves; any other width is arranged afresh
    // without touching the cache.
    const int reihen = breite == width() ? anordnung().reihen : anordnen(breite).reihen;
    return reihen * reihenhoehe();
}

QSize Mehrzeilenreiter::sizeHint() const
{
    int breite = 0;
    for (const QSize& g : reitergroessen())
        breite += g.width();
    // The preferred width puts all tabs in one row; the height still follows the present width,
    // taken as at least 1.
    return {breite, heightForWidth(std::max(width(), 1))};
}

QSize Mehrzeilenreiter::minimumSizeHint() const
{
    int breite = 0;
    for (const QSize& g : reitergroessen())
        breite = std::max(breite, g.width());
    return {breite, reihenhoehe()};
}

// ---- drawing and input --------------------------------------------------------------------------

void Mehrzeilenreiter::optionFuellen(QStyleOptionTab& option, int index, const Anordnung& a) const
{
    option.initFrom(this);
    // Focus and hover flags copied by initFrom are cleared; hover is set again below only for the
    // tab under the mouse.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.shape = QTabBar::RoundedNorth;
    option.rect = a.rechtecke[index];
    option.text = m_reiter[index].text;
    option.row = a.reihe[index];
    // First and last are judged within a row, so every row gets its own Beginning and End shapes.
    const bool erster = index == 0 || a.reihe[index - 1] != a.reihe[index];
    const bool letzter = index == count() - 1 || a.reihe[index + 1] != a.reihe[index];
    option.position = erster && letzter ? QStyleOptionTab::OnlyOneTab
                      : erster          ? QStyleOptionTab::Beginning
                      : letzter         ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (!erster && index - 1 == m_aktuell)
        option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (!letzter && index + 1 == m_aktuell)
        option.selectedPosition = QStyleOptionTab::NextIsSelected;
    if (index == m_aktuell)
        option.state |= QStyle::State_Selected;
    if (index == m_unterMaus && isEnabled())
        option.state |= QStyle::State_MouseOver;
}

void Mehrzeilenreiter::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const Anordnung& a = anordnung();
    if (a.reihen == 0)
        return;
    QStyleOptionTabBarBase grund;
    grund.initFrom(this);
    grund.shape = QTabBar::RoundedNorth;
    const int ueberlappung = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The base line lies at the bottom of the last row, as high as the style's overlap;
    // selectedTabRect lets the style open it under the selected tab.
    grund.rect = QRect(0, a.reihen * reihenhoehe() - ueberlappung, width(), ueberlappung);
    if (m_aktuell >= 0)
        grund.selectedTabRect = a.rechtecke[m_aktuell];
    p.drawPrimitive(QStyle::PE_FrameTabBarBase, grund);
    // The selected tab last, so that it lies over its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != m_aktuell)
            reiterZeichnen(p, i, a);
    if (m_aktuell >= 0)
        reiterZeichnen(p, m_aktuell, a);
}

void Mehrzeilenreiter::reiterZeichnen(QStylePainter& p, int index, const Anordnung& a) const
{
    QStyleOptionTab option;
    optionFuellen(option, index, a);
    // Styles draw a tab for a strip of one row and may paint below it; here the next row lies there.
    p.save();
    // The clip keeps the tab within its own row's height.
    p.setClipRect(QRect(0, option.rect.top(), width(), option.rect.height()));
    p.drawControl(QStyle::CE_TabBarTab, option);
    p.restore();
}

void Mehrzeilenreiter::mousePressEvent(QMouseEvent* e)
{
    // Ignored presses propagate to the parent widget.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    setCurrentIndex(tabAt(e->position().toPoint()));
}

bool Mehrzeilenreiter::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Shortcut: {
        const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
        for (int i = 0; i < count(); ++i)
            if (m_reiter[i].kuerzel == id) {
                setCurrentIndex(i);
                return true;
            }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        // HoverLeave clears the hovered tab; a repaint happens only when the hovered tab actually
        // changes.
        const int neu = e->type() == QEvent::HoverLeave ? -1 : tabAt(static_cast<QHoverEvent*>(e)->position().toPoint());
        if (neu != m_unterMaus) {
            m_unterMaus = neu;
            update();
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

void Mehrzeilenreiter::changeEvent(QEvent* e)
{
    // A new font or style changes every measured size, so both caches are dropped.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        vergessen();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(e);
}

} // namespace vetlon
