#include "engine/evaluation/analiza_sl.h"

#include <cstring>
#include <new>

#include "base/core/sinhronizator.h"
#include "engine/evaluation/ocenjevalnik.h"

namespace {

// Held for the whole constructor: exactly one Slovenian analyser fills the
// process-wide table, and the resolved weighted lemmas below are read and
// renewed by one at a time.
RNevarenOdsek& ZaklepSL() {
  static RNevarenOdsek zaklep;
  return zaklep;
}
bool napolnjenaTabelaSL = false;

int32_t Razresi(PrZbirka* zbirka, const char* vzorec) {
  int32_t geslo = 0, oznaka = -1;
  if (zbirka) zbirka->NajdiGesloPoVzorcu(vzorec, &geslo, &oznaka);
  return geslo;
}

// The weighted lemmas as the last analyser resolved them, with the identity
// of the lexicon data they were resolved from. Each connection's checker
// makes its own analyser; resolving the 932 patterns anew for each was most
// of a new connection's first check.
struct T_RAZRESENE_LEME {
  uint64_t identiteta = 0;  // 0: none resolved
  T_UTEZENE_LEME leme;
};
T_RAZRESENE_LEME zadnjeRazreseneLeme;

void RazresiUtezeneLeme(PrZbirka* zbirka, T_UTEZENE_LEME* leme) {
  leme->stevilo = 0;
  for (int32_t i = 0; i < kSteviloUtezenihLemSL && leme->stevilo < meje::UTEZENIH_LEM; ++i) {
    const char* vzorec = kUtezeneLemeSL[i];
    const bool negativna = vzorec[0] == '+';
    leme->idLeme[leme->stevilo] = Razresi(zbirka, negativna ? vzorec + 1 : vzorec);
    leme->utez[leme->stevilo] = negativna ? -1 : 1;
    ++leme->stevilo;
  }
}

}  // namespace

PrAnalizaSL::PrAnalizaSL(PrZbirka* z) : PrAnaliza1(z) {
  RCakalnik cakalnik(&ZaklepSL());
  if (!napolnjenaTabelaSL) {
    for (int32_t i = 0; i < STEVILO_LEM_SL; ++i) TabelaLemSL[i] = Razresi(zbirka, kVzorciLemSL[i]);
    napolnjenaTabelaSL = true;
  }
  idZaimka1 = Razresi(zbirka, "jaz+Zo*");
  idZaimka2 = Razresi(zbirka, "ti+Zo*");
  idZaimka3 = Razresi(zbirka, "on+Zo*");
  idPomoznika = Razresi(zbirka, "biti+G*");
  T_RAZRESENE_LEME& zadnje = zadnjeRazreseneLeme;
  if (zbirka == nullptr || zadnje.identiteta != zbirka->IdentitetaPodatkov()) {
    RazresiUtezeneLeme(zbirka, &zadnje.leme);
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
