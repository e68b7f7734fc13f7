// The Windows locale settings this program runs under, and the small table of
// Windows locales it knows. The service is Slovenian: the user default locale
// is sl-SI (0x0424), its ANSI code page 1250 and OEM code page 852; console
// output is UTF-8 so that every character reaches the terminal.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr LCID LOCALE_NEUTRAL = 0x0000;
constexpr LCID LOCALE_INVARIANT = 0x007F;
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID kSlovenianLcid = 0x0424;

constexpr uint32_t CP_ACP = 0;
constexpr uint32_t CP_OEMCP = 1;
constexpr uint32_t CP_MACCP = 2;
constexpr uint32_t CP_THREAD_ACP = 3;
constexpr uint32_t CP_UTF16LE = 1200;
constexpr uint32_t CP_UTF7 = 65000;
constexpr uint32_t CP_UTF8 = 65001;

inline uint32_t GetACP() { return 1250; }
inline uint32_t GetOEMCP() { return 852; }
inline uint32_t GetConsoleOutputCP() { return CP_UTF8; }
inline LCID GetUserDefaultLCID() { return kSlovenianLcid; }
inline LCID GetSystemDefaultLCID() { return kSlovenianLcid; }
inline LANGID GetUserDefaultLangID() { return static_cast<LANGID>(kSlovenianLcid); }

// One Windows locale: its identifier, English language and country names (as
// the run time's locale names spell them) and its ANSI code page.
struct LocaleInfo {
  LCID lcid;
  const char* englishLanguage;
  const char* englishCountry;
  uint32_t ansiCodePage;
};

// The locale of an identifier. The neutral, user and system default
// identifiers give the user default (sl-SI); an unknown identifier is looked
// up by its primary language (the low 10 bits). Null when neither is known.
const LocaleInfo* FindLocale(LCID lcid);

// The locale with these English names (ASCII, without regard to case). A null
// or empty country picks the language's first locale in the table.
const LocaleInfo* FindLocaleByName(const char* language, size_t languageLength,
                                   const char* country, size_t countryLength);

// The ANSI code page of a locale identifier (1252 for the invariant locale),
// or 0 when the identifier is unknown.
uint32_t AnsiCodePageOf(LCID lcid);

}  // namespace plat
