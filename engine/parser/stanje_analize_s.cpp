#include "engine/parser/stanje_analize_s.h"

#include <cstddef>
#include <cstring>

namespace {

// The used length of the string or the tail, never more than it can hold:
// a corrupted length must not make a copy or an append run past the array.
uint64_t Omejeno(uint64_t dolzina, int32_t najvec) {
  return dolzina < static_cast<uint64_t>(najvec) ? dolzina : static_cast<uint64_t>(najvec);
}

}  // namespace

void T_STANJE_ANALIZE_S::Kopiraj(const T_STANJE_ANALIZE_S* izvor) {
  if (izvor == nullptr || izvor == this) return;
  std::memcpy(static_cast<void*>(this), izvor, offsetof(T_STANJE_ANALIZE_S, Niz));
  Dolzina = Omejeno(izvor->Dolzina, NIZ);
  DolzinaRepa = Omejeno(izvor->DolzinaRepa, REP);
  std::memcpy(Niz, izvor->Niz, Dolzina);
  std::memcpy(Rep, izvor->Rep, DolzinaRepa);
}

int32_t T_STANJE_ANALIZE_S::DodajNiz(const char* besedilo, int32_t* prekoracitev) {
  if (besedilo == nullptr) return 0;
  for (const char* c = besedilo; *c; ++c)
    if (DodajZnak(*c, prekoracitev) != 0) return -1;
  return 0;
}

int32_t T_STANJE_ANALIZE_S::DodajZnake(const char* znaki, uint64_t n, int32_t* prekoracitev) {
  for (uint64_t i = 0; i < n; ++i)
    if (DodajZnak(znaki[i], prekoracitev) != 0) return -1;
  return 0;
}

int32_t T_STANJE_ANALIZE_S::DodajZnak(char znak, int32_t* prekoracitev) {
  if (Dolzina >= static_cast<uint64_t>(NIZ)) {
    if (prekoracitev) *prekoracitev = 1;
    return -1;
  }
  Niz[Dolzina++] = znak;
  return 0;
}
