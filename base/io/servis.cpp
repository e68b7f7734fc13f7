/*
 * Takes a service through its start, its controls and its end, and handles its installation. Under
 * the manager, GlavnaFunkcijaServisa finds the service by name and runs its message loop in the
 * thread it was called on, while RokovalnikUkazovServisa turns controls into messages to that
 * thread. Vzpostavi obtains the status handle that SporociStanje needs, ObdelajSporocilo maps
 * controls to the virtual operations, and Zakljuci sends the final status. The first failure is
 * kept in the status record's exit codes until then.
 */
#include "base/io/servis.h"

#include <atomic>

#include "base/io/oskrbnik_servisov.h"
#include "base/io/register_servisov.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/message_queue.h"
#include "platform/service_dispatcher.h"
#include "platform/threads.h"

namespace {

constexpr uint32_t kNamig = 60000;  // wait hint after a finished change, ms

}  // namespace

RServisImpl::RServisImpl() : rocajStanja(nullptr), stanje{}, steviloArgumentov(0), argumenti(nullptr) {}

RServisImpl::~RServisImpl() = default;

uint32_t RServisImpl::VrniTrenutnoStanje() const {
  // Relaxed order is enough for a reader that wants just this one value; it says nothing about the
  // record's other fields.
  return std::atomic_ref<const uint32_t>(stanje.dwCurrentState).load(std::memory_order_relaxed);
}

void RServisImpl::NastaviStanje(uint32_t novo) {
  std::atomic_ref<uint32_t>(stanje.dwCurrentState).store(novo, std::memory_order_relaxed);
}

T_KODA RServisImpl::SporociStanje() {
  // No handle means no manager to tell, as in a console run, and that counts as success.
  if (rocajStanja == nullptr) return 0;
  plat::SERVICE_STATUS kopija = stanje;
  kopija.dwCurrentState = VrniTrenutnoStanje();
  if (plat::SetServiceStatus(rocajStanja, &kopija)) return 0;
  return PretvoriZadnjoNapako(KODA_NAPAKASTANJASTORITVE);
}

T_KODA RServisImpl::Vzpostavi(uint64_t zagon) {
  stanje.dwServiceType = plat::SERVICE_WIN32;
  NastaviStanje(plat::SERVICE_START_PENDING);
  stanje.dwControlsAccepted = plat::SERVICE_ACCEPT_STOP | plat::SERVICE_ACCEPT_PAUSE_CONTINUE;
  stanje.dwWin32ExitCode = 0;
  stanje.dwServiceSpecificExitCode = 0;
  stanje.dwCheckPoint = 0;
  stanje.dwWaitHint = 0;
  // Called after the defaults so that an override can replace them. Shutdown is not among them: a
  // service that wants that control must add it here.
  NastaviSprejeteUkaze();

  T_KODA napaka = 0;
  if (zagon != 0) {
    // Registered before Zazeni, so a failed registration means the service's own start is not
    // attempted. The last argument comes back to the handler as its context.
    rocajStanja = plat::RegisterServiceCtrlHandlerExW(VrniIme(), RokovalnikUkazovServisa, this);
    if (rocajStanja == nullptr) napaka = PretvoriZadnjoNapako(KODA_NAPAKAZAGONASTORITVE);
  }
  if (napaka == 0) {
    const T_KODA koda = Zazeni();
    if (JeNapaka(koda)) napaka = koda;
  }
  if (napaka != 0) {
    // The loop is skipped; the end hook reports STOPPED with these codes.
    stanje.dwServiceSpecificExitCode = static_cast<uint32_t>(napaka);
    stanje.dwWin32ExitCode = plat::ERROR_SERVICE_SPECIFIC_ERROR;
    return 1;
  }
  Sprejeto(plat::SERVICE_RUNNING);
  return 0;
}

// Ends a successful start, pause or continue. The 0 it returns keeps the loop running.
T_KODA RServisImpl::Sprejeto(uint32_t novoStanje) {
  NastaviStanje(novoStanje);
  stanje.dwWin32ExitCode = 0;
  stanje.dwCheckPoint = 0;
  stanje.dwWaitHint = kNamig;
  SporociStanje();
  ObvestiOStanju();
  return 0;
}

// Records the failure and returns 1, which ends the loop. Zakljuci then finds a non-zero
// dwWin32ExitCode and leaves both codes alone.
T_KODA RServisImpl::Neuspeh(T_KODA koda) {
  stanje.dwServiceSpecificExitCode = static_cast<uint32_t>(koda);
  stanje.dwWin32ExitCode = plat::ERROR_SERVICE_SPECIFIC_ERROR;
  return 1;
}

