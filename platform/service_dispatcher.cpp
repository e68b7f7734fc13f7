/*
 * Runs the services of one process: the calling thread becomes the dispatcher loop, and each table
 * entry gets a thread for its main function. Signals and status reports reach that loop as bytes
 * in a pipe; it turns them into deliveries under gLock and then calls the handlers with gLock
 * released. A service registers its handler first, then reports its states, and the stored status
 * decides which controls may reach it. Where both locks are held, gHandlerLock is taken before
 * gLock. An installed fake takes over registrations and the reports made on its handles.
 */
#include "platform/service_dispatcher.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stddef.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/threads.h"
#include "platform/win_error.h"

namespace plat {

namespace {

// Heap-allocated so that its address stays fixed: the address is the thread's argument, the status
// handle given to the service and the target of a delivery. The initial status is START_PENDING
// with no accepted controls, so a stop that comes early has to wait.
struct Entry {
  std::u16string name;
  std::u16string argument;  // the writable copy handed to main
  // The second element stays null and ends the list, although main is told a count of 1.
  WCHAR* argv[2] = {nullptr, nullptr};
  LPSERVICE_MAIN_FUNCTIONW main = nullptr;
  LPHANDLER_FUNCTION_EX handler = nullptr;
  void* context = nullptr;
  SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, SERVICE_START_PENDING, 0, 0, 0, 0, 0};
  bool running = false;    // reported RUNNING (or later) at least once
  bool stopAsked = false;  // a stop signal waits until the service accepts it
  // Once set, later stop signals no longer set stopAsked, so signals give the service a single
  // stop.
  bool stopGiven = false;
  bool ended = false;      // main returned
  HANDLE thread = nullptr;
};

struct Dispatcher {
  std::vector<std::unique_ptr<Entry>> entries;
  bool readySent = false;
  bool stoppingSent = false;
};

// Exists for its address, which serves as the status handle of one registration with the fake.
struct FakeHandle {
  std::u16string name;
};

// Not recursive, so handlers and fakes must be called with it released: both may call
// SetServiceStatus, which locks it again.
std::mutex gLock;
// Held around every handler call. A service that reports STOPPED takes it
// once after the report, so no handler call that began before the report is
// still running when the report returns (the service may then give up its
// thread), and every later call sees the STOPPED state and is skipped.
std::recursive_mutex gHandlerLock;
Dispatcher* gDispatcher = nullptr;                     // under gLock
ServiceManagerFake* gFake = nullptr;                   // under gLock
std::vector<std::unique_ptr<FakeHandle>> gFakeHandles;  // under gLock

// The self-pipe: made once and never closed, so that a signal handler never
// writes into a descriptor that has meanwhile been reused.
std::atomic<int> gPipeWrite{-1};
// A plain int is enough here, since signal handlers don't read it and call_once orders its one
// write before the dispatcher's reads.
int gPipeRead = -1;
std::once_flag gPipeOnce;

// Zero is no signal's number, so this byte ends the poll without asking for a stop or an
// interrogation.
constexpr unsigned char kLookAgain = 0;

// Restricted to what a signal handler may do: no locks and no allocation. errno is restored
// because the interrupted code may be about to read it.
void OnSignal(int signal) {
  const int saved = errno;
  const int fd = gPipeWrite.load(std::memory_order_relaxed);
  const unsigned char byte = static_cast<unsigned char>(signal);
  if (fd >= 0) (void)!write(fd, &byte, 1);  // a full pipe already holds a wake-up
  errno = saved;
}

void Wake() {
  const int fd = gPipeWrite.load(std::memory_order_relaxed);
  if (fd >= 0) (void)!write(fd, &kLookAgain, 1);
}

bool StartedByManager() {
  const char* notify = getenv("NOTIFY_SOCKET");
  const char* invocation = getenv("INVOCATION_ID");
  return (notify && *notify) || (invocation && *invocation);
}

// Folds ASCII letters only, so "MyApp" equals "MYAPP", while other characters must match exactly.
bool SameName(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
    if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The caller holds gLock. After releasing it the pointer may dangle, because the entries go when
// the dispatcher returns; Deliver therefore looks the entry up again.
Entry* FindEntry(const std::u16string& name) {
  if (!gDispatcher) return nullptr;
  for (auto& e : gDispatcher->entries)
    if (SameName(e->name, name)) return e.get();
  return nullptr;
}

// One sd_notify datagram; failures are not the service's concern.
void Notify(const std::string& message) {
  const char* path = getenv("NOTIFY_SOCKET");
  if (!path || !*path) return;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t n = strlen(path);
  // A path that fills sun_path completely is dropped too, which keeps a terminating zero after a
  // file system path.
  if (n >= sizeof address.sun_path) return;
  std::memcpy(address.sun_path, path, n);
  if (path[0] == '@') address.sun_path[0] = 0;  // abstract namespace
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // The address length covers just the n bytes of the name. In the abstract namespace trailing
  // zeros would count as part of the name and miss the socket: "@ab" gives the offset of sun_path
  // plus 3.
  sendto(fd, message.data(), message.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address),
         static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + n));
  close(fd);
}

