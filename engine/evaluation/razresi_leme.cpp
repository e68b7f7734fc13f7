/*
 * Looks lemma patterns up in the lexicon and writes the resulting ids into an analyser, whose
 * zbirka must be set beforehand, since without a lexicon the ids come out as 0. The weighted list
 * and the language's own lemmas share one lookup.
 */
#include "engine/evaluation/razresi_leme.h"

#include "engine/parser/analiza1.h"

int32_t RazresiLemo(PrZbirka* zbirka, const char* vzorec) {
  int32_t geslo = 0, oznaka = -1;
  if (zbirka != nullptr && vzorec != nullptr) zbirka->NajdiGesloPoVzorcu(vzorec, &geslo, &oznaka);
  return geslo;
}

void RazresiUtezeneLeme(PrZbirka* zbirka, const char* const* vzorci, int32_t stevilo, T_UTEZENE_LEME* leme) {
  leme->stevilo = 0;
  for (int32_t i = 0; i < stevilo && leme->stevilo < meje::UTEZENIH_LEM; ++i) {
    const char* vzorec = vzorci[i];
    const bool negativna = vzorec[0] == '+';
    // An unresolved pattern still takes a slot, with id 0.
    leme->idLeme[leme->stevilo] = RazresiLemo(zbirka, negativna ? vzorec + 1 : vzorec);
    leme->utez[leme->stevilo] = negativna ? -1 : 1;
    ++leme->stevilo;
  }
}

void RazresiLemeJezika(const T_LEME_JEZIKA& leme, PrAnaliza1* a) {
  a->idZaimka1 = RazresiLemo(a->zbirka, leme.zaimki[0]);
  a->idZaimka2 = RazresiLemo(a->zbirka, leme.zaimki[1]);
  a->idZaimka3 = RazresiLemo(a->zbirka, leme.zaimki[2]);
  a->idPomoznika = RazresiLemo(a->zbirka, leme.pomoznik);
  RazresiUtezeneLeme(a->zbirka, leme.utezene, leme.steviloUtezenih, &a->utezeneLeme);
}
