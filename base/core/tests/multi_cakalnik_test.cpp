#include "base/core/multi_cakalnik.h"

#include <gtest/gtest.h>

namespace {

TEST(MultiCakalnik, PridobiVseAliNicInSprosti) {
  RNevarenOdsek odsek(0);
  RSemafor semafor(1, 1);
  RDogodek dogodek(0);  // auto reset, not set
  RSinhronizator* vsi[] = {&odsek, &semafor};
  {
    RMultiCakalnik cakalnik(vsi, 2, true);
    EXPECT_EQ(cakalnik.pridobljeni[0], 1);
    EXPECT_EQ(cakalnik.pridobljeni[1], 1);
    EXPECT_EQ(semafor.Cakaj(0), KODA_POTEKELCAS);
  }
  EXPECT_EQ(semafor.Cakaj(0), 0) << "released on destruction";
  EXPECT_EQ(semafor.Sprosti(), 0);

  // Holding without waiting; a failing release is reported once.
  RMultiCakalnik drzi(&odsek, &semafor, &dogodek, static_cast<RSinhronizator*>(nullptr));
  EXPECT_EQ(drzi.stevilo, 3u);
  EXPECT_EQ(drzi.pridobljeni[0], 0);
  drzi.pridobljeni[1] = 1;  // the semaphore is at its maximum: its release fails
  EXPECT_EQ(drzi.Sprosti(), KODA_DELNANAPAKA);
  EXPECT_EQ(drzi.Sprosti(), 0);
}

TEST(Cakalnik, NeuspesnegaSproscanjaNePonavlja) {
  RSemafor semafor(1, 1);
  {
    RCakalnik cakalnik(&semafor);
    ASSERT_EQ(cakalnik.pridobitve, 1u);
    ASSERT_EQ(semafor.Sprosti(), 0);  // someone else released it meanwhile
  }  // the guard's release fails once and stops
  EXPECT_EQ(semafor.Cakaj(0), 0);
}

}  // namespace
