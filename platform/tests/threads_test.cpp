/*
 * Checks the thread layer: exit codes, ids, suspend counts, cooperative termination, priorities
 * and thread-local slots. Thread bodies record what they saw in variables of the test, which reads
 * them after waiting for the thread. After a termination that wait has two stages, because the
 * handle is signalled before the thread itself has ended. The last test runs in a process of its
 * own, as it examines what still works during exit.
 */
#include "platform/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>

#include "platform/last_error.h"
#include "platform/message_queue.h"
#include "platform/sync.h"
#include "platform/tests/wait_helpers.h"
#include "platform/tls.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {
namespace {

using testing::AwaitWaiters;
using testing::StartThread;

// The odd start value makes a query that left the code unwritten show up in the comparison.
DWORD ExitCodeOf(HANDLE thread) {
  DWORD code = 0xDEAD;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  return code;
}

TEST(Threads, HandleIsSignalledAtExitWithTheExitCode) {
  HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD id = 0;
  // The wait returns WAIT_OBJECT_0, which is 0, so the exit code is 42 only if the event really
  // released the thread.
  HANDLE thread = StartThread([&] { return WaitForSingleObject(go, INFINITE) + 42; }, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  EXPECT_EQ(ExitCodeOf(thread), STILL_ACTIVE);
  SetEvent(go);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCodeOf(thread), 42u);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "stays signalled";
  CloseHandle(thread);
  CloseHandle(go);
}

TEST(Threads, IdsAreDistinctAndNotZero) {
  std::set<DWORD> ids = {GetCurrentThreadId()};
  for (int i = 0; i < 4; ++i) {
    DWORD reported = 0;
    std::atomic<DWORD> seen{0};
    HANDLE thread = StartThread([&] { return seen = GetCurrentThreadId(), DWORD{0}; }, 0, &reported);
    WaitForSingleObject(thread, INFINITE);
    EXPECT_EQ(seen.load(), reported);
    ids.insert(reported);
    CloseHandle(thread);
  }
  // Four threads and the main one. They run one after another, so an id reused after a thread's
  // end would show up here as well.
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids.count(0), 0u);
  EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
}

// SuspendThread and ResumeThread return the count before the call. Creation leaves it at 1,
// suspending returns 1 and makes it 2, and the two resumes return 2 and 1; the thread runs only
// when the count reaches 0.
TEST(Threads, SuspendedThreadRunsAfterResume) {
  std::atomic<bool> ran{false};
  HANDLE thread = StartThread([&] { return ran = true, DWORD{7}; }, CREATE_SUSPENDED);
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
  EXPECT_FALSE(ran.load());
  EXPECT_EQ(SuspendThread(thread), 1u);
  EXPECT_EQ(ResumeThread(thread), 2u);
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(ran.load());
  EXPECT_EQ(ExitCodeOf(thread), 7u);
  SetLastError(0);
  EXPECT_EQ(SuspendThread(thread), static_cast<DWORD>(-1));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
  CloseHandle(thread);
}

// The cooperative stop: the handle is signalled at once with the given code,
// every blocking call of the stopped thread fails, and its record lives on
// until the thread itself ends.
TEST(Threads, TerminateStopsCooperatively) {
  HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
  // Filled in by the stopped thread without any locking, so it may be read only after
  // WaitForThreadEnd.
  struct Seen {
    DWORD wait = 0, waitError = 0, sleep = 0, message = 0, mutex = 0;
  } seen;
  HANDLE thread = StartThread([&] {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    seen.wait = WaitForSingleObject(never, INFINITE);
    seen.waitError = GetLastError();
    // A sleep without limit that returns at all shows that the stop interrupts it.
    seen.sleep = SleepEx(INFINITE, TRUE);
    seen.message = static_cast<DWORD>(GetMessageW(&message, nullptr, 0, 0));
    // A free mutex is still taken: the stop never lets guarded code run
    // unguarded.
    seen.mutex = WaitForSingleObject(mutex, INFINITE);
    ReleaseMutex(mutex);
    SetEvent(done);
    return DWORD{5};
  });
  // The thread must be inside its first wait, or the stop would not be shown to wake a call that
  // is already blocked.
  AwaitWaiters(never, 1);
  ASSERT_TRUE(TerminateThread(thread, 77));
  // Returns as soon as the stop is requested, while the body may still be running.
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCodeOf(thread), 77u);
  // Waits for the real end. The body then returns 5, but the code 77 set by the stop must remain.
  ASSERT_EQ(WaitForThreadEnd(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(done, 0), WAIT_OBJECT_0) << "really ended after its last call";
  EXPECT_EQ(ExitCodeOf(thread), 77u) << "the stop's exit code stays";
  CloseHandle(thread);
  EXPECT_EQ(seen.wait, WAIT_FAILED);
  EXPECT_EQ(seen.waitError, ERROR_OPERATION_ABORTED);
  EXPECT_EQ(seen.sleep, 0u);
  EXPECT_EQ(seen.message, static_cast<DWORD>(-1));
  EXPECT_EQ(seen.mutex, WAIT_OBJECT_0);
  for (HANDLE h : {never, done, mutex}) CloseHandle(h);
}

