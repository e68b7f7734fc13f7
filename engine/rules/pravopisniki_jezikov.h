// The checkers of the other languages over the common frame: each has its
// catalogue and its "to be" lemma. The engine constructs only the Slovenian
// one. The Albanian checker adds its own agreement and article marks and the
// reports of the article and "do të" findings.
#pragma once

#include "engine/rules/pravopisnik1.h"
#include "engine/rules/skupine_pravil.h"

class PrPravopisnikEN : public PrPravopisnik1 {
 public:
  explicit PrPravopisnikEN(PrZbirka* zbirka) : PrPravopisnik1(zbirka) { NastaviJezik("be"); }
  const int32_t* VrniSkupinePravil() override { return SkupinePravilEN; }
};

class PrPravopisnikDE : public PrPravopisnik1 {
 public:
  explicit PrPravopisnikDE(PrZbirka* zbirka) : PrPravopisnik1(zbirka) { NastaviJezik("sein"); }
  const int32_t* VrniSkupinePravil() override { return SkupinePravilDE; }
};

class PrPravopisnikFR : public PrPravopisnik1 {
 public:
  explicit PrPravopisnikFR(PrZbirka* zbirka) : PrPravopisnik1(zbirka) { NastaviJezik("be"); }
  const int32_t* VrniSkupinePravil() override { return SkupinePravilFR; }
};

class PrPravopisnikSQ : public PrPravopisnik1 {
 public:
  explicit PrPravopisnikSQ(PrZbirka* zbirka) : PrPravopisnik1(zbirka) { NastaviJezik("be"); }
  const int32_t* VrniSkupinePravil() override { return SkupinePravilSQ; }
  // Marks between word a and a + 1 of the sentence (and a + 2 after "do
  // të"): the case after a preposition (12), noun, article and adjective
  // (14, 15, 42, 43, 44, 46), a personal pronoun as subject (39, 40, 41) and
  // the verb form after "do të" (48).
  int32_t OznaciUjemanje(int32_t a, const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                         int32_t stavek, int32_t nacin) override;
  // Reports a wrong article form (42) and the verb form after "do të" (48)
  // with their suggestions; 0 for any other code.
  int32_t PrijaviJezikovnoNapako(int32_t koda, int32_t beseda, int32_t branje, const char* besedilo,
                                 PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                                 PrPodatkiBesedila* zetoni) override;
};
