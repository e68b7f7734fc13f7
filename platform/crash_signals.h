// The unhandled-crash path. A fault (SIGSEGV, SIGBUS, SIGILL, SIGFPE) or an
// abort (SIGABRT) in any thread runs a signal handler on the thread's
// alternate stack. The handler may do only async-signal-safe work: it claims
// the crash (one per process: a second crash in the same thread, or in the
// crash thread, dies at once; a crash in another thread waits for the process
// to die), copies what it knows into static storage, lets the capture hook
// add what only the crashing thread can read, and wakes the crash thread,
// started in advance, through a pipe. The crash thread runs the handler hook
// (which may do anything: take locks, write and send a report) and answers
// through a second pipe. The crashing thread then restores the default action
// and raises the signal again, so the process dies as it would have.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <ucontext.h>

#include "platform/types.h"

namespace plat {

// One frame of the crashing thread's stack: the instruction address, the
// frame address (the caller's stack pointer before the call) and the stack
// pointer inside the frame.
struct CrashFrame {
  uintptr_t instruction;
  uintptr_t frame;
  uintptr_t stack;
};

constexpr int kMaxCrashFrames = 256;

struct CrashInfo {
  int signal = 0;
  int code = 0;              // si_code
  void* address = nullptr;   // si_addr: the faulting address
  pid_t systemThreadId = 0;  // the kernel's id of the crashing thread
  DWORD threadId = 0;        // GetCurrentThreadId() of the crashing thread
  ucontext_t context{};      // registers at the fault
  // The floating-point save image (the context's fpregs points into the
  // signal frame, which is gone once the handler returns).
  alignas(16) unsigned char floatingPoint[512]{};
  bool hasFloatingPoint = false;
  // The stack walked from the faulting instruction, outermost frame last;
  // empty when the walk could not start at the faulting frame.
  CrashFrame frames[kMaxCrashFrames]{};
  int frameCount = 0;
  // Filled by the capture hook: the crashing thread's operation text.
  WCHAR operationText[1024]{};
};

// Runs in the crashing thread inside the signal handler: async-signal-safe
// work only.
using CrashCapture = void (*)(CrashInfo* crash);
// Runs in the crash thread with the crash's data.
using CrashHandler = void (*)(const CrashInfo& crash);

// How long a crashing thread waits for the crash thread before it dies
// anyway.
constexpr int kCrashHandlingTimeoutMs = 60000;

// Starts the crash thread and installs the handlers (and an alternate stack
// for the calling thread). False with the last error set; true at once when
// already installed.
bool InstallCrashHandling(CrashHandler handler, CrashCapture capture);
// Restores the previous signal actions and ends the crash thread.
void RemoveCrashHandling();
bool CrashHandlingInstalled();

// An alternate signal stack for the calling thread while the object lives
// (threads of CreateThread get one around their body), so that a stack
// overflow can still be reported.
class CrashStack {
 public:
  CrashStack();
  ~CrashStack();
  CrashStack(const CrashStack&) = delete;
  CrashStack& operator=(const CrashStack&) = delete;

 private:
  void* memory_ = nullptr;
  stack_t previous_{};
};

}  // namespace plat
