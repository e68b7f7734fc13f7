// Waitable timers. A timer is signalled when it fires (a synchronisation
// timer releases one waiter and resets); it may also carry a completion
// routine, which is queued as an APC to the thread that armed the timer and
// runs during that thread's alertable waits (wait.h). Cancelling, re-arming
// or closing the timer withdraws a routine that is queued and has not run.
// Due times: negative values are relative to now, in 100-ns units, on the
// monotonic clock; positive values are absolute UTC times as FILETIME counts,
// turned into a monotonic due time when the timer is armed.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace plat {

// The routine gets the timer's firing time as a FILETIME (UTC) split into
// its low and high halves.
using PTIMERAPCROUTINE = void (*)(void* argument, DWORD timerLow, DWORD timerHigh);

// A name is not supported (ERROR_NOT_SUPPORTED).
HANDLE CreateWaitableTimerW(void* security, BOOL manualReset, const WCHAR* name);

// Arms the timer (cancelling an earlier arming): fires at `dueTime`, then
// every `periodMs` when that is not 0. `resume` is ignored.
BOOL SetWaitableTimer(HANDLE timer, const int64_t* dueTime, LONG periodMs,
                      PTIMERAPCROUTINE routine, void* argument, BOOL resume);

// Disarms the timer and withdraws its queued routine; the signalled state
// is not changed.
BOOL CancelWaitableTimer(HANDLE timer);

}  // namespace plat
