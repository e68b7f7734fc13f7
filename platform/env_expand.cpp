#include "platform/env_expand.h"

#include <cstring>
#include <string>

#include "platform/environment.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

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
    bool found = false;
    if (close > open + 1) {
      // The last error speaks for this look-up only: "%%" looks nothing up,
      // and an error left by an earlier call must not fail the expansion.
      found = FindEnvironmentVariable(std::u16string(text.substr(open + 1, close - open - 1)), &value);
      if (!found && GetLastError() == ERROR_NO_UNICODE_TRANSLATION) return 0;
    }
    if (found) {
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
