// Resources of the program's module: string-table texts by id and language
// in the forms callers need, other resources by type and id, and the choice
// of an icon image from an icon group.
//
// Languages are Windows LANGIDs; 0 lets the loader choose. A language in
// which the module has no table falls back to the same primary language,
// then a neutral table, then the module's first language, so that every
// client gets the program's (Slovenian) texts. Pointers into a resource stay
// valid for the whole run. An entry that is absent or empty counts as absent
// in every form.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "base/core/niz.h"
#include "platform/resources.h"

// Length of string `id` (units, without the closing 0) and its text inside the
// resource (not 0-terminated by the look-up); 0 and null when absent.
uint32_t PoisciNizVira(plat::HMODULE modul, uint32_t id, const char16_t** besedilo,
                       plat::LANGID jezik);

// 0 and the text inside the resource (every entry of this program is stored
// with a closing 0); when absent null and the last error mapped with the
// default KODA_NIVIRA.
T_KODA VrniNizVira(plat::HMODULE modul, uint32_t id, const char16_t** besedilo,
                   plat::LANGID jezik);

// Assigns the text to the string; absent: the mapped last error (default
// KODA_NIVIRA) and the string unchanged; KODA_NIPOMNILNIKA when it cannot
// grow.
T_KODA PreberiNizVira(plat::HMODULE modul, uint32_t id, RNizU& niz, plat::LANGID jezik);

// Copies at most `stevilo` units of the text (stopping after a 0 unit) and
// adds no terminator; absent: the mapped last error (default KODA_NIVIRA).
T_KODA KopirajNizVira(plat::HMODULE modul, uint32_t id, char16_t* medpomnilnik, uint64_t stevilo,
                      plat::LANGID jezik);

// Converts the text into the 8-bit buffer in the code page (PretvoriUvA: no
// terminator is added); absent, or not convertible into `velikost` bytes: the
// mapped last error (default KODA_NIVIRA).
T_KODA KopirajNizViraOzki(plat::HMODULE modul, uint32_t id, char* medpomnilnik, uint64_t velikost,
                          plat::LANGID jezik, uint32_t kodnaTabela);

// 0 with the resource's data and size; KODA_NAPAKAISKANJA when it is not
// found, KODA_NIVIRA when its size cannot be read or it cannot be locked,
// KODA_NAPAKANALAGANJA when it cannot be loaded.
T_KODA NaloziVir(plat::HMODULE modul, plat::WORD vrsta, plat::WORD id, const void** podatki,
                 plat::DWORD* velikost, plat::LANGID jezik);

// The resource id (RT_ICON) of the image of an icon group that best fits the
// wanted size and colour depth, or 0 when the group has none. A depth of 0
// means the display's; without a display (a service) that is 24. Images 256
// pixels wide are never chosen.
plat::WORD IzberiSlikoIkone(const void* skupina, int32_t sirina, int32_t visina, int32_t globina);
