// The service's state machine as the service manager sees it: a fake manager
// takes the control handler and records every status report.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "base/io/register_servisov.h"
#include "base/io/servis.h"
#include "base/io/servis_std.h"
#include "platform/service_dispatcher.h"

namespace {

// Installs itself for its lifetime. The service thread calls in with Registered and Reported while
// the test thread waits and sends controls, so lock_ guards everything they share.
class LazniOskrbnik : public plat::ServiceManagerFake {
 public:
  LazniOskrbnik() { plat::InstallServiceManagerFake(this); }
  ~LazniOskrbnik() override { plat::InstallServiceManagerFake(nullptr); }

  void Registered(const std::u16string&, plat::LPHANDLER_FUNCTION_EX h, void* c) override {
    std::lock_guard<std::mutex> g(lock_);
    rokovalnik_ = h;
    kontekst_ = c;
  }
  void Reported(const std::u16string&, const plat::SERVICE_STATUS& s) override {
    std::lock_guard<std::mutex> g(lock_);
    porocila_.push_back(s);
    spremenjeno_.notify_all();
  }
  // The report with index n, once it exists (the deadline only stops a hang).
  plat::SERVICE_STATUS Porocilo(size_t n) {
    std::unique_lock<std::mutex> l(lock_);
    // Waiting by index means a report that came before the call is found at once; after a timeout
    // the caller gets a zeroed status.
    EXPECT_TRUE(spremenjeno_.wait_for(l, std::chrono::seconds(30), [&] { return porocila_.size() > n; }));
    return porocila_.size() > n ? porocila_[n] : plat::SERVICE_STATUS{};
  }
  size_t SteviloPorocil() {
    std::lock_guard<std::mutex> g(lock_);
    return porocila_.size();
  }
  // The handler runs with lock_ held, so it may only post the control; reporting from this thread
  // would wait for lock_ forever. Registered must have come first, which a test ensures by waiting
  // for report 0.
  uint32_t Ukaz(uint32_t ukaz) {
    std::lock_guard<std::mutex> g(lock_);
    return rokovalnik_(ukaz, 0, nullptr, kontekst_);
  }

 private:
  std::mutex lock_;
  std::condition_variable spremenjeno_;
  std::vector<plat::SERVICE_STATUS> porocila_;
  plat::LPHANDLER_FUNCTION_EX rokovalnik_ = nullptr;
  void* kontekst_ = nullptr;
};

class RTestniServis : public RServisStdP<RServisImpl> {
 public:
  const char16_t* VrniIme() override { return u"Testni"; }
  // A code other than 0 stands in for the base class's work, which is then not called.
  T_KODA Zazeni() override { return napakaZagona ? napakaZagona : RServisStdP::Zazeni(); }
  T_KODA Prekini() override { return napakaPrekinitve ? napakaPrekinitve : RServisStdP::Prekini(); }
  T_KODA napakaZagona = 0;
  T_KODA napakaPrekinitve = 0;
};

// A service run by the service main function, as the dispatcher runs it.
class StanjaServisa : public ::testing::Test {
 protected:
  void Zazeni() {
    // Registered before the thread starts, because the main function finds the service by the name
    // in argumenti_.
    reg_.DodajServis(&servis_);
    nit_ = std::thread([this] { GlavnaFunkcijaServisa(1, argumenti_); });
  }
  void TearDown() override {
    // Tests may have joined already; the thread must end before the members it uses are destroyed.
    if (nit_.joinable()) nit_.join();
  }

