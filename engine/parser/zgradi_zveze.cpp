// The phrase builder: joins a stored constituent to the phrase a state holds.
#include "engine/parser/analiza1.h"

void PrAnaliza1::ZgradiZveze(int32_t, T_STANJE_ANALIZE_S*, int32_t, int32_t, int32_t, int32_t) {}
