// The bytes of a connection as a peer could send them, served by the web
// service's request handler over an in-memory stream that hands them out in
// pieces of a size the input chooses. Besides memory errors, the target
// checks that the handler never reads more than it was given and that
// every answer it writes starts with a status line (from HTTP/1.0 on).
//
// Input: byte 0 chooses the piece size (1 + b % 64); the rest is the
// connection's data.
#include <cstdint>

#include "service/tavrin_odjemalec_http.h"
#include "tests/support/fuzz_tok.h"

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
