#include "engine/evaluation/analiza_sl.h"

#include <new>

#include "base/core/sinhronizator.h"
#include "engine/evaluation/ocenjevalnik.h"

namespace {

// Held while a constructor fills the process-wide table, so that exactly one
// Slovenian analyser fills it and the others wait for it.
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
  utezeneLeme.stevilo = 0;
  for (int32_t i = 0; i < kSteviloUtezenihLemSL && utezeneLeme.stevilo < meje::UTEZENIH_LEM; ++i) {
    const char* vzorec = kUtezeneLemeSL[i];
    const bool negativna = vzorec[0] == '+';
    utezeneLeme.idLeme[utezeneLeme.stevilo] = Razresi(zbirka, negativna ? vzorec + 1 : vzorec);
    utezeneLeme.utez[utezeneLeme.stevilo] = negativna ? -1 : 1;
    ++utezeneLeme.stevilo;
  }
}

int32_t PrAnalizaSL::VrniParameterJezika(int32_t koda) {
  // Parameter 15 is 1: it decides the person letter of a modifier head.
  static constexpr int32_t kParametri[18] = {0, 1, 0, 0, 10, 4, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
  return koda >= 0 && koda < 18 ? kParametri[koda] : 0;
}

PrOcenjevalnik* PrAnalizaSL::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
