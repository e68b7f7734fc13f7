// Every process-wide object in one translation unit, so that the order of
// the definitions below is the order of construction (and its reverse the
// order of destruction).
#include "engine/lexicon/globalni_objekti.h"

#include <cstdio>
#include <cstdlib>

#include "base/core/kopica.h"
#include "base/core/okolje.h"
#include "platform/last_error.h"
#include "platform/sync.h"

plat::HANDLE ZaklepPogona = plat::CreateMutexW(nullptr, plat::FALSE, nullptr);
RDinTabela<T_LTXJEZIKOVNIPAR> TabelaJezikovnihParov;
RNevarenOdsek OdsekPravopisnika(0);
RNevarenOdsek OdsekAnalize[STEVILO_ANALIZ];
T_SKUPNIPODATKIZBIRKE SkupniPodatkiZbirk[STEVILO_PAROV];

namespace {

bool Obstaja(plat::HANDLE rocaj) { return rocaj != nullptr && rocaj != plat::INVALID_HANDLE_VALUE; }

}  // namespace

bool GlobalniObjektiObstajajo() {
  bool obstajajo = Obstaja(ZaklepPogona) && OdsekPravopisnika.ImaRocaj();
  for (const RNevarenOdsek& odsek : OdsekAnalize) obstajajo = obstajajo && odsek.ImaRocaj();
  for (const T_SKUPNIPODATKIZBIRKE& par : SkupniPodatkiZbirk)
    obstajajo = obstajajo && par.zaklepOznak.ImaRocaj() && par.zaklepUporabnikov.ImaRocaj();
  return obstajajo && Obstaja(ProcesniMutex()) && ZaklepIzjem().ImaRocaj() && VrniKopico() != nullptr;
}

void ZahtevajGlobalneObjekte(bool obstajajo) {
  if (obstajajo) return;
  std::fprintf(stderr, "tavrin: the process-wide locks and heap could not be created (error %u)\n",
               static_cast<unsigned>(plat::GetLastError()));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

namespace {

// Last in the order: makes the base library's objects (82-84) and checks
// everything before main runs.
const bool kPreverjeno = (ZahtevajGlobalneObjekte(GlobalniObjektiObstajajo()), true);

}  // namespace
