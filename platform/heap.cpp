/*
 * Serves private heaps from malloc, with a header in front of each block that holds its size, its
 * heap and a mark. Callers get the address just behind the header; resizing, freeing, measuring
 * and walking step back from it through HeaderOf, which refuses a block whose mark or heap does
 * not match. A listed heap also links its blocks and counts their requested bytes, and both change
 * together under the heap's lock unless HEAP_NO_SERIALIZE leaves the locking to the caller.
 */
#include "platform/heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

constexpr uint64_t kBlockMagic = 0x4B4F4C42'50414548ull;  // marks a live block
constexpr uint64_t kHeapMagic = 0x50414548'5641524Bull;

struct Heap;

// 32 bytes, so the data that follows keeps malloc's 16-byte alignment.
struct alignas(16) BlockHeader {
  // The links have meaning only in a listed heap; NewBlock leaves them for Link to set.
  BlockHeader* prev;
  BlockHeader* next;
  Heap* heap;
  uint32_t size;      // low 32 bits of the requested size
  uint32_t sizeHigh;  // high 32 bits
  uint64_t magic;

  size_t Size() const { return (size_t{sizeHigh} << 32) | size; }
  // Splits the size over two fields: 0x100000010 is stored as size 0x10 and sizeHigh 1, and Size()
  // joins them again.
  void SetSize(size_t n) {
    size = static_cast<uint32_t>(n);
    sizeHigh = static_cast<uint32_t>(static_cast<uint64_t>(n) >> 32);
  }
  void* Data() { return this + 1; }
};
// On a 64-bit target the fields take 40 bytes and are padded to 48. Data() is one header further
// on, so a size that is no multiple of 16 would misalign the caller's data.
static_assert(sizeof(BlockHeader) % 16 == 0);

struct Heap {
  uint64_t magic = kHeapMagic;
  // Listed heaps link their blocks and serialise every operation; an
  // unlisted heap does neither, so threads allocate from it as from malloc.
  bool listed = true;
  // Recursive, so a thread that holds the heap through HeapLock can still allocate, free and walk,
  // each of which locks again.
  std::recursive_mutex lock;
  BlockHeader* first = nullptr;
  size_t maximum = 0;   // 0: grows as needed
  // Sum of the requested sizes of the linked blocks. Headers are not counted, so maximum limits
  // the callers' bytes and not what malloc hands out.
  size_t inUse = 0;

  void Link(BlockHeader* b) {
    b->prev = nullptr;
    b->next = first;
    if (first) first->prev = b;
    first = b;
  }
  void Unlink(BlockHeader* b) {
    if (b->prev) b->prev->next = b->next; else first = b->next;
    if (b->next) b->next->prev = b->prev;
  }
  // Whether a block may go from oldSize to newSize; a new block passes 0 as oldSize. With maximum
  // 1000 and inUse 900, growing a block from 200 to 300 gives exactly 1000 and fits, while 301
  // does not.
  bool Fits(size_t oldSize, size_t newSize) const {
    return maximum == 0 || inUse - oldSize + newSize <= maximum;
  }
};

Heap* AsHeap(HANDLE h) {
  auto* heap = static_cast<Heap*>(h);
  if (!heap || heap->magic != kHeapMagic) return nullptr;
  return heap;
}

// Reads the bytes in front of the block, so the pointer must have a readable header's length
// before it. Null, a missing mark or another heap's block gives null.
BlockHeader* HeaderOf(Heap* heap, const void* block) {
  if (!block) return nullptr;
  auto* b = const_cast<BlockHeader*>(static_cast<const BlockHeader*>(block) - 1);
  if (b->magic != kBlockMagic || b->heap != heap) return nullptr;
  return b;
}

// The bytes to ask malloc for; false when no block that large can exist (no
// object may be larger than PTRDIFF_MAX).
bool TotalBytes(size_t bytes, size_t* total) {
  return !__builtin_add_overflow(bytes, sizeof(BlockHeader), total) &&
         *total <= static_cast<size_t>(PTRDIFF_MAX);
}

