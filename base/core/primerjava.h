// Comparison of texts. Results are 0 for equal texts, i + 1 when the first
// text is greater at the first differing position i, -(i + 1) when it is
// smaller; a text that ends first is the smaller.
#pragma once

#include <cstdint>

// Binary comparison of two wide texts; each ends at its length or its first 0.
// Code units compare as unsigned numbers.
int64_t PrimerjajBinarno(const char16_t* a, uint64_t dolzinaA, const char16_t* b,
                         uint64_t dolzinaB);
