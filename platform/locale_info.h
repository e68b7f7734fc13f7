// GetLocaleInfoW for the locales this program knows (system_locale.h): the
// English language and country names, the ISO 639 and ISO 3166 names and the
// language identifier. An identifier with an unknown country answers for its
// language's main country, as the locale table does.
#pragma once

#include "platform/system_locale.h"
#include "platform/types.h"

namespace plat {

using LCTYPE = DWORD;

constexpr LCTYPE LOCALE_ILANGUAGE = 0x0001;          // LANGID, four hex digits
constexpr LCTYPE LOCALE_SISO639LANGNAME = 0x0059;    // "sl"
constexpr LCTYPE LOCALE_SISO3166CTRYNAME = 0x005A;   // "SI"
constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x1001;       // "Slovenian"
constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x1002;        // "Slovenia"
constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000;
constexpr LCTYPE LOCALE_USE_CP_ACP = 0x40000000;

// Writes the item with its terminating 0 and returns the count written, 0
// included. A size of 0 asks for the count needed. Fails with 0 and
// ERROR_INSUFFICIENT_BUFFER when the buffer is too small,
// ERROR_INVALID_PARAMETER for an unknown locale or a bad buffer,
// ERROR_INVALID_FLAGS for an item not listed above.
int GetLocaleInfoW(LCID locale, LCTYPE type, WCHAR* data, int size);

}  // namespace plat
