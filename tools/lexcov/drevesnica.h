// A CoNLL-U treebank as the lexicon's measure: its sentences and gold
// tokens, the gold tag's agreement with one of our tags, and realistic
// typos made in known words.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace lexcov {

struct ZlatiZeton {
  std::string oblika, lema, upos, xpos;
};

struct ZlataPoved {
  std::string besedilo;  // "# text = "
  std::vector<ZlatiZeton> zetoni;
};

// The sentences of a CoNLL-U file; multi-word ranges, empty nodes and lines
// that are not ten columns are skipped.
std::vector<ZlataPoved> PreberiConllu(std::istream& vhod);

// The group a gold XPOS (JOS in English letters) is counted in: "noun",
// "proper noun", "adjective", "verb", "adverb", "pronoun", "numeral",
// "other".
std::string Skupina(const std::string& xpos);

// True when our tag agrees with the gold XPOS in class and, where the gold
// tag has them, in case, number and gender.
bool OznakaUstreza(const std::string& xpos, const std::string& nasa);

// The kinds of typo the measure makes, in the order it takes them.
enum class Tipkarska { IZPUSCENA, PODVOJENA, ZAMENJANA, SOSEDNJA, BREZ_STRESICE };
constexpr int STEVILO_TIPKARSKIH = 5;

// `beseda` (UTF-8, small letters) with one typo of `vrsta` at its
// `mesto`-th letter (taken modulo the places the kind has): a letter
// dropped, doubled, swapped with the next one, replaced by a neighbouring
// key of the Slovenian keyboard, or a č, š, ž written without its caron.
// Empty when the kind has no place in the word (no caron to drop).
std::string NarediTipkarsko(const std::string& beseda, Tipkarska vrsta, uint32_t mesto);

}  // namespace lexcov
