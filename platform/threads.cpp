/*
 * Runs threads on detached pthreads, with a shared ThreadRecord as the link between handle and
 * thread. CreateThread makes the record and its handle, then passes both record and routine to
 * ThreadEntry, which waits at the gate, runs the routine and ends the record. The gate lock guards
 * the suspend count and the started flag; the dispatcher lock guards exit state and priority.
 */
#include "platform/threads.h"

#include <pthread.h>

#include <algorithm>
#include <cerrno>

#include "platform/crash_signals.h"
#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {

using detail::ThreadRecord;

namespace {

// Carries the start data through the single pointer of pthread_create; the new thread frees it, or
// CreateThread does if no thread was made.
struct StartRecord {
  std::shared_ptr<ThreadRecord> thread;
  THREAD_START_ROUTINE start;
  void* argument;
};

// Stacks smaller than this are raised to it (the sanitizers need room).
constexpr size_t kMinimumStack = 256 * 1024;

void* ThreadEntry(void* raw) {
  std::unique_ptr<StartRecord> start(static_cast<StartRecord*>(raw));
  std::shared_ptr<ThreadRecord> self = start->thread;
  // Has to come before the routine runs, or CurrentThread() would make a second record with
  // another id.
  detail::AdoptThreadRecord(self);
  {
    std::unique_lock<std::mutex> guard(self->gateLock);
    self->gate.wait(guard, [&] { return self->suspendCount == 0; });
    self->started = true;
  }
  DWORD code = 0;
  // A thread stopped at the gate skips its routine, and End() keeps the exit code that Stop() has
  // already set.
  if (!self->Stopped()) {
    CrashStack stack;
    code = start->start(start->argument);
  }
  self->End(code);
  return nullptr;
}

}  // namespace

HANDLE CreateThread(size_t stackSize, THREAD_START_ROUTINE start, void* argument, DWORD flags,
                    DWORD* threadId) {
  if (!start) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto record = std::make_shared<ThreadRecord>(detail::NewThreadId());
  if (flags & CREATE_SUSPENDED) record->suspendCount = 1;
  HANDLE handle = InsertHandle(record);
  if (!handle) return nullptr;

  auto* startRecord = new StartRecord{record, start, argument};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  // A request for 65536 bytes becomes 262144; 0 leaves the default size.
  if (stackSize > 0) pthread_attr_setstacksize(&attributes, std::max(stackSize, kMinimumStack));
  pthread_t thread;
  const int error = pthread_create(&thread, &attributes, ThreadEntry, startRecord);
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    delete startRecord;
    record->End(0);
    CloseHandle(handle);
    // pthread_create returns its error instead of setting errno; it is stored only now because the
    // cleanup calls could change errno.
    errno = error;
    FailFromErrno();
    return nullptr;
  }
  if (threadId) *threadId = record->id;
  return handle;
}

DWORD GetCurrentThreadId() { return detail::CurrentThread().id; }

DWORD SuspendThread(HANDLE handle) {
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return static_cast<DWORD>(-1);
  std::lock_guard<std::mutex> guard(thread->gateLock);
  if (thread->started || thread->suspendCount == 0) {
    Fail(ERROR_NOT_SUPPORTED);
    return static_cast<DWORD>(-1);
  }
  // Gives the count before the increase: from 1 it returns 1 and leaves 2, so two resumes are
  // needed.
  return thread->suspendCount++;
}

DWORD ResumeThread(HANDLE handle) {
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return static_cast<DWORD>(-1);
  DWORD previous;
  {
    std::lock_guard<std::mutex> guard(thread->gateLock);
    previous = thread->suspendCount;
    if (previous > 0) --thread->suspendCount;
  }
  // The waiting thread checks the count again, so a wake-up with the count still above 0 does not
  // let it through.
  thread->gate.notify_all();
  return previous;
}

BOOL TerminateThread(HANDLE handle, DWORD exitCode) {
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return FALSE;
  thread->Stop(exitCode);
  return TRUE;
}

BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode) {
  if (!exitCode) return Fail(ERROR_INVALID_PARAMETER);
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return FALSE;
  // The signalled flag decides, not the code, since a routine may itself return 259; the lock
  // keeps the two consistent.
  std::lock_guard<std::mutex> guard(detail::DispatcherLock());
  *exitCode = thread->signalled ? thread->exitCode : STILL_ACTIVE;
  return TRUE;
}

DWORD WaitForThreadEnd(HANDLE handle, DWORD timeoutMs) {
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return WAIT_FAILED;
  // This object is signalled by End() but not by Stop(); the local reference keeps the record, and
  // so this pointer, valid during the wait.
  detail::Waitable* end = &thread->end;
  return detail::WaitCore(&end, 1, false, timeoutMs, false, -1, 0, nullptr);
}

BOOL SetThreadPriority(HANDLE handle, int priority) {
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return FALSE;
  if (priority < -15 || priority > 15) return Fail(ERROR_INVALID_PARAMETER);
  std::lock_guard<std::mutex> guard(detail::DispatcherLock());
  thread->priority = priority;
  return TRUE;
}

int GetThreadPriority(HANDLE handle) {
  std::shared_ptr<ThreadRecord> thread = detail::ReferenceThread(handle);
  if (!thread) return THREAD_PRIORITY_ERROR_RETURN;
  std::lock_guard<std::mutex> guard(detail::DispatcherLock());
  return thread->priority;
}

}  // namespace plat
