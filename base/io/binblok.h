// T_BINBLOK: one queued block of the asynchronous converters, and the queue
// that owns such blocks.
#pragma once

#include <cstdint>

#include "base/core/kopica.h"
#include "base/core/seznam.h"

struct T_BINBLOK {
  uint64_t dolzina;
  uint8_t* podatki;  // private heap, owned by the queue
};

class RVrstaBlokov : public RSeznam<T_BINBLOK> {
 public:
  RVrstaBlokov() : RSeznam<T_BINBLOK>(64) {}
  ~RVrstaBlokov() override { SprostiVse(); }

  // Queues a block; false when the queue cannot take it (the block stays
  // the caller's).
  bool DodajBlokPodatkov(uint64_t dolzina, uint8_t* podatki) {
    Vozlisce* v = Ustvari();
    if (!v) return false;
    v->vrednost = {dolzina, podatki};
    RSeznam<T_BINBLOK>::VstaviZa(v, zadnji);
    return true;
  }
  // Frees the first block's data and removes it.
  void OdstraniPrvi() {
    SprostiPomnilnik(prvi->vrednost.podatki);
    OdstraniPrvega();
  }
  void SprostiVse() {
    while (prvi) OdstraniPrvi();
  }
};
