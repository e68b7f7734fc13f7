// T_VOZLISCE_ANALIZE: one candidate node, a unit of one or more words that a
// multi-word pattern recognised, with the reading each pattern element
// matched. The nodes of one sentence live in the analyser's node area.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"

// Node flags.
enum : uint32_t {
  VOZLISCE_FRAZA = 1,    // may enter a hypothesis as a phrase-level unit
  VOZLISCE_ZAPORA = 2,   // changes the chart expansion's gates
};

struct T_VOZLISCE_ANALIZE {
  static constexpr int32_t ELEMENTOV = 5;
  static constexpr int32_t DOLZINA_OPISA = 23;

  int32_t Enota;               // word position where the unit begins
  int16_t SteviloElementov;    // elements of the pattern (1 to 5)
  int16_t SteviloBesed;        // words covered, at least 1
  uint32_t Zastavice;          // VOZLISCE_* flags
  int32_t RazredVzorca;        // 1 for the pattern classes that link (conjunctions ...)
  int16_t NajdenaVezava;       // 1 when the head reading has word bindings
  int16_t VrednostIskanja;     // the matcher's value; the leaf writer adds it to the score
  T_VEZAVEGESLA Vezave;        // the head reading's word bindings
  int32_t LastnostiOpisa;      // property word of the head reading's description
  char Opis[DOLZINA_OPISA + 1];  // category and attribute letters, NUL-terminated
  int32_t Branja[ELEMENTOV];   // reading index per element, -1 for a literal element
};
