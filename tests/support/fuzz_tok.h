// Shared by the libFuzzer targets that play a connection: a check that ends
// the run with the failing line, and a stream that hands out the input in
// pieces of a chosen size and keeps the start of what is written to it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/io/tok_podatkov.h"

#define Preveri(pogoj)                                               \
  do {                                                               \
    if (!(pogoj)) {                                                  \
      std::fprintf(stderr, "check failed at line %d\n", __LINE__); \
      std::abort();                                                  \
    }                                                                \
  } while (0)

class TokIzPomnilnika : public RTokPodatkov {
 public:
  static constexpr size_t ZACETEK = 4096;

  const uint8_t* podatki;
  size_t velikost;
  size_t polozaj = 0;
  size_t kos;
  std::string zapisano;  // the first ZACETEK bytes written
  bool zaprt = false;

  TokIzPomnilnika(const uint8_t* p, size_t v, size_t k) : podatki(p), velikost(v), kos(k) {}

  uint64_t Preberi(void* m, uint64_t n) override {
    if (n == 0) return stanje = 0, 0;
    if (zaprt) return stanje = KODA_NAPAKABRANJA, 0;
    size_t k = velikost - polozaj;
    if (k > n) k = n;
    if (k > kos) k = kos;
    if (k == 0) return stanje = KODA_KONECPODATKOV, 0;
    std::memcpy(m, podatki + polozaj, k);
    polozaj += k;
    stanje = 0;
    return k;
  }
  // What has "arrived" is one piece.
  uint64_t PreberiNaVoljo(void* m, uint64_t n) override { return Preberi(m, n); }
  uint64_t Zapisi(const void* m, uint64_t n) override {
    if (zaprt) return stanje = KODA_NAPAKAPISANJA, 0;
    if (zapisano.size() < ZACETEK) {
      zapisano.append(static_cast<const char*>(m), std::min<uint64_t>(n, ZACETEK - zapisano.size()));
    }
    stanje = 0;
    return n;
  }
  T_KODA Zapri() override {
    zaprt = true;
    return stanje = 0;
  }
  T_KODA Izplakni() override { return stanje = 0; }
};
