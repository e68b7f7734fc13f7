/*
 * Checks events, mutexes, semaphores and the wait functions together, since a wait is what shows
 * an object's state. A wait with timeout 0 acts as a probe, but a successful one also consumes an
 * auto-reset event, a semaphore count or a mutex level, so the order of the probes matters. Tests
 * with blocked threads first call AwaitWaiters, so that the signal comes only once the threads are
 * really waiting. Thread handles are waited on too, and exit codes carry results back from the
 * threads.
 */
#include "platform/sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "platform/last_error.h"
#include "platform/tests/wait_helpers.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {
namespace {

using testing::AwaitWaiters;
using testing::StartThread;

// The automatic event is created already set: the first probe succeeds and resets it, so the
// second times out. The manual event stays set until ResetEvent.
TEST(Events, ManualStaysSetAutoReleasesOne) {
  HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE automatic = CreateEventW(nullptr, FALSE, TRUE, nullptr);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  ASSERT_TRUE(SetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
  CloseHandle(manual);
  CloseHandle(automatic);
}

// PulseEvent releases exactly the threads waiting at that moment (all of
// them, or one for an auto-reset event) and leaves the event reset.
TEST(Events, PulseReleasesCurrentWaiters) {
  for (BOOL manual : {TRUE, FALSE}) {
    HANDLE event = CreateEventW(nullptr, manual, FALSE, nullptr);
    std::atomic<int> released{0};
    std::vector<HANDLE> threads;
    for (int i = 0; i < 3; ++i)
      threads.push_back(StartThread([&] {
        if (WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0) ++released;
        return DWORD{0};
      }));
    // A pulse is not remembered, so a thread that began waiting after it would block for good.
    AwaitWaiters(event, 3);
    ASSERT_TRUE(PulseEvent(event));
    if (manual) {
      EXPECT_EQ(WaitForMultipleObjects(3, threads.data(), TRUE, INFINITE), WAIT_OBJECT_0);
      EXPECT_EQ(released.load(), 3);
    } else {
      // Without wait-all the result is the index of a thread that has ended, the one the pulse let
      // through.
      const DWORD first = WaitForMultipleObjects(3, threads.data(), FALSE, INFINITE);
      ASSERT_LT(first, 3u);
      EXPECT_EQ(released.load(), 1);
      for (DWORD i = 0; i < 3; ++i) {
        DWORD code = 0;
        GetExitCodeThread(threads[i], &code);
        if (i != first) {
          // The other two must still be blocked on the event, so they have no exit code yet.
          EXPECT_EQ(code, STILL_ACTIVE);
        }
      }
      // One call for each of the two threads still waiting. Both must count: if they merged into a
      // single release, the wait for all threads below would never return.
      SetEvent(event);
      SetEvent(event);
      EXPECT_EQ(WaitForMultipleObjects(3, threads.data(), TRUE, INFINITE), WAIT_OBJECT_0);
      EXPECT_EQ(released.load(), 3);
    }
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "pulse leaves the event reset";
    for (HANDLE t : threads) CloseHandle(t);
    CloseHandle(event);
  }
}

TEST(Events, PulseWithoutWaitersLeavesEventReset) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(PulseEvent(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  CloseHandle(event);
}

// Created as owned, the mutex starts at level one and the wait makes it two. Two releases
// therefore succeed, and a third fails because the thread no longer owns it.
TEST(Mutexes, RecursiveAndOwned) {
  HANDLE mutex = CreateMutexW(nullptr, TRUE, nullptr);
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // second level
  // The exit code names the step that failed: 1 when the wait did not time out, 2 when the release
  // was not refused with ERROR_NOT_OWNER.
  HANDLE other = StartThread([&] {
    DWORD result = WaitForSingleObject(mutex, 0);
    if (result != WAIT_TIMEOUT) return DWORD{1};
    SetLastError(0);
    if (ReleaseMutex(mutex) || GetLastError() != ERROR_NOT_OWNER) return DWORD{2};
    return DWORD{0};
  });
  ASSERT_EQ(WaitForSingleObject(other, INFINITE), WAIT_OBJECT_0);
  // Starts at a value the thread does not return, so a failed query cannot look like success.
  DWORD code = 99;
  GetExitCodeThread(other, &code);
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_TRUE(ReleaseMutex(mutex));
  SetLastError(0);
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
  CloseHandle(other);
  CloseHandle(mutex);
}

TEST(Mutexes, OwnerThatEndsAbandonsTheMutex) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
  // The thread returns while it still owns the mutex, and its end is what abandons it.
  HANDLE owner = StartThread([&] { return WaitForSingleObject(mutex, INFINITE); });
  ASSERT_EQ(WaitForSingleObject(owner, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);
  // The waiter owns it now; a further acquisition is plain.
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  // The abandoned acquisition counts as a level like any other, so two waits need two releases.
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(owner);
  CloseHandle(mutex);
}

// The same hand-over, but with the second thread already blocked when the owner ends. The events
// fix the order: the owner holds the mutex, the waiter blocks on it, and only then may the owner
// finish.
TEST(Mutexes, AbandonmentHandsOverToABlockedWaiter) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
  HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE holding = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE owner = StartThread([&] {
    WaitForSingleObject(mutex, INFINITE);
    SetEvent(holding);
    return WaitForSingleObject(go, INFINITE);
  });
  // Without this the waiter could take the free mutex before the owner does.
  WaitForSingleObject(holding, INFINITE);
  HANDLE waiter = StartThread([&] { return WaitForSingleObject(mutex, INFINITE); });
  AwaitWaiters(mutex, 1);
  SetEvent(go);
  // This result belongs to the thread handle; what the mutex wait returned is in the exit code
  // read below.
  ASSERT_EQ(WaitForSingleObject(waiter, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(waiter, &code);
  EXPECT_EQ(code, WAIT_ABANDONED);
  // The waiter ended owning it in turn.
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);
  ReleaseMutex(mutex);
  for (HANDLE h : {mutex, go, holding, owner, waiter}) CloseHandle(h);
}

// The count goes from 1 to 0, and releasing 2 brings it to the maximum of 2 and reports the
// previous 0. One more would make 3, so that release fails and leaves the count alone: exactly two
// further waits succeed.
TEST(Semaphores, CountAndMaximum) {
  HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 2, nullptr);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_TIMEOUT);
  LONG previous = -1;
  EXPECT_TRUE(ReleaseSemaphore(semaphore, 2, &previous));
  EXPECT_EQ(previous, 0);
  SetLastError(0);
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_TOO_MANY_POSTS);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_TIMEOUT);
  // An initial count above the maximum is refused at creation.
  EXPECT_EQ(CreateSemaphoreW(nullptr, 3, 2, nullptr), nullptr);
  CloseHandle(semaphore);
}

