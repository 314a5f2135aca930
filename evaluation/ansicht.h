#pragma once
#include <algorithm>

namespace vetlon {

// The five views of the display, numbered as their tabs stand and as vetlon.ini stores the
// standard view. Underlying type int: a run given another number reports it instead of
// evaluating.
enum Ansicht : int { AnsichtTag = 0, AnsichtVierWochen = 1, AnsichtMonat = 2, AnsichtLetzteVierWochen = 3, AnsichtJahr = 4 };
constexpr int kAnsichten = AnsichtJahr + 1;

// The view of a tab index; one outside the views counts as the nearest of them.
constexpr Ansicht ansichtVon(int reiter) { return Ansicht(std::clamp(reiter, int(AnsichtTag), int(AnsichtJahr))); }

} // namespace vetlon
