#include "evaluation/ergebnisfreigabe.h"
#include "evaluation/seitenspeicher.h"

#include <array>

namespace vetlon {

namespace {

// Below this many records the texts fit in the cache wherever they lie.
constexpr qsizetype kWenige = 4096;
// A record's index takes the low bits of its sort number, the page of its text the bits above.
constexpr int kIndexbits = 24;
constexpr int kZiffernbits = 12;
// How many records ahead one is fetched from memory.
constexpr size_t kVoraus = 16;

// The records whose texts go with them, by the page their text lies on: a radix sort over the
// bits in which the page numbers differ. Pages beyond the bits a number holds would only lose
// some order, which costs time, not correctness.
Feld<quint64> nachSeiten(V_RD_VetlonM* d, qsizetype n)
{
    Feld<quint64> nummern;
    nummern.reserve(size_t(n));
    quint64 verschieden = 0;
    for (qsizetype k = 0; k < n; ++k) {
        // Only the record is read here: a text's own block is not touched before its turn. An
        // empty text or a literal has no block.
        const QArrayData* block = d[k].text.data_ptr().d_ptr();
        if (!block)
            continue;
        const quint64 nummer = quint64(quintptr(block) >> 12) << kIndexbits | quint64(k);
        if (!nummern.empty())
            verschieden |= nummer ^ nummern.front();
        nummern.push_back(nummer);
    }
    Feld<quint64> puffer = ungefuellt<quint64>(nummern.size());   // each pass writes every place
    constexpr quint64 kMaske = (quint64(1) << kZiffernbits) - 1;
    for (int bit = kIndexbits; bit < 64 && verschieden >> bit != 0; bit += kZiffernbits) {
        std::array<size_t, kMaske + 2> anfang{};
        for (const quint64 z : nummern)
            ++anfang[size_t((z >> bit) & kMaske) + 1];
        for (size_t f = 1; f < anfang.size(); ++f)
            anfang[f] += anfang[f - 1];
        for (const quint64 z : nummern)
            puffer[anfang[size_t((z >> bit) & kMaske)]++] = z;
        nummern.swap(puffer);
    }
    return nummern;
}

} // namespace

void ergebnisseLeeren(QVector<V_RD_VetlonM>& liste)
{
    const qsizetype n = liste.size();
    // A list shared with a copy gives back nothing but its reference.
    if (n >= kWenige && n < (qsizetype(1) << kIndexbits) && liste.isDetached()) {
        V_RD_VetlonM* d = liste.data();
        const Feld<quint64> reihe = nachSeiten(d, n);
        const quint64 indexmaske = (quint64(1) << kIndexbits) - 1;
        for (size_t j = 0; j < reihe.size(); ++j) {
            if (j + kVoraus < reihe.size())
                __builtin_prefetch(&d[reihe[j + kVoraus] & indexmaske]);
            d[reihe[j] & indexmaske].text = QString();
        }
    }
    liste.clear();
}

} // namespace vetlon
