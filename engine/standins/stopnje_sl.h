// Stand-ins for the Slovenian stages not built yet: each builds with state 0 and does
// nothing (every operation answers 0 and writes nothing), except that the
// analyser passes its input through (the analysis record becomes a copy of
// the token record), so that a real segmenter, tagger and rule checker work
// on unparsed sentences before the parser exists. The rule checker sets the
// three checker options of the settings as the real one does.
#pragma once

#include "engine/parser/analiza.h"
#include "engine/rules/pravopisnik.h"
#include "engine/segmenter/rezalnik.h"

class PrAnalizaSL : public PrAnaliza {
 public:
  explicit PrAnalizaSL(PrZbirka* zbirka) : PrAnaliza(zbirka) {}
  int32_t VrniStanje() override { return 0; }
  T_KODA Analiziraj(const char* besedilo, PrPodatkiBesedila* zetoni, PrPodatkiBesedila* analiza, uint32_t meja,
                    int32_t vrstaAnalize) override;
  void Ponastavi() override {}
};

class PrPravopisnikSL : public PrPravopisnik {
 public:
  explicit PrPravopisnikSL(PrZbirka* zbirka);
  T_KODA Preveri(const char*, PrPodatkiBesedila*, PrNapakeBesedila*, PrPodatkiBesedila*) override { return 0; }
  const int32_t* VrniSkupinePravil() override;
};

// The Slovenian rule catalogue: error types in groups separated by -2, ended
// by 0. The stand-in checks nothing, so it lists no type.
extern const int32_t SkupinePravilSL[];
