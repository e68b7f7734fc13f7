// The JSON answers of the web API, built as UTF-16 text: the check answer
// (software, language and one match per error entry, with offsets, messages,
// one replacement and a context window) and the list of languages.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "base/core/niz.h"
#include "engine/interface/ltx_rezultati.h"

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

// Everything a check answer is built from: the paragraph text T and the
// engine's words, error entries and suggestion pool.
struct T_PREVERJANJEODGOVORA {
  const char16_t* besedilo;  // T, 0-terminated
  uint64_t dolzina;          // P1
  const T_LTXREZBESEDA* besede;
  uint64_t steviloBesed;
  const T_LTXREZNAPAKA* napake;
  uint64_t steviloNapak;
  const char16_t* predlogi;  // suggestion pool (offset 0: empty text); may be null
  uint64_t dolzinaPredlogov;
  uint16_t jezik;            // L
  uint16_t jezikOdgovora;    // A
};

// Appends at most `najvec` characters (stopping at a 0) with JSON escapes:
// \t \n \r \" \\ and \u00xx for the other characters below U+0020. 0, or
// KODA_NIPOMNILNIKA when the string cannot grow (part of the text may then
// be appended).
T_KODA DodajNizJSON(RNizU& niz, const char16_t* besedilo, uint64_t najvec);

// The match's start O and end E for an error entry (by its replacement
// kind). False for an entry whose words are not a < b <= the word count;
// such an entry gets no match.
bool ObsegNapake(const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n, uint64_t* zacetek,
                 uint64_t* konec);

// DodajZamenjavo's remark for a kind without a replacement value.
constexpr T_KODA BREZ_ZAMENJAVE = 1;

// Appends the one replacement value of an entry (escaped, without quotes):
// 0; BREZ_ZAMENJAVE, with nothing appended, when its kind has none;
// KODA_NIPOMNILNIKA when memory runs out.
T_KODA DodajZamenjavo(RNizU& json, const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n,
                      uint64_t zacetek, uint64_t konec);

// The whole check answer into `json` (its content replaced): 0, or
// KODA_NIPOMNILNIKA with `json` empty when any part of it could not be
// allocated; a failure stops the building at once.
T_KODA ZgradiOdgovorPreverjanja(const T_PREVERJANJEODGOVORA& p, RBesedilaOdgovora& besedila, RNizU* json);

// The languages answer: one object per language, in the given order; 0, or
// KODA_NIPOMNILNIKA with `json` empty.
T_KODA ZgradiSeznamJezikov(const uint16_t* jeziki, uint64_t n, uint16_t jezikOdgovora,
                           RBesedilaOdgovora& besedila, RNizU* json);
