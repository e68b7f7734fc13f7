#include "platform/module.h"

#include <unistd.h>

#include <climits>
#include <string>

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

namespace {

// The program file's path in UTF-16, or false with the last error set.
bool ProgramPath(HMODULE module, std::u16string* wide) {
  if (!IsProgramModule(module)) return Fail(ERROR_MOD_NOT_FOUND);
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return FailFromErrno();
  const int units = MultiByteToWideChar(CP_UTF8, 0, path, static_cast<int>(length), nullptr, 0);
  wide->resize(static_cast<size_t>(units));
  MultiByteToWideChar(CP_UTF8, 0, path, static_cast<int>(length), wide->data(), units);
  return true;
}

// Copies a path into a caller's buffer with the Windows rules: cut to size - 1
// characters and `size` returned with ERROR_INSUFFICIENT_BUFFER when it does
// not fit.
template <class T>
DWORD CopyPath(const std::basic_string<T>& path, T* name, DWORD size) {
  if (size == 0) {
    Fail(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const DWORD copied = path.size() < size ? static_cast<DWORD>(path.size()) : size - 1;
  for (DWORD i = 0; i < copied; ++i) name[i] = path[i];
  name[copied] = 0;
  if (copied < path.size()) {
    Fail(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  return copied;
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, WCHAR* name, DWORD size) {
  std::u16string path;
  if (!ProgramPath(module, &path)) return 0;
  return CopyPath(path, name, size);
}

DWORD GetModuleFileNameA(HMODULE module, char* name, DWORD size) {
  std::u16string wide;
  if (!ProgramPath(module, &wide)) return 0;
  std::string path;
  if (!wide.empty()) {
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                          nullptr, nullptr);
    if (bytes <= 0) return 0;
    path.resize(static_cast<size_t>(bytes));
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), path.data(), bytes, nullptr,
                        nullptr);
  }
  return CopyPath(path, name, size);
}

}  // namespace plat
