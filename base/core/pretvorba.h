// Conversion between 8-bit text in a code page and UTF-16, UTF-8 forms, URL
// and form decoding, escaping into SGML character entities, hexadecimal.
//
// Every conversion goes through the platform's MultiByteToWideChar and
// WideCharToMultiByte: to UTF-16 with MB_PRECOMPOSED below code page 65000
// (UTF-7 and UTF-8 refuse it, and so does UTF-16, 1200, which decodes as
// UTF-16LE bytes), to 8-bit with no flags and no default character (an
// unmappable character becomes "?"). Bad input never stops a conversion: it
// becomes U+FFFD (see platform/codepage.h).
#pragma once

#include <cstdint>

#include "base/core/niz.h"

// Exactly n units converted into a target of the given size; a null target
// asks for the size needed. Returns the count, 0 when the conversion fails
// (unknown code page, target too small, n above the platform's limit).
uint64_t PretvoriZnake(const char* vir, uint64_t n, char16_t* cilj, uint64_t velikost,
                       uint32_t kodnaTabela);
uint64_t PretvoriZnake(const char16_t* vir, uint64_t n, char* cilj, uint64_t velikost,
                       uint32_t kodnaTabela);

// Characters of 8-bit text before its first 0 within n. In UTF-16 (1200) the
// text is byte pairs and ends at the first 0 pair (an odd last byte counts).
uint64_t DolzinaVira(const char* vir, uint64_t n, uint32_t kodnaTabela);

// Into a caller's buffer, no terminator written: the count of converted
// characters before the first 0 of the output. 0 when the text, the count or
// the size is 0, and 0 when the conversion fails (also when it does not fit).
// A count of VSE converts up to and including the text's 0.
uint64_t PretvoriAvU(char16_t* izhod, uint64_t velikost, const char* vhod, uint64_t n,
                     uint32_t kodnaTabela);
uint64_t PretvoriUvA(char* izhod, uint64_t velikost, const char16_t* vhod, uint64_t n,
                     uint32_t kodnaTabela);

// Replaces the string's content with the characters of an 8-bit buffer before
// its first 0 within n, converted; returns the length.
uint64_t PretvoriVSiroki(RNizU& cilj, const char* vir, uint64_t n, uint32_t kodnaTabela);

// The characters before the first 0 within n in UTF-8.
RNizA PretvoriVUTF8(const char16_t* vhod, uint64_t n);
// 8-bit text (before its first 0 within n) from a code page to UTF-8.
RNizA PretvoriAvUTF8(const char* vhod, uint64_t n, uint32_t kodnaTabela);

// Decodes exactly `dolzina` bytes of URL encoding ("+" is a space, "%xx" a
// byte, "%x" followed by a non-digit the byte x), converts the decoded bytes
// before the first 0 from the code page and appends them; returns the length.
uint64_t DekodirajURL(RNizU& cilj, const char* vhod, uint64_t dolzina, uint32_t kodnaTabela);

// Text escaped into SGML character entities under the flag word of
// entitete.h (ENT_*): "&" and the characters the flags choose become
// references, and so does every character outside ASCII (a name of the entity
// table, else "&#x<hex>;"). The 8-bit form stops at the length or a 0 byte and
// reads its bytes (and double-byte pairs) in the code page.
RNizA ZakodirajVEntitete(const char* vhod, uint64_t dolzina, uint64_t zastavice,
                         uint32_t kodnaTabela);
RNizA ZakodirajVEntitete(const char16_t* vhod, uint64_t n, uint64_t zastavice);

// The value of a hexadecimal digit (either case), -1 for any other byte.
int VrednostSestnajstiske(char znak);

// Each byte as two lower-case hexadecimal digits.
RNizA PretvoriVHex(const void* bajti, uint64_t n);
