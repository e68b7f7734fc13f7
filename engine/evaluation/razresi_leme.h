// Lemma patterns ("lemma+tag prefix*", a sense in parentheses where the
// lexicon tells two lemmas of one spelling apart) resolved through the
// lexicon into entry ids, for the language analysers' lemma tables and
// weighted-lemma lists.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/leme.h"

// The entry id the pattern names; 0 when the lexicon knows no such entry or
// there is no lexicon (the rules read 0 as "no lemma").
int32_t RazresiLemo(PrZbirka* zbirka, const char* vzorec);

// Fills the list from the patterns in order, at most meje::UTEZENIH_LEM
// entries: a pattern that begins with '+' is resolved without it and
// weighs -1, every other one weighs 1.
void RazresiUtezeneLeme(PrZbirka* zbirka, const char* const* vzorci, int32_t stevilo, T_UTEZENE_LEME* leme);
