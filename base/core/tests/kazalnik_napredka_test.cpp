/*
 * Checks progress reporting at three levels: a reporter that limits how often it shows a position,
 * a nested reporter that scales its own range into a window of its parent's range, and the
 * multiply-and-divide helper for 64-bit values. The throttling tests drive a fake clock and record
 * what reaches the display hooks. The nesting tests use a recording parent to see which calls are
 * forwarded and with what values.
 */
#include "base/core/kazalnik_napredka.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Time moves only when a test changes this. The value carries over between tests, so each
// throttling test sets it before building its recorder.
uint32_t gUra = 0;
uint32_t Ura() { return gUra; }

class Zapisovalec : public RCasKazalnikNapredka {
 public:
  Zapisovalec() : RCasKazalnikNapredka(500, Ura) {}
  // The hook gets no argument and reads the stored position, so the base class has to update
  // zadnjiPolozaj before calling it.
  void PrikaziPolozaj() override { prikazani.push_back(zadnjiPolozaj); }
  void PrikaziObseg() override { ++obsegov; }
  std::vector<int64_t> prikazani;
  int obsegov = 0;
};

TEST(CasKazalnik, DusiPorocilaVCasu) {
  gUra = 1000;
  Zapisovalec k;
  k.NastaviObseg(0, 100);
  EXPECT_EQ(k.obsegov, 1);
  k.NastaviPolozaj(0);  // the range start: always
  gUra += 30;
  k.NastaviPolozaj(10);
  gUra += 30;
  k.NastaviPolozaj(20);
  gUra += 30;
  k.NastaviPolozaj(30);  // three within 100 ms: dropped
  gUra += 500;
  // Shown because 590 ms have passed since the report at 1000, more than the 500 given to the
  // constructor.
  k.NastaviPolozaj(40);
  k.NastaviPolozaj(100);  // the range end: always
  k.NastaviPolozaj(100);
  gUra += 1000;
  k.NastaviPolozaj(100);
  k.NastaviPolozaj(100);  // ends are not deduplicated
  EXPECT_EQ(k.prikazani, (std::vector<int64_t>{0, 40, 100, 100, 100, 100}));

  gUra += 1000;
  k.NastaviPolozaj(50);
  gUra += 1000;
  k.NastaviPolozaj(50);  // the same position twice: once
  EXPECT_EQ(k.prikazani.back(), 50);
  EXPECT_EQ(k.prikazani.size(), 7u);
}

TEST(CasKazalnik, PrelitaUraPorocilo) {
  gUra = 0xFFFFFFF0u;
  Zapisovalec k;
  k.NastaviObseg(0, 100);
  k.NastaviPolozaj(0);
  // Plain 32-bit unsigned subtraction would give 21 ms here, under the 500 limit, and the report
  // would be dropped. The test requires it to be shown.
  gUra = 5;  // wrapped: a huge difference
  k.NastaviPolozaj(7);
  EXPECT_EQ(k.prikazani.back(), 7);
}

class Stars : public RKazalnikNapredka {
 public:
  void Sporoci(void* s) override { sporocila.push_back(s); }
  void Najavi(void* s) override { sporocila.push_back(s); }
  void NastaviObseg(int64_t, int64_t) override {}
  void NastaviPolozaj(int64_t p) override { polozaji.push_back(p); }
  void NastaviZastavico(uint8_t z) override { zastavica = z; }
  bool AliPrekini() override { return prekini; }
  std::vector<int64_t> polozaji;
  std::vector<void*> sporocila;
  uint8_t zastavica = 0;
  bool prekini = false;
};

TEST(GlobalniKazalnik, PreslikaVOknoStarsa) {
  Stars stars;
  RGlobalniKazalnikNapredka k(&stars);
  k.NastaviPolozaj(5);  // range never set (1 to 0): nothing
  EXPECT_TRUE(stars.polozaji.empty());
  k.zacetekOkna = 300;
  k.konecOkna = 400;
  k.NastaviObseg(0, 10);
  // Position 5 of 0 to 10 lands halfway into the window: 300 + 5 * 100 / 10 = 350. The two ends
  // map exactly to 400 and 300.
  k.NastaviPolozaj(5);
  k.NastaviPolozaj(10);
  k.NastaviPolozaj(0);
  EXPECT_EQ(stars.polozaji, (std::vector<int64_t>{350, 400, 300}));

  k.konecOkna = 200;  // window end below its start: the window start
  k.NastaviPolozaj(7);
  EXPECT_EQ(stars.polozaji.back(), 300);

  int sporocilo;
  k.Sporoci(&sporocilo);
  k.Najavi(&sporocilo);
  k.NastaviZastavico(3);
  stars.prekini = true;
  EXPECT_TRUE(k.AliPrekini());
  EXPECT_EQ(stars.sporocila.size(), 2u);
  EXPECT_EQ(stars.zastavica, 3);

  // Without a parent, calls have no effect and the question about cancelling is answered with
  // false.
  RGlobalniKazalnikNapredka sirota(nullptr);
  sirota.NastaviObseg(0, 10);
  sirota.NastaviPolozaj(3);
  sirota.Sporoci(&sporocilo);
  EXPECT_FALSE(sirota.AliPrekini());
}

TEST(GlobalniKazalnik, DajeMejeRazclenitveStarsa) {
  class SMejami : public Zapisovalec {
   public:
    uint64_t RokRazclenitve() override { return 1234; }
    uint32_t CasPovediMs() override { return 250; }
  } stars;
  RGlobalniKazalnikNapredka vmesni(&stars);
  // Both limits have to pass through two nested reporters to reach the innermost one; with no
  // parent they are 0.
  RGlobalniKazalnikNapredka notranji(&vmesni);
  EXPECT_EQ(notranji.RokRazclenitve(), 1234u);
  EXPECT_EQ(notranji.CasPovediMs(), 250u);
  RGlobalniKazalnikNapredka brez;
  EXPECT_EQ(brez.RokRazclenitve(), 0u);
  EXPECT_EQ(brez.CasPovediMs(), 0u);
}

TEST(MnoziDeli, PolniProdukt) {
  // The product is 10^24, far beyond 64 bits, though the quotient 10^18 fits.
  EXPECT_EQ(MnoziDeli(1000000000000, 1000000000000, 1000000), 1000000000000000000);
  EXPECT_EQ(MnoziDeli(5, 100, 10), 50);
  EXPECT_EQ(MnoziDeli(7, 3, 2), 10);
  EXPECT_EQ(MnoziDeli(0, 123, 7), 0);
  EXPECT_EQ(MnoziDeli(INT64_MAX, INT64_MAX, INT64_MAX), INT64_MAX);
  EXPECT_EQ(MnoziDeli(INT64_MAX, 2, 4), INT64_MAX / 2);
  // The exact quotient lies just below 3 and is cut to 2, as 21 / 2 is cut to 10 above.
  EXPECT_EQ(MnoziDeli(INT64_MAX - 1, 3, INT64_MAX), 2) << "divisor above 2^62";
  EXPECT_EQ(MnoziDeli(5, 5, 0), -1);
}

}  // namespace
