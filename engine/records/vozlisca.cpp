/*
 * Scans analyses in bracket notation directly in the text, without building a tree. The walks that
 * start at a node's "(" count it as depth 1, go on from the next character and notice the node's
 * end when the depth drops. Searches and the special-description query use the length function to
 * jump over whole sub-nodes. The lexicon queries pull hexadecimal ids out of the text with one
 * shared reader and compare them with ids or tags asked from the PrZbirka they are given. An id of
 * 0 stands for no id throughout.
 */
#include "engine/records/vozlisca.h"

#include <cstring>

#include "engine/records/klic_zbirke.h"
#include "engine/lexicon/zbirka.h"

namespace {

// Whether the node at p ("(" and a marker) has the three-letter category.
bool JeKategorija(const char* t, int32_t p, const char* kategorija) {
  // The test of t[p + 1] keeps the comparison from starting beyond the terminating NUL when "(" is
  // the last character.
  return kategorija != nullptr && t[p] == '(' && t[p + 1] != 0 &&
         std::strncmp(t + p + 2, kategorija, 3) == 0;
}

uint32_t Sestnajstisko(const char* t) { return PreberiSestnajstisko(t, nullptr, nullptr); }

// The id after the first ";" that comes before any "}" from t on; 0 when
// a "}" or the end comes first.
uint32_t IdOpisa(const char* t) {
  // For "{x;1016}" the digits after ";" are read as 0x1016; for "{x}{;1016}" the first "}" ends
  // the search with 0.
  for (; *t != 0 && *t != '}'; ++t) {
    if (*t == ';') return Sestnajstisko(t + 1);
  }
  return 0;
}

// Whether the text at p begins with the category text: its first five
// characters one by one, the rest as a whole.
bool Ujema(const char* t, int32_t p, const char* kategorija) {
  int32_t i = 0;
  for (; i < 5 && kategorija[i] != 0; ++i) {
    if (t[p + i] != kategorija[i]) return false;
  }
  if (kategorija[i] == 0) return true;
  // Reached only when five characters have matched, so both pointers still lie within their texts.
  // With "(-OSZ:[3]" the remainder compared is ":[3]".
  const size_t ostanek = std::strlen(kategorija + 5);
  return std::strncmp(t + p + 5, kategorija + 5, ostanek) == 0;
}

// The walk ends once the depth falls below najmanjGlobina: with 1 that is the node's own ")", with
// 0 it goes on through the following siblings up to the parent's ")". Position 0 is not tested,
// which leaves 0 free to mean that nothing was found.
int32_t Isci(const char* t, const char* kategorija, const char* const preskoci[3], int32_t n,
             int32_t najmanjGlobina) {
  if (t == nullptr || kategorija == nullptr || t[0] == 0) return 0;
  int32_t globina = 1;
  for (int32_t p = 1; t[p] != 0 && globina >= najmanjGlobina;) {
    for (int32_t s = 0; s < 3; ++s) {
      if (JeKategorija(t, p, preskoci[s])) {
        // A closed sub-node is balanced, so jumping over it leaves globina correct; an unclosed
        // one ends at the NUL, and nothing can follow it.
        p += VrniDolzinoVozlisca(t + p, 0);
        if (t[p] == 0) return 0;
      }
    }
    if (Ujema(t, p, kategorija)) {
      if (n == 0) return p;
      --n;
    }
    if (t[p] == '(') ++globina;
    if (t[p] == ')') --globina;
    ++p;
  }
  return 0;
}

}  // namespace

int32_t VrniDolzinoVozlisca(const char* t, int32_t skupineKotEna) {
  if (t == nullptr || t[0] == 0) return 0;
  if (!skupineKotEna) {
    // The plain bracket walk, which the clause evaluation asks of every
    // member it passes: letters and digits, the bulk of a node, sort above
    // both brackets and the NUL, so one test passes them.
    int32_t globina = 1;
    for (int32_t p = 1;; ++p) {
      // The unsigned cast puts bytes from 0x80 up above the brackets too; as negative chars they
      // would fail the quick test.
      const unsigned char c = static_cast<unsigned char>(t[p]);
      if (c > ')') continue;
      if (c == 0) return p;
      if (c == '(') ++globina;
      if (c == ')' && --globina == 0) return p + 1;
    }
  }
  int32_t globina = 1;
  int32_t dolzina = 1;
  for (int32_t p = 1; t[p] != 0;) {
    if (skupineKotEna && t[p] == '[') {
      int32_t q = p + 1;
      while (t[q] != 0 && t[q] != ']') ++q;
      // Adds one for "[", one for any content and one for "]" if it is there: "[12]" adds 3, "[]"
      // adds 2 and an unclosed "[1" adds 2.
      dolzina += 1 + (q > p + 1 ? 1 : 0) + (t[q] == ']' ? 1 : 0);
      p = t[q] == ']' ? q + 1 : q;
      continue;
    }
    if (t[p] == '(') ++globina;
    if (t[p] == ')') --globina;
    ++dolzina;
    ++p;
    if (globina == 0) break;
  }
  return dolzina;
}

