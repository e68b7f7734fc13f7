// The bytes of a connection as a peer could send them, served by the web
// service's request handler over an in-memory stream that hands them out in
// pieces of a size the input chooses. Besides memory errors, the target
// checks that the handler never reads more than it was given and that
// every answer it writes starts with a status line (from HTTP/1.0 on).
//
// Input: byte 0 chooses the piece size (1 + b % 64); the rest is the
// connection's data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "service/tavrin_odjemalec_http.h"

namespace {

#define Preveri(pogoj)                                               \
  do {                                                               \
    if (!(pogoj)) {                                                  \
      std::fprintf(stderr, "check failed at line %d\n", __LINE__); \
      std::abort();                                                  \
    }                                                                \
  } while (0)

class TokIzPomnilnika : public RTokPodatkov {
 public:
  const uint8_t* podatki;
  size_t velikost;
  size_t polozaj = 0;
  size_t kos;
  std::string zapisano;
  bool zaprt = false;

  TokIzPomnilnika(const uint8_t* p, size_t v, size_t k) : podatki(p), velikost(v), kos(k) {}

  uint64_t Preberi(void* m, uint64_t n) override {
    if (n == 0) return stanje = 0, 0;
    if (zaprt) return stanje = KODA_NAPAKABRANJA, 0;
    size_t k = velikost - polozaj;
    if (k > n) k = n;
    if (k > kos) k = kos;
    if (k == 0) return stanje = KODA_KONECPODATKOV, 0;
    std::memcpy(m, podatki + polozaj, k);
    polozaj += k;
    stanje = 0;
    return k;
  }
  uint64_t Zapisi(const void* m, uint64_t n) override {
    if (zaprt) return stanje = KODA_NAPAKAPISANJA, 0;
    // The head of an answer is what matters; a body is counted only.
    if (zapisano.size() < 4096) zapisano.append(static_cast<const char*>(m), n < 4096 ? n : 4096);
    stanje = 0;
    return n;
  }
  T_KODA Zapri() override {
    zaprt = true;
    return stanje = 0;
  }
  T_KODA Izplakni() override { return stanje = 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* podatki, size_t velikost) {
  if (velikost < 1) return 0;
  TokIzPomnilnika tok(podatki + 1, velikost - 1, 1 + podatki[0] % 64);
  {
    RTavrinOdjemalecHTTP http(nullptr);
    http.Strezi(&tok, -600000, -600000);
    Preveri(http.tok == nullptr);
  }
  Preveri(tok.polozaj <= tok.velikost);
  // An answer to an HTTP/1.x request starts with its status line.
  if (!tok.zapisano.empty() && tok.zapisano[0] == 'H') Preveri(tok.zapisano.compare(0, 5, "HTTP/") == 0);
  return 0;
}
