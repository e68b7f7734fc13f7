// Readers of a part's clause text for the sequence step's ranking of
// verbless readings (razclenitev_zaporedje.cpp): a verbless reading, the
// words of a clause's finite verb and its subject, and whether another part
// reads those two words as one phrase. Every reader is bounded by the
// text's NUL and the longest result text.
#pragma once

#include <cstdint>
#include <vector>

class PrAnaliza1;

// The words of a clause with a finite verb and a subject of its own words.
struct T_GLAGOL_Z_OSEBKOM {
  int32_t glagol = -1;  // the finite verb's word, -1 for any other part
  int32_t osebek = -1;  // the subject's first word
  bool operator==(const T_GLAGOL_Z_OSEBKOM& o) const { return glagol == o.glagol && osebek == o.osebek; }
};

// A verbless reading: a complement clause with no predicate and no part
// reference below it (its words are all phrases of its own).
bool BrezglagolskiDel(const char* t);

// The start of a verbless piece after a comma.
constexpr char kVrinjeniDel[] = "(-STC:(-LOCzv:";
// A participle or adjective phrase after a comma: a verbless piece with
// only "PDO" members and particles after its comma ("zgrajena lani"), at
// least one "PDO".
bool VrinjeniDolociloDel(const char* t);

// The verb and subject words of a clause label's text: a predicate member
// headed by a finite verb (the main verb or the auxiliary of a compound
// form), and a subject member that is neither the one the final check
// inserts for the verb's person nor an empty slot. The subject roles admit a
// subject only where it agrees with the verb. glagol -1 for any other text.
T_GLAGOL_Z_OSEBKOM GlagolZOsebkom(PrAnaliza1& a, const char* t);

// The top-level member of a part's clause text that first holds each word,
// read once per part, for the question whether another part's subject and
// finite verb stand in one member that is not a predicate: the words read
// as one phrase, the verb as a noun ("Janez dela", the genitive of "delo").
class RClaniBesed {
 public:
  // Reads the members of t; word indexes count from `prva`, and a word past
  // the sentence's positions is held by no member.
  void Preberi(const char* t, int32_t prva);
  bool BereKotZvezo(const T_GLAGOL_Z_OSEBKOM& g) const;

 private:
  int32_t Clen(int32_t beseda) const;

  int32_t prva_ = 0;
  std::vector<int32_t> clen_;  // per word: member number + 1, negated for a predicate; 0 none
};
