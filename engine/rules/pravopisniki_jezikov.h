// The checkers of the other languages over the common frame: each has its
// catalogue and its "to be" lemma. The engine constructs only the Slovenian
// one; the Albanian rules of agreement are not part of this frame.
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
};
