// Stand-ins for the Slovenian stages not built yet: each builds with state 0 and does
// nothing (every operation answers 0 and writes nothing), except that the
// analyser passes its input through (the analysis record becomes a copy of
// the token record), so that a real segmenter, tagger and rule checker work
// on unparsed sentences before the parser exists.
#pragma once

#include "engine/parser/analiza.h"
#include "engine/segmenter/rezalnik.h"

class PrAnalizaSL : public PrAnaliza {
 public:
  explicit PrAnalizaSL(PrZbirka* zbirka) : PrAnaliza(zbirka) {}
  int32_t VrniStanje() override { return 0; }
  T_KODA Analiziraj(const char* besedilo, PrPodatkiBesedila* zetoni, PrPodatkiBesedila* analiza, uint32_t meja,
                    int32_t vrstaAnalize) override;
  void Ponastavi() override {}
};


