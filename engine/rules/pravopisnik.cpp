/*
 * Checks a batch of texts by handing the batch helper a callback that runs the single-text check
 * for one index.
 */
#include "engine/rules/pravopisnik.h"

#include "engine/lexicon/paketna_obdelava.h"

PrPravopisnik::~PrPravopisnik() = default;

T_KODA PrPravopisnik::PreveriVec(uint32_t n, const char* const* besedila, PrPodatkiBesedila* const* analize,
                                 PrNapakeBesedila* const* napake, PrPodatkiBesedila* const* zetoni) {
  return ObdelajPaket(zbirka ? zbirka->nastavitve : nullptr, n, KODA_PRAVOPISNIK_USTAVLJEN, [&](uint32_t i) {
    // Entry i of all four arrays belongs to the same text, so their order must match.
    return Preveri(besedila[i], analize[i], napake[i], zetoni[i]);
  });
}
