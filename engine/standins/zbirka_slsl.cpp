/*
 * Tracks one lexicon pair's holder count and load state in a shared global slot, where loading
 * merely checks that the path exists.
 */
#include "engine/standins/zbirka_slsl.h"

#include "base/core/datoteke.h"
#include "engine/lexicon/globalni_objekti.h"

namespace {

T_SKUPNIPODATKIZBIRKE& Par() { return SkupniPodatkiZbirk[PAR_SLSL]; }

constexpr int32_t NALOZENO = 2;

}  // namespace

PrZbirka2SLSL::PrZbirka2SLSL(T_LTXNASTAVITVE* nastavitve) : PrZbirka(nastavitve, KODA_SL, KODA_SL) { stanje = 0; }

int32_t PrZbirka2SLSL::PridobiSkupnePodatke(const T_LTXNASTAVITVE& nastavitve) {
  T_SKUPNIPODATKIZBIRKE& par = Par();
  RCakalnik zaklep(&par.zaklepUporabnikov);
  // Raised before the check, so a caller that got -1 must still release.
  ++par.steviloUporabnikov;
  // Once loaded, later callers' paths are ignored; after a failure the next call tries again.
  if (par.stanjeNalaganja != NALOZENO) {
    const char16_t* pot = nastavitve.potZbirke;
    const bool obstaja = pot == nullptr || pot[0] == 0 || ObstajaDatoteka(pot);
    par.stanjeNalaganja = obstaja ? NALOZENO : 0;
  }
  return par.stanjeNalaganja == NALOZENO ? 0 : -1;
}

int32_t PrZbirka2SLSL::SprostiSkupnePodatke() {
  T_SKUPNIPODATKIZBIRKE& par = Par();
  RCakalnik zaklep(&par.zaklepUporabnikov);
  if (par.steviloUporabnikov == 0) return -1;
  if (--par.steviloUporabnikov == 0) par.stanjeNalaganja = 0;
  return 0;
}
