/*
 * Tests the language pair look-up, the language names and icons, and the trigram scoring that
 * tells Slovenian from other text. Tests on the fixture run with the engine set up on a minimal
 * data folder. The others run without it: one group expects the not-set-up answers, the rest check
 * the letter classes, the two trigram bit tables and the scores computed from them.
 */
#include "engine/interface/jezikovni_pari.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

// GoogleTest builds the fixture anew for each test and runs TearDown even when the assertion in
// SetUp fails, so the engine is closed before the next test.
class JezikovniPari : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0); }
  void TearDown() override { LTXZakljuci(); }
};

TEST_F(JezikovniPari, LookupsCompareLanguagesExactly) {
  const T_LTXJEZIKOVNIPAR* pari = nullptr;
  uint64_t n = 0;
  ASSERT_EQ(LTXVrniJezikovnePare(&pari, &n), 0);
  ASSERT_EQ(n, 1u);
  EXPECT_TRUE(JeParSLSL(pari[0].identifikator));
  // Compares pointers: the look-up has to return the entry in the pair table itself, not a copy.
  // 0x0424 is Slovenian with a sublanguage and must not match the plain 0x0024.
  EXPECT_EQ(LTXNajdiJezikovniPar(0x0024, 0x0024), pari);
  EXPECT_EQ(LTXNajdiJezikovniPar(0x0424, 0x0424), nullptr);
  EXPECT_EQ(LTXNajdiJezikovniPar(0x0024, 0x0009), nullptr);
}

TEST_F(JezikovniPari, NamesComeFromTheResourcesOrFallBack) {
  char16_t siroko[32];
  EXPECT_EQ(LTXVrniImeJezikaW(1060, siroko, 32, 0), 0);
  EXPECT_EQ(std::u16string(siroko), u"sloven\u0161\u010Dina");
  char ozko[32];
  EXPECT_EQ(LTXVrniImeJezikaA(0x0024, ozko, 32, 0), 0);
  EXPECT_STREQ(ozko, "sloven\x9A\xE8ina");  // code page 1250
  EXPECT_EQ(LTXVrniImeJezikaSgml(1060, ozko, 32, 0), 0);
  EXPECT_STREQ(ozko, "sloven&scaron;&ccaron;ina");
  EXPECT_EQ(LTXVrniImeJezikaW(0x0407, siroko, 32, 0), LTX_NADOMESTNOIME);  // German: no name here
  EXPECT_EQ(std::u16string(siroko), u"DE");
  EXPECT_EQ(LTXVrniImeJezikaA(0x0437, ozko, 32, 0), LTX_NADOMESTNOIME);  // unknown: the number
  EXPECT_STREQ(ozko, "1079");
  // The size counts the terminator, so 4 leaves room for three letters, and cutting the name is
  // not reported as an error.
  EXPECT_EQ(LTXVrniImeJezikaW(1060, siroko, 4, 0), 0);  // cut, still terminated
  EXPECT_EQ(std::u16string(siroko), u"slo");
  const char16_t* ime = nullptr;
  // Unlike the calls that fill a buffer, this one has no substitute name and reports the missing
  // language.
  EXPECT_EQ(LTXVrniImeJezika(0x0437, &ime, 0), LTX_NIPODPRTO);
}

TEST(JezikovniPariBrezPogona, AnswerNotSetUp) {
  const char16_t* ime = nullptr;
  EXPECT_EQ(LTXVrniJezikovnePare(nullptr, nullptr), LTX_NIVZPOSTAVLJEN);
  EXPECT_EQ(LTXVrniImeJezika(1060, &ime, 0), LTX_NIVZPOSTAVLJEN);
  EXPECT_EQ(LTXNajdiJezikovniPar(0x0024, 0x0024), nullptr);
  char16_t siroko[8];
  // The substitute name needs no engine data, so it is there even before set-up.
  EXPECT_EQ(LTXVrniImeJezikaW(1060, siroko, 8, 0), LTX_NADOMESTNOIME);
  EXPECT_EQ(std::u16string(siroko), u"SL");
  plat::HANDLE ikona = nullptr;
  EXPECT_EQ(LTXVrniIkonoJezika(1060, 32, 32, 0, 0, &ikona, 0), LTX_NIVZPOSTAVLJEN);
}

TEST_F(JezikovniPari, IconsEndAtTheMissingImagesAndThePairIconIsLaidOutByMargins) {
  plat::HANDLE ikona = nullptr;
  const T_KODA koda = LTXVrniIkonoJezika(9, 32, 32, 0, 0, &ikona, 0);  // English: the general group
  EXPECT_LT(koda, 0);
  EXPECT_EQ(ikona, nullptr);
  // Language 36 is 0x24, Slovenian; its icon has to fail with the same code as the English one
  // above.
  EXPECT_EQ(RisiIkonoJezika(36, 36, 32, 32, 0, 0, &ikona, 0), koda);
  uint8_t drug[16] = {};
  EXPECT_EQ(LTXVrniBitnoSlikoPara(drug, 32, 32, 0, 0, &ikona, 0), LTX_NIPODPRTO);
  // With a margin of 2 on both sides, 32 leaves a side of 28. The second image ends at the far
  // margin in both directions: 4 + 26 and 14 + 16 are both 30, which is 32 - 2.
  const T_RAZPOREDITEVIKONE r = RazporediIkonoPara(32, 32);
  EXPECT_EQ(r.robX, 2);
  EXPECT_EQ(r.robY, 2);
  EXPECT_EQ(r.stranica, 28);
  EXPECT_EQ(r.sirina, 26);
  EXPECT_EQ(r.visina, 16);
  EXPECT_EQ(r.drugiX, 4);
  EXPECT_EQ(r.drugiY, 14);
}

