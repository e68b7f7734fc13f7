// The valency records of the real Slovenian lexicon (data/sl/valency.txt,
// compiled by tools/lexdata/import.sh): verbs return their records with the
// slots that the clause grammar reads, every verb of the list has one, the
// first parts of paired conjunctions name their second parts; and how many
// of the analyser's lemma patterns (TabelaLemSL, the weighted lemmas) the
// data file resolves.
// The lexicon folder comes from TAVRIN_SL_LEXICON; without it the tests skip.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirke_parov.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/podatki_sl.h"
#include "tests/support/realni_leksikon.h"

namespace {

// What the data file resolves today (LemmaPatternsResolve).
constexpr int kTabelaRazresenih = 49;
constexpr int kUtezenihRazresenih = 138;

std::filesystem::path Seznam() { return PodatkiSl("valency.txt"); }

// One slot as role|kind|flags|word, the word as its entry text ("-" none).
struct Mesto {
  int vloga, vrsta;
  int32_t zastavice;
  std::string beseda;
  bool operator==(const Mesto& o) const {
    return vloga == o.vloga && vrsta == o.vrsta && zastavice == o.zastavice && beseda == o.beseda;
  }
};

std::ostream& operator<<(std::ostream& o, const Mesto& m) {
  return o << m.vloga << "|" << m.vrsta << "|0x" << std::hex << m.zastavice << std::dec << "|" << m.beseda;
}

class VezaveSL : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { leksikon.Nalozi(); }
  static void TearDownTestSuite() { leksikon.Sprosti(); }

  void SetUp() override {
    if (!leksikon.Nastavljen()) GTEST_SKIP() << "TAVRIN_SL_LEXICON is not set";
    ASSERT_TRUE(leksikon.Nalozen()) << "the lexicon does not load";
    zbirka = std::make_unique<PrZbirka2SLSL>(leksikon.Nastavitve());
    ASSERT_EQ(zbirka->stanje, 0);
  }

  // The entry id of an entry text (UTF-8, without the tag part's '*'), 0
  // when the lexicon has none.
  int32_t Geslo(const std::string& besedilo) {
    int32_t id = 0, oznaka = -1;
    const std::string vzorec = Utf8VEntitete(besedilo) + "*";
    return zbirka->NajdiGesloPoVzorcu(vzorec.c_str(), &id, &oznaka) == 0 ? id : 0;
  }

  std::string Besedilo(int32_t id) {
    if (id == 0) return "-";
    char b[256] = {};
    zbirka->VrniBesediloGesla(id, b, sizeof b, "", 0);
    return b;
  }

  // The record of an entry; false when it has none.
  bool Vezave(const std::string& geslo, T_VEZAVEGESLA* v, std::vector<Mesto>* mesta = nullptr) {
    const int32_t id = Geslo(geslo);
    EXPECT_NE(id, 0) << geslo;
    *v = T_VEZAVEGESLA{};
    if (zbirka->VrniVezaveGesla(id, v) < 0) return false;
    EXPECT_EQ(v->drugaVrednost, id) << geslo << ": the record names its own entry";
    if (mesta) {
      mesta->clear();
      for (int32_t k = 0; k < v->steviloMest && k < 10; ++k)
        mesta->push_back({v->vloge[k], v->vrste[k], v->zastaviceMest[k], Besedilo(v->idBesede[k])});
    }
    return true;
  }

  static testna::RealniLeksikon leksikon;
  std::unique_ptr<PrZbirka2SLSL> zbirka;
};

testna::RealniLeksikon VezaveSL::leksikon;

