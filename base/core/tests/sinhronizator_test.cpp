/*
 * Tests events, semaphores, ownable sections, the scoped waiter and waitable timers through their
 * return codes. Cases that need a second thread run a small function in a helper thread, which
 * reaches the section through a global pointer and passes its wait result back as the thread's
 * exit code. Timer cases depend on which thread waits: the expiry method runs in the thread that
 * armed the timer, and only once that thread enters an alertable wait.
 */
#include "base/core/sinhronizator.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/casomer.h"
#include "base/core/nit.h"
#include "platform/threads.h"
#include "platform/wait.h"

namespace {

// A thread whose body is a function.
class FunkcijskaNit : public RNit {
 public:
  // A plain function pointer takes only lambdas without captures, so a body that needs a test's
  // local object has to reach it through a global such as gOdsek.
  explicit FunkcijskaNit(uint32_t (*telo)(uintptr_t)) : telo_(telo) {}
  // The wait belongs here, while telo_ and the override still exist; by the time a base destructor
  // runs, the derived part is gone.
  ~FunkcijskaNit() override { Cakaj(); }
  uint32_t Izvedi(uintptr_t argument) override { return telo_(argument); }

 private:
  uint32_t (*telo_)(uintptr_t);
};

TEST(Sinhronizatorji, DogodekCakajInPonastavi) {
  RDogodek dogodek(2);  // manual reset, not set
  ASSERT_TRUE(dogodek.ImaRocaj());
  EXPECT_EQ(dogodek.Cakaj(0), KODA_POTEKELCAS);
  EXPECT_EQ(dogodek.Sprosti(), 0);
  EXPECT_EQ(dogodek.Cakaj(0), 0);
  // A successful wait leaves a manual-reset event set, so it has to be cleared explicitly.
  EXPECT_EQ(dogodek.Ponastavi(), 0);
  // No thread is waiting, so the pulse wakes nobody and leaves the event unset; the next wait
  // times out.
  EXPECT_EQ(dogodek.Utripni(), 0);
  EXPECT_EQ(dogodek.Cakaj(0), KODA_POTEKELCAS);
}

TEST(Sinhronizatorji, ZaprtRocajDaNapako) {
  RDogodek dogodek(1);
  EXPECT_EQ(dogodek.Zapri(), 0);
  EXPECT_EQ(dogodek.Zapri(), KODA_NICNEDELA);
  // dogodek is already closed, so tuj wraps the invalid value left in its handle field.
  RDogodek tuj(dogodek.rocaj);
  EXPECT_EQ(tuj.Cakaj(0), KODA_NEVELJAVNAROCICA);
  RDogodek neobstojec(reinterpret_cast<plat::HANDLE>(uintptr_t{0x40000}));
  EXPECT_EQ(neobstojec.Cakaj(0), KODA_NEVELJAVNAROCICA);
  EXPECT_EQ(neobstojec.Sprosti(), KODA_NEVELJAVNAROCICA);
  neobstojec.Odpni();
  // An event that cannot be made (an empty name): no handle, and the wait
  // fails.
  RDogodek imenovan(0, u"");
  EXPECT_FALSE(imenovan.ImaRocaj());
  EXPECT_TRUE(JeNapaka(imenovan.Cakaj(0)));
}

RNevarenOdsek* gOdsek = nullptr;

TEST(Sinhronizatorji, ZapusceniMutexVrne1) {
  RNevarenOdsek odsek(0);
  gOdsek = &odsek;
  FunkcijskaNit lastnik([](uintptr_t) { return static_cast<uint32_t>(gOdsek->Cakaj()); });
  ASSERT_EQ(lastnik.Sprosti(), 0);
  // The owner must have ended before the next wait: while it still ran, the section would be held,
  // not abandoned.
  ASSERT_EQ(lastnik.Cakaj(), 0);
  // The wait succeeds but reports the abandonment with KODA_NICNEDELA instead of 0. This thread
  // now owns the section once, so the first Sprosti works and the second fails.
  EXPECT_EQ(odsek.Cakaj(0), KODA_NICNEDELA);
  EXPECT_EQ(odsek.Sprosti(), 0);
  EXPECT_EQ(odsek.Sprosti(), KODA_NAPAKASPROSCANJA) << "not the owner any more";
}

TEST(Sinhronizatorji, CakalnikSprostiTolikoKolikorJePridobil) {
  RNevarenOdsek odsek(0);
  gOdsek = &odsek;
  {
    // One thread acquires the section twice, so ownership nests two deep. Each waiter counts its
    // own single acquisition and gives back just that one when the scope ends.
    RCakalnik zunanji(&odsek);
    RCakalnik notranji(&odsek);
    EXPECT_EQ(zunanji.pridobitve, 1u);
    EXPECT_EQ(notranji.pridobitve, 1u);
    // The probe needs another thread, because a wait by the owner would simply succeed and nest
    // deeper.
    FunkcijskaNit drug([](uintptr_t) { return static_cast<uint32_t>(gOdsek->Cakaj(0)); });
    drug.Sprosti();
    drug.Cakaj();
    uint32_t koda = 0;
    drug.VrniIzhodnoKodo(&koda);
    EXPECT_EQ(static_cast<T_KODA>(koda), KODA_POTEKELCAS);
  }
  FunkcijskaNit drug([](uintptr_t) {
    const T_KODA k = gOdsek->Cakaj(0);
    gOdsek->Sprosti();
    return static_cast<uint32_t>(k);
  });
  drug.Sprosti();
  drug.Cakaj();
  // Starts at 1 so that an exit code that was never stored cannot pass for the expected 0.
  uint32_t koda = 1;
  drug.VrniIzhodnoKodo(&koda);
  EXPECT_EQ(koda, 0u) << "both levels were released";

  // Without the wait flag: no wait, no release.
  RSemafor semafor(0, 1);
  {
    RCakalnik brez(&semafor, false);
    EXPECT_EQ(brez.pridobitve, 0u);
  }
  // The count began at 0. Had brez released on leaving its scope, the count would be 1 and this
  // wait would succeed.
  EXPECT_EQ(semafor.Cakaj(0), KODA_POTEKELCAS);
}

TEST(Sinhronizatorji, CakalnikNaNapacnemObjektuNicNePridobi) {
  RDogodek brezRocaja(0, u"");  // cannot be made: no handle
  RCakalnik cakalnik(&brezRocaja);
  EXPECT_EQ(cakalnik.pridobitve, 0u);
}

TEST(Sinhronizatorji, Semafor) {
  // The count goes from 1 to 0 with the first wait, and the second times out. Two releases bring
  // it to the maximum of 2, so the third is refused.
  RSemafor semafor(1, 2);
  EXPECT_EQ(semafor.Cakaj(0), 0);
  EXPECT_EQ(semafor.Cakaj(0), KODA_POTEKELCAS);
  EXPECT_EQ(semafor.Sprosti(), 0);
  EXPECT_EQ(semafor.Sprosti(), 0);
  EXPECT_EQ(semafor.Sprosti(), KODA_NAPAKASPROSCANJA);
}

// Plain fields are enough here: ObPoteku runs in the same thread that reads them, during its
// alertable wait.
class StevniCasomer : public RCasomer {
 public:
  StevniCasomer() : RCasomer(0) {}
  void ObPoteku(uint64_t cas) override {
    ++sprozen;
    zadnjiCas = cas;
  }
  int sprozen = 0;
  uint64_t zadnjiCas = 0;
};

TEST(Casomer, ObPotekuTeceVAlarmnemCakanjuNiti) {
  StevniCasomer casomer;
  ASSERT_EQ(casomer.Nastavi(-5, 0), 0);
  EXPECT_EQ(casomer.Cakaj(), 0);  // fired; the call waits for an alertable wait
  EXPECT_EQ(casomer.sprozen, 0);
  EXPECT_EQ(plat::SleepEx(plat::INFINITE, plat::TRUE), plat::WAIT_IO_COMPLETION);
  EXPECT_EQ(casomer.sprozen, 1);
  EXPECT_GT(casomer.zadnjiCas, 0u);
  // Sprosti fires at once.
  ASSERT_EQ(casomer.Sprosti(), 0);
  EXPECT_EQ(plat::SleepEx(plat::INFINITE, plat::TRUE), plat::WAIT_IO_COMPLETION);
  EXPECT_EQ(casomer.sprozen, 2);
}

TEST(Casomer, UnicenCasomerNeKlicePoZaprtju) {
  auto* casomer = new StevniCasomer;
  ASSERT_EQ(casomer->Nastavi(-1, 0), 0);
  ASSERT_EQ(casomer->Cakaj(), 0);  // its call is queued now
  delete casomer;                   // cancels and withdraws it
  // A result of 0 instead of WAIT_IO_COMPLETION shows that no queued call to the deleted object
  // remained.
  EXPECT_EQ(plat::SleepEx(0, plat::TRUE), 0u);
}

TEST(Casomer, ZapiranjeInPreklic) {
  StevniCasomer nikoliNastavljen;
  EXPECT_EQ(nikoliNastavljen.Zapri(), 0);
  EXPECT_EQ(nikoliNastavljen.Zapri(), KODA_NICNEDELA);
  StevniCasomer casomer;
  ASSERT_EQ(casomer.Nastavi(-60000, 1000), 0);
  EXPECT_EQ(casomer.Preklici(), 0);
  // Cancelling does not signal the timer, so a zero wait still times out.
  EXPECT_EQ(casomer.Cakaj(0), KODA_POTEKELCAS);
  EXPECT_EQ(casomer.Nastavi(INT64_MIN / 100, 0), KODA_NAPACENPARAMETER);
}

}  // namespace

