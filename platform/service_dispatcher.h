// The service side of the service control manager: the dispatcher that runs
// a process's services, their control handlers and their status reports.
//
// StartServiceCtrlDispatcherW works only when a service manager started the
// process: systemd marks it with $NOTIFY_SOCKET (Type=notify units) or
// $INVOCATION_ID. Started from a shell it fails with
// ERROR_FAILED_SERVICE_CONTROLLER_CONNECT, as on Windows. Otherwise it runs
// each table entry's main function in a thread of its own (argument count 1,
// the service's name) and, in the calling thread, turns signals into
// controls: SIGTERM and SIGINT into a stop, SIGHUP into an interrogation. The
// signal handlers only write the signal's number into a pipe (the self-pipe
// pattern); the dispatcher thread reads it and calls the service's handler.
// A stop is handed over once the service's last reported status accepts it
// (signals that come while it starts wait for that), and only once; a storm
// of signals collapses into one control per service. The dispatcher returns
// when every main function has returned; its signal handlers stay, so that a
// late signal cannot kill the process while it cleans up.
//
// SetServiceStatus sends systemd the state (sd_notify datagrams on
// $NOTIFY_SOCKET): READY=1 once every service runs, STOPPING=1 at the first
// stop, a STATUS= text always, EXTEND_TIMEOUT_USEC= from a pending state's
// wait hint.
#pragma once

#include <string>

#include "platform/service_control.h"
#include "platform/types.h"

namespace plat {

using LPSERVICE_MAIN_FUNCTIONW = void (*)(DWORD argc, WCHAR** argv);
using LPHANDLER_FUNCTION_EX = DWORD (*)(DWORD control, DWORD eventType, void* eventData,
                                        void* context);

struct SERVICE_TABLE_ENTRYW {
  const WCHAR* lpServiceName;
  LPSERVICE_MAIN_FUNCTIONW lpServiceProc;
};

// The table ends with an entry whose name is null. A second dispatcher in
// the same process fails with ERROR_SERVICE_ALREADY_RUNNING.
BOOL StartServiceCtrlDispatcherW(const SERVICE_TABLE_ENTRYW* table);
// For a service of the running dispatcher's table (ERROR_SERVICE_NOT_IN_EXE
// for another name; ERROR_FAILED_SERVICE_CONTROLLER_CONNECT without one).
SERVICE_STATUS_HANDLE RegisterServiceCtrlHandlerExW(const WCHAR* name, LPHANDLER_FUNCTION_EX handler,
                                                    void* context);
// ERROR_INVALID_HANDLE for an unknown handle, ERROR_INVALID_DATA for a state
// outside 1 to 7.
BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, const SERVICE_STATUS* status);

// A stand-in for the service manager in tests: while one is installed,
// RegisterServiceCtrlHandlerExW succeeds for any name without a dispatcher
// and hands the handler to the fake, and SetServiceStatus reports to it
// (nothing goes to systemd).
class ServiceManagerFake {
 public:
  virtual ~ServiceManagerFake() = default;
  virtual void Registered(const std::u16string& name, LPHANDLER_FUNCTION_EX handler, void* context) = 0;
  virtual void Reported(const std::u16string& name, const SERVICE_STATUS& status) = 0;
};
// Null removes the fake.
void InstallServiceManagerFake(ServiceManagerFake* fake);

namespace detail {
// For the service database: a service that runs in this process's
// dispatcher. False when it does not run here.
bool ServiceStatusInProcess(const std::u16string& name, SERVICE_STATUS* status);
// Calls its handler with the control (answer in *answer) and gives its last
// reported status.
bool ControlServiceInProcess(const std::u16string& name, DWORD control, DWORD* answer,
                             SERVICE_STATUS* status);
}  // namespace detail

}  // namespace plat
