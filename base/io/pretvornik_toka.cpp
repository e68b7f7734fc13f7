/*
 * Forwards stream calls to the attached stream and mirrors its status, so callers can check the
 * converter alone. Detaching clears both the pointer and the status.
 */
#include "base/io/pretvornik_toka.h"

RPretvornikToka::RPretvornikToka(RTokPodatkov* t) {
  if (t) RPretvornikToka::NastaviTok(t);
}

RPretvornikToka::~RPretvornikToka() {
  if (tok) RPretvornikToka::OdklopiTok();
}

T_KODA RPretvornikToka::NastaviTok(RTokPodatkov* t) {
  tok = t;
  stanje = t ? t->stanje : 0;
  return stanje;
}

RTokPodatkov* RPretvornikToka::OdklopiTok() {
  RTokPodatkov* t = tok;
  tok = nullptr;
  stanje = 0;
  return t;
}

// A detached converter has nothing to forward to: its calls fail as a
// missing object instead of following a null pointer.
uint64_t RPretvornikToka::Preberi(void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  const uint64_t k = tok->Preberi(medpomnilnik, n);
  stanje = tok->stanje;
  return k;
}

uint64_t RPretvornikToka::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  const uint64_t k = tok->Zapisi(medpomnilnik, n);
  stanje = tok->stanje;
  return k;
}

T_KODA RPretvornikToka::Zapri() {
  // This code is positive, so closing a detached converter does not count as a failure.
  if (!tok) return stanje = KODA_NICNEDELA;
  RTokPodatkov* t = OdklopiTok();
  // An override of OdklopiTok can leave a failure in stanje; it is saved here so that it outranks
  // the close result.
  const T_KODA koncano = stanje;
  const T_KODA r = t->Zapri();
  if (koncano < 0) return koncano;
  stanje = 0;
  return r;
}

T_KODA RPretvornikToka::Izplakni() {
  if (!tok) return stanje = KODA_NIOBJEKTA;
  return stanje = tok->Izplakni();
}
