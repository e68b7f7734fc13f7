/*
 * Carries out the service manager calls on top of the registry and systemd: the registry holds a
 * service's record, and a unit file is generated from that record. A handle carries the rights
 * granted when it was opened; calls check them and then reopen the record by name. Calls that
 * change settings write the record first, export the unit from it and mark the handle, and closing
 * a marked handle makes systemd reload and enable or disable the unit. Control and status calls
 * try a service running in this process first and turn to systemctl otherwise.
 */
#include "platform/service_control.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/registry.h"
#include "platform/service_dispatcher.h"
#include "platform/service_unit.h"
#include "platform/win_error.h"

namespace plat {

namespace {

constexpr char16_t kServices[] = u"SYSTEM\\CurrentControlSet\\Services";

class ScManager : public KernelObject {
 public:
  explicit ScManager(DWORD a) : access(a) {}
  DWORD access;
};

// Holds the service's name rather than an open registry key, so each call sees the record as it is
// at that moment, even after a change or deletion through another handle. The changed flag belongs
// to this one handle, not to the service.
class ScService : public KernelObject {
 public:
  ScService(std::u16string n, DWORD a) : name(std::move(n)), access(a) {}
  std::u16string name;
  DWORD access;
  bool changed = false;  // systemd must read the unit again at close
};

// Adds the specific rights that the generic bits stand for, because later checks test specific
// bits only. Connect is granted whatever was asked, so a manager handle opened with access 0 can
// still open services.
DWORD ManagerRights(DWORD a) {
  if (a & GENERIC_READ) a |= SC_MANAGER_CONNECT | SC_MANAGER_ENUMERATE_SERVICE | SC_MANAGER_QUERY_LOCK_STATUS;
  if (a & GENERIC_WRITE) a |= SC_MANAGER_CREATE_SERVICE | SC_MANAGER_MODIFY_BOOT_CONFIG;
  if (a & GENERIC_EXECUTE) a |= SC_MANAGER_CONNECT | SC_MANAGER_LOCK;
  if (a & GENERIC_ALL) a |= SC_MANAGER_ALL_ACCESS;
  return a | SC_MANAGER_CONNECT;
}

// Expands generic bits like ManagerRights but adds no right of its own: a handle opened with
// access 0 passes no check that asks for a right.
DWORD ServiceRights(DWORD a) {
  if (a & GENERIC_READ)
    a |= SERVICE_QUERY_CONFIG | SERVICE_QUERY_STATUS | SERVICE_INTERROGATE | SERVICE_ENUMERATE_DEPENDENTS;
  if (a & GENERIC_WRITE) a |= SERVICE_CHANGE_CONFIG;
  if (a & GENERIC_EXECUTE)
    a |= SERVICE_START | SERVICE_STOP | SERVICE_PAUSE_CONTINUE | SERVICE_USER_DEFINED_CONTROL;
  if (a & GENERIC_ALL) a |= SERVICE_ALL_ACCESS;
  return a;
}

// Catches more than line breaks: any character below 0x20, tab included, and 0x7F count too. Null
// text passes, since callers use null for a setting that is not given.
bool HasLineBreak(const WCHAR* t) {
  for (; t && *t; ++t)
    if (*t < 0x20 || *t == 0x7F) return true;
  return false;
}

// The name becomes a registry key, a unit file name and a systemctl argument. Refusing the
// backslash keeps it a single key below the services key, and refusing a leading hyphen keeps it
// from looking like an option. Up to 256 characters are accepted.
bool ValidName(const WCHAR* name) {
  if (!name || !*name || name[0] == u'.' || name[0] == u'-') return false;
  size_t n = 0;
  for (; name[n]; ++n) {
    const char16_t c = name[n];
    const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                    (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.';
    if (!ok) return false;
  }
  return n <= 256;
}

std::u16string RecordPath(const std::u16string& name) { return std::u16string(kServices) + u"\\" + name; }

// The registry calls return their error and leave the last error alone, so it has to be set here.
// The result is false, ready to be returned as a BOOL.
bool FailWith(LSTATUS status) { return Fail(static_cast<DWORD>(status)); }

// An open registry key closed at scope end.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // Use this for one open per object: a second open would overwrite the handle, and the destructor
  // would close only the newer one.
  HKEY* Out() { return &key_; }
  HKEY Get() const { return key_; }

  LSTATUS SetDword(const char16_t* name, DWORD v) {
    return RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
  }
  // The stored size is in bytes and includes the closing zero: "abc" takes (3 + 1) * 2 = 8 bytes.
  LSTATUS SetText(const char16_t* name, const std::u16string& v, DWORD type = REG_SZ) {
    return RegSetValueExW(key_, name, 0, type, reinterpret_cast<const BYTE*>(v.c_str()),
                          static_cast<DWORD>((v.size() + 1) * 2));
  }
  LSTATUS SetBytes(const char16_t* name, const std::vector<BYTE>& v, DWORD type) {
    return RegSetValueExW(key_, name, 0, type, v.data(), static_cast<DWORD>(v.size()));
  }
  // Asks for the size first, then for the data. If the value grows between the two calls, the
  // second fails and so does the read; if it shrinks, the last resize cuts the buffer to the size
  // actually returned.
  bool Read(const char16_t* name, std::vector<BYTE>* bytes, DWORD* type = nullptr) const {
    DWORD size = 0, t = 0;
    if (RegQueryValueExW(key_, name, nullptr, &t, nullptr, &size) != 0) return false;
    bytes->resize(size);
    if (RegQueryValueExW(key_, name, nullptr, &t, bytes->data(), &size) != 0) return false;
    bytes->resize(size);
    if (type) *type = t;
    return true;
  }
  // Leaves *v untouched when the value is missing or has another type or size. Callers rely on
  // this by setting a default before the call.
  bool ReadDword(const char16_t* name, DWORD* v) const {
    std::vector<BYTE> b;
    DWORD t = 0;
    if (!Read(name, &b, &t) || t != REG_DWORD || b.size() != 4) return false;
    std::memcpy(v, b.data(), 4);
    return true;
  }
  // Returns an empty string for a missing value, so callers cannot tell missing from empty and
  // treat both alike. The type is not checked, an odd last byte is dropped, and closing zeros are
  // removed whether one, several or none were stored.
  std::u16string ReadText(const char16_t* name) const {
    std::vector<BYTE> b;
    if (!Read(name, &b)) return {};
    std::u16string s(b.size() / 2, u'\0');
    std::memcpy(s.data(), b.data(), s.size() * 2);
    while (!s.empty() && s.back() == 0) s.pop_back();
    return s;
  }

 private:
  HKEY key_ = nullptr;
};

// Opens a service's record; a key without a "Type" value is no service
// (another program may have made a parameter key below the name).
DWORD OpenRecord(const std::u16string& name, REGSAM access, Key* key) {
  // Query access is added whatever the caller asks for, because the "Type" value must be read
  // below. The function returns the error without setting the last error, so each caller can
  // translate it first. The key may be open even when an error is returned; its destructor closes
  // it.
  const LSTATUS s = RegOpenKeyExW(HKEY_LOCAL_MACHINE, RecordPath(name).c_str(), 0, access | KEY_QUERY_VALUE,
                                  key->Out());
  if (s == static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND)) return ERROR_SERVICE_DOES_NOT_EXIST;
  if (s != 0) return static_cast<DWORD>(s);
  DWORD type = 0;
  return key->ReadDword(u"Type", &type) ? DWORD{0} : DWORD{ERROR_SERVICE_DOES_NOT_EXIST};
}

// Failure actions as stored: reset period, reboot-message and command flags,
// count, actions flag, then the actions (type, delay), all 32-bit.
struct StoredActions {
  DWORD resetPeriod = 0;
  std::vector<SC_ACTION> actions;
};

StoredActions ReadActions(const Key& key) {
  StoredActions out;
  std::vector<BYTE> b;
  // A value shorter than the five-number head (5 * 4 = 20 bytes) counts as no actions at all.
  if (!key.Read(u"FailureActions", &b) || b.size() < 20) return out;
  DWORD head[5];
  std::memcpy(head, b.data(), 20);
  out.resetPeriod = head[0];
  // The stored count is limited by the bytes that are there. A 36-byte value that claims 5 actions
  // yields (36 - 20) / 8 = 2, so the copy stays inside the buffer.
  const size_t count = std::min<size_t>(head[3], (b.size() - 20) / sizeof(SC_ACTION));
  out.actions.resize(count);
  if (count) std::memcpy(out.actions.data(), b.data() + 20, count * sizeof(SC_ACTION));
  return out;
}

// Builds the layout that ReadActions takes apart: two actions give 20 + 2 * 8 = 36 bytes. With a
// count of 0 only the head is stored and the actions pointer is not used.
std::vector<BYTE> StoreActions(DWORD resetPeriod, const SC_ACTION* actions, DWORD count) {
  const DWORD head[5] = {resetPeriod, 0, 0, count, 1};
  std::vector<BYTE> b(20 + size_t{count} * sizeof(SC_ACTION));
  std::memcpy(b.data(), head, 20);
  if (count) std::memcpy(b.data() + 20, actions, size_t{count} * sizeof(SC_ACTION));
  return b;
}

// The unit as the record describes it now.
bool UnitOfRecord(const std::u16string& name, std::string* text) {
  Key key;
  const DWORD e = OpenRecord(name, KEY_READ, &key);
  if (e) return Fail(e);
  ServiceUnitRecord r;
  r.name = name;
  r.displayName = key.ReadText(u"DisplayName");
  r.imagePath = key.ReadText(u"ImagePath");
  r.account = key.ReadText(u"ObjectName");
  key.ReadDword(u"Start", &r.startType);
  // The first restart action in the list decides, wherever it stands, and gives the delay; other
  // kinds of action and later restarts do not reach the unit.
  for (const SC_ACTION& a : ReadActions(key).actions) {
    if (a.Type == SC_ACTION_RESTART) {
      r.restart = true;
      r.restartDelayMs = a.Delay;
      break;
    }
  }
  return ServiceUnitText(r, text);
}

// Reads the record back instead of taking the caller's arguments, so settings the caller left
// unchanged are in the unit too. Call it only after the registry writes are done.
bool ExportUnit(const std::u16string& name) {
  std::string text;
  return UnitOfRecord(name, &text) && WriteServiceUnit(name, text);
}

// Every bit in the wanted right must be present, not just one of them. The returned pointer shares
// ownership, so the object lives until the call ends even if the handle is closed meanwhile.
std::shared_ptr<ScService> ServiceWith(SC_HANDLE handle, DWORD right) {
  auto service = ReferenceHandleAs<ScService>(handle);
  if (service && (service->access & right) != right) {
    Fail(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return service;
}

std::shared_ptr<ScManager> ManagerWith(SC_HANDLE handle, DWORD right) {
  auto manager = ReferenceHandleAs<ScManager>(handle);
  if (manager && (manager->access & right) != right) {
    Fail(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return manager;
}

// Writes the settings that CreateServiceW and ChangeServiceConfigW share.
LSTATUS WriteConfig(Key& key, DWORD type, DWORD start, DWORD errorControl, const WCHAR* path,
                    const WCHAR* group, const WCHAR* dependencies, const WCHAR* account,
                    const WCHAR* displayName) {
  // The first error stops all later writes, but values written before it stay. SERVICE_NO_CHANGE
  // or a null pointer leaves the stored value as it is.
  LSTATUS s = 0;
  if (type != SERVICE_NO_CHANGE && !s) s = key.SetDword(u"Type", type);
  if (start != SERVICE_NO_CHANGE && !s) s = key.SetDword(u"Start", start);
  if (errorControl != SERVICE_NO_CHANGE && !s) s = key.SetDword(u"ErrorControl", errorControl);
  if (path && !s) s = key.SetText(u"ImagePath", path, REG_EXPAND_SZ);
  if (group && !s) s = key.SetText(u"Group", group);
  if (dependencies && !s) {
    // The list is a row of zero-terminated names closed by an empty one. The loop below steps from
    // name to name until it stands on the last zero: for "A", "B" it stops at index 4, and 5
    // characters or 10 bytes are stored, final zero included.
    const WCHAR* end = dependencies;
    while (*end) end += std::char_traits<char16_t>::length(end) + 1;
    std::vector<BYTE> list(reinterpret_cast<const BYTE*>(dependencies),
                           reinterpret_cast<const BYTE*>(end + 1));
    s = key.SetBytes(u"DependOnService", list, REG_MULTI_SZ);
  }
  if (account && !s) s = key.SetText(u"ObjectName", account);
  if (displayName && !s) s = key.SetText(u"DisplayName", displayName);
  return s;
}

bool TextsFit(std::initializer_list<const WCHAR*> texts) {
  for (const WCHAR* t : texts)
    if (HasLineBreak(t)) return false;
  return true;
}

}  // namespace

SC_HANDLE OpenSCManagerW(const WCHAR* machine, const WCHAR* database, DWORD access) {
  // Only the local machine can be managed, so any machine name, even this machine's own, is
  // answered as unreachable.
  if (machine && *machine) {
    Fail(RPC_S_SERVER_UNAVAILABLE);
    return nullptr;
  }
  if (database && *database && std::u16string(database) != u"ServicesActive") {
    Fail(ERROR_DATABASE_DOES_NOT_EXIST);
    return nullptr;
  }
  return InsertHandle(std::make_shared<ScManager>(ManagerRights(access)));
}

BOOL CloseServiceHandle(SC_HANDLE handle) {
  auto object = ReferenceHandle(handle);
  auto service = std::dynamic_pointer_cast<ScService>(object);
  // Other kinds of handle are refused here, so this call cannot close a registry key or an event
  // by mistake.
  if (!service && !std::dynamic_pointer_cast<ScManager>(object)) return Fail(ERROR_INVALID_HANDLE);
  if (service && service->changed && SystemdManagesUnits()) {
    // systemd learns of the exported unit and of its start type now.
    Key key;
    DWORD start = SERVICE_DEMAND_START;
    // If the record cannot be read, the start type stays at demand start and the unit is disabled
    // rather than enabled.
    if (OpenRecord(service->name, KEY_READ, &key) == 0) key.ReadDword(u"Start", &start);
    const std::string unit = ServiceUnitFileName(service->name);
    // The reload comes first so that systemd has read the new unit before it is enabled or
    // disabled. Results are ignored: the handle is closed whether or not systemctl succeeds.
    RunSystemctl({"daemon-reload"});
    RunSystemctl({start == SERVICE_AUTO_START ? "enable" : "disable", "--", unit});
  }
  return CloseHandle(handle);
}

SC_HANDLE CreateServiceW(SC_HANDLE manager, const WCHAR* name, const WCHAR* displayName,
                         DWORD access, DWORD serviceType, DWORD startType, DWORD errorControl,
                         const WCHAR* binaryPath, const WCHAR* loadOrderGroup, DWORD* tagId,
                         const WCHAR* dependencies, const WCHAR* account, const WCHAR*) {
  if (!ManagerWith(manager, SC_MANAGER_CREATE_SERVICE)) return nullptr;
  if (!ValidName(name)) {
    Fail(ERROR_INVALID_NAME);
    return nullptr;
  }
  if (!binaryPath || !*binaryPath || !TextsFit({displayName, binaryPath, loadOrderGroup, account})) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  {
    // This key lives in its own block, so it is closed before the record is created. A leftover
    // key without "Type" reads as no service and does not block creation; any other error is
    // passed on.
    Key existing;
    const DWORD e = OpenRecord(name, KEY_READ, &existing);
    if (e == 0 || e != ERROR_SERVICE_DOES_NOT_EXIST) {
      Fail(e == 0 ? ERROR_SERVICE_EXISTS : e);
      return nullptr;
    }
  }
  Key key;
  LSTATUS s = RegCreateKeyExW(HKEY_LOCAL_MACHINE, RecordPath(name).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, key.Out(), nullptr);
  if (s == 0)
    s = WriteConfig(key, serviceType, startType, errorControl, binaryPath, loadOrderGroup,
                    dependencies, account ? account : u"LocalSystem",
                    displayName ? displayName : name);
  if (s != 0 || !ExportUnit(name)) {
    // The error is saved before the clean-up and set again after it, so that the caller sees the
    // cause of the failure.
    const DWORD e = s != 0 ? static_cast<DWORD>(s) : GetLastError();
    // Without its type the key is no service: a half-made record does not
    // count as installed.
    if (key.Get()) RegDeleteValueW(key.Get(), u"Type");
    Fail(e);
    return nullptr;
  }
  if (tagId) *tagId = 0;
  auto service = std::make_shared<ScService>(name, ServiceRights(access));
  // A new service counts as changed, so systemd hears of it when this handle is closed, even if no
  // other setting is made.
  service->changed = true;
  return InsertHandle(service);
}

SC_HANDLE OpenServiceW(SC_HANDLE manager, const WCHAR* name, DWORD access) {
  if (!ManagerWith(manager, SC_MANAGER_CONNECT)) return nullptr;
  if (!ValidName(name)) {
    Fail(ERROR_INVALID_NAME);
    return nullptr;
  }
  Key key;
  const DWORD e = OpenRecord(name, KEY_READ, &key);
  if (e) {
    Fail(e);
    return nullptr;
  }
  return InsertHandle(std::make_shared<ScService>(name, ServiceRights(access)));
}

BOOL DeleteService(SC_HANDLE handle) {
  auto service = ServiceWith(handle, DELETE);
  if (!service) return FALSE;
  Key services;
  LSTATUS s = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kServices, 0, KEY_ALL_ACCESS, services.Out());
  if (s != 0) return FailWith(s);
  {
    Key key;
    const DWORD e = OpenRecord(service->name, KEY_READ, &key);
    // The handle was valid when opened, so a missing record now means that the service was deleted
    // in the meantime, and the caller gets the error for that case.
    if (e) return Fail(e == ERROR_SERVICE_DOES_NOT_EXIST ? ERROR_SERVICE_MARKED_FOR_DELETE : e);
  }
  const std::string unit = ServiceUnitFileName(service->name);
  // Disabling has to come before the unit file is removed, because systemctl reads the file's
  // install section to find the links to take away.
  if (SystemdManagesUnits()) RunSystemctl({"disable", "--", unit});
  // The record goes with everything below it (parameters, event sources of
  // its own), deepest keys first.
  std::vector<std::u16string> pending{service->name}, order;
  // Each path is added to the order before its children are found, so a parent always stands
  // before everything below it. For svc with svc\P and svc\P\Q the order is just that, and walking
  // it backwards deletes svc\P\Q first. This matters because RegDeleteKeyW refuses a key that
  // still has subkeys.
  while (!pending.empty()) {
    std::u16string path = pending.back();
    pending.pop_back();
    order.push_back(path);
    Key k;
    // A key that cannot be opened is not searched for children but stays in the order, so its
    // deletion is still tried below.
    if (RegOpenKeyExW(services.Get(), path.c_str(), 0, KEY_READ, k.Out()) != 0) continue;
    for (DWORD i = 0;; ++i) {
      WCHAR child[260];
      DWORD length = 260;
      if (RegEnumKeyExW(k.Get(), i, child, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
      pending.push_back(path + u"\\" + std::u16string(child, length));
    }
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    s = RegDeleteKeyW(services.Get(), it->c_str());
    if (s != 0) return FailWith(s);
  }
  if (!RemoveServiceUnit(service->name)) return FALSE;
  // Clearing the flag keeps CloseServiceHandle from enabling or disabling a unit that has just
  // been removed; the reload it would have caused is done here.
  service->changed = false;
  if (SystemdManagesUnits()) RunSystemctl({"daemon-reload"});
  return TRUE;
}

BOOL ChangeServiceConfigW(SC_HANDLE handle, DWORD serviceType, DWORD startType, DWORD errorControl,
                          const WCHAR* binaryPath, const WCHAR* loadOrderGroup, DWORD* tagId,
                          const WCHAR* dependencies, const WCHAR* account, const WCHAR*,
                          const WCHAR* displayName) {
  auto service = ServiceWith(handle, SERVICE_CHANGE_CONFIG);
  if (!service) return FALSE;
  // A null path means no change, but an empty one is an error, since a service needs a program to
  // run.
  if ((binaryPath && !*binaryPath) ||
      !TextsFit({displayName, binaryPath, loadOrderGroup, account}))
    return Fail(ERROR_INVALID_PARAMETER);
  Key key;
  const DWORD e = OpenRecord(service->name, KEY_ALL_ACCESS, &key);
  if (e) return Fail(e);
  const LSTATUS s = WriteConfig(key, serviceType, startType, errorControl, binaryPath,
                                loadOrderGroup, dependencies, account, displayName);
  if (s != 0) return FailWith(s);
  if (tagId) *tagId = 0;
  // Set before the export, so closing the handle makes systemd reload even when the export reports
  // a failure.
  service->changed = true;
  return ExportUnit(service->name);
}

BOOL ChangeServiceConfig2W(SC_HANDLE handle, DWORD level, const void* info) {
  if (!info) return Fail(ERROR_INVALID_PARAMETER);
  // The rights are collected before the handle is looked up: a list with a restart action needs
  // both change-config and start, while any other list needs change-config alone.
  DWORD right = SERVICE_CHANGE_CONFIG;
  if (level == SERVICE_CONFIG_FAILURE_ACTIONS) {
    // A restart action needs the right to start the service, as on Windows.
    const auto* fa = static_cast<const SERVICE_FAILURE_ACTIONSW*>(info);
    for (DWORD i = 0; fa->lpsaActions && i < fa->cActions; ++i)
      if (fa->lpsaActions[i].Type == SC_ACTION_RESTART) right |= SERVICE_START;
  } else if (level != SERVICE_CONFIG_DESCRIPTION) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  auto service = ServiceWith(handle, right);
  if (!service) return FALSE;
  Key key;
  const DWORD e = OpenRecord(service->name, KEY_ALL_ACCESS, &key);
  if (e) return Fail(e);

  // A text: null leaves it, empty removes it.
  auto setText = [&](const char16_t* value, const WCHAR* text) -> LSTATUS {
    if (!text) return 0;
    if (!*text) {
      const LSTATUS d = RegDeleteValueW(key.Get(), value);
      // Removing a text that was never stored counts as success, so clearing a setting twice does
      // no harm.
      return d == static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND) ? 0 : d;
    }
    return key.SetText(value, text);
  };
  LSTATUS s = 0;
  if (level == SERVICE_CONFIG_DESCRIPTION) {
    s = setText(u"Description", static_cast<const SERVICE_DESCRIPTIONW*>(info)->lpDescription);
  } else {
    const auto* fa = static_cast<const SERVICE_FAILURE_ACTIONSW*>(info);
    // A null action list leaves the stored actions and their reset period alone, while a list with
    // count 0 replaces them with an empty one.
    if (fa->lpsaActions) s = key.SetBytes(u"FailureActions", StoreActions(fa->dwResetPeriod, fa->lpsaActions, fa->cActions), REG_BINARY);
    if (!s) s = setText(u"RebootMessage", fa->lpRebootMsg);
    if (!s) s = setText(u"FailureCommand", fa->lpCommand);
  }
  if (s != 0) return FailWith(s);
  service->changed = true;
  return ExportUnit(service->name);
}

namespace {

BOOL CopyOut(const std::u16string& text, WCHAR* buffer, DWORD* size) {
  if (!size) return Fail(ERROR_INVALID_PARAMETER);
  // The room is saved before *size is overwritten with the text's length, which does not count the
  // closing zero. A three-character name needs room for 4: with 3 the call fails and reports 3, so
  // a caller must add one before trying again.
  const DWORD room = *size;
  *size = static_cast<DWORD>(text.size());
  if (!buffer || room <= text.size()) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(buffer, text.c_str(), (text.size() + 1) * 2);
  return TRUE;
}

}  // namespace

BOOL GetServiceDisplayNameW(SC_HANDLE manager, const WCHAR* name, WCHAR* displayName, DWORD* size) {
  if (!ManagerWith(manager, SC_MANAGER_CONNECT)) return FALSE;
  if (!ValidName(name)) return Fail(ERROR_INVALID_NAME);
  Key key;
  const DWORD e = OpenRecord(name, KEY_READ, &key);
  if (e) return Fail(e);
  std::u16string shown = key.ReadText(u"DisplayName");
  // A service without a display name is shown under its own name, and GetServiceKeyNameW applies
  // the same rule in the other direction.
  return CopyOut(shown.empty() ? std::u16string(name) : shown, displayName, size);
}

BOOL GetServiceKeyNameW(SC_HANDLE manager, const WCHAR* displayName, WCHAR* name, DWORD* size) {
  if (!ManagerWith(manager, SC_MANAGER_CONNECT)) return FALSE;
  if (!displayName) return Fail(ERROR_INVALID_PARAMETER);
  Key services;
  const LSTATUS s = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kServices, 0, KEY_READ, services.Out());
  if (s != 0) return Fail(ERROR_SERVICE_DOES_NOT_EXIST);
  const std::u16string wanted = displayName;
  // Folds only A to Z, so other letters, accented ones included, must match exactly.
  auto lower = [](std::u16string t) {
    for (char16_t& c : t)
      if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    return t;
  };
  for (DWORD i = 0;; ++i) {
    WCHAR child[260];
    DWORD length = 260;
    if (RegEnumKeyExW(services.Get(), i, child, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
    const std::u16string candidate(child, length);
    Key key;
    // Keys below the services key that hold no service record are skipped. Subkeys come in name
    // order, so when two services share a display name, the first by key name is returned.
    if (OpenRecord(candidate, KEY_READ, &key) != 0) continue;
    std::u16string shown = key.ReadText(u"DisplayName");
    if (shown.empty()) shown = candidate;
    if (lower(shown) == lower(wanted)) return CopyOut(candidate, name, size);
  }
  return Fail(ERROR_SERVICE_DOES_NOT_EXIST);
}

BOOL StartServiceW(SC_HANDLE handle, DWORD, const WCHAR**) {
  auto service = ServiceWith(handle, SERVICE_START);
  if (!service) return FALSE;
  if (!SystemdManagesUnits()) return Fail(ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
  // Any non-zero result from systemctl is reported as a timeout, whatever the actual cause was.
  if (RunSystemctl({"start", "--", ServiceUnitFileName(service->name)}) != 0)
    return Fail(ERROR_SERVICE_REQUEST_TIMEOUT);
  return TRUE;
}

BOOL ControlService(SC_HANDLE handle, DWORD control, SERVICE_STATUS* status) {
  DWORD right;
  switch (control) {
    case SERVICE_CONTROL_STOP: right = SERVICE_STOP; break;
    case SERVICE_CONTROL_PAUSE:
    case SERVICE_CONTROL_CONTINUE: right = SERVICE_PAUSE_CONTINUE; break;
    case SERVICE_CONTROL_INTERROGATE: right = SERVICE_INTERROGATE; break;
    default:
      // Codes 128 to 255 are left to the service's own use and need their own right; any other
      // code not listed above is refused before the handle is looked at.
      if (control < 128 || control > 255) return Fail(ERROR_INVALID_SERVICE_CONTROL);
      right = SERVICE_USER_DEFINED_CONTROL;
  }
  if (!status) return Fail(ERROR_INVALID_PARAMETER);
  auto service = ServiceWith(handle, right);
  if (!service) return FALSE;
  DWORD answer = 0;
  // When this returns true, the service runs in this process and its answer is final: 0 is
  // success, anything else becomes the last error. Only on false is systemd asked.
  if (detail::ControlServiceInProcess(service->name, control, &answer, status))
    return answer == 0 ? TRUE : Fail(answer);
  if (!SystemdManagesUnits()) return Fail(ERROR_SERVICE_NOT_ACTIVE);
  const std::string unit = ServiceUnitFileName(service->name);
  // Through systemd only stop and interrogate can be expressed; pause, continue and user-defined
  // codes end in ERROR_NOT_SUPPORTED. Interrogate sends HUP to the unit, and if systemctl succeeds
  // the service is reported as running.
  int result = -1;
  if (control == SERVICE_CONTROL_STOP)
    result = RunSystemctl({"stop", "--", unit});
  else if (control == SERVICE_CONTROL_INTERROGATE)
    result = RunSystemctl({"kill", "--signal=HUP", "--", unit});
  else
    return Fail(ERROR_NOT_SUPPORTED);
  if (result != 0) return Fail(ERROR_SERVICE_NOT_ACTIVE);
  *status = SERVICE_STATUS{SERVICE_WIN32_OWN_PROCESS,
                           control == SERVICE_CONTROL_STOP ? SERVICE_STOPPED : SERVICE_RUNNING, 0, 0, 0,
                           0, 0};
  return TRUE;
}

BOOL QueryServiceStatusEx(SC_HANDLE handle, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
  if (level != SC_STATUS_PROCESS_INFO) return Fail(ERROR_INVALID_PARAMETER);
  auto service = ServiceWith(handle, SERVICE_QUERY_STATUS);
  if (!service) return FALSE;
  // Set before the buffer is checked, so a caller can pass a null buffer first to learn the size.
  if (needed) *needed = sizeof(SERVICE_STATUS_PROCESS);
  if (!buffer || size < sizeof(SERVICE_STATUS_PROCESS)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  SERVICE_STATUS_PROCESS out{};
  SERVICE_STATUS here;
  out.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  out.dwCurrentState = SERVICE_STOPPED;
  if (detail::ServiceStatusInProcess(service->name, &here)) {
    // SERVICE_STATUS has the same fields in the same order as the start of SERVICE_STATUS_PROCESS,
    // so one copy fills them. It also overwrites the type and the stopped state set above as
    // defaults.
    std::memcpy(&out, &here, sizeof here);
    out.dwProcessId = static_cast<DWORD>(getpid());
  } else if (SystemdManagesUnits() &&
             RunSystemctl({"is-active", "--quiet", "--", ServiceUnitFileName(service->name)}) == 0) {
    // systemctl only tells active from not active, so running and stopped are the only states
    // reported this way, and the process id stays 0.
    out.dwCurrentState = SERVICE_RUNNING;
    out.dwControlsAccepted = SERVICE_ACCEPT_STOP;
  }
  std::memcpy(buffer, &out, sizeof out);
  return TRUE;
}

}  // namespace plat
