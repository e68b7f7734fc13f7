// The two appends of a clause candidate's string. The buffer is shared by
// every copy of one clause search, so an append writes only behind the
// candidate's own length and never past the buffer's last character.
#include "engine/parser/stanje_analize.h"

#include <cstring>

namespace {

int32_t Prekoracitev(int32_t* zastavica) {
  if (zastavica) *zastavica = 1;
  return -1;
}

}  // namespace

int32_t T_STANJE_ANALIZE::DodajNiz(const char* besedilo, int32_t* prekoracitev) {
  if (besedilo == nullptr || *besedilo == 0) return 0;
  if (Niz == nullptr) return Prekoracitev(prekoracitev);
  const uint64_t prostor = Dolzina < NAJDALJSI_NIZ ? NAJDALJSI_NIZ - Dolzina : 0;
  const uint64_t n = std::strlen(besedilo);
  const uint64_t k = n < prostor ? n : prostor;
  std::memcpy(Niz + Dolzina, besedilo, k);
  Dolzina += k;
  return k < n ? Prekoracitev(prekoracitev) : 0;
}

int32_t T_STANJE_ANALIZE::DodajZnak(char znak, int32_t* prekoracitev) {
  if (Niz == nullptr || Dolzina >= NAJDALJSI_NIZ) return Prekoracitev(prekoracitev);
  Niz[Dolzina++] = znak;
  return 0;
}
