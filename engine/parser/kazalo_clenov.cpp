/*
 * Chains constituent entries that share a unit and end, newest first, and records where each run
 * of equal units starts. Entries come and go only at the tail, like a stack: Uskladi pops or
 * pushes until the index covers the requested count. It compares counts only, so an indexed entry
 * must keep its unit and end.
 */
#include "engine/parser/tabela_clenov.h"

#include <cstring>

bool RKazaloClenov::Pripravi() {
  if (glave_.p == nullptr) {
    if (!glave_.Zagotovi()) return false;
    // Zeroed heads mean empty chains, because 0 ends a chain.
    std::memset(glave_.p, 0, sizeof(T_GLAVA) * KLJUCEV);
  }
  return kljuci_.Zagotovi() && prejsnji_.Zagotovi() && enote_.Zagotovi() && nizi_.Zagotovi();
}

bool RKazaloClenov::Dodaj(int32_t clen, int32_t enota, int32_t konec) {
  if (clen != indeksirano_ || !Pripravi()) return false;
  // Room is secured before any head changes, so a failed growth leaves the chains intact.
  if (clen >= kljuci_.kapaciteta || clen >= prejsnji_.kapaciteta || clen >= enote_.kapaciteta ||
      clen >= nizi_.kapaciteta) {
    const int64_t n = clen + int64_t{tabela_clenov::RAST_CLENOV};
    if (!kljuci_.Povecaj(n) || !prejsnji_.Povecaj(n) || !enote_.Povecaj(n) || !nizi_.Povecaj(n)) return false;
  }
  // A pair without a valid key keeps -1, which tells Odstrani there is no chain to unlink.
  int32_t k = -1, prej = 0;
  if (VeljavenKljuc(enota, konec)) {
    k = Kljuc(enota, konec);
    prej = glave_[k].zadnji;
    glave_[k].zadnji = clen;
    ++glave_[k].stevilo;
  }
  kljuci_[clen] = k;
  prejsnji_[clen] = prej;
  enote_[clen] = enota;
  // Units 4, 4, 7 in entries 1 to 3 give run starts 1, 1, 3.
  nizi_[clen] = clen > 1 && enote_[clen - 1] == enota ? nizi_[clen - 1] : clen;
  ++indeksirano_;
  return true;
}

void RKazaloClenov::Odstrani() {
  const int32_t c = --indeksirano_;
  const int32_t k = kljuci_[c];
  if (k < 0) return;
  // c is the newest indexed entry, so it heads its chain.
  glave_[k].zadnji = prejsnji_[c];
  --glave_[k].stevilo;
}

bool RKazaloClenov::Uskladi(const T_CLEN_ANALIZE* cleni, int32_t stevilo) {
  // Entry 0 is never popped here, since lookups return 0 for none.
  if (stevilo < 1) stevilo = 1;
  while (indeksirano_ > stevilo) Odstrani();
  while (indeksirano_ < stevilo) {
    if (cleni == nullptr) return false;
    const T_CLEN_ANALIZE& c = cleni[indeksirano_];
    if (!Dodaj(indeksirano_, c.Enota, c.Konec)) return false;
  }
  return true;
}

int32_t RKazaloClenov::Stevilo(int32_t enota, int32_t konec) const {
  return glave_.p && VeljavenKljuc(enota, konec) ? glave_[Kljuc(enota, konec)].stevilo : 0;
}

int32_t RKazaloClenov::Zadnji(int32_t enota, int32_t konec) const {
  return glave_.p && VeljavenKljuc(enota, konec) ? glave_[Kljuc(enota, konec)].zadnji : 0;
}

int32_t RKazaloClenov::Prejsnji(int32_t clen) const {
  return clen > 0 && clen < indeksirano_ ? prejsnji_[clen] : 0;
}

int32_t RKazaloClenov::ZacetekNiza(int32_t clen) const { return clen > 0 && clen < indeksirano_ ? nizi_[clen] : 0; }

void RKazaloClenov::Pocisti() {
  while (indeksirano_ > 1) Odstrani();
  kljuci_.Skrci();
  prejsnji_.Skrci();
  enote_.Skrci();
  nizi_.Skrci();
}
