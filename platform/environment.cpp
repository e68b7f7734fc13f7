/*
 * Looks names up with getenv first and then by a walk over environ that ignores case, taking names
 * to UTF-8 and values back to UTF-16; GetEnvironmentVariableW puts the buffer-size protocol on
 * top.
 */
#include "platform/environment.h"

#include <cstdlib>
#include <cstring>

#include "platform/last_error.h"
#include "platform/reg_text.h"
#include "platform/win_error.h"

extern char** environ;

namespace plat {

bool FindEnvironmentVariable(const std::u16string& name, std::u16string* value) {
  std::string utf8;
  if (name.empty() || !regtext::Utf16ToUtf8(name, &utf8) || utf8.find('=') != std::string::npos)
    return Fail(ERROR_ENVVAR_NOT_FOUND);
  const char* found = std::getenv(utf8.c_str());
  if (found == nullptr) {
    // When several entries differ only in case, the first in environ order wins. Entries without
    // '=' or with a name that cannot be converted are passed over.
    for (char** entry = environ; entry && *entry; ++entry) {
      const char* eq = std::strchr(*entry, '=');
      if (eq == nullptr) continue;
      std::u16string entryName;
      if (!regtext::Utf8ToUtf16(std::string_view(*entry, static_cast<size_t>(eq - *entry)), &entryName)) continue;
      if (regtext::NamesEqual(entryName, name)) {
        found = eq + 1;
        break;
      }
    }
  }
  if (found == nullptr) return Fail(ERROR_ENVVAR_NOT_FOUND);
  if (!regtext::Utf8ToUtf16(found, value)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  return true;
}

DWORD GetEnvironmentVariableW(const WCHAR* name, WCHAR* buffer, DWORD size) {
  std::u16string value;
  if (name == nullptr) {
    Fail(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  if (!FindEnvironmentVariable(name, &value)) return 0;
  if (value.size() >= 0xFFFFFFFFu) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  const DWORD length = static_cast<DWORD>(value.size());
  // For a value of 3 units, size 3 returns 4 and writes nothing; size 4 copies 3 units and the 0
  // and returns 3.
  if (buffer == nullptr || size <= length) return length + 1;
  std::memcpy(buffer, value.c_str(), (value.size() + 1) * sizeof(WCHAR));
  return length;
}

}  // namespace plat
