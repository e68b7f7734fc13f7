#include "engine/interface/ltx_zaloga.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/interface/ltx_gonilniki.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

class Zaloga : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0); }
  void TearDown() override {
    LTXZakljuci();
    EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 0);
  }
  // The errors of one check of `besedilo` ("type first-end word") and its word count.
  static std::vector<std::string> Preveri(RLTXPravopisnik* objekt, const std::u16string& besedilo) {
    T_LTXREZULTATI rezultati;
    EXPECT_EQ(rezultati.Vzpostavi(), 0);
    LTXPonastaviKontekst(objekt);
    T_LTXODSTAVEK odstavek;
    odstavek.besedilo = besedilo.c_str();
    odstavek.konec = besedilo.size();
    EXPECT_EQ(LTXPreveriOdstavek(objekt, &rezultati, &odstavek), 0);
    std::vector<std::string> v;
    for (uint64_t i = 0; i < rezultati.steviloNapak; ++i) {
      v.push_back(std::to_string(rezultati.napake[i].vrstaNapake) + " " + std::to_string(rezultati.napake[i].prvaBeseda) +
                  "-" + std::to_string(rezultati.napake[i].konecBesed));
    }
    v.push_back(std::to_string(rezultati.steviloBesed) + " words");
    rezultati.Sprosti();
    return v;
  }
};

// A checker given back serves the next taker of its pair, on another
// thread too, and checks there as a new checker does.
TEST_F(Zaloga, AGivenBackCheckerServesTheNextTakerAsANewOneWould) {
  const std::u16string prvo = u"To je stavek. In \u010De \u0161e kdo.\nDruga vrstica.";
  const std::u16string drugo = u"Ena beseda, dve besedi.";
  RLTXPravopisnik* nov = nullptr;
  ASSERT_EQ(LTXVzemiPravopisnik(&nov, &JEZIKOVNIPAR_SLSL), 0);  // the store is empty: a new one
  ASSERT_NE(nov, nullptr);
  const std::vector<std::string> pricakovano = Preveri(nov, drugo);
  Preveri(nov, prvo);
  LTXOdloziPravopisnik(nov, JEZIKOVNIPAR_SLSL.identifikator);
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 1);

  // Another pair does not take it.
  T_LTXJEZIKOVNIPAR drug = JEZIKOVNIPAR_SLSL;
  drug.identifikator[0] ^= 0xFF;
  RLTXPravopisnik* drugi = nullptr;
  EXPECT_EQ(LTXVzemiPravopisnik(&drugi, &drug), LTX_NIPODPRTO);
  EXPECT_EQ(drugi, nullptr);
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 1);

  RLTXPravopisnik* vzet = nullptr;
  std::vector<std::string> dobljeno;
  std::thread([&] {
    EXPECT_EQ(LTXVzemiPravopisnik(&vzet, &JEZIKOVNIPAR_SLSL), 1);
    if (vzet != nullptr) dobljeno = Preveri(vzet, drugo);
  }).join();
  EXPECT_EQ(vzet, nov);
  EXPECT_EQ(dobljeno, pricakovano);
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 0);
  LTXSprostiModul(vzet);
  EXPECT_EQ(LTXVzemiPravopisnik(nullptr, &JEZIKOVNIPAR_SLSL), KODA_NAPACENPARAMETER);
}

// The store keeps up to its bound and releases what comes after; the last
// shutdown of the engine releases what it holds, and a shutdown that is not
// the last keeps it.
TEST_F(Zaloga, TheStoreIsBoundedAndTheLastShutdownEmptiesIt) {
  const int32_t najvec = LTXNajvecOdlozenihPravopisnikov();
  ASSERT_GE(najvec, 4);
  ASSERT_LE(najvec, 32);
  for (int32_t i = 0; i < najvec + 3; ++i) {
    RLTXPravopisnik* objekt = nullptr;
    ASSERT_EQ(LTXOdpriPravopisnik(&objekt, &JEZIKOVNIPAR_SLSL), 0);
    LTXOdloziPravopisnik(objekt, JEZIKOVNIPAR_SLSL.identifikator);
  }
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), najvec);
  LTXOdloziPravopisnik(nullptr, JEZIKOVNIPAR_SLSL.identifikator);
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), najvec);

  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  EXPECT_EQ(LTXZakljuci(), 0);
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), najvec);
  // TearDown's shutdown is the last: the store must be empty after it.
}

}  // namespace
