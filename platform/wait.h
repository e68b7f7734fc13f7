// Waiting: for one or several kernel objects, for a time, for queued
// asynchronous procedure calls (APCs) and, for the socket layer, for a file
// descriptor. Time-outs run on the monotonic clock.
//
// Alertable waits run the APCs queued to the calling thread (by QueueUserAPC
// or by a waitable timer that the thread armed) and then return
// WAIT_IO_COMPLETION. AlertableWaitFd is such a wait on a descriptor: the
// socket layer blocks in it, so that a thread's timers fire while it is
// blocked reading or writing.
//
// A thread stopped with TerminateThread fails every blocking call with
// ERROR_OPERATION_ABORTED (mutex acquisitions excepted; see threads.h).
#pragma once

#include "platform/types.h"
#include "platform/win_error.h"

namespace plat {

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_ABANDONED_0 = 0x80;
constexpr DWORD WAIT_IO_COMPLETION = 0xC0;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs);
DWORD WaitForSingleObjectEx(HANDLE handle, DWORD timeoutMs, BOOL alertable);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD timeoutMs);
DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll,
                               DWORD timeoutMs, BOOL alertable);

void Sleep(DWORD ms);
// 0 when the time passed, WAIT_IO_COMPLETION when APCs ran (alertable only).
DWORD SleepEx(DWORD ms, BOOL alertable);

using ULONG_PTR = uintptr_t;
using PAPCFUNC = void (*)(ULONG_PTR);

// Queues `routine(data)` to the thread; it runs during the thread's next
// alertable wait. FALSE when the thread has ended.
DWORD QueueUserAPC(PAPCFUNC routine, HANDLE thread, ULONG_PTR data);

// Waits alertably for `fd` to become ready for `events` (poll() flags):
// WAIT_OBJECT_0 with poll()'s result flags in *revents (may be null),
// WAIT_IO_COMPLETION after running the thread's queued APCs, WAIT_TIMEOUT,
// or WAIT_FAILED with the last error set (ERROR_OPERATION_ABORTED for a
// stopped thread).
DWORD AlertableWaitFd(int fd, short events, DWORD timeoutMs, short* revents = nullptr);

}  // namespace plat
