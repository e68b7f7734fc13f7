// The reading tests and the drop step that the language analysers' reading
// rules are written in. A test is given a live reading's tag text, or, when
// it takes two arguments, the reading itself and its tag text (for rules
// that also look at the entry id or the tokens a reading covers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/parser/analiza1.h"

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

}  // namespace pravila_branj
