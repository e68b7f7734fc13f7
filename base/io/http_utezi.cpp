#include "base/io/http_utezi.h"

#include <limits>

using http::Obstaja;

bool RRegElHTTPFaktorUtezi::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  double vrednost = 0;
  uint64_t q = p;
  while (Obstaja(b, q, konec) && b[q] >= '0' && b[q] <= '9') vrednost = vrednost * 10 + (b[q++] - '0');
  if (Obstaja(b, q, konec) && b[q] == '.') {
    ++q;
    double delitelj = 1;
    double ulomek = 0;
    // Digits beyond the nineteenth change nothing a float can hold.
    for (; Obstaja(b, q, konec) && b[q] >= '0' && b[q] <= '9'; ++q) {
      if (delitelj >= 1e19) continue;
      ulomek = ulomek * 10 + (b[q] - '0');
      delitelj *= 10;
    }
    vrednost += ulomek / delitelj;
  }
  if (q == p) {
    utez = 1.0f;
    return Neuspeh(p);
  }
  // A value beyond the float range is infinitely heavy (the conversion
  // itself would be undefined).
  utez = vrednost > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                       : static_cast<float>(vrednost);
  return Uspeh(p, q);
}

void RRegElHTTPFaktorUtezi::Ponastavi() {
  utez = 1.0f;
  RRegElHTTP::Ponastavi();
}

// The two lists the web service uses, compiled here so that a fault shows
// when the library is built.
#include "base/io/http_jezik.h"
template class RRegElHTTPUtezenZapis<RRegElHTTPJezikRFC1766>;
template class RRegElHTTPUtezenZapis<RRegElHTTPZetonRFC2616>;
template class RSeznamUtezenihZapisovHTTP<RRegElHTTPUtezenZapis<RRegElHTTPJezikRFC1766>>;
template class RSeznamUtezenihZapisovHTTP<RRegElHTTPUtezenZapis<RRegElHTTPZetonRFC2616>>;
