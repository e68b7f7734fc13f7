// T_LTXNASTAVITVE: the settings record of one engine object. The engine
// object owns it; the lexicon keeps a pointer to it and every stage reaches
// it through the lexicon, so it sits with the text records below the stages.
// The error list reads the error threshold and the rule switches from it.
#pragma once

#include <cstdint>

#include "platform/crt_locale.h"

class RKazalnikNapredka;

// Error types (VrstaNapake) run from 0 (the generic error) to 133.
constexpr int32_t STEVILO_VRST_NAPAK = 134;

struct T_LTXNASTAVITVE {
  uint32_t velikost = sizeof(T_LTXNASTAVITVE);  // nothing checks it
  // Data folders (NUL-terminated, each ending with a separator). They point
  // at the engine state's own strings; the record owns none of them.
  const char16_t* potZbirke = nullptr;
  const char16_t* potSlovarja = nullptr;
  const char16_t* potUporabniskegaSlovarja = nullptr;
  int32_t slovarVPomnilniku = 0;  // 1: keep a whole image of the data file
  int32_t moznostPrevoda = 1;     // 0: a translation keeps no spans or links
  // Guessing levels for words the lexicon does not know, in pairs by letter
  // case: all small; capital first at a sentence start; capital first
  // elsewhere; all capitals. 0 means no guessing.
  int32_t ravniUgibanja[8] = {};
  int32_t moznostOznacevalnika = 0;      // tested for 1 by tagger and parser
  int32_t moznostiPravopisnika[3] = {};  // the rule checker sets all three to 1
  int32_t moznostRazclenjevalnika = 0;   // tested for non-zero by the parser
  int32_t moznostAnalize = 0;            // parser and parse evaluation
  // Errors whose level is below the threshold are not recorded (0: all).
  int32_t pragNapak = 0;
  // Non-zero: errors of that type are not recorded.
  int32_t izklopljenaPravila[STEVILO_VRST_NAPAK] = {};
  int32_t posebniZetoni = 0;   // 1: tokens starting "#" or "@" are special
  int32_t iskanjeVariant = 0;  // read by the lexicon's word look-up
  uint32_t zastavice = 0;      // option bits 0, 1 and 4 of the parser
  RKazalnikNapredka* kazalnikNapredka = nullptr;
  const plat::CrtLocale* podrocje = nullptr;
  const plat::CrtLocale* podrocje2 = nullptr;
};
