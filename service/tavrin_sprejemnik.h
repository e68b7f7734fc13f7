// The acceptors: one listening TCP socket each, with a thread that accepts
// connections and hands each one to the service thread.
#pragma once

#include "base/io/naslov_vticnice.h"
#include "base/io/servis_niti.h"
#include "service/tavrin_odjemalec.h"

class RTavrinServis;

class RTavrinSprejemnik : public RServisSprejemnikP<RTavrinServis, RTavrinOdjemalec> {
 public:
  explicit RTavrinSprejemnik(RTavrinServis* s) : RServisSprejemnikP(s) {}
  // Accepts until the service's stop event is set, posting code 128 for
  // every connection; then posts code 131 with its list node. Returns 0.
  uint32_t Izvedi(uintptr_t vozlisce) override;
};

class RTavrinSprejemnikVtic
    : public RServisSprejemnikVticP<RTavrinServis, RTavrinOdjemalecVtic, RTavrinOdjemalec, RTavrinSprejemnik> {
 public:
  explicit RTavrinSprejemnikVtic(RTavrinServis* s) : RServisSprejemnikVticP(s) {}
  // A stream socket of the address's family, bound to it, listening with the
  // largest backlog: 0, or the failing step's code (the socket closed).
  T_KODA OdpriVticnico(const T_SOCKADDR& naslov);
};
