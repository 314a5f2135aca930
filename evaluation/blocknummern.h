#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vetlon {

// The fifteen kinds of appointment blocks, numbered as the file holds them (the order of the
// header templates, the entry dialog's block list and, one further on, the editor's tabs).
enum class Dateiblock : int {
    BlockGeburtstage = 0,
    BlockNamenstage = 1,
    BlockWoechentlich = 2,
    BlockZweiwoechentlich = 3,
    BlockVierwoechentlich = 4,
    BlockSechswoechentlich = 5,
    BlockMonatlich = 6,
    BlockJaehrlich = 7,
    BlockSeitXJahren = 8,
    BlockXWoTag = 9,
    BlockAlleXTage = 10,
    BlockFerien = 11,
    BlockEinmalig = 12,
    BlockTodestage = 13,
    BlockAlleXMonate = 14,
};
using enum Dateiblock;
constexpr int kDateibloecke = int(BlockAlleXMonate) + 1;

// The kinds of result lines, numbered as the stored default colours count them: the file kinds
// up to the one-time appointments keep their numbers, the computed days follow, and the two
// kinds added last to the file come at the end. Two bytes, as the result record keeps it.
enum class Anzeigeblock : std::uint16_t {
    AnzeigeGeburtstage = 0,
    AnzeigeNamenstage = 1,
    AnzeigeWoechentlich = 2,
    AnzeigeZweiwoechentlich = 3,
    AnzeigeVierwoechentlich = 4,
    AnzeigeSechswoechentlich = 5,
    AnzeigeMonatlich = 6,
    AnzeigeJaehrlich = 7,
    AnzeigeSeitXJahren = 8,
    AnzeigeXWoTag = 9,
    AnzeigeAlleXTage = 10,
    AnzeigeFerien = 11,
    AnzeigeEinmalig = 12,
    AnzeigeOstern = 13,
    AnzeigeAdvent = 14,
    AnzeigeFeiertage = 15,
    AnzeigeMondphasen = 16,
    AnzeigeJahreszeiten = 17,
    AnzeigeTipps = 18,
    AnzeigeBiorhythmus = 19,
    AnzeigeTodestage = 20,
    AnzeigeAlleXMonate = 21,
};
using enum Anzeigeblock;
constexpr int kAnzeigebloecke = int(AnzeigeAlleXMonate) + 1;

// A kind's number, as the file, the settings and the block lists count them.
constexpr int blocknummer(Dateiblock b) { return int(b); }
constexpr int blocknummer(Anzeigeblock b) { return int(b); }
// The kind's place in a table with one entry per kind.
constexpr std::size_t platz(Dateiblock b) { return std::size_t(b); }
constexpr std::size_t platz(Anzeigeblock b) { return std::size_t(b); }

// The file kind of a number read from outside (a list's row, a tab); none when the number is
// no file kind.
constexpr std::optional<Dateiblock> dateiblockNr(int nummer)
{
    if (nummer < 0 || nummer >= kDateibloecke)
        return std::nullopt;
    return Dateiblock(nummer);
}

// Every kind of a numbering, in number order.
template <class Art, int N>
constexpr std::array<Art, N> alleArten()
{
    std::array<Art, N> a{};
    for (int i = 0; i < N; ++i)
        a[std::size_t(i)] = Art(i);
    return a;
}
inline constexpr auto kAlleDateibloecke = alleArten<Dateiblock, kDateibloecke>();
inline constexpr auto kAlleAnzeigebloecke = alleArten<Anzeigeblock, kAnzeigebloecke>();

// A table with one entry per kind, read by the kind: a kind of the other numbering does not fit.
template <class Art, class T, int N>
struct Blocktabelle {
    std::array<T, N> werte{};

    constexpr T& operator[](Art a) { return werte[platz(a)]; }
    constexpr const T& operator[](Art a) const { return werte[platz(a)]; }
    constexpr auto begin() const { return werte.begin(); }
    constexpr auto end() const { return werte.end(); }
    constexpr auto begin() { return werte.begin(); }
    constexpr auto end() { return werte.end(); }
    static constexpr std::size_t size() { return N; }
    friend bool operator==(const Blocktabelle&, const Blocktabelle&) = default;
};
template <class T>
using Dateitabelle = Blocktabelle<Dateiblock, T, kDateibloecke>;
template <class T>
using Anzeigetabelle = Blocktabelle<Anzeigeblock, T, kAnzeigebloecke>;

} // namespace vetlon
