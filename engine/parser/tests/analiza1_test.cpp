// The analyser stage: construction, the evaluator's life, stopping, the batch
// form, the work areas, and the word and reading helpers every rule uses.
#include "engine/parser/analiza1.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "base/core/kazalnik_napredka.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

class Prekinitev : public RKazalnikNapredka {
 public:
  void Sporoci(void*) override {}
  void Najavi(void*) override {}
  void NastaviObseg(int64_t, int64_t) override {}
  void NastaviPolozaj(int64_t) override {}
  void NastaviZastavico(uint8_t) override {}
  bool AliPrekini() override { return ++vprasanj >= prekiniPri; }
  int vprasanj = 0;
  int prekiniPri = 1;
};

// Records what the stage hands to the evaluator hook and to Analiziraj.
class Opazovani : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  PrOcenjevalnik* UstvariOcenjevalnik() override {
    return brezOcenjevalnika ? nullptr : PrAnaliza1::UstvariOcenjevalnik();
  }
  int32_t OznaciSestavljeneOblike(int32_t) override {
    ocenjevalnikMedKlicem = ocenjevalnik != nullptr;
    return 0;
  }
  bool brezOcenjevalnika = false;
  bool ocenjevalnikMedKlicem = false;
};

TEST(Analiza1, ConstructionReadsTheLexiconsLanguageAndNumeralTags) {
  testna::Zbirka z(KODA_EN);
  PrAnaliza1 a(&z);
  EXPECT_EQ(a.VrniStanje(), 0);
  EXPECT_EQ(a.kodaJezika, KODA_EN);
  EXPECT_EQ(a.oznakeStevnikov[OZNAKA_K_A], static_cast<int32_t>(z.Oznaka("K----a")));
  EXPECT_EQ(a.oznakeStevnikov[OZNAKA_KVZETR], static_cast<int32_t>(z.Oznaka("Kvzetr")));
  EXPECT_EQ(a.steviloVzorcev, 0);
  EXPECT_EQ(a.Ponastavi(), 0);
  // The default hooks have no rules.
  EXPECT_EQ(a.RazdvoumiStavek(), 0);
  EXPECT_EQ(a.RazdvoumiPar(3), 0);
  EXPECT_EQ(a.RazdvoumiTrojico(-1), 0);
  EXPECT_EQ(a.OznaciSestavljeneOblike(0), 0);
  EXPECT_EQ(a.VrniParameterJezika(13), 0);
}

TEST(Analiza1, TheEvaluatorLivesForOneCallAndItsAbsenceFailsTheCall) {
  testna::Zbirka z;
  const std::string t = "Pes laja.";
  auto vhod = testna::Zgradi(z, t, {{{B("Pes", {{1, "Somei"}}), B("laja", {{2, "Gppste"}}), L(".")}}});
  ASSERT_TRUE(vhod);
  PrPodatkiBesedila izhod;
  Opazovani a(&z);
  EXPECT_EQ(a.Analiziraj(t.c_str(), vhod.get(), &izhod, UINT32_MAX, 0), 0);
  EXPECT_TRUE(a.ocenjevalnikMedKlicem);
  EXPECT_EQ(a.ocenjevalnik, nullptr);
  a.brezOcenjevalnika = true;
  EXPECT_EQ(a.Analiziraj(t.c_str(), vhod.get(), &izhod, UINT32_MAX, 0), -1);
}

TEST(Analiza1, APendingStopAnswersAtOnceAndLeavesTheOutputAlone) {
  testna::Zbirka z;
  const std::string t = "Pes laja.";
  auto vhod = testna::Zgradi(z, t, {{{B("Pes", {{1, "Somei"}}), B("laja", {{2, "Gppste"}}), L(".")}}});
  ASSERT_TRUE(vhod);
  PrPodatkiBesedila izhod;
  Prekinitev prekinitev;
  z.nastavitve_.kazalnik = &prekinitev;
  PrAnaliza1 a(&z);
  EXPECT_EQ(a.Analiziraj(t.c_str(), vhod.get(), &izhod, UINT32_MAX, 0), KODA_ANALIZATOR_USTAVLJEN);
  EXPECT_EQ(izhod.steviloBesed, 0);
  EXPECT_EQ(izhod.oznake, nullptr);
}

