// Parsing of unsigned integers in bases 2 to 36 (0: from the text: "0x" hex,
// a leading 0 octal, else decimal), after white space and an optional sign.
// The value is never negated: a minus sign only sets a flag, and an overflow
// keeps the value reached before the digit that overflowed (the rest of the
// digits are still consumed).
#pragma once

#include <cstdint>

constexpr uint8_t RAZCLENI_MINUS = 0x01;   // a minus sign was read
constexpr uint8_t RAZCLENI_PRELIV = 0x02;  // the number overflowed

// The text ends at the length or a 0. `konec` (may be null) receives the index
// of the first character not consumed, `zastavice` (may be null) the flags.
uint64_t RazcleniStevilo(const char* besedilo, uint64_t dolzina, uint64_t* konec,
                         uint32_t osnova, uint8_t* zastavice);
uint64_t RazcleniStevilo(const char16_t* besedilo, uint64_t dolzina, uint64_t* konec,
                         uint32_t osnova, uint8_t* zastavice);
uint32_t RazcleniStevilo32(const char16_t* besedilo, uint64_t dolzina, uint64_t* konec,
                           uint32_t osnova, uint8_t* zastavice);
