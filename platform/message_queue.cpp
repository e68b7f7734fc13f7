/*
 * Passes messages between threads through their queue records. Posting looks up the target's
 * record by thread id, while reading uses the calling thread's own and creates its queue first.
 */
#include "platform/message_queue.h"

#include "platform/clock.h"
#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

BOOL PostThreadMessageW(DWORD threadId, DWORD message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<detail::ThreadRecord> thread = detail::FindQueue(threadId);
  MSG entry;
  entry.message = message;
  entry.wParam = wParam;
  entry.lParam = lParam;
  entry.time = GetTickCount();
  // An unknown thread and a refused Post give the same error.
  if (!thread || !thread->Post(entry)) return Fail(ERROR_INVALID_THREAD_ID);
  return TRUE;
}

BOOL PeekMessageW(MSG* message, HWND, DWORD first, DWORD last, DWORD flags) {
  if (!message) return Fail(ERROR_INVALID_PARAMETER);
  detail::ThreadRecord& self = detail::CurrentThread();
  self.CreateQueue();
  return self.TakeMessage(message, first, last, (flags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageW(MSG* message, HWND, DWORD first, DWORD last) {
  if (!message) {
    Fail(ERROR_INVALID_PARAMETER);
    return -1;
  }
  detail::ThreadRecord& self = detail::CurrentThread();
  self.CreateQueue();
  for (;;) {
    // Queued messages are taken before the stop check, so a stopped thread still receives those in
    // its range. WM_QUIT is delivered too, but returns 0 to end the caller's loop.
    if (self.TakeMessage(message, first, last, true)) return message->message == WM_QUIT ? 0 : 1;
    if (self.Stopped()) {
      Fail(ERROR_OPERATION_ABORTED);
      return -1;
    }
    if (self.Block(-1, -1, 0) < 0) return -1;
  }
}

}  // namespace plat
