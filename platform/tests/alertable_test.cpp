/*
 * Tests that queued routines and timer routines run in the thread they were queued to, once it
 * enters an alertable wait. The routines report through their argument, and the tests check that
 * against the wait's return value. Many waits have no time limit, so a lost wake-up shows as a
 * hanging test, not a failed check. The last tests cover the wait on a descriptor, including one
 * in a stopped thread.
 */
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>

#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/tests/wait_helpers.h"
#include "platform/wait.h"
#include "platform/waitable_timer.h"
#include "platform/win_error.h"

namespace plat {
namespace {

using testing::StartThread;

struct Fired {
  int count = 0;
  DWORD thread = 0;
  uint64_t time = 0;
};

void CountFiring(void* argument, DWORD low, DWORD high) {
  auto* fired = static_cast<Fired*>(argument);
  ++fired->count;
  fired->thread = GetCurrentThreadId();
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  fired->time = (uint64_t{high} << 32) | low;
}

void Increment(ULONG_PTR counter) { ++*reinterpret_cast<int*>(counter); }

TEST(Apcs, RunOnlyInAlertableWaits) {
  int ran = 0;
  ASSERT_TRUE(QueueUserAPC(Increment, GetCurrentThread(), reinterpret_cast<ULONG_PTR>(&ran)));
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  EXPECT_EQ(SleepEx(0, FALSE), 0u);
  EXPECT_EQ(ran, 0);
  // The event is never set, so only the queued routine can end this wait.
  EXPECT_EQ(WaitForSingleObjectEx(event, INFINITE, TRUE), WAIT_IO_COMPLETION);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(SleepEx(0, TRUE), 0u) << "the queue is empty again";
  CloseHandle(event);
}

TEST(Apcs, QueuedFromAnotherThreadWakesAnAlertableSleep) {
  int ran = 0;
  std::atomic<DWORD> result{0};
  // The comma expression stores the sleep's result and makes 0 the thread's exit code. The routine
  // may be queued before or during the sleep; either way it must end it.
  HANDLE sleeper = StartThread([&] { return result = SleepEx(INFINITE, TRUE), DWORD{0}; });
  ASSERT_TRUE(QueueUserAPC(Increment, sleeper, reinterpret_cast<ULONG_PTR>(&ran)));
  // Waiting for the sleeper's end comes before reading ran, a plain int that the sleeper's thread
  // increments.
  EXPECT_EQ(WaitForSingleObject(sleeper, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(result.load(), WAIT_IO_COMPLETION);
  EXPECT_EQ(ran, 1);
  // An ended thread takes no APCs.
  EXPECT_FALSE(QueueUserAPC(Increment, sleeper, reinterpret_cast<ULONG_PTR>(&ran)));
  CloseHandle(sleeper);
}

TEST(Timers, RoutineRunsInTheArmingThreadDuringAnAlertableWait) {
  Fired fired;
  HANDLE timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  const int64_t due = -1;  // one 100-ns unit from now
  ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, CountFiring, &fired, FALSE));
  // The timer is signalled when it fires; the routine waits for an
  // alertable wait.
  EXPECT_EQ(WaitForSingleObject(timer, INFINITE), WAIT_OBJECT_0);
  // The wait above was not alertable, so it saw the signal but left the routine queued.
  EXPECT_EQ(fired.count, 0);
  EXPECT_EQ(SleepEx(INFINITE, TRUE), WAIT_IO_COMPLETION);
  EXPECT_EQ(fired.count, 1);
  EXPECT_EQ(fired.thread, GetCurrentThreadId());
  EXPECT_GT(fired.time, 116444736000000000ull) << "a FILETIME after 1970";
  CloseHandle(timer);
}

TEST(Timers, PeriodicTimerFiresAgain) {
  HANDLE timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
  const int64_t due = -10000;  // 1 ms
  ASSERT_TRUE(SetWaitableTimer(timer, &due, 1, nullptr, nullptr, FALSE));
  // The timer is auto-reset, so each successful wait uses up the signal and three successes need
  // three firings.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WaitForSingleObject(timer, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(CancelWaitableTimer(timer));
  WaitForSingleObject(timer, 0);  // a firing just before the cancel stays signalled
  EXPECT_EQ(WaitForSingleObject(timer, 20), WAIT_TIMEOUT);
  CloseHandle(timer);
}

// A routine already queued when the timer is cancelled or closed never runs
// (its argument may be gone by then).
TEST(Timers, CancelOrCloseWithdrawsTheQueuedRoutine) {
  for (bool close : {false, true}) {
    // On the heap so that it can be deleted before the alertable wait: a routine that still ran
    // would write to freed memory. The sleep's result of 0 is what shows that none ran.
    auto* fired = new Fired;
    HANDLE timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
    const int64_t due = -1;
    ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, CountFiring, fired, FALSE));
    ASSERT_EQ(WaitForSingleObject(timer, INFINITE), WAIT_OBJECT_0);  // fired and queued
    if (close) {
      CloseHandle(timer);
    } else {
      CancelWaitableTimer(timer);
      EXPECT_EQ(WaitForSingleObject(timer, 0), WAIT_OBJECT_0) << "cancel keeps the state";
    }
    delete fired;
    EXPECT_EQ(SleepEx(0, TRUE), 0u);
    if (!close) CloseHandle(timer);
  }
}

