/*
 * Adjusts the platform style through QProxyStyle overrides. Each override checks for the one
 * element, metric or hint it changes and hands every other case to the base style unchanged. Two
 * predicates pick out tool buttons by their option and parent, so that drawing and sizing agree on
 * which buttons get extra room.
 */
#include "platform/gui/programmstil.h"

#include <QStyleOptionSpinBox>
#include <QStyleOptionToolButton>
#include <QToolBar>

namespace vetlon {

namespace {

// A tool button whose text the style's menu arrow would overlap: one that shows a text and opens
// its menu at a click, the arrow drawn in its corner rather than in a part of its own.
bool textMitMenuepfeil(const QStyleOption* option)
{
    // qstyleoption_cast gives null for options that are not tool button options, so other controls
    // yield false. A MenuButtonPopup button draws its arrow in a part of its own and is left out.
    const auto* knopf = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    return knopf && (knopf->features & QStyleOptionToolButton::HasMenu)
           && !(knopf->features & QStyleOptionToolButton::MenuButtonPopup)
           && knopf->toolButtonStyle != Qt::ToolButtonIconOnly && !knopf->text.isEmpty();
}

// A tool bar's symbol and the room around it in its button.
constexpr int kLeistensymbol = 16;
// Added to the contents size of a symbol-only tool bar button: a 16×16 symbol gives a 23×22
// button.
constexpr QSize kSymbolrand(7, 6);

// A button of a tool bar that shows only its symbol.
bool leistensymbol(const QStyleOption* option, const QWidget* widget)
{
    // Needs a widget whose parent is a QToolBar; icon-only buttons elsewhere keep the style's
    // size.
    const auto* knopf = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    return knopf && knopf->toolButtonStyle == Qt::ToolButtonIconOnly && widget
           && qobject_cast<const QToolBar*>(widget->parentWidget());
}

} // namespace

Programmstil::Programmstil(const QString& grundstil) : QProxyStyle(grundstil) {}

void Programmstil::drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* maler,
                                      const QWidget* widget) const
{
    if (element == CC_SpinBox) {
        if (const auto* feld = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            // The option is const, so a copy is changed. Only the Active and Inactive groups get
            // ButtonText as WindowText; the Disabled group keeps its own colour.
            QStyleOptionSpinBox eigen(*feld);
            for (const auto gruppe : {QPalette::Active, QPalette::Inactive})
                eigen.palette.setColor(gruppe, QPalette::WindowText, eigen.palette.color(gruppe, QPalette::ButtonText));
            QProxyStyle::drawComplexControl(element, &eigen, maler, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(element, option, maler, widget);
}

void Programmstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                               const QWidget* widget) const
{
    if (element == CE_ToolButtonLabel && textMitMenuepfeil(option)) {
        // The cast cannot fail here, because textMitMenuepfeil already accepted the option. The
        // label is drawn in a rectangle narrowed by the arrow's width, so the text ends before the
        // arrow.
        QStyleOptionToolButton links(*qstyleoption_cast<const QStyleOptionToolButton*>(option));
        links.rect.setRight(links.rect.right() - pixelMetric(PM_MenuButtonIndicator, option, widget));
        QProxyStyle::drawControl(element, &links, maler, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, maler, widget);
}

QSize Programmstil::sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& groesse,
                                     const QWidget* widget) const
{
    QSize g = QProxyStyle::sizeFromContents(art, option, groesse, widget);
    // Widened by the same metric that drawControl cuts from the label, so the text keeps its full
    // width. The two cases exclude each other, since one requires a text style and the other
    // icon-only; for the second, the style's size is replaced rather than enlarged.
    if (art == CT_ToolButton && textMitMenuepfeil(option))
        g.rwidth() += pixelMetric(PM_MenuButtonIndicator, option, widget);
    else if (art == CT_ToolButton && leistensymbol(option, widget))
        g = groesse + kSymbolrand;
    return g;
}

int Programmstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const
{
    switch (metrik) {
    // Zero spacing sets the buttons of a tool bar edge to edge.
    case PM_ToolBarIconSize: return kLeistensymbol;
    case PM_ToolBarItemSpacing: return 0;
    default: return QProxyStyle::pixelMetric(metrik, option, widget);
    }
}

int Programmstil::styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* rueckgabe) const
{
    switch (hinweis) {
    case SH_TabBar_PreferNoArrows: return 0;
    case SH_TabBar_ElideMode: return Qt::ElideNone;
    default: return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
    }
}

} // namespace vetlon