int32_t VrniDolzinoVozliscaNazaj(const char* t, int32_t polozaj) {
  if (t == nullptr || polozaj < 1 || t[polozaj] == 0) return 0;
  // The bracket at polozaj is taken as already counted, so the walk starts one character before
  // it. If no matching "(" turns up, the result covers everything from the start of the text.
  int32_t globina = 1;
  for (int32_t i = polozaj - 1; i >= 0; --i) {
    if (t[i] == ')') ++globina;
    if (t[i] == '(' && --globina == 0) return polozaj - i + 1;
  }
  return polozaj + 1;
}

int32_t NajdiVozlisce(const char* t, const char* kategorija, const char* preskoci1,
                      const char* preskoci2, const char* preskoci3, int32_t n) {
  const char* const preskoci[3] = {preskoci1, preskoci2, preskoci3};
  return Isci(t, kategorija, preskoci, n, 1);
}

int32_t NajdiPrvoVozlisce(const char* t, const char* kategorija, const char* preskoci1,
                          const char* preskoci2, const char* preskoci3) {
  const char* const preskoci[3] = {preskoci1, preskoci2, preskoci3};
  return Isci(t, kategorija, preskoci, 0, 0);
}

int32_t ZberiIndekseBesed(const char* t, int32_t* indeksi, int32_t kapaciteta, int32_t nacin) {
  if (t == nullptr || t[0] == 0) return 0;
  int32_t stevilo = 0;
  bool alternativa = false;
  int32_t globina = 1;
  for (int32_t p = 1; t[p] != 0 && globina > 0;) {
    if (t[p] == '(') {
      ++globina;
      if ((nacin == 1 && JeKategorija(t, p, "SFR")) || (nacin == 2 && JeKategorija(t, p, "PLO"))) {
        // This leaves the whole scan, not just the nested node, so groups after it are not
        // collected either. The outer node is not affected by its own category because the walk
        // starts behind its "(".
        break;
      }
      ++p;
      continue;
    }
    if (t[p] == ')') {
      --globina;
      ++p;
      continue;
    }
    if (t[p] != '[') {
      ++p;
      continue;
    }
    ++p;
    while (t[p] != 0 && t[p] != ']') {
      if (t[p] == '/') {
        alternativa = true;
        ++p;
        continue;
      }
      // Characters left in the group are then passed over by the outer loop, which reads numbers
      // only after a "[". In "[3/4]" the 3 is taken and the 4 is not.
      if (t[p] < '0' || t[p] > '9') break;  // not a number: the group ends
      int64_t v = 0;
      for (; t[p] >= '0' && t[p] <= '9'; ++p) {
        v = v * 10 + (t[p] - '0');
        // Clamping after every digit keeps the next multiplication by ten well inside 64 bits,
        // however long the number is.
        if (v > INT32_MAX) v = INT32_MAX;
      }
      if (indeksi == nullptr) {
        ++stevilo;
      } else {
        // Checked before the insertion, so the shift below has room for one more entry.
        if (stevilo >= kapaciteta) return stevilo;
        int32_t i = 0;
        while (i < stevilo && indeksi[i] < v) ++i;
        if (i == stevilo || indeksi[i] != v) {
          std::memmove(indeksi + i + 1, indeksi + i, sizeof(int32_t) * (stevilo - i));
          indeksi[i] = static_cast<int32_t>(v);
          ++stevilo;
        }
      }
      if (t[p] != ',') break;  // only "," goes on with the group
      ++p;
    }
  }
  return stevilo == 0 && alternativa ? -1 : stevilo;
}

