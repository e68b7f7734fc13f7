/*
 * Runs paragraphs through an open checker and examines the words, sentences, errors and
 * suggestions that come back, and the ways a check ends early. A paragraph is cut into chunks;
 * each chunk passes segmenter, tagger, analyser and checker in that order, and its entries are
 * appended to the results with positions and indexes moved to the paragraph. Many tests swap in
 * test stages with known answers, so the counts follow from the text alone. Because checks append,
 * the results must be cleared before a second check whose counts matter.
 */
#include "engine/interface/ltx_gonilniki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_meje.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/tests/lazne_stopnje.h"
#include "platform/clock.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

class Gonilniki : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
    ASSERT_EQ(LTXOdpriPravopisnik(&objekt, &JEZIKOVNIPAR_SLSL), 0);
    ASSERT_EQ(rezultati.Vzpostavi(), 0);
  }
  // Teardown goes against the order of the setup, so the object is released before the engine it
  // was opened on shuts down.
  void TearDown() override {
    rezultati.Sprosti();
    LTXSprostiModul(objekt);
    LTXZakljuci();
  }
  // Zamenjaj deletes the stage in the slot and stores the new one there, so the object holds both
  // test stages. The pointers kept in the fixture only look at them and dangle once a test
  // replaces the same stage again.
  void ZLaznimiStopnjami() {
    rezalnik = Zamenjaj<LazniRezalnik>(objekt->rezalnik, objekt->zbirka);
    pravopisnik = Zamenjaj<LazniPravopisnik>(objekt->pravopisnik, objekt->zbirka);
  }
  // Checks the whole string from position 0. The paragraph keeps a bare pointer into the string,
  // which has to live until the call returns.
  T_KODA Preveri(const std::u16string& besedilo) {
    T_LTXODSTAVEK odstavek;
    odstavek.besedilo = besedilo.c_str();
    odstavek.konec = besedilo.size();
    return LTXPreveriOdstavek(objekt, &rezultati, &odstavek);
  }
  // Word positions form a half-open range in UTF-16 units, so end minus start is the length.
  std::u16string Besedilo(uint64_t beseda, const std::u16string& vir) const {
    return vir.substr(rezultati.besede[beseda].zacetek, rezultati.besede[beseda].konec - rezultati.besede[beseda].zacetek);
  }

  RLTXPravopisnik* objekt = nullptr;
  T_LTXREZULTATI rezultati;
  LazniRezalnik* rezalnik = nullptr;
  LazniPravopisnik* pravopisnik = nullptr;
};

TEST_F(Gonilniki, OverTheSmallestLexiconEveryWordIsUnknown) {
  EXPECT_EQ(objekt->nastavitve.zastavice, 3u);
  for (int32_t moznost : objekt->nastavitve.moznostiPravopisnika) EXPECT_EQ(moznost, 1);
  EXPECT_EQ(LTXPonastaviKontekst(objekt), 0);
  EXPECT_EQ(Preveri(u"To je stavek. In \u010De \u0161e kdo.\nDruga vrstica."), 0);
  // The smallest lexicon knows no word, so the checker reports each word.
  ASSERT_EQ(rezultati.steviloNapak, 9u);
  for (uint64_t i = 0; i < rezultati.steviloNapak; ++i) EXPECT_EQ(rezultati.napake[i].vrstaNapake, 21) << i;
  // Nine words and three full stops: the stops are counted as words but draw no error.
  EXPECT_EQ(rezultati.steviloBesed, 12u);  // the segmenter's tokens of the three sentences
  // One unit is counted even without a suggestion, which is why the first suggestion in the next
  // test starts at 1.
  EXPECT_EQ(rezultati.dolzinaPredlogov, 1u);
}

