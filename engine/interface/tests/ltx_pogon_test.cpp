/*
 * Exercises the engine's process-wide state through its public calls: the counted set-up and
 * shutdown, the version query, the settings read from the registry and the opening of collection
 * objects. The set-up count, folders, pair table and bounds are global, so a test must undo what
 * it did before it ends; one leftover set-up would make the next test's first shutdown or default
 * folder come out wrong. The registry tests write values under one key path in two roots and then
 * compare them with what LTXPreberiNastavitve returns.
 */
#include "engine/interface/ltx_pogon.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/core/register.h"
#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_zbirka.h"
#include "engine/lexicon/globalni_objekti.h"
#include "platform/registry.h"
#include "platform/tests/registry_test_fixture.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

// Maps a null pointer to a visible text, so that a comparison can tell a missing path from an
// empty one and does not build a string from null.
std::u16string Niz(const char16_t* p) { return p ? std::u16string(p) : std::u16string(u"<null>"); }

// A null array asks for the count alone. The start value 99 keeps a call that leaves n unwritten
// from looking like a real count of 0 or 1.
uint64_t SteviloParov() {
  uint64_t n = 99;
  EXPECT_EQ(LTXVrniJezikovnePare(nullptr, &n), 0);
  return n;
}

TEST(LTXVzpostavi, CountsSetUpsAndOnlyTheFirstAndLastDoWork) {
  // Holds only while no earlier test has left a set-up open.
  EXPECT_EQ(LTXZakljuci(), LTX_NIBILOVZPOSTAVLJENO);
  EXPECT_EQ(LTXVrniJezikovnePare(nullptr, nullptr), LTX_NIVZPOSTAVLJEN);

  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), u"/tmp/slovarji/", nullptr, 1), 0);
  // Succeeds although its folders differ from the first call's: it raises the count to 2 and drops
  // its arguments.
  ASSERT_EQ(LTXVzpostavi(nullptr, u"/drugje/", u"/drugje/", u"/drugje/", 0), 0);
  EXPECT_EQ(Niz(LTXPotZbirke()), NajmanjsaZbirka::Mapa());  // the second set-up changed nothing
  EXPECT_EQ(Niz(LTXPotSlovarja()), u"/tmp/slovarji/");
  // The first set-up gave null for the user's folder, which then takes the dictionary folder given
  // beside it.
  EXPECT_EQ(Niz(LTXPotUporabniskegaSlovarja()), u"/tmp/slovarji/");
  EXPECT_EQ(SteviloParov(), 1u);
  EXPECT_EQ(SkupniPodatkiZbirk[PAR_SLSL].stanjeNalaganja, 2);

  // Lowers the count from 2 to 1, so the engine stays up; the next shutdown reaches 0 and clears
  // paths, pair table and lexicon state.
  EXPECT_EQ(LTXZakljuci(), 0);
  EXPECT_TRUE(LTXJeVzpostavljen());
  EXPECT_EQ(LTXZakljuci(), 0);
  EXPECT_FALSE(LTXJeVzpostavljen());
  EXPECT_EQ(LTXPotZbirke(), nullptr);
  EXPECT_EQ(TabelaJezikovnihParov.stevilo, 0u);
  EXPECT_EQ(SkupniPodatkiZbirk[PAR_SLSL].stanjeNalaganja, 0);
  EXPECT_EQ(SkupniPodatkiZbirk[PAR_SLSL].steviloUporabnikov, 0);
  EXPECT_EQ(LTXZakljuci(), LTX_NIBILOVZPOSTAVLJENO);
}

TEST(LTXVzpostavi, DefaultFoldersFollowFromTheProgramsFolder) {
  ASSERT_EQ(LTXVzpostavi(nullptr, nullptr, nullptr, nullptr, 0), 0);
  const std::u16string zbirka = Niz(LTXPotZbirke());
  ASSERT_FALSE(zbirka.empty());
  // The closing slash matters because "Podatki/" is appended to this folder without a separator.
  EXPECT_EQ(zbirka.back(), u'/');
  EXPECT_EQ(Niz(LTXPotSlovarja()), zbirka + u"Podatki/");
  EXPECT_EQ(Niz(LTXPotUporabniskegaSlovarja()), zbirka + u"Podatki/");
  EXPECT_EQ(LTXZakljuci(), 0);

  // An empty text is a given folder: no default applies to it.
  ASSERT_EQ(LTXVzpostavi(nullptr, u"", nullptr, nullptr, 0), 0);
  EXPECT_EQ(Niz(LTXPotZbirke()), u"");
  // The dictionary default is built on the collection folder as given, so an empty one leaves a
  // relative path.
  EXPECT_EQ(Niz(LTXPotSlovarja()), u"Podatki/");
  EXPECT_EQ(LTXZakljuci(), 0);
}

