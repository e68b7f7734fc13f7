/*
 * Keeps a disk file attached to the block cache: Zapri closes the file without detaching it, so a
 * reopened one needs no new Pripni.
 */
#include "base/io/med_fiz_datoteka.h"

RMedFizDatoteka::RMedFizDatoteka(const char16_t* pot, uint32_t zastavice, uint64_t velikost)
    : datoteka(pot, zastavice | ((zastavice >> 1) & DATOTEKA_BRANJE)) {
  Pripni(&datoteka, velikost);
}

RMedFizDatoteka::RMedFizDatoteka(plat::HANDLE h, uint64_t velikost) : datoteka(h) { Pripni(&datoteka, velikost); }

RMedFizDatoteka::~RMedFizDatoteka() {
  // Detached while datoteka still exists; the base destructor runs after that member is gone and
  // must find nothing attached.
  Odpni();
  if (datoteka.ImaRocaj()) datoteka.Zapri();
}

T_KODA RMedFizDatoteka::Zapri() {
  const T_KODA zapis = ZapisiBlok();
  IzprazniBlok();
  polozaj = 0;
  const T_KODA r = datoteka.Zapri();
  return stanje = zapis < 0 ? zapis : r;
}
