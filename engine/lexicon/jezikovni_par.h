// T_LTXJEZIKOVNIPAR: one language pair of the engine. The engine objects are
// opened by the pair's identifier; look-ups compare identifiers byte for byte
// and languages as 16-bit numbers exactly.
#pragma once

#include <cstdint>

struct T_LTXJEZIKOVNIPAR {
  uint8_t identifikator[16];
  uint16_t izvorniJezik;  // LANGID
  uint16_t ciljniJezik;   // LANGID
};

static_assert(sizeof(T_LTXJEZIKOVNIPAR) == 20);
