// The texts of the error types (name and explanation of each of the 134
// types, string ids 27910 + type and 28044 + type), the rule catalogues and
// the options of an engine object.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/interface/ltx_kazalnik.h"
#include "engine/interface/ltx_stopnje.h"

// Kinds of text.
enum : uint8_t { BESEDILO_IME = 0, BESEDILO_RAZLAGA = 1 };

// The text inside the resource: 0, or the look-up's failure code; a type
// outside 0..133 is 0x81200003 (it would name another entry).
T_KODA LTXVrniBesediloNapake(int32_t vrsta, uint8_t kind, const char16_t** besedilo, uint16_t jezik);
// Copied into a buffer (code page 1250 / wide / entity text); the buffer
// always ends with a 0, a text that does not fit being cut.
T_KODA LTXVrniBesediloNapakeA(int32_t vrsta, uint8_t kind, char* medpomnilnik, uint64_t velikost, uint16_t jezik);
T_KODA LTXVrniBesediloNapakeW(int32_t vrsta, uint8_t kind, char16_t* medpomnilnik, uint64_t velikost,
                              uint16_t jezik);
T_KODA LTXVrniBesediloNapakeSgml(int32_t vrsta, uint8_t kind, char* medpomnilnik, uint64_t velikost,
                                 uint16_t jezik);

// The rule catalogue of a language (only the primary language counts; only
// Slovenian has one) or of a checker object's rule checker: 0, or null and
// 0x81200003.
T_KODA LTXVrniKatalogPravil(uint16_t jezik, const int32_t** katalog);
T_KODA LTXVrniKatalogPravilModula(RLTXPravopisnik* objekt, const int32_t** katalog);

// Options of an engine object; each returns 0 and checks no value.
T_KODA LTXNastaviNacin(RLTXNastavitve* objekt, int32_t nacin);
T_KODA LTXNastaviPrag(RLTXNastavitve* objekt, int32_t prag);
// Rule off flags from bytes (non-zero: off) for the first min(dolzina, 134)
// types; every later type is on.
T_KODA LTXNastaviIzkljucenaPravila(RLTXNastavitve* objekt, const uint8_t* pravila, uint64_t dolzina);
T_KODA LTXNastaviVariante(RLTXNastavitve* objekt, int32_t vrednost);
T_KODA LTXVkljuciVariante(RLTXNastavitve* objekt, int32_t vrednost);
T_KODA LTXNastaviZastavico(RLTXNastavitve* objekt, int32_t vrednost);
T_KODA LTXNastaviMoznost(RLTXNastavitve* objekt, int32_t vrednost);
T_KODA LTXNastaviVrstoAnalize(RLTXNastavitve* objekt, int32_t vrednost);
T_KODA LTXNastaviKonecOdstavka(RLTXRezalnik* objekt, int32_t nacin);
T_KODA LTXNastaviPovratniKlic(RLTXNastavitve* objekt, T_LTXPOVRATNIKLIC povratniKlic, void* uporabniskaVrednost);
// The Windows locale of the object's first (second) locale, 0 when none.
uint32_t LTXVrniIdPodrocja(RLTXNastavitve* objekt);
uint32_t LTXVrniIdPodrocja2(RLTXNastavitve* objekt);
