#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::ObdrziSklone(int32_t, const char*) { return 0; }
int32_t PrAnaliza1::OdstraniNeujemanje(int32_t) { return 0; }
