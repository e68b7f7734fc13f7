// RServisStdP<B>: a service (B is RServisImpl) with two events for its worker
// threads: the stop event (manual reset, created reset) and the not-paused
// event (manual reset, created set). Only the service's own thread sets and
// resets them. Stop posts code 0, which ends the message loop.
#pragma once

#include "base/core/nit.h"
#include "base/core/sinhronizator.h"
#include "platform/message_queue.h"
#include "platform/service_control.h"

template <class B>
class RServisStdP : public B {
 public:
  RServisStdP() : dogodekNiPrekinjen(3), dogodekUstavi(2) {}

  // Stop, pause and continue, shutdown.
  void NastaviSprejeteUkaze() override {
    B::NastaviSprejeteUkaze();
    this->stanje.dwControlsAccepted = plat::SERVICE_ACCEPT_STOP | plat::SERVICE_ACCEPT_PAUSE_CONTINUE |
                                      plat::SERVICE_ACCEPT_SHUTDOWN;
  }

  T_KODA Zazeni() override {
    dogodekUstavi.Ponastavi();
    const T_KODA koda = B::Zazeni();
    if (JeNapaka(koda)) return koda;
    dogodekNiPrekinjen.Sprosti();
    return koda;
  }

  T_KODA Ustavi(uint32_t, plat::WPARAM, plat::LPARAM) override {
    ++this->stanje.dwCheckPoint;
    this->stanje.dwWaitHint = 60000;
    this->SporociStanje();
    this->ObvestiOStanju();
    dogodekUstavi.Sprosti();
    dogodekNiPrekinjen.Sprosti();
    plat::PostThreadMessageW(static_cast<uint32_t>(this->id), SPOROCILO_DOGNIT, 0, 0);
    return 0;
  }

  T_KODA Prekini() override {
    dogodekNiPrekinjen.Ponastavi();
    return B::Prekini();
  }

  T_KODA Nadaljuj() override {
    dogodekNiPrekinjen.Sprosti();
    return B::Nadaljuj();
  }

  RDogodek dogodekNiPrekinjen;
  RDogodek dogodekUstavi;
};
