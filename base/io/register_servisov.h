// RRegisterServisov: the one service register of a process. Its run operation
// reads the command line: "reg" installs every service, "unreg" uninstalls
// them, "fg" opens the service-simulation console, anything else hands the
// services to the service manager's dispatcher (which fails when no manager
// started the process). A subclass adds its services in its constructor; the
// register does not own them.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/core/seznam.h"
#include "base/io/servis.h"
#include "platform/module.h"

class RRegisterServisov : public RElement {
 public:
  RRegisterServisov();
  // Clears the process-wide pointer when it points here.
  ~RRegisterServisov() override;
  RRegisterServisov(const RRegisterServisov&) = delete;
  RRegisterServisov& operator=(const RRegisterServisov&) = delete;

  // Installs every service: 0; 11 when some of them failed; the last
  // failure when all failed; or the failure to open the manager.
  virtual T_KODA Registriraj();
  virtual T_KODA Odregistriraj();
  // Hooks around the services' run (dispatcher and console only); defaults 0.
  virtual T_KODA Vzpostavi();
  virtual T_KODA Zakljuci();
  // The run operation: the process exit code, 0 or 1. `ukaznaVrstica` is
  // the text after the program's name.
  virtual int32_t Zazeni(plat::HMODULE instanca, plat::HMODULE prejsnja, const char16_t* ukaznaVrstica,
                         int32_t prikaz);

  // Appends a service to the list: 0, or KODA_NIPOMNILNIKA.
  T_KODA DodajServis(RServisImpl* servis);
  // The node of the service whose name equals `ime` without regard to case;
  // null when none.
  RSeznam<RServisImpl*>::Vozlisce* NajdiServis(const char16_t* ime);

  // The register of the process (set by the constructor).
  static RRegisterServisov* procesni;

  plat::HMODULE instanca;
  RNizU potModula;
  RNizU mapaModula;  // up to and including the last separator; may be empty
  RSeznam<RServisImpl*> servisi;

 private:
  // The dispatcher branch of Zazeni.
  T_KODA ZazeniDispecerja();
};
