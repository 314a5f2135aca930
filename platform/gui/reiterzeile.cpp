#include "platform/gui/reiterzeile.h"

#include <QEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace vetlon {

Reiterzeile::Reiterzeile(QTabBar* reiter, QWidget* parent)
    : QWidget(parent), m_reiter(reiter), m_sicht(new QWidget(this)), m_links(new QToolButton(this)),
      m_rechts(new QToolButton(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_sicht->setObjectName(QStringLiteral("reitersicht"));
    m_reiter->setParent(m_sicht);
    m_reiter->setExpanding(false);
    m_reiter->show();
    for (QToolButton* pfeil : {m_links, m_rechts}) {
        pfeil->setAutoRepeat(true);
        pfeil->setFocusPolicy(Qt::NoFocus);
        pfeil->hide();
    }
    m_links->setArrowType(Qt::LeftArrow);
    m_rechts->setArrowType(Qt::RightArrow);
    m_links->setAccessibleName(QStringLiteral("Nach links blättern"));
    m_rechts->setAccessibleName(QStringLiteral("Nach rechts blättern"));
    connect(m_links, &QToolButton::clicked, this, [this] { blaettern(-1); });
    connect(m_rechts, &QToolButton::clicked, this, [this] { blaettern(1); });
    connect(m_reiter, &QTabBar::currentChanged, this, [this] { anordnen(true); });
    // A tab bar announces new captions, a new font or style by asking its parent for layout.
    m_sicht->installEventFilter(this);
}

QSize Reiterzeile::sizeHint() const { return m_reiter->sizeHint(); }

// As narrow as a tab bar that scrolls: its arrows and a little of a tab.
QSize Reiterzeile::minimumSizeHint() const
{
    return {2 * style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, m_reiter) + 75,
            m_reiter->sizeHint().height()};
}

bool Reiterzeile::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_sicht && e->type() == QEvent::LayoutRequest) {
        updateGeometry();
        anordnen(true);
    }
    return QWidget::eventFilter(obj, e);
}

void Reiterzeile::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen(true);
}

bool Reiterzeile::mussRollen() const { return m_reiter->sizeHint().width() > width(); }

int Reiterzeile::sichtbreite() const
{
    const int pfeil = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, m_reiter);
    return mussRollen() ? std::max(0, width() - 2 * pfeil) : width();
}

void Reiterzeile::anordnen(bool gewaehltenZeigen)
{
    const int anzahl = m_reiter->count();
    const int sicht = sichtbreite();
    // Tab positions in the tab bar, which never scrolls by itself: it always has room for all.
    const auto links = [this](int i) { return m_reiter->tabRect(i).left(); };
    const auto rechts = [this](int i) { return m_reiter->tabRect(i).right() + 1; };
    m_erster = std::clamp(m_erster, 0, std::max(0, anzahl - 1));
    if (!mussRollen() || anzahl == 0) {
        m_erster = 0;
    } else {
        const int gewaehlt = m_reiter->currentIndex();
        if (gewaehltenZeigen && gewaehlt >= 0) {
            m_erster = std::min(m_erster, gewaehlt);
            while (m_erster < gewaehlt && rechts(gewaehlt) - links(m_erster) > sicht)
                ++m_erster;
        }
        // No empty room at the right end while earlier tabs would fill it.
        while (m_erster > 0 && rechts(anzahl - 1) - links(m_erster - 1) <= sicht)
            --m_erster;
    }
    const int versatz = anzahl ? links(m_erster) : 0;
    m_sicht->setGeometry(0, 0, sicht, height());
    m_reiter->setGeometry(-versatz, 0, std::max(m_reiter->sizeHint().width(), versatz + sicht), height());
    const int pfeil = (width() - sicht) / 2;
    m_links->setGeometry(sicht, 0, pfeil, height());
    m_rechts->setGeometry(sicht + pfeil, 0, pfeil, height());
    m_links->setVisible(mussRollen());
    m_rechts->setVisible(mussRollen());
    m_links->setEnabled(m_erster > 0);
    m_rechts->setEnabled(anzahl > 0 && rechts(anzahl - 1) - versatz > sicht);
}

void Reiterzeile::blaettern(int richtung)
{
    const int anzahl = m_reiter->count();
    // Forward only while the tabs from the first in view on reach beyond the view.
    const bool restReichtHinaus =
        anzahl > 0 && m_reiter->tabRect(anzahl - 1).right() + 1 - m_reiter->tabRect(m_erster).left() > sichtbreite();
    if (richtung < 0 && m_erster > 0)
        --m_erster;
    else if (richtung > 0 && restReichtHinaus)
        ++m_erster;
    anordnen(false);
}

} // namespace vetlon
