// ROddajnikIzjem: the crash-report uploader, an HTTP client that compresses
// each report on its way out and sends stored report files as they are.
#pragma once

#include <cstdint>

#include "base/io/oddajnik_http.h"
#include "base/io/zlib_kodirnik.h"

class ROddajnikIzjem : public ROddajnikHTTP {
 public:
  ROddajnikIzjem();

  // Opens the upload request to the report server: HTTPS, POST to
  // "/VoplerSprejem/sprejem/", user agent "Vopler/10.0", answer type
  // text/plain, body type "application/x-voplerz".
  T_KODA OdpriNalaganje(const char16_t* streznik, uint16_t vrata);
  // Sends one stored file of the crash folder as it is over the opened
  // request; the answer's status into *status. The file is deleted once the
  // server has taken it (2xx, or 449 asking for the full report too); any
  // other answer is a failure and the file stays.
  T_KODA PosljiDatoteko(int mapa, const char* ime, uint64_t* status);

  RZLibKodirnikTokaPodatkov stiskanje{9, 4096};
  RNizU vrstaOdgovora;  // the answer's content type
  RNizU odgovor;        // the answer's text
};

// Whether an answer status means the server took the report.
inline bool PorociloSprejeto(uint64_t status) { return (status >= 200 && status < 300) || status == 449; }
