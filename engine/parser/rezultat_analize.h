// T_REZULTAT_ANALIZE: one ranked whole-sentence result of the clause search.
// The analyser keeps 1,501 of them per sentence in one work area with a
// count; the entry at index count is the scratch entry the search fills
// before it hands a finished analysis to the evaluator, which stores it.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/parser/meje.h"
#include "engine/parser/stanje_analize.h"

struct T_REZULTAT_ANALIZE {
  int32_t Zacetek;                   // sentence position of the first word covered
  int32_t Konec;                     // position after the last word covered
  uint8_t RazredOznake[4];           // label class; results group by it
  T_STANJE_ANALIZE Kandidat;         // the clause candidate (its Niz cleared)
  int32_t Vozlisca[meje::POLOZAJEV]; // chart node per analysis position, -1 none
  int32_t Polozaji[meje::POLOZAJEV]; // per sentence word, its index into Vozlisca
  int64_t Ocena;
  char Analiza[meje::NIZ_REZULTATA]; // the bracketed analysis, at most 4,999 characters
  int32_t Rezerva;                   // cleared when stored; nothing reads it
  uint8_t RezervaBajti[500];
};

// Copies every field of `izvor` into `cilj` (the same entry is left alone).
inline void KopirajRezultatAnalize(const T_REZULTAT_ANALIZE* izvor, T_REZULTAT_ANALIZE* cilj) {
  if (izvor == nullptr || cilj == nullptr || izvor == cilj) return;
  memcpy(cilj, izvor, sizeof(T_REZULTAT_ANALIZE));
}
