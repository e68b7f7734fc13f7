/*
 * Keeps the list of the process's services and chooses from the command line what happens to them.
 * Zazeni first works out the module's path, which installation needs for each service's command
 * line, then installs, uninstalls, opens the console or runs the dispatcher between Vzpostavi and
 * Zakljuci. The dispatcher calls GlavnaFunkcijaServisa, which finds its service through procesni
 * and NajdiServis, so the list must be filled before Zazeni runs.
 */
#include "base/io/register_servisov.h"

#include "base/core/kopica.h"
#include "base/core/primerjava.h"
#include "base/core/proces.h"
#include "base/io/konzola_servisov.h"
#include "base/io/oskrbnik_servisov.h"
#include "platform/heap.h"
#include "platform/last_error.h"
#include "platform/service_dispatcher.h"

RRegisterServisov* RRegisterServisov::procesni = nullptr;

RRegisterServisov::RRegisterServisov() : instanca(nullptr), servisi(64) { procesni = this; }

RRegisterServisov::~RRegisterServisov() {
  if (procesni == this) procesni = nullptr;
}

T_KODA RRegisterServisov::DodajServis(RServisImpl* servis) {
  auto* vozlisce = servisi.UstvariKopijo(servis);
  if (!vozlisce) return KODA_NIPOMNILNIKA;
  servisi.Dodaj(vozlisce);
  return 0;
}

RSeznam<RServisImpl*>::Vozlisce* RRegisterServisov::NajdiServis(const char16_t* ime) {
  for (auto* v = servisi.prvi; v; v = v->naslednji)
    if (PrimerjajBrezVelikosti(v->vrednost->VrniIme(), ime ? ime : u"", 0) == 0) return v;
  return nullptr;
}

namespace {

// Every service's install or uninstall through one manager handle.
template <class Operacija>
T_KODA ZaVsakServis(RRegisterServisov& reg, Operacija operacija) {
  ROskrbnikServisov oskrbnik;
  const T_KODA odprto = oskrbnik.Odpri(nullptr, nullptr, plat::GENERIC_WRITE);
  if (JeNapaka(odprto)) return odprto;
  // A service that fails leaves the others be; the result says 11 when some
  // failed. When every one failed, nothing was done: that is a failure (the
  // last one's code), so that the process exits with 1.
  T_KODA napaka = 0;
  uint64_t uspelo = 0;
  for (auto* v = reg.servisi.prvi; v; v = v->naslednji) {
    const T_KODA koda = operacija(v->vrednost, oskrbnik.rocaj);
    if (JeNapaka(koda)) napaka = koda;
    else ++uspelo;
  }
  oskrbnik.Zapri();
  // An empty list also ends here with 0. With three services and one failure uspelo is 2, which
  // gives KODA_DELNANAPAKA; with three failures it is 0, which gives the last code.
  if (napaka == 0) return 0;
  return uspelo ? KODA_DELNANAPAKA : napaka;
}

}  // namespace

T_KODA RRegisterServisov::Registriraj() {
  return ZaVsakServis(*this, [this](RServisImpl* s, plat::SC_HANDLE o) { return s->Registriraj(this, o); });
}

T_KODA RRegisterServisov::Odregistriraj() {
  return ZaVsakServis(*this, [this](RServisImpl* s, plat::SC_HANDLE o) { return s->Odregistriraj(this, o); });
}

T_KODA RRegisterServisov::Vzpostavi() { return 0; }
T_KODA RRegisterServisov::Zakljuci() { return 0; }

int32_t RRegisterServisov::Zazeni(plat::HMODULE inst, plat::HMODULE, const char16_t* ukaznaVrstica, int32_t) {
  instanca = inst;
  VrniPotModula(inst, potModula);
  // Index just past the last separator: in /opt/x/app the separators at 0, 4 and 6 leave 7, so
  // mapaModula becomes /opt/x/.
  uint64_t konec = 0;
  for (uint64_t i = 0; i < potModula.Dolzina(); ++i)
    if (potModula.podatki[i] == u'\\' || potModula.podatki[i] == u'/') konec = i + 1;
  mapaModula.Dodeli(potModula.Besedilo(), konec);

  const char16_t* ukaz = ukaznaVrstica ? ukaznaVrstica : u"";
  // These three commands return before the Vzpostavi below, so installing does not set up what a
  // run needs.
  if (PrimerjajBrezVelikosti(ukaz, u"reg", 0) == 0) return JeNapaka(Registriraj()) ? 1 : 0;
  if (PrimerjajBrezVelikosti(ukaz, u"unreg", 0) == 0) return JeNapaka(Odregistriraj()) ? 1 : 0;
  if (PrimerjajBrezVelikosti(ukaz, u"fg", 0) == 0) return ZazeniKonzoloServisov(*this);

  T_KODA izid = Vzpostavi();
  if (!JeNapaka(izid)) izid = ZazeniDispecerja();
  // Runs even when Vzpostavi failed, so an override must cope with a half-finished setup.
  Zakljuci();
  return JeNapaka(izid) ? 1 : 0;
}

T_KODA RRegisterServisov::ZazeniDispecerja() {
  const size_t vrstic = static_cast<size_t>(servisi.stevilo) + 1;
  auto* tabela = static_cast<plat::SERVICE_TABLE_ENTRYW*>(
      plat::HeapAlloc(VrniKopico(), 0, vrstic * sizeof(plat::SERVICE_TABLE_ENTRYW)));
  if (!tabela) return KODA_NIPOMNILNIKA;
  size_t i = 0;
  for (auto* v = servisi.prvi; v; v = v->naslednji) tabela[i++] = {v->vrednost->VrniIme(), GlavnaFunkcijaServisa};
  // The dispatcher stops reading at the null entry, hence the extra row: three services need four.
  tabela[i] = {nullptr, nullptr};
  const bool uspeh = plat::StartServiceCtrlDispatcherW(tabela);
  // Taken before HeapFree, which could overwrite the last error.
  const T_KODA napaka = uspeh ? 0 : PretvoriZadnjoNapako(KODA_NAPAKAZAGONASTORITVE);
  plat::HeapFree(VrniKopico(), 0, tabela);
  if (!uspeh) return napaka;
  // A service reports STOPPED from its own thread, so the dispatcher can return while that thread
  // is still finishing. The wait keeps Zazeni from calling Zakljuci too early.
  for (auto* v = servisi.prvi; v; v = v->naslednji)
    if (v->vrednost->ImaRocaj()) v->vrednost->Cakaj(plat::INFINITE);
  return 0;
}
