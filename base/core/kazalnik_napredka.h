// Progress indicators: an operation sets a range, moves a position through
// it and asks whether to stop. RCasKazalnikNapredka throttles position
// reports in time; RGlobalniKazalnikNapredka lets one step of a job use its
// own range while the job's indicator sees the step as a window of its range.
#pragma once

#include <cstdint>

#include "base/core/element.h"

class RKazalnikNapredka : public RElement {
 public:
  virtual void Sporoci(void* sporocilo) = 0;
  virtual void Najavi(void* sporocilo) = 0;
  virtual void NastaviObseg(int64_t zacetek, int64_t konec) = 0;
  virtual void NastaviPolozaj(int64_t polozaj) = 0;
  virtual void NastaviZastavico(uint8_t zastavica) = 0;
  virtual bool AliPrekini() = 0;
  // Time limits of the sentence parse that the host sets: the deadline of
  // all parsing in the work under way (monotonic ms, 0 none) and the budget
  // of one sentence (ms, 0: the parser's own default).
  virtual uint64_t RokRazclenitve() { return 0; }
  virtual uint32_t CasPovediMs() { return 0; }
};

class RCasKazalnikNapredka : public RKazalnikNapredka {
 public:
  // `ura` gives the tick count in ms (GetTickCount unless a test injects
  // another clock).
  explicit RCasKazalnikNapredka(uint64_t intervalMs, uint32_t (*ura)() = nullptr);

  void Sporoci(void*) override {}
  void Najavi(void*) override {}
  void NastaviObseg(int64_t zacetek, int64_t konec) override;
  // Reports the range's ends always, a repeated position never, and any
  // other position only when the interval has passed since the last report.
  void NastaviPolozaj(int64_t polozaj) override;
  void NastaviZastavico(uint8_t) override {}
  bool AliPrekini() override { return false; }

  // Show the new range / the last position; nothing here.
  virtual void PrikaziObseg() {}
  virtual void PrikaziPolozaj() {}

  uint64_t interval;
  uint64_t zadnjeSporocilo;
  int64_t zacetek;
  int64_t konec;
  int64_t zadnjiPolozaj;

 private:
  uint32_t (*ura_)();
};

class RGlobalniKazalnikNapredka : public RKazalnikNapredka {
 public:
  explicit RGlobalniKazalnikNapredka(RKazalnikNapredka* stars = nullptr);

  void Sporoci(void* sporocilo) override;
  void Najavi(void* sporocilo) override;
  void NastaviObseg(int64_t zacetek, int64_t konec) override;
  // Maps the position from the own range onto the window of the parent's.
  void NastaviPolozaj(int64_t polozaj) override;
  void NastaviZastavico(uint8_t zastavica) override;
  bool AliPrekini() override;
  // The parent's limits.
  uint64_t RokRazclenitve() override { return stars ? stars->RokRazclenitve() : 0; }
  uint32_t CasPovediMs() override { return stars ? stars->CasPovediMs() : 0; }

  RKazalnikNapredka* stars;
  int64_t zacetek, konec;              // the step's own range
  int64_t zacetekStarsa, konecStarsa;  // the job's range, kept for the owner
  int64_t zacetekOkna, konecOkna;      // the step's window in the job's range
};

// a * b / c with the full 128-bit product, by 64 steps of binary long
// division: exact for a, b >= 0, c > 0 and a quotient below 2^63; c = 0
// gives -1.
int64_t MnoziDeli(int64_t a, int64_t b, int64_t c);
