/*
 * Parses unsigned numbers from narrow or wide text through one template, with the result type's
 * maximum as its limit. The scan skips spaces, notes a sign, settles the base from a prefix and
 * then takes digits until one does not fit the base, the length runs out or a zero character
 * comes. The sign is only reported: "-5" returns 5 with RAZCLENI_MINUS.
 */
#include "base/core/stevilo.h"

#include "base/core/znaki.h"

namespace {

bool JePresledek(char c) { return JeZnakVrste(c, plat::C1_SPACE, 0); }
bool JePresledek(char16_t c) { return JeZnakVrste(c, plat::C1_SPACE); }

// The value of a digit in bases up to 36; 36 for any other character.
uint32_t VrednostStevke(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  return 36;
}

template <class T, class V>
V Razcleni(const T* s, uint64_t dolzina, uint64_t* konec, uint32_t osnova, uint8_t* zastavice,
           V najvec) {
  uint8_t z = 0;
  V vrednost = 0;
  uint64_t i = 0;
  // A null text counts as ended at once, so it yields 0 with `konec` 0.
  auto konecBesedila = [&](uint64_t k) { return !s || k >= dolzina || s[k] == 0; };
  auto koncaj = [&]() {
    if (konec) *konec = i;
    if (zastavice) *zastavice = z;
    return vrednost;
  };

  while (!konecBesedila(i) && JePresledek(s[i])) ++i;
  if (konecBesedila(i)) return koncaj();
  if (s[i] == '+' || s[i] == '-') {
    z = s[i] == '-' ? RAZCLENI_MINUS : 0;
    if (konecBesedila(++i)) return koncaj();
  }
  if (osnova == 0) {
    osnova = 10;
    // The leading 0 is consumed while the base is chosen: "0" ends with value 0 and `konec` 1,
    // "010" gives 8 and "0x1F" gives 31.
    if (s[i] == '0') {
      osnova = 8;
      if (konecBesedila(++i)) return koncaj();
      if (s[i] == 'x' || s[i] == 'X') {
        osnova = 16;
        if (konecBesedila(++i)) return koncaj();
      }
    }
  } else if (osnova == 16 && s[i] == '0' && !konecBesedila(i + 1) &&
             (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    i += 2;
    if (konecBesedila(i)) return koncaj();
  }
  // Dividing the limit beforehand lets the loop test for overflow without overflowing. For 32 bits
  // and base 10 the pair is 429496729 and 5: 4294967295 is accepted, 4294967296 sets
  // RAZCLENI_PRELIV.
  const V kolicnik = najvec / osnova;
  const V ostanek = najvec % osnova;
  for (; !konecBesedila(i); ++i) {
    const uint32_t stevka = VrednostStevke(static_cast<char16_t>(s[i]));
    if (stevka >= osnova) break;
    if (vrednost < kolicnik || (vrednost == kolicnik && stevka <= ostanek))
      vrednost = vrednost * osnova + stevka;
    else
      z |= RAZCLENI_PRELIV;
  }
  return koncaj();
}

}  // namespace

uint64_t RazcleniStevilo(const char* besedilo, uint64_t dolzina, uint64_t* konec,
                         uint32_t osnova, uint8_t* zastavice) {
  return Razcleni<char, uint64_t>(besedilo, dolzina, konec, osnova, zastavice, UINT64_MAX);
}

uint64_t RazcleniStevilo(const char16_t* besedilo, uint64_t dolzina, uint64_t* konec,
                         uint32_t osnova, uint8_t* zastavice) {
  return Razcleni<char16_t, uint64_t>(besedilo, dolzina, konec, osnova, zastavice, UINT64_MAX);
}

uint32_t RazcleniStevilo32(const char16_t* besedilo, uint64_t dolzina, uint64_t* konec,
                           uint32_t osnova, uint8_t* zastavice) {
  return Razcleni<char16_t, uint32_t>(besedilo, dolzina, konec, osnova, zastavice, UINT32_MAX);
}
