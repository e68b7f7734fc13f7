// A throw-away certificate authority and a server certificate for
// "localhost" only, made with the openssl tool when first asked for and
// removed when the test program ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/support/zacasna_mapa.h"

class PreskusniCA {
 public:
  static const PreskusniCA& Vrni() {
    static PreskusniCA ca;
    return ca;
  }
  std::string Ca() const { return mapa_.Pot("ca.pem"); }
  std::string Potrdilo() const { return mapa_.Pot("s.pem"); }
  std::string Kljuc() const { return mapa_.Pot("s.key"); }

 private:
  PreskusniCA() {
    const std::string ukazi =
        "cd " + mapa_.Koren() + " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
        "-days 1 -subj /CN=Preskusni-CA -keyout ca.key -out ca.pem 2>/dev/null && "
        "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=localhost "
        "-keyout s.key -out s.csr 2>/dev/null && printf 'subjectAltName=DNS:localhost' > ext && "
        "openssl x509 -req -in s.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 -extfile ext "
        "-out s.pem 2>/dev/null";
    EXPECT_EQ(system(ukazi.c_str()), 0);
  }
  ZacasnaMapa mapa_;
};
