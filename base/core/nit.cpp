/*
 * Starts threads that run a virtual body on their own object, and builds a message loop thread on
 * top. ZazeniNit passes the object to VstopNiti, which calls Izvedi and returns its result as the
 * exit code. RDogNit's start also hands over a record on the starter's stack and waits until the
 * new thread has read it and has a message queue.
 */
#include "base/core/nit.h"

#include "base/core/okolje.h"
#include "platform/last_error.h"
#include "platform/message_queue.h"
#include "platform/sync.h"
#include "platform/threads.h"
#include "platform/wait.h"

namespace {

T_KODA Rezultat(bool uspeh, T_KODA privzeta) {
  return uspeh ? 0 : PretvoriNapakoWin32(plat::GetLastError(), privzeta);
}

}  // namespace

plat::DWORD VstopNiti(void* objekt) {
  RNit* nit = static_cast<RNit*>(objekt);
  uint32_t rezultat;
  {
    RFilterNiti filter;
    rezultat = nit->Izvedi(nit->argument);
  }
  PocistiBesediloOperacije();
  return rezultat;
}

RNit::RNit(plat::HANDLE h) : RSinhronizator(h), id(0), argument(0) {}

plat::HANDLE RNit::Odpni() {
  id = 0;
  return RSisElement::Odpni();
}

T_KODA RNit::Zapri() {
  id = 0;
  return RSisElement::Zapri();
}

// On an RDogNit this still takes RNit's start, so Izvedi receives 0 as the record address and the
// call returns without waiting for the queue.
T_KODA RNit::Sprosti() { return RNit::ZazeniNit(0, 0, 0); }

T_KODA RNit::PripniNit(plat::HANDLE h, uint32_t idNiti) {
  const T_KODA koda = RSisElement::Pripni(h);
  // A positive remark counts as taken over, so the id is stored then too.
  if (!JeNapaka(koda)) id = idNiti;
  return koda;
}

T_KODA RNit::ZazeniNit(uintptr_t arg, uint32_t zastavice, size_t sklad) {
  // Stored before the thread is created, because VstopNiti reads it from the object and may run at
  // once.
  argument = arg;
  plat::DWORD idNiti = 0;
  plat::HANDLE h = plat::CreateThread(sklad, VstopNiti, this, zastavice, &idNiti);
  if (h != nullptr && h != plat::INVALID_HANDLE_VALUE) {
    rocaj = h;
    id = idNiti;
    return 0;
  }
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKANITI);
}

T_KODA RNit::Zamrzni() {
  // The call returns the previous suspend count, so 0 is a success and only -1 a failure.
  if (plat::SuspendThread(rocaj) != static_cast<plat::DWORD>(-1)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAZAUSTAVITVE);
}

T_KODA RNit::Odmrzni() {
  if (plat::ResumeThread(rocaj) != static_cast<plat::DWORD>(-1)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKANADALJEVANJA);
}

T_KODA RNit::PrisilnoKoncaj(uint32_t izhodnaKoda) {
  return Rezultat(plat::TerminateThread(rocaj, izhodnaKoda), KODA_NAPAKAPREKINITVE);
}

T_KODA RNit::NastaviPrioriteto(int32_t prioriteta) {
  return Rezultat(plat::SetThreadPriority(rocaj, prioriteta), KODA_NAPAKAPRIORITETE);
}

int32_t RNit::VrniPrioriteto() { return plat::GetThreadPriority(rocaj); }

T_KODA RNit::VrniIzhodnoKodo(uint32_t* izhodnaKoda) {
  return Rezultat(plat::GetExitCodeThread(rocaj, izhodnaKoda), KODA_NAPAKAIZHODNEKODE);
}

// ---- RDogNit ---------------------------------------------------------------

uint32_t RDogNit::Izvedi(uintptr_t naslov) {
  // The record lives in the starter's frame: read it before the ready event.
  const auto* zapis = reinterpret_cast<const T_ZAGONNITI*>(naslov);
  const uint64_t arg = zapis ? zapis->argument : 0;
  plat::MSG sporocilo;
  // Peeking makes the system create this thread's message queue; without it, messages posted right
  // after the ready event could be lost.
  plat::PeekMessageW(&sporocilo, nullptr, plat::WM_USER, plat::WM_USER, plat::PM_NOREMOVE);
  if (zapis && zapis->pripravljen != nullptr && zapis->pripravljen != plat::INVALID_HANDLE_VALUE)
    plat::SetEvent(zapis->pripravljen);

  T_KODA rezultat = Vzpostavi(arg);
  if (rezultat == 0) {
    for (;;) {
      const plat::BOOL dobljeno = plat::GetMessageW(&sporocilo, nullptr, 0, 0);
      if (dobljeno == -1) {
        rezultat = -1;
        break;
      }
      // Unsigned, so smaller message numbers wrap to huge values: 1043 gives code 3, while WM_QUIT
      // (18) gives 4294966274 and fails the range check.
      const uint32_t koda = sporocilo.message - SPOROCILO_DOGNIT;
      if (koda >= 256) continue;  // WM_QUIT and every other message are dropped
      rezultat = ObdelajSporocilo(koda, sporocilo.wParam, sporocilo.lParam);
      // Code 0 reaches the handler first, and the handler's result becomes the exit code.
      if (rezultat != 0 || koda == 0) break;
    }
  }
  Zakljuci(arg);
  return static_cast<uint32_t>(rezultat);
}

T_KODA RDogNit::Vzpostavi(uint64_t) { return 0; }
void RDogNit::Zakljuci(uint64_t) {}
T_KODA RDogNit::ObdelajSporocilo(uint32_t, plat::WPARAM, plat::LPARAM) { return 0; }

T_KODA RDogNit::ZazeniNit(uint64_t arg, uint32_t zastavice, size_t sklad) {
  if (zastavice & plat::CREATE_SUSPENDED) return KODA_NAPACENPARAMETER;
  RDogodek pripravljen(0);
  if (!pripravljen.ImaRocaj()) return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKANITI);
  T_ZAGONNITI zapis{pripravljen.rocaj, arg};
  const T_KODA koda = RNit::ZazeniNit(reinterpret_cast<uintptr_t>(&zapis), zastavice, sklad);
  if (JeNapaka(koda)) return koda;
  // Wait for the queue, or for the thread's end should it be stopped first.
  plat::HANDLE oba[2] = {pripravljen.rocaj, rocaj};
  // Either handle ends the wait. The event is set before Vzpostavi runs, so a failing start hook
  // still yields 0 here and shows only in the exit code.
  plat::WaitForMultipleObjects(2, oba, plat::FALSE, plat::INFINITE);
  return 0;
}

uint32_t RDogNit::IzvediZankoVTejNiti(uint64_t arg) {
  // No event is needed, as the caller itself runs the loop and returns only when it ends.
  T_ZAGONNITI zapis{nullptr, arg};
  return Izvedi(reinterpret_cast<uintptr_t>(&zapis));
}
