// Waitable timer that calls RCasomer::ObPoteku when it fires. The call runs
// in the thread that armed the timer, during that thread's alertable waits
// (among them the socket layer's blocking reads and writes). Cancelling,
// re-arming, closing or destroying the timer withdraws a call that is queued
// and has not run, so ObPoteku never runs on a destroyed object. Flag bit 1:
// manual reset.
#pragma once

#include <cstdint>

#include "base/core/sinhronizator.h"

class RCasomer : public RSinhronizator {
 public:
  explicit RCasomer(int32_t zastavice = 0, const char16_t* ime = nullptr);
  explicit RCasomer(plat::HANDLE h) : RSinhronizator(h) {}
  // Cancels and closes.
  ~RCasomer() override;

  // Cancels the timer when there is one, then closes the handle.
  T_KODA Zapri() override;
  // Fires the timer at once: 0, default 0x8000000b.
  T_KODA Sprosti() override;

  // Arms the timer: a negative due time in ms is relative to now, a positive
  // one an absolute UTC time in ms since 1601; the period in ms, 0 for once.
  // 0, default 0x80000062.
  T_KODA Nastavi(int64_t rokMs, int32_t periodaMs);
  // Disarms the timer: 0, default 0x8000001f.
  T_KODA Preklici();

  // Called when the timer fires, with its time as a FILETIME count (100-ns
  // units since 1601 UTC). The base does nothing.
  virtual void ObPoteku(uint64_t cas);
};

// The completion routine of every RCasomer: `argument` is the timer object.
void RutinaCasomera(void* argument, plat::DWORD nizko, plat::DWORD visoko);
