#include "base/io/datoteka.h"

#include "base/core/kopica.h"
#include "platform/heap.h"

T_KODA RDatoteka::Zakleni(uint64_t, uint64_t) { return stanje = KODA_NAPAKAZAKLEPANJA; }
T_KODA RDatoteka::Odkleni(uint64_t, uint64_t) { return stanje = KODA_NAPAKASPROSCANJA; }
int64_t RDatoteka::VrniCasUstvarjanja() { return CAS_NEZNAN; }
int64_t RDatoteka::VrniCasDostopa() { return CAS_NEZNAN; }
int64_t RDatoteka::VrniCasSpremembe() { return CAS_NEZNAN; }
T_KODA RDatoteka::NastaviCasUstvarjanja(int64_t) { return KODA_NIPODPRTO; }
T_KODA RDatoteka::NastaviCasDostopa(int64_t) { return KODA_NIPODPRTO; }
T_KODA RDatoteka::NastaviCasSpremembe(int64_t) { return KODA_NIPODPRTO; }

uint64_t RDatoteka::PreberiVse(void** izhod, uint64_t najvec) {
  *izhod = nullptr;
  // A size that cannot be told leaves the maximum; at or past the end there
  // is nothing left to read.
  const uint64_t velikost = VrniVelikost();
  const uint64_t polozaj = VrniPolozaj();
  uint64_t n = velikost == UINT64_MAX ? najvec : polozaj < velikost ? velikost - polozaj : 0;
  if (n > najvec) n = najvec;
  // A zero-byte block is a valid block: the caller gets one to free.
  void* blok = plat::HeapAlloc(VrniKopico(), 0, n);
  if (!blok) {
    stanje = KODA_NIPOMNILNIKA;
    return 0;
  }
  *izhod = blok;
  return PreberiElemente(this, blok, 1, n);
}

T_KODA RDatoteka::Preskoci(uint64_t n) {
  // A distance that does not fit a signed offset would move backwards.
  if (n > static_cast<uint64_t>(INT64_MAX)) return stanje = KODA_NAPAKAPOMIKA;
  Premakni(static_cast<int64_t>(n), IZHODISCE_TRENUTNI);
  return stanje;
}

RDatoteka& RDatoteka::Preberi32(uint32_t* vrednost) {
  PreberiElemente(this, vrednost, sizeof(uint32_t), 1);
  return *this;
}
