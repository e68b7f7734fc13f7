// The readings guessed from a word's shape: which table a word takes (a
// name inside the sentence, a common word, both at the sentence start),
// which row its ending selects, the words that get nothing, and the bounds.
#include "engine/tagger/ugibanje_oblike.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using ugibanje_oblike::Ugibanje;

// The guesses (the word in entity text) as their tags without the trailing '-' and the mark,
// blank-separated; every tag must be 19 letters with 'x' at position 18.
std::string Ugibanja(const char* beseda, bool zacetek, int32_t najvec = ugibanje_oblike::NAJVEC_UGIBANJ) {
  Ugibanje u[ugibanje_oblike::NAJVEC_UGIBANJ + 1];
  std::memset(u, 'Z', sizeof u);
  const int32_t n = ugibanje_oblike::Ugibaj(beseda, zacetek, u, najvec);
  EXPECT_LE(n, najvec);
  EXPECT_EQ(u[n].oznaka[0], 'Z') << "written past the guesses";
  std::string s;
  for (int32_t i = 0; i < n; ++i) {
    EXPECT_EQ(std::strlen(u[i].oznaka), 19u) << beseda;
    EXPECT_EQ(u[i].oznaka[18], 'x') << beseda;
    std::string t(u[i].oznaka, 18);
    t.erase(t.find_last_not_of('-') + 1);
    s += (s.empty() ? "" : " ") + t;
  }
  return s;
}

TEST(UgibanjeOblike, NameInsideASentenceTakesItsCaseFromTheEnding) {
  struct Primer {
    const char* beseda;
    const char* ugibanja;
  } primeri[] = {
      {"Brklja&ccaron;a", "Smmer---e Smmet--de Smzei---e"},  // genitive, animate accusative, feminine
      {"Korbarjem", "Smmeo---e Smmei---e"},                // instrumental (or a name in -em)
      {"Gruntarju", "Smmed---e Smmem---e Smmei---e"},
      {"Malcar", "Smmei---e Smmet--ne"},                   // a bare stem: nominative
      {"&Scaron;malcarjem", "Smmeo---e Smmei---e"},        // a capital entity
      {"O'Brien", "Smmei---e Smmet--ne"},                  // an apostrophe inside a name
  };
  for (const Primer& p : primeri) EXPECT_EQ(Ugibanja(p.beseda, false), p.ugibanja) << p.beseda;
}

TEST(UgibanjeOblike, CommonWordTakesTheClassesOfItsEnding) {
  struct Primer {
    const char* beseda;
    const char* ugibanja;
  } primeri[] = {
      {"brunkati", "Gpn"},
      {"brunkajo", "Gppstm--n"},
      {"brunka&scaron;", "Gppsde--n"},
      {"brunkal", "Gpdr-emt Somei---e Somet--ne"},
      {"brunkala", "Gpdr-ezt Gpdr-mst Gpdr-dmt Somer---e Sozei---e"},
      {"grumpastega", "Pkomer Pkomet--d Pkoser"},
      {"grumpom", "Someo---e Sommd---m"},
      {"nemalokrat", "Rno"},
      {"grumpu", "Somed---e Somem---e"},
      {"grump", "Somei---e Somet--ne Pkomein"},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Ugibanja(p.beseda, false), p.ugibanja) << p.beseda;
}

TEST(UgibanjeOblike, CapitalAtTheSentenceStartIsANameOrACommonWord) {
  EXPECT_EQ(Ugibanja("Brunkal", true), "Smmei---e Gpdr-emt Somei---e Somet--ne");
  EXPECT_EQ(Ugibanja("Brunkal", false), "Smmei---e Smmet--ne");
}

TEST(UgibanjeOblike, EndingNeedsAStemOfTwoCharacters) {
  // "ati" is the whole word but the stem: "bati" is too short for the
  // infinitive row and falls to the last letter.
  EXPECT_EQ(Ugibanja("bati", false), "Sommi---m Sozed---e Sozem---e Pkommi Pkomeid Gppste--n");
  EXPECT_EQ(Ugibanja("zbati", false), "Gpn");
}

TEST(UgibanjeOblike, WordsThatAreNotGuessed) {
  for (const char* beseda : {"", "ab", "&scaron;a", "KBM", "NATO", "abc1", "e-po&scaron;ta", "itd.", "'abc"})
    EXPECT_EQ(Ugibanja(beseda, false), "") << beseda;
  Ugibanje u[1];
  EXPECT_EQ(ugibanje_oblike::Ugibaj(nullptr, false, u, 1), 0);
  EXPECT_EQ(ugibanje_oblike::Ugibaj("grump", false, nullptr, 1), 0);
}

TEST(UgibanjeOblike, StopsAtTheRoomGiven) {
  EXPECT_EQ(Ugibanja("brunkala", false, 2), "Gpdr-ezt Gpdr-mst");
  EXPECT_EQ(Ugibanja("Brunkal", true, 1), "Smmei---e");
  EXPECT_EQ(Ugibanja("grump", false, 0), "");
}

}  // namespace
