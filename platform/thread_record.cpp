#include <linux/futex.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/threads.h"
#include "platform/win_error.h"

namespace plat::detail {

ThreadRecord::ThreadRecord(DWORD threadId) : id(threadId), exitCode(STILL_ACTIVE) {
  // Without an eventfd (descriptors exhausted) the thread cannot watch a
  // descriptor; Block() then reports the error.
  wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

ThreadRecord::~ThreadRecord() {
  if (wakeFd >= 0) close(wakeFd);
}

namespace {

// Wake-up word states.
constexpr uint32_t kIdle = 0;
constexpr uint32_t kWoken = 1;     // a wake-up not yet seen by the thread
constexpr uint32_t kSleeping = 2;  // the thread sleeps on the word in futex()

// Checks of the word before a thread goes to sleep: a hand-over from a thread
// that answers at once arrives without either side entering the kernel.
constexpr int kSpins = 500;

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

void FutexWait(std::atomic<uint32_t>* word, uint32_t expected, int timeoutMs) {
  timespec limit{};
  if (timeoutMs >= 0) {
    limit.tv_sec = timeoutMs / 1000;
    limit.tv_nsec = static_cast<long>(timeoutMs % 1000) * 1000000;
  }
  // Returns on a wake-up, a changed word, the time-out or a signal: the
  // caller looks at its conditions again in every case.
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAIT_PRIVATE, expected,
          timeoutMs >= 0 ? &limit : nullptr, nullptr, 0);
}

void FutexWakeOne(std::atomic<uint32_t>* word) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

}  // namespace

void ThreadRecord::Wake() {
  // The word reaches a thread that spins or sleeps on it; a thread in poll()
  // (it watches a descriptor as well) also needs the eventfd. Both sides
  // store their flag before reading the other's (sequentially consistent),
  // so at least one of them sees the other.
  if (wakeWord_.exchange(kWoken) == kSleeping) FutexWakeOne(&wakeWord_);
  if (inPoll_.load() && wakeFd >= 0) {
    const uint64_t one = 1;
    // Fails only when the counter is saturated, which still means "woken".
    [[maybe_unused]] ssize_t written = write(wakeFd, &one, sizeof one);
  }
}

int ThreadRecord::Block(int timeoutMs, int fd, short events) {
  if (fd < 0) {
    if (timeoutMs != 0) {
      for (int i = 0; i < kSpins && wakeWord_.load(std::memory_order_acquire) != kWoken; ++i)
        Pause();
      uint32_t expected = kIdle;
      if (wakeWord_.compare_exchange_strong(expected, kSleeping))
        FutexWait(&wakeWord_, kSleeping, timeoutMs);
    }
    wakeWord_.exchange(kIdle);
    return 0;
  }
  if (wakeFd < 0) {
    Fail(ERROR_TOO_MANY_OPEN_FILES);
    return -1;
  }
  inPoll_.store(true);
  // A wake-up that came first only lets poll() look at the descriptor.
  if (wakeWord_.load() == kWoken) timeoutMs = 0;
  pollfd fds[2] = {{wakeFd, POLLIN, 0}, {fd, events, 0}};
  int ready;
  do {
    ready = poll(fds, 2, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  inPoll_.store(false);
  if (ready < 0) {
    FailFromErrno();
    return -1;
  }
  if (fds[0].revents & POLLIN) {
    uint64_t count;
    [[maybe_unused]] ssize_t got = read(wakeFd, &count, sizeof count);
  }
  wakeWord_.exchange(kIdle);
  return fds[1].revents;
}

bool ThreadRecord::QueueApc(Apc apc) {
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    if (apcsClosed_) return false;
    apcs_.push_back(std::move(apc));
  }
  Wake();
  return true;
}

bool ThreadRecord::HasApcs() {
  std::lock_guard<std::mutex> guard(queueLock_);
  return !apcs_.empty();
}

bool ThreadRecord::RunApcs() {
  bool ran = false;
  for (;;) {
    Apc apc;
    {
      std::lock_guard<std::mutex> guard(queueLock_);
      if (apcs_.empty()) return ran;
      apc = std::move(apcs_.front());
      apcs_.pop_front();
    }
    apc.routine();
    ran = true;
  }
}

void ThreadRecord::DropApcs(const void* tag) {
  std::deque<Apc> dropped;
  std::lock_guard<std::mutex> guard(queueLock_);
  for (auto it = apcs_.begin(); it != apcs_.end();) {
    if (it->tag == tag) {
      dropped.push_back(std::move(*it));
      it = apcs_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// Threads that have a message queue, by id.
struct QueueRegistry {
  std::mutex lock;
  std::vector<std::shared_ptr<ThreadRecord>> threads;

  void Add(std::shared_ptr<ThreadRecord> thread) {
    std::lock_guard<std::mutex> guard(lock);
    threads.push_back(std::move(thread));
  }
  std::shared_ptr<ThreadRecord> Find(DWORD id) {
    std::lock_guard<std::mutex> guard(lock);
    for (auto& t : threads)
      if (t->id == id) return t;
    return nullptr;
  }
  void Remove(const ThreadRecord* thread) {
    std::shared_ptr<ThreadRecord> removed;  // released outside the lock
    std::lock_guard<std::mutex> guard(lock);
    for (auto it = threads.begin(); it != threads.end(); ++it) {
      if (it->get() == thread) {
        removed = std::move(*it);
        threads.erase(it);
        break;
      }
    }
  }
};

QueueRegistry& Queues() {
  static QueueRegistry* registry = new QueueRegistry;
  return *registry;
}

}  // namespace

std::shared_ptr<ThreadRecord> FindQueue(DWORD threadId) { return Queues().Find(threadId); }

void ThreadRecord::CreateQueue() {
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    if (hasQueue_ || apcsClosed_ || Stopped()) return;
    hasQueue_ = true;
  }
  Queues().Add(CurrentThreadShared());
}

bool ThreadRecord::HasQueue() {
  std::lock_guard<std::mutex> guard(queueLock_);
  return hasQueue_;
}

bool ThreadRecord::Post(const MSG& message) {
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    if (!hasQueue_) return false;
    messages_.push_back(message);
  }
  Wake();
  return true;
}

bool ThreadRecord::TakeMessage(MSG* message, DWORD first, DWORD last, bool remove) {
  std::lock_guard<std::mutex> guard(queueLock_);
  for (auto it = messages_.begin(); it != messages_.end(); ++it) {
    if ((first != 0 || last != 0) && (it->message < first || it->message > last)) continue;
    *message = *it;
    if (remove) messages_.erase(it);
    return true;
  }
  return false;
}

void ThreadRecord::Stop(DWORD code) {
  {
    std::lock_guard<std::mutex> guard(DispatcherLock());
    if (!signalled) {
      exitCode = code;
      signalled = true;
      WakeWaiters();
    }
    stopped.store(true, std::memory_order_release);
  }
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    hasQueue_ = false;
    messages_.clear();
  }
  Queues().Remove(this);
  {
    // A thread held at its start gate goes on, to end without running.
    std::lock_guard<std::mutex> guard(gateLock);
    suspendCount = 0;
  }
  gate.notify_all();
  Wake();
}

void ThreadRecord::End(DWORD code) {
  // Queues close before the handle is signalled, so that whoever sees the
  // thread ended can no longer queue to it.
  std::deque<Apc> apcs;
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    apcsClosed_ = true;
    hasQueue_ = false;
    messages_.clear();
    apcs.swap(apcs_);
  }
  Queues().Remove(this);
  std::lock_guard<std::mutex> guard(DispatcherLock());
  if (finished) return;
  finished = true;
  if (!signalled) {
    exitCode = code;
    signalled = true;
    WakeWaiters();
  }
  while (!owned.empty()) {
    Mutex* mutex = owned.back();
    owned.pop_back();
    mutex->Abandon();
  }
  end.ended = true;
  end.WakeWaiters();
}

