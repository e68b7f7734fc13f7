// The node grammar of phrase-level nodes: entry tests, the kind gate and the
// dispatch by category.
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::VstaviBesednoZvezo(int32_t, T_STANJE_ANALIZE_S*) { return 0; }
