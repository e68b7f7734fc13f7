/*
 * Frames a response body as HTTP chunks: attaching writes the end of the head, each nonempty write
 * becomes one chunk, and detaching writes the terminating chunk. Below version 0x0101 the data
 * passes through unframed.
 */
#include "base/io/zapisovalnik_http.h"

#include "base/core/okolje.h"

T_KODA RZapisovalnikHTTP::NastaviTok(RTokPodatkov* t) {
  if (t) t->Izpisi(verzija >= 0x0101 ? "Transfer-Encoding: chunked\r\n\r\n" : "\r\n", OkoljeProcesa.lokalnoC);
  return RPretvornikToka::NastaviTok(t);
}

RTokPodatkov* RZapisovalnikHTTP::OdklopiTok() {
  if (tok && verzija >= 0x0101) tok->Izpisi("0\r\n\r\n", OkoljeProcesa.lokalnoC);
  return RPretvornikToka::OdklopiTok();
}

uint64_t RZapisovalnikHTTP::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  if (verzija < 0x0101) {
    stanje = tok->stanje;
    if (stanje < 0) return 0;
    const uint64_t k = tok->Zapisi(medpomnilnik, n);
    stanje = tok->stanje;
    return k;
  }
  // A chunk of size 0 would mark the end of the body.
  if (n == 0) return 0;
  if ((stanje = tok->stanje) < 0) return 0;
  // The size line is hexadecimal: 26 bytes are announced as 1A.
  tok->Izpisi("%I64X\r\n", OkoljeProcesa.lokalnoC, n);
  if ((stanje = tok->stanje) < 0) return 0;
  const uint64_t k = tok->Zapisi(medpomnilnik, n);
  if ((stanje = tok->stanje) < 0) return 0;
  tok->Izpisi("\r\n", OkoljeProcesa.lokalnoC);
  stanje = tok->stanje;
  return k;
}
