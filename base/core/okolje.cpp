#include "base/core/okolje.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstring>

#include "base/core/kopica.h"
#include "base/core/nit.h"
#include "base/core/sinhronizator.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/threads.h"
#include "platform/tls.h"
#include "platform/wait.h"

T_OKOLJEPROCESA OkoljeProcesa = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                 false,   false,   0,       nullptr, nullptr, false,   nullptr,
                                 plat::INVALID_HANDLE_VALUE, plat::INVALID_HANDLE_VALUE,
                                 plat::INVALID_HANDLE_VALUE};
uint32_t IndeksBesedilaOperacije = plat::TLS_OUT_OF_INDEXES;

namespace {

T_KLJUKEIZJEM gKljuke = {nullptr, nullptr, nullptr};
struct sigaction gPrejsnjiSigpipe;

// How long ZakljuciIzjeme waits for a stopped crash-report thread to return
// before it gives the object up rather than free it under the thread.
constexpr uint32_t kCasKoncaNitiIzjem = 10000;
// How long a crash waits for the crash-report thread's earlier work.
constexpr uint32_t kCasCakanjaNaNitIzjem = 30000;

// Holds the process mutex for a scope; every return releases it.
class ZaklepProcesa {
 public:
  ZaklepProcesa() {
    zaklenjen_ = plat::WaitForSingleObject(ProcesniMutex(), plat::INFINITE) !=
                 plat::WAIT_FAILED;
  }
  ~ZaklepProcesa() {
    if (zaklenjen_) plat::ReleaseMutex(ProcesniMutex());
  }
  bool Zaklenjen() const { return zaklenjen_; }

 private:
  bool zaklenjen_;
};

// A private-heap copy of the first `dolzina` characters, 0-terminated.
char16_t* Kopija(const char16_t* besedilo, size_t dolzina) {
  auto* kopija = static_cast<char16_t*>(PrilagodiPomnilnik(nullptr, (dolzina + 1) * sizeof(char16_t)));
  if (!kopija) return nullptr;
  memcpy(kopija, besedilo, dolzina * sizeof(char16_t));
  kopija[dolzina] = 0;
  return kopija;
}

void PreberiPotModula(plat::HMODULE modul) {
  char16_t pot[4096];
  const plat::DWORD dolzina = plat::GetModuleFileNameW(modul, pot, 4096);
  if (dolzina == 0 || dolzina >= 4096) return;
  size_t mapa = dolzina;  // the whole path when there is no separator
  for (size_t i = dolzina; i > 0; --i) {
    if (pot[i - 1] == u'\\' || pot[i - 1] == u'/') {
      mapa = i;
      break;
    }
  }
  OkoljeProcesa.potModula = Kopija(pot, dolzina);
  OkoljeProcesa.mapaModula = Kopija(pot, mapa);
}

// Set while the thread runs a thread body (RFilterNiti); read by the crash
// capture in the crashing thread, so a plain thread-local flag.
thread_local volatile sig_atomic_t tTeloNiti = 0;
// Whether the crash being handled happened inside a thread body: written by
// the capture in the crashing thread, read by the crash thread after it.
std::atomic<bool> gSesutjeVTeluNiti{false};

// Runs in the crashing thread inside the signal handler: only a lock-free
// TLS read and copying.
void ZajemiBesedilo(plat::CrashInfo* izjema) {
  gSesutjeVTeluNiti.store(tTeloNiti != 0);
  const uint32_t indeks = IndeksBesedilaOperacije;
  if (indeks == plat::TLS_OUT_OF_INDEXES) return;
  const auto* besedilo = static_cast<const char16_t*>(plat::TlsGetValue(indeks));
  if (!besedilo) return;
  const size_t najvec = sizeof izjema->operationText / sizeof izjema->operationText[0] - 1;
  size_t i = 0;
  for (; i < najvec && besedilo[i]; ++i) izjema->operationText[i] = besedilo[i];
  izjema->operationText[i] = 0;
}

// A crash inside a thread body takes the thread filter only, so it is
// reported once.
void ObdelajSesutje(const plat::CrashInfo& izjema) {
  if (gSesutjeVTeluNiti.load())
    FilterIzjemNiti(izjema);
  else
    FilterIzjem(izjema);
}

// Step shared by both filters, under the crash lock: once the crash-report
// thread has finished its earlier work (30 s at most), it gets the crash.
void PredajIzjemo(const plat::CrashInfo& izjema) {
  RNit* nit = OkoljeProcesa.nitIzjem;
  if (nit && gKljuke.obdelajIzjemo && nit->Cakaj(kCasCakanjaNaNitIzjem) == 0)
    gKljuke.obdelajIzjemo(nit, izjema);
}

// Sizes the calling thread's block for n characters and a NUL: the block in
// the slot when it is large enough, else a new one (the old one is freed
// only once the new one exists).
T_KODA PripraviBlok(size_t n, char16_t** blok) {
  if (IndeksBesedilaOperacije == plat::TLS_OUT_OF_INDEXES) return KODA_NIOBJEKTA;
  void* star = plat::TlsGetValue(IndeksBesedilaOperacije);
  const size_t bajtov = (n + 1) * sizeof(char16_t);
  if (star && VelikostBloka(star) >= bajtov) {
    *blok = static_cast<char16_t*>(star);
    return 0;
  }
  void* nov = PrilagodiPomnilnik(nullptr, bajtov);
  if (!nov) return KODA_NIPOMNILNIKA;
  if (star) {
    plat::TlsSetValue(IndeksBesedilaOperacije, nullptr);
    SprostiPomnilnik(star);
  }
  *blok = static_cast<char16_t*>(nov);
  return 0;
}

T_KODA ShraniBlok(char16_t* blok) {
  if (plat::TlsSetValue(IndeksBesedilaOperacije, blok)) return 0;
  SprostiPomnilnik(blok);
  return KODA_NAPAKANASTAVITVE;
}

}  // namespace

