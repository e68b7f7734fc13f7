/*
 * Sets up the Slovenian checker: after the shared constructor it looks up the lemma of "biti" and,
 * when the lexicon data differs from the last used, resolves the ids in the process-wide
 * TabelaKoli.
 */
#include "engine/rules/pravopisnik_sl.h"

#include "base/core/sinhronizator.h"
#include "engine/lexicon/globalni_objekti.h"

PrPravopisnikSL::PrPravopisnikSL(PrZbirka* zbirka) : PrPravopisnik1(zbirka) {
  NastaviJezik("biti");
  if (zbirka == nullptr) return;
  RNevarenOdsek& odsek = OdsekPravopisnika;
  odsek.Cakaj();
  // Each connection opens its own checker: rows already resolved against
  // the same lexicon data are left as they are.
  static uint64_t identitetaKoli = 0;
  if (identitetaKoli == zbirka->IdentitetaPodatkov()) {
    odsek.Sprosti();
    return;
  }
  // This can come before the rows are filled only because the lock is held until the loop has
  // ended.
  identitetaKoli = zbirka->IdentitetaPodatkov();
  for (T_VRSTICAKOLI* v = TabelaKoli; v->skupaj; ++v) {
    int32_t idGesla = 0, idOznake = 0;
    zbirka->NajdiGesloPoVzorcu(v->skupaj, &idGesla, &idOznake);
    v->idGeslaSkupaj = idGesla;
    int32_t narazen = 0;
    zbirka->NajdiGesloPoVzorcu(v->narazen, &narazen, &idOznake);
    v->idLemeNarazen = zbirka->VrniLemoGesla(static_cast<uint32_t>(narazen));
  }
  odsek.Sprosti();
}

const int32_t* PrPravopisnikSL::VrniSkupinePravil() { return SkupinePravilSL; }