// The default stands for SERVICE_PAUSED, since SetServiceStatus refuses states outside 1 to 7
// before a message is built.
const char* StateText(DWORD state) {
  switch (state) {
    case SERVICE_STOPPED: return "stopped";
    case SERVICE_START_PENDING: return "starting";
    case SERVICE_STOP_PENDING: return "stopping";
    case SERVICE_RUNNING: return "running";
    case SERVICE_CONTINUE_PENDING: return "continuing";
    case SERVICE_PAUSE_PENDING: return "pausing";
    default: return "paused";
  }
}

// The datagram for a status report; under gLock.
std::string NotifyMessage(Dispatcher& d, Entry& e) {
  std::string name;
  for (char16_t c : e.name) name += c < 0x80 ? static_cast<char>(c) : '?';
  const SERVICE_STATUS& s = e.status;
  std::string m = "STATUS=" + name + ": " + StateText(s.dwCurrentState);
  if (s.dwCurrentState == SERVICE_STOPPED && s.dwWin32ExitCode != 0) {
    char codes[96];
    // Exit code 1066 with own code 5 gives " (exit code 1066, service's own code 0x00000005)".
    // Even the largest values stay well below 96 characters.
    snprintf(codes, sizeof codes, " (exit code %u, service's own code %#010x)", s.dwWin32ExitCode,
             s.dwServiceSpecificExitCode);
    m += codes;
  }
  m += "\n";
  // Must come before the check of the other entries, so that the report which brings the last
  // service up also carries READY=1. The flag is never cleared: a service that stops later still
  // counts as having run.
  if (s.dwCurrentState != SERVICE_STOPPED && s.dwCurrentState != SERVICE_START_PENDING &&
      s.dwCurrentState != SERVICE_STOP_PENDING)
    e.running = true;
  bool all = true;
  for (auto& other : d.entries) all = all && other->running;
  if (all && !d.readySent) {
    d.readySent = true;
    m += "READY=1\n";
  }
  if ((s.dwCurrentState == SERVICE_STOP_PENDING || s.dwCurrentState == SERVICE_STOPPED) &&
      !d.stoppingSent) {
    d.stoppingSent = true;
    m += "STOPPING=1\n";
  }
  const bool pending = s.dwCurrentState == SERVICE_START_PENDING ||
                       s.dwCurrentState == SERVICE_STOP_PENDING ||
                       s.dwCurrentState == SERVICE_PAUSE_PENDING ||
                       s.dwCurrentState == SERVICE_CONTINUE_PENDING;
  // The hint is in milliseconds and systemd wants microseconds: 3000 becomes 3000000. Widening to
  // 64 bits first matters from about 4.3 million ms, where the product would no longer fit in 32
  // bits.
  if (pending && s.dwWaitHint) m += "EXTEND_TIMEOUT_USEC=" + std::to_string(uint64_t{s.dwWaitHint} * 1000) + "\n";
  return m;
}

