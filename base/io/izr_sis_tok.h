// RIzrSisTokPodatkov: a buffering converter over a handle stream of its own.
// Zapri writes the buffer out and closes the handle; destruction writes the
// buffer out and gives the handle up without closing it.
#pragma once

#include "base/io/izravnalnik.h"
#include "base/io/sis_tok.h"

class RIzrSisTokPodatkov : public RIzravnalnik {
 public:
  RIzrSisTokPodatkov(plat::HANDLE h, uint64_t velikostBranja, uint64_t velikostPisanja);
  ~RIzrSisTokPodatkov() override;

  RSisTokPodatkov sisTok;
};
