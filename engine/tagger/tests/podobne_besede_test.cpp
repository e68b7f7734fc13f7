#include "engine/tagger/podobne_besede.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Podobne(const char* beseda, int32_t jezik, int32_t nacin) {
  PrSeznamPodobnihBesed s;
  EXPECT_EQ(s.Ustvari(beseda, jezik, nacin), 0);
  std::vector<std::string> v;
  for (const char* k = s.podobneBesede; *k; k += std::strlen(k) + 1) v.emplace_back(k);
  return v;
}

using V = std::vector<std::string>;

TEST(PodobneBesede, OrderOfTheSpecialSteps) {
  const V konj = Podobne("konj", 0, 0);
  ASSERT_GE(konj.size(), 4u);
  EXPECT_EQ(V(konj.begin(), konj.begin() + 4), (V{"kon", "oknj", "knoj", "kojn"}));

  const V miza = Podobne("miza", 0, 0);
  ASSERT_EQ(miza.size(), 29u);
  EXPECT_EQ(V(miza.begin(), miza.begin() + 5), (V{"imza", "mzia", "miaz", "moza", "muza"}));
  // Every candidate keeps four letters (one written as a reference).
  for (const auto& k : miza) EXPECT_TRUE(k.size() == 4u || k == "mi&zcaron;a") << k;

  const V voda = Podobne("voda", 0, 0);
  EXPECT_EQ(voda.front(), "vodda");
  EXPECT_NE(std::find(voda.begin(), voda.end(), "uoda"), voda.end());

  EXPECT_EQ(Podobne("hall", 2, 0), (V{"hal", "ahll", "hlal", "lahl", "hlla", "alhl", "lhal"}));
  EXPECT_EQ(Podobne("pos'ta", 0, 100), (V{"posata", "poseta", "posita", "posota", "posuta"}));
}

TEST(PodobneBesede, ShortWordsCaseAndEntities) {
  for (int32_t nacin : {0, 1, 3}) EXPECT_EQ(Podobne("ce", 0, nacin), (V{"&ccaron;e"}));
  EXPECT_TRUE(Podobne("xy", 0, 1).empty());
  // Capitals come out small; the word itself is never listed; letters
  // outside ASCII come out as references.
  const V v = Podobne("MIZA", 0, 1);
  EXPECT_EQ(std::find(v.begin(), v.end(), "miza"), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), "imza"), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), "mi&zcaron;a"), v.end());
  EXPECT_TRUE(Podobne(std::string(129, 'a').c_str(), 0, 1).empty());
  // German takes its own alphabet and none of the Slovenian steps.
  const V de = Podobne("hund", 1, 1);
  EXPECT_NE(std::find(de.begin(), de.end(), "h&uuml;nd"), de.end());
  const V de0 = Podobne("hund", 1, 0);
  EXPECT_EQ(std::find(de0.begin(), de0.end(), "hundd"), de0.end());
  EXPECT_EQ(std::find(de0.begin(), de0.end(), "hubd"), de0.end());
}

TEST(PodobneBesede, SecondPassOnlyForLongWordsAndBoundedLists) {
  PrSeznamPodobnihBesed s;
  const auto stevilo = [&](const char* w, int32_t nacin) {
    s.Ustvari(w, 0, nacin);
    size_t n = 0;
    for (const char* k = s.podobneBesede; *k; k += std::strlen(k) + 1) ++n;
    return n;
  };
  const size_t pet1 = stevilo("abcde", 1), pet3 = stevilo("abcde", 3);
  EXPECT_EQ(pet1, pet3);
  EXPECT_GT(stevilo("abcdef", 3), stevilo("abcdef", 1));
  // A long word in the widest mode fills the working list and stops there.
  stevilo("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop", 3);
  size_t bajtov = 0;
  for (const char* k = s.podobneBesede; *k; k += std::strlen(k) + 1) bajtov += std::strlen(k) + 1;
  EXPECT_LT(bajtov, size_t(PrSeznamPodobnihBesed::VELIKOST_PODOBNIH));
  EXPECT_EQ(s.Dodaj(std::string(PrSeznamPodobnihBesed::VELIKOST_KANDIDATOV, 'a').c_str()), -1);
}

}  // namespace

// A tagging call borrows its thread's list, which keeps whatever the last
// word left in it: the next word must come out as from a new list. A call
// inside a call gets a list of its own.
TEST(PodobneBesede, TheThreadsListLentAgainGivesWhatANewOneGives) {
  const auto sezIz = [](PrSeznamPodobnihBesed* s) {
    V v;
    for (const char* k = s->podobneBesede; *k; k += std::strlen(k) + 1) v.emplace_back(k);
    return v;
  };
  PrSeznamPodobnihBesed* nitni = nullptr;
  {
    PrPosojeniSeznamPodobnih posoja;
    nitni = posoja.Seznam();
    ASSERT_NE(nitni, nullptr);
    EXPECT_EQ(posoja.Seznam(), nitni);
    // A long word in the widest mode fills the lists and the hash table.
    ASSERT_EQ(nitni->Ustvari("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop", 0, 3), 0);
    {
      PrPosojeniSeznamPodobnih notranja;
      PrSeznamPodobnihBesed* lastni = notranja.Seznam();
      ASSERT_NE(lastni, nullptr);
      EXPECT_NE(lastni, nitni);
      ASSERT_EQ(lastni->Ustvari("miza", 0, 0), 0);
      EXPECT_EQ(sezIz(lastni), Podobne("miza", 0, 0));
    }
  }
  for (const char* beseda : {"miza", "raziskovalec", "ce"}) {
    PrPosojeniSeznamPodobnih posoja;
    ASSERT_EQ(posoja.Seznam(), nitni);
    ASSERT_EQ(nitni->Ustvari(beseda, 0, 3), 0);
    EXPECT_EQ(sezIz(nitni), Podobne(beseda, 0, 3)) << beseda;
  }
}

// A thread that ends leaves its list, with what its last word put in it, to
// the next thread that needs one: the next thread's words come out as from a
// new list, and a thread inside a call still gets a list of its own.
TEST(PodobneBesede, AnEndedThreadsListServesTheNextThread) {
  const auto sezIz = [](PrSeznamPodobnihBesed* s) {
    V v;
    for (const char* k = s->podobneBesede; *k; k += std::strlen(k) + 1) v.emplace_back(k);
    return v;
  };
  PrSeznamPodobnihBesed* prvi = nullptr;
  std::thread([&] {
    PrPosojeniSeznamPodobnih posoja;
    prvi = posoja.Seznam();
    ASSERT_NE(prvi, nullptr);
    ASSERT_EQ(prvi->Ustvari("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop", 0, 3), 0);
  }).join();
  PrSeznamPodobnihBesed* drugi = nullptr;
  V dobljeno;
  std::thread([&] {
    PrPosojeniSeznamPodobnih posoja;
    drugi = posoja.Seznam();
    ASSERT_NE(drugi, nullptr);
    ASSERT_EQ(drugi->Ustvari("raziskovalec", 0, 3), 0);
    dobljeno = sezIz(drugi);
    PrPosojeniSeznamPodobnih notranja;
    EXPECT_NE(notranja.Seznam(), drugi);
  }).join();
  EXPECT_EQ(drugi, prvi);
  EXPECT_EQ(dobljeno, Podobne("raziskovalec", 0, 3));
}
