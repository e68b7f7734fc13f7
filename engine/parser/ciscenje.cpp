#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::OcistiOznake() { return 0; }