T_KODA RServisImpl::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  switch (koda) {
    case plat::SERVICE_CONTROL_STOP:
    case plat::SERVICE_CONTROL_SHUTDOWN: {
      NastaviStanje(plat::SERVICE_STOP_PENDING);
      const T_KODA k = Ustavi(koda == plat::SERVICE_CONTROL_SHUTDOWN ? 1 : 0, w, l);
      // A successful Ustavi gives 0, which does not end the loop by itself; the service stays in
      // STOP_PENDING until the loop is ended by message code 0.
      return JeNapaka(k) ? Neuspeh(k) : 0;
    }
    case plat::SERVICE_CONTROL_PAUSE: {
      NastaviStanje(plat::SERVICE_PAUSE_PENDING);
      const T_KODA k = Prekini();
      return JeNapaka(k) ? Neuspeh(k) : Sprejeto(plat::SERVICE_PAUSED);
    }
    case plat::SERVICE_CONTROL_CONTINUE: {
      NastaviStanje(plat::SERVICE_CONTINUE_PENDING);
      const T_KODA k = Nadaljuj();
      return JeNapaka(k) ? Neuspeh(k) : Sprejeto(plat::SERVICE_RUNNING);
    }
    case plat::SERVICE_CONTROL_INTERROGATE:
      SporociStanje();
      ObvestiOStanju();
      return 0;
    default:
      return RDogNit::ObdelajSporocilo(koda, w, l);
  }
}

void RServisImpl::Zakljuci(uint64_t zagon) {
  // Comes before the STOPPED report because the manager may regard the service as gone once it has
  // that. It also runs after a failed start, so Koncaj must cope with a service that is only
  // partly set up.
  const T_KODA koda = Koncaj(zagon);
  NastaviStanje(plat::SERVICE_STOPPED);
  // If Ustavi failed and Koncaj fails as well, the code from Ustavi is the one reported.
  if (stanje.dwWin32ExitCode == 0) {
    // An earlier failure keeps its codes.
    const bool neuspeh = JeNapaka(koda);
    stanje.dwWin32ExitCode = neuspeh ? uint32_t{plat::ERROR_SERVICE_SPECIFIC_ERROR} : 0u;
    stanje.dwServiceSpecificExitCode = neuspeh ? static_cast<uint32_t>(koda) : 0;
  }
  SporociStanje();
  ObvestiOStanju();
}

void RServisImpl::NastaviSprejeteUkaze() {}
T_KODA RServisImpl::Zazeni() { return 0; }
T_KODA RServisImpl::Koncaj(uint64_t) { return 0; }
T_KODA RServisImpl::Ustavi(uint32_t, plat::WPARAM, plat::LPARAM) { return 0; }
T_KODA RServisImpl::Prekini() { return 0; }
T_KODA RServisImpl::Nadaljuj() { return 0; }
void RServisImpl::ObvestiOStanju() {}

void RServisImpl::VrniNastavitveNamestitve(T_NASTAVITVESERVISA* n) {
  *n = T_NASTAVITVESERVISA{nullptr, nullptr, plat::SERVICE_WIN32_OWN_PROCESS, plat::SERVICE_AUTO_START,
                           plat::SERVICE_ERROR_NORMAL, nullptr, nullptr, nullptr, nullptr, nullptr,
                           UINT64_MAX, nullptr, nullptr, 0, nullptr};
}