TEST(Timers, AbsoluteDueTimeInThePastFiresAtOnce) {
  HANDLE timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  const int64_t due = 1;  // 1601
  ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE));
  EXPECT_EQ(WaitForSingleObject(timer, INFINITE), WAIT_OBJECT_0);
  CloseHandle(timer);
  EXPECT_EQ(CreateWaitableTimerW(nullptr, TRUE, u"name"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
}

// The socket layer's wait: a timer armed by the thread fires while the
// thread is blocked on a descriptor.
TEST(AlertableWaitFd, TimerFiresWhileBlockedOnADescriptor) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Fired fired;
  HANDLE timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  const int64_t due = -20 * 10000;  // 20 ms
  ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, CountFiring, &fired, FALSE));
  // Starts at -1 so that the 0 checked below must have been written by the call.
  short revents = -1;
  // The pipe is empty and its write end stays open, so only the timer can end this wait.
  EXPECT_EQ(AlertableWaitFd(fds[0], POLLIN, INFINITE, &revents), WAIT_IO_COMPLETION);
  EXPECT_EQ(fired.count, 1);
  EXPECT_EQ(revents, 0);

  EXPECT_EQ(AlertableWaitFd(fds[0], POLLIN, 0, &revents), WAIT_TIMEOUT);
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  EXPECT_EQ(AlertableWaitFd(fds[0], POLLIN, INFINITE, &revents), WAIT_OBJECT_0);
  EXPECT_TRUE(revents & POLLIN);
  close(fds[1]);
  close(fds[0]);
  CloseHandle(timer);
  // Cleared so that the error read below comes from the call on descriptor -1.
  SetLastError(0);
  EXPECT_EQ(AlertableWaitFd(-1, POLLIN, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(AlertableWaitFd, StoppedThreadFails) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The thread stores result before error, so once the test reads a nonzero error, result is ready
  // as well.
  std::atomic<DWORD> result{0}, error{0};
  HANDLE running = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE blocked = StartThread([&] {
    SetEvent(running);
    result = AlertableWaitFd(fds[0], POLLIN, INFINITE);
    error = GetLastError();
    return DWORD{0};
  });
  // Whether the stop comes before or during the wait, the wait fails.
  WaitForSingleObject(running, INFINITE);
  TerminateThread(blocked, 1);
  // The handle is signalled by the stop; wait for the thread's own report.
  while (error.load() == 0) sched_yield();
  EXPECT_EQ(result.load(), WAIT_FAILED);
  EXPECT_EQ(error.load(), ERROR_OPERATION_ABORTED);
  CloseHandle(blocked);
  CloseHandle(running);
  // Closed only after the thread has reported, since until then it may still be waiting on this
  // descriptor.
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace plat
