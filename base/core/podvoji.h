// Copies of wide text in blocks of the private heap; the caller frees them
// with SprostiPomnilnik.
#pragma once

#include <cstdint>

// The text and its 0; null for a null text or when memory runs out.
char16_t* PodvojiU(const char16_t* besedilo);

// Exactly n code units (no terminator added); null when memory runs out.
char16_t* PodvojiU(const char16_t* besedilo, uint64_t n);
