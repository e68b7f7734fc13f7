// Proper-name candidates and the analysis-string routines.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/lastna_imena.h"
#include "engine/lexicon/zbirka.h"

namespace {

// Entry ids are indexes into a list of lemmas, tag ids into a list of tags.
class Zbirka : public PrZbirka {
 public:
  // Ids start at 1, so 0 or an id past the list gives "*". The pointer is good only until the next
  // `Lema`, which may move the strings.
  const char* VrniLemo(int32_t id, const char*, int32_t, int32_t) override {
    return id > 0 && size_t(id) <= leme.size() ? leme[size_t(id) - 1].c_str() : "*";
  }
  // Ids are 20 apart, so 40 means the third tag. The top two bits are cleared first, and an
  // unknown id gives a tag of dashes.
  const char* VrniOznako(uint32_t id) override {
    id &= 0x3FFFFFFF;
    return id / 20 < oznake.size() ? oznake[id / 20].c_str() : "-------------------";
  }
  int32_t Oznaka(std::string t) {
    // Pads a short tag to the full 19 characters, so the tests can write "Simei".
    t.resize(19, '-');
    oznake.push_back(t);
    return int32_t((oznake.size() - 1) * 20);
  }
  int32_t Lema(const std::string& l) {
    leme.push_back(l);
    return int32_t(leme.size());
  }
  std::vector<std::string> leme, oznake;
};

// A text of tokens separated by blanks, each with (lemma, tag) readings.
struct Besedilo {
  Besedilo(Zbirka& z, const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& b) {
    EXPECT_EQ(p.Vzpostavi(), 0);
    for (const auto& [beseda, branja] : b) {
      const int32_t w = p.steviloBesed;
      // The fields of token `w` are filled before `DodajBesedo` is called. The start is taken
      // before the word is appended: after "Janez " the next token starts at 6.
      p.zacetekBesede[w] = int32_t(tekst.size());
      p.dolzinaBesede[w] = int32_t(beseda.size());
      p.vrstaZetona[w] = 0;
      p.prvaOznakaBesede[w] = p.steviloOznak;
      p.steviloOznakBesede[w] = int32_t(branja.size());
      for (const auto& [lema, oznaka] : branja) {
        p.oznake[p.steviloOznak].idGesla = z.Lema(lema);
        p.oznake[p.steviloOznak].idOznake = uint32_t(z.Oznaka(oznaka));
        p.oznake[p.steviloOznak].steviloBesed = 1;
        // The reading count is advanced by hand here, so the next token's first reading falls
        // behind these.
        ++p.steviloOznak;
      }
      EXPECT_EQ(p.DodajBesedo(), 0);
      tekst += beseda + " ";
    }
  }
  PrPodatkiBesedila p;
  std::string tekst;
};

// Writes each candidate as type/words/score/source:text, so "1/4/-5/0:Janez Novak-Kranjc" has type
// 1, four tokens (the hyphen is one) and score -5.
std::vector<std::string> Kandidati(Besedilo& b, Zbirka& z, int32_t beseda, int32_t kapaciteta = 16) {
  std::vector<T_KANDIDATIMENA> k(size_t(kapaciteta) + 1);
  const int32_t n = PredlagajLastnaImena(&b.p, beseda, b.tekst.c_str(), &z, k.data(), kapaciteta);
  std::vector<std::string> izhod;
  for (int32_t i = 0; i < n; ++i) {
    izhod.push_back(std::to_string(k[size_t(i)].vrsta) + "/" + std::to_string(k[size_t(i)].steviloBesed) + "/" +
                    std::to_string(k[size_t(i)].ocena) + "/" + std::to_string(k[size_t(i)].izvor) + ":" +
                    k[size_t(i)].besedilo);
  }
  return izhod;
}

TEST(PredlagajLastnaImena, NameCandidates) {
  Zbirka z;
  Besedilo b(z, {{"Janez", {{"Janez", "Simei"}}},
                 {"Novak", {{"Novak", "Smmei"}}},
                 {"-", {{"-", "-"}}},
                 {"Kranjc", {{"Kranjc", "Smmei-------------x"}}},
                 {"Krka", {{"Krka", "Sdzei"}}}});
  EXPECT_EQ(Kandidati(b, z, 0), (std::vector<std::string>{"1/2/0/0:Janez Novak", "1/4/-5/0:Janez Novak-Kranjc",
                                                          "1/2/-10/2:Janez Novak"}));
  // The last token: only the reading's own name.
  EXPECT_EQ(Kandidati(b, z, 4), (std::vector<std::string>{"2/1/0/0:Krka"}));
  // The capacity cuts the three candidates to one; token 5 lies just past the last of the five.
  EXPECT_EQ(Kandidati(b, z, 0, 1).size(), 1u);
  EXPECT_TRUE(Kandidati(b, z, 5).empty());
}

TEST(PredlagajLastnaImena, CompanyWordsAndExceptions) {
  Zbirka z;
  Besedilo b(z, {{"Kovin", {{"Kovin", "Sdmei"}}}, {"grupa", {{"grupa", "Sozei"}}}, {"Sava", {{"Sava", "Sozei"}}},
                 {"Al", {{"Al", "Sozei"}}}, {"Tim", {{"Tim", "Sozei"}}}});
  EXPECT_EQ(Kandidati(b, z, 0), (std::vector<std::string>{"2/1/0/0:Kovin", "1/2/-10/1:Kovin grupa"}));
  // "Al " does not continue a name; "Tim" does.
  EXPECT_TRUE(Kandidati(b, z, 2).empty());
  EXPECT_EQ(Kandidati(b, z, 3), (std::vector<std::string>{"1/2/-10/2:Al Tim"}));
}

// A sentence (paragraph entry) of clauses with analyses; `oznaceni` marks.
struct Stavki {
  explicit Stavki(const std::vector<std::string>& analize, const std::vector<int>& oznaceni = {}) {
    EXPECT_EQ(p.Vzpostavi(), 0);
    for (size_t i = 0; i < analize.size(); ++i) {
      p.prvaBesedaStavka[i] = 0;
      p.steviloBesedStavka[i] = 0;
      // An empty text is stored as 0, which stands for a clause without an analysis.
      p.analizaStavka[i] = analize[i].empty() ? 0 : p.DodajNiz(analize[i].c_str());
      p.oznakaStavka[i] = 0;
      for (int o : oznaceni) p.oznakaStavka[i] |= size_t(o) == i;
      EXPECT_EQ(p.DodajStavek(), 0);
    }
    p.prviStavekOdstavka[0] = 0;
    p.steviloStavkovOdstavka[0] = int32_t(analize.size());
    EXPECT_EQ(p.DodajOdstavek(), 0);
  }
  PrPodatkiBesedila p;
};

TEST(SestaviAnalizoPovedi, ClausesReferencesAndFailures) {
  Stavki s({"(-STS,(@1),(-LOCkx))&(-ALT)", "*abcdef(0NPx)&(1ALT)", "(-MRK)"}, {2});
  char izhod[256];
  ASSERT_EQ(SestaviAnalizoPovedi(&s.p, 0, izhod, sizeof izhod, 0, 0), 0);
  // `(@1)` is replaced by the first alternative of clause 1, without its `*abcdef` and with the
  // leading 0 turned into 'A'. With both switches at 0, only the first alternative of each clause
  // is kept and the marked clause 2 is left out.
  EXPECT_STREQ(izhod, "(-STS,(ANPx))&*abcdef(0NPx)");
  ASSERT_EQ(SestaviAnalizoPovedi(&s.p, 0, izhod, sizeof izhod, 1, 1), 0);
  EXPECT_STREQ(izhod, "(-STS,(ANPx))&(-ALT)&*abcdef(0NPx)&(1ALT)&(-MRK)");
  Stavki alternativa({"(-STS,(@1.1))", "(0A)&(1B)"});
  ASSERT_EQ(SestaviAnalizoPovedi(&alternativa.p, 0, izhod, sizeof izhod, 0, 0), 0);
  // Alternatives count from 0, so `@1.1` takes `(1B)`, and its leading 1 becomes 'B'.
  EXPECT_STREQ(izhod, "(-STS,(BB))&(0A)");
  const struct { std::vector<std::string> a; int32_t r; } kNapake[] = {
      {{"(-STS,(@5))"}, -1},              // no such clause
      {{"(-STS,(@1),(@1))", "(X)"}, -1},  // used twice
      {{"(-STS,(@1))", ""}, -1},          // no analysis
      {{"(-STS,(@1.3))", "(X)"}, -1},     // no such alternative
      {{std::string(300, 'x')}, -2},      // does not fit
  };
  for (const auto& n : kNapake) {
    Stavki t(n.a);
    EXPECT_EQ(SestaviAnalizoPovedi(&t.p, 0, izhod, sizeof izhod, 0, 0), n.r) << n.a[0];
    // A failed call must leave an empty text, not a part of the sentence or the previous result.
    EXPECT_STREQ(izhod, "");
  }
  // Clauses without an analysis are an error only when another clause refers to them.
  Stavki prazni({"", ""});
  EXPECT_EQ(SestaviAnalizoPovedi(&prazni.p, 0, izhod, sizeof izhod, 0, 0), 0);
  EXPECT_STREQ(izhod, "");
}

TEST(NormalizirajAnalizo, NormalForm) {
  const struct { const char *vhod, *izhod; } kPrimeri[] = {
      {"(-STS,(-NPx),(-VPy))", "(-STS,(-NPx),(-VPy))"},
      {"(-STS,(-CLNx),(-DOLy),(-LOCz),(-LOCk))", "(-STS,,,,(-LOCk))"},
      {"(-STS,(-JEDa),(-PFRb),(-PFRc),(-NOZd))", "(-STS,(-PFRb),(-PFRc),(-JEDa),(-OSZd))"},
      {"(-XLEa12345678901-3456{a})", "(-XLEa1234a678b01-3456{a})"},
      {"(-XLEb1234567890123456{a})", "(-XLEb1234567890123456{a})"},
      {"(-OSZ{x(priimek){0:5}})", "(-OSZ{x(priimek){0:0}})"},
      {"(-OSZ(priimek){0:5})", "(-OSZ(priimek){0:5})"},
  };
  char izhod[128];
  // The second case drops three parts but keeps their commas. In the third, the `-JED` part moves
  // behind the `-PFR` parts and `-NOZ` becomes `-OSZ`. In the fourth, the fifth and ninth
  // characters after `-XLEa` become 'a' and 'b'.
  for (const auto& p : kPrimeri) {
    EXPECT_EQ(NormalizirajAnalizo(p.vhod, izhod, sizeof izhod), 0);
    EXPECT_STREQ(izhod, p.izhod) << p.vhod;
  }
  // The result does not fit into 5 characters: the call fails and empties the buffer.
  EXPECT_EQ(NormalizirajAnalizo("(-STS,(-NPx))", izhod, 5), -1);
  EXPECT_STREQ(izhod, "");
}

}  // namespace
