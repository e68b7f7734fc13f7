// T_DoLoCeNiRaZrEz: one predefined cut handed to the segmenter, a stretch of
// the chunk's internal text that it takes as one token. A cut table is an
// array of these ended by one record that is all zero.
#pragma once

#include <cstdint>

struct T_DoLoCeNiRaZrEz {
  int32_t odmik;   // bytes from the chunk's start; negative when the span began before it
  int32_t dolzina; // bytes
  char ime[20];    // at most 19 characters, zero-terminated
};
