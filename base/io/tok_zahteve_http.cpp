#include "base/io/tok_zahteve_http.h"

void RTokZahteveHTTP::Pripni(RTokPodatkov* t) {
  tok = t;
  stanje = t ? t->stanje : 0;
  ZacniGlavo();
}

void RTokZahteveHTTP::ZacniGlavo() {
  zapis.polozaj = zapis.velikost = 0;
  prebrano = 0;
  steje = false;
}

void RTokZahteveHTTP::ZacniTelo() {
  prebrano = 0;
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
  const uint64_t k = tok->Zapisi(medpomnilnik, n);
  stanje = tok->stanje;
  return k;
}

T_KODA RTokZahteveHTTP::Zapri() {
  if (!tok) return stanje = KODA_NICNEDELA;
  const T_KODA r = tok->Zapri();
  // The stream stays attached: later calls fail on the closed connection.
  stanje = tok->stanje < 0 ? tok->stanje : KODA_KONECPODATKOV;
  return r;
}

T_KODA RTokZahteveHTTP::Izplakni() {
  if (!tok) return stanje = KODA_NIOBJEKTA;
  return stanje = tok->Izplakni();
}
