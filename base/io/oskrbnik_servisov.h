// Handles on the service manager (ROskrbnikServisov) and on one installed
// service (RSistemskiServis). Each holds one handle, -1 when none; Zapri
// closes it. The destructors leave the handle open: users close it first.
// Every call returns 0, or the Windows error mapped with the call's default.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/core/sis_element.h"
#include "base/io/servis.h"
#include "platform/service_control.h"

class ROskrbnikServisov : public RSisElement {
 public:
  ROskrbnikServisov() : RSisElement(plat::INVALID_HANDLE_VALUE) {}

  // CloseServiceHandle (default 0x80000008); the handle becomes -1. 1 when
  // there was none.
  T_KODA Zapri() override;
  // OpenSCManagerW (default 0x80000035).
  T_KODA Odpri(const char16_t* racunalnik, const char16_t* baza, uint32_t dostop);
  // GetServiceDisplayNameW / GetServiceKeyNameW (default 0x80000041).
  T_KODA VrniPrikaznoIme(const char16_t* imeKljuca, RNizU& ime);
  T_KODA VrniImeKljuca(const char16_t* prikaznoIme, RNizU& ime);
};

class RSistemskiServis : public RSisElement {
 public:
  RSistemskiServis() : RSisElement(plat::INVALID_HANDLE_VALUE) {}

  T_KODA Zapri() override;
  // OpenServiceW (default 0x8000003f).
  T_KODA Odpri(plat::SC_HANDLE oskrbnik, const char16_t* ime, uint32_t dostop);
  // CreateServiceW (default 0x8000003e).
  T_KODA Ustvari(plat::SC_HANDLE oskrbnik, const char16_t* ime, const char16_t* prikaznoIme,
                 const char16_t* ukaznaVrstica, uint32_t dostop, uint64_t vrsta, uint32_t vrstaZagona,
                 uint32_t nadzorNapak, const char16_t* skupina, uint32_t* oznaka,
                 const char16_t* odvisnosti, const char16_t* racun, const char16_t* geslo);
  // DeleteService (default 0x80000040).
  T_KODA Izbrisi();
  // StartServiceW (default 0x80000054).
  T_KODA Zazeni(uint32_t steviloArg, const char16_t** arg);
  // ControlService (default 0x80000058).
  T_KODA PosljiUkaz(uint32_t ukaz, plat::SERVICE_STATUS* stanje);
  // ChangeServiceConfigW (default 0x8000006d).
  T_KODA SpremeniNastavitve(const char16_t* prikaznoIme, const char16_t* ukaznaVrstica, uint64_t vrsta,
                            uint32_t vrstaZagona, uint32_t nadzorNapak, const char16_t* skupina,
                            uint32_t* oznaka, const char16_t* odvisnosti, const char16_t* racun,
                            const char16_t* geslo);
  // QueryServiceStatusEx with SC_STATUS_PROCESS_INFO (default 0x80000085).
  T_KODA VrniStanje(plat::SERVICE_STATUS_PROCESS* stanje);
  // The description; null is sent as an empty text (default 0x8000006d).
  T_KODA NastaviOpis(const char16_t* opis);
  // The failure actions: the reset period in whole seconds, cut to 32 bits
  // (all ones gives 1,271,310,319); null texts are sent empty (default
  // 0x8000006d).
  T_KODA NastaviUkrepeObNapaki(uint64_t obdobjeMs, const char16_t* sporocilo, const char16_t* ukaz,
                               uint64_t stevilo, const T_UKREPSERVISA* ukrepi);
};
