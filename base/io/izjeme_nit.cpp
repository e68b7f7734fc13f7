#include "base/io/izjeme_nit.h"

#include <new>

#include "base/core/okolje.h"

namespace {

RNit* UstvariNit() { return new (std::nothrow) RIzjemeGlobalnaNit; }

void ObdelajIzjemo(RNit* nit, const plat::CrashInfo& izjema) {
  static_cast<RIzjemeGlobalnaNit*>(nit)->rokovalnik.ObdelajIzjemo(izjema);
}

void NastaviPrilogo(RNit* nit, bool dovoli) {
  static_cast<RIzjemeGlobalnaNit*>(nit)->rokovalnik.prilogaBrezVprasanja = dovoli;
}

}  // namespace

void NamestiPorocilaIzjem() { NastaviKljukeIzjem({UstvariNit, ObdelajIzjemo, NastaviPrilogo}); }

uint32_t RIzjemeGlobalnaNit::Izvedi(uintptr_t) { return 0; }
