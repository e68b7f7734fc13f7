// Reading tests and removals that the language analysers' reading rules
// share: whether a word has a live reading of a kind, whether all its live
// readings are of a kind, and dropping the live readings of a kind. A test
// receives the reading's tag text.
#pragma once

#include <cstdint>

#include "engine/parser/analiza1.h"
#include "engine/parser/ciscenje.h"
#include "engine/parser/oznaka.h"

namespace branja_pravil {

// A live reading of the word passes the test (stored order).
template <class Test>
bool ImaZivo(const PrAnaliza1& a, int32_t p, Test test) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r)
    if (PrAnaliza1::Zivo(*a.Branje(p, r)) && test(a.Oznaka(*a.Branje(p, r)))) return true;
  return false;
}

// The word has a live reading and every live reading passes the test.
template <class Test>
bool VsaZiva(const PrAnaliza1& a, int32_t p, Test test) {
  bool zivo = false;
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
    if (!PrAnaliza1::Zivo(*a.Branje(p, r))) continue;
    if (!test(a.Oznaka(*a.Branje(p, r)))) return false;
    zivo = true;
  }
  return zivo;
}

// Drops (keeping the last live reading) each live reading that passes the
// test, in stored order or from the last reading back.
template <class Test>
void Izpusti(PrAnaliza1& a, int32_t p, Test test, bool odZadaj = false) {
  const int32_t k = a.SteviloBranj(p);
  for (int32_t i = 0; i < k; ++i) {
    const int32_t r = odZadaj ? k - 1 - i : i;
    const TOznakaBesede& b = *a.Branje(p, r);
    if (PrAnaliza1::Zivo(b) && test(a.Oznaka(b))) a.OdstraniOznakoBesede(p, r, 0);
  }
}

// A particle of kind 'e' at word i stands before an amount: each of its
// live readings is dropped unless the word right after the tokens the
// reading covers has a live reading that is a numeral, an adverb with 'r'
// at position 1, or passes `kolicina` (given the tag and the word's index).
// A following word outside the unit or without readings drops the reading.
template <class Kolicina>
void ClenekPredKolicino(PrAnaliza1& a, int32_t i, Kolicina kolicina) {
  const int32_t n = a.steviloBesed;
  for (int32_t r = 0, k = a.SteviloBranj(i); r < k; ++r) {
    const TOznakaBesede& b = *a.Branje(i, r);
    if (!PrAnaliza1::Zivo(b) || !ciscenje::Ustreza(a.Oznaka(b), "Le")) continue;
    const int64_t y = static_cast<int64_t>(i) + ciscenje::Pokritih(b);
    const bool pred = y < n && ImaZivo(a, static_cast<int32_t>(y), [&](const char* q) {
      return oznaka::Crka(q, 0) == 'K' || ciscenje::Ustreza(q, "Rr") || kolicina(q, static_cast<int32_t>(y));
    });
    if (!pred) a.OdstraniOznakoBesede(i, r, 0);
  }
}

}  // namespace branja_pravil
