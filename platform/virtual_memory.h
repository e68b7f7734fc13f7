// Handing memory pages back to the system without freeing the block that
// holds them (DiscardVirtualMemory). The content of the discarded pages is
// lost: they read as zeros, or as whatever is written next, and count in the
// process's resident memory only once written again.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace plat {

// Discards every whole page inside [address, address + size); the partial
// pages at either end are left alone, so the bytes around the range (a heap
// block's header, the next block) are never touched. ERROR_SUCCESS (0), or
// ERROR_INVALID_PARAMETER for a null address.
DWORD DiscardVirtualMemory(void* address, size_t size);

// The size of a memory page.
size_t PageSize();

}  // namespace plat
