/*
 * Checks how the analysis and errors of one chunk become the flat arrays of T_LTXREZULTATI, whose
 * records refer to one another by half-open index ranges. The fixture builds the chunk by hand,
 * and DodajRezultateKosa appends it to the results, shifting text positions by the chunk's offset
 * and indexes by the counts already there. Smaller tests cover the sentence type read from an
 * analysis string, the later correction of word positions, and the preparing and freeing of
 * readings.
 */
#include "engine/interface/ltx_rezultati.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/kopica.h"
#include "engine/interface/ltx_odstavek.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/ltx_zbirka.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

// An expected value joins a low number with high bits: 13 | 0x60 is 109, which the chunk test
// below meets again for the same string. Null gives 0, while a string that does not fit the
// pattern gives 1.
TEST(VrstaStavka, FromTheAnalysisString) {
  const struct {
    const char* analiza;
    int32_t vrsta;
  } primeri[] = {
      {nullptr, 0},
      {"(-POV:(-STA", 1},
      {"*(-POV:(-STCx", 3},
      {"*(-POV:(-STAa:::g", 13 | 0x60},
      {"*(-POV:(=STAd:::k", 23 | 0xC0},
      {"*(-POV:(-STAv:::q", 7},
      {"*(-POV:(-STAx:::z", 1 | 0x80},
      {"*(-POV:(-STA", 1},  // too short for the 13th character
      {"*(-POV:(+STAa:::g", 1},
      {"*(-XYZ", 1},
  };
  // The label replaces null because streaming a null char pointer is undefined.
  for (const auto& p : primeri) EXPECT_EQ(VrstaStavka(p.analiza), p.vrsta) << (p.analiza ? p.analiza : "null");
}

// A chunk of three words: "ab" (two readings, the first with seven further
// ids), "," (a sign) and "cd" (no readings); one sentence with an analysis
// string; errors as the test adds them.
class Kos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(p.Pocisti(), 0);
    ASSERT_EQ(r.Vzpostavi(), 0);
    PrPodatkiBesedila& t = p.analiza;
    // Words 1 and 2 have no readings, yet their first-reading index is 2, the end of word 0's
    // range, which keeps the ranges in order.
    const int32_t zacetki[] = {0, 2, 4}, dolzine[] = {2, 1, 2}, vrste[] = {0, 1, 0}, oznak[] = {2, 0, 0},
                  prve[] = {0, 2, 2};
    for (int k = 0; k < 3; ++k) {
      t.zacetekBesede[k] = zacetki[k];
      t.dolzinaBesede[k] = dolzine[k];
      t.vrstaBesede[k] = vrste[k];
      t.steviloOznakBesede[k] = oznak[k];
      t.prvaOznakaBesede[k] = prve[k];
      // Counts the word whose fields were just written at index k, so the fields must be filled
      // first. DodajStavek and DodajOdstavek below work the same way.
      ASSERT_EQ(t.DodajBesedo(), 0);
    }
    t.oznake[0] = TOznakaBesede{};
    t.oznake[0].idGesla = 11;
    t.oznake[0].idOznake = 40;
    t.oznake[0].steviloBesed = 1;
    for (int i = 0; i < 5; ++i) t.oznake[0].opisi[i] = 100 + i;
    // Ids beyond the five in opisi go into a separate list that ends with 0. Here that makes 5 + 2
    // = 7 ids, and the 0 is not one of them.
    auto* nadaljevanje = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, 3 * sizeof(int32_t)));
    nadaljevanje[0] = 105;
    nadaljevanje[1] = 106;
    nadaljevanje[2] = 0;
    t.oznake[0].nadaljevanje = nadaljevanje;
    t.oznake[1] = TOznakaBesede{};
    t.oznake[1].idGesla = 12;
    t.oznake[1].steviloBesed = 1;
    t.steviloOznak = 2;
    t.prvaBesedaStavka[0] = 0;
    t.steviloBesedStavka[0] = 3;
    t.analizaStavka[0] = t.DodajNiz("*(-POV:(-STAa:::g");
    t.oznakaStavka[0] = 0;
    ASSERT_EQ(t.DodajStavek(), 0);
    t.prviStavekOdstavka[0] = 0;
    t.steviloStavkovOdstavka[0] = 1;
    ASSERT_EQ(t.DodajOdstavek(), 0);
  }
  void TearDown() override { r.Sprosti(); }

  RLTXPodatkiOdstavka p;
  T_LTXREZULTATI r;
};

