/*
 * Turns a time into text by retrying strftime with a growing buffer, because its result of 0 means
 * either too little room or an empty text.
 */
#include "base/io/http_cas.h"

#include <cstring>
#include <ctime>

#include "base/core/datum.h"
#include "base/core/niz.h"
#include "platform/crt_time.h"

uint64_t FormatirajCas(int64_t cas, RNizA* niz, const char* oblika, const plat::CrtLocale* lokal) {
  constexpr uint64_t kNajvec = 65536;
  struct tm razclenjen{};
  PretvoriVTm(cas, &razclenjen);
  uint64_t velikost = 128;
  for (;;) {
    if (niz->Pripravi(velikost, false) < 0) break;
    const size_t d = plat::_strftime_l(niz->podatki, velikost, oblika, &razclenjen, lokal);
    if (d > 0) {
      niz->dolzina = std::strlen(niz->podatki);
      return niz->dolzina;
    }
    if (velikost >= kNajvec) break;
    // Steps of 128 up to 1024, then an eighth of the size rounded down to a multiple of 128: at
    // 1152 the eighth is 144, so 128 is added.
    velikost += velikost < 1024 ? 128 : (velikost / 8) / 128 * 128;
  }
  niz->dolzina = 0;
  niz->podatki[0] = 0;
  return 0;
}