TEST_F(Gonilniki, FakeStagesFillTheResultsWithPositionsOfTheParagraph) {
  ZLaznimiStopnjami();
  // "č" is an entity, the emoji a surrogate pair (two references), "&" an
  // entity: positions must come back in UTF-16 units.
  const std::u16string vir = u"ma\u010Dek \U0001F600in R&D .\nnova vrsta";
  // The stages see longer text than the caller: with č sent as &ccaron; the first word takes
  // twelve characters, so the second starts at 13 in the chunk but must come back as 6.
  ASSERT_EQ(Preveri(vir), 0);
  ASSERT_EQ(rezultati.steviloBesed, 6u);
  const char16_t* pricakovane[] = {u"ma\u010Dek", u"\U0001F600in", u"R&D", u".", u"nova", u"vrsta"};
  for (uint64_t i = 0; i < 4; ++i) EXPECT_EQ(Besedilo(i, vir), pricakovane[i]) << i;
  EXPECT_EQ(Besedilo(4, vir), u"nova");  // the line feed ended the first chunk
  EXPECT_EQ(Besedilo(5, vir), u"vrsta");
  // The test segmenter marks a token that begins with a full stop as punctuation and gives no
  // token a tag; these flags show both in the results.
  EXPECT_EQ(rezultati.besede[3].zastavice, BESEDA_ZNAK);
  EXPECT_EQ(rezultati.besede[0].zastavice, BESEDA_BREZ_OZNAKE);

  // Two chunks: two sentences, two errors, indexes shifted into the record.
  ASSERT_EQ(rezultati.steviloStavkov, 2u);
  ASSERT_EQ(rezultati.steviloOdstavkov, 2u);
  EXPECT_EQ(rezultati.stavki[1].prvaBeseda, 4u);
  EXPECT_EQ(rezultati.odstavki[1].prviStavek, 1u);
  ASSERT_EQ(rezultati.steviloNapak, 2u);
  // The checker reports the range 0 to 1 within its own chunk; the four words of the first chunk
  // shift it to 4 and 5, with the end exclusive.
  EXPECT_EQ(rezultati.napake[1].prvaBeseda, 4u);
  EXPECT_EQ(rezultati.napake[1].konecBesed, 5u);
  EXPECT_EQ(rezultati.stavki[1].prvaNapaka, 1u);
  EXPECT_EQ(rezultati.stavki[1].konecNapak, 2u);
  const T_LTXREZNAPAKA& napaka = rezultati.napake[0];
  EXPECT_EQ(napaka.vrstaNapake, 5);
  EXPECT_EQ(napaka.raven, 3);
  EXPECT_EQ(napaka.vrstaZamenjave, 1);
  // The checker wrote "=&ccaron;e": the equals sign is dropped and the entity becomes one unit.
  // Each text takes two units and a terminator, so the two start at 1 and 4 and the length ends at
  // 7.
  EXPECT_EQ(std::u16string(rezultati.predlogi + napaka.predlog), u"\u010De");
  EXPECT_EQ(napaka.predlog, 1u);
  EXPECT_EQ(rezultati.napake[1].predlog, 4u);
  EXPECT_EQ(rezultati.dolzinaPredlogov, 7u);
}

TEST_F(Gonilniki, ThresholdAndRuleSwitchesFilterTheErrors) {
  ZLaznimiStopnjami();
  objekt->nastavitve.prag = 4;
  ASSERT_EQ(Preveri(u"ena dva"), 0);
  // The test checker reports level 3, which a threshold of 4 drops and a threshold of 3 lets
  // through. The sentence stays in the results with an empty error range.
  EXPECT_EQ(rezultati.steviloNapak, 0u);
  EXPECT_EQ(rezultati.stavki[0].prvaNapaka, rezultati.stavki[0].konecNapak);
  objekt->nastavitve.prag = 3;
  // The switches are indexed by error type, and the test checker reports type 5.
  objekt->nastavitve.izkljucenaPravila[5] = 1;
  rezultati.Pocisti();
  ASSERT_EQ(Preveri(u"ena dva"), 0);
  EXPECT_EQ(rezultati.steviloNapak, 0u);
  objekt->nastavitve.izkljucenaPravila[5] = 0;
  rezultati.Pocisti();
  ASSERT_EQ(Preveri(u"ena dva"), 0);
  EXPECT_EQ(rezultati.steviloNapak, 1u);
}

// Asks to stop at the n-th question.
struct Ustavitev {
  int vprasanj = 0;
  // Each question from this number on is answered with a stop, not just this one.
  int ustaviPri = 1;
};

// The answer travels back in the lowest bit of the step's value. Other kinds of step are ignored
// so that they do not move the count.
void UstaviPriVprasanju(T_LTXKORAKNAPREDKA* korak) {
  if (korak->vrsta != KORAK_ALIPREKINI) return;
  auto* u = static_cast<Ustavitev*>(korak->uporabniskaVrednost);
  if (++u->vprasanj >= u->ustaviPri) korak->vrednost |= 1;
}

