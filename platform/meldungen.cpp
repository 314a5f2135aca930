#include "platform/meldungen.h"

namespace vetlon {

QString boxTitel(Boxart art)
{
    switch (art) {
    case Boxart::Warnung: return QStringLiteral("Warnung");
    case Boxart::Fehler: return QStringLiteral("Fehler");
    case Boxart::Information: return QStringLiteral("Informationen");
    case Boxart::Bestaetigung: return QStringLiteral("Bestätigen");
    }
    return {};
}

} // namespace vetlon
