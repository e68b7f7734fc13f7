// Coverage measure: word tokens, how a token is written, and acceptance of
// tokens against the fixture lexicon, strict and lenient.
#include "tools/lexcov/pokritost.h"

#include <gtest/gtest.h>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

// The hyphen ends "Dvo" without setting its flag, the digit 3 is dropped so that "x" stands alone,
// and the last period marks "šola" although the line ends there.
TEST(Lexcov, WordTokensAreLetterRunsAndKeepAFollowingPeriod) {
  const std::vector<lexcov::Beseda> b = lexcov::Besede("Dvo-klik, npr. 3x šola.");
  ASSERT_EQ(b.size(), 5u);
  const char* besedila[] = {"Dvo", "klik", "npr", "x", "šola"};
  const bool pike[] = {false, false, true, false, true};
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].besedilo, besedila[i]);
    EXPECT_EQ(b[i].pika, pike[i]) << i;
  }
  // Malformed bytes decode to a non-letter, and periods with no run before them produce no token.
  EXPECT_TRUE(lexcov::Besede("12 -- \xff\xfe ...").empty());
}

TEST(Lexcov, HowATokenIsWritten) {
  using lexcov::Zapis;
  // The size is taken in characters: "ŠOLA" has four capitals in four letters though it takes five
  // bytes. "LibreOffice" has two capitals, which fits neither a capitalised nor an all-capitals
  // word.
  const struct { const char* beseda; Zapis zapis; } primeri[] = {
      {"hiša", Zapis::MALE},       {"Šola", Zapis::VELIKA_ZACETNICA}, {"Č", Zapis::VELIKA_ZACETNICA},
      {"NATO", Zapis::VSE_VELIKE}, {"ŠOLA", Zapis::VSE_VELIKE},       {"LibreOffice", Zapis::MESANO},
  };
  for (const auto& p : primeri) EXPECT_EQ(lexcov::VrniZapis(p.beseda), p.zapis) << p.beseda;
}

// The folder is declared before the lexicon, so it is destroyed after it.
class LexcovLeksikon : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data file has to be compiled before the lexicon is constructed, because the constructor
    // does the loading. A failed assertion here keeps the test body from running.
    ASSERT_EQ(fiksna::Prevedi(mapa.Pot("PRSLSL.QDX"), ""), 0);
    leksikon = std::make_unique<lexcov::Leksikon>(mapa.Pot(""));
    ASSERT_TRUE(leksikon->ok());
  }
  ZacasnaMapa mapa;
  std::unique_ptr<lexcov::Leksikon> leksikon;
};

TEST_F(LexcovLeksikon, StrictAndLenientAcceptance) {
  // "Hiša" passes strictly as the first word but not inside a sentence, while "HIŠA" needs the
  // lenient mode. The misspelled "hišaa" and "hisa" have no readings, so leniency about case does
  // not help them.
  const struct { const char* beseda; bool prva, strogo, sprejeta; } primeri[] = {
      {"hiša", false, true, true},       {"Hiša", false, true, false},     {"Hiša", true, true, true},
      {"Hiša", false, false, true},      {"HIŠA", false, true, false},     {"HIŠA", false, false, true},
      {"Ljubljana", false, true, true},  {"ljubljana", false, true, false}, {"ljubljana", false, false, false},
      {"NATO", false, true, true},       {"Nato", false, true, false},     {"Nato", false, false, true},
      {"hišaa", false, false, false},    {"hisa", false, false, false},
  };
  for (const auto& p : primeri)
    EXPECT_EQ(leksikon->Sprejeta(p.beseda, p.prva, p.strogo), p.sprejeta)
        << p.beseda << " first " << p.prva << " strict " << p.strogo;
}

TEST_F(LexcovLeksikon, WordChecksReadingAndGeneratedForm) {
  EXPECT_EQ(leksikon->Preveri("hišama", "hiša", "Sozdd", true), "");
  // The dash leaves the fifth tag letter open, while the generated form must still be "psa".
  EXPECT_EQ(leksikon->Preveri("psa", "pes", "Some-", true), "");
  EXPECT_EQ(leksikon->Preveri("v", "v (m)", "Dpem", false), "");
  // One letter of the gender is wrong here and the lemma in the next line; the exact message is
  // left open, as it lists the readings found.
  EXPECT_NE(leksikon->Preveri("hišama", "hiša", "Somdd", true), "");
  EXPECT_NE(leksikon->Preveri("hišama", "miza", "Sozdd", false), "");
  EXPECT_EQ(leksikon->Preveri("hišaa", "hiša", "S", false), "unknown");
}

TEST_F(LexcovLeksikon, ReadingsGiveLemmaWithSenseAndTag) {
  const auto branja = leksikon->Branja("hišama");
  ASSERT_FALSE(branja.empty());
  EXPECT_EQ(branja[0].first, "hiša");
  EXPECT_EQ(branja[0].second.substr(0, 5), "Sozdd");
  bool smisel = false;
  // The order of the readings of "v" is not assumed: one with this sense and a tag starting with D
  // is enough.
  for (const auto& [lema, oznaka] : leksikon->Branja("v")) smisel = smisel || (lema == "v (m)" && oznaka[0] == 'D');
  EXPECT_TRUE(smisel);
  EXPECT_TRUE(leksikon->Branja("hišaa").empty());
}

TEST_F(LexcovLeksikon, LemmaPatternsNameAReading) {
  // "v (r)+D*" does find the word "v", but its sense must match in full. The last row has no plus
  // sign and is refused before any lookup.
  const struct { const char* vzorec; bool razresen; } primeri[] = {
      {"v (m)+D*", true},  {"med d (t)+D*", true}, {"biti+G*", true},   {"ta+Zk*", true},
      {"v (r)+D*", false}, {"ta+S*", false},       {"nebo+Sos*", false}, {"brez znaka plus", false},
  };
  for (const auto& p : primeri) EXPECT_EQ(leksikon->RazresiVzorec(p.vzorec), p.razresen) << p.vzorec;
}

// A failed load shows through ok() and not as an exception; queries then return empty results, and
// the object must still be destroyed without trouble.
TEST(Lexcov, MissingDataFileDoesNotLoad) {
  ZacasnaMapa mapa;
  lexcov::Leksikon leksikon(mapa.Pot(""));
  EXPECT_FALSE(leksikon.ok());
  EXPECT_TRUE(leksikon.Zastavice("hiša").empty());
}

}  // namespace
