// PrPravopisnik: the rule-checker interface. It checks a chunk and appends
// its errors to the chunk's error list, which applies the settings'
// threshold and rule switches.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/lexicon/zbirka.h"

class PrPodatkiBesedila;
class PrNapakeBesedila;

// Stop code of the rule checker.
constexpr T_KODA KODA_PRAVOPISNIK_USTAVLJEN = Koda(0x01800001);

class PrPravopisnik {
 public:
  explicit PrPravopisnik(PrZbirka* zbirka) : zbirka(zbirka) {}
  virtual ~PrPravopisnik();
  PrPravopisnik(const PrPravopisnik&) = delete;
  PrPravopisnik& operator=(const PrPravopisnik&) = delete;

  virtual T_KODA Preveri(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                         PrPodatkiBesedila* zetoni) = 0;
  // Preveri for each text in turn (ObdelajPaket).
  virtual T_KODA PreveriVec(uint32_t n, const char* const* besedila, PrPodatkiBesedila* const* analize,
                            PrNapakeBesedila* const* napake, PrPodatkiBesedila* const* zetoni);
  // The rule catalogue: error types in groups separated by -2, ended by 0;
  // null when there is none.
  virtual const int32_t* VrniSkupinePravil() = 0;

  PrZbirka* zbirka;  // not owned
  int32_t stanje = 0;  // 0 when ready
};
