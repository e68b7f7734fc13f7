#include "engine/evaluation/analiza_sl.h"

#include <cstring>
#include <new>

#include "base/core/sinhronizator.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/evaluation/razresi_leme.h"

namespace {

// Held for the whole constructor: exactly one Slovenian analyser fills the
// process-wide table, and the resolved weighted lemmas below are read and
// renewed by one at a time.
RNevarenOdsek& ZaklepSL() {
  static RNevarenOdsek zaklep;
  return zaklep;
}
bool napolnjenaTabelaSL = false;

// The weighted lemmas as the last analyser resolved them, with the identity
// of the lexicon data they were resolved from. Each connection's checker
// makes its own analyser; resolving the 932 patterns anew for each was most
// of a new connection's first check.
struct T_RAZRESENE_LEME {
  uint64_t identiteta = 0;  // 0: none resolved
  T_UTEZENE_LEME leme;
};
T_RAZRESENE_LEME zadnjeRazreseneLeme;

}  // namespace

PrAnalizaSL::PrAnalizaSL(PrZbirka* z) : PrAnaliza1(z) {
  RCakalnik cakalnik(&ZaklepSL());
  if (!napolnjenaTabelaSL) {
    for (int32_t i = 0; i < STEVILO_LEM_SL; ++i) TabelaLemSL[i] = RazresiLemo(zbirka, kVzorciLemSL[i]);
    napolnjenaTabelaSL = true;
  }
  idZaimka1 = RazresiLemo(zbirka, "jaz+Zo*");
  idZaimka2 = RazresiLemo(zbirka, "ti+Zo*");
  idZaimka3 = RazresiLemo(zbirka, "on+Zo*");
  idPomoznika = RazresiLemo(zbirka, "biti+G*");
  T_RAZRESENE_LEME& zadnje = zadnjeRazreseneLeme;
  if (zbirka == nullptr || zadnje.identiteta != zbirka->IdentitetaPodatkov()) {
    RazresiUtezeneLeme(zbirka, kUtezeneLemeSL, kSteviloUtezenihLemSL, &zadnje.leme);
    zadnje.identiteta = zbirka ? zbirka->IdentitetaPodatkov() : 0;
  }
  utezeneLeme = zadnje.leme;
}

int32_t PrAnalizaSL::VrniParameterJezika(int32_t koda) {
  // Parameter 15 is 1: it decides the person letter of a modifier head.
  static constexpr int32_t kParametri[18] = {0, 1, 0, 0, 10, 4, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
  return koda >= 0 && koda < 18 ? kParametri[koda] : 0;
}

PrOcenjevalnik* PrAnalizaSL::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
