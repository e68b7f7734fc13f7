// RMedFizDatoteka: a buffered disk file. It owns the disk file it caches;
// after Zapri the same object can be opened again with datoteka.Odpri.
#pragma once

#include "base/io/fiz_datoteka.h"
#include "base/io/medpomnilnik.h"

class RMedFizDatoteka : public RMedpomnilnik {
 public:
  RFizDatoteka datoteka;

  // Opens the disk file, adding read access to write access (a block is
  // read before it is modified); the outcome is in `stanje`.
  RMedFizDatoteka(const char16_t* pot, uint32_t zastavice, uint64_t velikostBloka);
  // Wraps a handle, or INVALID_HANDLE_VALUE for a file opened later with
  // datoteka.Odpri (with read access in its flag word).
  RMedFizDatoteka(plat::HANDLE h, uint64_t velikostBloka);
  ~RMedFizDatoteka() override;

  // Writes a modified block back and closes the disk file; the cache is
  // emptied and the position is 0 afterwards, so a block never reaches the
  // next file opened. The write-back failure, if any, is the result, else
  // the close result.
  T_KODA Zapri() override;
};
