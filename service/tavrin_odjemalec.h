// The connections: one accepted socket each, with a thread that admits only
// loopback peers and serves HTTP requests on the socket with the web
// service's handler, under a 120-second limit for the whole connection.
#pragma once

#include "base/core/casomer.h"
#include "base/io/servis_niti.h"

class RTavrinServis;
class RTavrinOdjemalecHTTP;

class RTavrinOdjemalec : public RServisOdjemalecP<RTavrinServis> {
 public:
  explicit RTavrinOdjemalec(RTavrinServis* s) : RServisOdjemalecP(s) {}
  // Serves the connection (60 s for each request's head, 60 s for handling
  // it, 120 s for the whole connection), shuts it down for sending and posts
  // code 129 with its list node. Returns 0.
  uint32_t Izvedi(uintptr_t vozlisce) override;
  // The service's stop, from the service thread: a routine queued to the
  // connection's thread ends the connection there, at once when it waits
  // for a request, after the answer when it handles one.
  void ZahtevajKonec();

 private:
  static void ObZahteviKonca(uintptr_t odjemalec);
  // Both used only in the connection's own thread.
  RTavrinOdjemalecHTTP* http_ = nullptr;  // while the requests are served
  bool konec_ = false;                    // the end was asked for
};

class RTavrinOdjemalecVtic : public RServisOdjemalecVticP<RTavrinServis, RTavrinOdjemalec> {
 public:
  explicit RTavrinOdjemalecVtic(RTavrinServis* s) : RServisOdjemalecVticP(s) {}
  // The loopback filter: a peer that is not 127.0.0.0/8 or ::1 (or whose
  // address cannot be read) gets nothing; its socket is shut down for sending
  // and code 129 posted.
  uint32_t Izvedi(uintptr_t vozlisce) override;
};

// The connection's time limit: when it fires (in the connection's thread),
// the socket is shut down for sending and the request loop ends at its next
// read.
class RTavrinOdjemalecCasomer : public RCasomer {
 public:
  explicit RTavrinOdjemalecCasomer(RTavrinOdjemalec* o) : RCasomer(0, nullptr), odjemalec(o) {}
  void ObPoteku(uint64_t cas) override;

  RTavrinOdjemalec* odjemalec;
};
