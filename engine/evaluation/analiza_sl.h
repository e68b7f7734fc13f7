// PrAnalizaSL: the Slovenian sentence analyser, the one the engine builds.
// It adds no fields to PrAnaliza1; it resolves the Slovenian lemma tables
// through its lexicon and supplies the Slovenian hooks: the two-word,
// three-word and clause reading rules, the compound verb forms, clause
// typing and the language parameters.
#pragma once

#include "engine/parser/analiza1.h"

class PrAnalizaSL : public PrAnaliza1 {
 public:
  explicit PrAnalizaSL(PrZbirka* zbirka);

  int32_t RazdvoumiStavek() override;
  int32_t RazdvoumiPar(int32_t i) override;
  int32_t RazdvoumiTrojico(int32_t i) override;
  // Marks a compound verb form (a participle with an auxiliary, possibly
  // after a personal pronoun or a noun) that opens clause `stavek`, which
  // the parse left without an analysis: a short descriptor of the form goes
  // to the output text pool and becomes the clause's analysis. The clause's
  // words are the current unit. 0, or -1 when the pool cannot take it.
  int32_t OznaciSestavljeneOblike(int32_t stavek) override;
  // Clause typing for Slovenian: subject agreement and the conjunction 'k'
  // first, then the common rules, the Slovenian labels for predicates of
  // participles and auxiliaries, and the fallback; with a reflexive mark
  // (Povratni 0x80) only the reflexive labels.
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) override;
  int32_t VrniParameterJezika(int32_t koda) override;
  // The evaluator of engine/evaluation/ocenjevalnik.h.
  PrOcenjevalnik* UstvariOcenjevalnik() override;
};

// The patterns of TabelaLemSL and of the Slovenian weighted lemmas, in order
// (a weighted pattern beginning with '+' weighs -1; one listed twice in a row
// stands in two entries).
extern const char* const kVzorciLemSL[STEVILO_LEM_SL];
extern const char* const kUtezeneLemeSL[];
extern const int32_t kSteviloUtezenihLemSL;
