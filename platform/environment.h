// Environment variables as Windows reads them: a name is matched exactly
// first, then without regard to case (Windows treats environment names so).
// Values are UTF-8 here and UTF-16 to the caller.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat {

// The value of the variable `name`. False with the last error set:
// ERROR_ENVVAR_NOT_FOUND for a name that is not set (or that holds "=" or an
// unpaired surrogate), ERROR_NO_UNICODE_TRANSLATION for a value that is not
// valid UTF-8, so that no caller builds on mangled text.
bool FindEnvironmentVariable(const std::u16string& name, std::u16string* value);

// Writes the value with its 0 when `size` (in units) is enough and returns
// its length without the 0; otherwise returns the units it needs, the 0
// included. 0 on failure, with the last error of FindEnvironmentVariable.
DWORD GetEnvironmentVariableW(const WCHAR* name, WCHAR* buffer, DWORD size);

}  // namespace plat
