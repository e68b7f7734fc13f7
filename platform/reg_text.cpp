/*
 * Converts text strictly between UTF-8 and UTF-16, measuring the result first and then writing it,
 * and folds names so that lookups can ignore case.
 */
#include "platform/reg_text.h"

#include <climits>

#include "platform/char_type.h"
#include "platform/codepage.h"

namespace plat::regtext {

bool Utf8ToUtf16(std::string_view in, std::u16string* out) {
  out->clear();
  // A conversion call of length zero fails, so empty text is accepted here and not mistaken for
  // malformed input.
  if (in.empty()) return true;
  if (in.size() > INT_MAX) return false;
  const int length = static_cast<int>(in.size());
  int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, in.data(), length, nullptr, 0);
  if (needed <= 0) return false;
  out->resize(static_cast<size_t>(needed));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, in.data(), length, out->data(),
                             needed) == needed;
}

bool Utf16ToUtf8(std::u16string_view in, std::string* out) {
  out->clear();
  if (in.empty()) return true;
  // One UTF-16 unit needs at most three UTF-8 bytes (a surrogate pair needs four for its two
  // units), so this bound keeps the byte count within an int.
  if (in.size() > INT_MAX / 3) return false;
  const int length = static_cast<int>(in.size());
  int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, in.data(), length, nullptr, 0,
                                   nullptr, nullptr);
  if (needed <= 0) return false;
  out->resize(static_cast<size_t>(needed));
  return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, in.data(), length, out->data(), needed,
                             nullptr, nullptr) == needed;
}

char16_t FoldUnit(char16_t unit) { return ToUpperSimple(unit); }

std::u16string Fold(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = FoldUnit(c);
  return folded;
}

}  // namespace plat::regtext