TEST_F(VezaveSL, VerbsReturnTheirSlots) {
  struct Primer {
    const char* geslo;
    int32_t okvir;
    std::vector<Mesto> mesta;
  };
  const std::vector<Primer> primeri = {
      // Dative, a prepositional object with its two prepositions, infinitive.
      {"pomagati+G", 0x0,
       {{1, 1, 0, "-"}, {3, 4, 0x1, "-"}, {4, 9, 0x1, "-"}, {4, 13, 0x1, "pri (m)+D"}, {4, 13, 0x1, "z (o)+D"},
        {6, 14, 0x1, "-"}}},
      // Always reflexive, genitive object, a "da" clause or infinitive.
      {"bati+G", 0x28, {{1, 1, 0, "-"}, {2, 3, 0x1, "-"}, {7, 30, 0x1, "-"}, {6, 14, 0x1, "-"}}},
      // A verb of saying: speaker and addressee.
      {"reči+G", 0x20, {{1, 1, 0x1000000, "-"}, {2, 28, 0x1, "-"}, {3, 4, 0x2000001, "-"}}},
      // An object and then a question clause.
      {"vprašati+G", 0x20,
       {{1, 1, 0, "-"}, {2, 5, 0x1, "-"}, {7, 39, 0x1, "-"}, {4, 9, 0x1, "-"}, {4, 13, 0x1, "za (t)+D"}}},
      {"nameravati+G", 0x0, {{1, 1, 0, "-"}, {6, 14, 0, "-"}}},
      {"zapomniti+G", 0x30, {{1, 1, 0, "-"}, {2, 5, 0x1, "-"}, {7, 30, 0x1, "-"}}},
      // An obligatory prepositional object.
      {"nanašati+G", 0x8, {{1, 1, 0, "-"}, {4, 9, 0, "-"}, {4, 13, 0x1, "na (t)+D"}}},
      {"obstajati+G", 0x0, {{1, 1, 0, "-"}}},
      // A copula: an optional predicative, an optional infinitive ("treba
      // je vedeti") and an optional dative that only a personal pronoun
      // fills (flag 0x2: "težko mu je").
      {"biti+G", 0x0, {{1, 1, 0, "-"}, {2, 2, 0x1, "-"}, {6, 14, 0x1, "-"}, {3, 4, 0x3, "-"}}},
  };
  for (const Primer& p : primeri) {
    T_VEZAVEGESLA v;
    std::vector<Mesto> mesta;
    ASSERT_TRUE(Vezave(p.geslo, &v, &mesta)) << p.geslo;
    EXPECT_EQ(v.zastavice, p.okvir) << p.geslo;
    EXPECT_EQ(mesta, p.mesta) << p.geslo;
  }
  // Not listed: no record, so the clause grammar uses its defaults.
  T_VEZAVEGESLA v;
  EXPECT_FALSE(Vezave("plavati+G", &v));
  EXPECT_FALSE(Vezave("miza+S", &v));
}

TEST_F(VezaveSL, PairedConjunctionsNameTheirSecondPart) {
  for (const auto& [prvi, drugi] : std::vector<std::pair<std::string, std::string>>{
           {"niti (niti)+V", "niti (niti)+V"},
           {"bodisi (bodisi)+V", "bodisi (bodisi)+V"},
           {"ali (pa)+V", "pa (ali)+V"},
           {"čim (tem)+V", "tem (čim)+V"}}) {
    T_VEZAVEGESLA v;
    std::vector<Mesto> mesta;
    ASSERT_TRUE(Vezave(prvi, &v, &mesta)) << prvi;
    EXPECT_EQ(mesta, (std::vector<Mesto>{{0, 37, 0, Utf8VEntitete(drugi)}})) << prvi;
  }
}

// Every verb of our list has its record in the data file: the import passed
// the list to the compiler, and no record went to another entry.
TEST_F(VezaveSL, EveryListedVerbHasItsRecord) {
  std::ifstream f(Seznam());
  ASSERT_TRUE(f) << Seznam();
  int glagolov = 0;
  std::string brez;
  for (std::string vrstica; std::getline(f, vrstica);) {
    vrstica = vrstica.substr(0, vrstica.find('#'));
    std::istringstream s(vrstica);
    std::string lema;
    if (!(s >> lema) || lema == "pair:") continue;
    std::string naprej;
    if (s >> naprej && naprej[0] == '(') lema += " " + naprej;
    T_VEZAVEGESLA v;
    if (!Vezave(lema + "+G", &v)) brez += " " + lema;
    ++glagolov;
  }
  EXPECT_GE(glagolov, 300);
  EXPECT_EQ(brez, "") << "listed verbs without a record: run tools/lexdata/import.sh";
}

