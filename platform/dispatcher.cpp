/*
 * Puts threads to sleep until objects are signalled, time runs out, an APC arrives or a descriptor
 * is ready. The handle waits turn handles into Waitable pointers and end in WaitCore, which
 * describes the wait in a WaitBlock on its own stack and lists it with each object. WakeWaiters
 * acquires objects on a sleeper's behalf through TrySatisfy before waking it, so the sleeper finds
 * its result ready. Waiter lists and block results are shared between threads, and WaitCore
 * touches them only while it holds DispatcherLock.
 */
#include "platform/dispatcher.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

#include "platform/last_error.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat::detail {

std::mutex& DispatcherLock() {
  // Never destroyed: objects may be closed by exit-time destructors.
  static std::mutex* lock = new std::mutex;
  return *lock;
}

void Waitable::WakeWaiters() {
  // Satisfying a block may remove nothing from this list (the waiter removes
  // its own block), so plain iteration is safe.
  for (WaitBlock* block : waiters) {
    // A block may already have its result from another object, or stand in this list twice;
    // satisfying it again would acquire a second time.
    if (block->result != kWaitPending) continue;
    if (TrySatisfy(*block) != kWaitPending) block->thread->Wake();
  }
}

// Acquires what the block waits for and stores the result in it, or changes nothing and returns
// kWaitPending. For waitAll the first loop only looks, so no object is taken until all can be.
DWORD TrySatisfy(WaitBlock& block) {
  ThreadRecord& thread = *block.thread;
  if (block.waitAll) {
    for (DWORD i = 0; i < block.count; ++i)
      if (!block.objects[i]->IsSignalledFor(thread)) return kWaitPending;
    DWORD result = WAIT_OBJECT_0;
    // Acquire() stands first in the condition so that it runs for every object, even after an
    // abandoned one was found. The first abandoned index wins: with 1 and 2 abandoned, the result
    // is WAIT_ABANDONED_0 + 1.
    for (DWORD i = 0; i < block.count; ++i)
      if (block.objects[i]->Acquire(thread) && result == WAIT_OBJECT_0)
        result = WAIT_ABANDONED_0 + i;
    block.result = result;
    return result;
  }
  for (DWORD i = 0; i < block.count; ++i) {
    if (!block.objects[i]->IsSignalledFor(thread)) continue;
    const bool abandoned = block.objects[i]->Acquire(thread);
    block.result = (abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + i;
    return block.result;
  }
  return kWaitPending;
}

// ---- Mutex ----------------------------------------------------------------

Mutex::~Mutex() {
  // Takes the dispatcher lock, which is not recursive, so the last reference to a mutex must not
  // be dropped while holding it.
  std::lock_guard<std::mutex> guard(DispatcherLock());
  if (owner) {
    auto& list = owner->owned;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

bool Mutex::IsSignalledFor(const ThreadRecord& thread) const {
  return owner == nullptr || owner == &thread;
}

// Returns whether the previous owner abandoned the mutex. The flag is cleared here, so only one
// waiter learns of it.
bool Mutex::Acquire(ThreadRecord& thread) {
  if (owner == &thread) {
    ++recursion;
    return false;
  }
  owner = &thread;
  recursion = 1;
  thread.owned.push_back(this);
  const bool wasAbandoned = abandoned;
  abandoned = false;
  return wasAbandoned;
}

bool Mutex::Release(ThreadRecord& thread) {
  if (owner != &thread) return Fail(ERROR_NOT_OWNER);
  if (--recursion > 0) return true;
  auto& list = thread.owned;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  owner = nullptr;
  WakeWaiters();
  // WakeWaiters may have handed the mutex straight to a waiter; OnUnowned is for the case where
  // nobody took it.
  if (owner == nullptr) OnUnowned();
  return true;
}

void Mutex::Abandon() {
  owner = nullptr;
  recursion = 0;
  // Set before WakeWaiters, so that the waiter who gets the mutex sees it. Unlike Release, this
  // leaves the old owner's `owned` list untouched.
  abandoned = true;
  WakeWaiters();
  if (owner == nullptr) OnUnowned();
}

// ---- The wait -------------------------------------------------------------

namespace {

using Clock = std::chrono::steady_clock;

class Deadline {
 public:
  explicit Deadline(DWORD timeoutMs)
      : infinite_(timeoutMs == INFINITE),
        end_(Clock::now() + std::chrono::milliseconds(infinite_ ? 0 : timeoutMs)) {}

  // Milliseconds left, rounded up so that a wait never wakes early and
  // spins; -1 without a limit.
  int RemainingMs() const {
    if (infinite_) return -1;
    const auto left = end_ - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    // A limit above INT32_MAX milliseconds is slept in pieces, as WaitCore asks again after each
    // sleep.
    return static_cast<int>(std::min<int64_t>(ms, INT32_MAX));
  }

 private:
  // Must stay declared before end_, whose initialiser reads it.
  bool infinite_;
  Clock::time_point end_;
};

// How often objects that cannot announce their state are looked at.
constexpr int kPollingIntervalMs = 10;

void Register(WaitBlock& block) {
  for (DWORD i = 0; i < block.count; ++i) block.objects[i]->waiters.push_back(&block);
}

// Removes one entry per listed object, so an object named twice in a wait-any loses both of its
// entries.
void Unregister(WaitBlock& block) {
  for (DWORD i = 0; i < block.count; ++i) {
    auto& list = block.objects[i]->waiters;
    auto it = std::find(list.begin(), list.end(), &block);
    if (it != list.end()) list.erase(it);
  }
}

}  // namespace

DWORD WaitCore(Waitable* const* objects, DWORD count, bool waitAll, DWORD timeoutMs,
               bool alertable, int fd, short events, short* revents) {
  ThreadRecord& self = CurrentThread();
  bool abortable = count == 0;
  bool polling = false;
  for (DWORD i = 0; i < count; ++i) {
    // A wait for mutexes alone is not ended by a stop request; a wait with any other object, or
    // with none, is.
    if (!objects[i]->IsMutex()) abortable = true;
    if (objects[i]->NeedsPolling()) polling = true;
  }
  if (abortable && self.Stopped()) {
    Fail(ERROR_OPERATION_ABORTED);
    return WAIT_FAILED;
  }
  if (alertable && self.RunApcs()) return WAIT_IO_COMPLETION;

  const Deadline deadline(timeoutMs);
  WaitBlock block;
  block.thread = &self;
  block.objects = objects;
  block.count = count;
  block.waitAll = waitAll;
  bool registered = false;
  short fdReady = 0;

  std::unique_lock<std::mutex> lock(DispatcherLock());
  for (;;) {
    // Another thread may have filled in the result during the sleep, and then the objects are
    // already acquired. The order of the tests below sets the priority: objects, stop, APCs,
    // descriptor, time limit. A zero timeout thus still tries the objects once.
    if (block.result == kWaitPending && count > 0) TrySatisfy(block);
    DWORD result = block.result;
    bool runApcs = false;
    if (result == kWaitPending) {
      if (abortable && self.Stopped()) {
        result = WAIT_FAILED;
      } else if (alertable && self.HasApcs()) {
        result = WAIT_IO_COMPLETION;
        runApcs = true;
      } else if (fdReady != 0) {
        if (revents) *revents = fdReady;
        result = WAIT_OBJECT_0;
      } else if (deadline.RemainingMs() == 0) {
        result = WAIT_TIMEOUT;
      }
    }
    if (result != kWaitPending) {
      // The lists hold a pointer to this stack block, so it must leave them before the function
      // returns and before the lock is released.
      if (registered) Unregister(block);
      lock.unlock();
      // Runs without the lock, because an APC routine may itself wait or release something.
      if (runApcs) self.RunApcs();
      if (result == WAIT_FAILED) Fail(ERROR_OPERATION_ABORTED);
      return result;
    }
    // Registering under the same lock hold as the failed attempt leaves no gap in which a signal
    // could be missed.
    if (!registered) {
      Register(block);
      registered = true;
    }
    lock.unlock();
    int sleepMs = deadline.RemainingMs();
    // With 250 ms left or no limit at all, a polled object is looked at again after 10 ms.
    if (polling && (sleepMs < 0 || sleepMs > kPollingIntervalMs)) sleepMs = kPollingIntervalMs;
    const int ready = self.Block(sleepMs, fd, events);
    // Saved at once, since later calls could change the last error before it is reported.
    const DWORD pollError = GetLastError();
    lock.lock();
    if (ready < 0) {
      // Returning a failure here would lose objects that were already acquired for this thread.
      if (block.result != kWaitPending) continue;  // taken meanwhile: report it
      Unregister(block);
      SetLastError(pollError);
      return WAIT_FAILED;
    }
    fdReady = static_cast<short>(ready);
  }
}

}  // namespace plat::detail

namespace plat {

using detail::Waitable;

DWORD WaitForSingleObjectEx(HANDLE handle, DWORD timeoutMs, BOOL alertable) {
  // This reference keeps the object alive during the wait, even if another thread closes the
  // handle.
  std::shared_ptr<Waitable> object = detail::ReferenceWaitable(handle);
  if (!object) return WAIT_FAILED;
  Waitable* raw = object.get();
  return detail::WaitCore(&raw, 1, false, timeoutMs, alertable, -1, 0, nullptr);
}

DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs) {
  return WaitForSingleObjectEx(handle, timeoutMs, FALSE);
}

DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll,
                               DWORD timeoutMs, BOOL alertable) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
    Fail(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  std::vector<std::shared_ptr<Waitable>> held;
  std::vector<Waitable*> raw;
  held.reserve(count);
  raw.reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    held.push_back(detail::ReferenceWaitable(handles[i]));
    if (!held.back()) return WAIT_FAILED;
    // The same object twice cannot be waited for all at once.
    if (waitAll && std::find(raw.begin(), raw.end(), held.back().get()) != raw.end()) {
      Fail(ERROR_INVALID_PARAMETER);
      return WAIT_FAILED;
    }
    // A lock file cannot be taken together with other objects atomically.
    if (waitAll && held.back()->NeedsPolling()) {
      Fail(ERROR_NOT_SUPPORTED);
      return WAIT_FAILED;
    }
    raw.push_back(held.back().get());
  }
  return detail::WaitCore(raw.data(), count, waitAll, timeoutMs, alertable, -1, 0, nullptr);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD timeoutMs) {
  return WaitForMultipleObjectsEx(count, handles, waitAll, timeoutMs, FALSE);
}

