// ExpandEnvironmentStringsW: replaces each %NAME% in a text by the value of
// that environment variable. A name is matched exactly first, then without
// regard to case (Windows treats environment names so); a reference to an
// unknown name stays as written.
#pragma once

#include "platform/types.h"

namespace plat {

// Writes the expanded text with its zero to `out` when `outLength` (in
// units) is enough, and returns the units the expansion needs, its zero
// included. 0 on failure (the last error tells why): a null source, or a
// variable whose value is not valid UTF-8 (ERROR_NO_UNICODE_TRANSLATION).
DWORD ExpandEnvironmentStringsW(const WCHAR* source, WCHAR* out, DWORD outLength);

}  // namespace plat
