// The frequent-word lists whose readings each pair keeps in its cache.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka0.h"

// The 100 words of a source language (KODA_SL ...), or null for a code
// without a list.
const char* const* VrniPogosteBesede(int32_t jezik);
