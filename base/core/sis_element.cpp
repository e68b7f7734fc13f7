/*
 * Owns, duplicates and closes a single handle, writing -1 back when the handle is given up or
 * closed. Closing goes through ZapriZ, which takes the system call as a parameter so that derived
 * classes can share its bookkeeping.
 */
#include "base/core/sis_element.h"

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

T_KODA PodvojiRocaj(plat::HANDLE rocaj, bool deduj, plat::HANDLE* izhod) {
  if (plat::DuplicateHandle(rocaj, izhod, deduj)) return 0;
  *izhod = plat::INVALID_HANDLE_VALUE;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAPODVAJANJA);
}

RSisElement::RSisElement(const RSisElement& drugi)
    : RElement(drugi), rocaj(plat::INVALID_HANDLE_VALUE) {
  drugi.Podvoji(false, &rocaj);
}

T_KODA RSisElement::Pripni(plat::HANDLE h) {
  rocaj = h;
  return 0;
}

plat::HANDLE RSisElement::Odpni() {
  plat::HANDLE h = rocaj;
  rocaj = plat::INVALID_HANDLE_VALUE;
  return h;
}

T_KODA RSisElement::Zapri() { return ZapriZ(plat::CloseHandle); }

T_KODA RSisElement::ZapriZ(plat::BOOL (*zapiralnik)(plat::HANDLE)) {
  if (!ImaRocaj()) return KODA_NICNEDELA;
  if (zapiralnik(rocaj)) {
    rocaj = plat::INVALID_HANDLE_VALUE;
    return 0;
  }
  // Only a handle the system calls invalid is forgotten here; after other failures `rocaj` is
  // kept, so Zapri can be called again.
  const uint32_t napaka = plat::GetLastError();
  if (napaka == plat::ERROR_INVALID_HANDLE) {
    rocaj = plat::INVALID_HANDLE_VALUE;
    return KODA_NICNEDELA;
  }
  return PretvoriNapakoWin32(napaka, KODA_NAPAKAZAPIRANJA);
}

T_KODA RSisElement::Podvoji(bool deduj, plat::HANDLE* izhod) const {
  return PodvojiRocaj(rocaj, deduj, izhod);
}
