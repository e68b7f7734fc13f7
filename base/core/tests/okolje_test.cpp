/*
 * Drives the process environment through counted start-up and shutdown, the per-thread operation
 * text, and crash reporting through hooks. The hooks are process-wide and are read at start-up, so
 * each test that uses them sets them before VzpostaviOkolje. Tests that end normally pair their
 * start-ups with ZakljuciOkolje, because a count left open would carry over into the next test.
 * Real crashes run in death-test children, where the report is matched on stderr and the process
 * must still die from the signal.
 */
#include "base/core/okolje.h"

#include <sys/mman.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "base/core/nit.h"
#include "platform/crash_signals.h"
#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/threads.h"
#include "platform/wait.h"

namespace {

TEST(Okolje, KodaOS) {
  struct Primer {
    uint32_t platforma, glavna, podrazlicica, koda;
  };
  // The mapping does not simply grow with the version: 6.3 gives 0x30800, but 10.0 on platform 2
  // gives the code of 6.0, and 10.0 on platform 3 that of 5.2.
  const Primer primeri[] = {
      {0, 0, 0, 0x10100},  {1, 4, 0, 0x20100},  {1, 4, 10, 0x20200}, {1, 4, 90, 0x20300},
      {2, 3, 51, 0x30100}, {2, 4, 0, 0x30200},  {2, 5, 0, 0x30300},  {2, 5, 1, 0x30400},
      {2, 5, 2, 0x30500},  {2, 6, 0, 0x30600},  {2, 6, 1, 0x30700},  {2, 6, 3, 0x30800},
      {2, 10, 0, 0x30600}, {3, 10, 0, 0x30500},
  };
  for (const Primer& p : primeri)
    EXPECT_EQ(IzracunajKodoOS(p.platforma, p.glavna, p.podrazlicica), p.koda)
        << p.platforma << " " << p.glavna << "." << p.podrazlicica;
}

TEST(Okolje, ZagonInKonecSeStejeta) {
  // Before the first start-up there is nowhere to keep a text, so setting and clearing both report
  // it.
  EXPECT_EQ(NastaviBesediloOperacije(u"x", 1), KODA_NIOBJEKTA);
  EXPECT_EQ(PocistiBesediloOperacije(), KODA_NIOBJEKTA);
  ASSERT_EQ(VzpostaviOkolje(nullptr, nullptr), 0);
  ASSERT_NE(OkoljeProcesa.lokalnoC, nullptr);
  ASSERT_NE(OkoljeProcesa.potModula, nullptr);
  ASSERT_NE(OkoljeProcesa.mapaModula, nullptr);
  EXPECT_EQ(VrniKodoOS(), 0x30800u);
  EXPECT_TRUE(plat::CrashHandlingInstalled());
  // No hooks are set here, so start-up creates no crash-report thread to wait for.
  EXPECT_EQ(CakajNitIzjem(0), KODA_NINITIIZJEM);
  const auto* pred = OkoljeProcesa.lokalnoC;
  EXPECT_EQ(VzpostaviOkolje(nullptr, nullptr), 0);
  EXPECT_EQ(OkoljeProcesa.lokalnoC, pred) << "the second start-up only counts";
  // Two start-ups need two shutdowns: this one lowers the count from 2 to 1 and keeps the state,
  // the next one frees it.
  EXPECT_EQ(ZakljuciOkolje(), 0);
  EXPECT_NE(OkoljeProcesa.lokalnoC, nullptr);
  EXPECT_EQ(ZakljuciOkolje(), 0);
  EXPECT_EQ(OkoljeProcesa.lokalnoC, nullptr);
  EXPECT_EQ(OkoljeProcesa.potModula, nullptr);
  EXPECT_FALSE(plat::CrashHandlingInstalled());
  // A shutdown without a matching start-up returns 1 and does not fail.
  EXPECT_EQ(ZakljuciOkolje(), 1);
  // The process mutex was released on every return.
  EXPECT_EQ(plat::WaitForSingleObject(ProcesniMutex(), 0), plat::WAIT_OBJECT_0);
  // The successful wait took the mutex, so it is given back here.
  plat::ReleaseMutex(ProcesniMutex());
}

TEST(Okolje, BesediloOperacije) {
  ASSERT_EQ(VzpostaviOkolje(nullptr, nullptr), 0);
  // The text ends at its 0 even though the count of 100 allows more.
  EXPECT_EQ(NastaviBesediloOperacije(u"odstavek\0ostalo", 100), 0);
  EXPECT_EQ(std::u16string(VrniBesediloOperacije()), u"odstavek");
  const char16_t* blok = VrniBesediloOperacije();
  EXPECT_EQ(NastaviBesediloOperacije(u"kratko", 3), 0);
  EXPECT_EQ(VrniBesediloOperacije(), blok) << "a shorter text reuses the block";
  EXPECT_EQ(std::u16string(VrniBesediloOperacije()), u"kra");
  // The literal is split because a hex escape takes in every hex digit after it: "\x9E" followed
  // directly by "e" would be read as one escape.
  EXPECT_EQ(NastaviBesediloOperacije("\x9A" "ola in \x9E" "e\x9A" "elj", 100, 1250), 0);
  EXPECT_EQ(std::u16string(VrniBesediloOperacije()), u"šola in žešelj");
  EXPECT_EQ(PocistiBesediloOperacije(), 0);
  EXPECT_EQ(PocistiBesediloOperacije(), KODA_NICSHRANJENO);
  // A thread's text goes with the thread.
  class Pisec : public RNit {
   public:
    // The result of the setter becomes the exit code of the thread, which the test reads after the
    // wait.
    uint32_t Izvedi(uintptr_t) override {
      return static_cast<uint32_t>(NastaviBesediloOperacije(u"v niti", 6));
    }
  } pisec;
  ASSERT_EQ(pisec.Sprosti(), 0);
  pisec.Cakaj();
  // Starts at 1, so a call that stores nothing cannot pass for success.
  uint32_t koda = 1;
  pisec.VrniIzhodnoKodo(&koda);
  EXPECT_EQ(koda, 0u);
  EXPECT_EQ(ZakljuciOkolje(), 0);
}

// A crash-report thread given by the hooks: it ends at once (no stored
// reports), and the handler it holds prints the crash.
class NitPorocil : public RNit {
 public:
  uint32_t Izvedi(uintptr_t) override { return 0; }
};

RNit* UstvariNit() { return new NitPorocil; }
void ObdelajIzjemo(RNit*, const plat::CrashInfo& izjema) {
  char besedilo[64] = {};
  // Stops at 63 units, so the last byte of the zeroed buffer stays as terminator. The plain cast
  // suits ASCII texts alone.
  for (size_t i = 0; i < 63 && izjema.operationText[i]; ++i)
    besedilo[i] = static_cast<char>(izjema.operationText[i]);
  fprintf(stderr, "porocilo: signal %d besedilo '%s'\n", izjema.signal, besedilo);
}

TEST(Okolje, NitIzjemJeUstvarjenaInKoncana) {
  NastaviKljukeIzjem(T_KLJUKEIZJEM{UstvariNit, ObdelajIzjemo, nullptr});
  ASSERT_EQ(VzpostaviOkolje(nullptr, nullptr), 0);
  ASSERT_NE(OkoljeProcesa.nitIzjem, nullptr);
  // The endless wait returns because the body of NitPorocil ends at once.
  EXPECT_EQ(CakajNitIzjem(plat::INFINITE), 0);
  EXPECT_EQ(NastaviPrilogoBesedila(false), 0);
  EXPECT_EQ(ZakljuciOkolje(), 0);
  EXPECT_EQ(OkoljeProcesa.nitIzjem, nullptr);
  // The hooks outlive the shutdown, so they are cleared for the tests that follow in this process.
  NastaviKljukeIzjem(T_KLJUKEIZJEM{nullptr, nullptr, nullptr});
}

TEST(Okolje, SesutjeNitiDobiPorociloZBesedilomInUbijeProces) {
  // This style runs the test again in a new process. A plain fork would copy just the calling
  // thread, which does not suit code that starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NastaviKljukeIzjem(T_KLJUKEIZJEM{UstvariNit, ObdelajIzjemo, nullptr});
        VzpostaviOkolje(nullptr, nullptr);
        class Sesuvalec : public RNit {
         public:
          uint32_t Izvedi(uintptr_t) override {
            NastaviBesediloOperacije(u"preverjam", 9);
            // Reading a page mapped without access raises SIGSEGV dependably, and volatile keeps
            // the compiler from dropping the read.
            void* stran = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            return static_cast<uint32_t>(*static_cast<volatile int*>(stran));
          }
        } nit;
        nit.Sprosti();
        nit.Cakaj();
      },
      ::testing::KilledBySignal(SIGSEGV), "porocilo: signal 11 besedilo 'preverjam'");
}

