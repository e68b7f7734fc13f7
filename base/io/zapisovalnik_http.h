// RZapisovalnikHTTP: a converter that sends a response body in chunks (from
// HTTP/1.1; older peers get the bytes as they are). Attaching the stream
// ends the response head, detaching it ends the body.
#pragma once

#include "base/io/pretvornik_toka.h"

class RZapisovalnikHTTP : public RPretvornikToka {
 public:
  uint16_t verzija;  // the response version, major * 256 + minor

  explicit RZapisovalnikHTTP(uint16_t v) : verzija(v) {}

  // Writes "Transfer-Encoding: chunked" and the empty line (from 1.1; before
  // that only the empty line), then attaches.
  T_KODA NastaviTok(RTokPodatkov* t) override;
  // From 1.1 writes the last chunk, then detaches.
  RTokPodatkov* OdklopiTok() override;
  // One chunk per call (nothing for 0 bytes): the data bytes written.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
};
