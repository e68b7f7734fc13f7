// RTavrinOdjemalecHTTP: the web service's handler of one connection. The
// request loop of the HTTP connection calls its method filter, its router
// and its header writer for every request; the router answers
// "/api/v2/languages" and "/api/v2/check" and gives 404 for anything else.
#pragma once

#include <cstdint>

#include "base/io/odjemalec_http.h"
#include "engine/interface/ltx_rezultati.h"
#include "service/parametri_http.h"

class RTavrinServis;
class RLTXPravopisnik;

// Called with every checker the handler opens, before it is used; null in
// the service. A test build of the program puts its own stages in here. A
// checker an earlier connection left (ltx_zaloga.h) had it called when it
// was opened.
extern void (*KljukaOdprtegaPravopisnika)(RLTXPravopisnik* pravopisnik);

class RTavrinOdjemalecHTTP : public ROdjemalecHTTP {
 public:
  explicit RTavrinOdjemalecHTTP(RTavrinServis* servis);
  ~RTavrinOdjemalecHTTP() override;

  // The method filter: GET, HEAD (from HTTP/1.0 on) and POST pass; anything
  // else gets 405 and ends the connection.
  T_KODA PreveriZahtevo() override;
  // The router: chooses the answer language and the endpoint.
  T_KODA ObdelajZahtevo() override;
  // The standard header lines, then "Server" and
  // "Access-Control-Allow-Origin", then the caller's header text.
  T_KODA ZapisiGlave(const char* besedilo, uint64_t dolzina, int64_t casSpremembe) override;

  // Fills the parameter list from the request body (form or plain text): 0,
  // or KODA_PREVELIKOTELO, KODA_PREVECPARAMETROV or KODA_NIPOMNILNIKA.
  T_KODA PreberiParametre();
  // "/api/v2/check" and "/api/v2/languages".
  T_KODA PreveriBesedilo();
  T_KODA VrniJezike();

  RTavrinServis* servis;
  int32_t metoda = 0;  // 0 GET, 1 HEAD, 2 POST
  uint16_t jezikOdgovora = 2048;
  RUrejenSeznamParametrovHTTP parametri;
  RLTXPravopisnik* pravopisnik = nullptr;
  uint8_t parPravopisnika[16] = {};
  // No check on the checker has failed or been stopped: it may serve another
  // connection when this one ends.
  bool pravopisnikVRedu = false;
  T_LTXREZULTATI rezultati;

 private:
  const char* Bajti(const T_INTERVAL& i) const;
  // A bare answer that ends the connection: the status line and the common
  // header lines, no body; returns `koda`.
  T_KODA Zavrni(uint32_t status, T_KODA koda);
  // Status 200 with a JSON body (no body for HEAD); 500 (logged) when the
  // answer cannot be converted for sending.
  T_KODA PosljiJSON(const RNizU& json);
  // 413 for a text over the process's limit, with a plain-text reason;
  // returns a code that ends the connection.
  T_KODA ZavrniPredolgo(uint64_t dolzina, uint64_t najvec);
  // After a large check: frees the request's parameters and the results'
  // blocks and gives malloc's free memory back to the system.
  void VrniPomnilnik();
  // Gives the checker back for a later connection (ltx_zaloga.h), or
  // releases it when a check on it failed or was stopped; none is left.
  void OdloziPravopisnik();
};
