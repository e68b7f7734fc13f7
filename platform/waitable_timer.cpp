#include "platform/waitable_timer.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>

#include "platform/clock.h"
#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

using detail::DispatcherLock;
using detail::ThreadRecord;
using Clock = std::chrono::steady_clock;

namespace {

class Timer;

// One thread fires every armed timer of the process at its due time. Its
// state is guarded by the dispatcher lock, like the timers'.
class TimerService {
 public:
  using Queue = std::multimap<Clock::time_point, Timer*>;

  // Under the dispatcher lock.
  Queue::iterator Add(Clock::time_point due, Timer* timer) {
    StartOnce();
    auto it = queue_.emplace(due, timer);
    if (it == queue_.begin()) changed_.notify_one();
    return it;
  }
  void Remove(Queue::iterator it) { queue_.erase(it); }

 private:
  void StartOnce() {
    if (started_) return;
    started_ = true;
    std::thread([this] { Run(); }).detach();
  }
  void Run();

  Queue queue_;
  std::condition_variable changed_;
  bool started_ = false;
};

TimerService& Service() {
  // Never destroyed: its thread runs until the process ends.
  static TimerService* service = new TimerService;
  return *service;
}

class Timer : public detail::Waitable {
 public:
  explicit Timer(bool manual) : manual_(manual) {}
  ~Timer() override {
    std::shared_ptr<ThreadRecord> armer;
    {
      std::lock_guard<std::mutex> guard(DispatcherLock());
      Disarm();
      armer = std::move(armer_);
    }
    if (armer) armer->DropApcs(this);
  }

  bool IsSignalledFor(const ThreadRecord&) const override { return signalled_; }
  bool Acquire(ThreadRecord&) override {
    if (!manual_) signalled_ = false;
    return false;
  }

  // Under the dispatcher lock. Returns the thread whose queued routine the
  // caller must withdraw (outside the lock order's way: the caller holds only
  // the dispatcher lock, and DropApcs takes the queue lock after it).
  void Arm(Clock::time_point due, LONG periodMs, PTIMERAPCROUTINE routine, void* argument,
           std::shared_ptr<ThreadRecord> armer) {
    Disarm();
    if (armer_) armer_->DropApcs(this);
    signalled_ = false;
    period_ = std::chrono::milliseconds(periodMs);
    routine_ = routine;
    argument_ = argument;
    armer_ = std::move(armer);
    slot_ = Service().Add(due, this);
    armed_ = true;
  }

  void Cancel() {
    Disarm();
    if (armer_) armer_->DropApcs(this);
  }

  // Called by the timer thread under the dispatcher lock at the due time.
  void Fire(Clock::time_point due) {
    armed_ = false;
    signalled_ = true;
    WakeWaiters();
    if (routine_ && armer_) {
      FILETIME now;
      GetSystemTimeAsFileTime(&now);
      PTIMERAPCROUTINE routine = routine_;
      void* argument = argument_;
      armer_->QueueApc(detail::Apc{
          [routine, argument, now] { routine(argument, now.dwLowDateTime, now.dwHighDateTime); },
          this});
    }
    if (period_.count() > 0) {
      slot_ = Service().Add(due + period_, this);
      armed_ = true;
    }
  }

 private:
  void Disarm() {
    if (armed_) Service().Remove(slot_);
    armed_ = false;
  }

  const bool manual_;
  bool signalled_ = false;
  bool armed_ = false;
  TimerService::Queue::iterator slot_;
  std::chrono::milliseconds period_{0};
  PTIMERAPCROUTINE routine_ = nullptr;
  void* argument_ = nullptr;
  std::shared_ptr<ThreadRecord> armer_;
};

void TimerService::Run() {
  std::unique_lock<std::mutex> lock(DispatcherLock());
  for (;;) {
    if (queue_.empty()) {
      changed_.wait(lock);
      continue;
    }
    const Clock::time_point due = queue_.begin()->first;
    if (Clock::now() < due) {
      changed_.wait_until(lock, due);
      continue;
    }
    Timer* timer = queue_.begin()->second;
    queue_.erase(queue_.begin());
    timer->Fire(due);
  }
}

}  // namespace

HANDLE CreateWaitableTimerW(void*, BOOL manualReset, const WCHAR* name) {
  if (name) {
    Fail(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  HANDLE handle = InsertHandle(std::make_shared<Timer>(manualReset != FALSE));
  if (handle) SetLastError(ERROR_SUCCESS);
  return handle;
}

BOOL SetWaitableTimer(HANDLE handle, const int64_t* dueTime, LONG periodMs,
                      PTIMERAPCROUTINE routine, void* argument, BOOL) {
  if (!dueTime || periodMs < 0) return Fail(ERROR_INVALID_PARAMETER);
  std::shared_ptr<Timer> timer = ReferenceHandleAs<Timer>(handle);
  if (!timer) return FALSE;
  Clock::time_point due = Clock::now();
  if (*dueTime < 0) {
    // Round up to whole microseconds so that one 100-ns unit still waits.
    due += std::chrono::microseconds((-(*dueTime) + 9) / 10);
  } else {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const uint64_t current = FileTimeToU64(now);
    const uint64_t target = static_cast<uint64_t>(*dueTime);
    if (target > current) due += std::chrono::microseconds((target - current) / 10);
  }
  std::shared_ptr<ThreadRecord> armer = routine ? detail::CurrentThreadShared() : nullptr;
  std::lock_guard<std::mutex> guard(DispatcherLock());
  timer->Arm(due, periodMs, routine, argument, std::move(armer));
  return TRUE;
}

BOOL CancelWaitableTimer(HANDLE handle) {
  std::shared_ptr<Timer> timer = ReferenceHandleAs<Timer>(handle);
  if (!timer) return FALSE;
  std::lock_guard<std::mutex> guard(DispatcherLock());
  timer->Cancel();
  return TRUE;
}

}  // namespace plat