// ---- The calling thread's record -------------------------------------------

namespace {

// Set when the thread's holder below has gone. Code may still run on the
// thread after that: the main thread's static objects are destroyed after
// its thread-local ones, and a destructor may wait on a kernel object. Plain
// flags and pointers stay readable until the thread's storage is freed.
thread_local bool tHolderGone = false;
thread_local std::shared_ptr<ThreadRecord>* tLateRecord = nullptr;

// Ends the record of a thread when the thread goes (threads not started by
// CreateThread end with exit code 0).
struct CurrentHolder {
  std::shared_ptr<ThreadRecord> record;
  ~CurrentHolder() {
    if (record) record->End(0);
    tHolderGone = true;
  }
};

thread_local CurrentHolder tCurrent;

// The record of a thread whose holder has gone: made once, and never freed,
// since nothing runs on the thread after the last code that could use it.
std::shared_ptr<ThreadRecord>& LateRecord() {
  if (tLateRecord == nullptr)
    tLateRecord = new std::shared_ptr<ThreadRecord>(std::make_shared<ThreadRecord>(NewThreadId()));
  return *tLateRecord;
}

}  // namespace

DWORD NewThreadId() {
  // Multiples of four from 4 on, as on Windows; never 0.
  static std::atomic<DWORD> next{4};
  DWORD id;
  do {
    id = next.fetch_add(4, std::memory_order_relaxed);
  } while (id == 0);
  return id;
}

std::shared_ptr<ThreadRecord> CurrentThreadShared() {
  if (tHolderGone) return LateRecord();
  if (!tCurrent.record) tCurrent.record = std::make_shared<ThreadRecord>(NewThreadId());
  return tCurrent.record;
}

ThreadRecord& CurrentThread() {
  if (tHolderGone) return *LateRecord();
  if (!tCurrent.record) CurrentThreadShared();
  return *tCurrent.record;
}

void AdoptThreadRecord(std::shared_ptr<ThreadRecord> record) {
  if (tHolderGone) {
    LateRecord() = std::move(record);
    return;
  }
  tCurrent.record = std::move(record);
}

std::shared_ptr<ThreadRecord> ReferenceThread(HANDLE handle) {
  if (handle == GetCurrentThread()) return CurrentThreadShared();
  return ReferenceHandleAs<ThreadRecord>(handle);
}

std::shared_ptr<Waitable> ReferenceWaitable(HANDLE handle) {
  if (handle == GetCurrentThread()) return CurrentThreadShared();
  return ReferenceHandleAs<Waitable>(handle);
}

}  // namespace plat::detail
