/*
 * Sits between an HTTP handler and its connection stream. Reads drain the stored body first, then
 * push out gathered writes before asking the connection for more, with a limit once counting has
 * started. Small writes collect in one buffer that Oddaj empties, and flushing, closing and
 * reattaching go through it too.
 */
#include "base/io/tok_zahteve_http.h"

#include <cstring>

#include "base/core/kopica.h"

RTokZahteveHTTP::~RTokZahteveHTTP() { SprostiPomnilnik(izhod_); }

T_KODA RTokZahteveHTTP::Oddaj() {
  // The flag makes a nested call return 0 while a send is in progress, so the same buffer is not
  // sent twice.
  if (vIzhodu_ == 0 || oddaja_) return 0;
  if (!tok) {
    vIzhodu_ = 0;
    return stanje = KODA_NIOBJEKTA;
  }
  oddaja_ = true;
  const uint64_t n = vIzhodu_;
  const uint64_t k = tok->Zapisi(izhod_, n);
  // The count is dropped even after a failed or short send, so no later call repeats these bytes.
  vIzhodu_ = 0;
  oddaja_ = false;
  stanje = tok->stanje;
  if (JeNapaka(stanje)) return stanje;
  if (k != n) return stanje = KODA_KONECPODATKOV;
  return 0;
}

void RTokZahteveHTTP::Pripni(RTokPodatkov* t) {
  Oddaj();
  vIzhodu_ = 0;
  tok = t;
  stanje = t ? t->stanje : 0;
  ZacniGlavo();
}

void RTokZahteveHTTP::ZacniGlavo() {
  zapis.polozaj = zapis.velikost = 0;
  prebrano = 0;
  meja = UINT64_MAX;
  steje = false;
}

void RTokZahteveHTTP::ZacniTelo(uint64_t m) {
  prebrano = 0;
  meja = m;
  steje = true;
}

uint64_t RTokZahteveHTTP::Preberi(void* medpomnilnik, uint64_t n) {
  if (n && NeprebranoVZapisu()) {
    const uint64_t k = zapis.Preberi(medpomnilnik, n);
    stanje = 0;
    return k;
  }
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  // The peer may wait for what was written (an interim answer) before it
  // sends more.
  if (JeNapaka(Oddaj())) return 0;
  // With meja 100 and prebrano 90, a read of 50 is cut to 10; the next one finds 0 left and
  // reports the end without touching the connection.
  if (steje && n > meja - prebrano) {
    n = meja - prebrano;
    if (n == 0) {
      stanje = KODA_KONECPODATKOV;
      return 0;
    }
  }
  const uint64_t k = tok->Preberi(medpomnilnik, n);
  if (steje) prebrano += k;
  stanje = tok->stanje;
  return k;
}

uint64_t RTokZahteveHTTP::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  // Order is kept by emptying the buffer first: with 16000 bytes gathered, a write of 500 exceeds
  // the 384 left.
  if (n > VELIKOST_IZHODA - vIzhodu_ && JeNapaka(Oddaj())) return 0;
  // A failed connection reports its failure at once, as unbuffered.
  if (n < VELIKOST_IZHODA && !oddaja_ && !JeNapaka(tok->stanje)) {
    if (!izhod_) izhod_ = static_cast<char*>(PrilagodiPomnilnik(nullptr, VELIKOST_IZHODA));
    if (izhod_) {
      std::memcpy(izhod_ + vIzhodu_, medpomnilnik, n);
      vIzhodu_ += n;
      stanje = 0;
      return n;
    }
  }
  const uint64_t k = tok->Zapisi(medpomnilnik, n);
  stanje = tok->stanje;
  return k;
}

T_KODA RTokZahteveHTTP::Zapri() {
  if (!tok) return stanje = KODA_NICNEDELA;
  Oddaj();
  vIzhodu_ = 0;
  const T_KODA r = tok->Zapri();
  // The stream stays attached: later calls fail on the closed connection.
  stanje = tok->stanje < 0 ? tok->stanje : KODA_KONECPODATKOV;
  return r;
}

T_KODA RTokZahteveHTTP::Izplakni() {
  if (!tok) return stanje = KODA_NIOBJEKTA;
  const T_KODA koda = Oddaj();
  if (JeNapaka(koda)) return koda;
  return stanje = tok->Izplakni();
}
