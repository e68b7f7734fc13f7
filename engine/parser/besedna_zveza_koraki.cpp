// Steps that the rules of phrase-level nodes share: bracket balancing,
// stacking a coordinated member's letters, writing in front of the string or
// at the insertion point, and the node's leaf. Every write is bounded by the
// state string's limit; a text that does not fit changes nothing and raises
// the chart's overflow flag (a leaf that cannot be written only refuses the
// node).
#include <cstring>

#include "engine/parser/analiza1.h"

void PrAnaliza1::UravnovesiNa(T_STANJE_ANALIZE_S* s, int32_t n) {
  while (s->OdprtihOklepajev < n && s->Dolzina > 0 && s->Niz[s->Dolzina - 1] == ')') {
    --s->Dolzina;
    ++s->OdprtihOklepajev;
  }
}

bool PrAnaliza1::ZapriNa(T_STANJE_ANALIZE_S* s, int32_t n) {
  while (s->OdprtihOklepajev > n) {
    if (s->DodajZnak(')', &prekoracitev) != 0) return false;
    --s->OdprtihOklepajev;
  }
  return true;
}

bool PrAnaliza1::NaloziSkupino(T_STANJE_ANALIZE_S* s) {
  if (s->SteviloClanov == 0) {
    s->SteviloClanov = 1;
    std::memcpy(s->Crke2, s->Crke1, 12);
  } else {
    if (s->SteviloClanov >= VrniParameterJezika(4)) return false;
    ++s->SteviloClanov;
    std::memcpy(s->Crke3, s->Crke1, 12);
  }
  std::memset(s->Crke1, 0, sizeof s->Crke1);
  return true;
}

bool PrAnaliza1::VstaviNaTocko(T_STANJE_ANALIZE_S* s, uint64_t tocka, const char* t) {
  const uint64_t n = std::strlen(t);
  if (tocka > s->Dolzina) tocka = s->Dolzina;
  if (s->Dolzina + n > static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ)) {
    prekoracitev = 1;
    return false;
  }
  std::memmove(s->Niz + tocka + n, s->Niz + tocka, s->Dolzina - tocka);
  std::memcpy(s->Niz + tocka, t, n);
  s->Dolzina += n;
  return true;
}

bool PrAnaliza1::Predpni(T_STANJE_ANALIZE_S* s, const char* t) { return VstaviNaTocko(s, 0, t); }

bool PrAnaliza1::DodajList(int32_t vozlisce, T_STANJE_ANALIZE_S* s, int32_t nacin, int32_t element,
                           const T_VOZLISCE_ANALIZE* drugo, int32_t filterId, const T_VOZLISCE_ANALIZE* dodatno,
                           uint16_t* znacilke) {
  if (vozlisce < 0 || vozlisce >= steviloVozlisc || s->Dolzina > static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ))
    return false;
  // The string's buffer holds NIZ characters and a NUL; the writer ends
  // what it writes with a NUL inside its capacity.
  char* polozaj = s->Niz + s->Dolzina;
  int64_t ocena = s->Ocena;
  if (ZapisiOznakoBesede(&vozlisca[vozlisce], s->Niz, T_STANJE_ANALIZE_S::NIZ + 1, &polozaj, &ocena, nacin, element,
                         drugo, filterId, dodatno, znacilke) != 0)
    return false;
  s->Dolzina = static_cast<uint64_t>(polozaj - s->Niz);
  s->Ocena = ocena;
  return true;
}