// The batch form calls the object's own Analiziraj with each text's limit.
class Stevec : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  T_KODA Analiziraj(const char*, PrPodatkiBesedila*, PrPodatkiBesedila*, uint32_t meja, int32_t) override {
    meje.push_back(meja);
    return static_cast<T_KODA>(meje.size()) == ustaviPri ? KODA_ANALIZATOR_USTAVLJEN : 0;
  }
  std::vector<uint32_t> meje;
  T_KODA ustaviPri = -1;
};

TEST(Analiza1, TheBatchFormPassesEachLimitAndStopsAtAStop) {
  testna::Zbirka z;
  Stevec a(&z);
  EXPECT_EQ(a.AnalizirajVec(0, nullptr, nullptr, nullptr, nullptr, 0), 0);
  EXPECT_TRUE(a.meje.empty());
  const char* besedila[3] = {"", "", ""};
  PrPodatkiBesedila p[6];
  PrPodatkiBesedila* vhodi[3] = {&p[0], &p[1], &p[2]};
  PrPodatkiBesedila* izhodi[3] = {&p[3], &p[4], &p[5]};
  EXPECT_EQ(a.AnalizirajVec(3, besedila, vhodi, izhodi, nullptr, 0), 0);
  EXPECT_EQ(a.meje, (std::vector<uint32_t>{UINT32_MAX, UINT32_MAX, UINT32_MAX}));
  a.meje.clear();
  const uint32_t meje[3] = {4, UINT32_MAX, 0};
  a.ustaviPri = 2;
  EXPECT_EQ(a.AnalizirajVec(3, besedila, vhodi, izhodi, meje, 0), KODA_ANALIZATOR_USTAVLJEN);
  EXPECT_EQ(a.meje, (std::vector<uint32_t>{4, UINT32_MAX}));
}

TEST(DelovnoPolje, AllocatesOnFirstUseGrowsKeepingContentAndShrinksBack) {
  RDelovnoPolje<int32_t> polje(1000);
  EXPECT_EQ(polje.p, nullptr);  // nothing until it is asked for
  ASSERT_TRUE(polje.Zagotovi());
  EXPECT_EQ(polje.kapaciteta, 1000);
  for (int32_t i = 0; i < 1000; ++i) polje[i] = i;
  ASSERT_TRUE(polje.Povecaj(5000));
  EXPECT_EQ(polje.kapaciteta, 5000);
  EXPECT_EQ(polje[999], 999);
  polje.Skrci();
  EXPECT_EQ(polje.kapaciteta, 1000);
  // A size no allocator can give leaves the area as it was.
  EXPECT_FALSE(polje.Povecaj(INT64_MAX / 2));
  EXPECT_EQ(polje.kapaciteta, 1000);
  ASSERT_NE(polje.p, nullptr);
  polje[0] = 7;
  polje.VrniStrani();  // the block stays usable
  polje[0] = 8;
  EXPECT_EQ(polje[0], 8);
}

// A one-sentence chunk over the fake lexicon with the analyser set on it.
struct Poved {
  testna::Zbirka z;
  std::string t;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrAnaliza1 a{&z};
  Poved(std::string besedilo, std::vector<testna::Zeton> zetoni) : t(std::move(besedilo)) {
    vhod = testna::Zgradi(z, t, {{std::move(zetoni)}});
    a.besedilo = t.c_str();
    a.vhod = vhod.get();
    a.prvaBeseda = 0;
    a.steviloBesed = vhod ? vhod->steviloBesed : 0;
  }
  bool Zivo(int32_t p, int32_t r) { return PrAnaliza1::Zivo(*a.Branje(p, r)); }
};

