// Reading entity text one character at a time: a complete reference
// ("&ccaron;", "&#x24ea;", "&#65;") is one character, decoded to one to three
// UTF-16 code units; any other byte is a character by itself. Also the set
// look-up the set elements use, where a set member is a character with the
// combining marks that follow it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The character at `p` (p < meja): its code units, zero-terminated, in
// `izhod` (three units and the terminator); `konec` receives the index after
// it. An "&" that does not start a complete, known reference is the
// character "&" by itself. A byte from 0x80 widens as a signed byte (0xFF80
// and up). Returns `izhod`.
const char16_t* DekodirajZnakSGML(const char* besedilo, uint64_t p, uint64_t meja, uint64_t* konec,
                                  char16_t (&izhod)[4]);

// The character that ends just before `p` (p >= 1); `zacetek` receives its
// first index. A ";" closes a reference only when an "&" stands before it with
// no ";" or white space between. Returns `izhod`.
const char16_t* DekodirajPrejsnjiZnakSGML(const char* besedilo, uint64_t p, uint64_t* zacetek,
                                          char16_t (&izhod)[4]);

// The member of the set (`dolzina` code units) that is exactly the character
// `znak` (zero-terminated, at most three units), or null. The case-insensitive
// form lower-cases both sides under the locale first.
const char16_t* NajdiZnakVMnozici(const char16_t* mnozica, const char16_t* znak, uint64_t dolzina);
const char16_t* NajdiZnakVMnoziciBrezVelikosti(const char16_t* mnozica, const char16_t* znak,
                                               uint64_t dolzina, plat::LCID jezik);