// Serialises a heap's operations unless the caller asked for none.
class Guard {
 public:
  // A null heap also means no locking, which is how callers pass an unlisted heap.
  Guard(Heap* heap, DWORD flags) : heap_((flags & HEAP_NO_SERIALIZE) ? nullptr : heap) {
    if (heap_) heap_->lock.lock();
  }
  ~Guard() { if (heap_) heap_->lock.unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
 private:
  Heap* heap_;
};

// A block from malloc with its header filled in; null with the last error.
BlockHeader* NewBlock(Heap* heap, DWORD flags, size_t bytes, size_t total) {
  void* raw = (flags & HEAP_ZERO_MEMORY) ? std::calloc(1, total) : std::malloc(total);
  if (!raw) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto* b = static_cast<BlockHeader*>(raw);
  b->heap = heap;
  b->magic = kBlockMagic;
  b->SetSize(bytes);
  return b;
}

}  // namespace

HANDLE HeapCreate(DWORD, size_t, size_t maximumSize) {
  auto* heap = new (std::nothrow) Heap;
  if (!heap) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  heap->maximum = maximumSize;
  return heap;
}

HANDLE HeapCreateUnlisted() {
  auto* heap = new (std::nothrow) Heap;
  if (!heap) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  heap->listed = false;
  return heap;
}

BOOL HeapDestroy(HANDLE h) {
  Heap* heap = AsHeap(h);
  if (!heap) return Fail(ERROR_INVALID_HANDLE);
  // Its blocks are unknown, so they could not be freed with it.
  if (!heap->listed) return Fail(ERROR_INVALID_HANDLE);
  // No lock is taken here, so no other thread may still be using the heap or its blocks.
  BlockHeader* b = heap->first;
  while (b) {
    // Read before the free, since the link lies inside the block being released.
    BlockHeader* next = b->next;
    b->magic = 0;
    std::free(b);
    b = next;
  }
  heap->magic = 0;
  delete heap;
  return TRUE;
}

void* HeapAlloc(HANDLE h, DWORD flags, size_t bytes) {
  Heap* heap = AsHeap(h);
  size_t total;
  if (!heap) { Fail(ERROR_INVALID_HANDLE); return nullptr; }
  if (!TotalBytes(bytes, &total)) { Fail(ERROR_NOT_ENOUGH_MEMORY); return nullptr; }
  if (!heap->listed) {
    BlockHeader* b = NewBlock(heap, flags, bytes, total);
    return b ? b->Data() : nullptr;
  }
  Guard guard(heap, flags);
  // The check, the link and the count happen under one guard; otherwise two threads could each
  // pass the check and together exceed maximum.
  if (!heap->Fits(0, bytes)) { Fail(ERROR_NOT_ENOUGH_MEMORY); return nullptr; }
  BlockHeader* b = NewBlock(heap, flags, bytes, total);
  if (!b) return nullptr;
  heap->Link(b);
  heap->inUse += bytes;
  return b->Data();
}

