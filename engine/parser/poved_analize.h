// T_POVED_ANALIZE: the work record of the sentence being parsed: its work
// range, the per-position tables of candidate nodes and units, the clause
// marks, the valency frames and the text buffer that a fresh clause candidate
// points to. Positions are tokens of the sentence, at most 300.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/meje.h"

struct T_POVED_ANALIZE {
  int32_t Zacetek;      // first position of the current work range
  int32_t Konec;        // end of the sentence (end of the last clause)
  int32_t MocnoOdprt;   // strong opening of the clause being worked on
  int32_t PrvoVozlisce[meje::POLOZAJEV + 1];  // first candidate node per position
  int32_t IzbranoVozlisce[meje::POLOZAJEV];   // per unit, -1 a plain word
  int32_t EnotaPolozaja[meje::POLOZAJEV];
  int32_t ShranjenaEnotaPolozaja[meje::POLOZAJEV];
  uint8_t StevilkaStavka[meje::POLOZAJEV];    // k + 1 at the first position of clause k
  uint8_t VrstaRezaStavka[meje::POLOZAJEV];   // at the end position of clause k, its end kind
  T_VEZAVEGESLA Okvirji[3];
  char Niz[meje::NIZ_STANJA + 1];
  char PreneseniOpis[12];
  uint8_t PreneseniPar[2];
};
