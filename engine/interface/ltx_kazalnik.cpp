/*
 * Packs progress events into the single record korak and hands it to the callback at once, on the
 * calling thread. The record is reused, so a field that a step does not set keeps its earlier
 * value.
 */
#include "engine/interface/ltx_kazalnik.h"

#include "engine/interface/ltx_meje.h"
#include "platform/clock.h"

void RLTXKazalnikNapredka::Poklici(int32_t vrsta, uint64_t vrednost) {
  if (povratniKlic == nullptr) return;
  korak.vrsta = vrsta;
  korak.vrednost = vrednost;
  povratniKlic(&korak);
}

void RLTXKazalnikNapredka::Sporoci(void* sporocilo) {
  Poklici(KORAK_POROCILO, reinterpret_cast<uintptr_t>(sporocilo));
}

void RLTXKazalnikNapredka::Najavi(void* sporocilo) {
  Poklici(KORAK_NAJAVA, reinterpret_cast<uintptr_t>(sporocilo));
}

void RLTXKazalnikNapredka::NastaviZastavico(uint8_t zastavica) { Poklici(KORAK_ZASTAVICA, zastavica); }

bool RLTXKazalnikNapredka::JeKonecDela() const {
  return LTXJeUstavitevZahtevana() || (rok != 0 && plat::GetTickCount64() >= rok);
}

bool RLTXKazalnikNapredka::AliPrekini() {
  if (JeKonecDela()) return true;
  if (povratniKlic == nullptr) return false;
  korak.vrsta = KORAK_ALIPREKINI;
  // Only the low byte is cleared: a callback that ignores the question thus answers 0, go on, and
  // the upper bits keep the last step's value.
  korak.vrednost &= ~uint64_t{0xFF};
  povratniKlic(&korak);
  return (korak.vrednost & 0xFF) != 0;
}

void RLTXKazalnikNapredka::PrikaziObseg() {
  korak.drugaVrednost = static_cast<uint64_t>(konec);
  Poklici(KORAK_OBSEG, static_cast<uint64_t>(zacetek));
}

void RLTXKazalnikNapredka::PrikaziPolozaj() { Poklici(KORAK_POLOZAJ, static_cast<uint64_t>(zadnjiPolozaj)); }
