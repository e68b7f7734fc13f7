/*
 * Maps a source language code to one analyser class and builds it with non-throwing new, so lack
 * of memory gives null, not an exception.
 */
#include "engine/evaluation/ustvari_analizator.h"

#include <new>

#include "engine/evaluation/analiza_en.h"
#include "engine/evaluation/analiza_sl.h"
#include "engine/evaluation/analize_jezikov.h"

namespace {

template <class Analiza>
PrAnaliza1* Nov(PrZbirka* zbirka) {
  return new (std::nothrow) Analiza(zbirka);
}

}  // namespace

PrAnaliza1* UstvariAnalizator(PrZbirka* zbirka) {
  // A null lexicon counts as KODA_SL, so izvornaKoda is never read through it.
  switch (zbirka != nullptr ? zbirka->izvornaKoda : KODA_SL) {
    case KODA_SQ: return Nov<PrAnalizaSQ>(zbirka);
    case KODA_HR: return Nov<PrAnalizaHR>(zbirka);
    case KODA_FR: return Nov<PrAnalizaFR>(zbirka);
    case KODA_DE: return Nov<PrAnalizaDE>(zbirka);
    case KODA_EN: return Nov<PrAnalizaEN>(zbirka);
    default: return Nov<PrAnalizaSL>(zbirka);
  }
}
