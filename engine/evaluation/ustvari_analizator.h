// The sentence analyser for a lexicon: chosen by the lexicon's source
// language.
#pragma once

#include "engine/lexicon/zbirka.h"
#include "engine/parser/analiza1.h"

// A new analyser of the language class of the lexicon's source language
// code (Slovenian, Albanian, Croatian, French, German); the Slovenian one
// for any other code and without a lexicon. Null only when memory runs out;
// the caller owns it and reads its state before use.
PrAnaliza1* UstvariAnalizator(PrZbirka* zbirka);