plat::HANDLE ProcesniMutex() {
  static plat::HANDLE mutex = plat::CreateMutexW(nullptr, plat::FALSE, nullptr);
  return mutex;
}

RNevarenOdsek& ZaklepIzjem() {
  static RNevarenOdsek* zaklep = new RNevarenOdsek(0);
  return *zaklep;
}

void NastaviKljukeIzjem(const T_KLJUKEIZJEM& kljuke) {
  RCakalnik cakalnik(&ZaklepIzjem());
  gKljuke = kljuke;
}

uint32_t IzracunajKodoOS(uint32_t platforma, uint32_t glavna, uint32_t podrazlicica) {
  switch (platforma) {
    case 0:
      return 0x10100;
    case 1:
      return podrazlicica < 10 ? 0x20100 : podrazlicica < 90 ? 0x20200 : 0x20300;
    case 2:
      if (glavna < 4) return 0x30100;
      if (glavna == 4) return 0x30200;
      if (glavna == 5) return podrazlicica == 0 ? 0x30300 : podrazlicica == 1 ? 0x30400 : 0x30500;
      // From 6 on only the minor number counts (10.0 reads as 6.0).
      return podrazlicica == 0 ? 0x30600 : podrazlicica == 1 ? 0x30700 : 0x30800;
    default:
      return 0x30500;
  }
}

