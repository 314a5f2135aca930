#pragma once
// What a picture of a control shows: its ink, and what stands out from its ground.
#include <QColor>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace vetlon {

// The most frequent colour of a picture: the ground its text or symbol stands on.
inline QRgb grundfarbeVon(const QImage& bild)
{
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++anzahl[bild.pixel(x, y)];
    QRgb grund = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > anzahl.value(grund))
            grund = it.key();
    return grund;
}

// Pixels that differ from the most frequent colour: the ink of the text in a picture.
inline int tinte(const QImage& roh)
{
    const QImage bild = roh.convertToFormat(QImage::Format_RGB32);
    const QRgb grund = grundfarbeVon(bild);
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) != grund;
    return n;
}

// How far the picture's pixels lie from its ground in lightness, summed: heavier strokes of the
// same text give more.
inline qint64 schwaerze(const QImage& roh)
{
    const QImage bild = roh.convertToFormat(QImage::Format_RGB32);
    const int grund = QColor(grundfarbeVon(bild)).lightness();
    qint64 n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += std::abs(QColor(bild.pixel(x, y)).lightness() - grund);
    return n;
}

// Contrast ratio of two colours (relative luminance, as for text on a background).
inline double kontrast(const QColor& a, const QColor& b)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto hell = [&](const QColor& c) {
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = hell(a), y = hell(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The pixels of a symbol as it stands in its window that stand out from the window's colour there
// (the colour most of the picture has) as a graphic needs to.
inline int sichtbarePunkte(const QImage& roh)
{
    const QImage bild = roh.convertToFormat(QImage::Format_RGB32);
    const QColor grund(grundfarbeVon(bild));
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += kontrast(QColor(bild.pixel(x, y)), grund) >= 3.0;
    return n;
}

} // namespace vetlon
