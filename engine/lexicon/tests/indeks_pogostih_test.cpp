/*
 * Holds the frequent-word index to the answer of a plain search over the same list, for each
 * language that has one. The plain search borrows the index class's own match rule, so the
 * comparison tests the lookup and would not notice a wrong rule. The tests with fixed words and
 * positions cover the rule itself.
 */
#include "engine/lexicon/indeks_pogostih.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/lexicon/pogoste_besede.h"
#include "engine/lexicon/zbirka.h"

namespace {

// The answer of a plain pass over the list: the first entry that matches.
int32_t PrviPrehod(const char* const* seznam, const char* beseda) {
  // Going up from 0 lets the lowest position win, which is the answer wanted for repeated entries.
  for (uint32_t i = 0; i < STEVILO_POGOSTIH; ++i) {
    if (RIndeksPogostih::Ustreza(beseda, seznam[i])) return int32_t(i);
  }
  return -1;
}

// Each list word and its case variants, cut and lengthened, with a byte that
// is an entry's character minus 32 in either of the first two places.
std::vector<std::string> Variante(const char* const* seznam) {
  std::vector<std::string> izhod = {"", "x", "&", "&Scaron;e", "&SCARON;E", "&scaron;E", "sTA", "Ve&Ccaron;",
                                    "\xC4\x8D", "verylongwordthatisinnolistatall"};
  for (uint32_t i = 0; i < STEVILO_POGOSTIH; ++i) {
    const std::string w = seznam[i];
    std::string velike = w, prva = w;
    // `toupper` takes only values of an unsigned char, so a negative `char` must be cast first.
    for (char& c : velike) c = char(std::toupper(static_cast<unsigned char>(c)));
    prva[0] = char(std::toupper(static_cast<unsigned char>(prva[0])));
    izhod.insert(izhod.end(), {w, velike, prva, w + "a", w.substr(0, w.size() - 1)});
    for (size_t k = 0; k < 2 && k < w.size(); ++k) {
      std::string v = w;
      // For a small letter this gives the capital: 'a' (97) becomes 'A' (65). For the '&' of an
      // entity (38) it gives byte 6, which is no letter, and the index must treat it as the plain
      // search does.
      v[k] = char(v[k] - 32);
      izhod.push_back(v);
    }
  }
  return izhod;
}

TEST(IndeksPogostih, AgreesWithAPassOverEveryList) {
  for (int32_t jezik : {KODA_SL, KODA_EN, KODA_DE, KODA_SQ, KODA_FR, KODA_HR}) {
    const char* const* seznam = VrniPogosteBesede(jezik);
    if (seznam == nullptr) continue;
    RIndeksPogostih indeks;
    indeks.Zgradi(seznam, STEVILO_POGOSTIH);
    for (const std::string& beseda : Variante(seznam)) {
      EXPECT_EQ(indeks.Najdi(beseda.c_str()), PrviPrehod(seznam, beseda.c_str())) << jezik << " " << beseda;
    }
  }
}

TEST(IndeksPogostih, CaseAndCaronVariantsOfTheSlovenianList) {
  RIndeksPogostih indeks;
  indeks.Zgradi(VrniPogosteBesede(KODA_SL), STEVILO_POGOSTIH);
  struct Primer {
    const char* beseda;
    int32_t polozaj;
  } const kPrimeri[] = {
      {"je", 0},           {"JE", 0},         {"Je", 0},          {"jE", 0},         {"&scaron;e", 18},
      {"&Scaron;e", 18},   {"&SCARON;E", 18}, {"ve&ccaron;", 55}, {"VE&CCARON;", 55}, {"&ccaron;len", 98},
      {"&Ccaron;len", 98}, {"se", 3},         {"&scaron;", -1},   {"jee", -1},       {"hi&scaron;a", -1},
      {"", -1},
  };
  // "se" at 3 and "&scaron;e" at 18 are separate entries: case is ignored, the caron is not.
  for (const Primer& p : kPrimeri) EXPECT_EQ(indeks.Najdi(p.beseda), p.polozaj) << p.beseda;
}

TEST(IndeksPogostih, RepeatedEntriesAnswerTheFirstAndNoListAnswersNone) {
  // The placeholder lists repeat one word in every place.
  RIndeksPogostih indeks;
  indeks.Zgradi(VrniPogosteBesede(KODA_FR), STEVILO_POGOSTIH);
  EXPECT_EQ(indeks.Najdi("est"), 0);
  EXPECT_EQ(indeks.Najdi("EST"), 0);
  RIndeksPogostih prazen;
  // An index never built and one built from null both answer -1.
  EXPECT_EQ(prazen.Najdi("je"), -1);
  prazen.Zgradi(nullptr, STEVILO_POGOSTIH);
  EXPECT_EQ(prazen.Najdi("je"), -1);
}

}  // namespace
