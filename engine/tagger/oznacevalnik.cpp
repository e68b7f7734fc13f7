/*
 * Tags several texts in one call by giving ObdelajPaket a callback that runs Oznaci on each index;
 * a null razrezi means no text has predefined cuts.
 */
#include "engine/tagger/oznacevalnik.h"

#include "engine/lexicon/paketna_obdelava.h"

PrOznacevalnik::~PrOznacevalnik() = default;

T_KODA PrOznacevalnik::OznaciVec(uint32_t n, PrPodatkiBesedila* const* podatki, const char* const* besedila,
                                 const T_DoLoCeNiRaZrEz* const* razrezi) {
  return ObdelajPaket(zbirka ? zbirka->nastavitve : nullptr, n, KODA_OZNACEVALNIK_USTAVLJEN, [&](uint32_t i) {
    return Oznaci(podatki[i], besedila[i], razrezi ? razrezi[i] : nullptr);
  });
}