// Asks exactly once per chunk, so the number of the question is the number of the chunk. The
// indicator is reached through the settings at the time of the call, so it is the one the running
// check uses.
class TaggerStopsWhenAsked : public PrOznacevalnik {
 public:
  using PrOznacevalnik::PrOznacevalnik;
  int32_t VrniStanje() override { return 0; }
  T_KODA Oznaci(PrPodatkiBesedila*, const char*, const T_DoLoCeNiRaZrEz*) override {
    return zbirka->nastavitve->kazalnik->AliPrekini() ? KODA_OZNACEVALNIK_USTAVLJEN : 0;
  }
};

TEST_F(Gonilniki, AStopDuringTheTaggerKeepsEarlierChunksAndSkipsTheChecker) {
  ZLaznimiStopnjami();
  Zamenjaj<TaggerStopsWhenAsked>(objekt->oznacevalnik, objekt->zbirka);
  // An analyser that asks nothing, so that only the tagger's questions count.
  Zamenjaj<LazniAnalizator>(objekt->analizator, objekt->zbirka);
  Ustavitev ustavitev{0, 2};  // the second chunk stops
  objekt->kazalnik.povratniKlic = UstaviPriVprasanju;
  objekt->kazalnik.korak.uporabniskaVrednost = &ustavitev;
  EXPECT_EQ(Preveri(u"prva vrstica\ndruga vrstica"), LTX_USTAVLJENO);
  EXPECT_EQ(pravopisnik->klicev, 1);
  EXPECT_EQ(rezultati.steviloBesed, 2u);  // the first chunk stays
  EXPECT_EQ(rezultati.steviloNapak, 1u);
  EXPECT_EQ(objekt->nastavitve.kazalnik, &objekt->kazalnik);  // restored
}

TEST_F(Gonilniki, StageFailuresAndMissingStagesMapToTheLevelsCodes) {
  ZLaznimiStopnjami();
  rezalnik->odgovor = Koda(0x80C00005);
  EXPECT_EQ(Preveri(u"x"), LTX_REZALNIKSPODLETEL);
  // The segmenter runs first, so its failure has to be taken back before the checker's can be
  // seen.
  rezalnik->odgovor = 0;
  pravopisnik->odgovor = Koda(0x81800002);
  EXPECT_EQ(Preveri(u"x"), LTX_PRAVOPISNIKSPODLETEL);
  // The second check got past the segmenter, yet the words of a failed chunk are not appended.
  EXPECT_EQ(rezultati.steviloBesed, 0u);

  delete objekt->analizator;
  // The slot must be null after the delete, since the object still holds it when the fixture
  // releases the object.
  objekt->analizator = nullptr;
  // The checker is still told to fail, but the missing analyser decides the answer, and the code
  // is that of the level called, not of the stage that is gone.
  EXPECT_EQ(objekt->Preveri("x", 1, 0, UINT64_MAX, nullptr), LTX_NAPAKAPRAVOPISNIKA);
  EXPECT_EQ(objekt->Analiziraj("x", 1, 0, UINT64_MAX, nullptr), LTX_NAPAKAANALIZATORJA);
  EXPECT_EQ(objekt->Oznaci("x", 1, 0, UINT64_MAX, nullptr), 0);  // a lower level still works
  EXPECT_EQ(objekt->Razrezi("x", 1, 0, UINT64_MAX, nullptr), 0);
}

