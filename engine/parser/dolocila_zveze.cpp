// Modifier and preposition heads (PRS and PRV nodes).
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::VstaviPRS(int32_t, T_STANJE_ANALIZE_S*) { return 0; }
int32_t PrAnaliza1::VstaviPRV(int32_t, T_STANJE_ANALIZE_S*) { return 0; }
