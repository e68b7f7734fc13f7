// The English analyser's construction: the pronoun and auxiliary ids, the
// language pattern text, the weighted lemmas, the shared lemma table that
// the first analyser of the four classes fills, and the language parameters.
#include "engine/evaluation/analiza_en.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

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
  z.vzorci = {{"good+S*", 101},    {"right+S*", 102}, {"please+M*", 103}, {"at any moment+R*", 104}, {"this+R*", 105},
              {"fucking+L*", 106}, {"in+D*", 107},    {"clear+Rno", 108}, {"+please+M*", 109}};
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

// A whole text through the stage: the English hooks run inside the
// pruning, the clause splitting and the parse, and what they drop never
// reaches the output ("the" before "run" leaves it no verb reading).
TEST(PrAnalizaEN, AnalysesATextWithTheEnglishHooks) {
  using testna::B;
  using testna::L;
  LeksikonEN z;
  z.vzorci = {{"I+Zo*", 1}, {"be+G*", 4}, {"be (v)+Gv*", 4}, {"in+D*", 6}};
  const std::string t = "I see the run. She is going to London, and the dogs have gone.";
  auto vhod =
      testna::Zgradi(z, t,
                     {{{B("I", {{1, "Zop-ei----s"}}), B("see", {{2, "Gpp-pe"}, {2, "Gpp-te"}, {3, "So"}}),
                        B("the", {{5, "Eo"}}), B("run", {{7, "So"}, {8, "Gpn"}, {8, "Gpp-pm"}}), L(".")}},
                      {{B("She", {{9, "Zot-ei----s"}}), B("is", {{4, "Gvp-te"}, {10, "So"}}),
                        B("going", {{11, "Gpi"}, {12, "So"}}), B("to", {{13, "Dp"}}), B("London", {{14, "Sn"}}), L(","),
                        B("and", {{15, "Vp"}}), B("the", {{5, "Eo"}}), B("dogs", {{16, "So"}, {17, "Gpp-te"}}),
                        B("have", {{18, "Gvp-pm"}, {18, "Gvp-tm"}}), B("gone", {{19, "Gpd"}, {20, "Pk"}}), L(".")}}});
  ASSERT_TRUE(vhod);
  PrAnalizaEN a(&z);
  PrPodatkiBesedila izhod;
  ASSERT_EQ(a.Analiziraj(t.c_str(), vhod.get(), &izhod, UINT32_MAX, 0), 0);
  ASSERT_EQ(izhod.steviloBesed, vhod->steviloBesed);
  // Word 3 is "run": whatever the parse kept, no verb reading.
  const int32_t prvo = izhod.prvaOznakaBesede[3], n = izhod.steviloOznakBesede[3];
  ASSERT_GT(n, 0);
  for (int32_t r = prvo; r < prvo + n; ++r) EXPECT_NE(z.VrniOznako(izhod.oznake[r].idOznake)[0], 'G') << r;
}

}  // namespace
