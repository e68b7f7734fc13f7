/*
 * Matches a cookie as a name and value followed by items after ";", and a cookie attribute as a
 * pair that starts with "$".
 */
#include "base/io/http_piskotek.h"

using http::Obstaja;

bool RRegElHTTPPiskotkiParameterRFC2109::Razcleni(const char* b, uint64_t p, uint64_t konec,
                                                  uint32_t zastavice) {
  uint64_t k;
  // The pair starts after "$", but the whole interval includes it: in "$Path=x" the name is 1-5
  // and the match 0-7.
  if (Obstaja(b, p, konec) && b[p] == '$' && http::RazcleniImeInVrednost(*this, b, p + 1, konec, zastavice, &k))
    return Uspeh(p, k);
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPPiskotkiParameterRFC2109::Ponastavi() {
  ime.Ponastavi();
  vrednost.Ponastavi();
  presledek.Ponastavi();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPPiskotekRFC2109::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  parametri.Pocisti();
  uint64_t k;
  if (http::RazcleniImeInVrednost(*this, b, p, konec, zastavice, &k))
    return Uspeh(p, http::RazcleniPodrejene(parametri, presledek, b, k, konec, zastavice, k));
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPPiskotekRFC2109::Ponastavi() {
  ime.Ponastavi();
  vrednost.Ponastavi();
  parametri.Pocisti();
  presledek.Ponastavi();
  RRegElHTTP::Ponastavi();
}
