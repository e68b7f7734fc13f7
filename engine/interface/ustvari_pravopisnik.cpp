/*
 * Picks the checker class by the lexicon's izvornaKoda; a null lexicon is passed on to the
 * PrPravopisnikSL constructor.
 */
#include "engine/interface/ustvari_pravopisnik.h"

#include <new>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/pravopisniki_jezikov.h"

PrPravopisnik* UstvariPravopisnik(PrZbirka* zbirka) {
  if (zbirka != nullptr && zbirka->izvornaKoda == KODA_SQ) return new (std::nothrow) PrPravopisnikSQ(zbirka);
  return new (std::nothrow) PrPravopisnikSL(zbirka);
}
