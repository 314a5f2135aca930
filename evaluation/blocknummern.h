#pragma once

namespace vetlon {

// The fifteen kinds of appointment blocks, numbered as the file holds them (the order of the
// header templates, the entry dialog's block list and, one further on, the editor's tabs).
enum Dateiblock : int {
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
constexpr int kDateibloecke = BlockAlleXMonate + 1;

// The kinds of result lines, numbered as the stored default colours count them: the file kinds
// up to the one-time appointments keep their numbers, the computed days follow, and the two
// kinds added last to the file come at the end.
enum Anzeigeblock : int {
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
constexpr int kAnzeigebloecke = AnzeigeAlleXMonate + 1;

} // namespace vetlon