TEST_F(Gonilniki, TheLimitGoesToTheAnalyserAtTheCheckerLevelAndToTheSegmenterBelow) {
  ZLaznimiStopnjami();
  // Records the limit it is given and writes nothing into the analysis.
  struct Analizator : PrAnaliza {
    using PrAnaliza::PrAnaliza;
    int32_t VrniStanje() override { return 0; }
    int32_t Ponastavi() override { return 0; }
    T_KODA Analiziraj(const char*, PrPodatkiBesedila*, PrPodatkiBesedila*, uint32_t m, int32_t) override {
      meja = m;
      return 0;
    }
    uint32_t meja = 0;
  };
  auto* analizator = Zamenjaj<Analizator>(objekt->analizator, objekt->zbirka);
  EXPECT_EQ(objekt->Preveri("x", 1, 0, 7, nullptr), 0);
  EXPECT_EQ(rezalnik->zadnjaMeja, UINT32_MAX);
  EXPECT_EQ(analizator->meja, 7u);
  // The limit is 64 bits wide here but 32 at the stage. A value too large is held at UINT32_MAX;
  // plain truncation of 2 to the power 33 would give 0, the opposite of a wide limit.
  EXPECT_EQ(objekt->Preveri("x", 1, 0, uint64_t{1} << 33, nullptr), 0);
  EXPECT_EQ(analizator->meja, UINT32_MAX);
  EXPECT_EQ(objekt->Oznaci("x", 1, 0, 9, nullptr), 0);
  EXPECT_EQ(rezalnik->zadnjaMeja, 9u);
}

TEST_F(Gonilniki, TheParagraphLimitCountsDownByParagraphEntries) {
  ZLaznimiStopnjami();
  const std::u16string vir = u"pet\ndva\ntri";
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = vir.c_str();
  odstavek.konec = vir.size();
  odstavek.meja = 2;  // the test segmenter writes one paragraph entry per chunk
  ASSERT_EQ(LTXPreveriOdstavek(objekt, &rezultati, &odstavek), 0);
  // Three lines make three chunks with one paragraph entry each, so a limit of 2 is used up before
  // "tri".
  EXPECT_EQ(rezultati.steviloBesed, 2u);
  rezultati.Pocisti();
  odstavek.meja = 0;
  ASSERT_EQ(LTXPreveriOdstavek(objekt, &rezultati, &odstavek), 0);
  EXPECT_EQ(rezultati.steviloBesed, 0u);
  odstavek.meja = UINT64_MAX;
  odstavek.zacetek = 4;  // a paragraph can start inside its text
  ASSERT_EQ(LTXPreveriOdstavek(objekt, &rezultati, &odstavek), 0);
  ASSERT_EQ(rezultati.steviloBesed, 2u);
  // Positions count from the beginning of the text, not from where the paragraph starts.
  EXPECT_EQ(rezultati.besede[0].zacetek, 4u);
}

struct Koraki {
  int obsegov = 0;
  uint64_t od = 0, do_ = 0, vrednostOdstavka = 0;
};

// Keeps the values of the first range only. The count goes up inside the condition, so later
// ranges are still counted although they return early, while other kinds of step are not.
void ZapisiKorak(T_LTXKORAKNAPREDKA* korak) {
  auto* k = static_cast<Koraki*>(korak->uporabniskaVrednost);
  if (korak->vrsta != KORAK_OBSEG || k->obsegov++ != 0) return;
  k->od = korak->vrednost;
  k->do_ = korak->drugaVrednost;
  k->vrednostOdstavka = korak->vrednostOdstavka;
}

TEST_F(Gonilniki, ProgressIsCountedInCharactersOfTheParagraph) {
  Koraki koraki;
  objekt->kazalnik.povratniKlic = ZapisiKorak;
  objekt->kazalnik.korak.uporabniskaVrednost = &koraki;
  const std::u16string vir = u"xx ena dva";
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = vir.c_str();
  odstavek.zacetek = 3;
  odstavek.konec = 99;  // the paragraph ends at its 0
  odstavek.uporabniskaVrednost = 42;
  ASSERT_EQ(LTXPreveriOdstavek(objekt, &rezultati, &odstavek), 0);
  EXPECT_GE(koraki.obsegov, 1);
  EXPECT_EQ(koraki.od, 3u);
  // The end given as 99 is drawn back to the terminator at 10, so the range reported is 3 to 10.
  EXPECT_EQ(koraki.do_, vir.size());
  EXPECT_EQ(koraki.vrednostOdstavka, 42u);
  EXPECT_EQ(objekt->nastavitve.kazalnik, &objekt->kazalnik);
}

