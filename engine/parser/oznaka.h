// Reading the letters of a morphosyntactic tag. A tag is at most 19 letters
// (docs/TAGS.md); a position past its end, like a position that the tag
// leaves open, reads as '-', so a rule never reads past a short tag.
#pragma once

#include <cstdint>

namespace oznaka {

// Positions with a name of their own in every class.
constexpr int32_t VRSTA = 0;        // word class
constexpr int32_t NACIN_BRANJA = 18;  // how the reading was obtained (docs/TAGS.md)

// Letter k of the tag, '-' past its end or for a null tag.
inline char Crka(const char* t, int32_t k) {
  if (t == nullptr || k < 0) return '-';
  for (int32_t i = 0; i < k; ++i)
    if (t[i] == 0) return '-';
  return t[k] ? t[k] : '-';
}

// The tag begins with the letters of p ("Sx" for a tag that begins so).
inline bool Zacne(const char* t, const char* p) {
  if (t == nullptr) return false;
  for (; *p; ++p, ++t)
    if (*t != *p) return false;
  return true;
}

}  // namespace oznaka
