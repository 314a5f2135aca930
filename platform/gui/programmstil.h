#pragma once
#include <QProxyStyle>

namespace vetlon {

// The platform's style with what the program's windows need beyond it:
// - the arrows of a spin box (the date and time fields) take the colour of the buttons' text,
//   as they stand on the buttons; a dialog that takes a skin's light text colour for its
//   labels would otherwise draw them pale on the near-white buttons;
// - a tool button that opens its menu on a click and shows a text (the month of a month
//   calendar) gets room for its menu arrow beside the text, which the style would draw over the
//   text's last letter;
// - a tab row too wide for its window scrolls with its arrows and keeps every caption whole, as
//   desktop tab controls do; so it asks no more width than two arrows of its window, and never
//   widens it;
// - tool buttons are compact, 16-pixel symbols in buttons of 23 pixels, as desktop tool bars
//   have them: a tool bar then stands whole at its window's default width, and its overflow
//   button shows only where the user narrows the window.
class Programmstil : public QProxyStyle {
    Q_OBJECT
public:
    explicit Programmstil(const QString& grundstil);

    void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option, QPainter* maler,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& groesse,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hinweis, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* rueckgabe = nullptr) const override;
};

} // namespace vetlon
