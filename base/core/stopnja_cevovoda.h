// A message thread that carries one pointer for its handlers (not owned).
#pragma once

#include "base/core/nit.h"

class RStopnjaCevovoda : public RDogNit {
 public:
  explicit RStopnjaCevovoda(void* podatki) : podatki(podatki) {}

  void* podatki;
};
