// Lemma patterns resolved through the lexicon: the analysers' constructors
// turn "lemma+tag prefix*" patterns into entry ids for their lemma tables,
// their pronoun and auxiliary ids and their weighted lemmas.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/leme.h"

class PrAnaliza1;

// The entry id of a pattern; 0 when the lexicon does not know it (or there
// is no lexicon).
int32_t RazresiLemo(PrZbirka* zbirka, const char* vzorec);

// Fills the weighted lemmas from a list of patterns in order: a pattern
// beginning with '+' weighs -1 and is resolved without the '+', every other
// one weighs 1. At most as many as the list holds are taken.
void RazresiUtezeneLeme(PrZbirka* zbirka, const char* const* vzorci, int32_t stevilo, T_UTEZENE_LEME* leme);

// What a language class resolves for itself: its personal pronouns (first,
// second, third person), its "to be" and its weighted lemmas.
struct T_LEME_JEZIKA {
  const char* zaimki[3];
  const char* pomoznik;
  const char* const* utezene;
  int32_t steviloUtezenih;
};

// Sets the analyser's pronoun and auxiliary ids and weighted lemmas.
void RazresiLemeJezika(const T_LEME_JEZIKA& leme, PrAnaliza1* analiza);