// Sets ended before waking the dispatcher; the other way round, the loop could read the wake-up,
// still see the service as alive and sleep for good.
DWORD ServiceThread(void* argument) {
  Entry* e = static_cast<Entry*>(argument);
  e->main(1, e->argv);
  {
    std::lock_guard<std::mutex> guard(gLock);
    e->ended = true;
  }
  Wake();
  return 0;
}

struct Delivery {
  Entry* entry;
  DWORD control;
};

// Calls the handler unless the service has stopped meanwhile.
DWORD Deliver(Entry* e, DWORD control, bool* called) {
  // Held until the handler returns. It has to be recursive, because ControlServiceInProcess
  // already holds it and a handler may itself report STOPPED, which takes it again.
  std::lock_guard<std::recursive_mutex> calling(gHandlerLock);
  LPHANDLER_FUNCTION_EX handler;
  void* context;
  {
    std::lock_guard<std::mutex> guard(gLock);
    // The pointer is only compared with the live entries; e is dereferenced after a match, so an
    // entry that is already gone is never touched.
    bool known = false;  // the dispatcher may have ended meanwhile
    if (gDispatcher)
      for (auto& entry : gDispatcher->entries) known = known || entry.get() == e;
    *called = known && !e->ended && e->status.dwCurrentState != SERVICE_STOPPED && e->handler;
    if (!*called) return ERROR_SERVICE_NOT_ACTIVE;
    // Copied under gLock because a new registration can replace both values while the call is
    // being prepared.
    handler = e->handler;
    context = e->context;
  }
  return handler(control, 0, nullptr, context);
}

// What the signals read since the last round ask of the services; under
// gLock.
std::vector<Delivery> Deliveries(Dispatcher& d, bool stop, bool interrogate) {
  std::vector<Delivery> out;
  for (auto& e : d.entries) {
    const DWORD state = e->status.dwCurrentState;
    if (e->ended || state == SERVICE_STOPPED) {
      e->stopAsked = false;
      continue;
    }
    // A SIGTERM during START_PENDING only sets stopAsked. When the service reports RUNNING and
    // accepts a stop, SetServiceStatus wakes the loop, and the next round hands the stop over
    // although no new signal came.
    if (stop && !e->stopGiven) e->stopAsked = true;
    if (!e->handler) continue;
    if (e->stopAsked && (e->status.dwControlsAccepted & SERVICE_ACCEPT_STOP) && e->running &&
        state != SERVICE_STOP_PENDING) {
      // Both flags change before the handler is called, so a signal that arrives during the call
      // cannot queue a second stop.
      e->stopAsked = false;
      e->stopGiven = true;
      out.push_back({e.get(), SERVICE_CONTROL_STOP});
    }
    if (interrogate) out.push_back({e.get(), SERVICE_CONTROL_INTERROGATE});
  }
  return out;
}

}  // namespace

