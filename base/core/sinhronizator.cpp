/*
 * Wraps kernel events, mutexes and semaphores so that each can be waited on and released through
 * the same two virtual calls. The constructors hand the freshly created handle to the base class,
 * Cakaj and the release methods turn the system's answer into a T_KODA, and RCakalnik pairs a wait
 * with its release.
 */
#include "base/core/sinhronizator.h"

#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/wait.h"

namespace {

T_KODA Rezultat(bool uspeh, T_KODA privzeta) {
  return uspeh ? 0 : PretvoriNapakoWin32(plat::GetLastError(), privzeta);
}

}  // namespace

// The derived parts are already destroyed at this point, so an override of Zapri in a derived
// class is not reached from here.
RSinhronizator::~RSinhronizator() { RSisElement::Zapri(); }

T_KODA RSinhronizator::Cakaj(uint32_t casMs) {
  switch (plat::WaitForSingleObject(rocaj, casMs)) {
    case plat::WAIT_OBJECT_0:
      return 0;
    case plat::WAIT_ABANDONED:
      return KODA_NICNEDELA;
    case plat::WAIT_TIMEOUT:
      return KODA_POTEKELCAS;
    default:
      return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAZAKLEPANJA);
  }
}

// Flags 3 give a manual-reset event that starts signalled; 2 gives one that starts unsignalled.
RDogodek::RDogodek(int32_t zastavice, const char16_t* ime)
    : RSinhronizator(plat::CreateEventW(nullptr, (zastavice & 2) != 0, (zastavice & 1) != 0, ime)) {}

T_KODA RDogodek::Sprosti() { return Rezultat(plat::SetEvent(rocaj), KODA_NAPAKASPROSCANJA); }
T_KODA RDogodek::Ponastavi() {
  return Rezultat(plat::ResetEvent(rocaj), KODA_NAPAKAPONASTAVITVE);
}
T_KODA RDogodek::Utripni() { return Rezultat(plat::PulseEvent(rocaj), KODA_NAPAKAUTRIPA); }

RNevarenOdsek::RNevarenOdsek(int32_t zastavice, const char16_t* ime)
    : RSinhronizator(plat::CreateMutexW(nullptr, (zastavice & 1) != 0, ime)) {}

T_KODA RNevarenOdsek::Sprosti() {
  return Rezultat(plat::ReleaseMutex(rocaj), KODA_NAPAKASPROSCANJA);
}

RSemafor::RSemafor(int32_t zacetno, int32_t najvec, const char16_t* ime)
    : RSinhronizator(plat::CreateSemaphoreW(nullptr, zacetno, najvec, ime)) {}

T_KODA RSemafor::Sprosti() {
  return Rezultat(plat::ReleaseSemaphore(rocaj, 1, nullptr), KODA_NAPAKASPROSCANJA);
}

// A null object leaves the count at 0, so the destructor's loop does not touch the pointer.
RCakalnik::RCakalnik(RSinhronizator* o, bool cakaj) : objekt(o), pridobitve(0) {
  if (cakaj && objekt && !JeNapaka(objekt->Cakaj(plat::INFINITE))) pridobitve = 1;
}

RCakalnik::~RCakalnik() {
  // One release per acquisition; a failing release is not retried.
  while (pridobitve > 0) {
    if (JeNapaka(objekt->Sprosti())) break;
    --pridobitve;
  }
}