// How many of the analyser's lemma patterns name an entry of the data file.
// The figures are printed; the floors are what the data resolves today, so
// a change of lemma spelling that loses patterns shows here.
// A usage of data/sl/usage.txt: the verb's sense entry carries the
// advised-against frame and names the verb's entry; its readings name a
// description whose one lemma is the derived lemma with the correct frame,
// numbered as the sense's, based on the verb's lemma.
TEST_F(VezaveSL, UsagesHaveTheirSenseAndCorrectFrame) {
  const int32_t glagol = Geslo("seznaniti+G"), smisel = Geslo("seznaniti (o)+G");
  ASSERT_NE(glagol, 0);
  ASSERT_NE(smisel, 0);
  auto mesta = [&](const T_VEZAVEGESLA& v) {
    std::vector<Mesto> m;
    for (int32_t k = 0; k < v.steviloMest && k < 10; ++k)
      m.push_back({v.vloge[k], v.vrste[k], v.zastaviceMest[k], Besedilo(v.idBesede[k])});
    return m;
  };
  T_VEZAVEGESLA o{};
  ASSERT_EQ(zbirka->VrniVezaveGesla(smisel, &o), 0);
  EXPECT_EQ(o.drugaVrednost, glagol);
  EXPECT_EQ(mesta(o), (std::vector<Mesto>{{1, 1, 0, "-"}, {2, 5, 0, "-"}, {4, 9, 0, "-"}, {4, 13, 0x1, "o (m)+D"}}));

  TOznakaBesede branja[64];
  const int32_t n = zbirka->NajdiBesedo("seznanil", branja, 64, 0, 0);
  int32_t opis = 0;
  bool svojePrej = false;
  for (int32_t k = 0; k < n && opis == 0; ++k) {
    svojePrej = svojePrej || branja[k].idGesla == glagol;
    if (branja[k].idGesla == smisel) opis = branja[k].opisi[0];
  }
  ASSERT_NE(opis, 0) << "the sense's reading names its description";
  EXPECT_TRUE(svojePrej) << "the verb's own reading comes first";
  EXPECT_TRUE(std::string(zbirka->VrniBesediloOpisa(opis)).find("{1:0:0}") != std::string::npos);
  int32_t leme[4] = {};
  ASSERT_EQ(zbirka->VrniLemeOpisa(opis, leme, 4), 1);
  T_VEZAVEGESLA l{};
  ASSERT_EQ(zbirka->VrniVezaveLeme(leme[0], &l), 0);
  EXPECT_EQ(l.drugaVrednost, zbirka->VrniLemoGesla(static_cast<uint32_t>(glagol)));
  EXPECT_EQ(mesta(l), (std::vector<Mesto>{{1, 1, 0, "-"}, {2, 5, 0, "-"}, {4, 9, 0, "-"}, {4, 13, 0x1, "z (o)+D"}}));
}

TEST_F(VezaveSL, LemmaPatternsResolve) {
  auto razresi = [&](const char* vzorec) {
    int32_t id = 0, oznaka = -1;
    if (vzorec[0] == '+') ++vzorec;
    return zbirka->NajdiGesloPoVzorcu(vzorec, &id, &oznaka) == 0 && id != 0;
  };
  int tabela = 0;
  std::string manjka;
  for (int32_t i = 0; i < STEVILO_LEM_SL; ++i) {
    if (razresi(kVzorciLemSL[i])) ++tabela;
    else manjka += std::string(" ") + std::to_string(i) + ":" + kVzorciLemSL[i];
  }
  int utezenih = 0;
  std::string manjkaUtezenih;
  for (int32_t i = 0; i < kSteviloUtezenihLemSL; ++i) {
    if (razresi(kUtezeneLemeSL[i])) ++utezenih;
    else if (i == 0 || std::string(kUtezeneLemeSL[i]) != kUtezeneLemeSL[i - 1])
      manjkaUtezenih += std::string(" ") + kUtezeneLemeSL[i];
  }
  std::cout << "TabelaLemSL: " << tabela << " of " << STEVILO_LEM_SL << " resolve; not:" << manjka << "\n"
            << "weighted lemmas: " << utezenih << " of " << kSteviloUtezenihLemSL << " entries resolve; not:"
            << manjkaUtezenih << "\n";
  EXPECT_GE(tabela, kTabelaRazresenih);
  EXPECT_GE(utezenih, kUtezenihRazresenih);
}

}  // namespace
