// A connected pair of sockets over the loopback interface (IPv4 or IPv6) on
// an ephemeral port, for tests.
#pragma once

#include "base/io/vticnica.h"

class ParVticnic {
 public:
  RVticnica streznik;
  RVticnica odjemalec;
  T_SOCKADDR_STORAGE sprejetiNaslov;

  // A listening socket on the loopback address of the family, port 0.
  static T_KODA Poslusaj(RVticnica* v, int druzina, uint32_t zaloga) {
    T_KODA k = v->Ustvari(druzina, plat::SOCK_STREAM);
    if (k < 0) return k;
    if (druzina == plat::AF_INET) {
      const uint32_t lokalni = plat::htonl(0x7F000001);
      k = v->Vezi(T_SOCKADDR_IN4(0, &lokalni));
    } else {
      uint8_t lokalni[16] = {};
      lokalni[15] = 1;
      k = v->Vezi(T_SOCKADDR_IN6(0, lokalni));
    }
    return k < 0 ? k : v->Poslusaj(zaloga);
  }

  explicit ParVticnic(int druzina) {
    RVticnica poslusalec;
    if (Poslusaj(&poslusalec, druzina, 1) < 0) return;
    T_SOCKADDR_STORAGE naslov;
    if (poslusalec.VrniLastniNaslov(&naslov) == 0 && odjemalec.Ustvari(druzina, plat::SOCK_STREAM) == 0 &&
        odjemalec.Povezi(naslov) == 0)
      poslusalec.Sprejmi(&streznik, &sprejetiNaslov);
    poslusalec.Zapri();
  }
  ~ParVticnic() {
    streznik.Zapri();
    odjemalec.Zapri();
  }

  bool Odprt() const {
    return streznik.vticnica != plat::INVALID_SOCKET && odjemalec.vticnica != plat::INVALID_SOCKET;
  }
};