// Reads one bit of a 40 x 40 x 40 table: 200 bytes for each first class, 5 bytes for each second,
// one bit for each third. For "pri" the classes are 16, 18 and 9, so the byte is 3200 + 90 + 1 =
// 3291 and the bit is 1. '_' marks a word edge, class 0.
bool ImaTrigram(const uint8_t* t, const char* trigram) {
  uint32_t c[3];
  for (int i = 0; i < 3; ++i) c[i] = trigram[i] == '_' ? 0 : VrniRazredCrke(static_cast<uint8_t>(trigram[i]));
  return (t[200 * c[0] + 5 * c[1] + c[2] / 8] >> (c[2] % 8)) & 1;
}

TEST(Trigrami, TablesHoldTheTellingEntriesAndNoForeignLetters) {
  for (const char* beseda : {"je_", "in_", "na_", "se_", "da_", "ki_", "za_", "pri", "kot", "v__", "z__", "s__",
                             "k__"})
    EXPECT_TRUE(ImaTrigram(kKratkeBesede, beseda)) << beseda;
  for (const char* trigram : {"__p", "_po", "pri", "ova", "nje", "ost", "ti_", "e__"})
    EXPECT_TRUE(ImaTrigram(kTrigramiDolgihBesed, trigram)) << trigram;
  for (uint32_t c1 = 0; c1 < 40; ++c1)
    for (uint32_t c2 = 0; c2 < 40; ++c2)
      for (uint32_t c3 = 0; c3 < 40; ++c3) {
        // Letters are numbered from a = 1, so these classes are q, w, x and y; a trigram with one
        // of them in any position must have its bit clear.
        const bool tuj = c1 == 17 || c1 == 23 || c1 == 24 || c1 == 25 || c2 == 17 || c2 == 23 || c2 == 24 ||
                         c2 == 25 || c3 == 17 || c3 == 23 || c3 == 24 || c3 == 25;
        if (!tuj) continue;
        for (const uint8_t* t : {kTrigramiDolgihBesed, kKratkeBesede})
          ASSERT_FALSE((t[200 * c1 + 5 * c2 + c3 / 8] >> (c3 % 8)) & 1) << c1 << " " << c2 << " " << c3;
      }
}

TEST(Trigrami, LetterClasses) {
  // The samples include the characters just outside the letters: '`' comes right before 'a' and
  // '{' right after 'z', so a range that is off by one shows up here.
  const struct {
    uint8_t bajt;
    uint32_t razred;
  } primeri[] = {{'\'', 27}, {'-', 28}, {'7', 29}, {0xC4, 36}, {'A', 1}, {'z', 26}, {' ', 0}, {'_', 0},
                 {'`', 0},   {'{', 27}, {0x7F, 31}};
  for (const auto& p : primeri) EXPECT_EQ(VrniRazredCrke(p.bajt), p.razred) << int(p.bajt);
}

TEST(Trigrami, ScoresSlovenianHighAndEnglishLow) {
  // Starts at a value no case below expects, so the empty text has to write its 0 and not just
  // leave the variable alone.
  uint8_t ocena = 77;
  EXPECT_EQ(OceniTrigrame("", &ocena), 0);
  EXPECT_EQ(ocena, 0);
  OceniTrigrame("12.5 + 3 = 15,5 !", &ocena);
  EXPECT_EQ(ocena, 0);
  OceniTrigrame("je", &ocena);
  EXPECT_EQ(ocena, 100);
  // Both letters are among the classes kept out of the tables, so nothing can match.
  OceniTrigrame("qx", &ocena);
  EXPECT_EQ(ocena, 0);

  uint8_t slovensko = 0, angleško = 0;
  EXPECT_EQ(LTXOceniJezik(u"Ko je pomlad pri\u0161la v dolino, so se otroci odpravili na travnik, kjer so "
                          u"nabirali cvetje in se igrali do ve\u010Dera.",
                          UINT64_MAX, &slovensko, 0),
            0);
  EXPECT_EQ(LTXOceniJezik(u"When spring arrived in the valley, the children went out to the meadow, where "
                          u"they picked flowers and played until the evening.",
                          UINT64_MAX, &angleško, 0),
            0);
  EXPECT_GE(slovensko, 80);
  EXPECT_LE(angleško, 50);
  // Stricter than the two bounds together: 80 against 50 would pass both, but the gap must be more
  // than 30.
  EXPECT_GT(slovensko, angleško + 30);

  uint8_t sgml = 0, cp1250 = 0;
  LTXOceniJezikSgml("Ko je pomlad pri&scaron;la v dolino", UINT64_MAX, &sgml, 0);
  LTXOceniJezik1250("Ko je pomlad pri\x9Ala v dolino", UINT64_MAX, &cp1250, 0);
  uint8_t siroko = 0;
  LTXOceniJezik(u"KO JE POMLAD PRI\u0160LA V DOLINO", UINT64_MAX, &siroko, 0x0424);  // lower-cased first
  // The same sentence as SGML entities, as code page 1250 and as UTF-16 capitals has to score the
  // same, so neither encoding nor letter case may affect the result.
  EXPECT_EQ(sgml, cp1250);
  EXPECT_EQ(sgml, siroko);
}

}  // namespace