DWORD SleepEx(DWORD ms, BOOL alertable) {
  // A plain Sleep(0) just yields. With `alertable` it goes through WaitCore, which runs queued
  // APCs or times out at once.
  if (ms == 0 && !alertable) {
    sched_yield();
    return 0;
  }
  const DWORD result = detail::WaitCore(nullptr, 0, false, ms, alertable, -1, 0, nullptr);
  // A timeout and a stop request both come back as 0.
  return result == WAIT_IO_COMPLETION ? WAIT_IO_COMPLETION : 0;
}

void Sleep(DWORD ms) { SleepEx(ms, FALSE); }

DWORD AlertableWaitFd(int fd, short events, DWORD timeoutMs, short* revents) {
  // WaitCore gets -1 when there is no descriptor to watch, so a negative one is refused here.
  if (fd < 0) {
    Fail(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  if (revents) *revents = 0;
  return detail::WaitCore(nullptr, 0, false, timeoutMs, true, fd, events, revents);
}

DWORD QueueUserAPC(PAPCFUNC routine, HANDLE thread, ULONG_PTR data) {
  if (!routine) return Fail(ERROR_INVALID_PARAMETER);
  std::shared_ptr<detail::ThreadRecord> record = detail::ReferenceThread(thread);
  if (!record) return FALSE;
  // The lambda copies both values, so nothing of this call's frame is needed when the APC runs.
  if (!record->QueueApc(detail::Apc{[routine, data] { routine(data); }, nullptr}))
    return Fail(ERROR_INVALID_PARAMETER);
  return TRUE;
}

}  // namespace plat
