/*
 * Answers the registry calls from the process's two hives. A call turns its handle into an open
 * key, makes its argument and access checks, and then runs a lambda through the hive's Read or
 * Modify. The lambda looks the key up again from the root, so a key removed since it was opened
 * gives ERROR_KEY_DELETED. Lambdas that change the tree list their changes, and by that list
 * Modify saves and wakes watchers. Waits are tied to the address of the open key object, through
 * which RegCloseKey ends them before it closes the handle.
 */
#include "platform/registry.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/reg_hive.h"
#include "platform/reg_text.h"
#include "platform/win_error.h"

namespace plat {
namespace {

using Path = std::vector<std::u16string>;

// The view flags steer TargetPath and are not rights, so NormaliseAccess strips them before a key
// stores its access.
constexpr REGSAM kViewBits = KEY_WOW64_32KEY | KEY_WOW64_64KEY;
// Generic rights a caller may ask for, and the key rights they stand for.
constexpr REGSAM kGenericRead = 0x80000000u;
constexpr REGSAM kGenericWrite = 0x40000000u;
constexpr REGSAM kGenericExecute = 0x20000000u;
constexpr REGSAM kGenericAll = 0x10000000u;
constexpr REGSAM kMaximumAllowed = 0x02000000u;

// An open key: its hive, its path there (views already applied) and the
// rights it was opened with. The path is looked up on every call, so a key
// deleted meanwhile is noticed.
class RegKey : public KernelObject {
 public:
  RegKey(RegHive* h, Path p, REGSAM a) : hive(h), path(std::move(p)), access(a) {}
  RegHive* const hive;
  const Path path;
  const REGSAM access;
  bool closed = false;  // guarded by the hive's lock; ends waits and notifications
};

// The predefined keys live as long as the process.
std::shared_ptr<RegKey> RootKey(HKEY key) {
  // RegCloseKey returns early for these two, so their closed flag stays false and no close ends a
  // wait on them.
  static auto machine = std::make_shared<RegKey>(&RegHive::Machine(), Path{}, KEY_ALL_ACCESS);
  static auto user = std::make_shared<RegKey>(&RegHive::User(), Path{}, KEY_ALL_ACCESS);
  if (key == HKEY_LOCAL_MACHINE) return machine;
  if (key == HKEY_CURRENT_USER) return user;
  return nullptr;
}

// The key behind a handle; the last error is left as the caller had it.
std::shared_ptr<RegKey> Resolve(HKEY key) {
  if (auto root = RootKey(key)) return root;
  DWORD saved = GetLastError();
  // A handle to another kind of object fails the cast and gives null, which callers report as
  // ERROR_INVALID_HANDLE. The shared pointer keeps the key alive for the whole call, even if
  // another thread closes the handle meanwhile.
  auto object = std::dynamic_pointer_cast<RegKey>(ReferenceHandle(key));
  SetLastError(saved);
  return object;
}

// Reduces a requested mask to plain key rights, so that Allows can compare bits directly. For
// example, kGenericRead | KEY_WOW64_32KEY becomes KEY_READ, and kMaximumAllowed is granted as
// KEY_ALL_ACCESS.
REGSAM NormaliseAccess(REGSAM access) {
  REGSAM rights = access & ~(kViewBits | kGenericRead | kGenericWrite | kGenericExecute |
                             kGenericAll | kMaximumAllowed);
  if (access & (kGenericRead | kGenericExecute)) rights |= KEY_READ;
  if (access & kGenericWrite) rights |= KEY_WRITE;
  if (access & (kGenericAll | kMaximumAllowed)) rights |= KEY_ALL_ACCESS;
  return rights;
}

// Every bit of the asked rights must be present; sharing some of them is not enough.
bool Allows(const RegKey& key, REGSAM rights) { return (key.access & rights) == rights; }

size_t Length(const WCHAR* text) { return text ? std::char_traits<char16_t>::length(text) : 0; }

// Splits "A\B\C" into names. One trailing backslash is allowed; a leading
// one or an empty name in between is not.
DWORD SplitPath(const WCHAR* subKey, Path* parts) {
  // Names are appended to what parts already holds, so callers can start from the base key's path.
  // A null subkey counts as empty and adds nothing.
  std::u16string_view rest(subKey ? subKey : u"");
  if (!rest.empty() && rest.back() == u'\\') rest.remove_suffix(1);
  while (!rest.empty()) {
    size_t cut = rest.find(u'\\');
    std::u16string_view part = rest.substr(0, cut);
    if (part.empty()) return ERROR_BAD_PATHNAME;
    parts->emplace_back(part);
    rest = cut == std::u16string_view::npos ? std::u16string_view() : rest.substr(cut + 1);
    // One trailing backslash is already gone, so nothing left after a separator means the text
    // ended in two. Without this test the loop would simply end and accept it.
    if (cut != std::u16string_view::npos && rest.empty()) return ERROR_BAD_PATHNAME;
  }
  return 0;
}

// A name a new key may take: at most 255 units, no control characters (the
// hive file is line based) and no lone surrogates.
bool ValidNewKeyName(const std::u16string& name) {
  if (name.size() > kRegMaxKeyNameLength) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char16_t c = name[i];
    if (c < 0x20) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate must be followed by a low one; the index then skips the low half, which
      // would otherwise be taken for a lone surrogate.
      if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

// The full path of a subkey, with the 32-bit view applied: on the machine
// hive SOFTWARE\X becomes SOFTWARE\WOW6432Node\X.
DWORD TargetPath(const RegKey& base, const WCHAR* subKey, REGSAM access, Path* path) {
  // The two view flags contradict each other, so asking for both is an error.
  if ((access & kViewBits) == kViewBits) return ERROR_INVALID_PARAMETER;
  *path = base.path;
  if (DWORD err = SplitPath(subKey, path)) return err;
  // The test runs on the full path from the hive's root, whichever part came from the base. From
  // the root, Software\Foo becomes Software\WOW6432Node\Foo, and a path already below WOW6432Node
  // is left alone, so passing the flag again at each level does not insert the node twice.
  if ((access & KEY_WOW64_32KEY) && base.hive == &RegHive::Machine() && !path->empty() &&
      regtext::NamesEqual((*path)[0], u"SOFTWARE") &&
      !(path->size() >= 2 && regtext::NamesEqual((*path)[1], u"WOW6432Node"))) {
    path->insert(path->begin() + 1, u"WOW6432Node");
  }
  return 0;
}

// The new key stores its final path, so later calls on the handle reach the same view without a
// flag.
LSTATUS NewHandle(const RegKey& base, Path path, REGSAM access, HKEY* result) {
  HANDLE h =
      InsertHandle(std::make_shared<RegKey>(base.hive, std::move(path), NormaliseAccess(access)));
  if (h == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
  *result = h;
  return 0;
}

// Copies a name with its zero into a caller's buffer of *length units.
LSTATUS CopyName(const std::u16string& name, WCHAR* buffer, DWORD* length) {
  if (buffer == nullptr || length == nullptr) return ERROR_INVALID_PARAMETER;
  // Equality is too small because the zero needs a unit as well: a name of 3 units needs *length
  // of at least 4, and *length becomes 3 on success. When the buffer is too small, *length keeps
  // the caller's number.
  if (*length <= name.size()) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.data(), name.size() * sizeof(WCHAR));
  buffer[name.size()] = 0;
  *length = static_cast<DWORD>(name.size());
  return 0;
}

// Reports a value's type and bytes the way RegQueryValueExW does.
LSTATUS CopyValue(const RegValue& value, DWORD* type, BYTE* data, DWORD* size) {
  if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
  // The type is reported even when the data turns out not to fit.
  if (type) *type = value.type;
  DWORD needed = static_cast<DWORD>(value.data.size());
  if (data != nullptr) {
    // With 10 bytes stored and room for 4, nothing is copied, *size becomes 10 and the caller can
    // retry. A null data pointer skips this and succeeds with just the size, which is the usual
    // way to ask for it.
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (needed) std::memcpy(data, value.data.data(), needed);
  }
  if (size) *size = needed;
  return 0;
}

// Runs a call's body; memory running out becomes ERROR_NOT_ENOUGH_MEMORY
// rather than an exception leaving the platform layer.
template <class F>
LSTATUS NoThrow(F&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return ERROR_NOT_ENOUGH_MEMORY;
  }
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, const WCHAR* subKey, DWORD /*options*/, REGSAM access,
                      HKEY* result) {
  return NoThrow([&]() -> LSTATUS {
    // The result is cleared before the later checks can fail, so a failed open does not leave an
    // old handle value behind.
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto base = Resolve(key);
    if (!base) return ERROR_INVALID_HANDLE;
    Path path;
    if (DWORD err = TargetPath(*base, subKey, access, &path)) return err;
    DWORD err = base->hive->Read([&](const RegKeyNode& root) -> DWORD {
      // The two lookups separate a base key that has vanished from a subkey that does not exist.
      if (root.Find(base->path) == nullptr) return ERROR_KEY_DELETED;
      return root.Find(path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    if (err) return err;
    return NewHandle(*base, std::move(path), access, result);
  });
}

LSTATUS RegCreateKeyExW(HKEY key, const WCHAR* subKey, DWORD /*reserved*/, WCHAR* /*keyClass*/,
                        DWORD options, REGSAM access, const void* /*security*/, HKEY* result,
                        DWORD* disposition) {
  return NoThrow([&]() -> LSTATUS {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // The hive saves its changes to a file, so a key meant to be volatile is refused and not
    // silently kept.
    if (options != REG_OPTION_NON_VOLATILE) return ERROR_NOT_SUPPORTED;
    auto base = Resolve(key);
    if (!base) return ERROR_INVALID_HANDLE;
    Path path;
    if (DWORD err = TargetPath(*base, subKey, access, &path)) return err;

    // An existing key is opened without touching the file (no write right needed).
    bool exists = false;
    DWORD err = base->hive->Read([&](const RegKeyNode& root) -> DWORD {
      if (root.Find(base->path) == nullptr) return ERROR_KEY_DELETED;
      exists = root.Find(path) != nullptr;
      return 0;
    });
    if (err) return err;
    bool created = false;
    if (!exists) {
      // The depth counts from the hive's root and includes an inserted WOW6432Node; exactly
      // kRegMaxKeyDepth levels still pass.
      if (path.size() > kRegMaxKeyDepth) return ERROR_INVALID_PARAMETER;
      for (size_t i = base->path.size(); i < path.size(); ++i) {
        if (!ValidNewKeyName(path[i])) return ERROR_INVALID_PARAMETER;
      }
      if (!Allows(*base, KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      // The tree may have changed since the Read above, as another process can save the hive in
      // between. The base is therefore looked up again, and levels that have appeared meanwhile
      // are walked through and not created.
      err = base->hive->Modify([&](RegKeyNode& root, std::vector<RegChange>* changes) -> DWORD {
        RegKeyNode* node = root.Find(base->path);
        if (node == nullptr) return ERROR_KEY_DELETED;
        // The base's path is a prefix of the target's (a view only inserts
        // below the base).
        for (size_t i = base->path.size(); i < path.size(); ++i) {
          bool made = false;
          node = node->ChildOrNew(path[i], &made);
          if (made) {
            created = true;
            // The change is recorded against the parent of the new key. Creating A\B from an empty
            // root records the root's path for A and then the path A for B.
            changes->push_back(
                RegChange{Path(path.begin(), path.begin() + i), REG_NOTIFY_CHANGE_NAME});
          }
        }
        return 0;
      });
      if (err) return err;
    }
    // A key that someone else created between the Read and the Modify is reported as opened, since
    // this call made no level of it.
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return NewHandle(*base, std::move(path), access, result);
  });
}

LSTATUS RegCloseKey(HKEY key) {
  return NoThrow([&]() -> LSTATUS {
    // Closing a predefined key succeeds and does nothing.
    if (RootKey(key)) return 0;
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    // Waits end first, while the object is certainly alive. The address passed here must be the
    // one RegNotifyChangeKeyValue gave as owner, or the hive could not match its watches.
    object->hive->CloseKey(object.get(), &object->closed);
    DWORD saved = GetLastError();
    // This fails if another thread closed the same handle after Resolve; the last error is
    // restored because the result is returned directly.
    BOOL closed = CloseHandle(key);
    SetLastError(saved);
    return closed ? LSTATUS{0} : LSTATUS{ERROR_INVALID_HANDLE};
  });
}

LSTATUS RegQueryValueExW(HKEY key, const WCHAR* valueName, DWORD* /*reserved*/, DWORD* type,
                         BYTE* data, DWORD* size) {
  return NoThrow([&]() -> LSTATUS {
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    if (!Allows(*object, KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    // A null name means the key's default value, which is stored under the empty name.
    std::u16string_view name(valueName ? valueName : u"");
    return object->hive->Read([&](const RegKeyNode& root) -> DWORD {
      const RegKeyNode* node = root.Find(object->path);
      if (node == nullptr) return ERROR_KEY_DELETED;
      const RegValue* value = node->FindValue(name);
      if (value == nullptr) return ERROR_FILE_NOT_FOUND;
      // The value belongs to the hive's tree, so it is copied out inside the Read and no pointer
      // to it leaves the lambda.
      return CopyValue(*value, type, data, size);
    });
  });
}

LSTATUS RegSetValueExW(HKEY key, const WCHAR* valueName, DWORD /*reserved*/, DWORD type,
                       const BYTE* data, DWORD size) {
  return NoThrow([&]() -> LSTATUS {
    // Null data is accepted with a size of zero and stores an empty value.
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    if (!Allows(*object, KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::u16string_view name(valueName ? valueName : u"");
    return object->hive->Modify([&](RegKeyNode& root, std::vector<RegChange>* changes) -> DWORD {
      RegKeyNode* node = root.Find(object->path);
      if (node == nullptr) return ERROR_KEY_DELETED;
      // Writing the same type and bytes again records no change, so Modify neither saves the file
      // nor wakes watchers.
      if (node->SetValue(name, type, data, size)) {
        changes->push_back(RegChange{object->path, REG_NOTIFY_CHANGE_LAST_SET});
      }
      return 0;
    });
  });
}

LSTATUS RegDeleteValueW(HKEY key, const WCHAR* valueName) {
  return NoThrow([&]() -> LSTATUS {
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    if (!Allows(*object, KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::u16string_view name(valueName ? valueName : u"");
    return object->hive->Modify([&](RegKeyNode& root, std::vector<RegChange>* changes) -> DWORD {
      RegKeyNode* node = root.Find(object->path);
      if (node == nullptr) return ERROR_KEY_DELETED;
      // Returning before a change is recorded leaves the file unwritten when the value does not
      // exist.
      if (!node->RemoveValue(name)) return ERROR_FILE_NOT_FOUND;
      changes->push_back(RegChange{object->path, REG_NOTIFY_CHANGE_LAST_SET});
      return 0;
    });
  });
}

LSTATUS RegDeleteKeyW(HKEY key, const WCHAR* subKey) {
  return NoThrow([&]() -> LSTATUS {
    if (Length(subKey) == 0) return ERROR_INVALID_PARAMETER;
    auto base = Resolve(key);
    if (!base) return ERROR_INVALID_HANDLE;
    Path path = base->path;
    if (DWORD err = SplitPath(subKey, &path)) return err;
    return base->hive->Modify([&](RegKeyNode& root, std::vector<RegChange>* changes) -> DWORD {
      if (root.Find(base->path) == nullptr) return ERROR_KEY_DELETED;
      RegKeyNode* parent = root.Find(Path(path.begin(), path.end() - 1));
      RegKeyNode* target = parent ? parent->FindChild(path.back()) : nullptr;
      if (target == nullptr) return ERROR_FILE_NOT_FOUND;
      // Deletion is not recursive: a key with subkeys is refused, while its values go with it.
      // This must be tested before RemoveChild, which destroys the target.
      if (!target->children.empty()) return ERROR_ACCESS_DENIED;
      parent->RemoveChild(path.back());
      changes->push_back(RegChange{Path(path.begin(), path.end() - 1), REG_NOTIFY_CHANGE_NAME});
      // Watchers of the key itself learn of its end whatever they watch.
      changes->push_back(RegChange{path, 0xF});
      return 0;
    });
  });
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, WCHAR* name, DWORD* nameLength, DWORD* /*reserved*/,
                      WCHAR* keyClass, DWORD* classLength, void* lastWriteTime) {
  return NoThrow([&]() -> LSTATUS {
    // The tree keeps no write times, so a request for one is refused and not left unfilled.
    if (lastWriteTime != nullptr) return ERROR_INVALID_PARAMETER;
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    if (!Allows(*object, KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
    return object->hive->Read([&](const RegKeyNode& root) -> DWORD {
      const RegKeyNode* node = root.Find(object->path);
      if (node == nullptr) return ERROR_KEY_DELETED;
      if (index >= node->children.size()) return ERROR_NO_MORE_ITEMS;
      auto it = node->children.begin();
      // The index is a position in folded-name order, counted afresh on each call. Removing the
      // key at index 0 moves the next one to 0, so a caller that deletes while enumerating must
      // not advance its index.
      std::advance(it, index);
      if (DWORD err = CopyName(it->second->name, name, nameLength)) return err;
      // No class is stored for a key, so an empty one is reported.
      if (classLength) {
        if (keyClass && *classLength) keyClass[0] = 0;
        *classLength = 0;
      }
      return 0;
    });
  });
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, WCHAR* name, DWORD* nameLength, DWORD* /*reserved*/,
                      DWORD* type, BYTE* data, DWORD* size) {
  return NoThrow([&]() -> LSTATUS {
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    if (!Allows(*object, KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    return object->hive->Read([&](const RegKeyNode& root) -> DWORD {
      const RegKeyNode* node = root.Find(object->path);
      if (node == nullptr) return ERROR_KEY_DELETED;
      if (index >= node->values.size()) return ERROR_NO_MORE_ITEMS;
      const RegValue& value = node->values[index];
      // The name is copied before the data, so *nameLength has already changed if the data then
      // does not fit. With a buffer of 16 and a name of 4 units it becomes 4, and a retry must set
      // it back to 16, as 4 leaves no room for the zero.
      if (DWORD err = CopyName(value.name, name, nameLength)) return err;
      return CopyValue(value, type, data, size);
    });
  });
}

LSTATUS RegFlushKey(HKEY key) {
  return NoThrow([&]() -> LSTATUS {
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    // Modify saves each change at once, so there is nothing left to write; the call just confirms
    // that the hive loads and the key still exists.
    return object->hive->Read([&](const RegKeyNode& root) -> DWORD {
      return root.Find(object->path) ? ERROR_SUCCESS : ERROR_KEY_DELETED;
    });
  });
}

LSTATUS RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE event,
                                BOOL asynchronous) {
  return NoThrow([&]() -> LSTATUS {
    // At least one of the filter's low four bits must be set, and an asynchronous call needs an
    // event, as it has no other way to report the change.
    if ((filter & 0xF) == 0 || (asynchronous && event == nullptr)) return ERROR_INVALID_PARAMETER;
    auto object = Resolve(key);
    if (!object) return ERROR_INVALID_HANDLE;
    if (!Allows(*object, KEY_NOTIFY)) return ERROR_ACCESS_DENIED;
    DWORD err = object->hive->Read([&](const RegKeyNode& root) -> DWORD {
      return root.Find(object->path) ? ERROR_SUCCESS : ERROR_KEY_DELETED;
    });
    if (err) return err;
    RegHive& hive = *object->hive;
    const bool subtree = watchSubtree != FALSE;
    // An asynchronous call returns once the watch is registered. Otherwise this thread blocks and
    // the event is not used.
    if (asynchronous) {
      return hive.NotifyChange(object.get(), &object->closed, object->path, subtree, filter, event);
    }
    // The local shared pointer keeps the key and its closed flag alive during the wait, even after
    // another thread's RegCloseKey has dropped the handle. A false result means the key was
    // closed, reported as ERROR_KEY_DELETED.
    bool changed = hive.WaitForChange(object.get(), &object->closed, object->path, subtree, filter);
    return changed ? ERROR_SUCCESS : ERROR_KEY_DELETED;
  });
}

}  // namespace plat
