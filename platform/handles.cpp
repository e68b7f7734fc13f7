/*
 * Maps HANDLE values to reference-counted kernel objects through one process-wide table under a
 * mutex. InsertHandle stores a shared_ptr in a slot and returns a value made from the slot's
 * index; ReferenceHandle copies that pointer out, and CloseHandle removes it and frees the slot.
 * An object therefore outlives its handle for as long as a caller still holds a reference.
 */
#include "platform/handles.h"

#include <mutex>
#include <vector>

#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

KernelObject::~KernelObject() = default;

namespace {

// A null object marks a free slot, which is why InsertHandle refuses null. The inheritable flag
// belongs to the handle, not the object, so a duplicate can have its own.
struct Slot {
  std::shared_ptr<KernelObject> object;
  bool inheritable = false;
};

// Handle values are (index + 1) * 4, like the multiples of four Windows hands
// out: never 0, never -1, never a pseudo-handle.
class HandleTable {
 public:
  HANDLE Insert(std::shared_ptr<KernelObject> object, bool inheritable) {
    std::lock_guard<std::mutex> guard(lock_);
    size_t index;
    // Freed slots are reused, the latest first: after handle 8 is closed, the next insert returns
    // 8 again, so a closed value must not be kept.
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = slots_.size();
      slots_.emplace_back();
    }
    slots_[index].object = std::move(object);
    slots_[index].inheritable = inheritable;
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(index + 1) * 4);
  }

  std::shared_ptr<KernelObject> Get(HANDLE handle) {
    std::lock_guard<std::mutex> guard(lock_);
    size_t index;
    if (!IndexOf(handle, &index)) return nullptr;
    return slots_[index].object;
  }

  std::shared_ptr<KernelObject> Remove(HANDLE handle) {
    std::lock_guard<std::mutex> guard(lock_);
    size_t index;
    if (!IndexOf(handle, &index)) return nullptr;
    // Moved out to the caller so that the object's destructor runs after the lock is released; a
    // destructor that closed another handle under the lock would deadlock.
    std::shared_ptr<KernelObject> object = std::move(slots_[index].object);
    slots_[index] = Slot{};
    free_.push_back(index);
    return object;
  }

 private:
  // The caller must hold lock_. Value 12 gives index 2; 0 is refused first because its index would
  // wrap round.
  bool IndexOf(HANDLE handle, size_t* index) const {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    if (value == 0 || value % 4 != 0) return false;
    *index = value / 4 - 1;
    return *index < slots_.size() && slots_[*index].object != nullptr;
  }

  std::mutex lock_;
  std::vector<Slot> slots_;
  std::vector<size_t> free_;
};

HandleTable& Table() {
  // Never destroyed: handles may be closed by exit-time destructors.
  static HandleTable* table = new HandleTable;
  return *table;
}

}  // namespace

HANDLE InsertHandle(std::shared_ptr<KernelObject> object, bool inheritable) {
  if (!object) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  try {
    return Table().Insert(std::move(object), inheritable);
  } catch (const std::bad_alloc&) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
}

std::shared_ptr<KernelObject> ReferenceHandle(HANDLE handle) {
  auto object = Table().Get(handle);
  if (!object) Fail(ERROR_INVALID_HANDLE);
  return object;
}

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> object = Table().Remove(handle);
  if (!object) return Fail(ERROR_INVALID_HANDLE);
  // The object itself is destroyed when its last handle or reference goes.
  return TRUE;
}

BOOL DuplicateHandle(HANDLE source, HANDLE* target, bool inheritable) {
  if (!target) return Fail(ERROR_INVALID_PARAMETER);
  // The calling thread's pseudo-handle duplicates into a real handle on its
  // record, as on Windows.
  std::shared_ptr<KernelObject> object =
      source == GetCurrentThread() ? detail::CurrentThreadShared() : ReferenceHandle(source);
  if (!object) return FALSE;
  // The source stays open and both handles name the same object; `target` is written only on
  // success.
  HANDLE copy = InsertHandle(std::move(object), inheritable);
  if (!copy) return FALSE;
  *target = copy;
  return TRUE;
}

}  // namespace plat
