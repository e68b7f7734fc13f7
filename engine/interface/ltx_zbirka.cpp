/*
 * Sets up and takes down the bottom of an engine object: the settings with their locales, then the
 * lexicon, which is built on a pointer to those settings. The open functions all go through
 * LTXUstvariObjekt, which calls Vzpostavi and, when that fails, Zapri. LTXSprostiObjekt calls
 * Zapri before the delete because the destructors free the locales but not the lexicon.
 */
#include "engine/interface/ltx_zbirka.h"

#include <clocale>

#include "base/core/jeziki_virov.h"
#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/stopnje.h"

RLTXNastavitve::RLTXNastavitve() {
  nastavitve.potZbirke = LTXPotZbirke();
  nastavitve.potSlovarja = LTXPotSlovarja();
  nastavitve.potUporabniskegaSlovarja = LTXPotUporabniskegaSlovarja();
  nastavitve.kazalnik = &kazalnik;
}

RLTXNastavitve::~RLTXNastavitve() { SprostiLokale(); }

// Runs from Zapri and again from the destructor, so the pointers are cleared to keep a locale from
// being freed twice.
void RLTXNastavitve::SprostiLokale() {
  plat::FreeLocale(nastavitve.lokal);
  plat::FreeLocale(nastavitve.lokal2);
  nastavitve.lokal = nullptr;
  nastavitve.lokal2 = nullptr;
}

T_KODA RLTXZbirka::Vzpostavi(const T_LTXJEZIKOVNIPAR* par) {
  if (par == nullptr) return LTX_NIPARA;
  // Both refusals come before any change, so an object already set up keeps its locales and
  // lexicon.
  if (!JeParSLSL(par->identifikator)) return LTX_NIPODPRTO;
  SprostiLokale();
  nastavitve.lokal = UstvariPodrocneNastavitve(LC_ALL, u"Slovenian_Slovenia.1250");
  nastavitve.lokal2 = UstvariPodrocneNastavitve(LC_ALL, u"Slovenian_Slovenia.1250");
  delete zbirka;
  zbirka = new (std::nothrow) PrZbirka2SLSL(&nastavitve);
  if (zbirka == nullptr) return LTX_NIPOMNILNIKA;
  // The constructor reports failure through stanje. The pointer is cleared because the caller's
  // Zapri deletes it again.
  if (zbirka->stanje != 0) {
    delete zbirka;
    zbirka = nullptr;
    return LTX_NAPAKAZBIRKE;
  }
  for (const char* oznaka : {"Is-----------------", "Ip-----------------", "Io-----------------"})
    zbirka->VrniIdOznake(oznaka);
  return 0;
}

T_KODA RLTXZbirka::Zapri() {
  SprostiMedpomnilnike();
  SprostiLokale();
  delete zbirka;
  zbirka = nullptr;
  return 0;
}

T_KODA RLTXZbirka::SprostiMedpomnilnike() {
  besediloKosa = RNizA();
  besediloKosa2 = RNizA();
  razrezi.Pocisti();
  razrezi.Rezerviraj(0, true);
  return 0;
}

T_KODA LTXOdpriZbirko(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) { return LTXUstvariObjekt(objekt, par); }
T_KODA LTXOdpriZbirkoZaPar(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) {
  return LTXUstvariObjekt(objekt, par);
}
T_KODA LTXOdpriZbirkoZaJezik(RLTXZbirka** objekt, uint16_t izvorni, uint16_t ciljni) {
  // An unknown pair of languages gives a null entry, which Vzpostavi turns into LTX_NIPARA.
  return LTXUstvariObjekt(objekt, LTXNajdiJezikovniPar(izvorni, ciljni));
}

T_KODA LTXSprostiObjekt(RLTXZbirka* objekt) {
  if (objekt) {
    objekt->Zapri();
    delete objekt;
  }
  return 0;
}
