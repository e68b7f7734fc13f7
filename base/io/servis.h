// RServisImpl: one service of the process, a message-driven thread. It keeps
// the service's status record, turns the service manager's control requests
// into thread messages (code c travels as SPOROCILO_DOGNIT + c) and those into
// virtual operations, and installs or uninstalls itself.
//
// Codes 1 to 127 are the manager's controls (1 stop, 2 pause, 3 continue,
// 4 interrogate, 5 shutdown) with the event type as wParam and the event data
// as lParam; code 0 ends the loop; 128 to 255 are the service's own.
//
// Under the manager the loop runs with start argument 1: the control handler
// is registered and every status change is reported. In the simulation
// console it runs with 0: nothing is registered or reported.
#pragma once

#include <cstdint>

#include "base/core/nit.h"
#include "platform/service_control.h"

class RRegisterServisov;

// One failure action: a Windows SC_ACTION type and its delay.
struct T_UKREPSERVISA {
  uint64_t vrsta;
  uint64_t zakasnitev;  // ms
};

// Installation values; the defaults are those of
// RServisImpl::VrniNastavitveNamestitve.
struct T_NASTAVITVESERVISA {
  const char16_t* prikaznoIme;
  const char16_t* opis;
  uint64_t vrstaServisa;
  uint32_t vrstaZagona;
  uint32_t nadzorNapak;
  const char16_t* skupina;
  uint32_t* oznaka;
  const char16_t* odvisnosti;  // double-NUL-terminated list
  const char16_t* racun;
  const char16_t* geslo;
  uint64_t obdobjePonastavitve;  // ms; all ones: never
  const char16_t* sporociloPonovnegaZagona;
  const char16_t* ukazObNapaki;
  uint64_t steviloUkrepov;
  const T_UKREPSERVISA* ukrepi;
};

class RServisImpl : public RDogNit {
 public:
  RServisImpl();
  // Closes the thread handle.
  ~RServisImpl() override;

  // Start hook of the loop: a non-zero start argument means "under the
  // manager". 0 lets the loop run; 1 skips it (the service could not start).
  T_KODA Vzpostavi(uint64_t zagon) override;
  // End hook: Koncaj, then the STOPPED status.
  void Zakljuci(uint64_t zagon) override;
  // The control dispatch; non-zero ends the loop.
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  // Sets the controls accepted in the status record; the default leaves them.
  virtual void NastaviSprejeteUkaze();
  // The service's own start; default 0.
  virtual T_KODA Zazeni();
  // The service's own end after the loop; a negative result becomes the
  // service-specific exit code. Default 0.
  virtual T_KODA Koncaj(uint64_t zagon);
  // Stop request; `zaustavitev` is 1 for a system shutdown. Default 0.
  virtual T_KODA Ustavi(uint32_t zaustavitev, plat::WPARAM w, plat::LPARAM l);
  // Pause and continue; defaults 0.
  virtual T_KODA Prekini();
  virtual T_KODA Nadaljuj();
  // Called after every status report; default does nothing.
  virtual void ObvestiOStanju();
  // Installs or uninstalls this service with an open manager handle.
  virtual T_KODA Registriraj(RRegisterServisov* reg, plat::SC_HANDLE oskrbnik);
  virtual T_KODA Odregistriraj(RRegisterServisov* reg, plat::SC_HANDLE oskrbnik);
  virtual void VrniNastavitveNamestitve(T_NASTAVITVESERVISA* nastavitve);
  // The service's key name; every service supplies it.
  virtual const char16_t* VrniIme() = 0;

  // Keeps the arguments and starts the loop in a new thread with start
  // argument 0; returns once the thread's message queue exists.
  T_KODA ZazeniVNiti(uint64_t steviloArg, char16_t** arg);
  // Keeps the arguments and runs the loop in the calling thread with start
  // argument 1.
  uint32_t IzvediVTejNiti(uint64_t steviloArg, char16_t** arg);

  // Reports the status record when there is a status handle: 0, or the
  // mapped error (default 0x80000085). Without a handle 0.
  T_KODA SporociStanje();
  // The current state, safe to read from another thread (the console lists
  // the services while they change their records).
  uint32_t VrniTrenutnoStanje() const;
  // Sets the current state; the service's own thread only.
  void NastaviStanje(uint32_t stanje);

  plat::SERVICE_STATUS_HANDLE rocajStanja;
  plat::SERVICE_STATUS stanje;
  uint64_t steviloArgumentov;
  char16_t** argumenti;

 private:
  // A failed start, stop, pause or continue: the loop ends with the code as
  // the service-specific exit code.
  T_KODA Neuspeh(T_KODA koda);
  // A finished pause or continue: the new state reported.
  T_KODA Sprejeto(uint32_t novoStanje);
};

// The service main function handed to the dispatcher.
void GlavnaFunkcijaServisa(uint32_t steviloArg, char16_t** arg);

// The control handler registered for each service (context: the service).
// Only posts: 0, or 120 for a control of 128 and above or a post that fails.
uint32_t RokovalnikUkazovServisa(uint32_t ukaz, uint32_t vrstaDogodka, void* podatki, void* servis);