TEST(LTXVzpostavi, ALexiconThatCannotLoadLeavesThePairTableEmpty) {
  // The set-up returns 0 even though no lexicon loads. Callers learn of the failure from the pair
  // count or a null lookup, and still owe a shutdown.
  ASSERT_EQ(LTXVzpostavi(nullptr, u"/ni/take/mape/", nullptr, nullptr, 0), 0);
  EXPECT_EQ(SteviloParov(), 0u);
  EXPECT_EQ(LTXNajdiJezikovniPar(0x0024, 0x0024), nullptr);
  EXPECT_EQ(LTXZakljuci(), 0);
  // The shutdown gave the failed load's holder back.
  EXPECT_EQ(SkupniPodatkiZbirk[PAR_SLSL].steviloUporabnikov, 0);
  EXPECT_EQ(SkupniPodatkiZbirk[PAR_SLSL].stanjeNalaganja, 0);
  // A good folder after the failed one loads normally, so the failure must leave no state behind.
  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  EXPECT_EQ(SteviloParov(), 1u);
  EXPECT_EQ(LTXZakljuci(), 0);
  EXPECT_EQ(SkupniPodatkiZbirk[PAR_SLSL].steviloUporabnikov, 0);
}

TEST(LTXVzpostavi, SetUpAndShutdownFromSeveralThreadsKeepTheCount) {
  // With this set-up held, the 1,600 pairs of calls below never bring the count to 0. They test
  // the counting under contention, not repeated loading and unloading.
  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);  // held throughout
  std::vector<std::thread> niti;
  for (int n = 0; n < 8; ++n)
    niti.emplace_back([] {
      for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
        EXPECT_EQ(LTXZakljuci(), 0);
      }
    });
  for (std::thread& nit : niti) nit.join();
  EXPECT_EQ(SteviloParov(), 1u);
  // One shutdown must end it exactly: a lost decrement would leave the engine up, and a lost
  // increment would have closed it early.
  EXPECT_EQ(LTXZakljuci(), 0);
  EXPECT_FALSE(LTXJeVzpostavljen());
  EXPECT_EQ(LTXZakljuci(), LTX_NIBILOVZPOSTAVLJENO);
}

TEST(LTXVrniRazlicico, GivesVersionAndBuild) {
  // revizija starts at 9 because its expected value is 0, which an unwritten variable would
  // otherwise match.
  uint64_t paket = 0, glavna = 0, pod = 0, revizija = 9, gradnja = 0;
  const char* besedilo = nullptr;
  const char16_t* siroko = nullptr;
  EXPECT_EQ(LTXVrniRazlicico(&paket, &glavna, &pod, &revizija, &gradnja, &besedilo), 0);
  // Packed from the top byte down: 0x08 is 8 and 0x18 is 24, with the lower 16 bits zero here.
  EXPECT_EQ(paket, 0x08180000u);
  EXPECT_EQ(glavna, 8u);
  EXPECT_EQ(pod, 24u);
  EXPECT_EQ(revizija, 0u);
  EXPECT_EQ(gradnja, 15691u);
  EXPECT_STREQ(besedilo, "8.24");
  EXPECT_EQ(LTXVrniRazlicicoW(nullptr, nullptr, nullptr, nullptr, nullptr, &siroko), 0);
  EXPECT_EQ(Niz(siroko), u"8.24");
}

// Writes test values for the settings reader. The helpers return void because ASSERT macros need
// that, and a failed ASSERT leaves only the helper, not the test that called it.
class LTXPreberiNastavitveTest : public RegistryFixture {
 protected:
  // Relative to a root, so the same path under the machine and the user root names two separate
  // keys.
  static constexpr const char16_t* kKljuc = u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj";

