#include "engine/standins/stopnje_sl.h"

#include <cstring>
#include <utility>

#include "engine/interface/records/podatki_besedila.h"

T_KODA PrAnalizaSL::Analiziraj(const char*, PrPodatkiBesedila* zetoni, PrPodatkiBesedila* analiza, uint32_t,
                               int32_t) {
  if (zetoni == nullptr || analiza == nullptr || zetoni == analiza) return 0;
  if (analiza->Kopiraj(*zetoni, 1) < 0) return Koda(0x80A00001);
  // As an analysis without a parse: every sentence is one clause without an
  // analysis text, readings the tagger rejected ('x' at tag letter 18) are
  // dropped, and the words a multi-token reading covers keep no readings of
  // their own. Kept readings move to the front of their word's range by
  // swapping, so each reading (and its continuation) stays owned once.
  for (int32_t s = 0; s < analiza->steviloStavkov; ++s) {
    analiza->analizaStavka[s] = 0;
    analiza->oznakaStavka[s] = 0;
  }
  int32_t pokrito = 0;
  for (int32_t i = 0; i < analiza->steviloBesed; ++i) {
    const int32_t prva = analiza->prvaOznakaBesede[i];
    int32_t n = analiza->steviloOznakBesede[i];
    if (prva < 0 || n < 0 || prva > analiza->steviloOznak || n > analiza->steviloOznak - prva) n = 0;
    if (pokrito > 0) {
      --pokrito;
      analiza->steviloOznakBesede[i] = 0;
      continue;
    }
    int32_t ohranjenih = 0;
    for (int32_t k = 0; k < n; ++k) {
      TOznakaBesede& b = analiza->oznake[prva + k];
      const char* oznaka = zbirka && static_cast<int32_t>(b.idOznake) >= 0 ? zbirka->VrniOznako(b.idOznake) : nullptr;
      if (oznaka && std::strlen(oznaka) > 18 && oznaka[18] == 'x') continue;
      if (k != ohranjenih) std::swap(b, analiza->oznake[prva + ohranjenih]);
      ++ohranjenih;
    }
    analiza->steviloOznakBesede[i] = ohranjenih;
    if (ohranjenih > 0 && analiza->oznake[prva].steviloBesed > 1) pokrito = analiza->oznake[prva].steviloBesed - 1;
  }
  return 0;
}
