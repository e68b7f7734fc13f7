/*
 * Holds the two lemma tables, zero until filled, so an early read looks like an unknown lemma.
 */
#include "engine/parser/leme.h"

int32_t TabelaLemSL[STEVILO_LEM_SL] = {};
int32_t TabelaLemOstalih[STEVILO_LEM_OSTALIH] = {};

int32_t LemaSL(int32_t indeks) { return indeks >= 0 && indeks < STEVILO_LEM_SL ? TabelaLemSL[indeks] : 0; }

int32_t LemaOstalih(int32_t indeks) {
  return indeks >= 0 && indeks < STEVILO_LEM_OSTALIH ? TabelaLemOstalih[indeks] : 0;
}
