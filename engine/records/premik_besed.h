// Remapping of word spans from byte offsets in a chunk's entity text to
// positions in the UTF-16 text it was made from.
#pragma once

#include <cstdint>

// Rewrites n word spans (start, length), given as byte offsets into the
// 0-terminated entity text, as UTF-16 positions. Mode 1: a reference to a
// name of the base entity table stands for that entry's code units and a
// numeric reference for its character (two units above U+FFFF); mode 0: only
// the names of TabelaZnakovEntitet are references, each one unit. Anything
// else is a plain byte. A span edge inside a character moves to the
// character's edge, and a high and a low surrogate written as two references
// count as one character, so a span never splits a surrogate pair.
// Returns the text's length in UTF-16 units.
int32_t PretvoriBesedeIzEntitet(const char* besedilo, int32_t nacin, int32_t* zacetki,
                                int32_t* dolzine, int32_t n);