  static void Zapisi(plat::HKEY koren, const char16_t* ime, const char16_t* besedilo) {
    RRegister reg;
    ASSERT_EQ(reg.Ustvari(koren, kKljuc, plat::KEY_ALL_ACCESS), 0);
    ASSERT_EQ(reg.ZapisiNiz(ime, besedilo, false), 0);
    reg.Zapri();
  }
  // Stores the flag with a binary type. Its bytes would spell 1 as a little-endian DWORD, but the
  // type is not one the reader takes for this flag.
  static void ZapisiBinarno(plat::HKEY koren, const char16_t* ime) {
    RRegister reg;
    ASSERT_EQ(reg.Ustvari(koren, kKljuc, plat::KEY_ALL_ACCESS), 0);
    const uint8_t bajti[4] = {1, 0, 0, 0};
    ASSERT_EQ(reg.ZapisiBinarno(ime, bajti, 4), 0);
    reg.Zapri();
  }
  static void ZapisiDWORD(plat::HKEY koren, const char16_t* ime, uint32_t vrednost) {
    RRegister reg;
    ASSERT_EQ(reg.Ustvari(koren, kKljuc, plat::KEY_ALL_ACCESS), 0);
    ASSERT_EQ(reg.ZapisiDWORD(ime, vrednost), 0);
    reg.Zapri();
  }
};

TEST_F(LTXPreberiNastavitveTest, MissingValuesLeaveFieldsEmptyAndTheCollectionTheProgramsFolder) {
  T_LTXREGNASTAVITVE nastavitve;
  EXPECT_EQ(LTXPreberiNastavitve(kKljuc, nullptr, &nastavitve), 0);
  ASSERT_NE(nastavitve.potZbirke, nullptr);
  EXPECT_EQ(std::u16string(nastavitve.potZbirke).back(), u'/');
  EXPECT_EQ(nastavitve.potSlovarja, nullptr);
  EXPECT_EQ(nastavitve.potUporabniskegaSlovarja, nullptr);
  EXPECT_EQ(nastavitve.slovarVPomnilniku, 0);
  EXPECT_EQ(LTXSprostiNastavitve(&nastavitve), 0);
  // Releasing also clears the pointer, so the structure can be filled again.
  EXPECT_EQ(nastavitve.potZbirke, nullptr);
}

TEST_F(LTXPreberiNastavitveTest, ReadsEachValueFromItsRoot) {
  Zapisi(plat::HKEY_LOCAL_MACHINE, u"PotZbirke", u"");
  Zapisi(plat::HKEY_LOCAL_MACHINE, u"PotSkupnegaSlovarja", u"/skupni/");
  // This value and the user's PotZbirke below lie under the root that is not read for them;
  // neither may show up in the result.
  Zapisi(plat::HKEY_LOCAL_MACHINE, u"PotUporabnikovegaSlovarja", u"/ne/iz/stroja/");
  Zapisi(plat::HKEY_CURRENT_USER, u"PotZbirke", u"/ne/iz/uporabnika/");
  Zapisi(plat::HKEY_CURRENT_USER, u"SlovarVPomnilniku", u"1");
  // The machine says 0 and the user "1", so a result of 1 can only come from the user's value.
  ZapisiDWORD(plat::HKEY_LOCAL_MACHINE, u"SlovarVPomnilniku", 0);
  T_LTXREGNASTAVITVE nastavitve;
  LTXPreberiNastavitve(kKljuc, nullptr, &nastavitve);
  EXPECT_EQ(Niz(nastavitve.potZbirke), u"");  // empty, not the default
  EXPECT_EQ(Niz(nastavitve.potSlovarja), u"/skupni/");
  EXPECT_EQ(nastavitve.potUporabniskegaSlovarja, nullptr);
  EXPECT_EQ(nastavitve.slovarVPomnilniku, 1);  // the user's text "1" wins
  LTXSprostiNastavitve(&nastavitve);
}

TEST_F(LTXPreberiNastavitveTest, AnUnreadableUserFlagLeavesTheMachinesValue) {
  ZapisiBinarno(plat::HKEY_CURRENT_USER, u"SlovarVPomnilniku");
  ZapisiDWORD(plat::HKEY_LOCAL_MACHINE, u"SlovarVPomnilniku", 7);
  T_LTXREGNASTAVITVE nastavitve;
  LTXPreberiNastavitve(kKljuc, nullptr, &nastavitve);
  // The machine's 7 arrives as 1: a nonzero DWORD is reduced to a plain flag.
  EXPECT_EQ(nastavitve.slovarVPomnilniku, 1);
  LTXSprostiNastavitve(&nastavitve);
}

