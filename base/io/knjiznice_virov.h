// Loading every satellite resource library that matches a file pattern in
// the program's folder (see base/core/baza_virov.h).
#pragma once

#include <cstdint>

#include "base/core/baza_virov.h"

// Adds every library that matches `vzorec` in `mapa` to the list. The first
// of language `jezik` stays loaded and is `izhod` (0); every other one is
// unloaded again. Without one of that language, the user's default language
// chooses (exact LANGID, then the same primary language, then English, then
// the first entry): that library is loaded and is `izhod` (6). 0x8000002a
// when no library was found. Only the program's own folder is searched, and
// a pattern may not name another folder: else nothing is loaded (reported on
// standard error, 0x8000002a).
T_KODA NaloziKnjizniceVirov(RBazaVirov* seznam, const char16_t* mapa, const char16_t* vzorec, uint32_t jezik,
                            T_KNJIZNICAVIROV** izhod);
