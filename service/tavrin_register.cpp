#include "service/tavrin_register.h"

#include <atomic>
#include <new>

#include "base/core/sistem.h"
#include "base/io/dnevnik.h"
#include "engine/interface/ltx_niti.h"
#include "platform/resources.h"
#include "platform/threads.h"

T_KLJUKABESEDILANAPAKE KljukaBesedilaNapake = nullptr;

namespace {

constexpr T_KODA KODA_NIPOMNILNIKA_NALAGALNIKA = Koda(0x82100001);
constexpr T_KODA KODA_NALAGALNIK_NI_VZPOSTAVIL = Koda(0x82100020);
constexpr uint32_t NIZ_NALAGALNIK_NI_VZPOSTAVIL = 27405;
constexpr uint32_t NIZ_ZBIRKA_NI_NALOZENA = 27406;
constexpr uint32_t DOGODEK_NAPAKA = 0xC0000000;  // "%1"

// Written only by ZazeniPogon and UstaviPogon, which run before any service
// thread exists and after all have ended.
RLTXGlobalnaNit* nitPogona = nullptr;
T_KLJUKABESEDILANAPAKE prejsnjaKljuka = nullptr;
// Whether a failed set-up of the engine has been logged.
std::atomic<bool> neuspehSporocen{false};
// Set once a wait has seen the loader thread end: it stays ended until
// UstaviPogon, so later requests need not wait on its handle again.
std::atomic<bool> nalagalnikKoncan{false};

// The hook with an empty argument list.
bool KlicKljuke(T_KLJUKABESEDILANAPAKE kljuka, RNizU* besedilo, T_KODA koda, ...) {
  va_list argumenti;
  va_start(argumenti, koda);
  const bool ok = kljuka(besedilo, nullptr, plat::LANG_USER_DEFAULT, 0, koda, argumenti);
  va_end(argumenti);
  return ok;
}

void ZapisiNapako(const char16_t* besedilo) {
  if (RTavrinRegisterServisov* reg = RTavrinRegisterServisov::Procesni())
    ZapisiVDnevnik(&reg->dnevnik, 3, DOGODEK_NAPAKA, besedilo, nullptr);
}

}  // namespace

RTavrinRegisterServisov::RTavrinRegisterServisov() { DodajServis(&servis); }

RTavrinRegisterServisov::~RTavrinRegisterServisov() = default;

RTavrinRegisterServisov* RTavrinRegisterServisov::Procesni() {
  return dynamic_cast<RTavrinRegisterServisov*>(RRegisterServisov::procesni);
}

T_KODA RTavrinRegisterServisov::Vzpostavi() {
  T_KODA koda = RRegisterServisovDnevnikP::Vzpostavi();
  if (JeNapaka(koda)) return koda;
  koda = ZazeniPogon(instanca);
  if (JeNapaka(koda)) return koda;
  PreberiJezikeDatoteke(potModula.Besedilo(), jezikiVirov);
  return 0;
}

T_KODA RTavrinRegisterServisov::Zakljuci() {
  PocakajNaPogon(plat::INFINITE);
  UstaviPogon();
  return RRegisterServisovDnevnikP::Zakljuci();
}

T_KODA ZazeniPogon(plat::HMODULE modul) {
  nitPogona = new (std::nothrow) RLTXGlobalnaNit();
  if (!nitPogona) return KODA_NIPOMNILNIKA_NALAGALNIKA;
  const T_KODA koda = nitPogona->Zazeni(modul);
  if (JeNapaka(koda)) {
    delete nitPogona;
    nitPogona = nullptr;
    return koda;
  }
  neuspehSporocen = false;
  nalagalnikKoncan = false;
  prejsnjaKljuka = KljukaBesedilaNapake;
  KljukaBesedilaNapake = VrniBesediloNapakeStreznika;
  return 0;
}

T_KODA PocakajNaPogon(uint32_t casMs) {
  if (!nitPogona || nalagalnikKoncan.load(std::memory_order_acquire)) return 0;
  const T_KODA koda = nitPogona->Cakaj(casMs);
  // The first to see the loader end without an engine logs why.
  if (koda == 0 && JeNapaka(nitPogona->rezultat) && !neuspehSporocen.exchange(true)) {
    RNizU besedilo;
    if (!KljukaBesedilaNapake || !KlicKljuke(KljukaBesedilaNapake, &besedilo, nitPogona->rezultat))
      besedilo.Dodeli(u"");
    ZapisiNapakoPogona(u"%s (koda %#010x)", besedilo.Dolzina() ? besedilo.Besedilo() : u"Pogon ni vzpostavljen",
                       static_cast<uint32_t>(nitPogona->rezultat));
  }
  if (koda == 0) nalagalnikKoncan.store(true, std::memory_order_release);
  return koda;
}

void UstaviPogon() {
  if (KljukaBesedilaNapake == VrniBesediloNapakeStreznika) {
    KljukaBesedilaNapake = prejsnjaKljuka;
    prejsnjaKljuka = nullptr;
  }
  if (!nitPogona) return;
  nalagalnikKoncan = false;
  if (nitPogona->Cakaj(0) != 0) {
    nitPogona->PrisilnoKoncaj(1);
    // The engine is shut down below: nothing may still run on it.
    plat::WaitForThreadEnd(nitPogona->rocaj, plat::INFINITE);
  }
  nitPogona->Zapri();
  delete nitPogona;
  nitPogona = nullptr;
}

const T_LTXJEZIKOVNIPAR* NajdiParPogona(uint16_t jezik) {
  if (!nitPogona) return nullptr;
  for (uint64_t i = 0; i < nitPogona->pari.stevilo; ++i) {
    const T_LTXJEZIKOVNIPAR& par = nitPogona->pari[i];
    if ((par.izvorniJezik & 0x3FF) == (jezik & 0x3FF) && (par.ciljniJezik & 0x3FF) == (jezik & 0x3FF))
      return &par;
  }
  return nullptr;
}

bool ImaPogonPare() { return nitPogona && nitPogona->pari.stevilo > 0; }

uint64_t JezikiPogona(uint16_t* jeziki, uint64_t najvec) {
  uint64_t n = 0;
  for (uint64_t i = 0; nitPogona && i < nitPogona->pari.stevilo && n < najvec; ++i)
    jeziki[n++] = nitPogona->pari[i].izvorniJezik;
  return n;
}

void ZapisiNapakoPogona(const char16_t* oblika, ...) {
  va_list argumenti;
  va_start(argumenti, oblika);
  RNizU sporocilo;
  sporocilo.FormatirajV(oblika, nullptr, argumenti);
  va_end(argumenti);
  ZapisiNapako(sporocilo.Besedilo());
}

bool VrniBesediloNapakeStreznika(RNizU* besedilo, plat::HMODULE modul, uint16_t jezik, uint64_t vrednost,
                                 T_KODA koda, va_list argumenti) {
  if (koda == KODA_NALAGALNIK_NI_VZPOSTAVIL) {
    besedilo->NaloziVir(modul, NIZ_NALAGALNIK_NI_VZPOSTAVIL, jezik);
    return true;
  }
  if (koda == LTX_ZBIRKA_NI_NALOZENA) {
    besedilo->NaloziVir(modul, NIZ_ZBIRKA_NI_NALOZENA, jezik);
    return true;
  }
  return prejsnjaKljuka ? prejsnjaKljuka(besedilo, modul, jezik, vrednost, koda, argumenti) : false;
}
