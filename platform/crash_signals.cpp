#include "platform/crash_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/dispatcher.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr size_t kStackBytes = 64 * 1024;

// State shared with the signal handler: plain statics and lock-free atomics.
CrashInfo gCrash;
std::atomic<pid_t> gClaimedBy{0};
std::atomic<pid_t> gCrashThread{0};
std::atomic<CrashHandler> gHandler{nullptr};
std::atomic<CrashCapture> gCapture{nullptr};
int gRequest[2] = {-1, -1};  // crashing thread -> crash thread
int gAnswer[2] = {-1, -1};   // crash thread -> crashing thread
thread_local DWORD tThreadId = 0;

// Installation state, used outside signal handlers only.
std::mutex gInstallLock;
bool gInstalled = false;
struct sigaction gPrevious[kSignalCount];
std::thread* gThread = nullptr;
CrashStack* gMainStack = nullptr;

constexpr char kCrash = 'c';
constexpr char kQuit = 'q';

pid_t SystemThreadId() { return static_cast<pid_t>(syscall(SYS_gettid)); }

[[noreturn]] void Die(int signal) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  // The signal is blocked while its handler runs: raise() leaves it pending,
  // and unblocking delivers it with the default action.
  raise(signal);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  _exit(128 + signal);
}

struct WalkState {
  CrashInfo* crash;
  bool found;
};

// The unwinder's frame address of a context is the stack pointer inside
// that frame (the callee's canonical frame address); the frame's own one
// is the stack pointer of the frame that follows.
_Unwind_Reason_Code OnFrame(_Unwind_Context* context, void* argument) {
  auto* state = static_cast<WalkState*>(argument);
  CrashInfo* crash = state->crash;
  int beforeInstruction = 0;
  const uintptr_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
  const uintptr_t sp = _Unwind_GetCFA(context);
  if (!state->found) {
    // The frames of the handler itself come first; the walk through the
    // signal frame arrives at the faulting instruction.
    const auto rip = static_cast<uintptr_t>(crash->context.uc_mcontext.gregs[REG_RIP]);
    if (ip != rip || !beforeInstruction) return _URC_NO_REASON;
    state->found = true;
  }
  if (crash->frameCount > 0) crash->frames[crash->frameCount - 1].frame = sp;
  if (crash->frameCount == kMaxCrashFrames) return _URC_END_OF_STACK;
  crash->frames[crash->frameCount++] = {ip, 0, sp};
  return _URC_NO_REASON;
}

// Walks the crashing thread's stack from inside the signal handler (on the
// alternate stack, so a full stack can be walked too).
void WalkStack(CrashInfo* crash) {
  crash->frameCount = 0;
  WalkState state{crash, false};
  _Unwind_Backtrace(OnFrame, &state);
}

void OnCrash(int signal, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  const pid_t self = SystemThreadId();
  pid_t expected = 0;
  if (!gClaimedBy.compare_exchange_strong(expected, self)) {
    // The same thread crashed again while reporting: die now. Another
    // thread's crash is being reported and the process is about to die.
    if (expected == self) Die(signal);
    for (;;) poll(nullptr, 0, -1);
  }
  if (self == gCrashThread.load()) Die(signal);

  gCrash.signal = signal;
  gCrash.code = info ? info->si_code : 0;
  gCrash.address = info ? info->si_addr : nullptr;
  gCrash.systemThreadId = self;
  gCrash.threadId = tThreadId;
  if (context) {
    memcpy(&gCrash.context, context, sizeof gCrash.context);
    const auto* uc = static_cast<const ucontext_t*>(context);
    gCrash.hasFloatingPoint = uc->uc_mcontext.fpregs != nullptr;
    if (gCrash.hasFloatingPoint) memcpy(gCrash.floatingPoint, uc->uc_mcontext.fpregs, sizeof gCrash.floatingPoint);
    gCrash.context.uc_mcontext.fpregs = nullptr;
    WalkStack(&gCrash);
  }
  if (CrashCapture capture = gCapture.load()) capture(&gCrash);

  if (gRequest[1] >= 0 && write(gRequest[1], &kCrash, 1) == 1) {
    pollfd answer = {gAnswer[0], POLLIN, 0};
    int waited;
    do {
      waited = poll(&answer, 1, kCrashHandlingTimeoutMs);
    } while (waited < 0 && errno == EINTR);
  }
  errno = savedErrno;
  Die(signal);
}

void CrashThread() {
  gCrashThread.store(SystemThreadId());
  for (;;) {
    char command;
    const ssize_t got = read(gRequest[0], &command, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1 || command == kQuit) return;
    if (CrashHandler handler = gHandler.load()) handler(gCrash);
    [[maybe_unused]] ssize_t written = write(gAnswer[1], &kCrash, 1);
  }
}

void ClosePipes() {
  for (int* fd : {&gRequest[0], &gRequest[1], &gAnswer[0], &gAnswer[1]}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

}  // namespace

CrashStack::CrashStack() {
  memory_ = malloc(kStackBytes);
  if (!memory_) return;
  stack_t stack;
  stack.ss_sp = memory_;
  stack.ss_size = kStackBytes;
  stack.ss_flags = 0;
  if (sigaltstack(&stack, &previous_) != 0) {
    free(memory_);
    memory_ = nullptr;
  }
  tThreadId = detail::CurrentThread().id;
}

CrashStack::~CrashStack() {
  if (!memory_) return;
  sigaltstack(&previous_, nullptr);
  free(memory_);
}

bool InstallCrashHandling(CrashHandler handler, CrashCapture capture) {
  std::lock_guard<std::mutex> guard(gInstallLock);
  if (gInstalled) return true;
  if (pipe2(gRequest, O_CLOEXEC) != 0 || pipe2(gAnswer, O_CLOEXEC) != 0) {
    FailFromErrno();
    ClosePipes();
    return false;
  }
  gHandler.store(handler);
  gCapture.store(capture);
  gClaimedBy.store(0);
  try {
    gThread = new std::thread(CrashThread);
  } catch (const std::exception&) {
    ClosePipes();
    return Fail(ERROR_NOT_ENOUGH_MEMORY);
  }
  gMainStack = new CrashStack;
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_sigaction = OnCrash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
  gInstalled = true;
  return true;
}

void RemoveCrashHandling() {
  std::lock_guard<std::mutex> guard(gInstallLock);
  if (!gInstalled) return;
  for (size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
  [[maybe_unused]] ssize_t written = write(gRequest[1], &kQuit, 1);
  gThread->join();
  delete gThread;
  gThread = nullptr;
  gCrashThread.store(0);
  ClosePipes();
  delete gMainStack;
  gMainStack = nullptr;
  gHandler.store(nullptr);
  gCapture.store(nullptr);
  gInstalled = false;
}

bool CrashHandlingInstalled() {
  std::lock_guard<std::mutex> guard(gInstallLock);
  return gInstalled;
}

}  // namespace plat
