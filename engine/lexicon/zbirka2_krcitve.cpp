// Contracted forms of the data-file lexicon: splitting a form into its parts
// and joining two parts into the form, from the built-in table.
#include <algorithm>
#include <cstring>

#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/krcitve.h"
#include "engine/lexicon/zbirka2.h"

namespace {

// Cuts a text longer than 99 bytes so that the closing NUL fits. Taking the target as an array
// reference lets sizeof give 100 here rather than the size of a pointer.
void Kopiraj(char (&cilj)[100], const char* izvor) {
  const size_t n = std::min(std::strlen(izvor), sizeof cilj - 1);
  std::memcpy(cilj, izvor, n);
  cilj[n] = 0;
}

}  // namespace

int32_t PrZbirka2::RazstaviKrcitev(const char* beseda, T_KRCITEV* zapisi) {
  if (beseda == nullptr) return 0;
  int32_t stevilo = 0;
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) {
    if (v->jezik != izvornaKoda || PrimerjajNizaBrezVelikosti(v->oblika, beseda) != 0) continue;
    // Matches past NAJVEC_KRCITEV, or with a null zapisi, are counted but not stored. The returned
    // number can therefore exceed the records filled, and a caller must cap its own loop over
    // them.
    if (zapisi != nullptr && stevilo < NAJVEC_KRCITEV) {
      T_KRCITEV& z = zapisi[stevilo];
      z.steviloDelov = 0;
      z.nestandardna = v->nestandardna != 0 ? 1 : 0;
      z.rezervirano = 0;
      z.idOznake = VrniIdOznake(v->oznaka);
      Kopiraj(z.lema, v->lema);
      for (int d = 0; d < 3; ++d) {
        z.deli[d][0] = 0;
        z.idOznakDelov[d] = 0;
      }
      for (int d = 0; d < 3 && v->deli[d] != nullptr; ++d) {
        Kopiraj(z.deli[d], v->deli[d]);
        z.idOznakDelov[d] = VrniIdOznake(v->oznakeDelov[d]);
        ++z.steviloDelov;
      }
    }
    ++stevilo;
  }
  return stevilo;
}

const char* PrZbirka2::SestaviKrcitev(const char* prvi, const char* drugi) {
  if (prvi == nullptr || drugi == nullptr) return nullptr;
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) {
    // A one-part row has a null second part and is passed over before that pointer is compared;
    // the first row that fits wins.
    if (v->jezik == izvornaKoda && v->deli[1] != nullptr && PrimerjajNizaBrezVelikosti(v->deli[0], prvi) == 0 &&
        PrimerjajNizaBrezVelikosti(v->deli[1], drugi) == 0) {
      return v->oblika;
    }
  }
  return nullptr;
}
