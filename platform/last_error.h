// The calling thread's last error number (Windows numbering), as the
// stand-ins of the system calls leave it on failure. Socket errors share the
// same slot, as they do on Windows.
#pragma once

#include "platform/types.h"

namespace plat {

DWORD GetLastError();
void SetLastError(DWORD error);

inline int32_t WSAGetLastError() { return static_cast<int32_t>(GetLastError()); }
inline void WSASetLastError(int32_t error) { SetLastError(static_cast<DWORD>(error)); }

// Sets the last error from errno through Win32FromErrno; returns false so
// that stand-ins can write `return FailFromErrno();`.
bool FailFromErrno();
// Sets the last error to a Windows number; returns false.
bool Fail(DWORD error);

}  // namespace plat
