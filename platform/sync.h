// Events, mutexes and semaphores. Each is a kernel object reached through a
// handle (handles.h) and waited on with wait.h.
//
// Mutexes are recursive and owned by a thread; a thread that ends while it
// owns one abandons it: the next wait that takes it returns WAIT_ABANDONED
// and the waiter owns it. A named mutex is shared with other processes
// through a lock file (see CreateMutexW), a named event through a shared
// block of the user (shared_block.h); semaphores cannot be named.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr DWORD ERROR_TOO_MANY_POSTS = 298;

// Manual-reset events stay set until reset; auto-reset events release one
// waiter and reset. A named event is shared with the user's other processes:
// within the process the same name gives the same event (the last error is
// then ERROR_ALREADY_EXISTS, and the initial state and reset mode of the
// first creator hold); waits see another process's SetEvent within about
// 10 ms, and a wait-all cannot include it. PulseEvent reaches only this
// process's waiters.
HANDLE CreateEventW(void* security, BOOL manualReset, BOOL initialState, const WCHAR* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// Releases the threads waiting now (one for an auto-reset event) and leaves
// the event reset.
BOOL PulseEvent(HANDLE event);

// An unnamed mutex belongs to this process. A named one is also held
// against other processes by an exclusive lock on the file of that name in
// the folder of named objects (NamedObjectFolder); within the process the
// same name gives the same mutex, and the last error is then
// ERROR_ALREADY_EXISTS. Fails with null and the last error set.
HANDLE CreateMutexW(void* security, BOOL initialOwner, const WCHAR* name);
// FALSE with ERROR_NOT_OWNER when the caller does not own it.
BOOL ReleaseMutex(HANDLE mutex);

// A name is not supported (ERROR_NOT_SUPPORTED).
HANDLE CreateSemaphoreW(void* security, LONG initialCount, LONG maximumCount, const WCHAR* name);
// FALSE with ERROR_TOO_MANY_POSTS when the count would pass the maximum.
BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LONG* previousCount);

}  // namespace plat
