// The one-time fill of TabelaLemOstalih (engine/parser/leme.h), the lemma
// table that the English, Albanian, Croatian and French analysers share.
#pragma once

#include "engine/lexicon/zbirka.h"

// Resolves the table's 15 patterns through the lexicon when the table has
// not been filled yet in this process; later calls, from any of the four
// classes and on any lexicon, leave it as the first one filled it. The fill
// runs under one lock common to the four classes, so concurrent
// constructors fill it exactly once and never see it half filled.
void NapolniLemeOstalih(PrZbirka* zbirka);