// A handler that reports and then throws: the thread filter swallows the
// exception and releases the crash lock.
void ObdelajInVrzi(RNit* nit, const plat::CrashInfo& izjema) {
  ObdelajIzjemo(nit, izjema);
  throw std::runtime_error("obdelava");
}

TEST(Okolje, FilterNitiSprostiZaklepTudiObIzjemi) {
  NastaviKljukeIzjem(T_KLJUKEIZJEM{UstvariNit, ObdelajInVrzi, nullptr});
  ASSERT_EQ(VzpostaviOkolje(nullptr, nullptr), 0);
  auto izjema = std::make_unique<plat::CrashInfo>();
  izjema->signal = 11;
  // The filter is called directly with a filled-in record, so no real crash is needed. It must
  // return normally although the handler throws.
  EXPECT_EQ(FilterIzjemNiti(*izjema), 0);
  T_KODA drugaNit = -1;
  // The probe runs in another thread, because a lock that its owner may take twice would look free
  // from here even while held.
  std::thread([&] {
    drugaNit = ZaklepIzjem().Cakaj(0);
    if (drugaNit == 0) ZaklepIzjem().Sprosti();
  }).join();
  EXPECT_EQ(drugaNit, 0) << "the crash lock is free again";
  EXPECT_EQ(ZakljuciOkolje(), 0);
  NastaviKljukeIzjem(T_KLJUKEIZJEM{nullptr, nullptr, nullptr});
}

// A crash in a thread body goes through the thread filter alone: one report,
// and a handler that throws cannot keep the process from dying as it would.
TEST(Okolje, SesutjeNitiJeSporocenoEnkratPrekoFiltraNiti) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern is anchored at both ends, so a second report from another filter would make it
  // fail. The text is empty because the crashing thread sets none.
  EXPECT_EXIT(
      {
        NastaviKljukeIzjem(T_KLJUKEIZJEM{UstvariNit, ObdelajInVrzi, nullptr});
        VzpostaviOkolje(nullptr, nullptr);
        class Sesuvalec : public RNit {
         public:
          uint32_t Izvedi(uintptr_t) override {
            void* stran = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            return static_cast<uint32_t>(*static_cast<volatile int*>(stran));
          }
        } nit;
        nit.Sprosti();
        nit.Cakaj();
      },
      ::testing::KilledBySignal(SIGSEGV), "^porocilo: signal 11 besedilo ''\n$");
}

}  // namespace
