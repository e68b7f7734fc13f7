// The Albanian, Croatian, French and German sentence analysers. Like the
// Slovenian one they add no fields to PrAnaliza1: they resolve their lemma
// ids and weighted lemmas through their lexicon and supply few hooks. All
// four share one clause reading rule; German has a two-word rule of its own;
// each types clauses and answers the language parameters in its own way,
// and each scores with the evaluator of engine/evaluation/ocenjevalnik.h.
#pragma once

#include <cstdint>

#include "engine/parser/analiza1.h"

class PrAnalizaSQ : public PrAnaliza1 {
 public:
  explicit PrAnalizaSQ(PrZbirka* zbirka);
  // The clause reading rule of all four classes: readings of "e", "i",
  // "t&euml;", "s&euml;" before an adjective, of a personal pronoun before a
  // verb and of the word after a nominal personal pronoun, and adverbs after
  // an article. Over the current unit; 0.
  int32_t RazdvoumiStavek() override;
  // No candidate with feature 0x4 without 0x8; then the common typing and
  // the fallback.
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) override;
  int32_t VrniParameterJezika(int32_t koda) override;
  PrOcenjevalnik* UstvariOcenjevalnik() override;
};

class PrAnalizaHR : public PrAnaliza1 {
 public:
  explicit PrAnalizaHR(PrZbirka* zbirka);
  int32_t RazdvoumiStavek() override;
  // As the Albanian typing, then predicates of participle heads of kind 4
  // and 2 get their own labels before the fallback. The French class types
  // alike.
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) override;
  int32_t VrniParameterJezika(int32_t koda) override;
  PrOcenjevalnik* UstvariOcenjevalnik() override;
};

class PrAnalizaFR : public PrAnaliza1 {
 public:
  explicit PrAnalizaFR(PrZbirka* zbirka);
  int32_t RazdvoumiStavek() override;
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) override;
  int32_t VrniParameterJezika(int32_t koda) override;
  PrOcenjevalnik* UstvariOcenjevalnik() override;
};

class PrAnalizaDE : public PrAnaliza1 {
 public:
  explicit PrAnalizaDE(PrZbirka* zbirka);
  int32_t RazdvoumiStavek() override;
  // A particle of kind 'e' stands before an amount.
  int32_t RazdvoumiPar(int32_t i) override;
  // The common typing, then rules by GPO head, participle head, GDB head and
  // verb kind before the fallback; no candidate is refused for its
  // features 0x4 and 0x8.
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) override;
  int32_t VrniParameterJezika(int32_t koda) override;
  PrOcenjevalnik* UstvariOcenjevalnik() override;
};

// The entry id of the German article ("der+E*"), resolved once per process
// by the first German analyser; 0 before that or when the lexicon does not
// know it.
int32_t IdClenaDE();

// The German weighted-lemma patterns in order (a leading '+' weighs -1; one
// listed two times in a row stands in two entries).
extern const char* const kUtezeneLemeDE[];
extern const int32_t kSteviloUtezenihLemDE;
