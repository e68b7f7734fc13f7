// The Albanian, Croatian, French and German analysers' construction: the
// ids and weighted lemmas each resolves, the process-wide tables filled
// once, the language parameters, and the analyser chosen for a lexicon.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <typeinfo>

#include "engine/evaluation/analiza_en.h"
#include "engine/evaluation/analiza_sl.h"
#include "engine/evaluation/analize_jezikov.h"
#include "engine/evaluation/leme_ostalih.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/evaluation/ustvari_analizator.h"
#include "tests/support/testna_analiza.h"

namespace {

// A lexicon that resolves the given patterns.
std::unique_ptr<testna::Zbirka> Zbirka(std::initializer_list<std::pair<const char*, int32_t>> vzorci,
                                       int32_t koda = KODA_SL) {
  // The caller owns the lexicon, while the analysers take a raw pointer to it, so the returned
  // pointer must be held for as long as an analyser uses it.
  auto z = std::make_unique<testna::Zbirka>(koda);
  for (const auto& [vzorec, id] : vzorci) z->vzorci[vzorec] = id;
  return z;
}

// The first Albanian, Croatian or French analyser of the process fills the
// shared lemma table, which the parser's rules read: the tests put it back
// as they found it.
class AnalizeJezikov : public ::testing::Test {
 protected:
  // The copy is sized by the member array, so it must keep the element type and the length of the
  // shared table. A shorter one would leave the tail of the table changed for later tests.
  void SetUp() override { std::memcpy(shranjena, TabelaLemOstalih, sizeof shranjena); }
  void TearDown() override { std::memcpy(TabelaLemOstalih, shranjena, sizeof shranjena); }
  int32_t shranjena[STEVILO_LEM_OSTALIH] = {};
};

TEST_F(AnalizeJezikov, PronounAndAuxiliaryIds) {
  // One lexicon serves the four classes, with ids in separate ranges (1 to 4, 11 to 14, 24, 31 to
  // 34), so a class that looks up another language's pattern shows up as a wrong number. French
  // shares the pronouns 1 to 3 with Albanian and differs in the auxiliary, 24 against 4.
  auto z = Zbirka({{"I+Zo*", 1},   {"you+Zo*", 2}, {"he+Zo*", 3},  {"be+G*", 4},   {"ja+Zo*", 11},
                   {"ti+Zo*", 12}, {"on+Zo*", 13}, {"biti+G*", 14}, {"&ecirc;tre+G*", 24}, {"ich+Zo*", 31},
                   {"du+Zo*", 32}, {"er+Zo*", 33}, {"sein+G*", 34}});
  struct {
    const char* ime;
    std::function<PrAnaliza1*(PrZbirka*)> ustvari;
    int32_t zaimki[3], pomoznik;
  } primeri[] = {
      {"SQ", [](PrZbirka* z) { return new PrAnalizaSQ(z); }, {1, 2, 3}, 4},
      {"HR", [](PrZbirka* z) { return new PrAnalizaHR(z); }, {11, 12, 13}, 14},
      {"FR", [](PrZbirka* z) { return new PrAnalizaFR(z); }, {1, 2, 3}, 24},
      {"DE", [](PrZbirka* z) { return new PrAnalizaDE(z); }, {31, 32, 33}, 34},
  };
  for (const auto& p : primeri) {
    // The factory returns a bare new object; the unique_ptr takes it over and deletes it through
    // the base class at the end of the pass.
    std::unique_ptr<PrAnaliza1> a(p.ustvari(z.get()));
    EXPECT_EQ(a->VrniStanje(), 0) << p.ime;
    EXPECT_EQ(a->idZaimka1, p.zaimki[0]) << p.ime;
    EXPECT_EQ(a->idZaimka2, p.zaimki[1]) << p.ime;
    EXPECT_EQ(a->idZaimka3, p.zaimki[2]) << p.ime;
    EXPECT_EQ(a->idPomoznika, p.pomoznik) << p.ime;
    // Each scores with the real evaluator, not the neutral one.
    std::unique_ptr<PrOcenjevalnik> o(a->UstvariOcenjevalnik());
    // A fatal check, because typeid on a dereferenced null pointer throws std::bad_typeid.
    ASSERT_NE(o, nullptr);
    // Comparing typeid demands exactly this class; a dynamic_cast would also accept one derived
    // from it.
    EXPECT_EQ(typeid(*o), typeid(PrAnalizaOcenjevalnik)) << p.ime;
  }
}

// Two entries in a row weigh 4000, one 40, one with '+' -2 (these are not
// English lexicons).
TEST_F(AnalizeJezikov, WeightedLemmas) {
  // The lexicon knows one pattern of the Albanian list and two of the list that Croatian and
  // French are checked against. Id 5 therefore weighs 4000 in the first and 0 in the other two.
  auto z = Zbirka({{"un+So*", 5}, {"tu+P*", 6}, {"Terre+Sk*", 7}});
  PrAnalizaSQ sq(z.get());
  EXPECT_EQ(sq.utezeneLeme.stevilo, 2);
  EXPECT_EQ(sq.VrniUtezLeme(5), 4000);
  PrAnalizaHR hr(z.get());
  PrAnalizaFR fr(z.get());
  // The casts give both pointers one type, which a braced list in a range-for needs in order to
  // deduce its element type.
  for (PrAnaliza1* a : {static_cast<PrAnaliza1*>(&hr), static_cast<PrAnaliza1*>(&fr)}) {
    EXPECT_EQ(a->utezeneLeme.stevilo, 3);
    EXPECT_EQ(a->VrniUtezLeme(6), 4000);
    EXPECT_EQ(a->VrniUtezLeme(7), -2);
    EXPECT_EQ(a->VrniUtezLeme(5), 0);
  }
}

TEST_F(AnalizeJezikov, GermanWeightedLemmasInOrder) {
  ASSERT_EQ(kSteviloUtezenihLemDE, 215);
  EXPECT_STREQ(kUtezeneLemeDE[0], "der (k)+Zk*");
  EXPECT_STREQ(kUtezeneLemeDE[9], "Wenn+Sos*");
  // Entries 9 and 10 hold the same pattern. This is the adjacent pair behind the weight 4000
  // expected for id 101 below.
  EXPECT_STREQ(kUtezeneLemeDE[10], "Wenn+Sos*");
  EXPECT_STREQ(kUtezeneLemeDE[50], "Wellen+S*");
  EXPECT_STREQ(kUtezeneLemeDE[100], "+schei&szlig;e+M*");
  EXPECT_STREQ(kUtezeneLemeDE[150], "Bi+Smm*");
  EXPECT_STREQ(kUtezeneLemeDE[200], "Bier (mm)+Smm*");
  EXPECT_STREQ(kUtezeneLemeDE[214], "+feucht+P*");

  auto z = Zbirka({{"Wenn+Sos*", 101}, {"doch+V*", 102}, {"man+Zn*", 103}, {"mein+Zs*", 104}}, KODA_DE);
  PrAnalizaDE de(z.get());
  EXPECT_EQ(de.utezeneLeme.stevilo, 215);
  EXPECT_EQ(de.VrniUtezLeme(101), 4000);
  // A negative weight comes from an entry written with a leading '+'. The lexicon is asked for the
  // pattern without that sign, which is why the map above holds plain "doch+V*" and "mein+Zs*".
  EXPECT_EQ(de.VrniUtezLeme(102), -2);
  EXPECT_EQ(de.VrniUtezLeme(103), 40);
  // Listed twice in a row and once more later: the first run counts.
  EXPECT_EQ(de.VrniUtezLeme(104), -4000);
}

TEST_F(AnalizeJezikov, LanguageParameters) {
  testna::Zbirka z;
  PrAnalizaSQ sq(&z);
  PrAnalizaHR hr(&z);
  PrAnalizaFR fr(&z);
  PrAnalizaDE de(&z);
  // Codes -1 to 17: Albanian, Croatian, French, German.
  const int32_t pricakovano[4][19] = {
      {0, 0, 0, 0, 0, 3, 3, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0},
      {0, 0, 1, 0, 0, 10, 4, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0},
      {0, 0, 0, 0, 1, 3, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {0, 0, 1, 0, 1, 3, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0},
  };
  // The order must match the rows of the expected table, as j indexes both.
  PrAnaliza1* analize[4] = {&sq, &hr, &fr, &de};
  // Rows start at code -1, so code k is in column k + 1: code 4 is column 5 and reads 3, 10, 3, 3
  // for the four languages.
  for (int32_t j = 0; j < 4; ++j)
    for (int32_t koda = -1; koda <= 17; ++koda)
      EXPECT_EQ(analize[j]->VrniParameterJezika(koda), pricakovano[j][koda + 1]) << j << " code " << koda;
  EXPECT_EQ(de.VrniParameterJezika(1000), 0);
}

// The shared lemma table and the German article are filled once per
// process: each check runs in a process of its own, from a clean start.
TEST_F(AnalizeJezikov, ProcessWideTablesAreFilledOnce) {
  // In this style the child process starts the test program anew instead of continuing from a
  // fork, so it doesn't inherit tables that earlier tests have filled.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const auto preveri = [] {
          // The first 15 patterns carry the ids 30 to 44 in the order of the table, so that entry
          // i must come out as 30 + i. The article has 50, outside that range.
          auto a = Zbirka({{"the+E*", 30},       {"a+E*", 31},         {"an+E*", 32},       {"of+D*", 33},
                           {"be (v)+Gv*", 34},   {"do (v)+Gv*", 35},   {"have (v)+Gv*", 36}, {"can (n)+Gn*", 37},
                           {"will (v)+Gv*", 38}, {"ski+G*", 39},       {"step+G*", 40},     {"be+G*", 41},
                           {"must (n)+Gn*", 42}, {"may (n)+Gn*", 43},  {"buy+G*", 44},      {"der+E*", 50}});
          // The second lexicon gives other ids to two patterns the first one knows, so a repeated
          // fill would show as 91 or 92.
          auto b = Zbirka({{"be+G*", 91}, {"der+E*", 92}});
          bool v = true;
          // Assertions that fail in the child don't reach the parent's report; only the exit code
          // and stderr do. So a failure is printed and remembered, and the checks go on, which
          // lists the failures of one run together.
          const auto pricakuj = [&v](bool pogoj, const char* kaj) {
            if (!pogoj) std::fprintf(stderr, "failed: %s\n", kaj);
            v = v && pogoj;
          };
          { PrAnalizaSL sl(a.get()); }
          // Constructing the analyser is enough to trigger a fill, and the tables outlive it;
          // hence the objects in braces that are destroyed at once.
          pricakuj(TabelaLemOstalih[LEMA_EN_BE] == 0, "the Slovenian class leaves the shared table alone");
          pricakuj(IdClenaDE() == 0, "no German analyser yet");
          { PrAnalizaDE de(a.get()); }
          pricakuj(TabelaLemOstalih[LEMA_EN_BE] == 0, "the German class leaves the shared table alone");
          pricakuj(IdClenaDE() == 50, "the first German analyser resolves the article");
          { PrAnalizaHR hr(a.get()); }
          bool vse = true;
          for (int32_t i = 0; i < STEVILO_LEM_OSTALIH; ++i) vse = vse && TabelaLemOstalih[i] == 30 + i;
          pricakuj(vse, "the first Croatian analyser fills all 15 entries in order");
          { PrAnalizaFR fr(b.get()); }
          { PrAnalizaSQ sq(b.get()); }
          // The fill function called directly is held to the same rule as the constructors: once
          // the table is filled, it changes nothing.
          NapolniLemeOstalih(b.get());
          pricakuj(TabelaLemOstalih[LEMA_EN_BE] == 41, "later analysers do not fill it again");
          { PrAnalizaDE de(b.get()); }
          pricakuj(IdClenaDE() == 50, "nor the article");
          return v;
        };
        std::exit(preveri() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(AnalizeJezikov, AnalyserChosenBySourceLanguage) {
  struct {
    int32_t koda;
    // A reference, since std::type_info can't be copied.
    const std::type_info& razred;
  } primeri[] = {
      {KODA_SL, typeid(PrAnalizaSL)}, {KODA_SQ, typeid(PrAnalizaSQ)}, {KODA_HR, typeid(PrAnalizaHR)},
      {KODA_FR, typeid(PrAnalizaFR)}, {KODA_DE, typeid(PrAnalizaDE)}, {KODA_EN, typeid(PrAnalizaEN)},
      {99, typeid(PrAnalizaSL)},
      {-1, typeid(PrAnalizaSL)},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z(p.koda);
    std::unique_ptr<PrAnaliza1> a(UstvariAnalizator(&z));
    ASSERT_NE(a, nullptr) << p.koda;
    EXPECT_EQ(typeid(*a), p.razred) << p.koda;
    EXPECT_EQ(a->VrniStanje(), 0) << p.koda;
    // The lexicon's code is kept even where the class is the fallback: 99 and -1 give a Slovenian
    // analyser whose kodaJezika is still 99 or -1.
    EXPECT_EQ(a->kodaJezika, p.koda);
  }
  // Without a lexicon the function still returns an object, again of the Slovenian class, so
  // callers get no null pointer here.
  std::unique_ptr<PrAnaliza1> brez(UstvariAnalizator(nullptr));
  ASSERT_NE(brez, nullptr);
  EXPECT_EQ(typeid(*brez), typeid(PrAnalizaSL));
}

// Each class runs a whole chunk through its hooks and the common parse.
TEST_F(AnalizeJezikov, EachClassAnalysesAChunk) {
  using testna::B;
  // The same Albanian sentence goes through the four classes, so the checks ask only that the run
  // succeeds and keeps the number of words, not for particular readings.
  for (const int32_t koda : {KODA_SQ, KODA_HR, KODA_FR, KODA_DE}) {
    testna::Zbirka z(koda);
    const std::string t = "Ai punon e mire, nje libri.";
    auto vhod = testna::Zgradi(
        z, t,
        {{{B("Ai", {{1, "Zo3-ei----s"}, {2, "Somei"}}), B("punon", {{3, "Gpps3e"}}),
           B("e", {{4, "Vp"}, {5, "E"}}), B("mire", {{6, "Pkozei"}, {7, "Rs"}}), testna::L(","),
           B("nje", {{5, "E"}}), B("libri", {{8, "Somei"}, {9, "Rs"}}), testna::L(".")}}});
    ASSERT_TRUE(vhod);
    std::unique_ptr<PrAnaliza1> a(UstvariAnalizator(&z));
    PrPodatkiBesedila izhod;
    EXPECT_EQ(a->Analiziraj(t.c_str(), vhod.get(), &izhod, UINT32_MAX, 0), 0) << koda;
    EXPECT_EQ(izhod.steviloBesed, vhod->steviloBesed) << koda;
  }
}

}  // namespace
