/*
 * Finds a resource through NaloziVir and hands its bytes to a stream; a failed lookup returns
 * before the stream is touched.
 */
#include "base/io/zapis_vira.h"

#include "base/core/viri.h"

T_KODA ZapisiVir(plat::HMODULE modul, plat::WORD vrsta, plat::WORD id, RTokPodatkov* tok,
                 plat::LANGID jezik) {
  const void* podatki = nullptr;
  plat::DWORD velikost = 0;
  const T_KODA koda = NaloziVir(modul, vrsta, id, &podatki, &velikost, jezik);
  if (koda < 0) return koda;
  return tok->Zapisi(podatki, velikost) < velikost ? KODA_NIPOMNILNIKA : 0;
}
