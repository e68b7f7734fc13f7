// Modules. The program's own image is the main module: its handle is the
// address where the image starts, as on Windows, and a null module handle
// stands for it in every call that takes one. Libraries loaded at run time
// (library.h) are reached only through the handle their load gave.
#pragma once

#include "platform/types.h"

namespace plat {

using HMODULE = void*;

// The program's handle for a null name; libraries are not looked up by
// name, so any name gives null with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleW(const WCHAR* name);

// True for null and for the program's own handle.
bool IsProgramModule(HMODULE module);

// The full path of the program's file (null or the program's handle): the
// count of characters written without the terminating 0. A buffer too small
// gets the path cut to size - 1 characters and a 0, and the result is `size`
// with ERROR_INSUFFICIENT_BUFFER. Another module: 0 and ERROR_MOD_NOT_FOUND.
DWORD GetModuleFileNameW(HMODULE module, WCHAR* name, DWORD size);
// The same in the ANSI code page (characters it lacks become '?'), counted
// in bytes.
DWORD GetModuleFileNameA(HMODULE module, char* name, DWORD size);

}  // namespace plat
