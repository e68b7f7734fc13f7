/*
 * Walks two texts side by side in one loop, Primerjaj, and stops at the first position where their
 * values differ or a text ends. The overloads differ only in the limits they pass and in the
 * functor that gives a character its value: Enote takes the raw code unit, MaleCrke the
 * lower-cased one. "abc" against "abd" differs at index 2 and gives -3.
 */
#include "base/core/primerjava.h"

#include "base/core/znaki.h"

namespace {

// Lower-cased characters as the values they compare by.
struct MaleCrke {
  uint32_t lokal;

  int32_t operator()(char16_t c) const { return VMaloCrko(c, lokal); }
  int32_t operator()(char c) const {
    // Unless exactly one byte comes back, the byte compares unchanged.
    char izhod;
    if (plat::LCMapStringA(lokal, plat::LCMAP_LINGUISTIC_CASING | plat::LCMAP_LOWERCASE, &c, 1,
                           &izhod, 1) != 1)
      izhod = c;
    // The byte 0xE8 becomes -24 and so sorts before "a", which is 97.
    return static_cast<signed char>(izhod);
  }
};

struct Enote {
  int32_t operator()(char16_t c) const { return c; }
};

// Each text ends at its length or its first 0; characters compare by the
// values `vrednost` gives them.
template <class A, class B, class Vrednost>
int64_t Primerjaj(const A* a, uint64_t dolzinaA, const B* b, uint64_t dolzinaB,
                  Vrednost vrednost) {
  for (uint64_t i = 0;; ++i) {
    // The order of the tests matters: a null text or a reached length ends the text before a[i] is
    // read.
    const bool konecA = !a || i >= dolzinaA || a[i] == 0;
    const bool konecB = !b || i >= dolzinaB || b[i] == 0;
    // Counted from 1, so that a difference at index 0 cannot be taken for equality.
    const int64_t mesto = static_cast<int64_t>(i) + 1;
    if (konecA && konecB) return 0;
    if (konecA) return -mesto;
    if (konecB) return mesto;
    const int32_t ca = vrednost(a[i]);
    const int32_t cb = vrednost(b[i]);
    if (ca != cb) return ca > cb ? mesto : -mesto;
  }
}

}  // namespace

int64_t PrimerjajBinarno(const char16_t* a, uint64_t dolzinaA, const char16_t* b,
                         uint64_t dolzinaB) {
  return Primerjaj(a, dolzinaA, b, dolzinaB, Enote{});
}

int64_t PrimerjajBrezVelikosti(const char* a, uint64_t dolzinaA, const char* b,
                               uint64_t dolzinaB, uint32_t lokal) {
  return Primerjaj(a, dolzinaA, b, dolzinaB, MaleCrke{lokal});
}

int64_t PrimerjajBrezVelikosti(const char16_t* a, uint64_t dolzinaA, const char16_t* b,
                               uint64_t dolzinaB, uint32_t lokal) {
  return Primerjaj(a, dolzinaA, b, dolzinaB, MaleCrke{lokal});
}

int64_t PrimerjajBrezVelikosti(const char* a, uint64_t dolzinaA, const char16_t* b,
                               uint64_t dolzinaB, uint32_t lokal) {
  return Primerjaj(a, dolzinaA, b, dolzinaB, MaleCrke{lokal});
}

int64_t PrimerjajBrezVelikosti(const char16_t* a, const char16_t* b, uint64_t n, uint32_t lokal) {
  return Primerjaj(a, n, b, n, MaleCrke{lokal});
}

int64_t PrimerjajBrezVelikosti(const char16_t* a, const char16_t* b, uint32_t lokal) {
  return Primerjaj(a, UINT64_MAX, b, UINT64_MAX, MaleCrke{lokal});
}
