// RMedpomnilnik: a cache of one block in front of another file. Reads and
// writes inside the cached block are served from memory; a modified block is
// written back before another is needed; requests that span whole blocks go
// straight to the file. Without a cache (block size 0) every call goes to
// the file.
//
// With a cache the file's own position means nothing between calls: every
// access seeks first. Bytes between the valid end of a block and a write
// past it read as zeros.
#pragma once

#include <cstdint>

#include "base/io/datoteka.h"

class RMedpomnilnik : public RDatoteka {
 public:
  enum : int32_t { BLOK_NI = 0, BLOK_CIST = 1, BLOK_SPREMENJEN = 2 };

  RDatoteka* podlaga = nullptr;       // the underlying file, not owned
  unsigned char* blok = nullptr;      // the cached block (private heap)
  uint64_t velikostBloka = 0;
  int32_t stanjeBloka = BLOK_NI;
  uint64_t zacetekBloka = 0;
  uint64_t konecBloka = 0;            // just after the block's valid bytes
  uint64_t polozaj = 0;

  RMedpomnilnik() = default;
  RMedpomnilnik(RDatoteka* datoteka, uint64_t velikost);
  RMedpomnilnik(const RMedpomnilnik&) = delete;
  RMedpomnilnik& operator=(const RMedpomnilnik&) = delete;
  // Detaches (writing a modified block back); the file is not closed.
  ~RMedpomnilnik() override;

  // Attaches a file with blocks of `velikost` bytes (0: no cache); the
  // position is the file's. Out of memory: 0x80000006, nothing attached.
  T_KODA Pripni(RDatoteka* datoteka, uint64_t velikost);
  // Writes a modified block back, frees the cache, leaves the file at the
  // logical position and returns it (still open).
  RDatoteka* Odpni();
  // Writes the cached block back when it was modified.
  T_KODA ZapisiBlok();

  // A block that cannot be loaded is a failure, not an end of data: the
  // bytes delivered before it are returned, and the failure once none are.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Zapri() override;
  // Refuses (returns the status) when the write-back fails or `stanje` is
  // already negative; otherwise flushes the file.
  T_KODA Izplakni() override;
  // With a cache only the logical position moves. Positions below 0 or past
  // 2^63 - 1 are refused (0x80000009, all-ones).
  uint64_t Premakni(int64_t odmik, uint32_t izhodisce) override;
  uint64_t VrniPolozaj() override;
  T_KODA Zakleni(uint64_t odmik, uint64_t dolzina) override;
  T_KODA Odkleni(uint64_t odmik, uint64_t dolzina) override;
  // Data written into the cache counts before it reaches the file.
  uint64_t VrniVelikost() override;
  T_KODA NastaviKonec() override;
  int64_t VrniCasUstvarjanja() override;
  int64_t VrniCasDostopa() override;
  int64_t VrniCasSpremembe() override;
  T_KODA NastaviCasUstvarjanja(int64_t cas) override;
  T_KODA NastaviCasDostopa(int64_t cas) override;
  T_KODA NastaviCasSpremembe(int64_t cas) override;

 protected:
  void IzprazniBlok();

 private:
  // Loads the block holding the position; false (with `stanje` set) when
  // the file cannot be moved or read.
  bool NaloziBlok();
  // Moves the file; false (with `stanje` set) when it fails.
  bool PremakniPodlago(uint64_t kam);
  T_KODA NastaviCas(int vrsta, int64_t cas);
};
