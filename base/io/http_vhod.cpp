/*
 * Serves reads from one block filled from the attached stream, with the unread bytes in [zacetek_,
 * konec_). Both read methods drain the block before they ask the stream for more, which keeps the
 * bytes in order, and Napolni may overwrite the block only when it is empty. The block is
 * allocated at the first fill and freed by the destructor, while the stream is merely borrowed.
 */
#include "base/io/http_vhod.h"

#include <cstring>

#include "base/core/kopica.h"

RVhodHTTP::~RVhodHTTP() { SprostiPomnilnik(blok_); }

void RVhodHTTP::Pripni(RTokPodatkov* t) {
  tok = t;
  zacetek_ = konec_ = 0;
  stanje = t ? t->stanje : 0;
}

uint64_t RVhodHTTP::IzBloka(void* cilj, uint64_t n) {
  const uint64_t k = n < VBloku() ? n : VBloku();
  std::memcpy(cilj, blok_ + zacetek_, k);
  zacetek_ += k;
  if (zacetek_ == konec_) zacetek_ = konec_ = 0;
  return k;
}

bool RVhodHTTP::Napolni() {
  if (!blok_) blok_ = static_cast<char*>(PrilagodiPomnilnik(nullptr, VELIKOST_BLOKA));
  if (!blok_) {
    stanje = KODA_NIPOMNILNIKA;
    return false;
  }
  const uint64_t k = tok->PreberiNaVoljo(blok_, VELIKOST_BLOKA);
  // A stream may deliver more than asked only by fault; never trust it.
  zacetek_ = 0;
  konec_ = k < VELIKOST_BLOKA ? k : VELIKOST_BLOKA;
  stanje = tok->stanje;
  return konec_ > 0;
}

uint64_t RVhodHTTP::Preberi(void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  auto* cilj = static_cast<char*>(medpomnilnik);
  uint64_t skupaj = 0;
  stanje = 0;
  while (skupaj < n) {
    if (VBloku()) {
      skupaj += IzBloka(cilj + skupaj, n - skupaj);
      continue;
    }
    const uint64_t ostane = n - skupaj;
    // With 100 bytes buffered and n = 20000, the loop first copies those 100, then reads the other
    // 19900 straight into the caller's memory, in one call that ends the loop even when it brings
    // less.
    if (ostane >= VELIKOST_BLOKA) {
      skupaj += tok->Preberi(cilj + skupaj, ostane);
      stanje = tok->stanje;
      break;
    }
    if (!Napolni()) break;
  }
  // A full count is a success even if the stream reported a failure along with the last bytes.
  if (skupaj == n) stanje = 0;
  return skupaj;
}

uint64_t RVhodHTTP::PreberiNaVoljo(void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  stanje = 0;
  if (n == 0) return 0;
  if (VBloku()) return IzBloka(medpomnilnik, n);
  if (n >= VELIKOST_BLOKA) {
    const uint64_t k = tok->PreberiNaVoljo(medpomnilnik, n);
    stanje = tok->stanje;
    return k;
  }
  if (!Napolni()) return 0;
  stanje = 0;
  return IzBloka(medpomnilnik, n);
}

uint64_t RVhodHTTP::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  const uint64_t k = tok->Zapisi(medpomnilnik, n);
  stanje = tok->stanje;
  return k;
}

T_KODA RVhodHTTP::Zapri() {
  zacetek_ = konec_ = 0;
  if (!tok) return stanje = KODA_NICNEDELA;
  const T_KODA r = tok->Zapri();
  stanje = tok->stanje;
  return r;
}

T_KODA RVhodHTTP::Izplakni() {
  if (!tok) return stanje = KODA_NIOBJEKTA;
  return stanje = tok->Izplakni();
}
