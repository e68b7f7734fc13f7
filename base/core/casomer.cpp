/*
 * Wraps a waitable timer whose expiry reaches the virtual ObPoteku. Nastavi and Sprosti both arm
 * it with RutinaCasomera and the object's own address; the routine casts that address back and
 * joins the two halves of the firing time. Arming replaces the previous setting, so Sprosti also
 * ends a period set by Nastavi.
 */
#include "base/core/casomer.h"

#include "platform/last_error.h"
#include "platform/waitable_timer.h"
#include "platform/win_error.h"

void RutinaCasomera(void* argument, plat::DWORD nizko, plat::DWORD visoko) {
  static_cast<RCasomer*>(argument)->ObPoteku((uint64_t{visoko} << 32) | nizko);
}

RCasomer::RCasomer(int32_t zastavice, const char16_t* ime)
    : RSinhronizator(plat::CreateWaitableTimerW(nullptr, (zastavice & 2) != 0, ime)) {}

RCasomer::~RCasomer() { RCasomer::Zapri(); }

T_KODA RCasomer::Zapri() {
  if (ImaRocaj()) plat::CancelWaitableTimer(rocaj);
  return RSisElement::Zapri();
}

T_KODA RCasomer::Sprosti() {
  const int64_t rok = -1;  // one 100-ns unit from now
  if (plat::SetWaitableTimer(rocaj, &rok, 0, RutinaCasomera, this, plat::FALSE)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKASPROSCANJA);
}

T_KODA RCasomer::Nastavi(int64_t rokMs, int32_t periodaMs) {
  int64_t rok;
  // Milliseconds become 100-ns units: -1500 gives -15,000,000, which is 1.5 seconds from now. A
  // product that does not fit 64 bits is refused before the timer is touched.
  if (__builtin_mul_overflow(rokMs, int64_t{10000}, &rok)) return KODA_NAPACENPARAMETER;
  if (plat::SetWaitableTimer(rocaj, &rok, periodaMs, RutinaCasomera, this, plat::FALSE)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKANASTAVITVECASOMERA);
}

T_KODA RCasomer::Preklici() {
  if (plat::CancelWaitableTimer(rocaj)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAPREKINITVE);
}

void RCasomer::ObPoteku(uint64_t) {}