TEST(Threads, TerminatedBeforeStartNeverRunsItsBody) {
  std::atomic<bool> ran{false};
  // The lambda captures nothing, so that it converts to the plain function pointer CreateThread
  // takes; the flag travels as the parameter.
  HANDLE thread = CreateThread(
      0, [](void* flag) { return static_cast<std::atomic<bool>*>(flag)->store(true), DWORD{0}; },
      &ran, CREATE_SUSPENDED, nullptr);
  // The thread is still suspended, and no resume is needed for its handle to become signalled.
  ASSERT_TRUE(TerminateThread(thread, 3));
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCodeOf(thread), 3u);
  CloseHandle(thread);
  EXPECT_FALSE(ran.load());
}

TEST(Threads, PseudoHandleAndPriority) {
  EXPECT_EQ(ExitCodeOf(GetCurrentThread()), STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(GetCurrentThread(), 0), WAIT_TIMEOUT);
  EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL));
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_TIME_CRITICAL);
  // Puts the main thread back to normal for the tests that follow.
  EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL));
}

TEST(ThreadLocalStorage, SlotsArePerThreadAndStartNull) {
  const DWORD slot = TlsAlloc();
  ASSERT_NE(slot, TLS_OUT_OF_INDEXES);
  int mine = 1, theirs = 2;
  EXPECT_EQ(TlsGetValue(slot), nullptr);
  // A null result is ambiguous, so the error code has to say that the slot is valid and merely
  // empty.
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  ASSERT_TRUE(TlsSetValue(slot, &mine));
  // Both start with the opposite of what is expected, so the thread must have written them.
  std::atomic<void*> seenBefore{&mine}, seenAfter{nullptr};
  HANDLE thread = StartThread([&] {
    seenBefore = TlsGetValue(slot);
    TlsSetValue(slot, &theirs);
    seenAfter = TlsGetValue(slot);
    return DWORD{0};
  });
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_EQ(seenBefore.load(), nullptr);
  EXPECT_EQ(seenAfter.load(), &theirs);
  EXPECT_EQ(TlsGetValue(slot), &mine);

  // Freed and allocated again: the old value is gone.
  ASSERT_TRUE(TlsFree(slot));
  EXPECT_FALSE(TlsSetValue(slot, &mine));
  EXPECT_FALSE(TlsFree(slot));
  const DWORD again = TlsAlloc();
  // The same slot has to come back, or the null below would say nothing about clearing the old
  // value.
  ASSERT_EQ(again, slot);
  EXPECT_EQ(TlsGetValue(again), nullptr);
  TlsFree(again);
  // Valid slots lie below TLS_SLOT_COUNT, so the count itself is the first index out of range.
  EXPECT_FALSE(TlsSetValue(TLS_SLOT_COUNT, &mine));
}

// A wait in a static object's destructor, which runs after the main thread's
// thread-local objects have gone (the engine frees its shared data so when a
// program releases it at exit): the thread still has a record to wait with.
TEST(ThreadExit, WaitsInStaticDestructorsAfterTheThreadLocalsHaveGone) {
  // In this style the child process starts the test program afresh instead of continuing from a
  // fork, which matters when other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        WaitForSingleObject(GetCurrentThread(), 0);  // the record exists before exit
        static struct Pozen {
          // std::exit destroys the main thread's thread-local objects before the static ones, so
          // this body runs without them.
          ~Pozen() {
            HANDLE m = CreateMutexW(nullptr, FALSE, nullptr);
            const bool ok = m != nullptr && WaitForSingleObject(m, 0) == WAIT_OBJECT_0 &&
                            ReleaseMutex(m) && CloseHandle(m);
            // Ends the process from inside the destructor, with 0 for success and 3 for a failed
            // step. Status 1, passed to std::exit, would mean that this line was not reached.
            std::_Exit(ok ? 0 : 3);
          }
        } pozen;
        (void)pozen;
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plat
