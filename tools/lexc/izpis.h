// Dump mode of the lexicon compiler.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace lexc {

// Prints a lexicon data file as TSV sections (header, readings, lemmas with
// their generated forms, entries, descriptions, special ids). False when the
// data is not a lexicon file or a record runs past its end.
bool Izpisi(const std::vector<uint8_t>& podatki, FILE* izhod);

// A form as the dump shows its trie key: lower case, the caron letters as
// themselves, '_' for the separators that share one code.
std::string KljucZaIzpis(const std::string& oblika);

}  // namespace lexc
