// The segmenters of each language: each passes its lists and settings to
// PrRezalnik1. The engine builds only the Slovenian one.
#pragma once

#include "engine/segmenter/rezalnik1.h"

// Ties each language's data to the shared segmenter: two abbreviation lists and a settings record,
// handed to the base constructor with the lexicon. The classes add no state and override nothing,
// so languages differ here only in the data passed.
class PrRezalnikSL : public PrRezalnik1 {
 public:
  explicit PrRezalnikSL(PrZbirka* zbirka)
      : PrRezalnik1(zbirka, SeznamKraticSL, SeznamKoncnihKraticSL, NastavitveRezalnikaSL) {}
};

class PrRezalnikEN : public PrRezalnik1 {
 public:
  explicit PrRezalnikEN(PrZbirka* zbirka)
      : PrRezalnik1(zbirka, SeznamKraticEN, SeznamKoncnihKraticEN, NastavitveRezalnikaEN) {}
};

class PrRezalnikSQ : public PrRezalnik1 {
 public:
  // The same empty list fills both abbreviation places, so no word is recognised through a list
  // here; the French and Croatian classes are built the same way.
  explicit PrRezalnikSQ(PrZbirka* zbirka)
      : PrRezalnik1(zbirka, SeznamKraticPrazen, SeznamKraticPrazen, NastavitveRezalnikaSQ) {}
};

class PrRezalnikFR : public PrRezalnik1 {
 public:
  explicit PrRezalnikFR(PrZbirka* zbirka)
      : PrRezalnik1(zbirka, SeznamKraticPrazen, SeznamKraticPrazen, NastavitveRezalnikaFR) {}
};

class PrRezalnikDE : public PrRezalnik1 {
 public:
  explicit PrRezalnikDE(PrZbirka* zbirka)
      : PrRezalnik1(zbirka, SeznamKraticDE, SeznamKoncnihKraticDE, NastavitveRezalnikaDE) {}
};

class PrRezalnikHR : public PrRezalnik1 {
 public:
  explicit PrRezalnikHR(PrZbirka* zbirka)
      : PrRezalnik1(zbirka, SeznamKraticPrazen, SeznamKraticPrazen, NastavitveRezalnikaHR) {}
};