namespace {

// The shape of a connection's request timer: armed by the thread that then
// blocks reading its socket; the expiry runs in that thread during the
// alertable wait and shuts the socket down, which ends the blocked read.
class CasomerPovezave : public RCasomer {
 public:
  explicit CasomerPovezave(int vticnica) : RCasomer(0), vticnica_(vticnica) {}
  void ObPoteku(uint64_t) override {
    nitPoteka = plat::GetCurrentThreadId();
    // The descriptor stays open, so the reader can wait on the same number again and see the end
    // of the stream; the test closes it later.
    shutdown(vticnica_, SHUT_RDWR);
  }
  plat::DWORD nitPoteka = 0;

 private:
  int vticnica_;
};

TEST(Casomer, PotekPrekineBlokiranoBranjeVticnice) {
  int par[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, par), 0);
  CasomerPovezave casomer(par[0]);
  ASSERT_EQ(casomer.Nastavi(-20, 0), 0);
  int klicev = 0;
  // Two passes are expected. The first wait ends because ObPoteku ran and shut the socket down;
  // the second finds the socket readable, since end of stream counts as readable.
  for (;;) {
    short dogodki = 0;
    const plat::DWORD rezultat = plat::AlertableWaitFd(par[0], POLLIN, plat::INFINITE, &dogodki);
    ++klicev;
    if (rezultat == plat::WAIT_IO_COMPLETION) continue;  // the timer ran: look again
    ASSERT_EQ(rezultat, plat::WAIT_OBJECT_0);
    break;
  }
  char znak;
  EXPECT_EQ(recv(par[0], &znak, 1, 0), 0) << "the read ends: the socket was shut down";
  EXPECT_EQ(casomer.nitPoteka, plat::GetCurrentThreadId());
  EXPECT_EQ(klicev, 2);
  close(par[0]);
  close(par[1]);
}

}  // namespace
