#include "service/tavrin_servis.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <thread>

#include "base/io/dnevnik.h"
#include "base/io/naslov_vticnice.h"
#include "engine/interface/ltx_meje.h"
#include "platform/message_queue.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/socket.h"
#include "platform/threads.h"
#include "service/tavrin_odjemalec.h"
#include "service/tavrin_register.h"
#include "service/tavrin_sprejemnik.h"

namespace {

constexpr T_KODA KODA_NISPREJEMNIKA = Koda(0x82600020);
constexpr T_KODA KODA_NAPAKANASLOVA_LOCALHOST = Koda(0x80000014);
constexpr uint32_t CAS_KONCA_NITI = 60000;  // ms for a stopped thread to end
// Stack of a connection's thread, which runs the engine: explicit, so that
// the parse's depth is measured against a known figure on every system (the
// parser keeps its states and buffers on the heap; a check needs well under
// a megabyte of stack).
constexpr size_t kSkladOdjemalca = 8u << 20;

// Event ids of the program's message table.
constexpr uint32_t DOGODEK_ZAGNAN = 1;
constexpr uint32_t DOGODEK_ZAKLJUCEN = 2;
constexpr uint32_t DOGODEK_PRIPRAVLJEN = 3;
constexpr uint32_t DOGODEK_NAPAKA_SPREJEMNIKA = 0x80000001;
constexpr uint32_t DOGODEK_NAPAKA_NASLOVOV = 0x80000002;
constexpr uint32_t DOGODEK_NAPAKA_ZAGONA = 0xC0000001;
constexpr uint32_t DOGODEK_BREZ_SPREJEMNIKA = 0xC0000002;

const T_UKREPSERVISA kUkrepi[] = {{1, 10000}};  // restart after 10 s

RNizU BesediloKode(T_KODA koda) { return RNizU(u"%#010x", nullptr, static_cast<uint32_t>(koda)); }

// Waits for a thread that was told to stop; a thread that does not end in
// time is stopped by force, and then awaited until it really returns, since
// its object may not go while anything runs on it.
void PocakajNaNit(RNit* nit, RTokPodatkov* tok) {
  if (nit->Cakaj(CAS_KONCA_NITI) == 0) return;
  nit->PrisilnoKoncaj(1);
  plat::WaitForThreadEnd(nit->rocaj, plat::INFINITE);
  if (tok) tok->Zapri();
}

}  // namespace

RTavrinServis::RTavrinServis()
    : prikaznoIme(nullptr, 2, plat::LANG_USER_DEFAULT), opis(nullptr, 3, plat::LANG_USER_DEFAULT) {}

RTavrinServis::~RTavrinServis() = default;

namespace {

// Checks still running this long after a stop request are ended by the
// engine's process-wide stop (their clients get 503); the usual check takes
// milliseconds and finishes with its answer before that.
constexpr auto kCasZaKonecPreverjanj = std::chrono::seconds(2);

// Each start and stop takes a new generation, so a stop timer left from an
// earlier run of the service in the same process never ends a later run's
// checks.
std::atomic<uint64_t> rodUstavitve{0};

void UstaviPreverjanjaCez(std::chrono::milliseconds cas) {
  const uint64_t rod = ++rodUstavitve;
  std::thread([rod, cas] {
    std::this_thread::sleep_for(cas);
    if (rodUstavitve.load() == rod) LTXZahtevajUstavitev(true);
  }).detach();
}

}  // namespace

const char16_t* RTavrinServis::VrniIme() { return u"Tavrin"; }

void RTavrinServis::NastaviSprejeteUkaze() {
  RServisStdP<RServisImpl>::NastaviSprejeteUkaze();
  stanje.dwControlsAccepted = plat::SERVICE_ACCEPT_STOP | plat::SERVICE_ACCEPT_SHUTDOWN;
}

void RTavrinServis::VrniNastavitveNamestitve(T_NASTAVITVESERVISA* n) {
  RServisStdP<RServisImpl>::VrniNastavitveNamestitve(n);
  n->prikaznoIme = prikaznoIme.Besedilo();
  n->opis = opis.Besedilo();
  n->racun = u"NT AUTHORITY\\NetworkService";
  n->geslo = u"";
  n->obdobjePonastavitve = 3600000;
  n->steviloUkrepov = 1;
  n->ukrepi = kUkrepi;
}

