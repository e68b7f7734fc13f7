// Grammatical features of a phrase group of a bracketed analysis, for the
// rule checker. The record (nine characters, '-' beforehand) gets person (0),
// number (1), gender (2), a case class (5) and definiteness (6) where the
// group gives them. Until the parser builds groups every group is unknown:
// the answer is -1 and the record stays all '-'.
#pragma once

#include <cstdint>

class PrZbirka;

int32_t DolociLastnostiSkupineEnostavno(const char* vozlisce, char* lastnosti, PrZbirka* zbirka, int32_t moznost1,
                                        int32_t moznost2, int32_t moznost3);
int32_t DolociLastnostiSkupineDSF(const char* vozlisce, char* lastnosti, PrZbirka* zbirka, int32_t moznost1,
                                  int32_t moznost2, int32_t moznost3, int32_t moznost4);
