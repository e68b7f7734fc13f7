// Punctuation and spacing over the raw text, with the frame around them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

// One reported error as these tests compare it. The level is not kept, so a change of level alone
// does not fail a test here.
struct Napaka {
  int32_t koda, prva, stevilo, vrsta;
  std::string predlog;
  bool operator==(const Napaka& o) const {
    return std::tie(koda, prva, stevilo, vrsta, predlog) == std::tie(o.koda, o.prva, o.stevilo, o.vrsta, o.predlog);
  }
};

// GoogleTest finds this by its name and the argument's type when a comparison fails; without it
// the struct would be printed as raw bytes.
void PrintTo(const Napaka& n, std::ostream* os) {
  *os << "{" << n.koda << ", " << n.prva << ", " << n.stevilo << ", " << n.vrsta << ", \"" << n.predlog << "\"}";
}

// Gathers the parallel arrays of the error list into one value per index. The order of the list is
// kept, so an expected vector also fixes the order in which errors are reported.
std::vector<Napaka> Napake(const PrNapakeBesedila& n) {
  std::vector<Napaka> v;
  for (int32_t i = 0; i < n.steviloNapak; ++i)
    v.push_back({n.kodaNapake[i], n.prvaBesedaNapake[i], n.steviloBesedNapake[i], n.vrstaZamenjave[i],
                 n.VrniPredlog(n.predlogNapake[i])});
  return v;
}

std::vector<Napaka> Preveri(TestnaZbirka& zbirka, const std::string& besedilo,
                            const std::vector<TestniZeton>& zetoni) {
  auto analiza = Zgradi(zbirka, besedilo, {zetoni});
  EXPECT_NE(analiza, nullptr) << besedilo;
  // EXPECT_NE does not stop the function, so a missing analysis must be turned away here before it
  // is dereferenced.
  if (!analiza) return {};
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  return Napake(napake);
}

// For texts whose words need no particular readings: the tokens come from the text itself, and a
// new lexicon is made for the call.
std::vector<Napaka> Preveri(const std::string& besedilo) {
  TestnaZbirka zbirka;
  return Preveri(zbirka, besedilo, Zetoni(besedilo));
}

TEST(Locila, SpacingAroundPunctuation) {
  struct Primer {
    const char* besedilo;
    std::vector<Napaka> napake;
  };
  // Word indexes count punctuation too: in "Pridi ,prosim" the comma is word 1 and carries both
  // the missing space after it (7) and the extra one before it (8). A single record 20 over the
  // whole sentence means that no rule found anything, as with the six tokens of "Rezultat je 2 :
  // 1.".
  const Primer primeri[] = {
      {"Pridi,prosim.", {{7, 1, 1, 11, ""}}},
      {"Pridi ,prosim", {{7, 1, 1, 11, ""}, {8, 1, 1, 10, ""}}},
      {"Rezultat je 2 : 1.", {{20, 0, 6, 0, ""}}},
      {"Pozor : danes", {{8, 1, 1, 10, ""}}},
      {"Beseda(opomba)", {{34, 1, 1, 9, ""}}},
      {"( opomba)", {{33, 0, 1, 12, ""}}},
      {"npr.tudi", {{7, 0, 1, 11, ""}}},
      {"In..", {{88, 1, 1, 1, "."}}},
      {"In....", {{130, 1, 1, 1, "..."}}},
      {"To je 50% vseh.", {{34, 3, 1, 9, ""}}},
      {"Ne vem...kdaj", {{7, 2, 1, 11, ""}, {34, 2, 1, 9, ""}}},
      {"Kruh,.", {{90, 1, 1, 2, ""}}},
      {"Kruh,, mleko", {{121, 2, 1, 2, ""}}},
      {"Danes  je lepo.", {{87, 0, 1, 14, ""}}},
      {"Danes   je lepo.", {{20, 0, 4, 0, ""}}},
      // Inside a cell range, a time or a code name no space is missing;
      // between two words it is.
      {"Obseg A1:E10 je", {{20, 0, 5, 0, ""}}},
      {"Ob HH:MM pridem", {{20, 0, 5, 0, ""}}},
      {"Vrednosti 7;9;11 so", {{20, 0, 7, 0, ""}}},
      {"Konec:naprej", {{7, 1, 1, 11, ""}}},
      {"Ob HH:mm pridem", {{7, 2, 1, 11, ""}}},
      // A bracketed part of a word; a bracket closing more than a word
      // lacks the space.
      {"Vključno s (pod)polji.", {{20, 0, 7, 0, ""}}},
      {"Glej (to stran)nato.", {{7, 4, 1, 11, ""}}},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(p.besedilo), p.napake) << p.besedilo;
}

