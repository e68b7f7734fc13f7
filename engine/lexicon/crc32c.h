// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78), the checksum of the
// lexicon data file's check record, which the loader computes over the
// whole file at every start. On processors with SSE 4.2 it runs on the CRC
// instruction, 8 bytes a step in three streams (16 MB in about 1.5 ms),
// elsewhere on a byte table; both give the same value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zbirka {

// Continues a finished CRC `vsota` (0 to start) over n bytes.
uint32_t Crc32c(uint32_t vsota, const uint8_t* p, size_t n);

// The same through the byte table alone, whatever the processor.
uint32_t Crc32cPoBajtih(uint32_t vsota, const uint8_t* p, size_t n);

}  // namespace zbirka
