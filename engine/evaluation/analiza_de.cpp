// Construction of the German analyser: under its class lock, the German
// article's entry id once per process, then the pronoun and auxiliary ids
// and the weighted lemmas.
#include <atomic>
#include <cstdint>
#include <new>

#include "base/core/sinhronizator.h"
#include "engine/evaluation/analize_jezikov.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/evaluation/razresi_leme.h"

namespace {

// Written once under the class lock; read without it.
std::atomic<int32_t> idClenaDE{0};
bool napolnjenClenDE = false;

}  // namespace

int32_t IdClenaDE() { return idClenaDE.load(); }

PrAnalizaDE::PrAnalizaDE(PrZbirka* z) : PrAnaliza1(z) {
  static RNevarenOdsek zaklep;
  RCakalnik cakalnik(&zaklep);
  if (!napolnjenClenDE) {
    idClenaDE.store(RazresiLemo(zbirka, "der+E*"));
    napolnjenClenDE = true;
  }
  const T_LEME_JEZIKA leme = {{"ich+Zo*", "du+Zo*", "er+Zo*"}, "sein+G*", kUtezeneLemeDE, kSteviloUtezenihLemDE};
  RazresiLemeJezika(leme, this);
}

PrOcenjevalnik* PrAnalizaDE::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
