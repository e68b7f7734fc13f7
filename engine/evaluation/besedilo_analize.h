// BesediloAnalize: bounded reads of an analysis string for the scoring
// rules, which test letters and literals at fixed offsets: a position past
// the end reads as 0 and matches nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/evaluation/ocenjevalnik.h"

class BesediloAnalize {
 public:
  explicit BesediloAnalize(const char* t) : t_(t ? t : ""), n_(strlen(t_)) {}
  char operator[](int64_t i) const { return i >= 0 && static_cast<size_t>(i) < n_ ? t_[i] : 0; }
  bool Na(int64_t i, const char* s) const {
    if (i < 0 || static_cast<size_t>(i) > n_) return false;
    // Most tests fail at their first two letters: those are compared here,
    // without a call (the text is terminated, so t_[i + 1] is read only
    // after a letter that is not its end).
    const char* t = t_ + i;
    if (s[0] == 0) return true;
    if (t[0] != s[0]) return false;
    if (s[1] == 0) return true;
    if (t[1] != s[1]) return false;
    return strncmp(t + 2, s + 2, strlen(s + 2)) == 0;
  }
  bool Vsebuje(const char* s) const { return strstr(t_, s) != nullptr; }
  // Position of the first occurrence at or after `od`, -1 none.
  int64_t Najdi(const char* s, int64_t od = 0) const {
    if (od < 0 || static_cast<size_t>(od) > n_) return -1;
    const char* p = strstr(t_ + od, s);
    return p ? p - t_ : -1;
  }
  const char* Od(int64_t i) const { return t_ + (static_cast<size_t>(i) < n_ ? i : n_); }
  int64_t Dolzina() const { return static_cast<int64_t>(n_); }

 private:
  const char* t_;
  size_t n_;
};

// c is one of the letters of `nabor` (never 0).
inline bool Med(char c, const char* nabor) { return c != 0 && strchr(nabor, c) != nullptr; }

// Adds v to the score s, saturating.
inline void Dodaj(int64_t& s, int64_t v) { s = ocenjevalnik::Pristej(s, v); }
