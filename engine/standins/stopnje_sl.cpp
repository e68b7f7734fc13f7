#include "engine/standins/stopnje_sl.h"

namespace {

// The stand-in checks nothing, so its catalogue lists no type: one empty
// group.
const int32_t kSkupinePravil[] = {0};

}  // namespace

PrPravopisnikSL::PrPravopisnikSL(PrZbirka* zbirka) : PrPravopisnik(zbirka) {
  if (zbirka && zbirka->nastavitve)
    for (int32_t& moznost : zbirka->nastavitve->moznostiPravopisnika) moznost = 1;
}

const int32_t* PrPravopisnikSL::VrniSkupinePravil() { return kSkupinePravil; }