TEST_F(Gonilniki, ABatchAppendsEachParagraphToItsOwnResults) {
  ZLaznimiStopnjami();
  const std::u16string a = u"pet dva\ntri", b = u"\u0161tiri";
  T_LTXODSTAVEK odstavki[2];
  odstavki[0].besedilo = a.c_str();
  odstavki[0].konec = a.size();
  odstavki[1].besedilo = b.c_str();
  odstavki[1].konec = b.size();
  T_LTXREZULTATI oba[2];
  ASSERT_EQ(oba[0].Vzpostavi(), 0);
  ASSERT_EQ(oba[1].Vzpostavi(), 0);
  ASSERT_EQ(LTXPreveriOdstavke(objekt, oba, odstavki, 2, 0), 0);
  EXPECT_EQ(oba[0].steviloBesed, 3u);
  // "tri" is the first word of its chunk but starts at 8 in the paragraph, after "pet dva" and the
  // line feed.
  EXPECT_EQ(oba[0].besede[2].zacetek, 8u);
  EXPECT_EQ(oba[0].steviloNapak, 2u);
  EXPECT_EQ(oba[1].steviloBesed, 1u);
  EXPECT_EQ(oba[1].besede[0].konec, 5u);
  oba[0].Sprosti();
  oba[1].Sprosti();

  // A failure appends nothing for any paragraph.
  pravopisnik->odgovor = Koda(0x81800002);
  T_LTXREZULTATI prazni[2];
  prazni[0].Vzpostavi();
  prazni[1].Vzpostavi();
  EXPECT_EQ(LTXPreveriOdstavke(objekt, prazni, odstavki, 2, 0), LTX_PRAVOPISNIKSPODLETEL);
  EXPECT_EQ(prazni[0].steviloBesed + prazni[1].steviloBesed, 0u);
  prazni[0].Sprosti();
  prazni[1].Sprosti();
}

TEST_F(Gonilniki, TheErrorBoundEndsTheLoopAndCutsTheEntries) {
  ZLaznimiStopnjami();
  // One chunk per line, one error per chunk.
  std::u16string vir;
  for (int i = 0; i < 10; ++i) vir += u"beseda\n";
  struct Primer {
    uint64_t najvec;
    // The bound is looked at after a chunk, not before it: 3 stops after the third chunk, and 0
    // still runs one chunk whose error is then cut. The line feed at the end of the text opens no
    // eleventh chunk.
    uint64_t napak, chunks;
  } primeri[] = {{UINT64_MAX, 10, 10}, {10, 10, 10}, {3, 3, 3}, {1, 1, 1}, {0, 0, 1}};
  for (const Primer& p : primeri) {
    rezultati.Pocisti();
    rezalnik->klicev = 0;
    ASSERT_EQ(LTXNastaviMejeObjekta(objekt, p.najvec, 0), 0);
    EXPECT_EQ(Preveri(vir), 0) << p.najvec;
    EXPECT_EQ(rezultati.steviloNapak, p.napak) << p.najvec;
    EXPECT_EQ(rezalnik->klicev, static_cast<int>(p.chunks)) << p.najvec;
    for (uint64_t s = 0; s < rezultati.steviloStavkov; ++s) {
      // Cutting the errors must also pull in the sentences' ranges. With a bound of 0 the one
      // sentence would otherwise point at an error that is no longer there.
      EXPECT_LE(rezultati.stavki[s].prvaNapaka, rezultati.steviloNapak);
      EXPECT_LE(rezultati.stavki[s].konecNapak, rezultati.steviloNapak);
    }
  }
}

