// The English analyser's construction: the pronoun and auxiliary ids, the
// language pattern text, the weighted lemmas, the shared lemma table that
// the first analyser of the four classes fills, and the language parameters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/evaluation/analiza_en.h"
#include "engine/evaluation/leme_ostalih.h"
#include "tests/support/testna_analiza.h"

namespace {

// An English lexicon that knows the patterns a test names.
struct LeksikonEN : testna::Zbirka {
  LeksikonEN() : testna::Zbirka(KODA_EN) {}
};

TEST(PrAnalizaEN, ResolvesPronounsAuxiliaryAndThePatternText) {
  LeksikonEN z;
  z.vzorci = {{"I+Zo*", 11}, {"you+Zo*", 12}, {"he+Zo*", 13}, {"be+G*", 14}, {"in+D*", 0x2af}};
  PrAnalizaEN a(&z);
  EXPECT_EQ(a.VrniStanje(), 0);
  EXPECT_EQ(a.idZaimka1, 11);
  EXPECT_EQ(a.idZaimka2, 12);
  EXPECT_EQ(a.idZaimka3, 13);
  EXPECT_EQ(a.idPomoznika, 14);
  EXPECT_STREQ(a.vzorecJezika, "-PDOa:(-PZV:(-PRE:{2af;");

  // A lexicon that does not know "in" writes the id 0; unknown pronouns are 0.
  LeksikonEN prazen;
  PrAnalizaEN b(&prazen);
  EXPECT_STREQ(b.vzorecJezika, "-PDOa:(-PZV:(-PRE:{0;");
  EXPECT_EQ(b.idZaimka1, 0);
  EXPECT_EQ(b.idPomoznika, 0);
}

// The list's entries in order decide the weights: a pattern listed twice in
// a row weighs 4000, once 40, and a '+' pattern is resolved without the
// '+' and weighs the negative.
TEST(PrAnalizaEN, WeightedLemmasKeepTheirOrderRepeatsAndSigns) {
  ASSERT_EQ(kSteviloUtezenihLemEN, 702);
  EXPECT_STREQ(kUtezeneLemeEN[0], "outdoors+S*");
  EXPECT_STREQ(kUtezeneLemeEN[701], "fucking+L*");

  LeksikonEN z;
  z.vzorci = {{"good+S*", 101},         {"right+S*", 102},     {"please+M*", 103}, {"at any moment+R*", 104},
              {"this+R*", 105},         {"fucking+L*", 106},   {"in+D*", 107},     {"clear+Rno", 108},
              {"+please+M*", 109}};
  PrAnalizaEN a(&z);
  EXPECT_EQ(a.utezeneLeme.stevilo, 702);
  const struct {
    int32_t id, utez;
    const char* zakaj;
  } primeri[] = {
      {101, 40, "listed once"},
      {102, 4000, "listed twice in a row"},
      {103, -1, "'+' once: resolved without the '+'"},
      {104, -4000, "'+' twice in a row"},
      {105, 40, "listed twice, far apart: the first entry decides"},
      {106, 40, "the last entry"},
      {107, -1, "the preposition of the pattern text weighs -1"},
      {108, 4000, "a pattern without '*'"},
      {109, 0, "the '+' itself is never looked up"},
  };
  for (const auto& p : primeri) EXPECT_EQ(a.VrniUtezLeme(p.id), p.utez) << p.zakaj;
}

// The first English (or Albanian, Croatian, French) analyser of the process
// fills the shared table from its lexicon; later ones, on any lexicon,
// leave it so. True when both held.
bool TabelaSeNapolniEnkrat() {
  bool prvi = true;
  LeksikonEN z;
  z.vzorci = {{"the+E*", 100}, {"be (v)+Gv*", 104}, {"have (v)+Gv*", 106}, {"buy+G*", 114}};
  PrAnalizaEN a(&z);
  for (int32_t i = 0; i < STEVILO_LEM_OSTALIH; ++i) {
    const bool znan = i == 0 || i == LEMA_EN_BE_V || i == LEMA_EN_HAVE_V || i == LEMA_EN_BUY;
    prvi = prvi && TabelaLemOstalih[i] == (znan ? 100 + i : 0);
  }
  LeksikonEN drug;
  drug.vzorci = {{"the+E*", 7}, {"be (v)+Gv*", 7}, {"can (n)+Gn*", 7}};
  PrAnalizaEN b(&drug);
  NapolniLemeOstalih(&drug);
  return prvi && TabelaLemOstalih[0] == 100 && TabelaLemOstalih[LEMA_EN_BE_V] == 104 &&
         TabelaLemOstalih[LEMA_EN_CAN] == 0;
}

// Run in a fresh process, where the table is still empty.
TEST(PrAnalizaENDeathTest, TheSharedLemmaTableIsFilledOnceByTheFirstAnalyser) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(TabelaSeNapolniEnkrat() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(PrAnalizaEN, LanguageParameters) {
  LeksikonEN z;
  PrAnalizaEN a(&z);
  // Codes 2, 3, 6, 7, 9, 16, 17 are switches that are on; 4 and 5 thresholds.
  const int32_t pricakovano[] = {0, 0, 1, 1, 3, 3, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0};
  for (int32_t koda = 0; koda < 19; ++koda) EXPECT_EQ(a.VrniParameterJezika(koda), pricakovano[koda]) << koda;
  EXPECT_EQ(a.VrniParameterJezika(-1), 0);
  EXPECT_EQ(a.VrniParameterJezika(INT32_MIN), 0);
  EXPECT_EQ(a.VrniParameterJezika(1000), 0);
}

}  // namespace