void* HeapReAlloc(HANDLE h, DWORD flags, void* block, size_t bytes) {
  Heap* heap = AsHeap(h);
  size_t total;
  if (!heap) { Fail(ERROR_INVALID_HANDLE); return nullptr; }
  if (!TotalBytes(bytes, &total)) { Fail(ERROR_NOT_ENOUGH_MEMORY); return nullptr; }
  Guard guard(heap->listed ? heap : nullptr, flags);
  BlockHeader* b = HeaderOf(heap, block);
  if (!b) { Fail(ERROR_INVALID_PARAMETER); return nullptr; }
  const size_t old = b->Size();
  if (!heap->Fits(old, bytes)) { Fail(ERROR_NOT_ENOUGH_MEMORY); return nullptr; }
  if (flags & HEAP_REALLOC_IN_PLACE_ONLY) {
    // malloc cannot promise to keep a block in place, so only shrinking (or
    // keeping the size) is done in place.
    if (bytes > old) { Fail(ERROR_NOT_ENOUGH_MEMORY); return nullptr; }
    // Only the recorded size changes. A block shrunk from 100 to 40 takes 60 off inUse, and
    // growing it in place to 60 later is refused because the comparison uses the recorded 40.
    b->SetSize(bytes);
    if (heap->listed) heap->inUse -= old - bytes;
    return block;
  }
  // realloc may move the block and release the old one, so it leaves the list first; otherwise its
  // neighbours would point at freed memory.
  if (heap->listed) heap->Unlink(b);
  auto* nb = static_cast<BlockHeader*>(std::realloc(b, total));
  if (!nb) {
    // A failed realloc leaves the old block valid, so it goes back on the list, now at the front.
    // inUse has not changed yet.
    if (heap->listed) heap->Link(b);
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  nb->SetSize(bytes);
  if (heap->listed) {
    heap->Link(nb);
    heap->inUse = heap->inUse - old + bytes;
  }
  // realloc leaves the added bytes undefined. Growing from 16 to 40 clears the 24 bytes from
  // offset 16.
  if ((flags & HEAP_ZERO_MEMORY) && bytes > old)
    std::memset(static_cast<char*>(nb->Data()) + old, 0, bytes - old);
  return nb->Data();
}

BOOL HeapFree(HANDLE h, DWORD flags, void* block) {
  Heap* heap = AsHeap(h);
  if (!heap) return Fail(ERROR_INVALID_HANDLE);
  if (!block) return TRUE;
  Guard guard(heap->listed ? heap : nullptr, flags);
  BlockHeader* b = HeaderOf(heap, block);
  if (!b) return Fail(ERROR_INVALID_PARAMETER);
  if (heap->listed) {
    heap->Unlink(b);
    heap->inUse -= b->Size();
  }
  b->magic = 0;
  std::free(b);
  return TRUE;
}

size_t HeapSize(HANDLE h, DWORD flags, const void* block) {
  Heap* heap = AsHeap(h);
  if (!heap) { Fail(ERROR_INVALID_HANDLE); return static_cast<size_t>(-1); }
  Guard guard(heap->listed ? heap : nullptr, flags);
  BlockHeader* b = HeaderOf(heap, block);
  if (!b) { Fail(ERROR_INVALID_PARAMETER); return static_cast<size_t>(-1); }
  return b->Size();
}

BOOL HeapLock(HANDLE h) {
  Heap* heap = AsHeap(h);
  if (!heap) return Fail(ERROR_INVALID_HANDLE);
  heap->lock.lock();
  return TRUE;
}

BOOL HeapUnlock(HANDLE h) {
  Heap* heap = AsHeap(h);
  if (!heap) return Fail(ERROR_INVALID_HANDLE);
  // The calling thread must hold the lock, and needs one unlock for each HeapLock it made.
  heap->lock.unlock();
  return TRUE;
}

// The entry's lpData is the only position kept between calls, and the lock is released after each
// step. A caller that needs a stable list holds HeapLock for the whole walk. Link adds at the
// front, so the most recently linked block comes first.
BOOL HeapWalk(HANDLE h, PROCESS_HEAP_ENTRY* entry) {
  Heap* heap = AsHeap(h);
  if (!heap || !entry) return Fail(ERROR_INVALID_PARAMETER);
  if (!heap->listed) return Fail(ERROR_NO_MORE_ITEMS);
  Guard guard(heap, 0);
  BlockHeader* b;
  if (!entry->lpData) {
    b = heap->first;
  } else {
    BlockHeader* cur = HeaderOf(heap, entry->lpData);
    if (!cur) return Fail(ERROR_INVALID_PARAMETER);
    b = cur->next;
  }
  if (!b) return Fail(ERROR_NO_MORE_ITEMS);
  entry->lpData = b->Data();
  entry->cbData = b->Size();
  entry->cbOverhead = static_cast<BYTE>(sizeof(BlockHeader));
  entry->iRegionIndex = 0;
  entry->wFlags = PROCESS_HEAP_ENTRY_BUSY;
  return TRUE;
}

}  // namespace plat
