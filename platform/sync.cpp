#include "platform/sync.h"

#include <sys/mman.h>
#include <unistd.h>

#include <map>

#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/named_mutex.h"
#include "platform/shared_block.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {

using detail::DispatcherLock;
using detail::ThreadRecord;
using detail::Waitable;

namespace {

// An event's state is one word: its own, or for a named event a word in a
// shared block that other processes of the user set and reset too. Waits on
// a named event look at the word again periodically, and an auto-reset
// named event is taken by an atomic exchange, so that one waiter in all the
// processes gets it.
class Event : public Waitable {
 public:
  Event(bool manual, bool initial) : manual_(manual), own_(initial), state_(&own_) {}
  // Over a shared word (mapped; unmapped with the event). The name keys the
  // process's table of named events.
  Event(bool manual, std::atomic<uint32_t>* shared, std::string name)
      : manual_(manual), own_(0), state_(shared), name_(std::move(name)) {}
  ~Event() override;

  bool IsSignalledFor(const ThreadRecord&) const override {
    if (taken_) return true;
    if (!Shared() || manual_) return state_->load() != 0;
    uint32_t set = 1;
    taken_ = state_->compare_exchange_strong(set, 0);
    return taken_;
  }
  bool Acquire(ThreadRecord&) override {
    if (Shared() && !manual_)
      taken_ = false;  // taken by IsSignalledFor already
    else if (!manual_)
      state_->store(0);
    return false;
  }
  bool NeedsPolling() const override { return Shared(); }
  void Set() {
    state_->store(1);
    WakeWaiters();
  }
  void Reset() {
    state_->store(0);
    taken_ = false;
  }
  void Pulse() {
    Set();
    Reset();
  }
  bool Shared() const { return state_ != &own_; }

 private:
  const bool manual_;
  std::atomic<uint32_t> own_;
  std::atomic<uint32_t>* const state_;
  const std::string name_;
  mutable bool taken_ = false;  // under the dispatcher lock
};

// The shared block of a named event: its state word, then whether it resets
// by hand (fixed by whoever made it).
struct SharedEvent {
  std::atomic<uint32_t> state;
  std::atomic<uint32_t> manual;
};

struct EventNames {
  std::mutex lock;
  std::map<std::string, std::weak_ptr<Event>> events;
};

EventNames& NamedEvents() {
  static auto* names = new EventNames;
  return *names;
}

Event::~Event() {
  if (!Shared()) return;
  {
    std::lock_guard<std::mutex> guard(NamedEvents().lock);
    auto it = NamedEvents().events.find(name_);
    if (it != NamedEvents().events.end() && it->second.expired()) NamedEvents().events.erase(it);
  }
  munmap(reinterpret_cast<SharedEvent*>(state_), sizeof(SharedEvent));
}

// The process's event of that name, or a new one over the user's shared
// block of that name (initial state and reset mode only when the block is
// new). Null with the last error set.
std::shared_ptr<Event> OpenNamedEvent(const WCHAR* name, bool manual, bool initial, bool* existed) {
  std::string key;
  if (!detail::EscapedObjectName(name, &key)) return nullptr;
  EventNames& names = NamedEvents();
  std::lock_guard<std::mutex> guard(names.lock);
  auto it = names.events.find(key);
  if (it != names.events.end()) {
    if (auto event = it->second.lock()) {
      *existed = true;
      return event;
    }
  }
  bool created = false;
  const int fd = detail::OpenSharedBlock("event", name, sizeof(SharedEvent), true, &created);
  if (fd < 0) return nullptr;
  void* block = mmap(nullptr, sizeof(SharedEvent), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (block == MAP_FAILED) {
    FailFromErrno();
    return nullptr;
  }
  auto* shared = static_cast<SharedEvent*>(block);
  if (created) {
    shared->manual.store(manual ? 1 : 0);
    shared->state.store(initial ? 1 : 0);
  }
  auto event = std::make_shared<Event>(shared->manual.load() != 0, &shared->state, key);
  names.events[key] = event;
  *existed = !created;
  return event;
}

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
  if (!name) return InsertOrNull(std::make_shared<Event>(manualReset != FALSE, initialState != FALSE));
  bool existed = false;
  auto event = OpenNamedEvent(name, manualReset != FALSE, initialState != FALSE, &existed);
  if (!event) return nullptr;
  HANDLE handle = InsertHandle(event);
  if (handle) SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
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
