// Satellite resource libraries: libraries in the program's folder that hold
// the program's texts in one language each. Every library exports
// "VrniJezikModula" (two 32-bit outputs: a language value and a LANGID;
// a T_KODA result) and has a string 0, its description.
//
// Only libraries in the program's own folder are loaded, and the loader
// takes only regular files of root or this user that nobody else may write,
// never through a link (platform/library.h); anything else is skipped and
// reported on standard error.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "base/core/urejen_seznam.h"
#include "platform/module.h"

struct T_KNJIZNICAVIROV {
  uint32_t jezik;      // language value, compared with the wanted one
  uint32_t langid;     // LANGID, compared with the user's default language
  plat::HMODULE modul; // null while not loaded
  char16_t* opis;      // string 0 of the library (private heap, owned)
  char16_t* pot;       // full path (private heap, owned)
};

// Sorted by path, case-insensitively.
class RBazaVirov : public RUrejenSeznam<T_KNJIZNICAVIROV> {
 public:
  RBazaVirov() : RUrejenSeznam(64) {}
  // Frees every library and entry (SprostiVse).
  ~RBazaVirov() override;

  int64_t Primerjaj(const T_KNJIZNICAVIROV* a, const T_KNJIZNICAVIROV* b) override;

  // Loads the entry's library (7 when loaded already; 0x80000028 when it
  // cannot be) or, `nalozi` false, unloads it (8 when not loaded;
  // 0x8000002e when that fails). 0 on success.
  T_KODA NaloziKnjiznico(T_KNJIZNICAVIROV* zapis, bool nalozi);
  // Unloads every library, frees every entry and empties the list. 0.
  T_KODA SprostiVse();
};

// Adds the library at `pot` to the list: 0 (loaded, of language `jezik`), 5
// (added but unloaded again: another language), 0x80000028 (cannot be
// loaded, or not in the program's folder), 0x80000029 (no
// "VrniJezikModula"), 0x8000002b (the export failed), 0x8000002c (no string
// 0), 0x80000006 (out of memory). On failure nothing is added and `izhod` is
// null; else it is the new entry.
T_KODA NaloziKnjiznicoVirov(RBazaVirov* seznam, const char16_t* pot, uint32_t jezik,
                            T_KNJIZNICAVIROV** izhod);

// Whether `mapa` (a folder, with or without a closing separator) is the
// program's own folder, compared as canonical paths.
bool JeMapaPrograma(const char16_t* mapa, uint64_t dolzina);
