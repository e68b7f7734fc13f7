// RFizDatoteka: a disk file, opened from a flag word of the base library.
// Unlike the handle stream it owns its handle and closes it when destroyed.
#pragma once

#include <cstdint>

#include "base/io/datoteka.h"
#include "base/io/sis_tok.h"

// Bits of the open-flag word.
enum : uint32_t {
  DATOTEKA_BRANJE = 0x0001,
  DATOTEKA_PISANJE = 0x0002,
  DATOTEKA_DELJENOBRANJE = 0x0004,
  DATOTEKA_DELJENOPISANJE = 0x0008,
  DATOTEKA_DELJENOBRISANJE = 0x0010,
  DATOTEKA_NEDEDNA = 0x0020,        // the handle is not inherited
  DATOTEKA_USTVARI = 0x0040,        // create always (open always with 0x0080)
  DATOTEKA_OBSTOJECA = 0x0080,      // with 0x0040: keep an existing file
  DATOTEKA_NAKONEC = 0x0100,        // start at the end of the file
  DATOTEKA_TAKOJZAPISI = 0x0400,    // write through
  DATOTEKA_BREZMEDPOMNILNIKA = 0x0800,
  DATOTEKA_NAKLJUCNO = 0x1000,      // random access
  DATOTEKA_ZAPOREDNO = 0x2000,      // sequential scan
  DATOTEKA_VARNOSTNO = 0x4000,      // backup semantics (folders open too)
  DATOTEKA_PISANJEATRIBUTOV = 0x8000,
};

class RFizDatoteka : public RDatoteka, public RSisTokPodatkov {
 public:
  // Opens at once; the outcome is in `stanje`.
  RFizDatoteka(const char16_t* pot, uint32_t zastavice);
  // Wraps an open handle, or INVALID_HANDLE_VALUE for a file opened later.
  explicit RFizDatoteka(plat::HANDLE h = plat::INVALID_HANDLE_VALUE);
  ~RFizDatoteka() override;

  // Opens a file (a NUL-terminated UTF-16 path). A failure is the system
  // error mapped with default 0x80000007 and leaves no handle.
  T_KODA Odpri(const char16_t* pot, uint32_t zastavice);

  // Without a handle: 0 with 0x80000038. A failed seek (a position below 0,
  // for one): all-ones with 0x80000009.
  uint64_t Premakni(int64_t odmik, uint32_t izhodisce) override;
  uint64_t VrniPolozaj() override;
  // 0, or 0x8000000a (0x8000000b) when the range is locked elsewhere or the
  // call fails.
  T_KODA Zakleni(uint64_t odmik, uint64_t dolzina) override;
  T_KODA Odkleni(uint64_t odmik, uint64_t dolzina) override;
  // All-ones when the size cannot be told; `stanje` untouched.
  uint64_t VrniVelikost() override;
  // 0, or 0x8000000d.
  T_KODA NastaviKonec() override;
  // RDatum milliseconds; CAS_NEZNAN when the time cannot be read.
  int64_t VrniCasUstvarjanja() override;
  int64_t VrniCasDostopa() override;
  int64_t VrniCasSpremembe() override;
  // 0, or the system error mapped with default 0x80000087 (a time before
  // 1601 is refused so). The creation time cannot be set on this system
  // (0x80000043). `stanje` untouched.
  T_KODA NastaviCasUstvarjanja(int64_t cas) override;
  T_KODA NastaviCasDostopa(int64_t cas) override;
  T_KODA NastaviCasSpremembe(int64_t cas) override;

 private:
  int64_t VrniCas(int katerega);
  T_KODA NastaviCas(int katerega, int64_t cas);
};

