#include "engine/evaluation/leme_ostalih.h"

#include <mutex>

#include "engine/evaluation/razresi_leme.h"
#include "engine/parser/leme.h"

namespace {

// The patterns in table order; entries no rule reads are resolved and kept
// all the same.
constexpr const char* kVzorciLemOstalih[STEVILO_LEM_OSTALIH] = {
    "the+E*",       "a+E*",   "an+E*",   "of+D*", "be (v)+Gv*",   "do (v)+Gv*",  "have (v)+Gv*", "can (n)+Gn*",
    "will (v)+Gv*", "ski+G*", "step+G*", "be+G*", "must (n)+Gn*", "may (n)+Gn*", "buy+G*",
};

std::mutex zaklepOstalih;
int32_t napolnjenaTabelaOstalih = 0;

}  // namespace

void NapolniLemeOstalih(PrZbirka* zbirka) {
  std::lock_guard<std::mutex> zaklep(zaklepOstalih);
  if (napolnjenaTabelaOstalih != 0) return;
  for (int32_t i = 0; i < STEVILO_LEM_OSTALIH; ++i) {
    TabelaLemOstalih[i] = RazresiLemo(zbirka, kVzorciLemOstalih[i]);
  }
  napolnjenaTabelaOstalih = 1;
}
