// RAsinhZapisovalnik: a write-behind converter. Zapisi copies the data into
// a queued block and returns at once; a thread of its own writes the blocks
// to the target in order. Writers wait while the queued bytes are at or
// above the limit. Izplakni returns once the queue is empty and the target
// is flushed; detaching writes every queued block first. Reading is not
// supported.
#pragma once

#include <cstdint>

#include "base/core/nit.h"
#include "base/core/sinhronizator.h"
#include "base/io/binblok.h"
#include "base/io/pretvornik_toka.h"

class RAsinhZapisovalnik : public RPretvornikToka {
 public:
  class RZapisovalnikNit : public RNit {
   public:
    explicit RZapisovalnikNit(uint64_t meja) : meja(meja) {}

    T_KODA Zazeni(RTokPodatkov* cilj);
    // Closes the thread handle and frees blocks still queued (only after a
    // target failure are there any).
    T_KODA Zapri() override;
    uint32_t Izvedi(uintptr_t cilj) override;

    RDogodek delo{0};       // auto reset: a block was queued, or wake up
    RDogodek mirovanje{2};  // manual reset: the queue is empty and the thread waits
    RDogodek prostor{2};    // manual reset: set while the queue is below the limit
    RNevarenOdsek zaklep;   // guards the queue, the counters and the stop flag
    uint8_t ustavi = 0;
    RVrstaBlokov vrsta;
    uint64_t vVrsti = 0;
    uint64_t meja;
    // Why the thread ended early: the target's failure, or
    // KODA_NAPAKAPISANJA when the target stopped taking bytes.
    T_KODA napaka = 0;
  };

  // A target given here is attached and its thread started at once.
  explicit RAsinhZapisovalnik(RTokPodatkov* t = nullptr, uint64_t meja = 65536);
  ~RAsinhZapisovalnik() override;

  // Attaches and starts the writer thread; a failed start detaches again.
  T_KODA NastaviTok(RTokPodatkov* t) override;
  // Writes every queued block, stops the thread and detaches. A failure of
  // the target stays in `stanje`.
  RTokPodatkov* OdklopiTok() override;
  // Not supported: KODA_NIPODPRTO.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Queues a copy; the count, or 0 with the target's failure once the
  // thread has ended.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Izplakni() override;

  RZapisovalnikNit nit;

 private:
  T_KODA NapakaNiti();
};
