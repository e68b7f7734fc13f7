// The work buffers of one tagging call, private to the tagger's sources.
#pragma once

#include <cstdint>

#include "base/core/kopica.h"
#include "engine/lexicon/krcitve.h"
#include "engine/tagger/oznacevalnik1.h"
#include "engine/tagger/podobne_besede.h"

struct PrOznacevalnik1::Delo {
  char beseda[VELIKOST_MEDPOMNILNIKA];
  char varianta[VELIKOST_MEDPOMNILNIKA];
  T_KRCITEV krcitve[NAJVEC_KRCITEV];
  // The thread's similar-word list, taken at the first word that needs one.
  PrPosojeniSeznamPodobnih podobne;
  int64_t dolzinaBesedila = 0;
};

namespace oznacevalnik {

// The letter at position k of a tag text, '-' past its end.
inline char Znak(const char* oznaka, int32_t k) {
  if (oznaka == nullptr) return '-';
  for (int32_t i = 0; i < k; ++i)
    if (oznaka[i] == 0) return '-';
  return oznaka[k] == 0 ? '-' : oznaka[k];
}

inline bool ZacneZ(const char* oznaka, const char* zacetek) {
  if (oznaka == nullptr) return false;
  while (*zacetek)
    if (*oznaka++ != *zacetek++) return false;
  return true;
}

// True when the candidate (lower case, entity text) is the word (entity
// text, any case) with a caron added to or taken from c, s or z at one or
// more places, and nothing else changed.
bool SamoKvacice(const char* beseda, const char* kandidat);

// Keeps the readings [0, n) that pass the test, closing up in their order;
// dropped readings give back their description ids. Returns the number kept.
template <class Test>
int64_t Obdrzi(TOznakaBesede* oznake, int64_t n, Test test) {
  int64_t k = 0;
  for (int64_t i = 0; i < n; ++i) {
    if (test(oznake[i])) {
      if (k != i) {
        oznake[k] = oznake[i];
        oznake[i].nadaljevanje = nullptr;
      }
      ++k;
    } else {
      SprostiPomnilnik(oznake[i].nadaljevanje);
      oznake[i].nadaljevanje = nullptr;
    }
  }
  return k;
}

}  // namespace oznacevalnik