T_KODA VzpostaviOkolje(plat::HMODULE modul, plat::HMODULE modulBesedil) {
  if (!ProcesniMutex()) return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAOKOLJA);
  ZaklepProcesa zaklep;
  if (!zaklep.Zaklenjen()) return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAOKOLJA);
  if (OkoljeProcesa.steviloZagonov++ != 0) return 0;

  OkoljeProcesa.lokalnoC = plat::CreateLocale(LC_ALL, "C");
  OkoljeProcesa.lokalnoANSI = plat::CreateLocale(LC_ALL, ".ACP");
  OkoljeProcesa.lokalnoOEM = plat::CreateLocale(LC_ALL, ".OCP");

  OkoljeProcesa.modul = modul;
  PreberiPotModula(modul);
  OkoljeProcesa.modulBesedil = modulBesedil;

  // Sockets: a write to a connection the peer closed must fail, not kill the
  // process.
  struct sigaction prezri;
  memset(&prezri, 0, sizeof prezri);
  prezri.sa_handler = SIG_IGN;
  sigemptyset(&prezri.sa_mask);
  if (sigaction(SIGPIPE, &prezri, &gPrejsnjiSigpipe) != 0) return KODA_NAPAKAWINSOCK;

  OkoljeProcesa.kodaOS = IzracunajKodoOS(2, 6, 2);
  RUraProcesa(OkoljeProcesa.GetSystemTimeAsFileTime).store(plat::GetSystemTimeAsFileTime, std::memory_order_release);

  {
    RCakalnik cakalnik(&ZaklepIzjem());
    IndeksBesedilaOperacije = plat::TlsAlloc();
    if (gKljuke.ustvariNit) {
      RNit* nit = gKljuke.ustvariNit();
      if (nit && JeNapaka(nit->Sprosti())) {
        delete nit;
        nit = nullptr;
      }
      OkoljeProcesa.nitIzjem = nit;
    }
    OkoljeProcesa.filterNamescen = plat::InstallCrashHandling(ObdelajSesutje, ZajemiBesedilo);
  }

  OkoljeProcesa.stdVhod = plat::GetStdHandle(plat::STD_INPUT_HANDLE);
  OkoljeProcesa.stdIzhod = plat::GetStdHandle(plat::STD_OUTPUT_HANDLE);
  OkoljeProcesa.stdNapake = plat::GetStdHandle(plat::STD_ERROR_HANDLE);
  OkoljeProcesa.izhodJeKonzola = isatty(STDOUT_FILENO) == 1;
  OkoljeProcesa.napakeJeKonzola = isatty(STDERR_FILENO) == 1;
  return 0;
}

int32_t ZakljuciOkolje() {
  ZaklepProcesa zaklep;
  if (OkoljeProcesa.steviloZagonov == 0) return 1;
  if (--OkoljeProcesa.steviloZagonov > 0) return 0;

  PocistiBesediloOperacije();
  ZakljuciIzjeme();
  RUraProcesa(OkoljeProcesa.GetSystemTimeAsFileTime).store(nullptr, std::memory_order_release);
  sigaction(SIGPIPE, &gPrejsnjiSigpipe, nullptr);
  SprostiPomnilnik(OkoljeProcesa.mapaModula);
  OkoljeProcesa.mapaModula = nullptr;
  SprostiPomnilnik(OkoljeProcesa.potModula);
  OkoljeProcesa.potModula = nullptr;
  plat::FreeLocale(OkoljeProcesa.lokalnoOEM);
  plat::FreeLocale(OkoljeProcesa.lokalnoANSI);
  plat::FreeLocale(OkoljeProcesa.lokalnoC);
  OkoljeProcesa.lokalnoOEM = OkoljeProcesa.lokalnoANSI = OkoljeProcesa.lokalnoC = nullptr;
  return 0;
}

uint32_t VrniKodoOS() {
  ZaklepProcesa zaklep;
  return OkoljeProcesa.kodaOS;
}

T_KODA NastaviBesediloOperacije(const char16_t* besedilo, size_t stevilo) {
  size_t n = 0;
  while (besedilo && n < stevilo && besedilo[n]) ++n;
  char16_t* blok;
  const T_KODA koda = PripraviBlok(n, &blok);
  if (koda != 0) return koda;
  if (n) memmove(blok, besedilo, n * sizeof(char16_t));
  blok[n] = 0;
  return ShraniBlok(blok);
}

