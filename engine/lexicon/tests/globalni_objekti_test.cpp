/*
 * Checks that the lexicon's global objects (the language-pair table, the shared record of each
 * pair and the locks) exist and start empty, and that a dictionary frees its pool. The tests share
 * these globals, so a test that takes a lock gives it back before it ends, and the dictionary test
 * works on objects of its own.
 */
#include "engine/lexicon/globalni_objekti.h"

#include <gtest/gtest.h>

#include <set>

#include "base/core/kopica.h"
#include "base/core/okolje.h"
#include "platform/sync.h"
#include "platform/wait.h"

namespace {

TEST(GlobalniObjekti, ExistBeforeMainAndStartEmpty) {
  EXPECT_TRUE(GlobalniObjektiObstajajo());
  EXPECT_EQ(TabelaJezikovnihParov.stevilo, 0u);
  EXPECT_EQ(TabelaJezikovnihParov.tabela, nullptr);
  for (const T_SKUPNIPODATKIZBIRKE& par : SkupniPodatkiZbirk) {
    EXPECT_EQ(par.stanjeNalaganja, 0);
    EXPECT_EQ(par.steviloUporabnikov, 0);
    EXPECT_EQ(par.slikaZbirke, nullptr);
    for (const PrUporabniskiSlovar* slovar : {&par.skupniSlovar, &par.uporabniskiSlovar}) {
      EXPECT_EQ(slovar->stanje, PrUporabniskiSlovar::PRAZEN);
      EXPECT_EQ(slovar->nizi, nullptr);
    }
  }
}

// A set drops repeated handles, so the full count is reached only when no two locks share one:
// four single locks, one per analysis and two per pair.
TEST(GlobalniObjekti, EveryLockIsItsOwnRecursiveMutex) {
  std::set<plat::HANDLE> rocaji = {ZaklepPogona, OdsekPravopisnika.rocaj, ProcesniMutex(), ZaklepIzjem().rocaj};
  for (const RNevarenOdsek& odsek : OdsekAnalize) rocaji.insert(odsek.rocaj);
  for (const T_SKUPNIPODATKIZBIRKE& par : SkupniPodatkiZbirk) {
    rocaji.insert(par.zaklepOznak.rocaj);
    rocaji.insert(par.zaklepUporabnikov.rocaj);
  }
  EXPECT_EQ(rocaji.size(), 4u + STEVILO_ANALIZ + 2u * STEVILO_PAROV);

  // Waiting 0 milliseconds makes a lock held elsewhere fail at once instead of hanging the test.
  ASSERT_EQ(plat::WaitForSingleObject(ZaklepPogona, 0), plat::WAIT_OBJECT_0);
  EXPECT_TRUE(plat::ReleaseMutex(ZaklepPogona));
  RNevarenOdsek& zaklep = SkupniPodatkiZbirk[PAR_SLSL].zaklepUporabnikov;
  {
    RCakalnik zunanji(&zaklep);
    RCakalnik notranji(&zaklep);  // the owner may take it again
    EXPECT_EQ(zunanji.pridobitve, 1u);
    EXPECT_EQ(notranji.pridobitve, 1u);
  }
  // Both guards have let go at the end of their block, so one release more has nothing to give
  // back.
  EXPECT_EQ(zaklep.Sprosti(), KODA_NAPAKASPROSCANJA);  // released as often as taken
}

TEST(GlobalniObjekti, APairsLocksGoBeforeItsDictionaries) {
  // Members are destroyed in the reverse order of their declaration, which
  // is their order in memory.
  const T_SKUPNIPODATKIZBIRKE& par = SkupniPodatkiZbirk[PAR_SLSL];
  const void* polja[] = {&par.skupniSlovar, &par.uporabniskiSlovar, &par.zaklepOznak, &par.zaklepUporabnikov};
  for (size_t i = 1; i < 4; ++i) EXPECT_LT(polja[i - 1], polja[i]) << i;
}

TEST(GlobalniObjektiDeathTest, AMissingLockEndsTheProcessVisibly) {
  ZahtevajGlobalneObjekte(true);  // nothing happens
  // The failing call runs in a child process, so its exit does not end the test run.
  EXPECT_EXIT(ZahtevajGlobalneObjekte(false), ::testing::ExitedWithCode(1), "could not be created");
}

TEST(PrUporabniskiSlovar, ClearingFreesThePoolAndEmpties) {
  PrUporabniskiSlovar slovar;
  EXPECT_EQ(slovar.stanje, PrUporabniskiSlovar::PRAZEN);
  slovar.Pocisti();  // safe on an empty dictionary
  slovar.nizi = static_cast<char*>(PrilagodiPomnilnik(nullptr, 64));
  ASSERT_NE(slovar.nizi, nullptr);
  // Non-zero values by hand, so that the checks after clearing cannot pass on what construction
  // left.
  slovar.dolzinaNizov = 10;
  slovar.kapacitetaNizov = 64;
  slovar.stanje = 0;
  slovar.nacin = 2;
  slovar.Pocisti();
  EXPECT_EQ(slovar.nizi, nullptr);
  EXPECT_EQ(slovar.dolzinaNizov, 0);
  EXPECT_EQ(slovar.kapacitetaNizov, 0);
  EXPECT_EQ(slovar.stanje, PrUporabniskiSlovar::PRAZEN);
  EXPECT_EQ(slovar.nacin, 0);
  // A loaded dictionary is freed by its destructor (the leak checker watches).
  PrUporabniskiSlovar* nalozen = new PrUporabniskiSlovar;
  nalozen->nizi = static_cast<char*>(PrilagodiPomnilnik(nullptr, 32));
  delete nalozen;
}

}  // namespace
