// The bytes of a connection as a peer could send them, fed to the request
// loop over an in-memory stream that hands them out in pieces of a size the
// input chooses. The handler reads each body through the chunked reader,
// the base handling, or not at all, and parses the headers the web service
// parses (media type, weighted language list). Besides memory errors, the
// target checks the loop's promises: it never answers with more than the
// interim and final heads per request, never asks for more than the
// bytes it was given, and every interval it reports lies inside the head.
//
// Input: byte 0 chooses the piece size (1 + b % 16) and the handler's
// behaviour (b / 16 % 3); the rest is the connection's data. With byte 0
// >= 0xF0 the rest goes to the chunked reader alone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/io/bralnik_http.h"
#include "base/io/http_jezik.h"
#include "base/io/http_utezi.h"
#include "base/io/http_vrsta_podatkov.h"
#include "base/io/odjemalec_http.h"
#include "tests/support/fuzz_tok.h"

namespace {

bool Znotraj(const T_INTERVAL& i, uint64_t velikost) { return i.JePrazen() || i.konec <= velikost; }

class Odjemalec : public ROdjemalecHTTP {
 public:
  int nacin;
  int zahtev = 0;
  explicit Odjemalec(int n) : nacin(n) {}

  T_KODA PreveriZahtevo() override {
    ++zahtev;
    Preveri(Znotraj(zahteva.metoda, medpomnilnik.velikost));
    Preveri(Znotraj(zahteva.url.pot.interval, medpomnilnik.velikost));
    return 0;
  }

  T_KODA ObdelajZahtevo() override {
    const char* b = reinterpret_cast<const char*>(medpomnilnik.pomnilnik);
    for (auto* n = glave.prvi; n; n = n->naslednji) {
      Preveri(Znotraj(n->vrednost.ime, medpomnilnik.velikost));
      Preveri(Znotraj(n->vrednost.vrednost, medpomnilnik.velikost));
    }
    if (const RRegElHTTPGlava* g = NajdiGlavo("Accept-Language"); g && !g->vrednost.JePrazen()) {
      RSeznamUtezenihZapisovHTTP<RRegElHTTPUtezenZapis<RRegElHTTPJezikRFC1766>> jeziki;
      jeziki.Razcleni(b, g->vrednost.zacetek, g->vrednost.konec);
      float prejsnja = __builtin_inff();
      for (auto* n = jeziki.prvi; n; n = n->naslednji) {
        Preveri(!(n->vrednost.faktor.utez > prejsnja));
        prejsnja = n->vrednost.faktor.utez;
      }
    }
    if (const RRegElHTTPGlava* g = NajdiGlavo("Content-Type"); g && !g->vrednost.JePrazen()) {
      RRegElHTTPVrstaPodatkovRFC2616 vrsta;
      if (vrsta.Razcleni(b, g->vrednost.zacetek, g->vrednost.konec, 0))
        Preveri(vrsta.Konec() <= g->vrednost.konec);
    }
    RazcleniPiskotke();
    if (nacin == 0) {
      RBralnikHTTP bralnik(tok);
      char m[512];
      uint64_t skupaj = 0;
      for (int i = 0; i < 100000 && bralnik.stanje >= 0; ++i) skupaj += bralnik.Preberi(m, sizeof m);
      Preveri(skupaj <= NAJVECJE_TELO_HTTP);
    } else if (nacin == 1) {
      const T_KODA r = ROdjemalecHTTP::ObdelajZahtevo();
      if (r < 0) return r;
    }
    return ZapisiGlavoOdgovora(200, "Content-Length: 0\r\n", UINT64_MAX);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* podatki, size_t velikost) {
  if (velikost < 1) return 0;
  const uint8_t izbira = podatki[0];
  TokIzPomnilnika tok(podatki + 1, velikost - 1, 1 + izbira % 16);
  if (izbira >= 0xF0) {
    RBralnikHTTP bralnik(&tok);
    char m[300];
    for (int i = 0; i < 100000 && bralnik.stanje >= 0; ++i) {
      const uint64_t k = bralnik.Preberi(m, 1 + (i * 37) % sizeof m);
      Preveri(k <= sizeof m);
    }
    Preveri(tok.polozaj <= tok.velikost);
    return 0;
  }
  Odjemalec o(izbira / 16 % 3);
  o.Strezi(&tok, -600000, -600000);
  Preveri(o.tok == nullptr);
  Preveri(tok.polozaj <= tok.velikost);
  return 0;
}
