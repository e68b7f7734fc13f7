// Agreement features of a noun-like or adjective group written in the bracket
// notation: person, number, gender, the kind of its head, whether it denotes
// persons, case and the number by count. The parser, the evaluator, the rule
// checker and the analysis context all read groups through these functions.
//
// The record is nine characters, '-' where the group gives nothing (no
// terminating 0 is written):
//   0 person ('p' 'd' 't' 'v' ...), 1 number for agreement ('e' 'd' 'm'),
//   2 gender ('m' 'z' 's'), 3 and 4 unused, 5 head kind ('o' personal
//   pronoun, 's' pronoun-like, 'p' pronoun in an adjective group, 'n'
//   noun-like), 6 persons ('d' yes, 'n' no, 'x' a coordination of both),
//   7 case, 8 number by count.
//
// Flags (non-zero = set):
//   steviloIzOznake  a quantity group counts as third person singular neuter,
//                    and the head's tag gives the numbers;
//   soglasno         a mixed list of descriptions leaves the persons flag as it was;
//   brezIzvora       the referent attached to a head is not followed;
//   brezSpolaOpisa   the gender is not taken from the head's description text.
#pragma once

#include <cstdint>

class PrZbirka;

// Positions of the feature record.
enum : int32_t {
  LASTNOST_OSEBA = 0,
  LASTNOST_STEVILO = 1,
  LASTNOST_SPOL = 2,
  LASTNOST_JEDRO = 5,
  LASTNOST_CLOVESKO = 6,
  LASTNOST_SKLON = 7,
  LASTNOST_STEVILO_PO_STETJU = 8,
  DOLZINA_LASTNOSTI = 9,
};

// Kinds: the whole group, the first or the last conjunct of a disjunctive
// coordination.
enum : int32_t { SKUPINA_CELA = 0, SKUPINA_PRVI_CLEN = 1, SKUPINA_ZADNJI_CLEN = 2 };

// Each function takes the text at a node's "(" and reads it up to the node's
// matching ")" or the end of the text, whichever comes first, so a stored
// constituent string that lacks its closing brackets is read as far as it
// goes. A constituent reference ("(-#n") is not resolved here (-1); the
// analyser's methods of the same names resolve it first.
//
// 0 features found; -1 not a group whose features can be derived (the
// persons flag may still be set, as for subordinate clauses and particles);
// -2 for kinds 1 and 2 on a group that is not a disjunctive coordination.
// Kind 1 on a coordination that opens with its conjunction ("ali A ali B")
// gives the first conjunct after it; one without any conjunct gives -2.
int32_t DolociLastnostiSkupine(const char* vozlisce, char* lastnosti, PrZbirka* zbirka, int32_t steviloIzOznake,
                               int32_t vrsta, int32_t soglasno, int32_t brezIzvora, int32_t brezSpolaOpisa);
// For a question-word group of case 't' or 'r' writes only position 7 and
// returns 1; otherwise the whole group with kind 0 and soglasno 0.
int32_t DolociLastnostiSkupineEnostavno(const char* vozlisce, char* lastnosti, PrZbirka* zbirka,
                                        int32_t steviloIzOznake, int32_t brezIzvora, int32_t brezSpolaOpisa);
// Features of one "(-DSF" member; the member's length from its "(" through
// its ")" (the rest of the text when it is not closed), or -1 when the text
// is not a DSF node. A referent attached to a head is followed through at
// most 16 nested referent copies; past that the head itself answers.
int32_t DolociLastnostiSkupineDSF(const char* vozlisce, char* lastnosti, PrZbirka* zbirka, int32_t steviloIzOznake,
                                  int32_t soglasno, int32_t brezIzvora, int32_t brezSpolaOpisa);
