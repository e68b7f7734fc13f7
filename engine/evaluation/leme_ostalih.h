// The one-time fill of TabelaLemOstalih, the lemma table that the English,
// Albanian, Croatian and French analysers share.
#pragma once

#include "engine/lexicon/zbirka.h"

// Resolves the table's 15 patterns through the lexicon when no analyser of
// those classes has filled it yet in this process; one lock common to the
// four classes makes the fill run exactly once.
void NapolniLemeOstalih(PrZbirka* zbirka);
