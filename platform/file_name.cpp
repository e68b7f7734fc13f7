/*
 * Converts a name in two passes, the first measuring the UTF-8 bytes and the second filling a
 * string of that size, then turns backslashes into slashes.
 */
#include "platform/file_name.h"

#include <algorithm>
#include <new>

#include "platform/codepage.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {

bool NativeFileName(const WCHAR* name, std::string* out) {
  if (!name) return Fail(ERROR_INVALID_NAME);
  const int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return Fail(ERROR_INVALID_NAME);
  try {
    out->assign(static_cast<size_t>(needed), '\0');
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY);
  }
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, out->data(), needed, nullptr, nullptr) !=
      needed)
    return Fail(ERROR_INVALID_NAME);
  out->pop_back();  // the terminator
  // Replacing byte by byte is enough: the bytes of a multi-byte UTF-8 character are 0x80 or above,
  // so none equals a backslash.
  std::replace(out->begin(), out->end(), '\\', '/');
  return true;
}

}  // namespace plat
