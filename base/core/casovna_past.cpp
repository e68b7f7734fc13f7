#include "base/core/casovna_past.h"

uint32_t RCasovnaPast::Izvedi(uintptr_t arg) {
  // A wait without a time-out only ends when the timer fires or the wait
  // fails; a failed wait is final (after a cooperative stop every later wait
  // fails too), so it ends the thread instead of being retried.
  const T_KODA cakanje = casomer.Cakaj();
  if (ustavi.load() || JeNapaka(cakanje)) {
    casomer.Preklici();
    return UINT32_MAX;
  }
  return static_cast<uint32_t>(ObPoteku(arg));
}

T_KODA RCasovnaPast::ObPoteku(uintptr_t) { return 0; }

T_KODA RCasovnaPast::ZazeniNit(uintptr_t arg, uint32_t zastavice, size_t sklad) {
  ustavi.store(false);
  return RNit::ZazeniNit(arg, zastavice, sklad);
}
