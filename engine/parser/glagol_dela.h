// Readers of a part's clause text for the sequence step's ranking of
// verbless readings (razclenitev_zaporedje.cpp): a verbless reading, the
// words of a clause's finite verb and its subject, and whether another part
// reads those two words as one phrase. Every reader is bounded by the
// text's NUL and the longest result text.
#pragma once

#include <cstdint>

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

// The verb and subject words of a clause label's text: a predicate member
// headed by a finite verb (the main verb or the auxiliary of a compound
// form), and a subject member that is neither the one the final check
// inserts for the verb's person nor an empty slot. The subject roles admit a
// subject only where it agrees with the verb. glagol -1 for any other text.
T_GLAGOL_Z_OSEBKOM GlagolZOsebkom(PrAnaliza1& a, const char* t);

// Whether a member of the part other than a predicate holds both the verb
// and the subject of such a clause: its words read as one phrase, the verb
// as a noun ("Janez dela", the genitive of "delo").
bool BereKotZvezo(const char* t, const T_GLAGOL_Z_OSEBKOM& g);
