#include "platform/module.h"

#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/codepage.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

// Start of the executable image, provided by the linker.
extern "C" char __executable_start;

namespace plat {

HMODULE GetModuleHandleW(const WCHAR* name) {
  if (name) {
    Fail(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return &__executable_start;
}

bool IsProgramModule(HMODULE module) {
  return module == nullptr || module == &__executable_start;
}

DWORD GetModuleFileNameW(HMODULE module, WCHAR* name, DWORD size) {
  if (!IsProgramModule(module)) {
    Fail(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) {
    FailFromErrno();
    return 0;
  }
  const int units = MultiByteToWideChar(CP_UTF8, 0, path, static_cast<int>(length), nullptr, 0);
  std::vector<WCHAR> wide(static_cast<size_t>(units));
  MultiByteToWideChar(CP_UTF8, 0, path, static_cast<int>(length), wide.data(), units);
  if (size == 0) {
    Fail(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const DWORD copied = static_cast<DWORD>(units) < size ? static_cast<DWORD>(units) : size - 1;
  for (DWORD i = 0; i < copied; ++i) name[i] = wide[i];
  name[copied] = 0;
  if (copied < static_cast<DWORD>(units)) {
    Fail(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  return copied;
}

}  // namespace plat
