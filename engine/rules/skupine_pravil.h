// The rule catalogues: for each language the error types its checker
// reports, in the groups and the order in which a client lists them. A list
// holds the types of one group, then -2 before the next group, and ends with
// 0.
#pragma once

#include <cstdint>

// Group separator and end of a catalogue.
constexpr int32_t KONEC_SKUPINE_PRAVIL = -2;
constexpr int32_t KONEC_SKUPIN_PRAVIL = 0;

extern const int32_t SkupinePravilSL[];
extern const int32_t SkupinePravilSQ[];
// English, German and French check the same word-level types.
extern const int32_t SkupinePravilEN[];
extern const int32_t* const SkupinePravilDE;
extern const int32_t* const SkupinePravilFR;

// The five catalogues in the order Slovenian, English, Albanian, German,
// French.
extern const int32_t* const TabelaSkupinPravil[5];
