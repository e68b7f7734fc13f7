/*
 * Provides the batch form of the segmenter by handing ObdelajPaket a callback that runs Razrezi on
 * item i of the parallel arrays.
 */
#include "engine/segmenter/rezalnik.h"

#include "engine/lexicon/paketna_obdelava.h"

PrRezalnik::~PrRezalnik() = default;

T_KODA PrRezalnik::RazreziVec(uint32_t n, PrPodatkiBesedila* const* podatki, const char* const* besedila,
                              const uint32_t* dolzine, const uint32_t* meje, const uint32_t* vrste,
                              const T_DoLoCeNiRaZrEz* const* razrezi) {
  return ObdelajPaket(zbirka ? zbirka->nastavitve : nullptr, n, KODA_REZALNIK_USTAVLJEN, [&](uint32_t i) {
    // podatki and besedila are indexed without a null check, so both must hold n entries.
    return Razrezi(podatki[i], besedila[i], dolzine ? dolzine[i] : UINT32_MAX, meje ? meje[i] : UINT32_MAX,
                   vrste ? vrste[i] : 0, razrezi ? razrezi[i] : nullptr);
  });
}