TEST(Waits, AnyReportsTheFirstSignalledAllWaitsForEvery) {
  HANDLE events[3];
  for (HANDLE& e : events) e = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_TIMEOUT);
  SetEvent(events[2]);
  // A wait for any object returns WAIT_OBJECT_0 plus the index. Once events 1 and 2 are both set,
  // the lower index wins, whichever was set first.
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
  SetEvent(events[1]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_TIMEOUT);
  SetEvent(events[0]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_OBJECT_0);

  // The same object twice is refused for wait-all, even though it is signalled.
  HANDLE twice[2] = {events[0], events[0]};
  SetLastError(0);
  EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  for (HANDLE e : events) CloseHandle(e);
}

// Wait-all takes nothing until it can take everything.
TEST(Waits, AllAcquiresAtomically) {
  HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 1, nullptr);
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE both[2] = {semaphore, event};
  // The semaphore is available but the event is not, so the wait fails as a whole.
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0) << "the semaphore was not taken";
  // Gives back the count the probe took, so that only the event holds up the waiter.
  ReleaseSemaphore(semaphore, 1, nullptr);
  HANDLE waiter = StartThread([&] { return WaitForMultipleObjects(2, both, TRUE, INFINITE); });
  AwaitWaiters(event, 1);
  SetEvent(event);
  ASSERT_EQ(WaitForSingleObject(waiter, INFINITE), WAIT_OBJECT_0);
  // Both were consumed by the waiter: the semaphore is at 0 and the auto-reset event is reset.
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  for (HANDLE h : {semaphore, event, waiter}) CloseHandle(h);
}

TEST(Waits, ClosedOrForeignHandlesFail) {
  HANDLE event = CreateEventW(nullptr, TRUE, TRUE, nullptr);
  CloseHandle(event);
  SetLastError(0);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  SetLastError(0);
  EXPECT_FALSE(SetEvent(event));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // A mutex is not an event.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
  // The handle is valid but of the wrong kind, so the calls must check the object's type and not
  // only that it exists.
  EXPECT_FALSE(SetEvent(mutex));
  EXPECT_FALSE(ReleaseSemaphore(mutex, 1, nullptr));
  CloseHandle(mutex);
}

TEST(Waits, TimeOutOnTheMonotonicClock) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WaitForSingleObject(event, 30), WAIT_TIMEOUT);
  // Only the lower bound is checked, since a busy machine may wake the thread later.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  CloseHandle(event);
}

// Closing the last handle while another thread waits keeps the object
// alive for the waiter.
TEST(Waits, CloseDuringAWaitKeepsTheObject) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE copy = nullptr;
  // Two handles to one object: the thread waits through copy, while event is used to count the
  // waiter and to signal it.
  ASSERT_TRUE(DuplicateHandle(event, &copy, false));
  HANDLE waiter = StartThread([&] { return WaitForSingleObject(copy, INFINITE); });
  AwaitWaiters(event, 1);
  CloseHandle(copy);
  SetEvent(event);
  EXPECT_EQ(WaitForSingleObject(waiter, INFINITE), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeThread(waiter, &code);
  EXPECT_EQ(code, WAIT_OBJECT_0);
  CloseHandle(waiter);
  CloseHandle(event);
}

}  // namespace
}  // namespace plat