void RTavrinServis::Dogodek(int32_t nivo, uint32_t id, ...) {
  RTavrinRegisterServisov* reg = RTavrinRegisterServisov::Procesni();
  if (!reg) return;
  // Up to three insertion strings, ended by a null.
  va_list a;
  va_start(a, id);
  const char16_t* nizi[4] = {};
  for (int i = 0; i < 3; ++i) {
    nizi[i] = va_arg(a, const char16_t*);
    if (!nizi[i]) break;
  }
  va_end(a);
  ZapisiVDnevnik(&reg->dnevnik, nivo, id, nizi[0], nizi[1], nizi[2], nullptr);
}

void RTavrinServis::NaslednjiKorak() {
  ++stanje.dwCheckPoint;
  stanje.dwWaitHint = 60000;
  SporociStanje();
  ObvestiOStanju();
}

T_KODA RTavrinServis::Zazeni() {
  ++rodUstavitve;
  LTXZahtevajUstavitev(false);
  const T_KODA zagon = RServisStdP<RServisImpl>::Zazeni();
  if (JeNapaka(zagon)) {
    Dogodek(3, DOGODEK_NAPAKA_ZAGONA, prikaznoIme.Besedilo(), BesediloKode(zagon).Besedilo(), nullptr);
    return zagon;
  }
  Dogodek(5, DOGODEK_ZAGNAN, prikaznoIme.Besedilo(), nullptr);

  RNizU vmesniki;
  const RNizU vrata(u"%u", nullptr, 225u);
  plat::ADDRINFOW* naslovi = nullptr;
  if (plat::GetAddrInfoW(u"localhost", vrata.Besedilo(), nullptr, &naslovi) != 0) {
    Dogodek(4, DOGODEK_NAPAKA_NASLOVOV, u"localhost", u"225", BesediloKode(KODA_NAPAKANASLOVA_LOCALHOST).Besedilo(),
            nullptr);
    naslovi = nullptr;
  }
  for (plat::ADDRINFOW* a = naslovi; a; a = a->ai_next) {
    NaslednjiKorak();
    const T_SOCKADDR_STORAGE naslov(a->ai_addr, a->ai_addrlen);
    RNizU besedilo;
    uint16_t port = 0;
    naslov.VrniBesedilo(&besedilo, &port);
    auto* sprejemnik = new (std::nothrow) RTavrinSprejemnikVtic(this);
    const T_KODA koda = sprejemnik ? sprejemnik->OdpriVticnico(naslov) : KODA_NIPOMNILNIKA;
    if (JeNapaka(koda)) {
      const RNizU stevilka(u"%I64u", nullptr, static_cast<uint64_t>(port));
      Dogodek(4, DOGODEK_NAPAKA_SPREJEMNIKA, besedilo.Besedilo(), stevilka.Besedilo(), BesediloKode(koda).Besedilo(),
              nullptr);
      delete sprejemnik;
      continue;
    }
    const RNizU vmesnik(sprejemniki.stevilo == 0 ? u"%s:%I64u" : u", %s:%I64u", nullptr, besedilo.Besedilo(),
                        static_cast<uint64_t>(port));
    vmesniki.Dodaj(vmesnik.Besedilo());
    DodajSprejemnik(sprejemnik);
  }
  if (naslovi) plat::FreeAddrInfoW(naslovi);

  if (sprejemniki.stevilo == 0) {
    const RNizU kljuc(u"%p\\%s", nullptr, static_cast<const void*>(plat::HKEY_LOCAL_MACHINE),
                      u"SYSTEM\\CurrentControlSet\\Services\\Tavrin\\Parametri\\");
    Dogodek(3, DOGODEK_BREZ_SPREJEMNIKA, prikaznoIme.Besedilo(), kljuc.Besedilo(), nullptr);
    return KODA_NISPREJEMNIKA;
  }
  Dogodek(5, DOGODEK_PRIPRAVLJEN, prikaznoIme.Besedilo(), vmesniki.Besedilo(), nullptr);
  return 0;
}

T_KODA RTavrinServis::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  switch (koda) {
    case SERVIS_ODJEMALEC_SPREJET:
      return DodajOdjemalca(reinterpret_cast<RTavrinOdjemalec*>(l));
    case SERVIS_ODJEMALEC_KONCAN:
      return OdstraniOdjemalca(reinterpret_cast<RSeznam<RTavrinOdjemalec*>::Vozlisce*>(l));
    case SERVIS_SPREJEMNIK_DODAN:
      return DodajSprejemnik(reinterpret_cast<RTavrinSprejemnik*>(l));
    case SERVIS_SPREJEMNIK_KONCAN:
      return OdstraniSprejemnik(reinterpret_cast<RSeznam<RTavrinSprejemnik*>::Vozlisce*>(l));
    default:
      return RServisImpl::ObdelajSporocilo(koda, w, l);
  }
}

