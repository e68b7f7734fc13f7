/*
 * Computes an edit distance over characters, where an entity such as "&ccaron;" is one character.
 * Words whose lengths differ too much are turned away first, and very long ones are only tested
 * for equality. The rest go through a table of which two rows are kept, with Cena pricing each
 * pair, and short words get a surcharge at the end.
 */
#include "engine/records/razdalja_besed.h"

#include <cstring>

#include "engine/records/znaki_entitet.h"

namespace {

// Follows from the checks in RazdaljaBesed: nb is at most 49 and na at most 2 more, so 51.
constexpr int32_t kNajvecZnakov = 51;  // the longer word of a weighed pair
constexpr int32_t kDalec = 100;

// The characters of a word: where each starts and how many bytes it has.
struct Znaki {
  int32_t zacetek[kNajvecZnakov + 1];
  int32_t dolzina[kNajvecZnakov + 1];
  int32_t n = 0;
};

void Razcleni(const char* t, int32_t dolzina, Znaki& z) {
  for (int32_t i = 0; t[i] != 0 && (dolzina < 0 || i < dolzina) && z.n <= kNajvecZnakov;) {
    const int32_t d = VrniDolzinoZnaka(t + i);
    z.zacetek[z.n] = i;
    z.dolzina[z.n] = d;
    ++z.n;
    i += d;
  }
}

int Mala(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u;
}

bool EnakoBrezVelikosti(const char* a, const char* b, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (Mala(a[i]) != Mala(b[i])) return false;
  }
  return true;
}

int32_t Cena(const char* a, int32_t la, const char* b, int32_t lb, int32_t nacin) {
  if (la == lb && EnakoBrezVelikosti(a, b, la)) return 0;
  // A letter with caron against the bare letter.
  if (nacin == 0 && la == 8 && lb == 1 && a[0] == '&' && std::strncmp(a + 2, "caron;", 6) == 0 &&
      Mala(a[1]) == Mala(b[0])) {
    return 1;
  }
  return 9;
}

int32_t Bajtov(const char* t, int32_t dolzina) {
  return dolzina < 0 ? static_cast<int32_t>(std::strlen(t)) : dolzina;
}

}  // namespace

int32_t RazdaljaBesed(const char* a, const char* b, int32_t nacin, int32_t dolzinaA,
                      int32_t dolzinaB) {
  if (a == nullptr || b == nullptr) return kDalec;
  const int32_t na = PrestejZnake(a, dolzinaA);
  const int32_t nb = PrestejZnake(b, dolzinaB);
  if (na - nb > 2 || nb - na > 2) return kDalec;

  if (nb >= 50 || (na == 1 && VrniVrstoZnakaN(a, Bajtov(a, dolzinaA)) != 2) ||
      (nb == 1 && VrniVrstoZnakaN(b, Bajtov(b, dolzinaB)) != 2)) {
    const int32_t ba = Bajtov(a, dolzinaA);
    if (na != nb || ba != Bajtov(b, dolzinaB)) return kDalec;
    return EnakoBrezVelikosti(a, b, ba) ? 0 : kDalec;
  }

  Znaki za;
  Znaki zb;
  Razcleni(a, dolzinaA, za);
  Razcleni(b, dolzinaB, zb);
  uint16_t prejsnja[kNajvecZnakov + 2];
  uint16_t vrstica[kNajvecZnakov + 2];
  for (int32_t j = 0; j <= zb.n; ++j) prejsnja[j] = static_cast<uint16_t>(10 * j);
  for (int32_t i = 1; i <= za.n; ++i) {
    vrstica[0] = static_cast<uint16_t>(10 * i);
    for (int32_t j = 1; j <= zb.n; ++j) {
      int32_t c = prejsnja[j - 1] + Cena(a + za.zacetek[i - 1], za.dolzina[i - 1],
                                         b + zb.zacetek[j - 1], zb.dolzina[j - 1], nacin);
      if (vrstica[j - 1] + 10 < c) c = vrstica[j - 1] + 10;
      // Dropping a character of `a` costs 9 here, taking an extra one from `b` costs 10.
      if (prejsnja[j] + 9 < c) c = prejsnja[j] + 9;
      vrstica[j] = static_cast<uint16_t>(c);
    }
    std::memcpy(prejsnja, vrstica, sizeof(uint16_t) * (zb.n + 1));
  }
  const int32_t d = prejsnja[zb.n];
  if (d == 0) return 0;
  // One difference weighs more in a short word: "hisa" and "hise" give 9 + 1 = 10, while
  // "&ccaron;as" and "cas" in mode 0 give 1 + 3 = 4.
  if (na < 3 || nb < 3) return d + 5;
  if (na < 4 || nb < 4) return d + 3;
  if (na < 5 || nb < 5) return d + 1;
  return d;
}
