// RRegister::PreberiVTok lives with the streams it writes to, so that the
// core library does not depend on the stream library.
#include "base/core/kopica.h"
#include "base/core/register.h"
#include "base/io/tok_podatkov.h"

using namespace plat;

T_KODA RRegister::PreberiVTok(const char16_t* ime, uint32_t* tip, RTokPodatkov* tok) {
  uint32_t t = 0, velikost = 0;
  T_KODA koda = Poizvedi(ime, &t, &velikost);
  if (JeNapaka(koda)) return koda;
  void* blok = PrilagodiPomnilnik(nullptr, velikost ? velikost : 1);
  if (blok == nullptr) return KODA_NIPOMNILNIKA;
  DWORD bajtov = velikost;
  LSTATUS napaka =
      RegQueryValueExW(Kljuc(), ime, nullptr, nullptr, static_cast<BYTE*>(blok), &bajtov);
  if (napaka != 0) {
    SprostiPomnilnik(blok);
    return PretvoriNapakoWin32(static_cast<uint32_t>(napaka), KODA_NAPAKABRANJA);
  }
  tok->Zapisi(blok, bajtov);
  if (tip) *tip = t;
  SprostiPomnilnik(blok);
  return tok->stanje;
}
