// The service control manager's database: installing, reconfiguring and
// removing services. Each installed service is a record under
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\<name> in the registry
// store, as Windows keeps it, so installing a service that exists fails with
// ERROR_SERVICE_EXISTS and the installer reconfigures it instead.
//
// Every change of a record also writes the systemd unit exported from it
// (service_unit.h); deleting the service removes the unit. The account's
// password is never stored: systemd needs none.
//
// Manager and service handles live in the handle table; each call checks the
// access rights its handle was opened with (ERROR_ACCESS_DENIED). Who may
// change the database at all is decided by the permissions of the registry
// store and of the unit folder.
#pragma once

#include "platform/types.h"

namespace plat {

using SC_HANDLE = HANDLE;
using SERVICE_STATUS_HANDLE = HANDLE;

enum : DWORD {
  ERROR_CALL_NOT_IMPLEMENTED = 120,
  ERROR_INVALID_SERVICE_CONTROL = 1052,
  ERROR_SERVICE_REQUEST_TIMEOUT = 1053,
  ERROR_SERVICE_CANNOT_ACCEPT_CTRL = 1061,
  ERROR_SERVICE_NOT_ACTIVE = 1062,
  ERROR_FAILED_SERVICE_CONTROLLER_CONNECT = 1063,
  ERROR_SERVICE_SPECIFIC_ERROR = 1066,
  ERROR_SERVICE_NOT_IN_EXE = 1083,
  RPC_S_SERVER_UNAVAILABLE = 1722,
};

// Access rights.
enum : DWORD {
  DELETE = 0x10000,
  GENERIC_ALL = 0x10000000,
  GENERIC_EXECUTE = 0x20000000,
  GENERIC_WRITE = 0x40000000,
  GENERIC_READ = 0x80000000,
  SC_MANAGER_CONNECT = 0x0001,
  SC_MANAGER_CREATE_SERVICE = 0x0002,
  SC_MANAGER_ENUMERATE_SERVICE = 0x0004,
  SC_MANAGER_LOCK = 0x0008,
  SC_MANAGER_QUERY_LOCK_STATUS = 0x0010,
  SC_MANAGER_MODIFY_BOOT_CONFIG = 0x0020,
  SC_MANAGER_ALL_ACCESS = 0xF003F,
  SERVICE_QUERY_CONFIG = 0x0001,
  SERVICE_CHANGE_CONFIG = 0x0002,
  SERVICE_QUERY_STATUS = 0x0004,
  SERVICE_ENUMERATE_DEPENDENTS = 0x0008,
  SERVICE_START = 0x0010,
  SERVICE_STOP = 0x0020,
  SERVICE_PAUSE_CONTINUE = 0x0040,
  SERVICE_INTERROGATE = 0x0080,
  SERVICE_USER_DEFINED_CONTROL = 0x0100,
  SERVICE_ALL_ACCESS = 0xF01FF,
};

// Service types, start types, error control.
enum : DWORD {
  SERVICE_WIN32_OWN_PROCESS = 0x10,
  SERVICE_WIN32_SHARE_PROCESS = 0x20,
  SERVICE_WIN32 = 0x30,
  SERVICE_BOOT_START = 0,
  SERVICE_SYSTEM_START = 1,
  SERVICE_AUTO_START = 2,
  SERVICE_DEMAND_START = 3,
  SERVICE_DISABLED = 4,
  SERVICE_ERROR_IGNORE = 0,
  SERVICE_ERROR_NORMAL = 1,
  SERVICE_NO_CHANGE = 0xFFFFFFFF,
};

// States, controls and the controls a service accepts.
enum : DWORD {
  SERVICE_STOPPED = 1,
  SERVICE_START_PENDING = 2,
  SERVICE_STOP_PENDING = 3,
  SERVICE_RUNNING = 4,
  SERVICE_CONTINUE_PENDING = 5,
  SERVICE_PAUSE_PENDING = 6,
  SERVICE_PAUSED = 7,
  SERVICE_CONTROL_STOP = 1,
  SERVICE_CONTROL_PAUSE = 2,
  SERVICE_CONTROL_CONTINUE = 3,
  SERVICE_CONTROL_INTERROGATE = 4,
  SERVICE_CONTROL_SHUTDOWN = 5,
  SERVICE_ACCEPT_STOP = 0x1,
  SERVICE_ACCEPT_PAUSE_CONTINUE = 0x2,
  SERVICE_ACCEPT_SHUTDOWN = 0x4,
};

// Failure actions.
enum : DWORD {
  SC_ACTION_NONE = 0,
  SC_ACTION_RESTART = 1,
  SC_ACTION_REBOOT = 2,
  SC_ACTION_RUN_COMMAND = 3,
  SERVICE_CONFIG_DESCRIPTION = 1,
  SERVICE_CONFIG_FAILURE_ACTIONS = 2,
  SC_STATUS_PROCESS_INFO = 0,
};

struct SERVICE_STATUS {
  DWORD dwServiceType;
  DWORD dwCurrentState;
  DWORD dwControlsAccepted;
  DWORD dwWin32ExitCode;
  DWORD dwServiceSpecificExitCode;
  DWORD dwCheckPoint;
  DWORD dwWaitHint;
};

struct SERVICE_STATUS_PROCESS {
  DWORD dwServiceType;
  DWORD dwCurrentState;
  DWORD dwControlsAccepted;
  DWORD dwWin32ExitCode;
  DWORD dwServiceSpecificExitCode;
  DWORD dwCheckPoint;
  DWORD dwWaitHint;
  DWORD dwProcessId;
  DWORD dwServiceFlags;
};
static_assert(sizeof(SERVICE_STATUS_PROCESS) == 36);

struct SC_ACTION {
  DWORD Type;
  DWORD Delay;
};

struct SERVICE_DESCRIPTIONW {
  WCHAR* lpDescription;
};

struct SERVICE_FAILURE_ACTIONSW {
  DWORD dwResetPeriod;  // seconds
  WCHAR* lpRebootMsg;   // null: unchanged; empty: removed
  WCHAR* lpCommand;     // null: unchanged; empty: removed
  DWORD cActions;
  SC_ACTION* lpsaActions;  // null: actions and reset period unchanged
};

// Only the local machine's active database exists: a machine name other
// than null or empty gives RPC_S_SERVER_UNAVAILABLE, another database
// ERROR_DATABASE_DOES_NOT_EXIST.
SC_HANDLE OpenSCManagerW(const WCHAR* machine, const WCHAR* database, DWORD access);
BOOL CloseServiceHandle(SC_HANDLE handle);

// Names are 1 to 256 ASCII letters, digits, '_', '-' and '.', not starting
// with '.' (else ERROR_INVALID_NAME): they become file names of units. They
// compare without regard to case. Texts with line breaks are refused
// (ERROR_INVALID_PARAMETER), since each becomes one line of the unit.
SC_HANDLE CreateServiceW(SC_HANDLE manager, const WCHAR* name, const WCHAR* displayName,
                         DWORD access, DWORD serviceType, DWORD startType, DWORD errorControl,
                         const WCHAR* binaryPath, const WCHAR* loadOrderGroup, DWORD* tagId,
                         const WCHAR* dependencies, const WCHAR* account, const WCHAR* password);
SC_HANDLE OpenServiceW(SC_HANDLE manager, const WCHAR* name, DWORD access);
// Removes the record and the unit at once (Windows waits for the last
// handle; nothing here keeps a deleted service running).
BOOL DeleteService(SC_HANDLE service);
// SERVICE_NO_CHANGE and null leave a setting as it is.
BOOL ChangeServiceConfigW(SC_HANDLE service, DWORD serviceType, DWORD startType, DWORD errorControl,
                          const WCHAR* binaryPath, const WCHAR* loadOrderGroup, DWORD* tagId,
                          const WCHAR* dependencies, const WCHAR* account, const WCHAR* password,
                          const WCHAR* displayName);
BOOL ChangeServiceConfig2W(SC_HANDLE service, DWORD infoLevel, const void* info);
// The record's display name, or its key name from a display name. The size is
// in characters: room on entry, the length without the zero on return;
// ERROR_INSUFFICIENT_BUFFER when it does not fit.
BOOL GetServiceDisplayNameW(SC_HANDLE manager, const WCHAR* name, WCHAR* displayName, DWORD* size);
BOOL GetServiceKeyNameW(SC_HANDLE manager, const WCHAR* displayName, WCHAR* name, DWORD* size);

// Starting, controlling and querying go through the service dispatcher of
// this process when the service runs in it (service_dispatcher.h), else
// through systemctl when systemd runs and the caller is root; otherwise the
// service counts as not running (ERROR_SERVICE_NOT_ACTIVE, or
// ERROR_FAILED_SERVICE_CONTROLLER_CONNECT for a start).
BOOL StartServiceW(SC_HANDLE service, DWORD argc, const WCHAR** argv);
BOOL ControlService(SC_HANDLE service, DWORD control, SERVICE_STATUS* status);
BOOL QueryServiceStatusEx(SC_HANDLE service, DWORD infoLevel, BYTE* buffer, DWORD size,
                          DWORD* needed);

}  // namespace plat
