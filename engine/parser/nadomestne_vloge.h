// The roles of the noun phrases in a fallback analysis. A clause that no
// analysis reached is covered by its largest constituents, and a complete
// noun phrase there took its role from the case of its reading: the
// nominative the subject, the accusative the object. A form that is both
// (masculine inanimate and neuter nouns) then took whichever reading came
// first. Razporedi decides those phrases from the clause itself: one
// subject per clause, the phrase that agrees with the finite verb (person
// and number) and the l-participle (gender and number), before the verb
// first; after the verb only where the verb takes no accusative of its own
// (a copula, a "se" verb). With a copula a further nominative is the
// predicative, and a demonstrative pronoun beside a noun phrase is the
// subject ("To je moj brat", "To so bili časi": the copula agrees with the
// predicative noun, the neuter "to" stays the subject).
#pragma once

#include <cstdint>
#include <vector>

namespace nadomestne_vloge {

// One complete noun phrase of the clause, in text order.
struct T_ZVEZA {
  int32_t polozaj = 0;      // its first word
  char spol = '-';          // the agreement letters ('-' unknown)
  char stevilo = '-';
  char oseba = '-';         // 'p', 'd' first and second person; anything else the third
  bool imenovalnik = false; // a nominative reading of the whole phrase exists
  bool tozilnik = false;    // an accusative reading exists
  bool primerjava = false;  // after a comparing "kot"/"kakor": no member of its own
  bool kazalni = false;     // a one-word demonstrative pronoun ("to", "tisto", "ta")
};

// The predicate of the clause, from the words that read as verbs only.
struct T_POVEDEK {
  int32_t polozaj = -1;       // the l-participle, else the first verb word; -1 none
  char oseba = '-';           // of the finite verb
  char stevilo = '-';
  char spolDeleznika = '-';   // of the l-participle
  char steviloDeleznika = '-';
  bool vez = false;           // a finite "biti" without a participle: a copula
  bool se = false;            // a reflexive "se" stands in the clause
};

// BREZ: no role (a further nominative beside the subject, a phrase of a
// clause without a verb, a phrase after a comparing "kot").
enum class Vloga : uint8_t { PO_SKLONU, OSEBEK, PREDMET, POVEDKOVNIK, BREZ };

// Whether the phrase may be the subject of the predicate.
bool Ujema(const T_ZVEZA& z, const T_POVEDEK& p);

// The role of each phrase; PO_SKLONU keeps the role its reading gives.
std::vector<Vloga> Razporedi(const std::vector<T_ZVEZA>& zveze, const T_POVEDEK& povedek);

}  // namespace nadomestne_vloge
