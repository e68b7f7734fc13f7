/*
 * Answers lookups in a small constant table of Windows locales, by identifier or by English names.
 * Both searches scan the rows from the top and return a pointer into the static table, so row
 * order decides between candidates and the caller frees nothing. The code page lookup builds on
 * the identifier search.
 */
#include "platform/system_locale.h"

#include <iterator>

namespace plat {
namespace {

// The user default comes first; a language's first row is its default country.
constexpr LocaleInfo kLocales[] = {
    {0x0424, "Slovenian", "Slovenia", 1250},
    {0x0409, "English", "United States", 1252},
    {0x0809, "English", "United Kingdom", 1252},
    {0x0407, "German", "Germany", 1252},
    {0x040C, "French", "France", 1252},
    {0x041A, "Croatian", "Croatia", 1250},
    {0x041C, "Albanian", "Albania", 1250},
    {LOCALE_INVARIANT, "Invariant Language", "Invariant Country", 1252},
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The given text is counted, while the table's name ends in a zero. Both must end together: "Engl"
// with length 4 stops at the name's "i" and fails.
bool SameName(const char* name, const char* given, size_t length) {
  size_t i = 0;
  for (; i < length; ++i) {
    if (name[i] == 0 || AsciiLower(name[i]) != AsciiLower(given[i])) return false;
  }
  return name[i] == 0;
}

}  // namespace

const LocaleInfo* FindLocale(LCID lcid) {
  if (lcid == LOCALE_NEUTRAL || lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT) {
    lcid = GetUserDefaultLCID();
  }
  for (const LocaleInfo& row : kLocales) {
    if (row.lcid == lcid) return &row;
  }
  // Runs after the exact pass, or 0x0809 would get the United States row. An unlisted 0x0C09 has
  // low bits 0x009 and gets 0x0409.
  for (const LocaleInfo& row : kLocales) {
    if ((row.lcid & 0x3FF) == (lcid & 0x3FF)) return &row;
  }
  return nullptr;
}

const LocaleInfo* FindLocaleByName(const char* language, size_t languageLength,
                                   const char* country, size_t countryLength) {
  for (const LocaleInfo& row : kLocales) {
    if (!SameName(row.englishLanguage, language, languageLength)) continue;
    if (country == nullptr || countryLength == 0 ||
        SameName(row.englishCountry, country, countryLength)) {
      return &row;
    }
  }
  return nullptr;
}

uint32_t AnsiCodePageOf(LCID lcid) {
  const LocaleInfo* info = FindLocale(lcid);
  return info != nullptr ? info->ansiCodePage : 0;
}

}  // namespace plat
