// Threads. A thread handle is a kernel object that is signalled when the
// thread ends and then carries its exit code; GetExitCodeThread gives
// STILL_ACTIVE (259) before that. Thread ids are 32-bit numbers of our own,
// unique among living threads.
//
// TerminateThread cannot kill a thread safely here, so it stops it
// cooperatively: the handle is signalled at once with the given exit code,
// the thread's message queue goes away, and every blocking call of the
// thread (waits, sleeps, GetMessageW, AlertableWaitFd) fails with
// ERROR_OPERATION_ABORTED from then on, so the thread runs to its end by
// itself. A wait that only acquires mutexes still blocks: failing it would
// let the thread run its guarded code without the lock. The thread's record
// lives until the thread has really ended, and its mutexes are abandoned
// only then.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace plat {

constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD CREATE_SUSPENDED = 0x4;

constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

using THREAD_START_ROUTINE = DWORD (*)(void* argument);

// Starts `start(argument)` in a new thread (stack size 0: the default). With
// CREATE_SUSPENDED the thread waits for ResumeThread before it runs. Returns
// the handle (null with the last error set) and the id in *threadId.
HANDLE CreateThread(size_t stackSize, THREAD_START_ROUTINE start, void* argument, DWORD flags,
                    DWORD* threadId);

DWORD GetCurrentThreadId();

// Previous suspend count, or (DWORD)-1 with the last error set. A running
// thread cannot be suspended here (ERROR_NOT_SUPPORTED); a thread created
// suspended can be suspended further before it starts.
DWORD SuspendThread(HANDLE thread);
DWORD ResumeThread(HANDLE thread);

// The cooperative stop described above.
BOOL TerminateThread(HANDLE thread, DWORD exitCode);

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);

// Waits until the thread has really returned, which after TerminateThread
// may be later than its handle was signalled: WAIT_OBJECT_0, WAIT_TIMEOUT or
// WAIT_FAILED. Before the object that runs a thread is freed, this says that
// nothing runs on it any more.
DWORD WaitForThreadEnd(HANDLE thread, DWORD timeoutMs);

// Priorities are kept but have no effect (threads share the default policy).
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);

}  // namespace plat
