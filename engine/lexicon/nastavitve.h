// T_LTXNASTAVITVE: the settings record of one engine object. It lives inside
// the engine object; the lexicon keeps a pointer to it and every stage reaches
// it through the lexicon (the folders, the error threshold and rule switches,
// the options of the tagger, parser and checker, the progress indicator and
// the locales). Every field that is not set by the engine object's
// constructor is zero.
#pragma once

#include <cstdint>

#include "platform/crt_locale.h"

class RKazalnikNapredka;

// Number of error types (VrstaNapake 0..133).
constexpr uint32_t STEVILO_VRST_NAPAK = 134;

struct T_LTXNASTAVITVE {
  uint32_t velikost = sizeof(T_LTXNASTAVITVE);  // nothing checks it
  // Folders of the lexicon data file, the shared dictionaries and the user
  // dictionaries: the engine state's own texts (not copies).
  const char16_t* potZbirke = nullptr;
  const char16_t* potSlovarja = nullptr;
  const char16_t* potUporabniskegaSlovarja = nullptr;
  int32_t slovarVPomnilniku = 0;  // 1: keep a whole-file image of the data file
  int32_t moznostPrevoda = 1;     // read by the translation driver only
  // Guessing levels for a word the tagger cannot find, two values per letter
  // case: all lower case; capital first at a sentence start; capital first
  // elsewhere; all capitals. 0: no guessing.
  int32_t stopnjeUgibanja[8] = {};
  int32_t moznostOznacevalnika = 0;      // tagger and parser test it for 1
  int32_t moznostiPravopisnika[3] = {};  // the rule checker sets all three to 1
  int32_t moznostRazclenjevalnika = 0;   // parser: non-zero
  int32_t moznostAnalize = 0;            // parser and evaluation: non-zero
  int32_t prag = 0;                      // errors below this level are dropped; 0 keeps all
  int32_t izkljucenaPravila[STEVILO_VRST_NAPAK] = {};  // non-zero: the type is off
  int32_t posebneBesede = 0;   // 1: tokens beginning with "#" or "@" are special
  int32_t iskanjeVariant = 0;  // word lookup also tries variants
  uint32_t zastavice = 0;      // option bits (bit 4 set by LTXNastaviZastavico)
  RKazalnikNapredka* kazalnik = nullptr;  // current progress indicator, or null
  const plat::CrtLocale* lokal = nullptr;   // formatting locale of lexicon and parser
  const plat::CrtLocale* lokal2 = nullptr;  // the same once more; the interface reads it
};
