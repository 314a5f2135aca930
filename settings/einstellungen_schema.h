#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace vetlon {

class Einstellungsspeicher;

// One key of a section: how its stored text (nothing when the key is missing) is applied,
// and what is written for it (nothing: the key is left out of this write).
struct Schemaeintrag {
    QString schluessel;
    std::function<void(Einstellungsspeicher&, const std::optional<QString>&)> lesen;
    std::function<std::optional<QString>(Einstellungsspeicher&)> schreiben;
};

struct Schemaabschnitt {
    QString datei;  // the section's name in the file
    QVector<Schemaeintrag> eintraege;
    // Derived states and effects, after all keys were read.
    std::function<void(Einstellungsspeicher&)> nachLesen;
};

} // namespace vetlon
