/*
 * Matches a language tag by collecting each run of letters as an interval and remembering where
 * the last run ended.
 */
#include "base/io/http_jezik.h"

using http::Obstaja;

namespace {
bool JeCrka(char c) { return JeZnakVrsteRegEl(c, plat::C1_ALPHA | plat::C1_UPPER | plat::C1_LOWER, 0); }
}  // namespace

bool RRegElHTTPJezikRFC1766::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  podoznake.Pocisti();
  uint64_t q = p;
  uint64_t k = p;
  for (;;) {
    const uint64_t zacetek = q;
    while (Obstaja(b, q, konec) && JeCrka(b[q])) ++q;
    if (q == zacetek) break;
    if (podoznake.Rezerviraj(podoznake.stevilo + 1, false) >= 0) {
      podoznake[podoznake.stevilo] = T_INTERVAL{zacetek, q};
      ++podoznake.stevilo;
    }
    // Moves only after a run of letters, so a trailing "-" stays outside the match: "en-" ends at
    // 2, while "en-US" ends at 5 with the intervals 0-2 and 3-5.
    k = q;
    if (!Obstaja(b, q, konec) || b[q] != '-') break;
    ++q;
  }
  if (k == p) {
    Ponastavi();
    return Neuspeh(p);
  }
  podoznake.Rezerviraj(podoznake.stevilo, true);
  return Uspeh(p, k);
}

void RRegElHTTPJezikRFC1766::Ponastavi() {
  podoznake.Pocisti();
  RRegElHTTP::Ponastavi();
}
