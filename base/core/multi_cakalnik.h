// Scoped wait for several synchronisation objects at once: either waits for
// all of them together and releases every one it acquired, or only holds
// them for a later release.
#pragma once

#include <cstdint>

#include "base/core/sinhronizator.h"

class RMultiCakalnik : public RElement {
 public:
  // Copies the objects; with the wait flag waits for all of them together
  // without a time-out and marks every object acquired when the wait
  // succeeded (a time-out or failure marks none).
  RMultiCakalnik(RSinhronizator* const* objekti, uint64_t stevilo, bool cakaj);
  // Copies the objects given up to a null pointer (at least the first),
  // without waiting.
  explicit RMultiCakalnik(RSinhronizator* prvi, ...);
  // Releases what is marked and frees the arrays.
  ~RMultiCakalnik() override;
  RMultiCakalnik(const RMultiCakalnik&) = delete;
  RMultiCakalnik& operator=(const RMultiCakalnik&) = delete;

  // Releases every object marked acquired and clears its mark: 0, or 11
  // (KODA_DELNANAPAKA) when a release failed.
  T_KODA Sprosti();

  RSinhronizator** objekti;  // private heap
  plat::HANDLE* rocaji;      // private heap
  uint8_t* pridobljeni;      // private heap, one flag per object
  uint64_t stevilo;

 private:
  void Rezerviraj(uint64_t n);
};