  LazniOskrbnik oskrbnik_;
  RTestniServis servis_;
  RRegisterServisov reg_;
  char16_t ime_[7] = u"testni";  // found without regard to case
  char16_t* argumenti_[2] = {ime_, nullptr};
  std::thread nit_;
};

void PricakujStanje(const plat::SERVICE_STATUS& s, uint32_t stanje, uint32_t win32, uint32_t lastna,
                    uint32_t tocka, uint32_t namig) {
  EXPECT_EQ(s.dwCurrentState, stanje);
  EXPECT_EQ(s.dwWin32ExitCode, win32);
  EXPECT_EQ(s.dwServiceSpecificExitCode, lastna);
  EXPECT_EQ(s.dwCheckPoint, tocka);
  EXPECT_EQ(s.dwWaitHint, namig);
}

TEST_F(StanjaServisa, RunsPausesContinuesAnswersAndStops) {
  Zazeni();
  const plat::SERVICE_STATUS tece = oskrbnik_.Porocilo(0);
  PricakujStanje(tece, 4, 0, 0, 0, 60000);
  EXPECT_EQ(tece.dwServiceType, 0x30u);
  EXPECT_EQ(tece.dwControlsAccepted, 7u);

  EXPECT_EQ(oskrbnik_.Ukaz(2), 0u);
  // Ukaz returns once the control is posted; the report comes from the service thread, so it is
  // awaited before the event is read. Control 2 leads to state 7 and clears dogodekNiPrekinjen,
  // control 3 leads back to 4 and sets it.
  PricakujStanje(oskrbnik_.Porocilo(1), 7, 0, 0, 0, 60000);
  EXPECT_EQ(servis_.dogodekNiPrekinjen.Cakaj(0), KODA_POTEKELCAS);
  EXPECT_EQ(oskrbnik_.Ukaz(3), 0u);
  PricakujStanje(oskrbnik_.Porocilo(2), 4, 0, 0, 0, 60000);
  EXPECT_EQ(servis_.dogodekNiPrekinjen.Cakaj(0), 0);
  EXPECT_EQ(oskrbnik_.Ukaz(4), 0u);
  PricakujStanje(oskrbnik_.Porocilo(3), 4, 0, 0, 0, 60000);
  // Controls from 128 up are not the manager's to send: nothing is posted.
  EXPECT_EQ(oskrbnik_.Ukaz(128), 120u);
  EXPECT_EQ(oskrbnik_.Ukaz(255), 120u);

  EXPECT_EQ(oskrbnik_.Ukaz(1), 0u);
  PricakujStanje(oskrbnik_.Porocilo(4), 3, 0, 0, 1, 60000);
  PricakujStanje(oskrbnik_.Porocilo(5), 1, 0, 0, 1, 60000);
  nit_.join();
  // Counted after the join, when no further report can arrive.
  EXPECT_EQ(oskrbnik_.SteviloPorocil(), 6u);
  EXPECT_EQ(servis_.dogodekUstavi.Cakaj(0), 0);
  // The main function gave the thread handle up; the thread's queue is gone,
  // so a late control cannot be posted.
  EXPECT_FALSE(servis_.ImaRocaj());
  EXPECT_EQ(oskrbnik_.Ukaz(4), 120u);
}

TEST_F(StanjaServisa, FailedStartReportsOnlyStoppedWithTheCode) {
  servis_.napakaZagona = Koda(0x82600020);
  Zazeni();
  nit_.join();
  ASSERT_EQ(oskrbnik_.SteviloPorocil(), 1u);
  // 1066 goes with the service's own code in the field after it.
  PricakujStanje(oskrbnik_.Porocilo(0), 1, 1066, 0x82600020, 0, 0);
}

TEST_F(StanjaServisa, FailedPauseEndsTheLoop) {
  servis_.napakaPrekinitve = KODA_NIPODPRTO;
  Zazeni();
  // Only waits: once report 0 exists, the handler is registered and the service takes controls.
  oskrbnik_.Porocilo(0);
  // Still 0, as posting succeeded; the failed pause shows only in the next report.
  EXPECT_EQ(oskrbnik_.Ukaz(2), 0u);
  nit_.join();
  ASSERT_EQ(oskrbnik_.SteviloPorocil(), 2u);
  PricakujStanje(oskrbnik_.Porocilo(1), 1, 1066, static_cast<uint32_t>(KODA_NIPODPRTO), 0, 60000);
}

TEST(Servis, MainFunctionIgnoresUnknownServicesAndEmptyArguments) {
  RTestniServis servis;
  RRegisterServisov reg;
  reg.DodajServis(&servis);
  char16_t ime[] = u"Drugi";
  char16_t* argumenti[] = {ime, nullptr};
  // Neither a count of 0 nor the unregistered name "Drugi" gets as far as a start, so no fake
  // manager is installed here.
  GlavnaFunkcijaServisa(0, argumenti);
  GlavnaFunkcijaServisa(1, argumenti);
  EXPECT_EQ(servis.stanje.dwCurrentState, 0u);  // never started
}

}  // namespace