T_KODA RServisImpl::Registriraj(RRegisterServisov* reg, plat::SC_HANDLE oskrbnik) {
  // The program in quotes, then each kept argument in quotes.
  RNizU vrstica;
  // The quotes keep a path with spaces in one piece: /srv/my app/run with the argument x gives
  // "/srv/my app/run" "x". potModula must already be set, which RRegisterServisov::Zazeni does
  // before it installs.
  vrstica.DodajZnak(u'"');
  vrstica.Dodaj(reg->potModula.Besedilo());
  vrstica.DodajZnak(u'"');
  for (uint64_t i = 0; i < steviloArgumentov; ++i) {
    vrstica.Dodaj(u" \"");
    vrstica.Dodaj(argumenti[i]);
    vrstica.DodajZnak(u'"');
  }
  T_NASTAVITVESERVISA n;
  VrniNastavitveNamestitve(&n);

  RSistemskiServis servis;
  if (!JeNapaka(servis.Ustvari(oskrbnik, VrniIme(), n.prikaznoIme, vrstica.Besedilo(), plat::SERVICE_ALL_ACCESS,
                               n.vrstaServisa, n.vrstaZagona, n.nadzorNapak, n.skupina, n.oznaka,
                               n.odvisnosti, n.racun, n.geslo))) {
    // The results of these two calls are ignored: a service without its description or failure
    // actions still counts as installed.
    servis.NastaviOpis(n.opis);
    servis.NastaviUkrepeObNapaki(n.obdobjePonastavitve, n.sporociloPonovnegaZagona, n.ukazObNapaki,
                                 n.steviloUkrepov, n.ukrepi);
    servis.Zapri();
    return 0;
  }
  // The service exists (or could not be made): reconfigure it in place.
  const T_KODA odprto =
      servis.Odpri(oskrbnik, VrniIme(), plat::SERVICE_START | plat::SERVICE_CHANGE_CONFIG);
  // Whatever made Ustvari fail, the caller gets the code of this open instead.
  if (JeNapaka(odprto)) return odprto;
  const T_KODA koda = servis.SpremeniNastavitve(n.prikaznoIme, vrstica.Besedilo(), n.vrstaServisa, n.vrstaZagona,
                                                n.nadzorNapak, n.skupina, n.oznaka, n.odvisnosti, n.racun,
                                                n.geslo);
  servis.NastaviOpis(n.opis);
  // Windows demands the SERVICE_START right for setting a restart action, so the open above needs
  // it besides SERVICE_CHANGE_CONFIG.
  servis.NastaviUkrepeObNapaki(n.obdobjePonastavitve, n.sporociloPonovnegaZagona, n.ukazObNapaki,
                               n.steviloUkrepov, n.ukrepi);
  servis.Zapri();
  return koda;
}

T_KODA RServisImpl::Odregistriraj(RRegisterServisov*, plat::SC_HANDLE oskrbnik) {
  RSistemskiServis servis;
  const T_KODA odprto = servis.Odpri(oskrbnik, VrniIme(), plat::DELETE);
  if (JeNapaka(odprto)) return odprto;
  const T_KODA koda = servis.Izbrisi();
  // Windows only marks a service for deletion; the entry goes once the open handles are closed and
  // the service has stopped.
  servis.Zapri();
  return JeNapaka(koda) ? koda : 0;
}

T_KODA RServisImpl::ZazeniVNiti(uint64_t steviloArg, char16_t** arg) {
  // Stores the pointer, not the strings, so arg must stay valid as long as the service may read
  // it. Both fields are set before the thread starts and can see them.
  steviloArgumentov = steviloArg;
  argumenti = arg;
  return RDogNit::ZazeniNit(0);
}

uint32_t RServisImpl::IzvediVTejNiti(uint64_t steviloArg, char16_t** arg) {
  steviloArgumentov = steviloArg;
  argumenti = arg;
  return IzvediZankoVTejNiti(1);
}

void GlavnaFunkcijaServisa(uint32_t steviloArg, char16_t** arg) {
  // The manager passes the service's name as the first argument, so without arguments there is
  // nothing to look up.
  if (steviloArg == 0) return;
  RRegisterServisov* reg = RRegisterServisov::procesni;
  auto* vozlisce = reg ? reg->NajdiServis(arg[0]) : nullptr;
  if (!vozlisce) return;
  RServisImpl* servis = vozlisce->vrednost;
  plat::HANDLE kopija;
  // GetCurrentThread returns a pseudo-handle that means the calling thread wherever it is used;
  // another thread can wait only on a real duplicate.
  if (!plat::DuplicateHandle(plat::GetCurrentThread(), &kopija, true)) kopija = plat::INVALID_HANDLE_VALUE;
  // Must precede the loop: Vzpostavi registers the control handler there, and the handler posts to
  // the id set here.
  servis->PripniNit(kopija, plat::GetCurrentThreadId());
  servis->IzvediVTejNiti(steviloArg, arg);
  // Detached before the handle is closed, so that the service does not keep a closed one.
  servis->Odpni();
  if (kopija != plat::INVALID_HANDLE_VALUE) plat::CloseHandle(kopija);
}

uint32_t RokovalnikUkazovServisa(uint32_t ukaz, uint32_t vrstaDogodka, void* podatki, void* servis) {
  if (ukaz >= 128) return plat::ERROR_CALL_NOT_IMPLEMENTED;
  auto* s = static_cast<RServisImpl*>(servis);
  // The work is left to the service's thread, so the manager's call returns quickly. A stop, code
  // 1, arrives there as SPOROCILO_DOGNIT + 1 with the event type as wParam.
  if (!plat::PostThreadMessageW(static_cast<uint32_t>(s->id), SPOROCILO_DOGNIT + ukaz, vrstaDogodka,
                                reinterpret_cast<plat::LPARAM>(podatki)) &&
      JeNapaka(PretvoriZadnjoNapako(KODA_NEVELJAVNANIT)))
    return plat::ERROR_CALL_NOT_IMPLEMENTED;
  return 0;
}
