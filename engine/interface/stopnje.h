// Where the engine takes its concrete lexicon and Slovenian stages from:
// PrZbirka2SLSL, PrRezalnikSL, PrOznacevalnikSL, PrAnalizaSL,
// PrPravopisnikSL and the catalogue SkupinePravilSL. The segmenter is the
// real one; the others are still the stand-ins. A real subsystem replaces
// its stand-in here (and in the dependencies of
// engine/interface/CMakeLists.txt) and removes it from engine/standins.
#pragma once

#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/standins/stopnje_sl.h"
#include "engine/standins/zbirka_slsl.h"
