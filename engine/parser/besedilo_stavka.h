// RBesediloStavka: a text built by appends into a caller's buffer of fixed
// capacity; an append that would leave no room for the closing NUL is
// refused whole and leaves the text as it was.
#pragma once

#include <cstddef>
#include <cstring>

struct RBesediloStavka {
  char* b;
  size_t kapaciteta;
  size_t n = 0;

  bool Dodaj(const char* s) {
    const size_t m = std::strlen(s);
    if (n + m + 1 > kapaciteta) return false;
    std::memcpy(b + n, s, m + 1);
    n += m;
    return true;
  }
  bool Dodaj(char c) {
    const char s[2] = {c, 0};
    return Dodaj(s);
  }
  // Cuts the text back to length m.
  void Skrajsaj(size_t m) {
    if (m < n) {
      n = m;
      b[n] = 0;
    }
  }
};
