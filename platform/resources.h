// Resources of the program's module: string-table blocks and the version
// record, generated at build time (resources/). They are found, loaded and
// locked as on Windows; the data stay in place for the whole run.
//
// Resource types and ids are numbers (named resources do not occur here).
// Failures set the last error: ERROR_RESOURCE_DATA_NOT_FOUND for a module
// without resources, ERROR_RESOURCE_TYPE_NOT_FOUND when the module has no
// resource of the type, ERROR_RESOURCE_NAME_NOT_FOUND when it has none with
// the id, ERROR_RESOURCE_LANG_NOT_FOUND when the id exists in other
// languages only.
#pragma once

#include <cstddef>

#include "platform/module.h"
#include "platform/types.h"

namespace plat {

struct ResourceRecord;
using HRSRC = const ResourceRecord*;
using HGLOBAL = const void*;

constexpr WORD RT_ICON = 3;
constexpr WORD RT_STRING = 6;
constexpr WORD RT_MESSAGETABLE = 11;
constexpr WORD RT_GROUP_ICON = 14;
constexpr WORD RT_VERSION = 16;

constexpr WORD LANG_NEUTRAL = 0x00;
constexpr WORD SUBLANG_NEUTRAL = 0x00;
constexpr WORD SUBLANG_DEFAULT = 0x01;
constexpr WORD SUBLANG_SYS_DEFAULT = 0x02;
constexpr LANGID MAKELANGID(WORD primary, WORD sub) {
  return static_cast<LANGID>((sub << 10) | primary);
}
constexpr WORD PRIMARYLANGID(LANGID language) { return language & 0x3FF; }
constexpr WORD SUBLANGID(LANGID language) { return language >> 10; }
constexpr LANGID LANG_USER_DEFAULT = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
constexpr LANGID LANG_SYSTEM_DEFAULT = MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT);

// The language a caller asking for `wanted` gets, among the languages in
// which a resource exists (`available`, ascending, at least one): the same
// language; else the first of the same primary language; else the first
// neutral one (primary language 0); else the first. A neutral `wanted` (0,
// LANG_USER_DEFAULT, LANG_SYSTEM_DEFAULT) asks for the user's default
// language. Returns an index into `available`.
size_t PickResourceLanguage(const LANGID* available, size_t count, LANGID wanted);

// The language in which the module's resource (type, id) serves a caller
// asking for `wanted`, by PickResourceLanguage. False with the last error
// set when the resource does not exist in any language.
bool SelectResourceLanguage(HMODULE module, WORD type, WORD id, LANGID wanted, LANGID* chosen);

// The resource in exactly that language; a neutral language lets the loader
// choose (SelectResourceLanguage). Null with the last error set when absent.
HRSRC FindResourceExW(HMODULE module, WORD type, WORD id, LANGID language);

// The resource's data; null with ERROR_INVALID_HANDLE for a null resource.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The data's address (null for null).
const void* LockResource(HGLOBAL data);
// The data's size in bytes; 0 with ERROR_INVALID_HANDLE for a null resource.
DWORD SizeofResource(HMODULE module, HRSRC resource);

}  // namespace plat
