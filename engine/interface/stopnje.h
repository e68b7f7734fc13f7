// Where the engine takes its concrete lexicon and Slovenian stages from:
// PrZbirka2SLSL (the lexicon over the pair's data file), the segmenter
// PrRezalnikSL, the tagger PrOznacevalnikSL, the analyser PrAnalizaSL and the
// rule checker PrPravopisnikSL with the catalogue SkupinePravilSL.
#pragma once

#include "engine/evaluation/analiza_sl.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
