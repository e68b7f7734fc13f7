// Per-unit tables of the UTF-16 range (generated, see tools/char_tables):
// the CT_CTYPE1 class and the simple case mappings, stored as differences
// modulo 2^16 from the unit itself.
#pragma once

#include <cstdint>

namespace plat {

struct TwoLevelTable {
  const uint16_t* index;   // block number of each run of 2^shift units
  const uint16_t* blocks;  // the distinct blocks, one after another
  unsigned shift;

  uint16_t operator[](char16_t unit) const {
    return blocks[(static_cast<uint32_t>(index[unit >> shift]) << shift) | (unit & ((1u << shift) - 1))];
  }
};

extern const TwoLevelTable kCtype1;
extern const TwoLevelTable kLowerDelta;
extern const TwoLevelTable kUpperDelta;

}  // namespace plat
