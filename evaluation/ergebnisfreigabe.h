#pragma once
#include "evaluation/auswertung.h"

namespace vetlon {

// Empties a result list. Its texts are given back in the order they lie in memory: a sorted
// year view holds a million of them scattered over the heap, and giving them back in the list's
// order would make the allocator leap over the whole heap for every one.
void ergebnisseLeeren(QVector<V_RD_VetlonM>& liste);

} // namespace vetlon
