/*
 * Checks how Win32 error numbers become the program's own result codes, and how such a code is
 * taken apart again. A code is a signed 32-bit value whose sign bit marks failure, while other
 * bits name the component.
 */
#include "base/core/koda.h"

#include <gtest/gtest.h>

namespace {

TEST(Koda, WindowsErrorsMapThroughTheTable) {
  // No listed error maps to this value, so seeing it proves that the lookup fell through to the
  // default.
  const T_KODA privzeta = Koda(0x80001234);
  const struct { uint32_t napaka; uint32_t koda; } primeri[] = {
      {0, 0},
      {1, 0x80000043}, {22, 0x80000043}, {50, 0x80000043},  // not supported, three ways
      {52, 0x8000003c}, {183, 0x8000003c}, {1073, 0x8000003c}, {0x8009000F, 0x8000003c},
      {6, 0x80000038}, {12018, 0x80000038},
      {2, 0x80000045}, {3, 0x80000046}, {5, 0x80000042}, {8, 0x80000006},
      {32, 0x8000004a}, {33, 0x8000004c}, {1055, 0x8000004c}, {87, 0x80000003},
      {259, 0x8000001a}, {1444, 0x80000059}, {1814, 0x8000005a}, {10061, 0x80000063},
      {12002, 0x80000023}, {0x8009000E, 0x80000006}, {0x80090016, 0x8000005e},
      {0x8009001A, 0x8000005e}, {0x80090019, 0x8000005d},
      {109, 0x80001234},   // ERROR_BROKEN_PIPE is not in the table
      {10054, 0x80001234}, // nor is a reset connection
  };
  for (const auto& p : primeri)
    EXPECT_EQ(static_cast<uint32_t>(PretvoriNapakoWin32(p.napaka, privzeta)), p.koda)
        << "error " << p.napaka;
}

TEST(Koda, ZeroIsSuccessWhateverTheDefault) {
  EXPECT_EQ(PretvoriNapakoWin32(0, KODA_NAPAKABRANJA), 0);
  EXPECT_EQ(PretvoriNapakoWin32(0, 5), 0);
}

TEST(Koda, DefaultIsReturnedUnchangedWhateverItsSign) {
  // A positive default is no failure by its sign, yet an unlisted error still returns it as given.
  EXPECT_EQ(PretvoriNapakoWin32(999999, 7), 7);
}

TEST(Koda, FailureIsTheSignBitInAnyComponent) {
  EXPECT_TRUE(JeNapaka(KODA_BESEDILONIPOMNILNIKA));
  // The component is found correctly even with the failure bit set.
  EXPECT_EQ(KomponentaKode(KODA_BESEDILONIPOMNILNIKA), KOMPONENTA_BESEDILO);
  EXPECT_FALSE(JeNapaka(KODA_PRAVOPISNIKUSTAVLJEN));
  EXPECT_EQ(KomponentaKode(Koda(0x82600005)), KOMPONENTA_SERVIS);
}

}  // namespace
