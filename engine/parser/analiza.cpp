/*
 * Runs the virtual Analiziraj over a batch of texts through ObdelajPaket, so a derived analyser
 * need supply only the single-text step; without a lexicon the settings passed are null.
 */
#include "engine/parser/analiza.h"

#include "engine/lexicon/paketna_obdelava.h"

PrAnaliza::~PrAnaliza() = default;

T_KODA PrAnaliza::AnalizirajVec(uint32_t n, const char* const* besedila, PrPodatkiBesedila* const* zetoni,
                                PrPodatkiBesedila* const* analize, const uint32_t* meje, int32_t vrstaAnalize) {
  return ObdelajPaket(zbirka ? zbirka->nastavitve : nullptr, n, KODA_ANALIZATOR_USTAVLJEN, [&](uint32_t i) {
    return Analiziraj(besedila[i], zetoni[i], analize[i], meje ? meje[i] : UINT32_MAX, vrstaAnalize);
  });
}
