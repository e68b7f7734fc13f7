// RSisTokPodatkov: a stream over a system handle (file, pipe or console).
// It does not own the handle: destruction gives it up without closing it;
// whoever wants it closed calls Zapri.
#pragma once

#include "base/core/sis_element.h"
#include "base/io/tok_podatkov.h"

class RSisTokPodatkov : public virtual RTokPodatkov, public virtual RSisElement {
 public:
  explicit RSisTokPodatkov(plat::HANDLE h = plat::INVALID_HANDLE_VALUE) : RSisElement(h) {}
  RSisTokPodatkov(const RSisTokPodatkov&) = delete;
  RSisTokPodatkov& operator=(const RSisTokPodatkov&) = delete;
  ~RSisTokPodatkov() override;

  // Takes a handle (the old one is neither closed nor released); `stanje` 0.
  T_KODA Pripni(plat::HANDLE h) override;
  // Gives the handle up without closing it; `stanje` 0.
  plat::HANDLE Odpni() override;
  // Closes the handle (1 when there was none); stored and returned.
  T_KODA Zapri() override;

  // One read of at most 1 GiB (a longer request reads short).
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Writes in pieces of at most 1 GiB until all is written or one fails.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Izplakni() override;

  // The attributes of the open file; 0 when they cannot be had.
  uint32_t VrniAtribute();
  // Attributes, the three times (RDatum milliseconds) and the size of the
  // open file; every output may be null. On failure every given output is 0
  // and the result is the system error mapped with default 0x80000051.
  T_KODA VrniPodatke(uint32_t* atributi, int64_t* ustvarjena, int64_t* dostop, int64_t* sprememba,
                     uint64_t* velikost);
};

// The same by file name.
uint32_t VrniAtributeDatoteke(const char16_t* pot);
// Sets the attribute bits chosen by `maska` to those of `vrednosti`; the
// encrypted, compressed, sparse, folder and system bits (0x4A14) never
// change. 0, or the mapped error (default 0x80000052).
T_KODA NastaviAtributeDatoteke(const char16_t* pot, uint32_t maska, uint32_t vrednosti);
T_KODA VrniPodatkeDatoteke(const char16_t* pot, uint32_t* atributi, int64_t* ustvarjena, int64_t* dostop,
                           int64_t* sprememba, uint64_t* velikost);
