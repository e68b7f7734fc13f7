// RRegisterServisovDnevnikP<R>: a service register (R derives from
// RRegisterServisov) with an event log. The event source is opened before the
// services run and closed after them; installing registers it in the
// registry (message file: the program itself), uninstalling removes it.
// When the system log cannot be reached (a container, a machine without a
// journal), its reports also go to standard error while the services run,
// rather than vanishing.
#pragma once

#include "base/core/niz.h"
#include "base/io/dnevnik.h"
#include "platform/event_log.h"

template <class R>
class RRegisterServisovDnevnikP : public R {
 public:
  RRegisterServisovDnevnikP()
      : dnevnik(0, u"Tavrin", nullptr, 1024), imeDnevnika(u"Application"), imeVira(u"Tavrin"), podprteVrste(7) {}

  T_KODA Registriraj() override {
    T_KODA koda = R::Registriraj();
    if (JeNapaka(koda)) return koda;
    koda = RDnevnikNT::RegistrirajVir(imeDnevnika.Besedilo(), imeVira.Besedilo(), podprteVrste,
                                      this->potModula.Besedilo(), nullptr, nullptr, 0);
    return JeNapaka(koda) ? koda : 0;
  }

  T_KODA Odregistriraj() override {
    RDnevnikNT::OdregistrirajVir(imeDnevnika.Besedilo(), imeVira.Besedilo());
    return R::Odregistriraj();
  }

  T_KODA Vzpostavi() override {
    T_KODA koda = R::Vzpostavi();
    if (JeNapaka(koda)) return koda;
    koda = dnevnik.Odpri(nullptr);
    if (JeNapaka(koda)) return koda;
    if (!plat::SystemLogReachable()) {
      plat::SetEventLogEcho(true);
      odmev_ = true;
    }
    return 0;
  }

  T_KODA Zakljuci() override {
    dnevnik.Zapri();
    if (odmev_) plat::SetEventLogEcho(false);
    odmev_ = false;
    return R::Zakljuci();
  }

  RDnevnikNT dnevnik;
  RNizU imeDnevnika;
  RNizU imeVira;
  uint32_t podprteVrste;

 private:
  bool odmev_ = false;  // this register turned the copy to standard error on
};
