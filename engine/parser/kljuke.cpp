// The defaults of the parse stages that the grammar pieces fill: the
// clause-sequence assembly, the part builders and the cross-clause
// references.
// Until a piece is built its stage contributes nothing, so a sentence gets
// no constituents from it and ends with what the other stages made.
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::ZgradiDele(int32_t, int32_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t, uint8_t, const char*,
                               int32_t, const char*, int32_t) {
  return 0;
}

int32_t PrAnaliza1::DopolniDele(int32_t, int32_t, int32_t) { return 0; }

int32_t PrAnaliza1::DodajOdvisneStavke(int32_t, int32_t) { return 0; }

int32_t PrAnaliza1::PoveziSklice(int32_t, char*, int64_t, int32_t, const int32_t*, T_ALTERNATIVA_DELA*) { return 0; }
