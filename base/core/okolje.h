// Process start-up and shutdown, and the per-thread operation text.
//
// Every program calls VzpostaviOkolje first and ZakljuciOkolje last. Between
// them OkoljeProcesa holds what the library needs everywhere: the run-time
// locales "C", ".ACP" and ".OCP", the module's path and folder, the OS
// version code, the clock function, the TLS slot of the operation texts, the
// crash-report thread and the crash handling. The operation text is a short
// wide text that a thread sets while it works on something; a crash report
// carries the crashing thread's text.
//
// Crashes: the platform layer's signal handlers (platform/crash_signals.h)
// hand a crash to a crash thread, which runs FilterIzjem. The crash-report
// code plugs into it through NastaviKljukeIzjem before start-up.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "base/core/koda.h"
#include "platform/clock.h"
#include "platform/crash_signals.h"
#include "platform/crt_locale.h"
#include "platform/module.h"
#include "platform/types.h"

class RNit;
class RNevarenOdsek;

// What the crash-report code adds to crash handling; every member may be
// null.
struct T_KLJUKEIZJEM {
  // Makes the crash-report thread (not started); null when it cannot.
  RNit* (*ustvariNit)();
  // Hands a crash to the handler that the crash-report thread holds.
  void (*obdelajIzjemo)(RNit* nit, const plat::CrashInfo& izjema);
  // Whether a report may carry the operation text without asking.
  void (*nastaviPrilogo)(RNit* nit, bool dovoli);
};

struct T_OKOLJEPROCESA {
  const plat::CrtLocale* lokalnoC;
  const plat::CrtLocale* lokalnoANSI;
  const plat::CrtLocale* lokalnoOEM;
  plat::HMODULE modul;
  char16_t* mapaModula;  // up to and including the last '\' or '/'
  char16_t* potModula;
  uint32_t kodaOS;
  bool izhodJeKonzola;
  bool napakeJeKonzola;
  int64_t steviloZagonov;
  plat::HMODULE modulBesedil;
  // The clock that RDatum::Zdaj reads (null before start-up: it then calls
  // the platform's clock directly).
  void (*GetSystemTimeAsFileTime)(plat::FILETIME*);
  bool filterNamescen;  // the crash signal handlers are installed
  RNit* nitIzjem;       // the crash-report thread, owned
  // Standard handles (GetStdHandle), -1 before start-up.
  plat::HANDLE stdVhod;
  plat::HANDLE stdIzhod;
  plat::HANDLE stdNapake;
};

// Guarded by ProcesniMutex(), except the clock hook, which is written and
// read only through RUraProcesa.
extern T_OKOLJEPROCESA OkoljeProcesa;
using RUraProcesa = std::atomic_ref<void (*)(plat::FILETIME*)>;
// The TLS slot of the operation texts: TLS_OUT_OF_INDEXES outside start-up.
extern uint32_t IndeksBesedilaOperacije;

// The process mutex (guards OkoljeProcesa and the date clock) and the crash
// lock (guards the crash-report thread and the TLS slot while crash handling
// starts, runs or ends). Both are made on first use and never destroyed.
plat::HANDLE ProcesniMutex();
RNevarenOdsek& ZaklepIzjem();

// To be called before VzpostaviOkolje.
void NastaviKljukeIzjem(const T_KLJUKEIZJEM& kljuke);

// Start-up: 0 on success and on every call after the first. The failure of
// a step releases the process mutex before returning.
T_KODA VzpostaviOkolje(plat::HMODULE modul, plat::HMODULE modulBesedil);
// Shutdown: 1 when there was nothing to undo, else 0; the last call of a
// pair tears everything down.
int32_t ZakljuciOkolje();

// The OS version code for a platform id (0 Win32s, 1 Windows 9x, 2 NT) and
// version numbers; start-up reports NT 6.2 (0x30800).
uint32_t IzracunajKodoOS(uint32_t platforma, uint32_t glavna, uint32_t podrazlicica);
uint32_t VrniKodoOS();

// The calling thread's operation text: a copy of at most `stevilo`
// characters (less at a NUL). 0; KODA_NIOBJEKTA without start-up;
// KODA_NIPOMNILNIKA (text unchanged); KODA_NAPAKANASTAVITVE.
T_KODA NastaviBesediloOperacije(const char16_t* besedilo, size_t stevilo);
// The same for an 8-bit text in a code page.
T_KODA NastaviBesediloOperacije(const char* besedilo, size_t dolzina, uint32_t kodnaStran);
// Frees the calling thread's text: 0; 12 (KODA_NICSHRANJENO) when it had
// none; KODA_NIOBJEKTA without start-up.
T_KODA PocistiBesediloOperacije();
// The calling thread's text, or null.
const char16_t* VrniBesediloOperacije();

T_KODA NastaviPrilogoBesedila(bool dovoli);
// Waits for the crash-report thread to end: 0, KODA_POTEKELCAS, or 13
// (KODA_NINITIIZJEM) when there is none.
T_KODA CakajNitIzjem(uint32_t casMs);
// Crash handling's part in the crash thread: under the crash lock, waits up
// to 30 s for the crash-report thread to finish its earlier work and hands
// it the crash. Returns 0.
int32_t FilterIzjem(const plat::CrashInfo& izjema);
// The same for a crash inside a thread body (see RFilterNiti), which takes
// this filter instead of FilterIzjem: the crash lock is released however
// the handling ends, also when the handler throws (the exception goes no
// further). Returns 0.
int32_t FilterIzjemNiti(const plat::CrashInfo& izjema);

// While the object lives, a crash of the calling thread is handed to
// FilterIzjemNiti; VstopNiti places one around every thread body.
class RFilterNiti {
 public:
  RFilterNiti();
  ~RFilterNiti();
  RFilterNiti(const RFilterNiti&) = delete;
  RFilterNiti& operator=(const RFilterNiti&) = delete;

 private:
  int prejsnji_;
};
// The end of crash handling (part of ZakljuciOkolje). Always 0.
T_KODA ZakljuciIzjeme();
