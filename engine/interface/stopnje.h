// Where the engine takes its concrete lexicon and stages from:
// PrZbirka2SLSL (the lexicon over the pair's data file), the segmenter
// PrRezalnikSL, the tagger PrOznacevalnikSL, the analyser of the lexicon's
// source language (UstvariAnalizator) and the Slovenian rule checker
// PrPravopisnikSL with the catalogue SkupinePravilSL.
#pragma once

#include "engine/evaluation/ustvari_analizator.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
