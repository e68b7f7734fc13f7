#include "platform/sync.h"

#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/named_mutex.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {

using detail::DispatcherLock;
using detail::ThreadRecord;
using detail::Waitable;

namespace {

class Event : public Waitable {
 public:
  Event(bool manual, bool initial) : manual_(manual), set_(initial) {}
  bool IsSignalledFor(const ThreadRecord&) const override { return set_; }
  bool Acquire(ThreadRecord&) override {
    if (!manual_) set_ = false;
    return false;
  }
  void Set() {
    set_ = true;
    WakeWaiters();
  }
  void Reset() { set_ = false; }
  void Pulse() {
    Set();
    set_ = false;
  }

 private:
  const bool manual_;
  bool set_;
};

class Semaphore : public Waitable {
 public:
  Semaphore(LONG initial, LONG maximum) : count_(initial), maximum_(maximum) {}
  bool IsSignalledFor(const ThreadRecord&) const override { return count_ > 0; }
  bool Acquire(ThreadRecord&) override {
    --count_;
    return false;
  }
  bool Release(LONG by, LONG* previous) {
    if (by <= 0 || by > maximum_ - count_) return Fail(ERROR_TOO_MANY_POSTS);
    if (previous) *previous = count_;
    count_ += by;
    WakeWaiters();
    return true;
  }

 private:
  LONG count_;
  const LONG maximum_;
};

// Runs `operation` on the object of type T behind `handle` under the
// dispatcher lock.
template <class T, class F>
BOOL WithObject(HANDLE handle, F operation) {
  std::shared_ptr<T> object = ReferenceHandleAs<T>(handle);
  if (!object) return FALSE;
  std::lock_guard<std::mutex> guard(DispatcherLock());
  return operation(*object) ? TRUE : FALSE;
}

HANDLE InsertOrNull(std::shared_ptr<KernelObject> object) {
  HANDLE handle = InsertHandle(std::move(object));
  if (handle) SetLastError(ERROR_SUCCESS);
  return handle;
}

}  // namespace

HANDLE CreateEventW(void*, BOOL manualReset, BOOL initialState, const WCHAR* name) {
  if (name) {
    Fail(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  return InsertOrNull(std::make_shared<Event>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) {
  return WithObject<Event>(event, [](Event& e) { return e.Set(), true; });
}

BOOL ResetEvent(HANDLE event) {
  return WithObject<Event>(event, [](Event& e) { return e.Reset(), true; });
}

BOOL PulseEvent(HANDLE event) {
  return WithObject<Event>(event, [](Event& e) { return e.Pulse(), true; });
}

HANDLE CreateMutexW(void*, BOOL initialOwner, const WCHAR* name) {
  std::shared_ptr<detail::Mutex> mutex;
  bool existed = false;
  if (name) {
    mutex = detail::OpenNamedMutex(name, &existed);
    if (!mutex) return nullptr;
  } else {
    mutex = std::make_shared<detail::Mutex>();
  }
  if (initialOwner) {
    Waitable* raw = mutex.get();
    const DWORD result = detail::WaitCore(&raw, 1, false, INFINITE, false, -1, 0, nullptr);
    if (result == WAIT_FAILED) return nullptr;
  }
  HANDLE handle = InsertHandle(mutex);
  if (!handle) {
    if (initialOwner) {
      std::lock_guard<std::mutex> guard(DispatcherLock());
      mutex->Release(detail::CurrentThread());
    }
    return nullptr;
  }
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReleaseMutex(HANDLE mutex) {
  ThreadRecord& self = detail::CurrentThread();
  return WithObject<detail::Mutex>(mutex, [&](detail::Mutex& m) { return m.Release(self); });
}

HANDLE CreateSemaphoreW(void*, LONG initialCount, LONG maximumCount, const WCHAR* name) {
  if (name) {
    Fail(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return InsertOrNull(std::make_shared<Semaphore>(initialCount, maximumCount));
}

BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LONG* previousCount) {
  return WithObject<Semaphore>(semaphore,
                               [&](Semaphore& s) { return s.Release(releaseCount, previousCount); });
}

}  // namespace plat
