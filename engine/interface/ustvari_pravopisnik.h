// The rule checker for a lexicon: chosen by the lexicon's source language.
#pragma once

#include "engine/lexicon/zbirka.h"
#include "engine/rules/pravopisnik.h"

// A new rule checker: the Albanian one for an Albanian lexicon, the
// Slovenian one otherwise (also without a lexicon). Null only when memory
// runs out; the caller owns it and reads its state before use.
PrPravopisnik* UstvariPravopisnik(PrZbirka* zbirka);
