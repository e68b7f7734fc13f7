// Construction of the Albanian, Croatian and French analysers: each holds
// its class lock while it fills the lemma table these classes share with
// the English one (once per process) and resolves its pronoun and
// auxiliary ids and its weighted lemmas.
#include <cstdint>
#include <iterator>
#include <new>

#include "base/core/sinhronizator.h"
#include "engine/evaluation/analize_jezikov.h"
#include "engine/evaluation/leme_ostalih.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/evaluation/razresi_leme.h"

namespace {

constexpr const char* kUtezeneLemeSQ[] = {"un+So*", "un+So*"};
// The Croatian and French classes weigh the same lemmas.
constexpr const char* kUtezeneLemeHRFR[] = {"tu+P*", "tu+P*", "+Terre+Sk*"};
constexpr int32_t kSteviloSQ = static_cast<int32_t>(std::size(kUtezeneLemeSQ));
constexpr int32_t kSteviloHRFR = static_cast<int32_t>(std::size(kUtezeneLemeHRFR));

constexpr T_LEME_JEZIKA kLemeSQ = {
    {"I+Zo*", "you+Zo*", "he+Zo*"}, "be+G*", kUtezeneLemeSQ, kSteviloSQ};
constexpr T_LEME_JEZIKA kLemeHR = {
    {"ja+Zo*", "ti+Zo*", "on+Zo*"}, "biti+G*", kUtezeneLemeHRFR, kSteviloHRFR};
constexpr T_LEME_JEZIKA kLemeFR = {
    {"I+Zo*", "you+Zo*", "he+Zo*"}, "&ecirc;tre+G*", kUtezeneLemeHRFR, kSteviloHRFR};

// The class's own lock (one per class, held for the whole constructor),
// then the fill of the shared table and the class's ids.
void Zgradi(RNevarenOdsek& zaklep, const T_LEME_JEZIKA& leme, PrAnaliza1* a) {
  RCakalnik cakalnik(&zaklep);
  NapolniLemeOstalih(a->zbirka);
  RazresiLemeJezika(leme, a);
}

}  // namespace

PrAnalizaSQ::PrAnalizaSQ(PrZbirka* z) : PrAnaliza1(z) {
  static RNevarenOdsek zaklep;
  Zgradi(zaklep, kLemeSQ, this);
}

PrAnalizaHR::PrAnalizaHR(PrZbirka* z) : PrAnaliza1(z) {
  static RNevarenOdsek zaklep;
  Zgradi(zaklep, kLemeHR, this);
}

PrAnalizaFR::PrAnalizaFR(PrZbirka* z) : PrAnaliza1(z) {
  static RNevarenOdsek zaklep;
  Zgradi(zaklep, kLemeFR, this);
}

PrOcenjevalnik* PrAnalizaSQ::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
PrOcenjevalnik* PrAnalizaHR::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
PrOcenjevalnik* PrAnalizaFR::UstvariOcenjevalnik() { return new (std::nothrow) PrAnalizaOcenjevalnik(this); }