TEST(BesedniPripomocki, WordLiterals) {
  Poved p("&Ccaron;e Ne 7a &scaron;e ,", {B("&Ccaron;e"), B("Ne"), B("7a"), B("&scaron;e"), L(",")});
  ASSERT_TRUE(p.vhod);
  struct Primer {
    int32_t polozaj;
    const char* literal;
    int32_t pricakovano;
  } primeri[] = {
      {0, "&ccaron;e", 1},  // case-blind, the entity's first letter included
      {0, "!&ccaron;e", 0}, // '!' compares exactly
      {0, "!&Ccaron;e", 1},
      {1, "ne", 1},         {1, "nee", 0},  {1, "n", 0},  // whole words only
      {2, "#", 1},          {3, "#", 0},   // '#': a word beginning with a digit
      {4, "!,", 1},         {5, ",", 0},   {-1, ",", 0},  // outside the text: nothing
  };
  for (const Primer& c : primeri) EXPECT_EQ(p.a.JeBeseda(c.polozaj, c.literal), c.pricakovano) << c.literal;
}

TEST(BesedniPripomocki, RemovalsCountAndProtectTheLastReadingOnlyWhenAsked) {
  Poved p("ena dva", {B("ena", {{5, "Kg"}, {5, "Somei"}, {6, "Somei"}}), B("dva", {{7, "Kg"}})});
  ASSERT_TRUE(p.vhod);
  // Without force the last live reading stays and nothing is counted.
  p.a.OdstraniOznakoBesede(1, 0, 0);
  EXPECT_TRUE(p.Zivo(1, 0));
  EXPECT_EQ(p.a.odstranjenaBranja, 0);
  p.a.OdstraniOznakoBesede(1, 0, 1);
  EXPECT_FALSE(p.Zivo(1, 0));
  EXPECT_EQ(p.a.odstranjenaBranja, 1);
  // By tag: every live reading with that tag, the last one too.
  p.a.OdstraniOznako(0, "Somei");
  EXPECT_TRUE(p.Zivo(0, 0));
  EXPECT_FALSE(p.Zivo(0, 1));
  EXPECT_FALSE(p.Zivo(0, 2));
  EXPECT_EQ(p.a.odstranjenaBranja, 3);
  // ImaOznako compares the whole tag word: a kept mark makes it differ.
  EXPECT_EQ(p.a.ImaOznako(0, static_cast<int32_t>(p.z.Oznaka("Kg"))), 1);
  p.a.Branje(0, 0)->idOznake |= BRANJE_OHRANJENO;
  EXPECT_EQ(p.a.ImaOznako(0, static_cast<int32_t>(p.z.Oznaka("Kg"))), 0);
}

TEST(BesedniPripomocki, LemmaTablesWithAnUnknownLemmaMatchNothing) {
  // Entry 0 is also the entry of guessed readings; a table entry the lexicon
  // did not know must not remove them.
  Poved p("od", {B("od", {{0, "Sozei"}, {9, "Dper"}})});
  ASSERT_TRUE(p.vhod);
  const int32_t prej = TabelaLemSL[LEMA_ODA];
  TabelaLemSL[LEMA_ODA] = 0;
  p.a.OdstraniLemo(0, LEMA_ODA);
  EXPECT_TRUE(p.Zivo(0, 0));
  EXPECT_EQ(p.a.ImaLemo(0, LEMA_ODA, 0), 0);
  TabelaLemSL[LEMA_ODA] = 9;
  EXPECT_EQ(p.a.ImaLemo(0, LEMA_ODA, 0), 1);
  EXPECT_EQ(p.a.ImaLemo(0, LEMA_ODA, 1), 0);
  p.a.OdstraniLemo(0, LEMA_ODA);
  EXPECT_FALSE(p.Zivo(0, 1));
  EXPECT_EQ(p.a.ImaLemo(0, LEMA_ODA, 1), 0);
  EXPECT_EQ(p.a.OdstraniLemo(0, 999), 0);  // an index outside the table
  TabelaLemSL[LEMA_ODA] = prej;
}