BOOL StartServiceCtrlDispatcherW(const SERVICE_TABLE_ENTRYW* table) {
  if (!table || !table[0].lpServiceName) return Fail(ERROR_INVALID_PARAMETER);
  if (!StartedByManager()) return Fail(ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
  std::call_once(gPipeOnce, [] {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
      gPipeRead = fds[0];
      gPipeWrite.store(fds[1]);
    }
  });
  if (gPipeRead < 0) return Fail(ERROR_NOT_ENOUGH_MEMORY);

  // Lives on this function's stack while gDispatcher points to it, so the pointer must be cleared
  // before the function returns.
  Dispatcher d;
  for (const SERVICE_TABLE_ENTRYW* t = table; t->lpServiceName; ++t) {
    if (!t->lpServiceProc) return Fail(ERROR_INVALID_PARAMETER);
    auto e = std::make_unique<Entry>();
    e->name = t->lpServiceName;
    e->argument = e->name;
    // Taken from the string inside the heap entry, its final place. A short string keeps its
    // characters within the object, so moving it afterwards would leave argv[0] dangling.
    e->argv[0] = e->argument.data();
    e->main = t->lpServiceProc;
    d.entries.push_back(std::move(e));
  }
  {
    std::lock_guard<std::mutex> guard(gLock);
    if (gDispatcher) return Fail(ERROR_SERVICE_ALREADY_RUNNING);
    gDispatcher = &d;
  }
  // Drop wake-ups left over from an earlier dispatcher.
  unsigned char drain[256];
  // The pipe is non-blocking, so read fails once it is empty and ends the loop. This happens
  // before the threads start, so none of their wake-ups is lost.
  while (read(gPipeRead, drain, sizeof drain) > 0) {
  }

  struct sigaction action {};
  const int signals[3] = {SIGTERM, SIGINT, SIGHUP};
  action.sa_handler = OnSignal;
  // Restarts many interrupted system calls in the service threads. poll is not restarted even so,
  // hence the EINTR check in the loop.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : signals) sigaction(signal, &action, nullptr);

  for (auto& e : d.entries) {
    DWORD id = 0;
    e->thread = CreateThread(0, ServiceThread, e.get(), 0, &id);
    if (!e->thread) {
      std::lock_guard<std::mutex> guard(gLock);
      // Without a thread nobody else would set the flag, and the loop below would wait for this
      // entry forever.
      e->ended = true;
    }
  }

  for (;;) {
    bool stop = false, interrogate = false;
    {
      std::lock_guard<std::mutex> guard(gLock);
      bool all = true;
      // Checked before each poll. A service that ends after the check leaves its wake-up byte in
      // the pipe, so poll returns at once.
      for (auto& e : d.entries) all = all && e->ended;
      if (all) break;
    }
    pollfd p{gPipeRead, POLLIN, 0};
    if (poll(&p, 1, -1) < 0 && errno != EINTR) break;
    unsigned char bytes[256];
    ssize_t n;
    // Empties the pipe before acting: three SIGTERM bytes and one SIGHUP become one stop and one
    // interrogation for the round.
    while ((n = read(gPipeRead, bytes, sizeof bytes)) > 0) {
      for (ssize_t i = 0; i < n; ++i) {
        if (bytes[i] == SIGTERM || bytes[i] == SIGINT) stop = true;
        if (bytes[i] == SIGHUP) interrogate = true;
      }
    }
    std::vector<Delivery> deliveries;
    {
      std::lock_guard<std::mutex> guard(gLock);
      deliveries = Deliveries(d, stop, interrogate);
    }
    // The handlers only post messages; they run outside the state lock.
    for (const Delivery& x : deliveries) {
      bool called;
      Deliver(x.entry, x.control, &called);
    }
  }

  // The handlers stay: a late signal of a storm must not kill the process
  // while it cleans up after its services. The pipe drops what nobody reads.
  for (auto& e : d.entries) {
    if (!e->thread) continue;
    // ended is set while the thread is still running, so the join is needed before the entries it
    // uses are destroyed.
    WaitForThreadEnd(e->thread, INFINITE);
    CloseHandle(e->thread);
  }
  // No handler call may still be running on an entry when the entries go.
  std::lock_guard<std::recursive_mutex> calling(gHandlerLock);
  // Same order as in Deliver; the reverse could deadlock. Both guards are released before d is
  // destroyed, and by then gDispatcher is null, so a late Deliver finds no entry.
  std::lock_guard<std::mutex> guard(gLock);
  gDispatcher = nullptr;
  return TRUE;
}

