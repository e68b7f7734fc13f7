// Handing memory pages back to the system without freeing the block that
// holds them (DiscardVirtualMemory). The content of the discarded pages is
// lost: they read as zeros, or as whatever is written next, and count in the
// process's resident memory only once written again. QueryPagesInUse tells
// the pages that may have been written since from those still untouched.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace plat {

// Discards every whole page inside [address, address + size); the partial
// pages at either end are left alone, so the bytes around the range (a heap
// block's header, the next block) are never touched. ERROR_SUCCESS (0), or
// ERROR_INVALID_PARAMETER for a null address.
DWORD DiscardVirtualMemory(void* address, size_t size);

// The size of a memory page.
size_t PageSize();

// The number of pages that overlap [address, address + size).
size_t PageCount(const void* address, size_t size);

// One flag per page that overlaps [address, address + size), in order from
// the page holding `address` (PageCount bytes): 0 only for a page of private
// anonymous memory that is certainly still all zeros, untouched since it was
// mapped fresh or discarded; 1 for any other. When the system cannot tell
// (it has swap, where a written page may be paged out, or the query fails)
// every flag is 1. Reads nothing of the range itself.
void QueryPagesInUse(const void* address, size_t size, uint8_t* flags);

}  // namespace plat
