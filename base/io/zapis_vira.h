// Writing a resource of the program's module to a data stream.
#pragma once

#include "base/core/koda.h"
#include "base/io/tok_podatkov.h"
#include "platform/resources.h"

// Writes the resource's data to the stream in one write: 0; KODA_NIPOMNILNIKA
// when the stream took fewer bytes than the resource holds; the codes of
// NaloziVir (base/core/viri.h) when the resource cannot be had.
T_KODA ZapisiVir(plat::HMODULE modul, plat::WORD vrsta, plat::WORD id, RTokPodatkov* tok,
                 plat::LANGID jezik);