SERVICE_STATUS_HANDLE RegisterServiceCtrlHandlerExW(const WCHAR* name, LPHANDLER_FUNCTION_EX handler,
                                                    void* context) {
  if (!name || !handler) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  ServiceManagerFake* fake = nullptr;
  SERVICE_STATUS_HANDLE handle = nullptr;
  {
    std::lock_guard<std::mutex> guard(gLock);
    if (gFake) {
      fake = gFake;
      gFakeHandles.push_back(std::make_unique<FakeHandle>(FakeHandle{name}));
      handle = gFakeHandles.back().get();
    } else if (!gDispatcher) {
      Fail(ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
      return nullptr;
    } else if (Entry* e = FindEntry(name)) {
      e->handler = handler;
      e->context = context;
      handle = e;
    } else {
      Fail(ERROR_SERVICE_NOT_IN_EXE);
      return nullptr;
    }
  }
  // Called after gLock is released, so the fake may report a status from within Registered.
  if (fake) fake->Registered(name, handler, context);
  return handle;
}

BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, const SERVICE_STATUS* status) {
  if (!status) return Fail(ERROR_INVALID_PARAMETER);
  ServiceManagerFake* fake = nullptr;
  std::u16string fakeName;
  std::string message;
  {
    std::lock_guard<std::mutex> guard(gLock);
    Entry* entry = nullptr;
    if (gDispatcher)
      for (auto& e : gDispatcher->entries)
        if (e.get() == handle) entry = e.get();
    if (!entry) {
      for (auto& f : gFakeHandles)
        if (f.get() == handle && gFake) {
          fake = gFake;
          fakeName = f->name;
        }
      if (!fake) return Fail(ERROR_INVALID_HANDLE);
    }
    // Checked after the handle, so an unknown handle with a bad state gives ERROR_INVALID_HANDLE.
    // A refused state leaves the stored status as it was.
    if (status->dwCurrentState < SERVICE_STOPPED || status->dwCurrentState > SERVICE_PAUSED)
      return Fail(ERROR_INVALID_DATA);
    if (entry) {
      entry->status = *status;
      message = NotifyMessage(*gDispatcher, *entry);
    }
  }
  if (fake) {
    fake->Reported(fakeName, *status);
    return TRUE;
  }
  // gLock must be free here: Deliver takes it while holding gHandlerLock, so waiting with it held
  // could deadlock.
  if (status->dwCurrentState == SERVICE_STOPPED) {
    std::lock_guard<std::recursive_mutex> waitForCalls(gHandlerLock);
  }
  Notify(message);
  Wake();  // a stop that waited may be accepted now
  return TRUE;
}

void InstallServiceManagerFake(ServiceManagerFake* fake) {
  std::lock_guard<std::mutex> guard(gLock);
  gFake = fake;
  // Handles from the removed fake become invalid. Replacing one fake directly by another keeps
  // them, and their reports go to the new one.
  if (!fake) gFakeHandles.clear();
}

namespace detail {

bool ServiceStatusInProcess(const std::u16string& name, SERVICE_STATUS* status) {
  std::lock_guard<std::mutex> guard(gLock);
  Entry* e = FindEntry(name);
  if (!e || e->ended) return false;
  *status = e->status;
  return true;
}

// The result says whether the service runs here; a refusal is still true, with the error in
// *answer. Controls from 128 up need no accepted flag, but START_PENDING and STOP_PENDING refuse
// even an interrogation.
bool ControlServiceInProcess(const std::u16string& name, DWORD control, DWORD* answer,
                             SERVICE_STATUS* status) {
  Entry* e;
  {
    std::lock_guard<std::mutex> guard(gLock);
    e = FindEntry(name);
    if (!e || e->ended) return false;
    *status = e->status;
    const DWORD state = e->status.dwCurrentState;
    const DWORD accepted = e->status.dwControlsAccepted;
    const bool acceptable =
        control == SERVICE_CONTROL_INTERROGATE || control >= 128 ||
        (control == SERVICE_CONTROL_STOP && (accepted & SERVICE_ACCEPT_STOP)) ||
        ((control == SERVICE_CONTROL_PAUSE || control == SERVICE_CONTROL_CONTINUE) &&
         (accepted & SERVICE_ACCEPT_PAUSE_CONTINUE));
    if (state == SERVICE_STOPPED || !e->handler) {
      *answer = ERROR_SERVICE_NOT_ACTIVE;
      return true;
    }
    if (!acceptable || state == SERVICE_STOP_PENDING || state == SERVICE_START_PENDING) {
      *answer = ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
      return true;
    }
  }
  // Taken around Deliver so that the entry outlives the status read after it: the dispatcher needs
  // this lock before it lets its entries go.
  std::lock_guard<std::recursive_mutex> calling(gHandlerLock);
  bool called;
  *answer = Deliver(e, control, &called);
  if (called) {
    std::lock_guard<std::mutex> guard(gLock);
    *status = e->status;
  }
  return true;
}

}  // namespace detail

}  // namespace plat
