// A scripted stream for tests: reads deliver the given bytes at most
// `najvecNaKlic` at a time and fail with `napaka` once `napakaPri` bytes have
// been delivered; writes are collected, at most `sprejmeNaKlic` per call,
// and fail once `pisanjeNapakaPri` bytes have been accepted.
#pragma once

#include <string>
#include <vector>

#include "base/io/tok_podatkov.h"

class RPreskusniTok : public RTokPodatkov {
 public:
  std::string vir;
  size_t prebrano = 0;
  uint64_t najvecNaKlic = UINT64_MAX;
  size_t napakaPri = SIZE_MAX;
  T_KODA napaka = KODA_NAPAKABRANJA;
  std::string zapisano;
  uint64_t sprejmeNaKlic = UINT64_MAX;
  size_t pisanjeNapakaPri = SIZE_MAX;
  std::vector<uint64_t> zapisi;  // the count of every write call
  int klicevBranja = 0;
  int zaprt = 0;
  int izplaknjen = 0;

  explicit RPreskusniTok(std::string podatki = {}) : vir(std::move(podatki)) {}

  uint64_t Preberi(void* m, uint64_t n) override {
    ++klicevBranja;
    if (n == 0) { stanje = 0; return 0; }
    if (prebrano >= napakaPri) { stanje = napaka; return 0; }
    uint64_t k = std::min<uint64_t>({n, najvecNaKlic, vir.size() - prebrano, napakaPri - prebrano});
    if (k == 0) { stanje = KODA_KONECPODATKOV; return 0; }
    vir.copy(static_cast<char*>(m), k, prebrano);
    prebrano += k;
    stanje = 0;
    return k;
  }
  // What has "arrived" is what one read delivers.
  uint64_t PreberiNaVoljo(void* m, uint64_t n) override { return Preberi(m, n); }
  uint64_t Zapisi(const void* m, uint64_t n) override {
    zapisi.push_back(n);
    if (zapisano.size() >= pisanjeNapakaPri) { stanje = KODA_NAPAKAPISANJA; return 0; }
    uint64_t k = std::min<uint64_t>({n, sprejmeNaKlic, pisanjeNapakaPri - zapisano.size()});
    zapisano.append(static_cast<const char*>(m), k);
    stanje = 0;
    return k;
  }
  T_KODA Zapri() override { ++zaprt; return stanje = 0; }
  T_KODA Izplakni() override { ++izplaknjen; return stanje = 0; }
};
