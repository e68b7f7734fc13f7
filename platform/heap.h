// Private heaps. Each block carries a header with its exact requested size,
// so HeapSize answers what was asked for (callers derive capacities from it).
// Blocks come from malloc so that the sanitizers and valgrind see misuse.
// A created heap keeps its blocks on a list: destroying it frees them all at
// once, and HeapWalk visits them.
#pragma once

#include "platform/types.h"

namespace plat {

enum : DWORD {
  HEAP_NO_SERIALIZE = 0x00000001,
  HEAP_GENERATE_EXCEPTIONS = 0x00000004,
  HEAP_ZERO_MEMORY = 0x00000008,
  HEAP_REALLOC_IN_PLACE_ONLY = 0x00000010,
};

enum : WORD {
  PROCESS_HEAP_ENTRY_BUSY = 0x0004,
};

struct PROCESS_HEAP_ENTRY {
  void* lpData = nullptr;   // start of the block's data; null starts a walk
  size_t cbData = 0;        // the block's size as requested
  BYTE cbOverhead = 0;      // bytes of bookkeeping in front of the data
  BYTE iRegionIndex = 0;
  WORD wFlags = 0;          // PROCESS_HEAP_ENTRY_BUSY for an allocated block
};

// A heap handle is an opaque pointer; it is not a kernel handle.
HANDLE HeapCreate(DWORD options, size_t initialSize, size_t maximumSize);
// A heap for the life of the process that keeps no list of its blocks:
// allocating and freeing take no lock and touch nothing shared, so threads
// scale as with malloc. Blocks keep their exact size (HeapSize) and are
// checked on free; HeapWalk visits none, HeapLock holds back nothing, and
// HeapDestroy refuses it (ERROR_INVALID_HANDLE). No maximum size.
HANDLE HeapCreateUnlisted();
BOOL HeapDestroy(HANDLE heap);
void* HeapAlloc(HANDLE heap, DWORD flags, size_t bytes);
// Keeps the content up to the smaller size; null (and the old block intact)
// when memory runs out or, with HEAP_REALLOC_IN_PLACE_ONLY, when the block
// would have to move.
void* HeapReAlloc(HANDLE heap, DWORD flags, void* block, size_t bytes);
BOOL HeapFree(HANDLE heap, DWORD flags, void* block);
// Exact size of a block as last requested; (size_t)-1 for a foreign pointer.
size_t HeapSize(HANDLE heap, DWORD flags, const void* block);
BOOL HeapLock(HANDLE heap);
BOOL HeapUnlock(HANDLE heap);
// Steps to the next allocated block after entry->lpData (the first when it is
// null); FALSE with ERROR_NO_MORE_ITEMS after the last one.
BOOL HeapWalk(HANDLE heap, PROCESS_HEAP_ENTRY* entry);

}  // namespace plat
