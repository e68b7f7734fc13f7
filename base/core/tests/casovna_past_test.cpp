/*
 * Checks two kinds of thread: one whose body waits on its own timer and then runs a handler, and
 * one that passes messages to a handler holding a pointer. The timer is armed before the thread
 * starts, and the thread is joined before counters and exit codes are read, so those values are
 * final. The timed thread is ended in three ways: by its timer, by a stop and by force.
 */
#include "base/core/casovna_past.h"

#include <gtest/gtest.h>

#include <atomic>

#include "base/core/stopnja_cevovoda.h"
#include "platform/message_queue.h"
#include "platform/threads.h"
#include "platform/wait.h"

namespace {

class Past : public RCasovnaPast {
 public:
  // Joins here, in the most derived destructor: the thread calls ObPoteku and writes the two
  // atomics, which must still exist until it has ended.
  ~Past() override { Cakaj(); }
  T_KODA ObPoteku(uintptr_t argument) override {
    ++klicev;
    nitObPoteku = plat::GetCurrentThreadId();
    return static_cast<T_KODA>(argument);
  }
  uint32_t IzhodnaKoda() {
    uint32_t koda = 0;
    EXPECT_EQ(VrniIzhodnoKodo(&koda), 0);
    return koda;
  }
  std::atomic<int> klicev{0};
  std::atomic<uint32_t> nitObPoteku{0};
};

TEST(CasovnaPast, CasomerSproziObPotekuVNiti) {
  Past past;
  ASSERT_EQ(past.casomer.Nastavi(-20, 0), 0);
  ASSERT_EQ(past.ZazeniNit(42), 0);
  ASSERT_EQ(past.Cakaj(), 0);
  EXPECT_EQ(past.klicev.load(), 1);
  EXPECT_EQ(past.nitObPoteku.load(), static_cast<uint32_t>(past.id)) << "runs in the timer thread";
  EXPECT_EQ(past.IzhodnaKoda(), 42u);
}

TEST(CasovnaPast, UstavitevKoncaBrezObPoteku) {
  Past past;
  // Armed far ahead: only the stop can end the wait.
  ASSERT_EQ(past.casomer.Nastavi(-3600000, 0), 0);
  past.ustavi = true;  // cleared by the start
  ASSERT_EQ(past.ZazeniNit(1), 0);
  EXPECT_FALSE(past.ustavi.load());
  // The flag goes up before the timer is released. The release wakes the wait, and the body must
  // then find the flag set to skip ObPoteku and end with 0xFFFFFFFF.
  past.ustavi = true;
  ASSERT_EQ(past.casomer.Sprosti(), 0);
  ASSERT_EQ(past.Cakaj(), 0);
  EXPECT_EQ(past.klicev.load(), 0);
  EXPECT_EQ(past.IzhodnaKoda(), 0xFFFFFFFFu);
  EXPECT_EQ(past.casomer.Cakaj(0), KODA_POTEKELCAS) << "the timer was cancelled and consumed";
}

TEST(CasovnaPast, PrisilnoKoncanaNitSeNeVrti) {
  Past past;
  ASSERT_EQ(past.casomer.Nastavi(-3600000, 0), 0);
  ASSERT_EQ(past.ZazeniNit(1), 0);
  ASSERT_EQ(past.PrisilnoKoncaj(7), 0);
  // The failed wait ends the body by itself.
  ASSERT_EQ(plat::WaitForThreadEnd(past.rocaj, plat::INFINITE), plat::WAIT_OBJECT_0);
  EXPECT_EQ(past.klicev.load(), 0);
}

class Stopnja : public RStopnjaCevovoda {
 public:
  using RStopnjaCevovoda::RStopnjaCevovoda;
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM) override {
    // The number arrives relative to SPOROCILO_DOGNIT, so SPOROCILO_DOGNIT + 1 is 1 here; 5 and 6
    // add up to 11.
    if (koda == 1) *static_cast<int*>(podatki) += static_cast<int>(w);
    return 0;
  }
};

TEST(StopnjaCevovoda, ObdelovalnikDobiKazalec) {
  int vsota = 0;
  Stopnja stopnja(&vsota);
  ASSERT_EQ(stopnja.ZazeniNit(0), 0);
  const auto id = static_cast<plat::DWORD>(stopnja.id);
  ASSERT_TRUE(plat::PostThreadMessageW(id, SPOROCILO_DOGNIT + 1, 5, 0));
  ASSERT_TRUE(plat::PostThreadMessageW(id, SPOROCILO_DOGNIT + 1, 6, 0));
  // Offset 0 ends the message loop. It is queued last, so both additions are done before Cakaj
  // returns and vsota is read.
  ASSERT_TRUE(plat::PostThreadMessageW(id, SPOROCILO_DOGNIT, 0, 0));
  ASSERT_EQ(stopnja.Cakaj(), 0);
  EXPECT_EQ(vsota, 11);
}

}  // namespace