TEST(BesedniPripomocki, UnifyingFeatureDescriptors) {
  struct Primer {
    const char* cilj;
    const char* izvor;
    int32_t dolzina;
    int32_t rezultat;
    const char* potem;
  } primeri[] = {
      {"m-i", "-ei", 3, 1, "mei"},
      {"m--", "z--", 3, 0, nullptr},
      {"---D", "---d", 4, 1, "---d"},  // an upper-case person meets a set one
      {"---P", "----", 4, 1, "---P"},  // and stays where the other has nothing
      {"----------", "---d------", 10, 1, "---d------"},
      // Override number 'e' at 6 against the source's number 'd': a conflict
      // before anything changes.
      {"m-----e-----", "zd----------", 12, 0, "m-----e-----"},
      {"------e-----", "-e--------i-", 12, 1, "------e---i-"},
  };
  for (const Primer& c : primeri) {
    char t[16] = {};
    std::strcpy(t, c.cilj);
    EXPECT_EQ(PrAnaliza1::ZdruziLastnosti(t, c.izvor, c.dolzina), c.rezultat) << c.cilj << " + " << c.izvor;
    if (c.potem) {
      EXPECT_STREQ(t, c.potem) << c.cilj << " + " << c.izvor;
    }
  }
}

TEST(BesedniPripomocki, LemmaWeightsGrowWithRepetition) {
  testna::Zbirka z(KODA_SL);
  PrAnaliza1 sl(&z);
  const int32_t idji[] = {4, 4, 4, 5, 5, 6, 7, 0};
  const int32_t utezi[] = {1, 1, 1, 1, 1, -1, 1, 1};
  sl.utezeneLeme.stevilo = 8;
  for (int i = 0; i < 8; ++i) {
    sl.utezeneLeme.idLeme[i] = idji[i];
    sl.utezeneLeme.utez[i] = utezi[i];
  }
  EXPECT_EQ(sl.VrniUtezLeme(4), 400000);
  EXPECT_EQ(sl.VrniUtezLeme(5), 4000);
  EXPECT_EQ(sl.VrniUtezLeme(6), -2);
  EXPECT_EQ(sl.VrniUtezLeme(7), 40);
  EXPECT_EQ(sl.VrniUtezLeme(0), 0);  // an unresolved pattern weighs nothing
  EXPECT_EQ(sl.VrniUtezLeme(99), 0);
  testna::Zbirka en(KODA_EN);
  PrAnaliza1 a(&en);
  a.utezeneLeme = sl.utezeneLeme;
  EXPECT_EQ(a.VrniUtezLeme(6), -1);
}

// A tag table that is full answers id 0 for a tag it does not hold; id 0
// names no tag a rule removes.
class PolnaZbirka : public testna::Zbirka {
 public:
  int32_t VrniIdOznake(const char*) override { return 0; }
};

TEST(BesedniPripomocki, ATagTheFullTableCannotNameRemovesNothing) {
  PolnaZbirka z;
  const std::string t = "mi";
  auto vhod = testna::Zgradi(z, t, {{{B("mi", {{1, "-------------------"}, {2, "Zop-md"}})}}});
  ASSERT_TRUE(vhod);
  PrAnaliza1 a(&z);
  a.besedilo = t.c_str();
  a.vhod = vhod.get();
  a.steviloBesed = 1;
  a.OdstraniOznako(0, "Somei");
  EXPECT_TRUE(PrAnaliza1::Zivo(*a.Branje(0, 0)));
  EXPECT_EQ(a.odstranjenaBranja, 0);
}

}  // namespace
