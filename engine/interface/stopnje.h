// Where the engine takes its concrete lexicon and Slovenian stages from:
// PrZbirka2SLSL (the lexicon over the pair's data file), the segmenter
// PrRezalnikSL, the tagger PrOznacevalnikSL, the rule checker
// PrPravopisnikSL with the catalogue SkupinePravilSL, and the stand-in
// analyser PrAnalizaSL. The parser replaces that stand-in here (and in the
// dependencies of engine/interface/CMakeLists.txt) and removes it from
// engine/standins.
#pragma once

#include "engine/lexicon/zbirke_parov.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/standins/stopnje_sl.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
