// RAsinhBralnik: a read-ahead converter. A thread of its own reads the
// source in 64 KiB blocks into a queue while the queued bytes stay below a
// limit; Preberi takes from the queue and returns only when the full count
// is there or the source has ended and the queue is empty. Writing is not
// supported.
#pragma once

#include <cstdint>

#include "base/core/nit.h"
#include "base/core/sinhronizator.h"
#include "base/io/binblok.h"
#include "base/io/pretvornik_toka.h"

class RAsinhBralnik : public RPretvornikToka {
 public:
  class RBralnikNit : public RNit {
   public:
    explicit RBralnikNit(uint64_t meja) : meja(meja) {}

    // Clears the queue state and starts the thread on the source.
    T_KODA Zazeni(RTokPodatkov* izvor);
    // Closes the thread handle and frees every queued block.
    T_KODA Zapri() override;
    uint32_t Izvedi(uintptr_t izvor) override;

    RDogodek podatki{0};   // auto reset: a block was queued
    RDogodek prostor{3};   // manual reset: set while the queue is below the limit
    RNevarenOdsek zaklep;  // guards the queue, the offset, the counters and the stop flag
    uint8_t ustavi = 0;
    RVrstaBlokov vrsta;
    uint64_t odmik = 0;  // bytes of the first block already delivered
    uint64_t meja;
    uint64_t vVrsti = 0;  // queued bytes not yet delivered
  };

  // A source given here is attached and read ahead at once.
  explicit RAsinhBralnik(RTokPodatkov* t = nullptr, uint64_t meja = 65536);
  ~RAsinhBralnik() override;

  // Attaches and starts the reader thread; the start result.
  T_KODA NastaviTok(RTokPodatkov* t) override;
  // Stops the thread, discards what was read ahead and detaches.
  RTokPodatkov* OdklopiTok() override;
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Not supported: KODA_NIPODPRTO.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;

  RBralnikNit nit;
};
