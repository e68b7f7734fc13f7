#include "base/core/primerjava.h"

int64_t PrimerjajBinarno(const char16_t* a, uint64_t dolzinaA, const char16_t* b,
                         uint64_t dolzinaB) {
  for (uint64_t i = 0;; ++i) {
    const bool konecA = i >= dolzinaA || a[i] == 0;
    const bool konecB = i >= dolzinaB || b[i] == 0;
    const int64_t mesto = static_cast<int64_t>(i) + 1;
    if (konecA && konecB) return 0;
    if (konecA) return -mesto;
    if (konecB) return mesto;
    if (a[i] != b[i]) return a[i] > b[i] ? mesto : -mesto;
  }
}
