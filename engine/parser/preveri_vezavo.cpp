// The valency check of a verbal node. (Placeholder: every valency fits.)
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::PreveriVezavo(int32_t, T_STANJE_ANALIZE*, int32_t) { return 0; }
