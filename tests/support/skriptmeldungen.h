#pragma once
#include <QVector>
#include <deque>
#include <functional>

#include "platform/meldungen.h"

namespace vetlon {

// Records every sound and box and answers with preset answers (OK / the first button when
// nothing is preset).
class SkriptMeldungen : public Meldungen {
public:
    void ton(Ton t) override { toene.push_back(t); }
    int zeigen(const Box& box) override
    {
        boxen.push_back(box);
        if (beiBox) {
            const auto f = beiBox;   // a copy: it may clear itself
            f(box);
        }
        return naechsteAntwort();
    }

    int naechsteAntwort()
    {
        if (!antworten.empty()) {
            const int a = antworten.front();
            antworten.pop_front();
            return a;
        }
        return standardantwort;
    }

    QStringList texte() const
    {
        QStringList t;
        for (const Box& b : boxen)
            t << b.text;
        return t;
    }

    std::deque<int> antworten;
    // Runs while a box is open, before it is answered: what happens meanwhile (another program
    // writing a file). It may clear itself.
    std::function<void(const Box&)> beiBox;
    int standardantwort = IDOK;
    QVector<Ton> toene;
    QVector<Box> boxen;
};

} // namespace vetlon
