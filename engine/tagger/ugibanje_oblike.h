// Readings guessed from the shape of a Slovenian word that the lexicon, the
// similar words and the ending table all leave without a reading: a name,
// a rare or a foreign word. Without a reading the word would keep its whole
// clause from being parsed; with these the parser can place it by the
// likely classes of its ending (a capitalised word inside a sentence as a
// proper noun, its case read from the ending).
//
// The guesses carry the mark 'x' at position 18, as the ending table's do:
// the analyser never writes 'x' readings to its output, and a word whose
// readings are all 'x' is still reported as unknown, so the guesses serve
// the parse alone.
#pragma once

#include <cstdint>

namespace ugibanje_oblike {

// Most guesses one word gets.
constexpr int32_t NAJVEC_UGIBANJ = 7;
// The entry id of every guess: bit 31 marks a guessed entry, as the ending
// table's rows do; its row number lies past every ending table, so the
// lexicon gives it no lemma ("*").
constexpr uint32_t ID_GESLA = 0x80000000u | 0x00FF0000u;

// One guess: the 19-letter tag with 'x' at position 18 and its NUL.
struct Ugibanje {
  char oznaka[20];
};

// The guesses for a word in entity text (normalised token text): none for
// a word of fewer than three characters, one that is not made of letters
// (an apostrophe inside a name is allowed), or one in capitals only (the
// acronym readings cover those). A word with a capital first letter and the
// rest in small letters is read as a proper noun unless it opens the
// sentence; one that opens the sentence is read as a proper noun in the
// nominative and as a common word. Writes at most `najvec` guesses, likeliest
// first; returns their number.
int32_t Ugibaj(const char* beseda, bool zacetekPovedi, Ugibanje* izhod, int32_t najvec);

}  // namespace ugibanje_oblike
