/*
 * Holds error codes as flat lists, one list per language, plus a table that selects a list by
 * language position. No length is stored, so a reader must stop at 0, and neither 0 nor -2 can
 * serve as a code.
 */
#include "engine/rules/skupine_pravil.h"

namespace {
// The last group takes no S, because the closing 0 ends it too.
constexpr int32_t S = KONEC_SKUPINE_PRAVIL;
}

// Commas; grammar and agreement; prepositions; definite adjective forms;
// capitals; spacing and punctuation; spelling and word forms; suspicious
// words; replaceable words; replaceable usage in the sentence; dates and
// times; legal-text style; sentences the analysis failed on.
const int32_t SkupinePravilSL[] = {
    5,   85,  110, 6,   61,  118, 80,  117, 115, 107, 112, 124, 131, 111, 113, 116, 74,  89,  82,  129, 83,
    123, 114, 132, 100, 90,  121, S,
    19,  22,  23,  109, 4,   14,  15,  17,  16,  18,  24,  25,  35,  49,  50,  51,  62,  91,  73,  76,  79,
    84,  86,  96,  97,  98,  102, 105, 106, 119, 120, 125, 133, S,
    1,   12,  13,  81,  S,
    94,  92,  93,  99,  S,
    9,   10,  11,  103, 104, S,
    108, 7,   34,  8,   33,  65,  66,  54,  55,  87,  88,  130, 127, 128, S,
    21,  75,  26,  38,  36,  37,  63,  52,  53,  64,  95,  126, S,
    32,  3,   31,  S,
    2,   27,  28,  29,  30,  60,  S,
    67,  68,  69,  70,  71,  72,  S,
    77,  78,  101, 122, S,
    56,  57,  58,  59,  S,
    20,  KONEC_SKUPIN_PRAVIL};

// Codes 39 to 48 replace the Slovenian group 94, 92, 93, 99; the groups starting at 77 and 56 are
// absent.
const int32_t SkupinePravilSQ[] = {
    5,  85, 6,  S,
    19, 22, 23, 4,  14, 15, 17, 16, 18, 24, 25, 35, S,
    1,  12, 13, 81, S,
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, S,
    9,  10, 11, 103, 104, S,
    7,  34, 8,  33, 65, 66, 87, 88, 130, S,
    21, 75, 26, 38, 36, 37, 63, S,
    32, 3,  31, S,
    2,  27, 28, 29, 30, 60, S,
    67, 68, 69, 70, 71, 72, S,
    20, KONEC_SKUPIN_PRAVIL};

const int32_t SkupinePravilEN[] = {
    21, 75, 26, 38, 36, 37, 63, S,
    32, 3,  31, S,
    2,  27, 28, 29, 30, 60, S,
    67, 68, 69, 70, 71, 72, S,
    20, KONEC_SKUPIN_PRAVIL};

// An alias, not a copy: editing the English list changes German too.
const int32_t* const SkupinePravilDE = SkupinePravilEN;
const int32_t* const SkupinePravilFR = SkupinePravilEN;

// Entries 3 and 4 name the English array directly, so a separate German list needs both
// SkupinePravilDE and entry 3 changed.
const int32_t* const TabelaSkupinPravil[5] = {SkupinePravilSL, SkupinePravilEN, SkupinePravilSQ, SkupinePravilEN,
                                              SkupinePravilEN};
