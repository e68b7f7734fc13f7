// The reading tests and the drop step that the language analysers' reading
// rules are written in. A test is given a live reading's tag text, or, when
// it takes two arguments, the reading itself and its tag text (for rules
// that also look at the entry id or the tokens a reading covers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/parser/analiza1.h"
#include "engine/parser/ciscenje.h"
#include "engine/parser/oznaka.h"

namespace pravila_branj {

template <class Test>
bool Preizkusi(const PrAnaliza1& a, const TOznakaBesede& b, Test& test) {
  if constexpr (std::is_invocable_v<Test&, const char*>)
    return test(a.Oznaka(b));
  else
    return test(b, a.Oznaka(b));
}

// The word is one of the literals (PrAnaliza1::JeBeseda).
template <size_t N>
bool JeEnaOd(PrAnaliza1& a, int32_t p, const char* const (&seznam)[N]) {
  for (const char* s : seznam)
    if (a.JeBeseda(p, s)) return true;
  return false;
}

// A live reading of the word passes the test (stored order).
template <class Test>
bool ImaZivo(const PrAnaliza1& a, int32_t p, Test test) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r)
    if (PrAnaliza1::Zivo(*a.Branje(p, r)) && Preizkusi(a, *a.Branje(p, r), test)) return true;
  return false;
}

// The word has a live reading and every live reading passes the test.
template <class Test>
bool VsaZiva(const PrAnaliza1& a, int32_t p, Test test) {
  bool zivo = false;
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
    if (!PrAnaliza1::Zivo(*a.Branje(p, r))) continue;
    if (!Preizkusi(a, *a.Branje(p, r), test)) return false;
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
    if (PrAnaliza1::Zivo(b) && Preizkusi(a, b, test)) a.OdstraniOznakoBesede(p, r, 0);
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

}  // namespace pravila_branj
