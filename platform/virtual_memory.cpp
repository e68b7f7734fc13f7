#include "platform/virtual_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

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

}  // namespace plat
