#include "platform/tls.h"

#include <array>
#include <atomic>
#include <mutex>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

namespace {

// A slot's generation changes whenever it is allocated, so a value that a
// thread stored under an earlier allocation reads as null.
struct Slots {
  std::mutex lock;
  std::array<std::atomic<uint64_t>, TLS_SLOT_COUNT> generation{};  // odd: allocated
};

Slots& Table() {
  static Slots* slots = new Slots;
  return *slots;
}

struct ThreadValue {
  uint64_t generation = 0;
  void* value = nullptr;
};

thread_local std::array<ThreadValue, TLS_SLOT_COUNT> tValues;

// Lock-free, so that a crash handler may read a slot from a signal handler.
bool CurrentGeneration(DWORD index, uint64_t* generation) {
  if (index >= TLS_SLOT_COUNT) return false;
  *generation = Table().generation[index].load(std::memory_order_acquire);
  return (*generation & 1) != 0;
}

}  // namespace

DWORD TlsAlloc() {
  Slots& slots = Table();
  std::lock_guard<std::mutex> guard(slots.lock);
  for (DWORD i = 0; i < TLS_SLOT_COUNT; ++i) {
    if ((slots.generation[i] & 1) == 0) {
      slots.generation[i].fetch_add(1, std::memory_order_release);
      SetLastError(ERROR_SUCCESS);
      return i;
    }
  }
  Fail(ERROR_NO_MORE_ITEMS);
  return TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
  if (index >= TLS_SLOT_COUNT) return Fail(ERROR_INVALID_PARAMETER);
  Slots& slots = Table();
  std::lock_guard<std::mutex> guard(slots.lock);
  if ((slots.generation[index] & 1) == 0) return Fail(ERROR_INVALID_PARAMETER);
  slots.generation[index].fetch_add(1, std::memory_order_release);
  return TRUE;
}

BOOL TlsSetValue(DWORD index, void* value) {
  uint64_t generation;
  if (!CurrentGeneration(index, &generation)) return Fail(ERROR_INVALID_PARAMETER);
  tValues[index] = ThreadValue{generation, value};
  return TRUE;
}

void* TlsGetValue(DWORD index) {
  uint64_t generation;
  if (!CurrentGeneration(index, &generation)) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  const ThreadValue& slot = tValues[index];
  return slot.generation == generation ? slot.value : nullptr;
}

}  // namespace plat
