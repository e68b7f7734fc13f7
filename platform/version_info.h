// File version information. The program's own file carries the version record
// of its resources (resources/version.txt); no other file on this system
// carries one, so asking for any other file's record fails with
// ERROR_RESOURCE_TYPE_NOT_FOUND (or the file's own error when it cannot be
// reached).
#pragma once

#include "platform/types.h"

namespace plat {

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;  // 0xFEEF04BD
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;  // major << 16 | minor
  DWORD dwFileVersionLS;  // third << 16 | fourth
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// Bytes needed for the file's version record; 0 with the last error set when
// it has none. `handle` (optional) is set to 0.
DWORD GetFileVersionInfoSizeW(const WCHAR* file, DWORD* handle);

// Copies the version record into `data`; fails with ERROR_INSUFFICIENT_BUFFER
// when `size` is below what GetFileVersionInfoSizeW answered.
BOOL GetFileVersionInfoW(const WCHAR* file, DWORD handle, DWORD size, void* data);

// A value of a version record by path: "\\" gives the VS_FIXEDFILEINFO,
// "\\VarFileInfo\\Translation" the (LANGID, code page) pairs, 16 bits each.
// Keys compare without regard to ASCII case. `length` gets the value's size
// (bytes; characters for a text value). False with
// ERROR_RESOURCE_TYPE_NOT_FOUND when the path names no value.
BOOL VerQueryValueW(const void* block, const WCHAR* subBlock, void** buffer, uint32_t* length);

}  // namespace plat
