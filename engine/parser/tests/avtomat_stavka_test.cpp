// The clause automaton: transitions of a few rows, the language masks, the
// kind tests, dead ends, clause types, and reads outside the table.
#include "engine/parser/avtomat_stavka.h"

#include <gtest/gtest.h>

#include "engine/lexicon/zbirka.h"

namespace {

using namespace avtomat;

TEST(AvtomatStavka, EveryNextStateIsInTheTableAndKinds12To14AreNeverAllowed) {
  for (int32_t s = 0; s < STANJ; ++s) {
    for (int32_t k = 0; k < VRST; ++k) {
      EXPECT_LT(AvtomatStavka[s].Naslednje[k], STANJ) << s << " " << k;
      if (k >= VRST_CLENOV) {
        EXPECT_EQ(AvtomatStavka[s].Naslednje[k], 0) << s << " " << k;
      }
    }
    EXPECT_LE(AvtomatStavka[s].VrstaStavka, 7) << s;
  }
  // State 0 is the empty state: no language, no clause, no transition.
  EXPECT_EQ(AvtomatStavka[0].Jeziki, 0);
}

TEST(AvtomatStavka, MovesFollowTheRowsAndTheLanguageMasks) {
  struct Primer {
    uint8_t stanje;
    int32_t vrsta;
    int32_t jezik;
    uint8_t novo;
    bool sprejeto;
  };
  const Primer primeri[] = {
      {1, VRSTA_ZVEZA, KODA_SL, 16, true},          // state 16 is Slovenian only
      {1, VRSTA_ZVEZA, KODA_EN, 16, false},
      {1, VRSTA_VEZ, KODA_EN, 2, true},             // every language
      {1, VRSTA_IGP_NP, KODA_SQ, 48, true},
      {3, VRSTA_POVEDKOVNIK, KODA_DE, 79, true},    // 79: languages 0 and 1
      {3, VRSTA_POVEDKOVNIK, KODA_EN, 79, false},
      {4, VRSTA_PREDMET3, KODA_SL, 6, true},
      {68, VRSTA_PREDMET4, KODA_EN, 76, true},      // 76: English only
      {68, VRSTA_PREDMET4, KODA_SL, 76, false},
      {42, VRSTA_GSE, KODA_SL, 65, true},
      {4, VRSTA_IGR, KODA_SL, 0, false},            // not allowed: state 0 enters nowhere
      {120, VRSTA_ZVEZA, KODA_SL, 0, false},        // past the table
      {1, VRSTA_ZVEZA, 40, 16, false},              // a code past the mask's width
      {1, VRSTA_IGS_N, KODA_SL, 68, true},          // a supine opens its own clause kind
      {68, VRSTA_IGS_N, KODA_SL, 0, false},         // ... and only once
      {1, VRSTA_IGR, KODA_EN, 28, true},
      {1, VRSTA_IGS_D, KODA_SL, 0, false},          // no row takes kind 5
      {2, VRSTA_VEZ, KODA_SL, 0, false},            // one conjunction in front
      {2, VRSTA_ZVEZA, KODA_SL, 78, true},
      {78, VRSTA_IGP_T, KODA_EN, 3, true},          // 78 itself is for 0 and 1 only
      {16, VRSTA_IGP_T, KODA_EN, 22, false},
      {48, VRSTA_GSE, KODA_EN, 63, false},
      {44, VRSTA_GSE, KODA_SL, 64, true},
      {3, VRSTA_PREDMET2, KODA_DE, 12, true},
      {66, VRSTA_ZVEZA, KODA_EN, 67, true},
  };
  for (const Primer& p : primeri) {
    uint8_t s = p.stanje;
    EXPECT_EQ(PremakniAvtomat(&s, p.vrsta, p.jezik), p.sprejeto) << int(p.stanje) << " " << p.vrsta;
    EXPECT_EQ(s, p.novo) << int(p.stanje) << " " << p.vrsta;
  }
  // Outside the automaton nothing moves.
  for (uint8_t zunaj : {uint8_t{0}, OZNAKA_VEZNIKA, OZNAKA_IGR}) {
    uint8_t s = zunaj;
    EXPECT_TRUE(PremakniAvtomat(&s, VRSTA_ZVEZA, KODA_EN));
    EXPECT_EQ(s, zunaj);
  }
}

TEST(AvtomatStavka, KindTestsDeadEndsAndClauseTypes) {
  EXPECT_TRUE(DovoljenaVrsta(1, VRSTA_ZVEZA));
  EXPECT_FALSE(DovoljenaVrsta(7, VRSTA_ZVEZA));
  EXPECT_FALSE(DovoljenaVrsta(150, VRSTA_ZVEZA));  // a state past the table allows nothing
  EXPECT_FALSE(DovoljenaVrsta(1, 15));
  EXPECT_FALSE(DovoljenaVrsta(1, -1));
  // Outside the automaton the plain test passes and the strict one fails.
  for (uint8_t zunaj : {uint8_t{0}, OZNAKA_VEZNIKA, OZNAKA_IGR}) {
    EXPECT_TRUE(DovoljenaVrsta(zunaj, VRSTA_IGR));
    EXPECT_FALSE(ZahtevanaVrsta(zunaj, VRSTA_IGR));
  }
  EXPECT_TRUE(ZahtevanaVrsta(1, VRSTA_IGR));

  EXPECT_TRUE(JeSlepaUlica(7));
  EXPECT_TRUE(JeSlepaUlica(67));
  EXPECT_FALSE(JeSlepaUlica(4));
  EXPECT_FALSE(JeSlepaUlica(42));  // only a GSE leads on, but it does
  EXPECT_FALSE(JeSlepaUlica(0));
  EXPECT_FALSE(JeSlepaUlica(OZNAKA_IGR));

  EXPECT_EQ(VrstaStavkaStanja(4), 1);
  EXPECT_EQ(VrstaStavkaStanja(49), 2);
  EXPECT_EQ(VrstaStavkaStanja(29), 3);
  EXPECT_EQ(VrstaStavkaStanja(69), 4);
  EXPECT_EQ(VrstaStavkaStanja(22), 6);
  EXPECT_EQ(VrstaStavkaStanja(40), 7);
  EXPECT_EQ(VrstaStavkaStanja(1), 0);
  EXPECT_EQ(VrstaStavkaStanja(OZNAKA_VEZNIKA), 0);
}

}  // namespace
