// UTF-8 text (corpus lines, test sentences) turned into what the engine
// reads: UTF-16, and the 8-bit entity text of the segmenter and tagger.
// Shared by tests, tools and benchmarks.
#pragma once

#include <cstdint>
#include <string>

#include "base/core/entitete.h"
#include "platform/codepage.h"

inline std::u16string Utf8VU16(const std::string& utf8) {
  std::u16string w(utf8.size() + 1, u'\0');
  const int n = plat::MultiByteToWideChar(plat::CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(),
                                          static_cast<int>(w.size()));
  w.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return w;
}

// Each UTF-16 unit becomes at most 10 bytes of entity text.
inline std::string Utf8VEntitete(const std::string& utf8) {
  const std::u16string w = Utf8VU16(utf8);
  std::string a(w.size() * 10 + 1, '\0');
  a.resize(PretvoriUvAZEntitetami(a.data(), a.size(), w.data(), w.size(), 0));
  return a;
}
