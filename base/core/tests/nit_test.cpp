/*
 * Checks threads that run a message loop and plain threads that run one function. In a loop thread
 * the start hook runs first, then the handler for each accepted message, then the end hook, and
 * the last result becomes the exit code. Tests post messages after ZazeniNit, wait with Cakaj, and
 * only then read what was recorded.
 */
#include "base/core/nit.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/message_queue.h"
#include "platform/threads.h"
#include "platform/wait.h"

namespace {

// Records what reaches the hooks and the handler. Handler results come
// from a table by code.
class Zapisnik : public RDogNit {
 public:
  // The thread calls overrides and writes members of this class, so it must have ended before they
  // are destroyed. This also runs for objects whose thread was never started.
  ~Zapisnik() override { Cakaj(); }
  T_KODA Vzpostavi(uint64_t argument) override {
    vzpostavljen = argument;
    return rezultatVzpostavitve;
  }
  void Zakljuci(uint64_t argument) override { zakljucen = argument; }
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM) override {
    kode.push_back(koda);
    vrednosti.push_back(w);
    // Code 9 gives 99 to show that a nonzero result ends the loop; code 0 ends it whatever is
    // returned.
    return koda == 0 ? rezultatKode0 : koda == 9 ? 99 : 0;
  }
  bool Poslji(uint32_t koda, plat::WPARAM w = 0) {
    // Posting needs the id of a started thread.
    return plat::PostThreadMessageW(static_cast<plat::DWORD>(id), SPOROCILO_DOGNIT + koda, w, 0);
  }
  uint32_t IzhodnaKoda() {
    uint32_t koda = 0;
    EXPECT_EQ(VrniIzhodnoKodo(&koda), 0);
    return koda;
  }

  T_KODA rezultatVzpostavitve = 0;
  T_KODA rezultatKode0 = 0;
  uint64_t vzpostavljen = 0, zakljucen = 0;
  // The worker fills these without a lock; reading them is sound only after Cakaj has returned.
  std::vector<uint32_t> kode;
  std::vector<plat::WPARAM> vrednosti;
};

TEST(DogNit, SporocilaPridejoPoVrstiKoda0KoncaZanko) {
  Zapisnik nit;
  nit.rezultatKode0 = 0;
  ASSERT_EQ(nit.ZazeniNit(17), 0);
  // Posted right after the start: nothing is lost.
  for (plat::WPARAM i = 0; i < 50; ++i) ASSERT_TRUE(nit.Poslji(5, i));
  ASSERT_TRUE(plat::PostThreadMessageW(static_cast<plat::DWORD>(nit.id), plat::WM_QUIT, 0, 0));
  ASSERT_TRUE(nit.Poslji(256));  // message 1296: dropped
  ASSERT_TRUE(nit.Poslji(0));
  ASSERT_EQ(nit.Cakaj(), 0);
  EXPECT_EQ(nit.IzhodnaKoda(), 0u) << "code 0 ends the loop although the handler gave 0";
  // The 50 posts plus the final code 0 make 51. The quit message neither ended the loop nor
  // reached the handler.
  ASSERT_EQ(nit.kode.size(), 51u);
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(nit.vrednosti[i], i);
  EXPECT_EQ(nit.kode.back(), 0u);
  EXPECT_EQ(nit.vzpostavljen, 17u);
  EXPECT_EQ(nit.zakljucen, 17u);
}

TEST(DogNit, NenicelniRezultatKoncaZanko) {
  Zapisnik nit;
  ASSERT_EQ(nit.ZazeniNit(0), 0);
  nit.Poslji(9);
  ASSERT_EQ(nit.Cakaj(), 0);
  EXPECT_EQ(nit.IzhodnaKoda(), 99u);
}

TEST(DogNit, NeuspelaVzpostavitevPreskociZanko) {
  Zapisnik nit;
  // A nonzero start result skips the loop and becomes the exit code.
  nit.rezultatVzpostavitve = 5;
  ASSERT_EQ(nit.ZazeniNit(3), 0);
  ASSERT_EQ(nit.Cakaj(), 0);
  EXPECT_EQ(nit.IzhodnaKoda(), 5u);
  EXPECT_TRUE(nit.kode.empty());
  EXPECT_EQ(nit.zakljucen, 3u) << "the end hook runs in every case";
}

TEST(DogNit, ZamrznjenZagonJeZavrnjen) {
  Zapisnik nit;
  EXPECT_EQ(nit.ZazeniNit(0, plat::CREATE_SUSPENDED), KODA_NAPACENPARAMETER);
  EXPECT_FALSE(nit.ImaRocaj());
}

TEST(DogNit, ZankaVTejNiti) {
  Zapisnik nit;
  nit.rezultatKode0 = 4;
  // The queue of this thread may not exist yet: create it, then post.
  plat::MSG m;
  // Peeking makes the system create the queue; a post to a thread without one fails.
  plat::PeekMessageW(&m, nullptr, 0, 0, plat::PM_NOREMOVE);
  ASSERT_TRUE(plat::PostThreadMessageW(plat::GetCurrentThreadId(), SPOROCILO_DOGNIT, 0, 0));
  EXPECT_EQ(nit.IzvediZankoVTejNiti(8), 4u);
  EXPECT_EQ(nit.zakljucen, 8u);
}

class CakajocaNit : public RNit {
 public:
  uint32_t Izvedi(uintptr_t argument) override {
    // Sleeping without end keeps the thread alive, so the test can see the running state and then
    // stop it by force.
    plat::SleepEx(plat::INFINITE, plat::FALSE);  // until stopped
    return static_cast<uint32_t>(argument);
  }
};

TEST(Nit, ZapriNezagnaneNitiVrne1InPrisilniKonec) {
  CakajocaNit nezagnana;
  EXPECT_EQ(nezagnana.Zapri(), KODA_NICNEDELA);
  EXPECT_EQ(nezagnana.VrniIzhodnoKodo(nullptr), KODA_NAPACENPARAMETER);

  CakajocaNit nit;
  ASSERT_EQ(nit.ZazeniNit(3), 0);
  EXPECT_NE(nit.id, 0u);
  uint32_t koda = 0;
  EXPECT_EQ(nit.VrniIzhodnoKodo(&koda), 0);
  // 259 is the Windows exit code of a thread that is still running.
  EXPECT_EQ(koda, 259u);
  EXPECT_EQ(nit.PrisilnoKoncaj(11), 0);
  EXPECT_EQ(nit.Cakaj(), 0);
  EXPECT_EQ(nit.VrniIzhodnoKodo(&koda), 0);
  EXPECT_EQ(koda, 11u);
  // The handle stays open and signalled after the thread ends, so a second wait succeeds at once.
  // Only Zapri closes it and resets the id.
  EXPECT_EQ(plat::WaitForThreadEnd(nit.rocaj, plat::INFINITE), plat::WAIT_OBJECT_0);
  EXPECT_EQ(nit.Zapri(), 0);
  EXPECT_EQ(nit.id, 0u);
}

}  // namespace
