// The JSON answers of the web API, built as UTF-16 text: the check answer
// (software, language and one match per error entry, with offsets, messages,
// one replacement and a context window) and the list of languages.
#pragma once

#include <cstdint>

#include "base/core/niz.h"

// Where the answers get their texts (error-type names and explanations,
// language names); the service takes them from the engine, tests from a
// table. A text that cannot be found is null.
class RBesedilaOdgovora {
 public:
  virtual ~RBesedilaOdgovora() = default;
  virtual const char16_t* ImeJezika(uint16_t jezik, uint16_t jezikOdgovora) = 0;
  // kind 0: the name, 1: the explanation.
  virtual const char16_t* BesediloNapake(uint32_t vrsta, int vrstaBesedila,
                                         uint16_t jezikOdgovora) = 0;
};

// One word of a check: start and end offset in the text, in UTF-16 units.
struct T_BESEDAODGOVORA {
  uint64_t zacetek;
  uint64_t konec;
};

// One error entry: it covers the words prva to konec - 1.
struct T_NAPAKAODGOVORA {
  uint32_t vrsta;
  uint64_t prva;
  uint64_t konec;
  uint32_t zamenjava;       // replacement kind 0 to 16
  const char16_t* predlog;  // suggestion, 0-terminated; null or empty when none
};

// Everything a check answer is built from.
struct T_PREVERJANJEODGOVORA {
  const char16_t* besedilo;  // T, 0-terminated
  uint64_t dolzina;          // P1
  const T_BESEDAODGOVORA* besede;
  uint64_t steviloBesed;
  const T_NAPAKAODGOVORA* napake;
  uint64_t steviloNapak;
  uint16_t jezik;            // L
  uint16_t jezikOdgovora;    // A
};

// Appends at most `najvec` characters (stopping at a 0) with JSON escapes:
// \t \n \r \" \\ and \u00xx for the other characters below U+0020.
void DodajNizJSON(RNizU& niz, const char16_t* besedilo, uint64_t najvec);

// The match's start O and end E for an error entry (by its replacement
// kind). False for an entry whose words are not a < b <= the word count;
// such an entry gets no match.
bool ObsegNapake(const T_PREVERJANJEODGOVORA& p, const T_NAPAKAODGOVORA& n, uint64_t* zacetek,
                 uint64_t* konec);

// Appends the one replacement value of an entry (escaped, without quotes)
// and returns true; false when its kind has none.
bool DodajZamenjavo(RNizU& json, const T_PREVERJANJEODGOVORA& p, const T_NAPAKAODGOVORA& n,
                    uint64_t zacetek, uint64_t konec);

// The whole check answer.
RNizU ZgradiOdgovorPreverjanja(const T_PREVERJANJEODGOVORA& p, RBesedilaOdgovora& besedila);

// The languages answer: one object per language, in the given order.
RNizU ZgradiSeznamJezikov(const uint16_t* jeziki, uint64_t n, uint16_t jezikOdgovora,
                          RBesedilaOdgovora& besedila);