T_KODA NastaviBesediloOperacije(const char* besedilo, size_t dolzina, uint32_t kodnaStran) {
  size_t n = 0;
  while (besedilo && n < dolzina && besedilo[n]) ++n;
  if (n > INT32_MAX) n = INT32_MAX;
  const plat::DWORD zastavice = kodnaStran < 65000 ? plat::MB_PRECOMPOSED : 0;
  const int siroko =
      n ? plat::MultiByteToWideChar(kodnaStran, zastavice, besedilo, static_cast<int>(n), nullptr, 0)
        : 0;
  char16_t* blok;
  const T_KODA koda = PripraviBlok(static_cast<size_t>(siroko > 0 ? siroko : 0), &blok);
  if (koda != 0) return koda;
  const int zapisano =
      siroko > 0 ? plat::MultiByteToWideChar(kodnaStran, zastavice, besedilo, static_cast<int>(n),
                                             blok, siroko)
                 : 0;
  blok[zapisano > 0 ? zapisano : 0] = 0;
  return ShraniBlok(blok);
}

T_KODA PocistiBesediloOperacije() {
  if (IndeksBesedilaOperacije == plat::TLS_OUT_OF_INDEXES) return KODA_NIOBJEKTA;
  void* blok = plat::TlsGetValue(IndeksBesedilaOperacije);
  if (!blok) return KODA_NICSHRANJENO;
  plat::TlsSetValue(IndeksBesedilaOperacije, nullptr);
  SprostiPomnilnik(blok);
  return 0;
}

const char16_t* VrniBesediloOperacije() {
  if (IndeksBesedilaOperacije == plat::TLS_OUT_OF_INDEXES) return nullptr;
  return static_cast<const char16_t*>(plat::TlsGetValue(IndeksBesedilaOperacije));
}

T_KODA NastaviPrilogoBesedila(bool dovoli) {
  RCakalnik cakalnik(&ZaklepIzjem());
  if (OkoljeProcesa.nitIzjem && gKljuke.nastaviPrilogo)
    gKljuke.nastaviPrilogo(OkoljeProcesa.nitIzjem, dovoli);
  return 0;
}

T_KODA CakajNitIzjem(uint32_t casMs) {
  RCakalnik cakalnik(&ZaklepIzjem());
  if (!OkoljeProcesa.nitIzjem) return KODA_NINITIIZJEM;
  return OkoljeProcesa.nitIzjem->Cakaj(casMs);
}

int32_t FilterIzjem(const plat::CrashInfo& izjema) {
  RCakalnik cakalnik(&ZaklepIzjem());
  PredajIzjemo(izjema);
  return 0;
}

int32_t FilterIzjemNiti(const plat::CrashInfo& izjema) {
  RCakalnik cakalnik(&ZaklepIzjem());
  try {
    PredajIzjemo(izjema);
  } catch (...) {
    // A handler that throws ends the handling here; the scope releases the
    // crash lock all the same.
  }
  return 0;
}

RFilterNiti::RFilterNiti() : prejsnji_(tTeloNiti) { tTeloNiti = 1; }
RFilterNiti::~RFilterNiti() { tTeloNiti = prejsnji_; }

T_KODA ZakljuciIzjeme() {
  RCakalnik cakalnik(&ZaklepIzjem());
  if (OkoljeProcesa.filterNamescen) {
    plat::RemoveCrashHandling();
    OkoljeProcesa.filterNamescen = false;
  }
  if (RNit* nit = OkoljeProcesa.nitIzjem) {
    OkoljeProcesa.nitIzjem = nullptr;
    if (nit->Cakaj(0) != 0) nit->PrisilnoKoncaj(1);
    // The stop is cooperative: free the object only once nothing runs on it.
    const bool koncana =
        plat::WaitForThreadEnd(nit->rocaj, kCasKoncaNitiIzjem) == plat::WAIT_OBJECT_0;
    nit->Zapri();
    if (koncana) delete nit;
  }
  if (IndeksBesedilaOperacije != plat::TLS_OUT_OF_INDEXES) {
    const uint32_t indeks = IndeksBesedilaOperacije;
    IndeksBesedilaOperacije = plat::TLS_OUT_OF_INDEXES;
    plat::TlsFree(indeks);
  }
  return 0;
}
