// RazdaljaBesed: a weighted distance between two words of entity text, for
// choosing similar words. 0 for equal words (case-insensitively), 100 for
// words that are too different to compare.
#pragma once

#include <cstdint>

// Mode 0 also makes a letter with caron ("&ccaron;") nearly equal to the
// bare letter. Negative lengths mean up to the NUL.
int32_t RazdaljaBesed(const char* a, const char* b, int32_t nacin, int32_t dolzinaA,
                      int32_t dolzinaB);
