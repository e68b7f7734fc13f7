// Noun-phrase heads (JED nodes).
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::VstaviJED(int32_t, T_STANJE_ANALIZE_S*) { return 0; }
