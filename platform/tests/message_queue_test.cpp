/*
 * Tests the message queues that belong to threads: posting by thread id, blocking reads with
 * GetMessageW and filtered looks with PeekMessageW. The first test runs a reader on a second
 * thread and uses two events to fix the order of steps between them; the second posts to its own
 * thread, so it needs no such events.
 */
#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/tests/wait_helpers.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {
namespace {

using testing::StartThread;

TEST(MessageQueues, PostFailsUntilTheQueueExistsThenArrivesInOrder) {
  HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::vector<DWORD> received;
  DWORD id = 0;
  HANDLE thread = StartThread(
      [&] {
        // Held here, the thread has made no queue call yet, so the first post below is certain to
        // find no queue.
        WaitForSingleObject(go, INFINITE);
        MSG message;
        // This look is made for its side effect: it creates the thread's queue. With PM_NOREMOVE
        // it takes nothing out, and ready is set only afterwards, so later posts cannot come too
        // early.
        PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        SetEvent(ready);
        BOOL got;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0)
          received.push_back(message.message + static_cast<DWORD>(message.wParam));
        // The loop ends on 0 for WM_QUIT or on a negative value for an error. Returning it as the
        // exit code lets the main thread tell the two apart.
        return static_cast<DWORD>(got);
      },
      0, &id);
  SetLastError(0);
  EXPECT_FALSE(PostThreadMessageW(id, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
  SetEvent(go);
  WaitForSingleObject(ready, INFINITE);
  for (DWORD i = 0; i < 100; ++i) ASSERT_TRUE(PostThreadMessageW(id, WM_USER + i, i, 0));
  ASSERT_TRUE(PostThreadMessageW(id, WM_QUIT, 0, 0));
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 0u) << "GetMessageW gives 0 for WM_QUIT";
  ASSERT_EQ(received.size(), 100u);
  // Message i has number WM_USER + i and wParam i, and the reader stored their sum: for i = 5 that
  // is WM_USER + 10. A lost, reordered or mispaired message breaks the sequence.
  for (DWORD i = 0; i < 100; ++i) EXPECT_EQ(received[i], WM_USER + 2 * i);
  // The thread has ended: its queue is gone.
  EXPECT_FALSE(PostThreadMessageW(id, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
  for (HANDLE h : {go, ready, thread}) CloseHandle(h);
}

TEST(MessageQueues, PeekFiltersAndKeepsOrRemoves) {
  MSG message;
  // Besides finding nothing, this first look creates the queue of the test's own thread, without
  // which the posts below would fail.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  const DWORD self = GetCurrentThreadId();
  ASSERT_TRUE(PostThreadMessageW(self, WM_USER + 1, 1, 0));
  ASSERT_TRUE(PostThreadMessageW(self, WM_USER + 2, 2, -2));
  // The filter passes over the older WM_USER + 1, and PM_NOREMOVE leaves the match in place for
  // the next call to take.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
  EXPECT_EQ(message.lParam, -2);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_USER + 2, WM_USER + 5, PM_REMOVE));
  EXPECT_EQ(message.wParam, 2u);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_USER + 2, WM_USER + 5, PM_REMOVE));
  // A range of 0 to 0 means no filter, so the message skipped so far is found now.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_USER + 1);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

}  // namespace
}  // namespace plat