// A point run into a word the lexicon does not know, small letter first,
// is inside the name of a file or an address; run into a known word, or
// into a single letter ("t.j."), it lacks a space.
TEST(Locila, FileNamesAndAddresses) {
  TestnaZbirka zbirka;
  const TestniZeton odprite{"Odprite", {{1, "Gpvsdm"}}};
  auto zeton = [](const char* t) { return TestniZeton{t, {{1, "Somei"}}}; };
  const TestniZeton neznana{"xml", {}};
  EXPECT_EQ(Preveri(zbirka, "Odprite settings.xml", {odprite, zeton("settings."), neznana}),
            (std::vector<Napaka>{{21, 2, 1, 0, ""}}));
  // Having a reading does not by itself bring the spacing error: "xml" tagged Sdmei leaves just
  // the sentence record 20, while "po" tagged Somei in the next case gives 7.
  EXPECT_EQ(Preveri(zbirka, "Odprite pod.xml", {odprite, zeton("pod."), TestniZeton{"xml", {{1, "Sdmei"}}}}),
            (std::vector<Napaka>{{20, 0, 3, 0, ""}}));
  EXPECT_EQ(Preveri(zbirka, "Odprite je.po", {odprite, zeton("je."), zeton("po")}),
            (std::vector<Napaka>{{7, 1, 1, 11, ""}}));
  // The unknown word 2 is listed before the spacing error on word 1, so the list is not sorted by
  // word.
  EXPECT_EQ(Preveri(zbirka, "Odprite t.j.", {odprite, zeton("t."), TestniZeton{"j.", {}}}),
            (std::vector<Napaka>{{21, 2, 1, 0, ""}, {7, 1, 1, 11, ""}}));
  EXPECT_EQ(Preveri(zbirka, "Odprite settings.Xml", {odprite, zeton("settings."), TestniZeton{"Xml", {}}}),
            (std::vector<Napaka>{{21, 2, 1, 0, ""}, {7, 1, 1, 11, ""}}));
}

TEST(Locila, OrderOfClitics) {
  // The record starts at the first clitic, not at the conjunction: words 1 to 3, "se naj bi", are
  // replaced together by "naj bi se".
  EXPECT_EQ(Preveri("da se naj bi vrnil"), (std::vector<Napaka>{{119, 1, 3, 1, "naj bi se"}}));
  EXPECT_EQ(Preveri("ker se bi bal"), (std::vector<Napaka>{{119, 1, 2, 1, "bi se"}}));
  EXPECT_EQ(Preveri("ko jih se boji"), (std::vector<Napaka>{{119, 1, 2, 1, "se jih"}}));
  // A comma between the clitics breaks the cluster.
  EXPECT_EQ(Preveri("se, bi"), (std::vector<Napaka>{{20, 0, 3, 0, ""}}));
  // The comma is wanted before "da", which is word 6 because the comma after "je" counts as word
  // 2.
  EXPECT_EQ(Preveri("Prišel je, in sicer tako da je zamudil."),
            (std::vector<Napaka>{{5, 6, 1, 5, ""}}));
}

TEST(Locila, UnitsAfterNumbers) {
  TestnaZbirka zbirka;
  auto enota = [](const char* stevilo, const char* enota) {
    return std::vector<TestniZeton>{{stevilo, {{1, "Kg---a"}}}, {enota, {{2, "Sq"}}}};
  };
  // The three spellings of "10 kg" share the same two tokens, so the rule must look at the raw
  // text between them: nothing gives 65, a plain space 127, and "&nbsp;" is accepted. The degree
  // sign is the other way round, with a space giving 66.
  EXPECT_EQ(Preveri(zbirka, "10kg", enota("10", "kg")), (std::vector<Napaka>{{65, 1, 1, 9, ""}}));
  EXPECT_EQ(Preveri(zbirka, "10 kg", enota("10", "kg")), (std::vector<Napaka>{{127, 1, 1, 16, ""}}));
  EXPECT_EQ(Preveri(zbirka, "10&nbsp;kg", enota("10", "kg")), (std::vector<Napaka>{{20, 0, 2, 0, ""}}));
  EXPECT_EQ(Preveri(zbirka, "90 &deg;", enota("90", "&deg;")), (std::vector<Napaka>{{66, 1, 1, 10, ""}}));
  EXPECT_EQ(Preveri(zbirka, "90&deg;", enota("90", "&deg;")), (std::vector<Napaka>{{20, 0, 2, 0, ""}}));
  // A number written in words takes no unit rule.
  EXPECT_EQ(Preveri(zbirka, "deset kg", {{"deset", {{1, "Kg---b"}}}, {"kg", {{2, "Sq"}}}}),
            (std::vector<Napaka>{{20, 0, 2, 0, ""}}));
}

TEST(Locila, KoliWrittenTogether) {
  TestnaZbirka zbirka;
  zbirka.Vzorec("kdorkoli+Z*", 40);
  zbirka.Vzorec("kdor koli+Z*", 41);
  zbirka.Oblika(41, "Zo-mer", "kdor koli");
  const std::vector<TestniZeton> zetoni = {{"Pridi", {{1, "Gg"}}}, {"kdorkoli", {{40, "Zo-mer"}}}};
  // The suggestion is the form registered for id 41 under the same tag, Zo-mer, that the word has
  // under id 40.
  EXPECT_EQ(Preveri(zbirka, "Pridi kdorkoli", zetoni), (std::vector<Napaka>{{126, 1, 1, 1, "kdor koli"}}));
  // The same patterns and form are registered again, so the language code is what makes the
  // difference in the result.
  TestnaZbirka angleska(KODA_EN);
  angleska.Vzorec("kdorkoli+Z*", 40);
  angleska.Vzorec("kdor koli+Z*", 41);
  angleska.Oblika(41, "Zo-mer", "kdor koli");
  EXPECT_EQ(Preveri(angleska, "Pridi kdorkoli", zetoni), (std::vector<Napaka>{{20, 0, 2, 0, ""}}));
}

}  // namespace
