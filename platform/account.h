// The account the process runs under, named as Windows names it in the
// "domain\user" form: here the host name (up to its first dot) and the name
// of the effective user.
#pragma once

#include "platform/types.h"

namespace plat {

enum EXTENDED_NAME_FORMAT { NameSamCompatible = 2 };

// With `*size` (units, the 0 included) enough: writes the name with its 0,
// sets `*size` to its length without the 0 and returns TRUE. Too small or no
// buffer: FALSE with ERROR_MORE_DATA and `*size` set to the units needed.
// Other formats: ERROR_NOT_SUPPORTED. An effective user without an account
// entry: ERROR_NONE_MAPPED.
BOOL GetUserNameExW(EXTENDED_NAME_FORMAT format, WCHAR* buffer, ULONG* size);

}  // namespace plat
