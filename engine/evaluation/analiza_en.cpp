#include "engine/evaluation/analiza_en.h"

#include <cstdio>
#include <new>

#include "base/core/sinhronizator.h"
#include "engine/evaluation/leme_ostalih.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/evaluation/razresi_leme.h"

namespace {

// Held for the whole constructor, as the Slovenian class holds its own: the
// English analysers resolve their patterns one at a time.
RNevarenOdsek& ZaklepEN() {
  static RNevarenOdsek zaklep;
  return zaklep;
}

// The node that the clause-label scoring compares "-PDOa:" groups with: a
// prepositional group headed by "in", whose entry id is written in.
constexpr char kVzorecJezikaEN[] = "-PDOa:(-PZV:(-PRE:{%x;";

}  // namespace

PrAnalizaEN::PrAnalizaEN(PrZbirka* z) : PrAnaliza1(z) {
  RCakalnik cakalnik(&ZaklepEN());
  NapolniLemeOstalih(zbirka);
  RazresiLemeJezika({{"I+Zo*", "you+Zo*", "he+Zo*"}, "be+G*", kUtezeneLemeEN, kSteviloUtezenihLemEN}, this);
  std::snprintf(vzorecJezika, sizeof vzorecJezika, kVzorecJezikaEN,
                static_cast<unsigned>(RazresiLemo(zbirka, "in+D*")));
}

int32_t PrAnalizaEN::VrniParameterJezika(int32_t koda) {
  // Codes 4 and 5 are thresholds, the others switches.
  static constexpr int32_t kParametri[18] = {0, 0, 1, 1, 3, 3, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1};
  return koda >= 0 && koda < 18 ? kParametri[koda] : 0;
}

PrOcenjevalnik* PrAnalizaEN::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
