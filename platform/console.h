// The standard streams and the console. A standard handle is a file handle
// over descriptor 0, 1 or 2, made on first request and the same on every
// later one. A stream is a console when it is a terminal. The console output
// code page is UTF-8 (GetConsoleOutputCP), so the console writers put UTF-8
// on the terminal.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr DWORD STD_INPUT_HANDLE = static_cast<DWORD>(-10);
constexpr DWORD STD_OUTPUT_HANDLE = static_cast<DWORD>(-11);
constexpr DWORD STD_ERROR_HANDLE = static_cast<DWORD>(-12);

constexpr DWORD ENABLE_PROCESSED_OUTPUT = 0x1;
constexpr DWORD ENABLE_WRAP_AT_EOL_OUTPUT = 0x2;

// The handle of a standard stream; null when the descriptor is not open;
// INVALID_HANDLE_VALUE with ERROR_INVALID_PARAMETER for another number.
HANDLE GetStdHandle(DWORD which);

// TRUE for a handle on a terminal (the mode is the output flags); other
// handles: FALSE with ERROR_INVALID_HANDLE, as for a redirected stream.
BOOL GetConsoleMode(HANDLE console, DWORD* mode);

// Write to a terminal handle (else ERROR_INVALID_HANDLE). The 8-bit form
// writes the bytes as they are (they are taken as console output code page
// text); the wide form writes the text as UTF-8 (an unpaired surrogate as
// U+FFFD) and counts the UTF-16 units written. `reserved` must be null.
BOOL WriteConsoleA(HANDLE console, const void* text, DWORD count, DWORD* written, void* reserved);
BOOL WriteConsoleW(HANDLE console, const void* text, DWORD count, DWORD* written, void* reserved);

}  // namespace plat
