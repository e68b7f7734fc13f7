// The language parameters of the Albanian, Croatian, French and German
// analysers (codes 4 and 5 are thresholds, the others yes/no switches; the
// parser's readers give each code its meaning). A code outside a table is 0.
#include <cstdint>

#include "engine/evaluation/analize_jezikov.h"

namespace {

constexpr int32_t KODE = 17;

int32_t Parameter(const int32_t (&tabela)[KODE], int32_t koda) { return koda >= 0 && koda < KODE ? tabela[koda] : 0; }

}  // namespace

int32_t PrAnalizaSQ::VrniParameterJezika(int32_t koda) {
  static constexpr int32_t kParametri[KODE] = {0, 0, 0, 0, 3, 3, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
  return Parameter(kParametri, koda);
}

int32_t PrAnalizaHR::VrniParameterJezika(int32_t koda) {
  static constexpr int32_t kParametri[KODE] = {0, 1, 0, 0, 10, 4, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1};
  return Parameter(kParametri, koda);
}

int32_t PrAnalizaFR::VrniParameterJezika(int32_t koda) {
  static constexpr int32_t kParametri[KODE] = {0, 0, 0, 1, 3, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  return Parameter(kParametri, koda);
}

int32_t PrAnalizaDE::VrniParameterJezika(int32_t koda) {
  static constexpr int32_t kParametri[KODE] = {0, 1, 0, 1, 3, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1};
  return Parameter(kParametri, koda);
}
