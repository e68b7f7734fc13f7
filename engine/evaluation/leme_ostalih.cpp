/*
 * Turns a fixed list of lemma patterns into lexicon results, each stored in the shared table at
 * its pattern's index. A flag tested and set under one mutex lets later callers return at once.
 */
#include "engine/evaluation/leme_ostalih.h"

#include <mutex>

#include "engine/evaluation/razresi_leme.h"
#include "engine/parser/leme.h"

namespace {

// The patterns of TabelaLemOstalih, by index (leme.h names the ones the
// parser's rules read).
constexpr const char* kVzorciLemOstalih[STEVILO_LEM_OSTALIH] = {
    "the+E*",        "a+E*",       "an+E*",    "of+D*",          "be (v)+Gv*",
    "do (v)+Gv*",    "have (v)+Gv*", "can (n)+Gn*", "will (v)+Gv*", "ski+G*",
    "step+G*",       "be+G*",      "must (n)+Gn*", "may (n)+Gn*", "buy+G*",
};

int32_t napolnjenaTabelaOstalih = 0;

}  // namespace

void NapolniLemeOstalih(PrZbirka* zbirka) {
  static std::mutex zaklep;
  const std::lock_guard<std::mutex> zaklenjeno(zaklep);
  // Tested inside the lock, so a second thread waits for the complete table; the zbirka of a later
  // call is ignored.
  if (napolnjenaTabelaOstalih != 0) return;
  for (int32_t i = 0; i < STEVILO_LEM_OSTALIH; ++i) TabelaLemOstalih[i] = RazresiLemo(zbirka, kVzorciLemOstalih[i]);
  napolnjenaTabelaOstalih = 1;
}
