// Weighted header values ("Accept-Language: sl-SI, en;q=0.8, *;q=0.1"): the
// quality weight, the weighted item over an inner element, and the lists
// that parse a comma-separated value, the weighted one keeping its items by
// descending weight (equal weights in the order parsed).
#pragma once

#include "base/core/urejen_seznam.h"
#include "base/io/http_osnovni.h"

// Digits, optionally "." and digits; at least one byte. No upper bound.
class RRegElHTTPFaktorUtezi : public RRegElHTTP {
 public:
  float utez = 1.0f;

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// "*" or the inner element, then optionally [WS] ";" [WS] "q" [WS] "=" [WS]
// weight. Without a complete weight the item ends right after the star or
// the inner element, with weight 1.
template <class E>
class RRegElHTTPUtezenZapis : public RRegElHTTP {
 public:
  T_INTERVAL zvezdica;
  E element;
  RRegElHTTPFaktorUtezi faktor;

  RRegElHTTPUtezenZapis() = default;
  RRegElHTTPUtezenZapis(const RRegElHTTPUtezenZapis&) = default;

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override {
    using http::Obstaja;
    using http::PreskociPresledke;
    uint64_t q;
    if (Obstaja(b, p, konec) && b[p] == '*') {
      zvezdica = T_INTERVAL{p, p + 1};
      element.Ponastavi();
      q = p + 1;
    } else if (element.Razcleni(b, p, konec, zastavice)) {
      zvezdica = T_INTERVAL{};
      q = element.Konec();
    } else {
      Ponastavi();
      return Neuspeh(p);
    }
    uint64_t r = PreskociPresledke(b, q, konec);
    if (Obstaja(b, r, konec) && b[r] == ';') {
      r = PreskociPresledke(b, r + 1, konec);
      if (Obstaja(b, r, konec) && (b[r] == 'q' || b[r] == 'Q')) {
        r = PreskociPresledke(b, r + 1, konec);
        if (Obstaja(b, r, konec) && b[r] == '=') {
          r = PreskociPresledke(b, r + 1, konec);
          if (faktor.Razcleni(b, r, konec, zastavice)) return Uspeh(p, faktor.Konec());
        }
      }
    }
    faktor.Ponastavi();
    return Uspeh(p, q);
  }

  void Ponastavi() override {
    zvezdica = T_INTERVAL{};
    element.Ponastavi();
    faktor.Ponastavi();
    RRegElHTTP::Ponastavi();
  }
};

// A sorted list of header elements with the comma-list parse; the order is
// the derived class's.
template <class E>
class RSeznamElementovGlaveHTTP : public RUrejenSeznam<E> {
 public:
  RSeznamElementovGlaveHTTP() : RUrejenSeznam<E>(64) {}

  // Parses [od, do) into the list (the list is not cleared first): items
  // separated by white space and at most one comma; the first byte where no
  // item matches ends the parse, keeping the items before it.
  void Razcleni(const char* besedilo, uint64_t od, uint64_t doKonca) {
    using http::Obstaja;
    uint64_t p = od;
    while (p < doKonca) {
      p = http::PreskociPresledke(besedilo, p, doKonca);
      if (Obstaja(besedilo, p, doKonca) && besedilo[p] == ',')
        p = http::PreskociPresledke(besedilo, p + 1, doKonca);
      auto* n = this->Ustvari();
      if (!n) return;
      if (!n->vrednost.Razcleni(besedilo, p, doKonca, 0)) {
        this->Sprosti(n);
        return;
      }
      p = n->vrednost.Konec();
      this->Dodaj(n);
    }
  }
};

template <class Z>
class RSeznamUtezenihZapisovHTTP : public RSeznamElementovGlaveHTTP<Z> {
 public:
  // Larger weight first.
  int64_t Primerjaj(const Z* a, const Z* b) override {
    if (a->faktor.utez > b->faktor.utez) return -1;
    if (a->faktor.utez < b->faktor.utez) return 1;
    return 0;
  }
};
