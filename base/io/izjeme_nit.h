// RIzjemeGlobalnaNit: the crash-report thread. Process start-up makes and
// starts it; it sends the reports that earlier runs stored (one process at
// a time, under a machine-wide lock) and holds the crash handler that the
// crash path hands every crash to.
#pragma once

#include "base/core/nit.h"
#include "base/io/rokovalnik_izjem.h"

class RIzjemeGlobalnaNit : public RNit {
 public:
  uint32_t Izvedi(uintptr_t argument) override;

  RRokovalnikIzjem rokovalnik;
};

// Plugs crash reports into process start-up: to be called before
// VzpostaviOkolje.
void NamestiPorocilaIzjem();
