// PrAnaliza: the sentence-analyser stage as the engine sees it. It analyses
// the sentences of a chunk from the token record into the analysis record
// (engine/parser/analiza1.h is the analyser itself).
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/lexicon/zbirka.h"

class PrPodatkiBesedila;

// Stop code of the analyser.
constexpr T_KODA KODA_ANALIZATOR_USTAVLJEN = Koda(0x00E00001);

class PrAnaliza {
 public:
  explicit PrAnaliza(PrZbirka* zbirka) : zbirka(zbirka) {}
  virtual ~PrAnaliza();
  PrAnaliza(const PrAnaliza&) = delete;
  PrAnaliza& operator=(const PrAnaliza&) = delete;

  virtual int32_t VrniStanje() = 0;
  // `meja` all ones: no limit.
  virtual T_KODA Analiziraj(const char* besedilo, PrPodatkiBesedila* zetoni, PrPodatkiBesedila* analiza,
                            uint32_t meja, int32_t vrstaAnalize) = 0;
  // Analiziraj for each text in turn (ObdelajPaket); null limits: none.
  virtual T_KODA AnalizirajVec(uint32_t n, const char* const* besedila, PrPodatkiBesedila* const* zetoni,
                               PrPodatkiBesedila* const* analize, const uint32_t* meje, int32_t vrstaAnalize);
  // Forgets the context carried from paragraph to paragraph; 0.
  virtual int32_t Ponastavi() { return 0; }

  PrZbirka* zbirka;  // not owned
};
