// The single-byte code page tables (generated, see tools/codepage_tables).
// Bytes 0x00-0x7F are ASCII in every page, so only the upper half is stored.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

struct ByteMapping {
  char16_t unit;
  uint8_t byte;
};

struct SingleByteTable {
  uint32_t codePage;
  const char16_t* high;         // units of the bytes 0x80..0xFF
  const ByteMapping* reverse;   // every upper-half unit, sorted by unit
  size_t reverseCount;
};

extern const SingleByteTable kSingleByteTables[];  // sorted by code page
extern const size_t kSingleByteTableCount;

}  // namespace plat
