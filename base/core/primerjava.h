// Comparison of texts. Results are 0 for equal texts, i + 1 when the first
// text is greater at the first differing position i, -(i + 1) when it is
// smaller; a text that ends first is the smaller.
#pragma once

#include <cstdint>

// Binary comparison of two wide texts; each ends at its length or its first 0.
// Code units compare as unsigned numbers.
int64_t PrimerjajBinarno(const char16_t* a, uint64_t dolzinaA, const char16_t* b,
                         uint64_t dolzinaB);

// Case-insensitive comparison under a Windows locale (0: user default): both
// characters are lower-cased (VMaloCrko, LCMapStringA for bytes) and compared
// by value, wide characters as unsigned 16-bit and bytes as signed 8-bit
// values (so bytes from 0x80 order before ASCII, and before every wide
// character in the mixed form). A length of VSE (all bits set) runs to the 0.
//
// Each text ends at its length or its first 0:
int64_t PrimerjajBrezVelikosti(const char* a, uint64_t dolzinaA, const char* b,
                               uint64_t dolzinaB, uint32_t lokal);
int64_t PrimerjajBrezVelikosti(const char16_t* a, uint64_t dolzinaA, const char16_t* b,
                               uint64_t dolzinaB, uint32_t lokal);
int64_t PrimerjajBrezVelikosti(const char* a, uint64_t dolzinaA, const char16_t* b,
                               uint64_t dolzinaB, uint32_t lokal);
// Both texts end at the one count (or where both hold 0):
int64_t PrimerjajBrezVelikosti(const char16_t* a, const char16_t* b, uint64_t n, uint32_t lokal);
// Both texts end at their 0:
int64_t PrimerjajBrezVelikosti(const char16_t* a, const char16_t* b, uint32_t lokal);
