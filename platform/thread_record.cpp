#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/threads.h"
#include "platform/win_error.h"

namespace plat::detail {

ThreadRecord::ThreadRecord(DWORD threadId) : id(threadId), exitCode(STILL_ACTIVE) {
  // Without an eventfd (descriptors exhausted) the thread cannot block;
  // Block() then reports the error.
  wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

ThreadRecord::~ThreadRecord() {
  if (wakeFd >= 0) close(wakeFd);
}

void ThreadRecord::Wake() {
  if (wakeFd < 0) return;
  const uint64_t one = 1;
  // Fails only when the counter is saturated, which still means "woken".
  [[maybe_unused]] ssize_t written = write(wakeFd, &one, sizeof one);
}

int ThreadRecord::Block(int timeoutMs, int fd, short events) {
  if (wakeFd < 0) {
    Fail(ERROR_TOO_MANY_OPEN_FILES);
    return -1;
  }
  pollfd fds[2] = {{wakeFd, POLLIN, 0}, {fd, events, 0}};
  const nfds_t n = fd >= 0 ? 2 : 1;
  int ready;
  do {
    ready = poll(fds, n, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) {
    FailFromErrno();
    return -1;
  }
  if (fds[0].revents & POLLIN) {
    uint64_t count;
    [[maybe_unused]] ssize_t got = read(wakeFd, &count, sizeof count);
  }
  return n == 2 ? fds[1].revents : 0;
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

// Ends the record of a thread when the thread goes (threads not started by
// CreateThread end with exit code 0).
struct CurrentHolder {
  std::shared_ptr<ThreadRecord> record;
  ~CurrentHolder() {
    if (record) record->End(0);
  }
};

thread_local CurrentHolder tCurrent;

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
  if (!tCurrent.record) tCurrent.record = std::make_shared<ThreadRecord>(NewThreadId());
  return tCurrent.record;
}

ThreadRecord& CurrentThread() {
  if (!tCurrent.record) CurrentThreadShared();
  return *tCurrent.record;
}

void AdoptThreadRecord(std::shared_ptr<ThreadRecord> record) {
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
