// Inside of the waitable kernel objects (not for use outside platform/).
//
// One process-wide dispatcher lock guards the state of every waitable object
// and every pending wait, so that a wait on several objects sees them at one
// instant and a release hands the object straight to a waiting thread (which
// is what makes PulseEvent and auto-reset events exact). Each thread has a
// record with a wake-up word (a futex) and an eventfd: a waiting thread
// sleeps on the word, or in poll() on the eventfd when it also watches a
// descriptor, and whoever changes something the thread may be waiting for
// (an object handed to it, a queued APC, a posted message, a cooperative
// stop) wakes it (ThreadRecord::Wake). A wake-up only says "look again":
// after every one the waiter checks all its conditions anew, so no wake-up
// can be lost or mistaken.
#pragma once

#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/handles.h"
#include "platform/message_queue.h"
#include "platform/types.h"

namespace plat::detail {

class ThreadRecord;
class Waitable;

// The dispatcher lock. Lock order: dispatcher, then a thread record's queue
// lock; never the other way round. No shared_ptr of a mutex or timer may be
// released while it is held (their destructors take it).
std::mutex& DispatcherLock();

constexpr DWORD kWaitPending = 0xFFFFFFFEu;

// One wait in progress, registered with each object it waits on.
struct WaitBlock {
  ThreadRecord* thread = nullptr;
  Waitable* const* objects = nullptr;
  DWORD count = 0;
  bool waitAll = false;
  // WAIT_OBJECT_0 + i or WAIT_ABANDONED_0 + i once satisfied (set under the
  // dispatcher lock by whoever satisfied it).
  DWORD result = kWaitPending;
};

// Base of every object a thread can wait on. All members are used under the
// dispatcher lock.
class Waitable : public KernelObject {
 public:
  // Whether `thread` could take the object now.
  virtual bool IsSignalledFor(const ThreadRecord& thread) const = 0;
  // Takes the object for `thread` (resets an auto-reset event, counts a
  // semaphore down, owns a mutex). True when the object was an abandoned
  // mutex.
  virtual bool Acquire(ThreadRecord& thread) = 0;
  // Mutex acquisitions are not cut short by a cooperative stop.
  virtual bool IsMutex() const { return false; }
  // Objects whose state can change without anyone in this process telling
  // (a lock file held by another process) are looked at again periodically.
  virtual bool NeedsPolling() const { return false; }

  // Satisfies every waiting block that the object's new state allows, in the
  // order the waits began.
  void WakeWaiters();

  std::vector<WaitBlock*> waiters;
};

// Tries to satisfy a wait block at once; sets and returns its result, or
// kWaitPending.
DWORD TrySatisfy(WaitBlock& block);

// An asynchronous procedure call queued to a thread. `tag` names its origin
// (a timer) so that the origin can withdraw it.
struct Apc {
  std::function<void()> routine;
  const void* tag = nullptr;
};

// A recursive mutex with an owner; a thread that ends while it owns one
// abandons it, and the next wait that takes it reports WAIT_ABANDONED.
class Mutex : public Waitable {
 public:
  ~Mutex() override;
  bool IsSignalledFor(const ThreadRecord& thread) const override;
  bool Acquire(ThreadRecord& thread) override;
  bool IsMutex() const override { return true; }
  // Releases one ownership level of `thread`; false with ERROR_NOT_OWNER.
  bool Release(ThreadRecord& thread);
  // The owner ended without releasing.
  void Abandon();

  ThreadRecord* owner = nullptr;
  uint32_t recursion = 0;
  bool abandoned = false;

 protected:
  // Called when the mutex has no owner left after a release.
  virtual void OnUnowned() {}
};

// Signalled when a thread has really returned (its handle may have been
// signalled earlier by a cooperative stop).
class ThreadEnd : public Waitable {
 public:
  bool IsSignalledFor(const ThreadRecord&) const override { return ended; }
  bool Acquire(ThreadRecord&) override { return false; }
  bool ended = false;  // under the dispatcher lock
};

// Per-thread state: the thread handle's object as well. Created for threads
// started by CreateThread before they run, and on first use for any other
// thread.
class ThreadRecord : public Waitable {
 public:
  explicit ThreadRecord(DWORD id);
  ~ThreadRecord() override;

