/*
 * Checks the fixed texts and rule catalogues the interface hands out, and the calls that change
 * the options of an open checker. The text and catalogue tests run without setting the engine up.
 * The option tests share a fixture that sets it up over the smallest lexicon and opens a Slovenian
 * checker; they set an option through its call and read the field straight from the object.
 */
#include "engine/interface/ltx_besedila.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/interface/ltx_gonilniki.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

TEST(BesediloNapake, NamesAndExplanationsByType) {
  const char16_t* besedilo = nullptr;
  ASSERT_EQ(LTXVrniBesediloNapake(0, BESEDILO_RAZLAGA, &besedilo, 0), 0);
  EXPECT_EQ(std::u16string(besedilo), u"<ni razlage>");
  ASSERT_EQ(LTXVrniBesediloNapake(0, BESEDILO_IME, &besedilo, 1060), 0);
  EXPECT_EQ(std::u16string(besedilo), u"Neznana napaka");
  ASSERT_EQ(LTXVrniBesediloNapake(5, BESEDILO_IME, &besedilo, 0), 0);
  EXPECT_EQ(std::u16string(besedilo), u"Mogoče manjka vejica");
  const char16_t* razlaga = nullptr;
  ASSERT_EQ(LTXVrniBesediloNapake(5, 7, &razlaga, 0), 0);  // any other kind: the explanation
  EXPECT_NE(std::u16string(razlaga), std::u16string(besedilo));
  // 134 and -1 have no text and are refused, unlike type 0, which still gets the name of an
  // unknown error.
  EXPECT_EQ(LTXVrniBesediloNapake(134, BESEDILO_IME, &besedilo, 0), LTX_NIPODPRTO);
  EXPECT_EQ(LTXVrniBesediloNapake(-1, BESEDILO_IME, &besedilo, 0), LTX_NIPODPRTO);

  char16_t siroko[8];
  EXPECT_EQ(LTXVrniBesediloNapakeW(1, BESEDILO_IME, siroko, 8, 0), 0);
  EXPECT_EQ(std::u16string(siroko), u"Napa\u010Dna");  // cut to the buffer, terminated
  char16_t dovolj[40];
  std::fill(std::begin(dovolj), std::end(dovolj), u'#');
  EXPECT_EQ(LTXVrniBesediloNapakeW(1, BESEDILO_IME, dovolj, 40, 0), 0);
  EXPECT_EQ(std::u16string(dovolj), u"Napa\u010Dna oblika predloga");  // shorter than the buffer: ends after the text
  char ozko[64];
  std::fill(std::begin(ozko), std::end(ozko), '#');  // what a caller's buffer held before
  EXPECT_EQ(LTXVrniBesediloNapakeA(1, BESEDILO_IME, ozko, 64, 0), 0);
  // The letter č is the single byte 0xE8 here, as in Windows-1250, but an eight-character entity
  // in the SGML form below, so the same name takes 23 bytes here and 30 there, plus the
  // terminator.
  EXPECT_STREQ(ozko, "Napa\xE8na oblika predloga");
  EXPECT_EQ(LTXVrniBesediloNapakeSgml(1, BESEDILO_IME, ozko, 64, 0), 0);
  EXPECT_STREQ(ozko, "Napa&ccaron;na oblika predloga");
}

TEST(KatalogPravil, OnlySlovenianHasOne) {
  const int32_t* katalog = nullptr;
  EXPECT_EQ(LTXVrniKatalogPravil(1060, &katalog), 0);
  EXPECT_NE(katalog, nullptr);
  // 0x0024 is the primary language alone, the low ten bits of 1060 (0x0424), and is enough to find
  // the catalogue.
  EXPECT_EQ(LTXVrniKatalogPravil(0x0024, &katalog), 0);
  EXPECT_EQ(LTXVrniKatalogPravil(1033, &katalog), LTX_NIPODPRTO);
  // The refusal also clears the pointer, which still held the Slovenian catalogue.
  EXPECT_EQ(katalog, nullptr);
}