TEST_F(Kos, AChunkWithoutErrorsAppendsWordsReadingsAndEmptyErrorRanges) {
  // A null object means no lexicon is at hand to look tags up in, so word 0 is flagged as without
  // a tag although it has two readings.
  ASSERT_EQ(DodajRezultateKosa(nullptr, 10, p, r), 0);
  ASSERT_EQ(r.steviloBesed, 3u);
  EXPECT_EQ(r.besede[0].zacetek, 10u);
  // Chunk offset 10, plus start 4, plus length 2.
  EXPECT_EQ(r.besede[2].konec, 16u);
  EXPECT_EQ(r.besede[0].zastavice, BESEDA_BREZ_OZNAKE);
  EXPECT_EQ(r.besede[1].zastavice, BESEDA_ZNAK);
  // A word without readings: the empty range at the end reading of the word before.
  EXPECT_EQ(r.besede[2].prvaOznaka, 2u);
  EXPECT_EQ(r.besede[2].konecOznak, 2u);
  ASSERT_EQ(r.steviloOznak, 2u);
  EXPECT_EQ(r.oznake[0].konecId - r.oznake[0].prviId, 7u);
  EXPECT_EQ(r.idOpisov[r.oznake[0].prviId + 6], 106);
  // The second reading has no further ids, which is written as an empty range.
  EXPECT_EQ(r.oznake[1].prviId, r.oznake[1].konecId);
  ASSERT_EQ(r.steviloStavkov, 1u);
  EXPECT_EQ(r.stavki[0].vrstaStavka, 109);
  EXPECT_EQ(r.stavki[0].prvaNapaka, 0u);
  EXPECT_EQ(r.stavki[0].konecNapak, 0u);

  // A second chunk: its indexes follow the first chunk's counts.
  ASSERT_EQ(DodajRezultateKosa(nullptr, 20, p, r), 0);
  EXPECT_EQ(r.stavki[1].prvaBeseda, 3u);
  EXPECT_EQ(r.besede[3].zacetek, 20u);
  // Word 0 starts at reading 0 in its chunk, and the first chunk already added two.
  EXPECT_EQ(r.besede[3].prvaOznaka, 2u);
  EXPECT_EQ(r.odstavki[1].prviStavek, 1u);
  EXPECT_EQ(r.oznake[2].prviId, 7u);

  r.Pocisti();
  EXPECT_EQ(r.steviloBesed, 0u);
  // Emptying keeps one unit in the suggestion pool, the closing zero at index 0, so offset 0
  // always reads as an empty text.
  EXPECT_EQ(r.dolzinaPredlogov, 1u);
  EXPECT_EQ(r.predlogi[0], 0);
}

TEST_F(Kos, ErrorsOutsideTheChunksWordsAreNotWrittenAndSummariesFollowTheKeptOnes) {
  PrNapakeBesedila& e = p.napake;
  const struct {
    int32_t prva, stevilo;
  } napake[] = {{2, 5}, {0, 2}, {-1, 1}, {2, 1}};
  for (const auto& n : napake) {
    const int32_t i = e.steviloNapak;
    e.kodaNapake[i] = 7;
    e.ravenNapake[i] = 2;
    e.prvaBesedaNapake[i] = n.prva;
    e.steviloBesedNapake[i] = n.stevilo;
    e.vrstaZamenjave[i] = 0;
    e.predlogNapake[i] = 0;
    e.steviloNapak = i + 1;
  }
  e.predlogi[1] = 0;  // not used
  // The summary covers all four errors as recorded. In the results its range must shrink to the
  // two that were kept, or the sentence would point past the end of the error array.
  ASSERT_EQ(e.DodajPovzetekStavka(0, 4), 0);
  ASSERT_EQ(DodajRezultateKosa(nullptr, 0, p, r), 0);
  ASSERT_EQ(r.steviloNapak, 2u);
  EXPECT_EQ(r.napake[0].prvaBeseda, 0u);
  EXPECT_EQ(r.napake[0].konecBesed, 2u);
  EXPECT_EQ(r.napake[1].prvaBeseda, 2u);
  EXPECT_EQ(r.stavki[0].prvaNapaka, 0u);
  EXPECT_EQ(r.stavki[0].konecNapak, 2u);
}

