// Number groups, dates, intervals and times of day (the other categories).
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::VstaviStevilo(int32_t, T_STANJE_ANALIZE_S*) { return 0; }