TEST_F(Gonilniki, APassedDeadlineOrTheProcesssStopEndsTheCheckBeforeItsNextChunk) {
  ZLaznimiStopnjami();
  const std::u16string vir = u"prva\ndruga\ntretja";
  // A deadline already passed: no chunk runs; one far ahead changes nothing.
  ASSERT_EQ(LTXNastaviMejeObjekta(objekt, UINT64_MAX, 1), 0);
  // The deadline is an absolute tick count in milliseconds, so 1 lies in the past, while 0, used
  // elsewhere in these tests, sets none.
  EXPECT_EQ(Preveri(vir), LTX_USTAVLJENO);
  EXPECT_EQ(rezalnik->klicev, 0);
  EXPECT_TRUE(objekt->kazalnik.AliPrekini());  // the stages' question says so too
  ASSERT_EQ(LTXNastaviMejeObjekta(objekt, UINT64_MAX, plat::GetTickCount64() + 3600000), 0);
  EXPECT_EQ(Preveri(vir), 0);
  EXPECT_EQ(rezalnik->klicev, 3);
  EXPECT_FALSE(objekt->kazalnik.AliPrekini());
  // The parse's limits ride on the same indicator and never stop the check.
  ASSERT_EQ(LTXNastaviMejeObjekta(objekt, UINT64_MAX, 0, 1, 250), 0);
  // The parse deadline of 1 has passed as well, yet the question about stopping still answers no,
  // because that limit is kept apart from the check's own.
  EXPECT_EQ(objekt->kazalnik.RokRazclenitve(), 1u);
  EXPECT_EQ(objekt->kazalnik.CasPovediMs(), 250u);
  EXPECT_FALSE(objekt->kazalnik.AliPrekini());

  // The process's stop, requested while the second chunk runs: the third
  // never starts and the first two stay.
  struct StopsTheProcess : LazniPravopisnik {
    using LazniPravopisnik::LazniPravopisnik;
    T_KODA Preveri(const char* b, PrPodatkiBesedila* a, PrNapakeBesedila* n, PrPodatkiBesedila* z) override {
      const T_KODA koda = LazniPravopisnik::Preveri(b, a, n, z);
      // The call to the base has already raised the counter, so 2 means the second chunk, whose
      // errors are complete before the stop is requested.
      if (klicev == 2) LTXZahtevajUstavitev(true);
      return koda;
    }
  };
  // This deletes the stage the fixture's pointer refers to, so from here on the calls are counted
  // through the new pointer.
  auto* stop = Zamenjaj<StopsTheProcess>(objekt->pravopisnik, objekt->zbirka);
  rezultati.Pocisti();
  EXPECT_EQ(Preveri(vir), LTX_USTAVLJENO);
  EXPECT_TRUE(LTXJeUstavitevZahtevana());
  // The flag belongs to the whole process and would stop the checks of later tests if it stayed
  // set.
  LTXZahtevajUstavitev(false);
  EXPECT_EQ(stop->klicev, 2);
  EXPECT_EQ(rezultati.steviloBesed, 2u);
  EXPECT_FALSE(objekt->kazalnik.AliPrekini());
}

TEST_F(Gonilniki, AMegabyteWithoutABlankIsCutHardEveryFiveThousandCharacters) {
  ZLaznimiStopnjami();
  const std::u16string vir(1 << 20, u'a');
  ASSERT_EQ(Preveri(vir), 0);
  // 1048576 characters give 209 full chunks and a last one of 3576, so 210 words, rounded up by
  // the added 4999. Neighbouring chunks share their border, with no character lost or doubled.
  ASSERT_EQ(rezultati.steviloBesed, (vir.size() + 4999) / 5000);
  EXPECT_EQ(rezultati.besede[0].konec, 5000u);
  EXPECT_EQ(rezultati.besede[1].zacetek, 5000u);
  EXPECT_EQ(rezultati.besede[rezultati.steviloBesed - 1].konec, vir.size());
}

TEST(LTXOdpriPravopisnik, RefusesAnotherPairAndLeavesNothingOpen) {
  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  T_LTXJEZIKOVNIPAR drug = JEZIKOVNIPAR_SLSL;
  // Flipping the bits of one byte guarantees a pair that differs from the supported one.
  drug.identifikator[0] ^= 0xFF;
  RLTXPravopisnik* objekt = nullptr;
  EXPECT_EQ(LTXOdpriPravopisnik(&objekt, &drug), LTX_NIPODPRTO);
  EXPECT_EQ(objekt, nullptr);
  RLTXPravopisnik lokalni;
  EXPECT_EQ(lokalni.Vzpostavi(&drug), LTX_NIPODPRTO);
  EXPECT_EQ(lokalni.zbirka, nullptr);
  EXPECT_EQ(lokalni.rezalnik, nullptr);
  EXPECT_EQ(lokalni.pravopisnik, nullptr);
  // An object whose opening failed has no stages and must answer with a code instead of reaching
  // for them.
  EXPECT_EQ(lokalni.Preveri("x", 1, 0, UINT64_MAX, nullptr), LTX_NAPAKAPRAVOPISNIKA);
  EXPECT_EQ(LTXOdpriPravopisnikZaJezik(&objekt, 0x0024, 0x0024), 0);
  EXPECT_EQ(LTXSprostiModul(objekt), 0);
  EXPECT_EQ(LTXZakljuci(), 0);
}

}  // namespace
