#pragma once
#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "support/skriptmeldungen.h"

namespace vetlon {

// Message boxes that wait as a real box does: each runs a nested event loop until it is
// answered, and timers, the network and other windows go on meanwhile. `beiBox` runs inside that
// loop once the box is open; the preset answer follows `bedenkzeitMs` later. A loop that is left
// from outside (the program's end) gives the answer of a box closed without a click.
class SchleifenMeldungen : public SkriptMeldungen {
public:
    int zeigen(const Box& box) override
    {
        boxen.push_back(box);
        ++offen;
        std::optional<int> antwort;
        {
            QEventLoop schleife;
            QTimer::singleShot(0, &schleife, [&] {
                if (beiBox) {
                    const auto f = beiBox;  // a copy: it may clear itself
                    f(box);
                }
                QTimer::singleShot(bedenkzeitMs, &schleife, [&] {
                    antwort = naechsteAntwort();
                    schleife.quit();
                });
            });
            schleife.exec();
        }
        --offen;
        return antwort ? *antwort : antwortOhneKlick(box);
    }

    int bedenkzeitMs = 20;
    int offen = 0;  // boxes waiting in their loops now
};

} // namespace vetlon