bool RTavrinServis::PreveriKonec() {
  return dogodekUstavi.Cakaj(0) == 0 && odjemalci.stevilo == 0 && sprejemniki.stevilo == 0;
}

T_KODA RTavrinServis::Poslji(uint32_t koda, const void* objekt) {
  if (plat::PostThreadMessageW(static_cast<uint32_t>(id), SPOROCILO_DOGNIT + koda, 0,
                               reinterpret_cast<plat::LPARAM>(objekt)))
    return 0;
  return KODA_NAPAKANITI;
}

T_KODA RTavrinServis::DodajSprejemnik(RTavrinSprejemnik* sprejemnik) {
  if (dogodekUstavi.Cakaj(0) != 0) {
    if (auto* n = sprejemniki.UstvariKopijo(sprejemnik)) {
      if (!JeNapaka(sprejemnik->ZazeniNit(reinterpret_cast<uintptr_t>(n)))) {
        sprejemniki.Dodaj(n);
        return 0;
      }
      sprejemniki.Sprosti(n);
    }
  }
  sprejemnik->Ustavi();
  delete sprejemnik;
  return 0;
}

T_KODA RTavrinServis::DodajOdjemalca(RTavrinOdjemalec* odjemalec) {
  if (dogodekUstavi.Cakaj(0) != 0) {
    if (auto* n = odjemalci.UstvariKopijo(odjemalec)) {
      if (!JeNapaka(odjemalec->ZazeniNit(reinterpret_cast<uintptr_t>(n), 0, kSkladOdjemalca))) {
        odjemalci.Dodaj(n);
        return 0;
      }
      odjemalci.Sprosti(n);
    }
  }
  odjemalec->Ustavi();
  odjemalec->VrniTok()->Zapri();
  delete odjemalec;
  return 0;
}

T_KODA RTavrinServis::OdstraniOdjemalca(RSeznam<RTavrinOdjemalec*>::Vozlisce* n) {
  RTavrinOdjemalec* odjemalec = n->vrednost;
  odjemalec->Ustavi();
  PocakajNaNit(odjemalec, odjemalec->VrniTok());
  odjemalec->Zapri();
  delete odjemalec;
  odjemalci.Odstrani(n);
  if (PreveriKonec()) plat::PostThreadMessageW(static_cast<uint32_t>(id), SPOROCILO_DOGNIT, 0, 0);
  return 0;
}

T_KODA RTavrinServis::OdstraniSprejemnik(RSeznam<RTavrinSprejemnik*>::Vozlisce* n) {
  RTavrinSprejemnik* sprejemnik = n->vrednost;
  sprejemnik->Ustavi();
  PocakajNaNit(sprejemnik, nullptr);
  sprejemnik->Zapri();
  delete sprejemnik;
  sprejemniki.Odstrani(n);
  if (PreveriKonec()) plat::PostThreadMessageW(static_cast<uint32_t>(id), SPOROCILO_DOGNIT, 0, 0);
  return 0;
}

T_KODA RTavrinServis::Ustavi(uint32_t, plat::WPARAM, plat::LPARAM) {
  NaslednjiKorak();
  dogodekUstavi.Sprosti();
  dogodekNiPrekinjen.Sprosti();
  for (auto* n = sprejemniki.prvi; n; n = n->naslednji) n->vrednost->Ustavi();
  // Idle connections end at once; those handling a request send its answer
  // first.
  for (auto* n = odjemalci.prvi; n; n = n->naslednji) n->vrednost->ZahtevajKonec();
  UstaviPreverjanjaCez(kCasZaKonecPreverjanj);
  if (PreveriKonec()) plat::PostThreadMessageW(static_cast<uint32_t>(id), SPOROCILO_DOGNIT, 0, 0);
  return 0;
}

T_KODA RTavrinServis::Koncaj(uint64_t) {
  NaslednjiKorak();
  if (stanje.dwWin32ExitCode == 0) Dogodek(5, DOGODEK_ZAKLJUCEN, prikaznoIme.Besedilo(), nullptr);
  return 0;
}
