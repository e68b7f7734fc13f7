// Thread-local storage slots. A slot holds one pointer per thread, null
// until the thread sets it; a slot freed and allocated again starts null in
// every thread. TlsGetValue takes no lock and may be called from a signal
// handler.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFFu;
constexpr DWORD TLS_SLOT_COUNT = 128;

// A free slot index, or TLS_OUT_OF_INDEXES with ERROR_NO_MORE_ITEMS.
DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
// FALSE with ERROR_INVALID_PARAMETER for an index not allocated.
BOOL TlsSetValue(DWORD index, void* value);
// Null with ERROR_INVALID_PARAMETER for an index not allocated; null with
// ERROR_SUCCESS for an allocated slot not set.
void* TlsGetValue(DWORD index);

}  // namespace plat
