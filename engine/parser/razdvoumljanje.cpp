#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::RazdvoumiOznakeStavka(int32_t) { return 0; }
int32_t PrAnaliza1::IzberiPomeneSosedov() { return 0; }
