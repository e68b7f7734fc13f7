// Clause-level nodes entering a clause candidate: the expectation filter and
// the dispatch by category. (Placeholder: every node is refused until the
// category rules are in.)
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::VstaviStavcniClen(int32_t, T_STANJE_ANALIZE*) { return 0; }
