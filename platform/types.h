// Fixed-width stand-ins for the system types the base library is written
// against. Sizes follow the 64-bit Windows data model: 32-bit DWORD/LONG,
// pointer-sized handles, UTF-16 text as char16_t.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using QWORD = uint64_t;
using WCHAR = char16_t;
using LANGID = uint16_t;
using LCID = uint32_t;
using WPARAM = uint64_t;
using LPARAM = int64_t;
using HRESULT = int32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// A handle is pointer-sized; -1 is the "no handle" value. Handles issued by
// the handle table are never 0 or -1.
using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~uintptr_t{0});

constexpr DWORD INFINITE = 0xFFFFFFFFu;

}  // namespace plat
