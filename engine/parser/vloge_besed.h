// The role of each word in the clause analyses of one sentence: the
// category of the innermost clause member that holds the word ("OSB",
// "PR4", "PVD", ...), read from the analysis texts that the sentence
// analyser writes per output clause entry.
//
// A clause node is a "STA", "STC" or "DST" node (any marker); its children
// are its members, and a member's role is its category. A member may hold
// a clause of its own (an embedded "(-PLO:(-STA", a split-off "DST" group,
// or a subordinate clause named by a part reference "(@c.i)"), whose
// members then hold their words more closely. Of an entry's group analysis
// ("*(-POV:...)&(-POV:...)") the first alternative counts, the one the
// analyser chose; a reference names its alternative i of entry c; a
// fallback analysis ("/(-STC:...)/(-STC:...)") counts whole. Referents
// ("ORI") are copies of words held elsewhere, and an inserted subject
// pronoun ("NOZ") carries the predicate's word indexes without being those
// words, so neither holds a word. Any other text (a compound-verb
// descriptor, a malformed analysis) contributes nothing.
//
// The texts come from our analyser but are read as untrusted: every read is
// bounded by the text's length, the nesting followed is capped (through
// references too), and each referenced alternative is expanded once, so a
// loop of references ends and the work stays bounded by the texts' length
// times that cap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vloge {

struct T_VLOGA_BESEDE {
  std::string vloga;    // the member's category, empty when no member holds the word
  int32_t clen = -1;    // the member's number within the sentence (-1 none)
  int32_t globina = 0;  // how many members enclose it (the innermost wins)
};

// analize[c] is the analysis text of output clause entry c (empty when the
// entry has none); words are indexes below steviloBesed, the indexes that
// the texts' word groups hold.
std::vector<T_VLOGA_BESEDE> VlogeBesed(const std::vector<std::string>& analize, int32_t steviloBesed);

}  // namespace vloge
