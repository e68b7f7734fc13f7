#include "engine/lexicon/uporabniski_slovar.h"

#include "base/core/kopica.h"

PrUporabniskiSlovar::~PrUporabniskiSlovar() { Pocisti(); }

void PrUporabniskiSlovar::Pocisti() {
  SprostiPomnilnik(nizi);
  nizi = nullptr;
  dolzinaNizov = 0;
  kapacitetaNizov = 0;
  stanje = PRAZEN;
  nacin = 0;
}
