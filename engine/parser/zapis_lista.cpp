#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::ZapisiOznakoBesede(const T_VOZLISCE_ANALIZE*, char*, int32_t, char**, int64_t*, int32_t, int32_t,
                                       const T_VOZLISCE_ANALIZE*, int32_t, const T_VOZLISCE_ANALIZE*, uint16_t*) {
  return -1;
}
