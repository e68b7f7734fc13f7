#include "engine/evaluation/analiza_sl.h"

int32_t PrAnalizaSL::RazdvoumiStavek() { return 0; }
int32_t PrAnalizaSL::RazdvoumiPar(int32_t) { return 0; }
int32_t PrAnalizaSL::RazdvoumiTrojico(int32_t) { return 0; }
