/*
 * Classifies and case-maps text unit by unit through table lookups. The wide functions index the
 * tables directly, while the 8-bit ones first widen the text through the locale's ANSI code page,
 * and the mapping one narrows each changed character back. Arguments, flags and sizes are checked
 * before anything is written. The exception is a page that proves not to be single-byte, which
 * shows up during widening, when earlier chunks may already be in the target.
 */
#include "platform/char_type.h"

#include <cstring>
#include <string>

#include "platform/char_tables.h"
#include "platform/codepage.h"
#include "platform/last_error.h"
#include "platform/system_locale.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// Units of one chunk of 8-bit text; the ANSI pages of the known locales are
// single-byte, so each byte gives one unit.
constexpr size_t kChunk = 256;

// A length of -1 counts the terminator too: "abc" gives 4. Callers have already refused 0 and
// anything below -1.
size_t SourceLength(const char* src, int length) {
  return length >= 0 ? static_cast<size_t>(length) : std::strlen(src) + 1;
}

size_t SourceLength(const char16_t* src, int length) {
  return length >= 0 ? static_cast<size_t>(length) : std::char_traits<char16_t>::length(src) + 1;
}

// Widens `n` bytes of the code page chunk by chunk, one unit per byte, and
// calls visit(index, unit) for each; false when the code page is not
// single-byte.
template <class Visit>
bool ForEachWidened(uint32_t codePage, const char* src, size_t n, Visit visit) {
  char16_t units[kChunk];
  for (size_t done = 0; done < n;) {
    const size_t chunk = n - done < kChunk ? n - done : kChunk;
    const int count = MultiByteToWideChar(codePage, 0, src + done, static_cast<int>(chunk), units,
                                          static_cast<int>(kChunk));
    // Equal counts are what let index i stand for both the byte and its unit. A multi-byte
    // sequence would yield fewer units and shift the rest.
    if (count != static_cast<int>(chunk)) return false;
    for (size_t i = 0; i < chunk; ++i) visit(done + i, units[i]);
    done += chunk;
  }
  return true;
}

bool ValidMapFlags(DWORD flags) {
  // With the linguistic bit taken out, exactly one casing bit must remain; both, neither or an
  // unknown flag fails.
  const DWORD casing = flags & ~LCMAP_LINGUISTIC_CASING;
  return casing == LCMAP_LOWERCASE || casing == LCMAP_UPPERCASE;
}

char16_t MapUnit(DWORD flags, char16_t unit) {
  return (flags & LCMAP_UPPERCASE) != 0 ? ToUpperSimple(unit) : ToLowerSimple(unit);
}

}  // namespace

WORD CharType1(char16_t unit) { return kCtype1[unit]; }
// The sum is cut to 16 bits, which makes negative steps work. Going up, 'a' is 0x61 with a
// difference of 0xFFE0: the sum 0x10041 becomes 0x41, 'A'.
char16_t ToLowerSimple(char16_t unit) { return static_cast<char16_t>(unit + kLowerDelta[unit]); }
char16_t ToUpperSimple(char16_t unit) { return static_cast<char16_t>(unit + kUpperDelta[unit]); }

BOOL GetStringTypeW(DWORD infoType, const WCHAR* src, int srcLength, WORD* charType) {
  if (src == nullptr || charType == nullptr || srcLength == 0 || srcLength < -1) {
    return Fail(ERROR_INVALID_PARAMETER), FALSE;
  }
  if (infoType != CT_CTYPE1) return Fail(ERROR_INVALID_FLAGS), FALSE;
  const size_t n = SourceLength(src, srcLength);
  // charType needs one entry per unit, and one for the terminator when srcLength is -1.
  for (size_t i = 0; i < n; ++i) charType[i] = CharType1(src[i]);
  return TRUE;
}

BOOL GetStringTypeA(LCID locale, DWORD infoType, const char* src, int srcLength, WORD* charType) {
  const uint32_t codePage = AnsiCodePageOf(locale);
  if (codePage == 0 || src == nullptr || charType == nullptr || srcLength == 0 || srcLength < -1) {
    return Fail(ERROR_INVALID_PARAMETER), FALSE;
  }
  if (infoType != CT_CTYPE1) return Fail(ERROR_INVALID_FLAGS), FALSE;
  const size_t n = SourceLength(src, srcLength);
  const bool ok =
      ForEachWidened(codePage, src, n, [&](size_t i, char16_t unit) { charType[i] = CharType1(unit); });
  return ok ? TRUE : (Fail(ERROR_INVALID_PARAMETER), FALSE);
}

int LCMapStringW(LCID, DWORD flags, const WCHAR* src, int srcLength, WCHAR* dst, int dstLength) {
  if (src == nullptr || srcLength == 0 || srcLength < -1 || dstLength < 0 ||
      (dstLength > 0 && dst == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER), 0;
  }
  if (!ValidMapFlags(flags)) return Fail(ERROR_INVALID_FLAGS), 0;
  const size_t n = SourceLength(src, srcLength);
  // The mapping is one unit to one unit, so the size needed is the source length.
  if (dstLength == 0) return static_cast<int>(n);
  if (static_cast<size_t>(dstLength) < n) return Fail(ERROR_INSUFFICIENT_BUFFER), 0;
  // Each unit is read before its own slot is written, which is why source and target may be the
  // same buffer.
  for (size_t i = 0; i < n; ++i) dst[i] = MapUnit(flags, src[i]);
  return static_cast<int>(n);
}

int LCMapStringA(LCID locale, DWORD flags, const char* src, int srcLength, char* dst, int dstLength) {
  const uint32_t codePage = AnsiCodePageOf(locale);
  if (codePage == 0 || src == nullptr || srcLength == 0 || srcLength < -1 || dstLength < 0 ||
      (dstLength > 0 && dst == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER), 0;
  }
  if (!ValidMapFlags(flags)) return Fail(ERROR_INVALID_FLAGS), 0;
  const size_t n = SourceLength(src, srcLength);
  if (dstLength == 0) return static_cast<int>(n);
  if (static_cast<size_t>(dstLength) < n) return Fail(ERROR_INSUFFICIENT_BUFFER), 0;
  // A mapped character that the code page cannot hold leaves the byte as it was.
  const bool ok = ForEachWidened(codePage, src, n, [&](size_t i, char16_t unit) {
    // The byte is taken before dst[i] is written, and the chunk was widened earlier, so mapping in
    // place works here as well.
    char byte = src[i];
    const char16_t mapped = MapUnit(flags, unit);
    if (mapped != unit) {
      char narrow;
      BOOL usedDefault = FALSE;
      // Without the usedDefault test an unmappable character would turn into '?'. In code page
      // 1250 the micro sign 0xB5 maps up to U+039C, which the page lacks, so 0xB5 stays.
      if (WideCharToMultiByte(codePage, 0, &mapped, 1, &narrow, 1, nullptr, &usedDefault) == 1 &&
          !usedDefault) {
        byte = narrow;
      }
    }
    dst[i] = byte;
  });
  return ok ? static_cast<int>(n) : (Fail(ERROR_INVALID_PARAMETER), 0);
}

}  // namespace plat
