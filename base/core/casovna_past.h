// A thread that waits for its timer: arm `casomer`, start the thread, and
// ObPoteku runs in it once the timer fires. To stop it early, set `ustavi`
// and fire the timer (casomer.Sprosti()): the body then cancels the timer and
// ends with exit code 0xFFFFFFFF without calling ObPoteku.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "base/core/casomer.h"
#include "base/core/nit.h"

class RCasovnaPast : public RNit {
 public:
  RCasovnaPast() : casomer(0), ustavi(false) {}

  // Waits for the timer; stopped (or a wait that fails, so that a stopped
  // thread cannot spin): cancels the timer and returns 0xFFFFFFFF; else the
  // result of ObPoteku.
  uint32_t Izvedi(uintptr_t argument) override;
  // The action when the timer fires; the base returns 0.
  virtual T_KODA ObPoteku(uintptr_t argument);

  // Clears the stop flag and starts the thread.
  T_KODA ZazeniNit(uintptr_t argument, uint32_t zastavice = 0, size_t sklad = 0);

  RCasomer casomer;
  std::atomic<bool> ustavi;
};
