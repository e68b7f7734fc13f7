// Waitable objects: the family under RSinhronizator owns one kernel object's
// handle and answers wait (Cakaj) and release (Sprosti), so that RCakalnik
// can lock any of them. Threads (nit.h) and timers (casomer.h) belong to the
// family too.
//
// A constructor that cannot create its object leaves no handle (0); every
// later operation then fails with a mapped error. Code that must not run
// unguarded checks ImaRocaj() after construction, or the acquisition count
// of its RCakalnik.
#pragma once

#include <cstdint>

#include "base/core/sis_element.h"
#include "platform/types.h"

class RSinhronizator : public RSisElement {
 public:
  explicit RSinhronizator(plat::HANDLE h = plat::INVALID_HANDLE_VALUE) : RSisElement(h) {}
  // Closes the handle.
  ~RSinhronizator() override;

  // Makes the object signalled or releases it.
  virtual T_KODA Sprosti() = 0;
  // Waits (time-out in ms, -1 for none): 0 signalled; 1 (KODA_NICNEDELA) a
  // mutex abandoned by its owner, which the caller owns now; 0x80000023 on
  // time-out; else the mapped error (default 0x8000000a).
  virtual T_KODA Cakaj(uint32_t casMs = plat::INFINITE);
};

// Event. Flag bit 0: initially set; bit 1: manual reset. (Flag words are
// signed so that a literal 0 picks them over the handle constructor.)
class RDogodek : public RSinhronizator {
 public:
  explicit RDogodek(int32_t zastavice = 0, const char16_t* ime = nullptr);
  // Only stores the handle.
  explicit RDogodek(plat::HANDLE h) : RSinhronizator(h) {}

  // SetEvent: 0, default 0x8000000b.
  T_KODA Sprosti() override;
  // ResetEvent: 0, default 0x80000025.
  T_KODA Ponastavi();
  // PulseEvent: 0, default 0x80000026.
  T_KODA Utripni();
};

// Mutex used as a critical section: recursive, owned by a thread. Flag bit
// 0: initially owned by the constructing thread.
class RNevarenOdsek : public RSinhronizator {
 public:
  explicit RNevarenOdsek(int32_t zastavice = 0, const char16_t* ime = nullptr);
  explicit RNevarenOdsek(plat::HANDLE h) : RSinhronizator(h) {}

  // ReleaseMutex: 0, default 0x8000000b.
  T_KODA Sprosti() override;
};

class RSemafor : public RSinhronizator {
 public:
  RSemafor(int32_t zacetno, int32_t najvec, const char16_t* ime = nullptr);
  explicit RSemafor(plat::HANDLE h) : RSinhronizator(h) {}

  // ReleaseSemaphore by 1: 0, default 0x8000000b.
  T_KODA Sprosti() override;
};

// Scoped wait: with the wait flag the constructor waits on the object
// without a time-out and counts an acquisition when the wait succeeded; the
// destructor releases once per counted acquisition.
class RCakalnik : public RElement {
 public:
  RCakalnik(RSinhronizator* objekt, bool cakaj = true);
  ~RCakalnik() override;
  RCakalnik(const RCakalnik&) = delete;
  RCakalnik& operator=(const RCakalnik&) = delete;

  RSinhronizator* objekt;
  uint64_t pridobitve;
};
