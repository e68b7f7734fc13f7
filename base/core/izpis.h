// Text to the standard output (stream 1) or standard error (stream 2). On a
// terminal the console writers take the text; to a file or pipe 8-bit text
// goes as it is and UTF-16 text in the console output code page (UTF-8).
// Each returns the count that the write reports (characters for the
// console, bytes for a file or pipe; 0 when it failed or the stream number is
// neither 1 nor 2).
#pragma once

#include <cstdarg>
#include <cstdint>

#include "platform/crt_locale.h"
#include "platform/module.h"

// The characters before the first 0, at most `stevilo`.
uint32_t IzpisiBesedilo(int32_t tok, const char* besedilo, uint64_t stevilo);
uint32_t IzpisiBesedilo(int32_t tok, const char16_t* besedilo, uint64_t stevilo);
// A string-table text of a module in a language.
uint32_t IzpisiBesedilo(int32_t tok, plat::HMODULE modul, uint32_t id, uint16_t jezik);

// Formatted text (Microsoft printf dialect under the locale; null = "C").
uint32_t IzpisiOblikovano(int32_t tok, const char* oblika, const plat::CrtLocale* lokal, va_list argumenti);
uint32_t IzpisiOblikovano(int32_t tok, const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti);
// The same with a string-table text as the format.
uint32_t IzpisiOblikovano(int32_t tok, plat::HMODULE modul, uint32_t id, uint16_t jezik,
                          const plat::CrtLocale* lokal, va_list argumenti);
