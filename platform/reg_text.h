// Text helpers of the registry store over the code-page layer: strict UTF-8
// <-> UTF-16 for hive files and the environment, and the case folding that
// makes key and value names case-insensitive (as Windows compares them: each
// UTF-16 unit upper-cased).
#pragma once

#include <string>
#include <string_view>

namespace plat::regtext {

// Strict UTF-8 -> UTF-16. False on malformed input (overlong forms,
// surrogates, truncated sequences, code points above U+10FFFF).
bool Utf8ToUtf16(std::string_view in, std::u16string* out);

// Strict UTF-16 -> UTF-8. False on a lone surrogate.
bool Utf16ToUtf8(std::u16string_view in, std::string* out);

// Upper-case form of a name for comparisons, unit by unit (surrogates are
// kept as they are).
std::u16string Fold(std::u16string_view name);
char16_t FoldUnit(char16_t unit);

inline bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldUnit(a[i]) != FoldUnit(b[i])) return false;
  }
  return true;
}

}  // namespace plat::regtext
