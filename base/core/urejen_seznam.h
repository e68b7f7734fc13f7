// RUrejenSeznam: a list kept in the order of a comparison that the derived
// list supplies. Values that compare equal keep their order of arrival.
#pragma once

#include "base/core/seznam.h"

template <class T>
class RUrejenSeznam : public RSeznam<T> {
 public:
  using typename RSeznam<T>::Vozlisce;
  using RSeznam<T>::zadnji;

  explicit RUrejenSeznam(uint64_t velikostBloka = 64) : RSeznam<T>(velikostBloka) {}
  RUrejenSeznam(const RUrejenSeznam&) = default;

  // Negative when a comes before b, 0 when equal, positive when after.
  virtual int64_t Primerjaj(const T* a, const T* b) = 0;

  // Inserts in order, after every value that compares equal. The walk starts
  // at the end, so values arriving in order cost one comparison.
  Vozlisce* Dodaj(Vozlisce* n) override {
    if (!zadnji || Primerjaj(&zadnji->vrednost, &n->vrednost) <= 0)
      return RSeznam<T>::VstaviZa(n, zadnji);
    Vozlisce* s = zadnji;
    while (s->prejsnji && Primerjaj(&n->vrednost, &s->prejsnji->vrednost) < 0) s = s->prejsnji;
    return RSeznam<T>::VstaviZa(n, s->prejsnji);
  }

  // Inserts in order unless an equal value is there; then returns that node
  // and leaves `n` unlinked for the caller to give back with Sprosti.
  virtual Vozlisce* DodajEnolicno(Vozlisce* n) {
    if (!zadnji) return RSeznam<T>::VstaviZa(n, nullptr);
    const int64_t r = Primerjaj(&zadnji->vrednost, &n->vrednost);
    if (r < 0) return RSeznam<T>::VstaviZa(n, zadnji);
    if (r == 0) return zadnji;
    Vozlisce* s = zadnji;
    while (Vozlisce* p = s->prejsnji) {
      const int64_t q = Primerjaj(&n->vrednost, &p->vrednost);
      if (q > 0) break;
      if (q == 0) return p;
      s = p;
    }
    return RSeznam<T>::VstaviZa(n, s->prejsnji);
  }

  // The first node from `zacetek` on (forward or backward) whose value equals
  // the key; the walk stops as soon as the order rules the key out.
  virtual Vozlisce* Najdi(Vozlisce* zacetek, const T* kljuc, bool naprej) {
    for (Vozlisce* n = zacetek; n; n = naprej ? n->naslednji : n->prejsnji) {
      const int64_t r = Primerjaj(&n->vrednost, kljuc);
      if (r == 0) return n;
      if (naprej ? r > 0 : r < 0) return nullptr;
    }
    return nullptr;
  }
};