TEST_F(LTXPreberiNastavitveTest, TheBoundsOfACheckComeFromTheMachineAndZeroKeepsTheDefault) {
  // A default-constructed T_LTXMEJE carries the built-in bounds, so the test repeats none of their
  // numbers.
  const T_LTXMEJE privzete;
  T_LTXREGNASTAVITVE nastavitve;
  LTXPreberiNastavitve(kKljuc, nullptr, &nastavitve);
  EXPECT_EQ(nastavitve.meje.najvecZnakov, privzete.najvecZnakov);
  EXPECT_EQ(nastavitve.meje.najvecNapak, privzete.najvecNapak);
  EXPECT_EQ(nastavitve.meje.najvecCasaMs, privzete.najvecCasaMs);
  LTXSprostiNastavitve(&nastavitve);

  ZapisiDWORD(plat::HKEY_LOCAL_MACHINE, u"NajvecZnakovPreverjanja", 5000);
  // Zero counts as not set, so it neither forbids errors nor lifts the bound.
  ZapisiDWORD(plat::HKEY_LOCAL_MACHINE, u"NajvecNapakPreverjanja", 0);
  ZapisiDWORD(plat::HKEY_CURRENT_USER, u"NajvecCasaPreverjanja", 1);  // not the user's to set
  LTXPreberiNastavitve(kKljuc, nullptr, &nastavitve);
  EXPECT_EQ(nastavitve.meje.najvecZnakov, 5000u);
  EXPECT_EQ(nastavitve.meje.najvecNapak, privzete.najvecNapak);
  EXPECT_EQ(nastavitve.meje.najvecCasaMs, privzete.najvecCasaMs);
  LTXSprostiNastavitve(&nastavitve);

  // The process's bounds are what was set last.
  LTXNastaviMeje(nastavitve.meje);
  EXPECT_EQ(LTXVrniMeje().najvecZnakov, 5000u);
  // The bounds belong to the whole process; without this, later tests would run with 5,000
  // characters.
  LTXNastaviMeje(privzete);
  EXPECT_EQ(LTXVrniMeje().najvecZnakov, privzete.najvecZnakov);
}

TEST(RLTXZbirka, SetsUpOnlyForTheSlovenianPair) {
  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  // A non-null start value shows that a failed open really writes null to the caller's pointer.
  RLTXZbirka* objekt = reinterpret_cast<RLTXZbirka*>(1);
  EXPECT_EQ(LTXOdpriZbirko(&objekt, nullptr), LTX_NIPARA);
  EXPECT_EQ(objekt, nullptr);

  T_LTXJEZIKOVNIPAR drug = JEZIKOVNIPAR_SLSL;
  // One flipped bit is enough to make it another pair, since the identifier is compared in full.
  drug.identifikator[15] ^= 1;
  RLTXZbirka zbirka;
  EXPECT_EQ(zbirka.Vzpostavi(&drug), LTX_NIPODPRTO);
  EXPECT_EQ(zbirka.nastavitve.lokal, nullptr);  // no locale made
  EXPECT_EQ(zbirka.zbirka, nullptr);

  ASSERT_EQ(LTXOdpriZbirkoZaJezik(&objekt, 0x0024, 0x0024), 0);
  ASSERT_NE(objekt, nullptr);
  ASSERT_NE(objekt->zbirka, nullptr);
  EXPECT_EQ(objekt->zbirka->stanje, 0);
  // The collection and the settings point back into the object that holds them, so the object must
  // stay at its address while they are in use.
  EXPECT_EQ(objekt->zbirka->nastavitve, &objekt->nastavitve);
  EXPECT_NE(objekt->nastavitve.lokal, nullptr);
  EXPECT_NE(objekt->nastavitve.lokal2, nullptr);
  EXPECT_EQ(Niz(objekt->nastavitve.potZbirke), NajmanjsaZbirka::Mapa());
  EXPECT_EQ(objekt->nastavitve.kazalnik, &objekt->kazalnik);
  EXPECT_EQ(objekt->nastavitve.moznostPrevoda, 1);
  EXPECT_EQ(LTXSprostiObjekt(objekt), 0);

  // 0x0424 shares its low ten bits, the primary language of a Windows language id, with 0x0024.
  // The lookup wants the whole value and does not fall back to the primary language.
  EXPECT_EQ(LTXOdpriZbirkoZaJezik(&objekt, 0x0424, 0x0424), LTX_NIPARA);
  EXPECT_EQ(objekt, nullptr);
  EXPECT_EQ(LTXZakljuci(), 0);
}

}  // namespace
