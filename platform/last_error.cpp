/*
 * Keeps one error number per thread, starting at 0; FailFromErrno must run before another call can
 * change errno.
 */
#include "platform/last_error.h"

#include <cerrno>

#include "platform/win_error.h"

namespace plat {
namespace {
thread_local DWORD tLastError = 0;
}

DWORD GetLastError() { return tLastError; }
void SetLastError(DWORD error) { tLastError = error; }

bool FailFromErrno() {
  tLastError = Win32FromErrno(errno);
  return false;
}

bool Fail(DWORD error) {
  tLastError = error;
  return false;
}

}  // namespace plat
