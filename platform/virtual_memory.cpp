#include "platform/virtual_memory.h"

#include <sys/mman.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/win_error.h"

namespace plat {

size_t PageSize() {
  static const size_t velikost = [] {
    const long v = sysconf(_SC_PAGESIZE);
    return v > 0 ? static_cast<size_t>(v) : size_t{4096};
  }();
  return velikost;
}

DWORD DiscardVirtualMemory(void* address, size_t size) {
  if (address == nullptr) return ERROR_INVALID_PARAMETER;
  const uintptr_t stran = PageSize();
  const uintptr_t zacetek = reinterpret_cast<uintptr_t>(address);
  if (size > UINTPTR_MAX - zacetek) return ERROR_INVALID_PARAMETER;
  const uintptr_t od = (zacetek + stran - 1) & ~(stran - 1);
  const uintptr_t do_ = (zacetek + size) & ~(stran - 1);
  // MADV_DONTNEED on private anonymous memory: the pages are dropped and
  // read as zeros when touched again. It cannot fail on a mapped range.
  if (do_ > od) madvise(reinterpret_cast<void*>(od), do_ - od, MADV_DONTNEED);
  return ERROR_SUCCESS;
}

size_t PageCount(const void* address, size_t size) {
  if (size == 0) return 0;
  const uintptr_t stran = PageSize();
  const uintptr_t zacetek = reinterpret_cast<uintptr_t>(address);
  if (size > UINTPTR_MAX - zacetek) return 0;
  const uintptr_t od = zacetek & ~(stran - 1);
  const uintptr_t do_ = ((zacetek + size - 1) & ~(stran - 1)) + stran;
  return (do_ - od) / stran;
}

void QueryPagesInUse(const void* address, size_t size, uint8_t* flags) {
  const size_t strani = PageCount(address, size);
  if (strani == 0) return;
  // A written page that is paged out is not resident either: with swap the
  // residency says nothing. (Swap may be switched on at any time, so this
  // is asked every time.)
  struct sysinfo sistem {};
  const bool brezIzmenjave = sysinfo(&sistem) == 0 && sistem.totalswap == 0;
  const uintptr_t od = reinterpret_cast<uintptr_t>(address) & ~(PageSize() - 1);
  // Resident pages include those only ever read (they map the shared zero
  // page), so a 0 is never a page that holds data.
  if (!brezIzmenjave || mincore(reinterpret_cast<void*>(od), strani * PageSize(), flags) != 0) {
    std::memset(flags, 1, strani);
    return;
  }
  for (size_t i = 0; i < strani; ++i) flags[i] &= 1;
}

}  // namespace plat
