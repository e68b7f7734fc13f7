// T_KONCNICA: one row of a built-in ending table, which guesses readings of
// words missing from the lexicon from their endings. Tables exist for
// Slovenian (1,692 rows) and German (232); every other language has an empty
// table (only the end row).
#pragma once

#include <cstdint>

struct T_KONCNICA {
  const char* koncnica;    // ending in entity text; null in the end row
  const char* osnovaLeme;  // replaces the ending in the guessed lemma
  const char* oznaka;      // 19-character tag, 'x' at position 18
  const char* izjeme[5];   // exception endings, null after the last
  int32_t dolzina;         // length of koncnica in bytes
};

// The table of a language code (0 Slovenian, 1 German, others empty). The
// rows are expanded from their source form on the first call, with every
// length already stored, so concurrent first calls are safe.
const T_KONCNICA* VrniTabeloKoncnic(int jezik);

// Number of rows before the end row.
int32_t SteviloKoncnic(const T_KONCNICA* tabela);
