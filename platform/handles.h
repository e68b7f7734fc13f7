// The handle table: kernel objects of the platform layer (events, mutexes,
// threads, files, timers, ...) are reference-counted and reached through
// handles. A handle value is never 0 or -1; closing or using an unknown
// handle fails with ERROR_INVALID_HANDLE.
#pragma once

#include <memory>

#include "platform/last_error.h"
#include "platform/types.h"
#include "platform/win_error.h"

namespace plat {

// Base of every object a handle can refer to. The object lives while a handle
// or a caller's reference holds it.
class KernelObject {
 public:
  virtual ~KernelObject();
  KernelObject() = default;
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;
};

// Enters an object into the table; null with ERROR_NOT_ENOUGH_MEMORY when the
// table cannot grow.
HANDLE InsertHandle(std::shared_ptr<KernelObject> object, bool inheritable = false);

// The object behind a handle, or null with ERROR_INVALID_HANDLE.
std::shared_ptr<KernelObject> ReferenceHandle(HANDLE handle);

// The object behind a handle when it is of type T, else null with
// ERROR_INVALID_HANDLE.
template <class T>
std::shared_ptr<T> ReferenceHandleAs(HANDLE handle) {
  auto object = std::dynamic_pointer_cast<T>(ReferenceHandle(handle));
  if (!object) Fail(ERROR_INVALID_HANDLE);
  return object;
}

BOOL CloseHandle(HANDLE handle);

// A second handle to the same object, within this process. The pseudo-handle
// of the calling thread gives a real handle on that thread.
BOOL DuplicateHandle(HANDLE source, HANDLE* target, bool inheritable);

// Pseudo-handles of the calling process and thread, as on Windows.
inline HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(intptr_t{-1}); }
inline HANDLE GetCurrentThread() { return reinterpret_cast<HANDLE>(intptr_t{-2}); }

}  // namespace plat
