/*
 * Answers locale queries from two tables: FindLocale supplies the identifier and English names,
 * kIsoNames the ISO codes. A locale needs a row in both, even for an item that uses only one. The
 * chosen text is then measured and widened into the caller's buffer.
 */
#include "platform/locale_info.h"

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

struct IsoNames {
  LCID lcid;
  const char* language;  // ISO 639
  const char* country;   // ISO 3166
};

// One row per locale of the locale table.
constexpr IsoNames kIsoNames[] = {
    {0x0424, "sl", "SI"}, {0x0409, "en", "US"}, {0x0809, "en", "GB"},
    {0x0407, "de", "DE"}, {0x040C, "fr", "FR"}, {0x041A, "hr", "HR"},
    {0x041C, "sq", "AL"}, {LOCALE_INVARIANT, "iv", "IV"},
};

const IsoNames* FindIsoNames(LCID lcid) {
  for (const IsoNames& row : kIsoNames)
    if (row.lcid == lcid) return &row;
  return nullptr;
}

int Failed(DWORD error) {
  Fail(error);
  return 0;
}

}  // namespace

int GetLocaleInfoW(LCID locale, LCTYPE type, WCHAR* data, int size) {
  if (size < 0 || (size > 0 && !data)) return Failed(ERROR_INVALID_PARAMETER);
  // Drops the bits above the language identifier, such as a sort order: 0x10407 is looked up as
  // 0x0407.
  const LocaleInfo* info = FindLocale(locale & 0xFFFF);
  const IsoNames* iso = info ? FindIsoNames(info->lcid) : nullptr;
  if (!info || !iso) return Failed(ERROR_INVALID_PARAMETER);

  char number[5];
  const char* text = nullptr;
  switch (type & ~(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP)) {
    case LOCALE_ILANGUAGE: {
      static const char kHex[] = "0123456789abcdef";
      // Takes four bits at a time from the top, keeping leading zeros: 0x0424 gives "0424".
      for (int i = 0; i < 4; ++i) number[i] = kHex[(info->lcid >> (12 - 4 * i)) & 0xF];
      number[4] = 0;
      text = number;
      break;
    }
    case LOCALE_SISO639LANGNAME: text = iso->language; break;
    case LOCALE_SISO3166CTRYNAME: text = iso->country; break;
    case LOCALE_SENGLANGUAGE: text = info->englishLanguage; break;
    case LOCALE_SENGCOUNTRY: text = info->englishCountry; break;
    default: return Failed(ERROR_INVALID_FLAGS);
  }
  // Counts the terminating 0 too, so "SI" needs 3.
  int needed = 1;
  while (text[needed - 1]) ++needed;
  if (size == 0) return needed;
  if (size < needed) return Failed(ERROR_INSUFFICIENT_BUFFER);
  // Going through unsigned char keeps a byte above 0x7F from being sign-extended.
  for (int i = 0; i < needed; ++i) data[i] = static_cast<WCHAR>(static_cast<unsigned char>(text[i]));
  return needed;
}

}  // namespace plat
