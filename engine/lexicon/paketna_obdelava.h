// The batch form shared by every engine stage: the one-text operation runs on
// each text in turn under a progress indicator of the stage's own, installed
// in the settings record for the time of the call, whose range is 0..100 per
// text (text i owns 100i..100i+100). The batch stops at the first failure or
// at the stage's stop code and returns it.
#pragma once

#include <cstdint>

#include "base/core/kazalnik_napredka.h"
#include "base/core/koda.h"
#include "engine/lexicon/nastavitve.h"

template <class Obdelaj>
T_KODA ObdelajPaket(T_LTXNASTAVITVE* nastavitve, uint32_t n, T_KODA kodaUstavitve, Obdelaj obdelaj) {
  RGlobalniKazalnikNapredka kazalnik(nastavitve ? nastavitve->kazalnik : nullptr);
  kazalnik.zacetekStarsa = 0;
  kazalnik.konecStarsa = 100 * static_cast<int64_t>(n);
  RKazalnikNapredka* prejsnji = nullptr;
  if (nastavitve) {
    prejsnji = nastavitve->kazalnik;
    nastavitve->kazalnik = &kazalnik;
  }
  T_KODA rezultat = 0;
  for (uint32_t i = 0; i < n; ++i) {
    kazalnik.zacetekOkna = 100 * static_cast<int64_t>(i);
    kazalnik.konecOkna = kazalnik.zacetekOkna + 100;
    rezultat = obdelaj(i);
    if (rezultat < 0 || rezultat == kodaUstavitve) break;
  }
  if (nastavitve) nastavitve->kazalnik = prejsnji;
  return rezultat;
}
