// Checkers kept between their users. A server that opens a checker for each
// connection gives a closing connection's checker back here, and the next
// connection of the same pair takes it: opening a checker and the first use
// of its work areas (allocating, clearing and faulting in megabytes) cost
// several times what a check on an open checker does, and a checker taken
// from here is in the state its last check left, as on a kept-open
// connection. The store holds at most two checkers per processor (4 to 32);
// LTXZakljuci releases what it holds before the engine's data go.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/interface/ltx_stopnje.h"
#include "engine/lexicon/jezikovni_par.h"

// A kept checker of the pair: *objekt set and 1. Otherwise a new one as
// LTXOdpriPravopisnik opens it (0, or its failure code with *objekt null);
// KODA_NAPACENPARAMETER for a null objekt.
// A taken checker keeps the settings its last user gave it: the caller sets
// what its checks depend on before each one.
T_KODA LTXVzemiPravopisnik(RLTXPravopisnik** objekt, const T_LTXJEZIKOVNIPAR* par);
// Keeps the checker of the pair (its identifier) for a later LTXVzemiPravopisnik, or releases
// it when the store is full. Give back only a checker whose last check ended
// normally (not stopped, not failed); any other is released by the caller.
void LTXOdloziPravopisnik(RLTXPravopisnik* objekt, const uint8_t par[16]);
// Releases every kept checker.
void LTXSprostiOdlozenePravopisnike();
// How many checkers the store holds now, and at most.
int32_t LTXSteviloOdlozenihPravopisnikov();
int32_t LTXNajvecOdlozenihPravopisnikov();