  bool IsSignalledFor(const ThreadRecord&) const override { return signalled; }
  bool Acquire(ThreadRecord&) override { return false; }

  // Tells the thread to look at its conditions again.
  void Wake();
  // Sleeps until woken or until `timeoutMs` (-1: none) passed, optionally
  // watching `fd` too; takes the wake-up. Without `fd` the thread spins
  // briefly and then sleeps in futex() on its wake-up word; with one it sits
  // in poll() on the descriptor and its eventfd. Returns poll()'s revents of
  // `fd` (0 when not ready), or -1 with the last error set when poll failed.
  int Block(int timeoutMs, int fd, short events);

  // APCs: queueing fails when the thread has ended.
  bool QueueApc(Apc apc);
  bool HasApcs();
  // Runs the queued APCs (also those queued while running); true if any ran.
  bool RunApcs();
  // Withdraws the queued APCs with this tag.
  void DropApcs(const void* tag);

  // The thread's message queue (PeekMessageW/GetMessageW create it).
  void CreateQueue();
  bool HasQueue();
  bool Post(const MSG& message);
  // Takes (or only copies, when !remove) the first message within the
  // filter.
  bool TakeMessage(MSG* message, DWORD first, DWORD last, bool remove);

  // The thread has really ended: signal the handle (unless a cooperative
  // stop did so), abandon its mutexes, drop queue and APCs.
  void End(DWORD exitCode);
  // Cooperative stop: signal the handle with `exitCode` and make every
  // blocking call of the thread fail from now on.
  void Stop(DWORD exitCode);

  bool Stopped() const { return stopped.load(std::memory_order_acquire); }

  const DWORD id;
  int wakeFd = -1;
  std::atomic<bool> stopped{false};

  // Under the dispatcher lock.
  bool signalled = false;
  bool finished = false;
  ThreadEnd end;
  DWORD exitCode;
  std::vector<Mutex*> owned;
  int priority = 0;

  // Start gate of a thread created suspended.
  std::mutex gateLock;
  std::condition_variable gate;
  DWORD suspendCount = 0;
  bool started = false;

 private:
  // See Wake() and Block().
  std::atomic<uint32_t> wakeWord_{0};
  std::atomic<bool> inPoll_{false};
  std::mutex queueLock_;
  std::deque<Apc> apcs_;
  bool hasQueue_ = false;
  bool apcsClosed_ = false;
  std::deque<MSG> messages_;
};

// The calling thread's record, created on first use.
ThreadRecord& CurrentThread();
std::shared_ptr<ThreadRecord> CurrentThreadShared();
// Sets the calling thread's record (thread start).
void AdoptThreadRecord(std::shared_ptr<ThreadRecord> record);
DWORD NewThreadId();
// The thread with that id when it has a message queue.
std::shared_ptr<ThreadRecord> FindQueue(DWORD threadId);

// The record behind a thread handle (the pseudo-handle of the calling thread
// included), or null with ERROR_INVALID_HANDLE.
std::shared_ptr<ThreadRecord> ReferenceThread(HANDLE handle);
// The waitable object behind a handle, or null with ERROR_INVALID_HANDLE.
std::shared_ptr<Waitable> ReferenceWaitable(HANDLE handle);

// The one wait of the platform layer: waits for `count` objects (any or all),
// optionally alertable, optionally also for `fd` to become ready for
// `events`. Returns WAIT_OBJECT_0 + i, WAIT_ABANDONED_0 + i, WAIT_TIMEOUT,
// WAIT_IO_COMPLETION, WAIT_FAILED (last error set) or, with count 0 and an
// fd, WAIT_OBJECT_0 when the fd is ready (its revents in *revents).
DWORD WaitCore(Waitable* const* objects, DWORD count, bool waitAll, DWORD timeoutMs,
               bool alertable, int fd, short events, short* revents);

}  // namespace plat::detail
