// Thread message queues. A thread has a queue once it has called
// PeekMessageW or GetMessageW; posting to a thread without one fails with
// ERROR_INVALID_THREAD_ID. Messages arrive in the order they were posted.
// There are no windows: the window argument is always null.
#pragma once

#include "platform/types.h"

namespace plat {

using HWND = void*;

struct MSG {
  HWND hwnd = nullptr;
  DWORD message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
};

constexpr DWORD WM_QUIT = 0x0012;
constexpr DWORD WM_USER = 0x0400;

constexpr DWORD PM_NOREMOVE = 0;
constexpr DWORD PM_REMOVE = 1;

// Queues a message to the thread with that id: FALSE with
// ERROR_INVALID_THREAD_ID when the thread has no queue (not created yet, or
// ended).
BOOL PostThreadMessageW(DWORD threadId, DWORD message, WPARAM wParam, LPARAM lParam);

// Creates the caller's queue; with a message within [first, last] (both 0:
// any) copies it to *message (and removes it with PM_REMOVE): TRUE; else
// FALSE at once.
BOOL PeekMessageW(MSG* message, HWND window, DWORD first, DWORD last, DWORD flags);

// Creates the caller's queue and waits for a message within the filter:
// 0 for WM_QUIT, -1 on failure (a stopped thread), else a positive value.
BOOL GetMessageW(MSG* message, HWND window, DWORD first, DWORD last);

}  // namespace plat
