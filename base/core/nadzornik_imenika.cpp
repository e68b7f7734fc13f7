/*
 * Wraps a system change notification: the constructor turns the flag word into a filter and opens
 * the watch, Sprosti re-arms it after a signal, and Zapri ends it.
 */
#include "base/core/nadzornik_imenika.h"

#include "platform/change_notification.h"
#include "platform/last_error.h"

namespace {

plat::DWORD Filter(int32_t zastavice) {
  const auto z = static_cast<uint32_t>(zastavice);
  // Bits 17 to 21 land on filter values 1 to 16; bit 20, for example, becomes 8 (size).
  return ((z >> 17) & 0x1F) | ((z & (1u << 22)) ? plat::FILE_NOTIFY_CHANGE_SECURITY : 0);
}

}  // namespace

RNadzornikImenika::RNadzornikImenika(const char16_t* pot, int32_t zastavice)
    : RSinhronizator(plat::FindFirstChangeNotificationW(pot, (zastavice & (1 << 16)) != 0, Filter(zastavice))) {}

RNadzornikImenika::~RNadzornikImenika() { RNadzornikImenika::Zapri(); }

T_KODA RNadzornikImenika::Zapri() {
  if (!ImaRocaj()) return KODA_NICNEDELA;
  if (!plat::FindCloseChangeNotification(rocaj))
    return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAZAPIRANJA);
  // Keeps the destructor from closing the handle again.
  rocaj = plat::INVALID_HANDLE_VALUE;
  return 0;
}

T_KODA RNadzornikImenika::Sprosti() {
  if (plat::FindNextChangeNotification(rocaj)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKASPROSCANJA);
}
