// Conjunctions in phrases (VEZ nodes): two-part conjunctions, clause-level
// and group coordination.
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::VstaviVEZ(int32_t, T_STANJE_ANALIZE_S*) { return 0; }
