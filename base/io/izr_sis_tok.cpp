/*
 * Puts the buffer in front of the member stream, attaching it in the constructor body because the
 * base is built before sisTok exists.
 */
#include "base/io/izr_sis_tok.h"

RIzrSisTokPodatkov::RIzrSisTokPodatkov(plat::HANDLE h, uint64_t velikostBranja, uint64_t velikostPisanja)
    : RIzravnalnik(nullptr, velikostBranja, velikostPisanja), sisTok(h) {
  RIzravnalnik::NastaviTok(&sisTok);
}

RIzrSisTokPodatkov::~RIzrSisTokPodatkov() {
  if (tok) RIzravnalnik::OdklopiTok();
  sisTok.Odpni();
}
