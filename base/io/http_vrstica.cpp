/*
 * Reads framing lines byte by byte, into a file with the line end kept or into a string without
 * it. Both readers stop at the first LF and share PreberiBajt, which makes sure that a failed read
 * leaves a negative status.
 */
#include "base/io/http_vrstica.h"

#include "base/core/niz.h"
#include "base/io/pom_datoteka.h"

namespace {
// One byte: true, or false with a negative status in the stream.
bool PreberiBajt(RTokPodatkov* tok, char* bajt) {
  if (tok->Preberi(bajt, 1) == 1) return true;
  if (tok->stanje >= 0) tok->stanje = KODA_KONECPODATKOV;
  return false;
}
}  // namespace

T_KODA PreberiVrsticoHTTP(RTokPodatkov* tok, RPomDatoteka* datoteka) {
  const uint64_t zacetek = datoteka->velikost;
  for (;;) {
    char bajt;
    if (!PreberiBajt(tok, &bajt)) return KODA_NAPAKAKOSAHTTP;
    if (datoteka->Zapisi(&bajt, 1) != 1) return datoteka->stanje < 0 ? datoteka->stanje : KODA_NIPOMNILNIKA;
    if (datoteka->velikost - zacetek > NAJDALJSA_VRSTICA_HTTP) return KODA_HTTPVRSTICAKOSAPREDOLGA;
    if (bajt == '\n') return 0;
  }
}

T_KODA PreberiVrsticoHTTP(RTokPodatkov* tok, RNizA* vrstica) {
  bool cr = false;
  for (uint64_t n = 1;; ++n) {
    char bajt;
    if (!PreberiBajt(tok, &bajt)) return tok->stanje;
    if (bajt == '\n') return 0;
    if (n > NAJDALJSA_VRSTICA_HTTP - 1) return KODA_HTTPVRSTICAKOSAPREDOLGA;
    // A CR is held back until the next byte shows whether it belongs to the line end: "a\r\r\n"
    // appends "a" and one CR.
    if (cr) vrstica->DodajZnak('\r');
    cr = bajt == '\r';
    if (!cr) vrstica->DodajZnak(bajt);
  }
}
