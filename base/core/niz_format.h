// Variable-argument formatting into strings and caller buffers (Microsoft
// printf dialect under an explicit locale object; null means "C").
#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/core/niz.h"

// Appends formatted text; returns the new length.
uint64_t FormatirajNizW(RNizU& niz, const char16_t* oblika, const plat::CrtLocale* lokal, ...);
uint64_t FormatirajNizA(RNizA& niz, const char* oblika, const plat::CrtLocale* lokal, ...);
// Replaces the content with formatted text; returns the length.
uint64_t PrepisiNizW(RNizU& niz, const char16_t* oblika, const plat::CrtLocale* lokal, ...);

// One formatting pass into a caller's buffer: the count written when the text
// fit, the size to retry with when it did not, -1 for a formatting error.
int64_t OblikujUV(char16_t* medpomnilnik, uint64_t velikost, const char16_t* oblika,
                  const plat::CrtLocale* lokal, va_list argumenti);
int64_t OblikujAV(char* medpomnilnik, uint64_t velikost, const char* oblika,
                  const plat::CrtLocale* lokal, va_list argumenti);
int64_t OblikujU(char16_t* medpomnilnik, uint64_t velikost, const char16_t* oblika,
                 const plat::CrtLocale* lokal, ...);
int64_t OblikujA(char* medpomnilnik, uint64_t velikost, const char* oblika,
                 const plat::CrtLocale* lokal, ...);

// Short texts: formats in the "C" locale into a caller's buffer of 32
// characters, writing at most `najvec` characters (and at most 31) and a 0.
// The count written, or -1 when the text was cut or did not format.
int32_t OblikujKratkoU(char16_t* medpomnilnik, uint64_t najvec, const char16_t* oblika, ...);

// Formats with the text of string-table entry `id` (in the language) as the
// format, replacing the content; returns the length.
uint64_t OblikujNizVira(RNizU& niz, plat::HMODULE modul, uint32_t id, uint16_t jezik,
                        const plat::CrtLocale* lokal, ...);