class Moznosti : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
    ASSERT_EQ(LTXOdpriPravopisnik(&o, &JEZIKOVNIPAR_SLSL), 0);
  }
  void TearDown() override {
    LTXSprostiModul(o);
    LTXZakljuci();
  }
  RLTXPravopisnik* o = nullptr;
};

TEST_F(Moznosti, CheckingModesPresetTheGuessingLevels) {
  const struct {
    int32_t nacin;
    int32_t stopnje[8];
    int32_t moznost;
  } primeri[] = {
      {1, {2, 0, 2, 0, 0, 0, 0, 0}, 0}, {2, {2, 0, 2, 0, 2, 0, 0, 0}, 0}, {3, {2, 2, 2, 2, 2, 2, 0, 0}, 1},
      {4, {2, 2, 2, 2, 2, 2, 0, 0}, 1}, {5, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const auto& p : primeri) {
    // Mode 3 first fills six levels and sets the option, so the mode under test has to clear what
    // it does not use: mode 1 must bring levels 1, 3, 4 and 5 back to 0.
    LTXNastaviNacin(o, 3);
    EXPECT_EQ(LTXNastaviNacin(o, p.nacin), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(o->nastavitve.stopnjeUgibanja[i], p.stopnje[i]) << p.nacin << " " << i;
    EXPECT_EQ(o->nastavitve.moznostOznacevalnika, p.moznost);
  }
}

TEST_F(Moznosti, RuleSwitchesThresholdAndTheOtherOptions) {
  uint8_t pravila[200];
  for (uint8_t& p : pravila) p = 1;
  EXPECT_EQ(LTXNastaviIzkljucenaPravila(o, pravila, 200), 0);
  for (int32_t i : o->nastavitve.izkljucenaPravila) EXPECT_EQ(i, 1);
  EXPECT_EQ(LTXNastaviIzkljucenaPravila(o, pravila, 10), 0);
  EXPECT_EQ(o->nastavitve.izkljucenaPravila[9], 1);
  // A shorter list replaces the whole table: ten flags set entries 0 to 9, and entry 10 falls back
  // to 0 although the call before had set it.
  EXPECT_EQ(o->nastavitve.izkljucenaPravila[10], 0);
  EXPECT_EQ(LTXNastaviIzkljucenaPravila(o, pravila, 0), 0);
  EXPECT_EQ(o->nastavitve.izkljucenaPravila[0], 0);

  LTXNastaviPrag(o, 3);
  EXPECT_EQ(o->nastavitve.prag, 3);
  LTXNastaviZastavico(o, 1);
  // Value 1 adds bit 0x10 and value 2 takes it away; the two low bits stay.
  EXPECT_EQ(o->nastavitve.zastavice, 0x13u);
  LTXNastaviZastavico(o, 2);
  EXPECT_EQ(o->nastavitve.zastavice, 0x03u);
  LTXVkljuciVariante(o, 7);
  EXPECT_EQ(o->nastavitve.iskanjeVariant, 0);
  LTXNastaviVariante(o, 7);
  EXPECT_EQ(o->nastavitve.iskanjeVariant, 7);
  LTXNastaviMoznost(o, 4);
  EXPECT_EQ(o->nastavitve.moznostAnalize, 4);
  LTXNastaviVrstoAnalize(o, 2);
  EXPECT_EQ(o->vrstaAnalize, 2);
  LTXNastaviKonecOdstavka(o, KONEC_OB_PRAZNI);
  EXPECT_EQ(o->nacinKonca, KONEC_OB_PRAZNI);
  EXPECT_EQ(LTXVrniIdPodrocja(o), 1060u);
  EXPECT_EQ(LTXVrniIdPodrocja2(o), 1060u);
  const int32_t* katalog = nullptr;
  EXPECT_EQ(LTXVrniKatalogPravilModula(o, &katalog), 0);
  EXPECT_NE(katalog, nullptr);
}

}  // namespace
