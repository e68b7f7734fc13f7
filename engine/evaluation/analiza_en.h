// PrAnalizaEN: the English sentence analyser. Like the Slovenian one it adds
// no fields to PrAnaliza1: it resolves the English pronouns, the auxiliary
// and the weighted lemmas through its lexicon, fills the lemma table it
// shares with the Albanian, Croatian and French analysers, and supplies the
// English hooks: the two-word, three-word and clause reading rules, clause
// typing and the language parameters. The engine builds it wherever an
// English lexicon is at hand; its state is read through VrniStanje.
#pragma once

#include "engine/parser/analiza1.h"

class PrAnalizaEN : public PrAnaliza1 {
 public:
  explicit PrAnalizaEN(PrZbirka* zbirka);

  int32_t RazdvoumiStavek() override;
  int32_t RazdvoumiPar(int32_t i) override;
  int32_t RazdvoumiTrojico(int32_t i) override;
  // Clause typing for English: the common rules, then labels by the GPO,
  // participle, GDB and GVE heads, some of them weighed by the predicate's
  // valency frame, and the fallback.
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) override;
  int32_t VrniParameterJezika(int32_t koda) override;
  // The evaluator of engine/evaluation/ocenjevalnik.h.
  PrOcenjevalnik* UstvariOcenjevalnik() override;
};

// The English weighted-lemma patterns in order (a pattern beginning with
// '+' weighs -1; one listed twice in a row stands in two entries).
extern const char* const kUtezeneLemeEN[];
extern const int32_t kSteviloUtezenihLemEN;