TEST_F(Kos, WithALexiconTheTagsDecideTheWordFlags) {
  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  RLTXZbirka* objekt = nullptr;
  ASSERT_EQ(LTXOdpriZbirko(&objekt, &JEZIKOVNIPAR_SLSL), 0);
  // Stands in for the lexicon's tag lookup. The two top bits of the id are masked off before the
  // comparison, so an id that carries marks there still finds its tag.
  struct Zbirka : PrZbirka {
    const char* VrniOznako(uint32_t id) override {
      return (id & 0x3FFFFFFF) == 40 ? "Somei-------------y" : "Somei-------------x";
    }
  };
  // The object's own collection is deleted before the pointer is replaced; otherwise it would
  // leak.
  delete objekt->zbirka;
  objekt->zbirka = new Zbirka;
  p.analiza.oznake[0].steviloBesed = 3;  // a reading over all three words
  ASSERT_EQ(DodajRezultateKosa(objekt, 0, p, r), 0);
  EXPECT_EQ(r.besede[0].zastavice, 0u);
  EXPECT_EQ(r.besede[1].zastavice, BESEDA_ZNAK);
  // Word 2 has no reading of its own; the three-word reading that starts at word 0 covers it.
  EXPECT_EQ(r.besede[2].zastavice, 0u);
  // The object goes before the shutdown, which ends the set-up it was opened under.
  LTXSprostiObjekt(objekt);
  LTXZakljuci();
}

TEST_F(Kos, SuggestionsArriveDecodedInThePool) {
  ASSERT_EQ(p.napake.DodajNapako(5, 3, 0, 1, 0, "&ccaron;e", nullptr, nullptr, &p.analiza), 0);
  // The character lies above U+FFFF, so it decodes to two UTF-16 units.
  ASSERT_EQ(p.napake.DodajNapako(6, 3, 2, 1, 0, "x&#x1F600;", nullptr, nullptr, &p.analiza), 0);
  ASSERT_EQ(DodajRezultateKosa(nullptr, 0, p, r), 0);
  ASSERT_EQ(r.steviloNapak, 2u);
  EXPECT_EQ(std::u16string(r.predlogi + r.napake[0].predlog), u"\u010De");
  EXPECT_EQ(std::u16string(r.predlogi + r.napake[1].predlog), u"x\U0001F600");
  // The pool begins with its zero at 0; the first suggestion takes two units and a zero at 1 to 3,
  // so this one starts at 4 and, with three units and a zero, ends at 8.
  EXPECT_EQ(r.napake[1].predlog, 4u);
  EXPECT_EQ(r.dolzinaPredlogov, 8u);
}

TEST(PopraviOdmike, ShiftsWordPositionsByTheRunningPair) {
  T_LTXREZULTATI r;
  ASSERT_EQ(r.Vzpostavi(), 0);
  // Allocated with the library's own function because r.Sprosti releases the array.
  r.besede = static_cast<T_LTXREZBESEDA*>(PrilagodiPomnilnik(nullptr, 3 * sizeof(T_LTXREZBESEDA)));
  const uint64_t meje[3][2] = {{0, 2}, {5, 8}, {12, 15}};
  for (int i = 0; i < 3; ++i) r.besede[i] = {meje[i][0], meje[i][1], 0, 0, 0};
  r.steviloBesed = 3;
  // The second number is the whole shift from there on, not an addition: the word at 12 moves by
  // 10 to 22, not by 13. The first number fits positions after shifting: 5 + 3 = 8 has passed 6,
  // while 0 + 3 = 3 has not.
  const T_LTXPARODMIKOV pari[] = {{6, 3}, {20, 10}};
  EXPECT_EQ(r.PopraviOdmike(pari, 2), 0);
  EXPECT_EQ(r.besede[0].zacetek, 0u);
  EXPECT_EQ(r.besede[0].konec, 2u);
  EXPECT_EQ(r.besede[1].zacetek, 8u);
  EXPECT_EQ(r.besede[2].zacetek, 22u);
  EXPECT_EQ(r.besede[2].konec, 25u);
  r.Sprosti();
}

TEST(LTXPripraviOznake, PreparesEmptyReadingsAndFreesContinuations) {
  TOznakaBesede oznake[2];
  EXPECT_EQ(LTXPripraviOznake(oznake, 2), 0);
  // A prepared reading carries all ones as its tag id, so it cannot be taken for tag 0.
  EXPECT_EQ(oznake[1].idOznake, 0xFFFFFFFFu);
  EXPECT_EQ(oznake[1].nadaljevanje, nullptr);
  oznake[0].nadaljevanje = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, 8));
  EXPECT_EQ(LTXSprostiOznake(oznake, 2), 0);
  // The pointer is cleared along with the freed list, so the array holds no dangling address.
  EXPECT_EQ(oznake[0].nadaljevanje, nullptr);
}

}  // namespace