int32_t PreveriGlobinoVozlisca(const char* t, int32_t globina) {
  if (t == nullptr || t[0] == 0) return 0;
  int32_t g = 1;
  for (const char* p = t + 1; *p != 0; ++p) {
    if (*p == '(') ++g;
    if (*p == ')') --g;
  }
  return g == globina ? 1 : 0;
}

KLICE_ZBIRKO int32_t PreveriPovedkovoDolocilo(const char* t, PrZbirka* zbirka) {
  if (t == nullptr || zbirka == nullptr || t[0] == 0) return 0;
  static constexpr char kVzorec[] = "(-PDOp:(-PRF:(-PRS";
  int32_t globina = 1;
  for (int32_t p = 1; t[p] != 0 && globina > 0; ++p) {
    if (t[p] == '(') {
      // Depth 1 at a "(" means a direct child of the node; the same pattern further down is
      // ignored. The size minus one leaves out the literal's NUL.
      if (globina == 1 && std::strncmp(t + p, kVzorec, sizeof kVzorec - 1) == 0) {
        const uint32_t id = IdOpisa(t + p);
        if (id != 0 && id == static_cast<uint32_t>(zbirka->VrniPosebniId(22))) return 1;
      }
      ++globina;
    } else if (t[p] == ')') {
      --globina;
    }
  }
  return 0;
}

KLICE_ZBIRKO int32_t ImaPrislovnoOznako(const char* t, PrZbirka* zbirka) {
  if (t == nullptr || zbirka == nullptr) return 0;
  for (const char* p = std::strchr(t, '<'); p != nullptr; p = std::strchr(p + 1, '<')) {
    const uint32_t id = Sestnajstisko(p + 1);
    if (id == 0) continue;
    const char* oznaka = zbirka->VrniOznako(id);
    // The length is tested before index 6 is read, as a tag may be shorter.
    if (oznaka != nullptr && oznaka[0] == 'R' && std::strlen(oznaka) > 6 && oznaka[6] == 'n') {
      return 1;
    }
  }
  return 0;
}

KLICE_ZBIRKO int32_t VrniVrstoPosebnegaOpisa(const char* t, PrZbirka* zbirka) {
  if (t == nullptr || zbirka == nullptr) return 0;
  static constexpr int32_t kPrvi[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 40, 54, 61, 69, 79, 88};
  // Special id numbers that give kind 1; 50 is asked separately and gives kind 2.
  for (int32_t p = 0; t[p] != 0;) {
    if (JeKategorija(t, p, "ORI") || (t[p] == '(' && (t[p + 1] == '*' || JeKategorija(t, p, "PLO")))) {
      // An unclosed node runs to the end of the text, which ends the walk.
      p += VrniDolzinoVozlisca(t + p, 0);
      continue;
    }
    // Index 5 is the character right after the three category letters, as in "(-CLNi:".
    if (JeKategorija(t, p, "CLN") && t[p + 5] == 'i') return 1;
    if (t[p] == '{') {
      const uint32_t id = IdOpisa(t + p);
      if (id != 0) {
        for (const int32_t k : kPrvi) {
          // The walk returns at the first description that matches either kind, so text order
          // decides when both occur.
          if (id == static_cast<uint32_t>(zbirka->VrniPosebniId(k))) return 1;
        }
        if (id == static_cast<uint32_t>(zbirka->VrniPosebniId(50))) return 2;
      }
    }
    ++p;
  }
  return 0;
}

uint32_t PreberiSestnajstisko(const char* t, const char* konec, const char** naprej) {
  uint64_t v = 0;
  // The bound is tested before the byte is read, so a bounded text needs no terminator. Without a
  // bound the first character that is no digit ends the number, the NUL included.
  for (; konec == nullptr || t < konec; ++t) {
    int32_t d;
    if (*t >= '0' && *t <= '9') {
      d = *t - '0';
    } else if (*t >= 'a' && *t <= 'f') {
      d = *t - 'a' + 10;
    } else if (*t >= 'A' && *t <= 'F') {
      d = *t - 'A' + 10;
    } else {
      break;
    }
    v = v * 16 + static_cast<uint32_t>(d);
    // The value stays at the limit while further digits are still consumed, so naprej ends up
    // behind the whole number.
    if (v > UINT32_MAX) v = UINT32_MAX;
  }
  if (naprej) *naprej = t;
  return static_cast<uint32_t>(v);
}
