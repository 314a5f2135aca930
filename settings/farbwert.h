#pragma once
#include <QColor>
#include <cstdint>

namespace vetlon {

// Colours as the program stores and computes them: $00BBGGRR, red in the low byte.
inline QColor farbeAusBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline std::uint32_t bgrAusFarbe(const QColor& farbe)
{
    return std::uint32_t(farbe.red()) | (std::uint32_t(farbe.green()) << 8) | (std::uint32_t(farbe.blue()) << 16);
}

} // namespace vetlon
