// The process-wide engine state and its counted set-up and shutdown: the
// resource module, the three data folders, the Slovenian-Slovenian lexicon's
// shared data and the language-pair table. Each successful LTXVzpostavi is
// matched by one LTXZakljuci; only the first set-up and the last shutdown do
// any work, under the engine lock.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/interface/ltx_meje.h"
#include "engine/lexicon/jezikovni_par.h"
#include "platform/module.h"

// The engine settings as read from the registry (strings on the private heap).
struct T_LTXREGNASTAVITVE {
  char16_t* potZbirke = nullptr;                 // "PotZbirke"
  char16_t* potSlovarja = nullptr;               // "PotSkupnegaSlovarja"
  char16_t* potUporabniskegaSlovarja = nullptr;  // "PotUporabnikovegaSlovarja"
  uint8_t slovarVPomnilniku = 0;                 // "SlovarVPomnilniku", 0 or 1
  T_LTXMEJE meje;                                // the bounds of one check (ltx_meje.h)
};

// The Slovenian-Slovenian pair: {095C2822-57CD-402D-A606-B4E83062AA7E}, both
// languages 0x0024.
extern const T_LTXJEZIKOVNIPAR JEZIKOVNIPAR_SLSL;
bool JeParSLSL(const uint8_t identifikator[16]);

// Set-up. A missing collection folder is the program's folder (up to and
// with its last separator), a missing dictionary folder the collection folder
// plus "Podatki\", a missing user dictionary folder the dictionary folder; an
// empty text is a given text. The pair is listed only when the lexicon's
// shared data load. Always 0, except 0x81200001 when the folder copies
// cannot be allocated (the set-up is then not counted).
T_KODA LTXVzpostavi(plat::HMODULE modulVirov, const char16_t* potZbirke, const char16_t* potSlovarja,
                    const char16_t* potUporabniskegaSlovarja, uint8_t slovarVPomnilniku);
// 0; 0x01200007 when the engine was not set up. The last shutdown first
// releases the checkers kept for later users (ltx_zaloga.h).
T_KODA LTXZakljuci();

// Reads "PotZbirke" and "PotSkupnegaSlovarja" (machine), "PotUporabnikovegaSlovarja"
// (user), "SlovarVPomnilniku" (user, then machine) and the bounds of a check,
// "NajvecZnakovPreverjanja", "NajvecNapakPreverjanja" and
// "NajvecCasaPreverjanja" (machine, numbers) under the key path. Missing
// values leave their field empty; a missing "PotZbirke" becomes the folder
// of `modul`; a missing or 0 bound keeps its default. Always 0.
T_KODA LTXPreberiNastavitve(const char16_t* kljuc, plat::HMODULE modul, T_LTXREGNASTAVITVE* nastavitve);
T_KODA LTXSprostiNastavitve(T_LTXREGNASTAVITVE* nastavitve);

// Version 8.24, build 15691; null pointers are skipped.
T_KODA LTXVrniRazlicico(uint64_t* paket, uint64_t* glavna, uint64_t* podrazlicica, uint64_t* revizija,
                        uint64_t* gradnja, const char** besedilo);
T_KODA LTXVrniRazlicicoW(uint64_t* paket, uint64_t* glavna, uint64_t* podrazlicica, uint64_t* revizija,
                         uint64_t* gradnja, const char16_t** besedilo);
plat::HMODULE LTXVrniModulVirov();

// Read-only views of the state for the engine's own operations (no lock:
// they rely on the set-up having finished).
bool LTXJeVzpostavljen();
const char16_t* LTXPotZbirke();
const char16_t* LTXPotSlovarja();
const char16_t* LTXPotUporabniskegaSlovarja();
