// Lines of HTTP framing (chunk sizes, the line end after chunk data,
// trailers): read one byte per call, so that nothing after the line is
// consumed, and bounded, so that a peer cannot make a line grow without end.
#pragma once

#include <cstdint>

#include "base/core/koda.h"

class RTokPodatkov;
class RPomDatoteka;
class RNizA;

// The longest line, line end included.
constexpr uint64_t NAJDALJSA_VRSTICA_HTTP = 4095;

// Reads one line, line end included, and appends it at the file's position.
// 0; 0x80000074 when the stream fails or ends first (a read that brings
// nothing counts as failing); 0x80000075 when the line reaches 4,096 bytes;
// the file's failure when it cannot take the byte.
T_KODA PreberiVrsticoHTTP(RTokPodatkov* tok, RPomDatoteka* datoteka);

// Reads one line and appends it to the string without its line end (a CR
// before the LF is dropped). 0; the stream's negative status (0x8000005f at
// the end of the data); 0x80000075 when the line reaches 4,096 bytes.
T_KODA PreberiVrsticoHTTP(RTokPodatkov* tok, RNizA* vrstica);
