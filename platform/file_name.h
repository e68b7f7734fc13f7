// File names: the Windows-style names the base library passes (UTF-16, `\`
// or `/` as separators) become native UTF-8 paths with `/`.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat {

// False with ERROR_INVALID_NAME for a null name or an unpaired surrogate;
// ERROR_NOT_ENOUGH_MEMORY when the text cannot be held.
bool NativeFileName(const WCHAR* name, std::string* out);

}  // namespace plat
