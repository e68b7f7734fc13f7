/*
 * Matches a type, a "/" and a subtype, each starting where the match before it ended, and leaves
 * the parameters to http::RazcleniPodrejene. White space is optional on both sides of the "/", so
 * a failed presledek just leaves q where it was.
 */
#include "base/io/http_vrsta_podatkov.h"

using http::Obstaja;

bool RRegElHTTPVrstaPodatkovRFC2616::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  parametri.Pocisti();
  if (vrsta.Razcleni(b, p, konec, zastavice)) {
    uint64_t q = vrsta.Konec();
    if (presledek.Razcleni(b, q, konec, zastavice)) q = presledek.Konec();
    if (Obstaja(b, q, konec) && b[q] == '/') {
      ++q;
      if (presledek.Razcleni(b, q, konec, zastavice)) q = presledek.Konec();
      if (podvrsta.Razcleni(b, q, konec, zastavice)) {
        const uint64_t k =
            http::RazcleniPodrejene(parametri, presledek, b, podvrsta.Konec(), konec, zastavice, podvrsta.Konec());
        return Uspeh(p, k);
      }
    }
  }
  // Every failed step ends up here, so no half-filled type remains.
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPVrstaPodatkovRFC2616::Ponastavi() {
  vrsta.Ponastavi();
  podvrsta.Ponastavi();
  parametri.Pocisti();
  presledek.Ponastavi();
  RRegElHTTP::Ponastavi();
}
