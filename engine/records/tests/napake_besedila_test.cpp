/*
 * Checks the error record through a fixture that sets up a new one for each test. Dodaj passes
 * every error on with the fixture's settings, so a test changes those settings to steer the
 * filtering. Kos supplies text and word spans where the record must check a span against real
 * words or copy their capitals. The tests then read the record's arrays and counts directly, since
 * a filtered error also returns 0.
 */
#include "engine/records/napake_besedila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/lexicon/nastavitve.h"
#include "engine/records/podatki_besedila.h"

namespace {

// A chunk whose words are the blank-separated parts of the text.
struct Kos {
  // Held as a copy because Dodaj passes its characters on, and the spans are byte offsets into it.
  std::string besedilo;
  PrPodatkiBesedila podatki;

  explicit Kos(const char* t) : besedilo(t) {
    EXPECT_EQ(podatki.Vzpostavi(), 0);
    size_t i = 0;
    while (i < besedilo.size()) {
      // The last word has no blank after it, so the text's end closes it: "ena dva tri" gives the
      // spans (0,3), (4,3) and (8,3).
      const size_t konec = std::min(besedilo.find(' ', i), besedilo.size());
      podatki.zacetekBesede[podatki.steviloBesed] = static_cast<int32_t>(i);
      podatki.dolzinaBesede[podatki.steviloBesed] = static_cast<int32_t>(konec - i);
      EXPECT_EQ(podatki.DodajBesedo(), 0);
      i = konec + 1;
    }
  }
};

class NapakeBesedila : public ::testing::Test {
 protected:
  // Room for 10 summaries, 10000 bytes of suggestions and 100 errors.
  void SetUp() override { ASSERT_EQ(napake.Vzpostavi(10, 10000, 100), 0); }

  // Takes the level after the suggestion, unlike DodajNapako, so that most calls can leave it at
  // 5. Without a chunk, both text and data go in as null.
  int32_t Dodaj(int32_t koda, int32_t prva, int32_t stevilo, const char* predlog = nullptr,
                int32_t raven = 5, int32_t vrsta = 0, const Kos* kos = nullptr) {
    return napake.DodajNapako(koda, raven, prva, stevilo, vrsta, predlog, &nastavitve,
                              kos ? kos->besedilo.c_str() : nullptr, kos ? &kos->podatki : nullptr);
  }

  PrNapakeBesedila napake;
  T_LTXNASTAVITVE nastavitve;
};

}  // namespace

TEST_F(NapakeBesedila, FirstErrorAndItsSuggestionSitAtTheStart) {
  ASSERT_EQ(Dodaj(12, 3, 2, "=predlog"), 0);
  ASSERT_EQ(napake.steviloNapak, 1);
  EXPECT_EQ(napake.kodaNapake[0], 12);
  EXPECT_EQ(napake.ravenNapake[0], 5);
  EXPECT_EQ(napake.prvaBesedaNapake[0], 3);
  EXPECT_EQ(napake.steviloBesedNapake[0], 2);
  // Suggestions start at offset 1, because offset 0 stands for an error without one.
  EXPECT_EQ(napake.predlogNapake[0], 1);
  EXPECT_STREQ(napake.VrniPredlog(1), "predlog");  // one "=" dropped
  ASSERT_EQ(Dodaj(12, 5, 1, "==x"), 0);
  EXPECT_STREQ(napake.VrniPredlog(napake.predlogNapake[1]), "=x");
  ASSERT_EQ(Dodaj(12, 6, 1), 0);
  EXPECT_EQ(napake.predlogNapake[2], 0);
}

TEST_F(NapakeBesedila, ThresholdAndSwitchesFilterWithSuccess) {
  // An error at the threshold is kept, one below it is dropped.
  nastavitve.prag = 3;
  EXPECT_EQ(Dodaj(1, 0, 1, nullptr, 2), 0);
  EXPECT_EQ(napake.steviloNapak, 0);
  EXPECT_EQ(Dodaj(1, 0, 1, nullptr, 3), 0);
  EXPECT_EQ(napake.steviloNapak, 1);
  nastavitve.prag = 0;
  EXPECT_EQ(Dodaj(1, 0, 1, nullptr, 1), 0);
  EXPECT_EQ(napake.steviloNapak, 2);
  // Type 133 is the highest one accepted; 134 is refused in a later test.
  nastavitve.izkljucenaPravila[133] = 1;
  EXPECT_EQ(Dodaj(133, 0, 1), 0);
  EXPECT_EQ(napake.steviloNapak, 2);
}

TEST_F(NapakeBesedila, RepeatsOfTheSameSpanAreDroppedForSomeTypes) {
  ASSERT_EQ(Dodaj(85, 2, 1), 0);
  ASSERT_EQ(Dodaj(5, 2, 1), 0);   // 85 stands for 5 over the same words
  ASSERT_EQ(Dodaj(5, 2, 2), 0);   // other span: recorded
  ASSERT_EQ(Dodaj(5, 2, 2), 0);   // repeat: dropped
  ASSERT_EQ(Dodaj(85, 2, 2), 0);  // 85 after 5: recorded
  ASSERT_EQ(Dodaj(77, 0, 1), 0);
  ASSERT_EQ(Dodaj(77, 0, 1), 0);
  ASSERT_EQ(Dodaj(12, 0, 1), 0);
  ASSERT_EQ(Dodaj(12, 0, 1), 0);  // other types repeat freely
  // Nine calls leave six entries. Dropped are the 5 over the words of the first 85, the repeated 5
  // and the repeated 77.
  std::vector<int32_t> kode(napake.kodaNapake, napake.kodaNapake + napake.steviloNapak);
  EXPECT_EQ(kode, (std::vector<int32_t>{85, 5, 85, 77, 12, 12}));
}

