// Heap copies of constituent states for the chart. The expansion and the
// closing step copy a state (about 4 KB) at every level of their recursion;
// the copies come from a free list instead of the stack, so a deep sentence
// costs one allocation per level the first time and none after. A copy that
// cannot be allocated is null; the chart treats that as running out of
// memory.
#pragma once

#include "engine/parser/stanje_analize_s.h"
#include "engine/parser/zaloga.h"

using RZalogaStanjS = RZaloga<T_STANJE_ANALIZE_S>;
using RStanjeS = RIzZaloge<T_STANJE_ANALIZE_S>;
