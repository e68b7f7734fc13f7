#include "engine/records/premik_besed.h"

#include "base/core/entitete.h"
#include "engine/records/pretvorbe_entitet.h"

namespace {

struct Znak {
  int32_t bajtov;  // 0 at the end of the text
  int32_t enot;    // UTF-16 units it stands for
};

// The value of a numeric reference "&#..." whose ";" is at `konec`, or -1.
int64_t VrednostStevilke(const char* t, const char* konec) {
  const char* p = t + 2;
  int osnova = 10;
  if (*p == 'x' || *p == 'X') {
    osnova = 16;
    ++p;
  }
  if (p == konec) return -1;
  int64_t v = 0;
  for (; p < konec; ++p) {
    int d = -1;
    if (*p >= '0' && *p <= '9') d = *p - '0';
    if (osnova == 16 && *p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
    if (osnova == 16 && *p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
    if (d < 0) return -1;
    v = v * osnova + d;
    if (v > 0x10FFFF) v = 0x110000;
  }
  return v;
}

// One reference at t (its "&"), or a plain byte.
Znak Referenca(const char* t, int32_t nacin, int64_t* stevilka) {
  *stevilka = -1;
  if (t[0] != '&' || t[1] == ' ' || t[1] == 0) return {1, 1};
  if (nacin == 0) {
    for (int32_t j = 0; j < STEVILO_ZNAKOV_ENTITET; ++j) {
      const int32_t d = VrniDolzinoEntitete(t + 1, j);
      if (d > 0) return {d + 2, 1};
    }
    return {1, 1};
  }
  // A reference ends at its ";"; without one the "&" is a plain byte, as the
  // conversion back to wide text reads it.
  const char* konec = t + 1;
  while (*konec != 0 && *konec != ';') ++konec;
  if (*konec != ';') return {1, 1};
  const auto bajtov = static_cast<int32_t>(konec - t) + 1;
  if (t[1] == '#') {
    *stevilka = VrednostStevilke(t, konec);
    return {bajtov, *stevilka > 0xFFFF && *stevilka <= 0x10FFFF ? 2 : 1};
  }
  const char16_t* kode = NajdiEntitetoPoImenu(t + 1, static_cast<uint64_t>(bajtov - 2));
  if (kode == nullptr) return {1, 1};
  int32_t enot = 0;
  while (enot < 3 && kode[enot] != 0) ++enot;
  return {bajtov, enot};
}

// The character at t: a byte, a reference, or a high and a low surrogate
// written as two references, which stand together for one character.
Znak NaslednjiZnak(const char* t, int32_t nacin) {
  if (*t == 0) return {0, 0};
  int64_t prva;
  const Znak z = Referenca(t, nacin, &prva);
  if (prva >= 0xD800 && prva <= 0xDBFF) {
    int64_t druga;
    const Znak y = Referenca(t + z.bajtov, nacin, &druga);
    if (druga >= 0xDC00 && druga <= 0xDFFF) return {z.bajtov + y.bajtov, 2};
  }
  return z;
}

// A walk over the text that stops only at character boundaries.
struct Kazalec {
  const char* t;
  int32_t nacin;
  int32_t bajt = 0;
  int32_t enota = 0;
  int32_t zadnjiBajt = -1;  // where the character in `zadnji` starts
  Znak zadnji{};

  void Ponastavi() { bajt = enota = 0; }
  // The character at the walk's position (remembered, as each is asked for
  // twice: once to look, once to step over).
  Znak NaslednjiZnak() {
    if (zadnjiBajt != bajt) {
      zadnji = ::NaslednjiZnak(t + bajt, nacin);
      zadnjiBajt = bajt;
    }
    return zadnji;
  }
  // Moves on while the next character ends at or before b: the walk then
  // stands at the character that contains b (or at the end).
  void DoZnakaZ(int64_t b) {
    for (;;) {
      const Znak z = NaslednjiZnak();
      if (z.bajtov == 0 || bajt + z.bajtov > b) return;
      bajt += z.bajtov;
      enota += z.enot;
    }
  }
  // Moves on while the walk stands before b: past the character holding
  // byte b - 1.
  void ZaBajt(int64_t b) {
    while (bajt < b) {
      const Znak z = NaslednjiZnak();
      if (z.bajtov == 0) return;
      bajt += z.bajtov;
      enota += z.enot;
    }
  }
};

}  // namespace

int32_t PretvoriBesedeIzEntitet(const char* besedilo, int32_t nacin, int32_t* zacetki,
                                int32_t* dolzine, int32_t n) {
  if (besedilo == nullptr) return 0;
  Kazalec k{besedilo, nacin};
  for (int32_t w = 0; zacetki != nullptr && dolzine != nullptr && w < n; ++w) {
    const int64_t zacetek = zacetki[w] > 0 ? zacetki[w] : 0;
    const int64_t konec = zacetek + (dolzine[w] > 0 ? dolzine[w] : 0);
    // Words come in text order; one that starts before the walk starts it
    // again.
    if (zacetek < k.bajt) k.Ponastavi();
    k.DoZnakaZ(zacetek);
    const int32_t novZacetek = k.enota;
    if (konec > zacetek) k.ZaBajt(konec);
    zacetki[w] = novZacetek;
    dolzine[w] = k.enota - novZacetek;
  }
  k.ZaBajt(INT64_MAX);
  return k.enota;
}
