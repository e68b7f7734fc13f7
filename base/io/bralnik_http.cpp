/*
 * Strips the chunk framing from an HTTP body while it is read. Preberi alternates between size
 * lines and chunk data, and one call can gather data from several chunks. `preostanek` and `konec`
 * carry the position from call to call, and NastaviTok resets both for a new body.
 */
#include "base/io/bralnik_http.h"

#include "base/io/http_vrstica.h"
#include "base/io/http_zahteva.h"

RBralnikHTTP::RBralnikHTTP(RTokPodatkov* t) : RPretvornikToka(nullptr) {
  if (t) RBralnikHTTP::NastaviTok(t);
}

T_KODA RBralnikHTTP::NastaviTok(RTokPodatkov* t) {
  preostanek = 0;
  konec = false;
  return RPretvornikToka::NastaviTok(t);
}

bool RBralnikHTTP::PreberiVrstico() {
  vrstica.Dodeli("");
  stanje = PreberiVrsticoHTTP(tok, &vrstica);
  return stanje >= 0;
}

uint64_t RBralnikHTTP::Preberi(void* medpomnilnik, uint64_t n) {
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  auto* cilj = static_cast<unsigned char*>(medpomnilnik);
  if (n <= preostanek) {
    const uint64_t k = tok->Preberi(cilj, n);
    preostanek -= k;
    stanje = k ? 0 : tok->stanje;
    return k;
  }
  uint64_t skupaj = 0;
  for (;;) {
    if (preostanek > 0) {
      // Here `n` is larger than `preostanek`, by the test above or the one before `continue`, so
      // the rest of the chunk fits the buffer. With 100 wanted and chunks of 60 and 50, this reads
      // 60 and the read below takes 40, leaving 10.
      const uint64_t k = tok->Preberi(cilj + skupaj, preostanek);
      skupaj += k;
      n -= k;
      preostanek -= k;
      if (preostanek > 0) break;  // a short read ends this call
      if (!PreberiVrstico()) return skupaj;  // the line end after the data
    } else if (konec) {
      stanje = skupaj ? 0 : KODA_KONECPODATKOV;
      return skupaj;
    }

    if (!PreberiVrstico()) return skupaj;
    bool veljavna = true;
    preostanek = PreberiSteviloGlave(vrstica.Besedilo(), vrstica.Dolzina(), 16, &veljavna);
    if (!veljavna) {
      preostanek = 0;
      stanje = KODA_HTTPNAPACNOTELO;
      return skupaj;
    }
    if (preostanek == 0) {
      konec = true;
      do {
        if (!PreberiVrstico()) return skupaj;
      } while (vrstica.Dolzina() != 0);
      break;
    }
    if (n > preostanek) continue;
    const uint64_t k = tok->Preberi(cilj + skupaj, n);
    preostanek -= k;
    skupaj += k;
    break;
  }
  stanje = skupaj ? 0 : tok->stanje;
  return skupaj;
}
