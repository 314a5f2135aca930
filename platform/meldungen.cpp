#include "platform/meldungen.h"

#include <QCoreApplication>
#include <QVariant>

namespace vetlon {

QString boxTitel(Boxart art)
{
    switch (art) {
    case Boxart::Warnung: return QStringLiteral("Warnung");
    case Boxart::Fehler: return QStringLiteral("Fehler");
    case Boxart::Information: return QStringLiteral("Informationen");
    case Boxart::Bestaetigung: return QStringLiteral("Bestätigen");
    case Boxart::Schlicht: {
        // The program's title, as the program sets it at start.
        const QVariant titel = QCoreApplication::instance()
                                   ? QCoreApplication::instance()->property("anwendungstitel")
                                   : QVariant();
        return titel.isValid() ? titel.toString() : QCoreApplication::applicationName();
    }
    }
    return {};
}

QString boxTitel(const Box& box) { return box.titel.isEmpty() ? boxTitel(box.art) : box.titel; }

} // namespace vetlon
