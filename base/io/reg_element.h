// Pattern elements: small objects that try to match at one position of a
// text, answer yes or no and keep the interval their last match covered.
// Composites hold their children by pointer and call them in an order their
// own code fixes; there is no backtracking: once a child matched, the
// composite goes on from the child's end. 8-bit (`char`) and UTF-16
// (`char16_t`) forms share one template.
//
// Match interval convention, in every element:
//   success at p: zacetek = p, konec = the index after the match (p if empty);
//   failure at p: zacetek = p + 1, konec = p;
//   reset:        zacetek = 1, konec = 0.
// So an element holds a match exactly when konec >= zacetek.
//
// No element reads the character at or beyond the limit, and every element
// stops at a 0 character. Match flags: REGEL_BREZVELIKOSTI compares letters
// without regard to case, REGEL_PRELOMJEPRESLEDEK lets line feed and form
// feed count as white space.
//
// Composites never delete their children in their destructors; Sprosti frees
// a tree built on the heap (children first, then the element itself).
#pragma once

#include <cstdint>

#include "base/core/element.h"
#include "platform/char_type.h"
#include "platform/types.h"

constexpr uint32_t REGEL_BREZVELIKOSTI = 1;
constexpr uint32_t REGEL_PRELOMJEPRESLEDEK = 2;

struct T_INTERVAL {
  uint64_t zacetek = 1;
  uint64_t konec = 0;

  bool JePrazen() const { return zacetek > konec; }
  uint64_t Dolzina() const { return konec >= zacetek ? konec - zacetek : 0; }
};

template <class T>
class RRegElementP : public RElement {
 public:
  T_INTERVAL interval;
  plat::LCID jezik;

  explicit RRegElementP(plat::LCID j = 0) : jezik(j) {}

  // Tries to match at `polozaj`; never looks at `meja` or beyond.
  virtual bool Razcleni(const T* besedilo, uint64_t polozaj, uint64_t meja, uint32_t zastavice) = 0;
  virtual void Ponastavi() { interval = T_INTERVAL{}; }
  // False only when no match at a position can begin with this code unit;
  // callers that try many elements at every position skip with it. The
  // default never skips.
  virtual bool LahkoZacne(T znak) const {
    (void)znak;
    return true;
  }
  virtual void Sprosti() { delete this; }

  bool ImaUjemanje() const { return interval.konec >= interval.zacetek; }
  uint64_t Zacetek() const { return interval.zacetek; }
  uint64_t Konec() const { return interval.konec; }

 protected:
  bool Uspeh(uint64_t p, uint64_t konec) {
    interval.zacetek = p;
    interval.konec = konec;
    return true;
  }
  bool Neuspeh(uint64_t p) {
    interval.zacetek = p + 1;
    interval.konec = p;
    return false;
  }
};

// Character classes as the elements ask for them: bytes under a Windows
// locale (the user default's classes come from a table built once), UTF-16
// units without a locale.
bool JeZnakVrsteRegEl(char znak, plat::WORD maska, plat::LCID jezik);
bool JeZnakVrsteRegEl(char16_t znak, plat::WORD maska, plat::LCID jezik);
