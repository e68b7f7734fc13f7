// RDatoteka: a stream with a position, a size, byte-range locks and three
// times (RDatum milliseconds). Kinds of file without locks or times answer
// with the defaults here.
#pragma once

#include <cstdint>

#include "base/io/tok_podatkov.h"

// Origins of Premakni.
enum : uint32_t {
  IZHODISCE_ZACETEK = 0,
  IZHODISCE_TRENUTNI = 1,
  IZHODISCE_KONEC = 2,
};

// An unknown time.
constexpr int64_t CAS_NEZNAN = INT64_MIN;

class RDatoteka : public virtual RTokPodatkov {
 public:
  // The new position; all-ones on failure.
  virtual uint64_t Premakni(int64_t odmik, uint32_t izhodisce) = 0;
  virtual uint64_t VrniPolozaj() = 0;
  virtual T_KODA Zakleni(uint64_t odmik, uint64_t dolzina);
  virtual T_KODA Odkleni(uint64_t odmik, uint64_t dolzina);
  // The size in bytes; all-ones when it cannot be told.
  virtual uint64_t VrniVelikost() = 0;
  // Ends the file at the current position.
  virtual T_KODA NastaviKonec() = 0;
  virtual int64_t VrniCasUstvarjanja();
  virtual int64_t VrniCasDostopa();
  virtual int64_t VrniCasSpremembe();
  virtual T_KODA NastaviCasUstvarjanja(int64_t cas);
  virtual T_KODA NastaviCasDostopa(int64_t cas);
  virtual T_KODA NastaviCasSpremembe(int64_t cas);

  // Reads the rest of the file, at most `najvec` bytes, into one block of
  // exactly that size.
  uint64_t PreberiVse(void** izhod, uint64_t najvec) override;
  // Seeks forward; past the end is allowed and is no end of data.
  T_KODA Preskoci(uint64_t n) override;

  // Reads 4 bytes as they come (little-endian) into `vrednost`; the outcome
  // is in `stanje`. Returns the file, so that reads chain.
  RDatoteka& Preberi32(uint32_t* vrednost);
};
