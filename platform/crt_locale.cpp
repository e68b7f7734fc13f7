/*
 * Builds run-time locale objects from names such as "Slovenian_Slovenia.1250". CreateLocale
 * handles "C" itself; other names are split at the first dot, the head selects a Windows locale
 * and the tail a code page, and Make joins both under a canonical name. Each object is a separate
 * heap allocation that the caller gives back through FreeLocale.
 */
#include "platform/crt_locale.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/codepage.h"
#include "platform/system_locale.h"

namespace plat {
namespace {

bool KnownCategory(int category) {
  return category == LC_ALL || category == LC_COLLATE || category == LC_CTYPE ||
         category == LC_MONETARY || category == LC_NUMERIC || category == LC_TIME;
}

// Only `a` is measured by `length`, as it may be part of a longer string; `b` must end with a 0.
// Only ASCII letters are folded, whatever locale is active.
bool EqualsIgnoringCase(const char* a, size_t length, const char* b) {
  if (std::strlen(b) != length) return false;
  for (size_t i = 0; i < length; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// The code page after the dot: ".ACP", ".OCP" or decimal digits. 0 when it is
// none of these or not a code page a run-time locale can use.
uint32_t ParseCodePage(const char* text, size_t length) {
  if (EqualsIgnoringCase(text, length, "ACP")) return GetACP();
  if (EqualsIgnoringCase(text, length, "OCP")) return GetOEMCP();
  // Five digits give at most 99999, so the sum below cannot overflow.
  if (length == 0 || length > 5) return 0;
  uint32_t value = 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  // Values up to CP_THREAD_ACP are placeholders for a code page, not real ones, and 0 already
  // means failure to the caller.
  if (value == CP_UTF7 || value == CP_UTF16LE || value <= CP_THREAD_ACP) return 0;
  return IsValidCodePage(value) ? value : 0;
}

const CrtLocale* Make(int category, const LocaleInfo& info, uint32_t codePage) {
  auto* locale = new (std::nothrow) CrtLocale{};
  if (locale == nullptr) return nullptr;
  std::snprintf(locale->name, sizeof locale->name, "%s_%s.%u", info.englishLanguage,
                info.englishCountry, static_cast<unsigned>(codePage));
  locale->category = category;
  locale->lcid = info.lcid;
  locale->codePage = codePage;
  return locale;
}

}  // namespace

const CrtLocale* CreateLocale(int category, const char* name) {
  if (name == nullptr || !KnownCategory(category)) return nullptr;
  if (std::strcmp(name, "C") == 0) {
    auto* locale = new (std::nothrow) CrtLocale{};
    if (locale == nullptr) return nullptr;
    std::strcpy(locale->name, "C");
    locale->category = category;
    locale->lcid = LOCALE_INVARIANT;
    locale->codePage = 0;
    return locale;
  }

  const char* dot = std::strchr(name, '.');
  // For "Slovenian_Slovenia.1250" the head has 18 characters, the language 9 and the country 18 -
  // 9 - 1 = 8.
  const size_t headLength = dot != nullptr ? static_cast<size_t>(dot - name) : std::strlen(name);
  const LocaleInfo* info = nullptr;
  if (headLength == 0) {
    info = FindLocale(GetUserDefaultLCID());
  } else {
    const char* underscore = static_cast<const char*>(std::memchr(name, '_', headLength));
    const size_t languageLength =
        underscore != nullptr ? static_cast<size_t>(underscore - name) : headLength;
    const char* country = underscore != nullptr ? underscore + 1 : nullptr;
    const size_t countryLength = underscore != nullptr ? headLength - languageLength - 1 : 0;
    // A trailing underscore, as in "Slovenian_", is an error and not a name without a country.
    if (underscore != nullptr && countryLength == 0) return nullptr;
    info = FindLocaleByName(name, languageLength, country, countryLength);
  }
  // The invariant locale is reachable only as "C", which carries code page 0.
  if (info == nullptr || info->lcid == LOCALE_INVARIANT) return nullptr;

  uint32_t codePage = info->ansiCodePage;
  if (dot != nullptr) {
    codePage = ParseCodePage(dot + 1, std::strlen(dot + 1));
    if (codePage == 0) return nullptr;
  }
  return Make(category, *info, codePage);
}

void FreeLocale(const CrtLocale* locale) { delete locale; }

}  // namespace plat
