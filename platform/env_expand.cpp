#include "platform/env_expand.h"

#include <cstring>
#include <string>

#include "platform/last_error.h"
#include "platform/reg_text.h"
#include "platform/win_error.h"

extern char** environ;

namespace plat {
namespace {

enum class Lookup { kFound, kMissing, kBadValue };

// The value of a variable named `name` (UTF-16), exact name first, then
// case-insensitively.
Lookup FindVariable(const std::u16string& name, std::u16string* value) {
  std::string utf8;
  if (!regtext::Utf16ToUtf8(name, &utf8)) return Lookup::kMissing;
  const char* found = nullptr;
  if (utf8.find('=') != std::string::npos) return Lookup::kMissing;
  found = std::getenv(utf8.c_str());
  if (found == nullptr) {
    for (char** entry = environ; entry && *entry; ++entry) {
      const char* eq = std::strchr(*entry, '=');
      if (eq == nullptr) continue;
      std::u16string entryName;
      if (!regtext::Utf8ToUtf16(std::string_view(*entry, static_cast<size_t>(eq - *entry)),
                                &entryName)) {
        continue;
      }
      if (regtext::NamesEqual(entryName, name)) {
        found = eq + 1;
        break;
      }
    }
  }
  if (found == nullptr) return Lookup::kMissing;
  return regtext::Utf8ToUtf16(found, value) ? Lookup::kFound : Lookup::kBadValue;
}

}  // namespace

DWORD ExpandEnvironmentStringsW(const WCHAR* source, WCHAR* out, DWORD outLength) {
  if (source == nullptr) {
    Fail(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string_view text(source);
  std::u16string result;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find(u'%', pos);
    if (open == std::u16string_view::npos) break;
    size_t close = text.find(u'%', open + 1);
    if (close == std::u16string_view::npos) break;
    result.append(text.substr(pos, open - pos));
    std::u16string value;
    Lookup found =
        close > open + 1
            ? FindVariable(std::u16string(text.substr(open + 1, close - open - 1)), &value)
            : Lookup::kMissing;
    if (found == Lookup::kBadValue) {
      Fail(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
    if (found == Lookup::kFound) {
      result.append(value);
      pos = close + 1;
    } else {
      // Left as written; the closing '%' may open the next reference.
      result.push_back(u'%');
      pos = open + 1;
    }
  }
  result.append(text.substr(pos));
  if (result.size() + 1 > 0xFFFFFFFFu) {
    Fail(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD needed = static_cast<DWORD>(result.size() + 1);
  if (out != nullptr && outLength >= needed) {
    std::memcpy(out, result.c_str(), needed * sizeof(WCHAR));
  }
  return needed;
}

}  // namespace plat