TEST_F(NapakeBesedila, BadTypesAndSpansAreRefusedUnwritten) {
  Kos kos("ena dva tri");
  EXPECT_EQ(Dodaj(134, 0, 1), KODA_NAPACENPARAMETER);
  EXPECT_EQ(Dodaj(-1, 0, 1), KODA_NAPACENPARAMETER);
  EXPECT_EQ(Dodaj(1, -1, 1), KODA_NAPACENPARAMETER);
  EXPECT_EQ(Dodaj(1, 0, 0), KODA_NAPACENPARAMETER);
  EXPECT_EQ(Dodaj(1, 2, 2, "x", 5, 1, &kos), KODA_NAPACENPARAMETER);
  EXPECT_EQ(Dodaj(1, 3, 1, "x", 5, 1, &kos), KODA_NAPACENPARAMETER);
  // Start plus count would wrap in 32 bits here, so the span has to be refused without relying on
  // that sum.
  EXPECT_EQ(Dodaj(1, 0x7fffffff, 2, "x", 5, 1, &kos), KODA_NAPACENPARAMETER);
  EXPECT_EQ(napake.steviloNapak, 0);
  // Still the one reserved byte: the refused calls stored none of their suggestions.
  EXPECT_EQ(napake.dolzinaPredlogov, 1);
  // The last word alone is a valid span, as 2 + 1 just reaches the count of 3.
  EXPECT_EQ(Dodaj(1, 2, 1, "x", 5, 1, &kos), 0);
}

TEST_F(NapakeBesedila, FullSuggestionTextsRefuseTheError) {
  ASSERT_EQ(napake.Vzpostavi(2, 8, 1), 0);
  EXPECT_EQ(Dodaj(1, 0, 1, "abcdef"), -1);  // 1 + 7 is not below 8
  EXPECT_EQ(napake.steviloNapak, 0);
  // Five letters and the closing 0 take 6 bytes, and 1 + 6 = 7 is below 8; this is the length of 7
  // checked further down.
  EXPECT_EQ(Dodaj(1, 0, 1, "abcde"), 0);
  EXPECT_EQ(napake.steviloNapak, 1);
  EXPECT_EQ(Dodaj(1, 0, 1, "a"), -1);
  EXPECT_EQ(napake.steviloNapak, 1);
  EXPECT_EQ(napake.dolzinaPredlogov, 7);
  // Errors grow past their capacity of 1; summaries never grow.
  EXPECT_EQ(Dodaj(1, 1, 1), 0);
  EXPECT_EQ(napake.kapacitetaNapak, 101);
  EXPECT_EQ(napake.DodajPovzetekStavka(0, 1), 0);
  EXPECT_EQ(napake.DodajPovzetekStavka(1, 1), 0);
  EXPECT_EQ(napake.DodajPovzetekStavka(2, 0), -1);
  EXPECT_EQ(napake.steviloPovzetkov, 2);
  EXPECT_EQ(napake.steviloNapakPovzetka[1], 1);
}

TEST_F(NapakeBesedila, ReplacementOfKindOneFollowsTheCapitalsOfTheWords) {
  struct Primer {
    const char* besedilo;
    int32_t prva, stevilo, vrsta;
    const char* predlog;
    const char* pricakovano;
  };
  // An entity letter is raised by its own capital, as "&scaron;" to "&Scaron;", while "&euro;"
  // stays as it is and the letter after it is raised. Full capitals need every word of the span in
  // capitals: "EU Komisija" raises just the first letter.
  const Primer primeri[] = {
      {"HISA je", 0, 1, 1, "hi&scaron;a", "HI&Scaron;A"},
      {"Hisa je", 0, 1, 1, "hi&scaron;a", "Hi&scaron;a"},
      {"A je", 0, 1, 1, "ab", "Ab"},  // a single capital raises one letter
      {"&Ccaron;E je", 0, 1, 1, "&ccaron;e", "&Ccaron;E"},
      {"EUR je", 0, 1, 1, "&euro; x", "&euro; X"},
      {"EU KOMISIJA", 0, 2, 1, "eu komisija", "EU KOMISIJA"},
      {"EU Komisija", 0, 2, 1, "eu komisija", "Eu komisija"},
      {"HISA je", 0, 1, 2, "hisa", "hisa"},      // other kinds keep the suggestion
      {"to Ne", 1, 1, 1, "a Ne", "a Ne"},        // joins onto the word before
      {"to Ne", 1, 1, 1, "a ne", "A ne"},
      {"Ne to", 0, 1, 1, "a Ne", "A Ne"},
      {"hisa je", 0, 1, 1, "&scaron;", "&scaron;"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(std::string(p.besedilo) + " / " + p.predlog);
    Kos kos(p.besedilo);
    // Empties the record for each row, so that index 0 is this row's error.
    ASSERT_EQ(napake.Vzpostavi(10, 10000, 100), 0);
    ASSERT_EQ(Dodaj(3, p.prva, p.stevilo, p.predlog, 5, p.vrsta, &kos), 0);
    EXPECT_STREQ(napake.VrniPredlog(napake.predlogNapake[0]), p.pricakovano);
  }
}
