// RRegisterServisovDnevnikP<R>: a service register (R derives from
// RRegisterServisov) with an event log. The event source is opened before the
// services run and closed after them; installing registers it in the
// registry (message file: the program itself), uninstalling removes it.
#pragma once

#include "base/core/niz.h"
#include "base/io/dnevnik.h"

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
    return JeNapaka(koda) ? koda : 0;
  }

  T_KODA Zakljuci() override {
    dnevnik.Zapri();
    return R::Zakljuci();
  }

  RDnevnikNT dnevnik;
  RNizU imeDnevnika;
  RNizU imeVira;
  uint32_t podprteVrste;
};
