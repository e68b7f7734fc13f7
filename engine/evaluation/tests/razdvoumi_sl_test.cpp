// The Slovenian reading rules: two-word and three-word rules, clause rules,
// and the case and agreement filters, each as a table of sentences with the
// readings that stay live.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;
using testna::Zeton;

// Entry ids the lemma table entries of the rules point at in these tests.
constexpr int32_t ODA = 50, LET = 42, LETATI = 44, LETETI = 45, KOTA = 29;
constexpr int32_t OPIS = 500;

// One sentence over the fake lexicon, with a Slovenian analyser on it.
using Stavek = testna::Stavek<PrAnalizaSL>;

struct Primer {
  const char* opis;
  std::vector<Zeton> zetoni;
  const char* ziva;
};

// The lemma table is process-wide: the tests point the entries they need
// at their own entry ids and put the table back afterwards. The first
// Slovenian analyser of the process fills the table, so one is built before
// the entries are set.
class RazdvoumiSL : public ::testing::Test {
 protected:
  void SetUp() override {
    testna::Zbirka prazna;
    PrAnalizaSL prvi(&prazna);
    std::memcpy(shranjena, TabelaLemSL, sizeof shranjena);
    TabelaLemSL[LEMA_ODA] = ODA;
    TabelaLemSL[LEMA_LET] = LET;
    TabelaLemSL[LEMA_LETATI] = LETATI;
    TabelaLemSL[LEMA_LETETI] = LETETI;
    TabelaLemSL[LEMA_KOTA] = KOTA;
  }
  void TearDown() override { std::memcpy(TabelaLemSL, shranjena, sizeof shranjena); }

  enum Pravila { PAR, TROJICA, STAVEK };
  // Runs the rules over every position as the pruning does, or the clause
  // rules once over the whole sentence.
  static void Preveri(const std::vector<Primer>& primeri, Pravila pravila) {
    for (const Primer& p : primeri) {
      Stavek s(p.zetoni);
      ASSERT_TRUE(s.vhod) << p.opis;
      const int32_t n = s.a->steviloBesed;
      if (pravila == PAR) {
        for (int32_t i = 0; i + 1 < n; ++i) s.a->RazdvoumiPar(i);
      } else if (pravila == TROJICA) {
        for (int32_t i = 0; i + 2 < n; ++i) s.a->RazdvoumiTrojico(i);
      } else {
        EXPECT_EQ(s.a->RazdvoumiStavek(), 0);
      }
      EXPECT_EQ(s.Ziva(), p.ziva) << p.opis;
    }
  }

  int32_t shranjena[STEVILO_LEM_SL];
};

// A number in digits as the tagger reads it: a cardinal ("Kg", with gender,
// number and case where the digits decide them) or an ordinal ("Kv").
Zeton Stevilo(const std::string& t, const char* oznaka = "Kg---a") { return B(t, {{0, oznaka}}); }

TEST_F(RazdvoumiSL, TwoWordRulesAroundNumbers) {
  Preveri(
      {
          {"5 let: not the noun let, not the dual",
           {Stevilo("5"), B("let", {{LET, "Somei"}, {7, "Sosmr---m"}, {7, "Sosdr---d"}})},
           "1 010"},
          {"dropping a lemma may empty the word", {Stevilo("5"), B("let", {{LET, "Somei"}, {LET, "Somet"}})}, "1 00"},
          {"after a numeral word", {Stevilo("pet", "Kgmmir"), B("let", {{LET, "Somei"}, {7, "Sosmr---m"}})}, "1 01"},
          {"an ordinal date before a month",
           {Stevilo("5.", "Kv---a"), B("maja", {{8, "Somdi---d"}, {8, "Somdt---d"}, {9, "Somer"}})},
           "1 001"},
          {"the month is compared exactly", {Stevilo("5.", "Kv---a"), B("Maja", {{8, "Somdi---d"}, {9, "Sizei"}})},
           "1 11"},
          {"od before a number", {B("od", {{ODA, "Sozei"}, {2, "Dper"}}), Stevilo("5")}, "01 1"},
          {"leta before a year",
           {B("leta", {{LET, "Somer"}, {LETATI, "Gpppte"}, {7, "Sosmi---m"}, {7, "Sosmt---m"}, {7, "Soser---e"}}),
            Stevilo("2005")},
           "00001 1"},
          {"leta before a three-digit number",
           {B("leta", {{LET, "Somer"}, {LETATI, "Gpppte"}, {7, "Sosmi---m"}}), Stevilo("205")},
           "111 1"},
          {"a Roman ordinal before stran (nominative)",
           {Stevilo("III.", "Kvzeir"), B("stran", {{3, "Rso"}, {4, "Sozet---e"}, {4, "Sozei---e"}})},
           "1 001"},
          {"a Roman ordinal before stran (accusative)",
           {Stevilo("III.", "Kvzetr"), B("stran", {{3, "Rso"}, {4, "Sozet---e"}, {4, "Sozei---e"}})},
           "1 010"},
      },
      PAR);
}

TEST_F(RazdvoumiSL, TwoWordRulesOnForms) {
  Preveri(
      {
          {"no imperative after ki", {B("ki"), B("pojdi", {{5, "Gpvsde"}, {6, "Gppste"}})}, "- 01"},
          {"dual after 2", {B("2"), B("hi&scaron;i", {{3, "Sozdi"}, {3, "Sozei"}})}, "- 10"},
          {"dual adjective after 102", {B("102"), B("lepi", {{3, "Pkozdi"}, {3, "Pkozei"}})}, "- 10"},
          {"za before a noun is no adverb",
           {B("za", {{1, "Rso"}, {1, "Rso", 2}, {2, "Dpet"}}), B("mizo", {{3, "Sozet"}})},
           "011 1"},
          {"za before a verb", {B("za", {{1, "Rso"}, {2, "Dpet"}}), B("iti", {{4, "Gpn"}})}, "11 1"},
          {"before ki: no verb, adjective or adjectival pronoun",
           {B("ta", {{1, "Gppste"}, {2, "Sozei"}, {3, "Pkozei"}, {4, "Zk-zei----p"}}), B("ki")},
           "0100 -"},
      },
      PAR);
}

TEST_F(RazdvoumiSL, APluralAndObliqueCaseAfterNumbersFromFive) {
  // The word after the number loses its singular and dual readings and its
  // nominative and accusative ones.
  const struct {
    const char* stevilo;
    const char* ziva;
  } primeri[] = {
      {"5", "100"},    {"11", "100"},   {"2005", "100"},  // five and more
      {"1", "111"},    {"4", "111"},                     // one to four take their own forms
      {"101", "111"},  {"1003", "111"},                  // as do numbers ending in 01 to 04
      {"13", "100"},   {"110", "100"},
  };
  for (const auto& p : primeri) {
    Stavek s({Stevilo(p.stevilo, "Kgmmra"), B("hi&scaron;", {{3, "Sozmr"}, {3, "Sozei"}, {3, "Sozet"}})});
    s.a->RazdvoumiPar(0);
    EXPECT_EQ(s.Ziva(), std::string("1 ") + p.ziva) << p.stevilo;
  }
  // A year after "leta" is no count; a word before the number that is not
  // "leta" changes nothing.
  Preveri({{"after leta", {B("leta"), Stevilo("2005"), B("hi&scaron;", {{3, "Sozmr"}, {3, "Sozei"}})}, "- 1 11"},
           {"after another word",
            {B("okoli"), Stevilo("2005"), B("hi&scaron;", {{3, "Sozmr"}, {3, "Sozei"}})}, "- 1 10"},
           // An ordinal in digits counts nothing: "5. hiša" keeps its nominative.
           {"after an ordinal", {B("na"), Stevilo("5.", "Kv---a"), B("hi&scaron;", {{3, "Sozmr"}, {3, "Sozei"}})},
            "- 1 11"}},
          PAR);
}

TEST_F(RazdvoumiSL, ModifiersAndPronounsBeforeTheirNoun) {
  const std::vector<Primer> primeri = {
      {"novo hi&scaron;o",
       {B("novo", {{1, "Rno"}, {2, "Pkoset"}, {2, "Pkozet"}}), B("hi&scaron;o", {{3, "Sozet---e"}, {3, "Sozeo---e"}})},
       "011 11"},
      {"not before a noun of another case",
       {B("dolgo", {{1, "Rno"}, {2, "Pkoset"}, {2, "Pkozet"}}), B("&ccaron;asa", {{3, "Somer"}})},
       "111 1"},
      {"nor before a word that may be a verb",
       {B("hitro", {{1, "Rno"}, {2, "Pkoset"}}), B("poro&ccaron;ilo", {{3, "Gpdr-est"}, {4, "Soset---e"}})},
       "11 11"},
      {"an adverb of quantity stays", {B("malo", {{1, "Rno"}, {2, "Pkoset"}}), B("delo", {{3, "Soset---e"}})}, "11 1"},
      {"so does the modal lahko",
       {B("lahko", {{1, "Rno"}, {2, "Pkozet"}}), B("re&scaron;itev", {{3, "Sozet---e"}})},
       "11 1"},
      {"a multi-word adverb reading stays",
       {B("prvo", {{1, "Rno", 2}, {2, "Pkoset"}}), B("leto", {{3, "Soset---e"}})},
       "11 1"},
  };
  Preveri(primeri, PAR);
  Preveri(
      {
          {"pri tem: the pronoun, not the conjunction",
           {B("pri", {{1, "Dpem"}, {1, "Dped"}}), B("tem", {{2, "Vpd"}, {3, "Zk-sem----p"}, {3, "Zk-mem----p"}})},
           "11 011"},
          {"not when no reading takes the governed case",
           {B("pri", {{1, "Dpem"}}), B("tem", {{2, "Vpd"}, {3, "Zk-seo----p"}})},
           "1 11"},
          {"nor before a noun",
           {B("pri", {{1, "Dpem"}}), B("tem", {{2, "Vpd"}, {3, "Zk-sem----p"}}), B("delu", {{5, "Sosem---e"}})},
           "1 11 1"},
          {"not after a word that is not only a preposition",
           {B("pri", {{1, "Dpem"}, {4, "Rno"}}), B("tem", {{2, "Vpd"}, {3, "Zk-sem----p"}})},
           "11 11"},
      },
      PAR);
  // The clause rules take it too, after their agreement filter.
  Preveri({{"novo leto", {B("novo", {{1, "Rno"}, {2, "Pkoset"}, {2, "Pkozet"}}), B("leto", {{3, "Soset---e"}})},
            "010 1"}},
          STAVEK);
}

TEST_F(RazdvoumiSL, ParticlesAndPrefixesNeedAFittingNextWord) {
  Preveri(
      {
          {"an amount particle before a number", {B("le", {{1, "Le"}, {2, "Lp"}}), Stevilo("5")}, "11 1"},
          {"before another word", {B("le", {{1, "Le"}, {2, "Lp"}}), B("hi&scaron;a", {{3, "Sozei"}})}, "01 1"},
          {"before polovico", {B("le", {{1, "Le"}, {2, "Lp"}}), B("polovico", {{3, "Sozet"}})}, "11 1"},
          {"before a singular accusative", {B("skoraj", {{1, "Le"}, {2, "Rn"}}), B("uro", {{3, "Sozet"}})}, "11 1"},
          {"but not after kar", {B("kar", {{1, "Le"}, {2, "Zz"}}), B("uro", {{3, "Sozet"}})}, "01 1"},
          {"a two-token particle at the sentence end", {B("le", {{1, "Le", 2}, {2, "Lp"}}), B("x")}, "01 -"},
          {"a two-token particle looks past its second word",
           {B("le", {{1, "Le", 2}, {2, "Lp"}}), B("&scaron;e"), Stevilo("5")},
           "11 - 1"},
          {"a prefix before a verb", {B("pol", {{1, "Rm---o"}, {2, "Somei"}}), B("leti", {{3, "Gppste"}})}, "11 1"},
          {"kar alone is no prefix of a verb", {B("kar", {{1, "Rm---o"}, {2, "Zz"}}), B("leti", {{3, "Gppste"}})},
           "01 1"},
          {"a degree prefix before its degree",
           {B("naj", {{1, "Rm---p"}, {2, "Lp"}}), B("lep&scaron;i", {{3, "Pkpmei"}})},
           "11 1"},
          {"before another degree", {B("naj", {{1, "Rm---s"}, {2, "Lp"}}), B("lep&scaron;i", {{3, "Pkpmei"}})}, "01 1"},
      },
      PAR);
}

TEST_F(RazdvoumiSL, NumeralTagsTheLexiconCouldNotNameMatchNothing) {
  // With a full tag table the analyser's numeral tag ids are 0, the id of
  // the all-dash tag: a word tagged so is no number.
  struct BrezStevnikov : testna::Zbirka {
    int32_t VrniIdOznake(const char* t) override { return t[0] == 'K' ? 0 : testna::Zbirka::VrniIdOznake(t); }
  } z;
  Stavek s({B("x", {{1, "-"}}), B("let", {{LET, "Somei"}, {7, "Sosmr"}})}, &z);
  EXPECT_EQ(s.a->oznakeStevnikov[OZNAKA_K_A], 0);
  s.a->RazdvoumiPar(0);
  EXPECT_EQ(s.Ziva(), "1 11");
}

TEST_F(RazdvoumiSL, ThreeWordRules) {
  Preveri(
      {
          {"pred 5 leti",
           {B("pred", {{1, "Dpet"}, {1, "Dpeo"}}), Stevilo("5"),
            B("leti", {{LET, "Sosdi"}, {LETETI, "Gppste"}, {7, "Sosdi---d"}, {7, "Sosmo---m"}})},
           "01 1 0001"},
          {"ve&ccaron; kot 5",
           {B("ve&ccaron;", {{1, "Rgp"}, {2, "Rkp"}, {3, "Pop-mr"}, {4, "Lj"}}),
            B("kot", {{KOTA, "Somei"}, {5, "Somei---e"}, {6, "Vd"}, {7, "Dpei"}, {8, "Lr"}}), Stevilo("5")},
           "1000 00100 1"},
          {"before , ki a word is no verb",
           {B("hi&scaron;a", {{1, "Sozei"}, {2, "Gppste"}, {3, "Gppste"}}), L(","), B("ki")},
           "100 - -"},
          // The first reading is never examined, even when it is a verb.
          {"the first reading stays", {B("pride", {{1, "Gppste"}, {2, "Sozei"}}), L(","), B("ki")}, "11 - -"},
          {"except after je", {B("je", {{1, "Sozei"}, {2, "Gvpste"}}), L(","), B("ki")}, "11 - -"},
      },
      TROJICA);
}

TEST_F(RazdvoumiSL, ClauseRules) {
  Preveri(
      {
          {"a question word", {B("Kdo", {{1, "Zv-mei"}, {2, "Sozei"}}), B("pride"), L("?")}, "10 - -"},
          {"not without the question mark", {B("Kdo", {{1, "Zv-mei"}, {2, "Sozei"}}), B("pride"), L(".")}, "11 - -"},
          {"ne before a verb is no conjunction",
           {B("ne", {{1, "Lp"}, {2, "Vpv"}, {3, "Vpd"}, {5, "Vpe"}}), B("vem", {{4, "Gppspe"}})},
           "1000 1"},
          {"ne before a word that is not only a verb",
           {B("ne", {{1, "Lp"}, {2, "Vpv"}}), B("vem", {{4, "Gppspe"}, {5, "Somei"}})},
           "11 11"},
          {"rekel je", {B("rekel", {{1, "Gpdr-em"}, {2, "Sosdr---d"}, {3, "Sosmr---m"}}), B("je")}, "100 -"},
          {"rekla sem", {B("rekla", {{1, "Gpdr-ez"}, {2, "Soser---e"}, {2, "Sozei"}}), B("sem")}, "101 -"},
          {"a multi-word reading of no entry and no description goes",
           {B("x", {{1, "Rn"}, {0, "Lp", 2}}), B("y", {{3, "Somei"}})},
           "10 1"},
          {"a described one stays", {B("x", {{1, "Rn"}, {0, "Lp", 2, {OPIS}}}), B("y", {{3, "Somei"}})}, "11 1"},
          {"so does a lexicon unit", {B("x", {{1, "Rn"}, {2, "Lp", 2}}), B("y", {{3, "Somei"}})}, "11 1"},
          {"ki keeps its conjunction reading",
           {B("mo&zcaron;"), L(","), B("ki", {{1, "Zz"}, {2, "Vde--d"}}), B("spi")},
           "- - 01 -"},
          {"a lone pronoun reading of ki stays", {B("ki", {{1, "Zz"}}), B("spi")}, "1 -"},
      },
      STAVEK);
}

TEST_F(RazdvoumiSL, PrepositionsInTheClause) {
  Preveri(
      {
          {"v hi&scaron;i: the case fixes both words",
           {B("v", {{1, "Dpem"}, {1, "Dpet"}}), B("hi&scaron;i", {{2, "Sozem"}, {2, "Sozed"}})},
           "10 10"},
          {"a modifier between preposition and noun is no adverb",
           {B("v", {{1, "Dpem"}}), B("lepi", {{2, "Pkozem"}, {3, "Rn"}}), B("hi&scaron;i", {{4, "Sozem"}})},
           "1 10 1"},
          // Before a genitive the adverb stays, and the locative adjective
          // does not agree with the noun.
          {"not before a genitive",
           {B("v", {{1, "Dpem"}}), B("lepi", {{2, "Pkozem"}, {3, "Rn"}}), B("hi&scaron;e", {{4, "Sozer"}})},
           "1 01 1"},
          // An adverb of quantity heads its group: the preposition keeps the
          // noun's case open ("po nekaj sekundah" is a locative).
          {"an adverb of quantity stays",
           {B("po", {{1, "Dpem"}, {1, "Dpet"}}), B("nekaj", {{2, "Zn--et----p"}, {2, "Zn--ei----p"}, {3, "Rno"}}),
            B("sekundah", {{4, "Sozmm---m"}})},
           "11 001 1"},
          {"od before a genitive is no noun",
           {B("od", {{ODA, "Sozei"}, {2, "Dper"}}), B("hi&scaron;e", {{3, "Sozer"}})},
           "01 1"},
          // The described unit "glede na" covers two words: the walk goes on
          // after it, so "na" is not taken for a preposition of its own.
          {"a multi-word reading is stepped over",
           {B("glede", {{1, "Rn"}, {2, "Dpet", 2, {OPIS}}}), B("na", {{3, "Dpem"}}),
            B("mizi", {{4, "Sozem"}, {4, "Sozed"}})},
           "11 1 11"},
      },
      STAVEK);
}

TEST_F(RazdvoumiSL, VerbGroups) {
  Preveri(
      {
          {"one finite verb per stretch",
           {B("on", {{1, "Zotmei"}}), B("je", {{2, "Gvpste--n"}}), B("delal", {{3, "Gpdr-em"}, {3, "Gppste"}}), L(".")},
           "1 1 10 -"},
          {"the participle takes the auxiliary's number",
           {B("sva", {{2, "Gvpspd--n"}}), B("delala", {{3, "Gpdr-dm"}, {3, "Gpdr-ez"}}), B("x"), L(".")},
           "1 10 - -"},
          {"two finite words: none decides",
           {B("pride", {{1, "Gppste"}}), B("gre", {{2, "Gppste"}}), B("x", {{3, "Gppste"}, {4, "Sozei"}}), L(".")},
           "1 1 11 -"},
          {"a stretch of two words is left alone",
           {B("pride", {{1, "Gppste"}}), B("in", {{2, "Vpe"}, {3, "Gppste"}}), B("gre"), L(".")},
           "1 11 - -"},
          {"the word that ends a stretch belongs to it",
           {B("x", {{1, "Sozei"}}), B("pride", {{2, "Gppste"}}),
            B("in", {{3, "Vpe"}, {4, "Gppste"}}), B("gre"), L(".")},
           "1 1 10 - -"},
      },
      STAVEK);
}

TEST_F(RazdvoumiSL, KeepingTheCasesOfAPreposition) {
  const struct {
    std::vector<testna::Branje> branja;
    const char* skloni;
    const char* ziva;
  } primeri[] = {
      // Nouns, adjectives and verbs that do not fit go; adverbs stay; an
      // adjective that cannot modify goes.
      {{{1, "Sozem"}, {1, "Sozed"}, {2, "Gppste"}, {3, "Rn"}, {4, "Pgozem"}}, "m", "10010"},
      {{{1, "Sozed"}, {2, "Gppste"}}, "m", "11"},                // nothing fits: nothing changes
      {{{1, "Zotzet--z-r"}, {2, "Sozem"}}, "m", "11"},           // a pronoun joined to a preposition stays
      {{{1, "Kvzeib"}, {1, "Kvzemb"}, {2, "Sozer"}}, "mt", "010"},  // ordinal numerals by their case
      {{{1, "Sozem"}, {1, "Sozet"}}, "tm", "11"},
  };
  for (const auto& p : primeri) {
    Stavek s({B("beseda", p.branja)});
    EXPECT_EQ(s.a->ObdrziSklone(0, p.skloni), 0);
    EXPECT_EQ(s.Ziva(), p.ziva) << p.skloni;
  }
  Stavek s({B("beseda", {{1, "Sozed"}})});
  s.a->ObdrziSklone(-1, "m");
  s.a->ObdrziSklone(1, "m");
  s.a->ObdrziSklone(0, nullptr);
  EXPECT_EQ(s.Ziva(), "1");
}

TEST_F(RazdvoumiSL, AgreementOfNeighbours) {
  const std::vector<Primer> primeri = {
      {"the modifier decides the noun",
       {B("lepa", {{1, "Pkozei"}}), B("hi&scaron;a", {{2, "Sozei"}, {2, "Sozer"}, {3, "Gppste"}})},
       "1 101"},
      {"a pronoun decides an adjective exactly",
       {B("ta", {{1, "Zk-zei----p"}}), B("lepa", {{2, "Pkozei"}, {2, "Pkozer"}})},
       "1 10"},
      {"the override number and case of a modifier",
       {B("ve&ccaron;", {{1, "Pop-ei-----mr"}}), B("ljudi", {{2, "Sommr"}, {3, "Somei"}})},
       "1 10"},
      {"the noun decides the modifier", {B("lepe", {{1, "Pkozei"}, {1, "Pkozer"}}), B("hi&scaron;e", {{2, "Sozer"}})},
       "01 1"},
      {"od before a genitive", {B("od", {{ODA, "Sozei"}, {2, "Dper"}}), B("hi&scaron;e", {{3, "Sozer"}})}, "01 1"},
      {"before a locative only a locative noun", {B("mizi", {{1, "Sozed"}, {1, "Sozem"}}), B("lepi", {{2, "Pkozem"}})},
       "01 1"},
      {"after a nominative noun no locative",
       {B("hi&scaron;a", {{1, "Sozei"}}), B("mizi", {{2, "Sozem"}, {2, "Sozed"}})},
       "1 01"},
      // Neighbours none of whose readings agree are no modifier and noun:
      // "je podoben vaši številki" keeps the dative of "vaši".
      {"a predicative adjective and its complement",
       {B("podoben", {{1, "Pkometn"}, {1, "Pkomein"}}), B("va&scaron;i", {{2, "Zsdsdt----p"}, {2, "Zsdzed----p"}})},
       "11 11"},
      // A reading the filter does not judge (an adverb) is what stays.
      {"an adverb is left when the adjective disagrees",
       {B("lepo", {{1, "Pkosei"}, {2, "Rno"}}), B("hi&scaron;e", {{3, "Sozer"}})},
       "01 1"},
  };
  for (const Primer& p : primeri) {
    Stavek s(p.zetoni);
    EXPECT_EQ(s.a->OdstraniNeujemanje(0), 0);
    EXPECT_EQ(s.Ziva(), p.ziva) << p.opis;
  }
}

TEST_F(RazdvoumiSL, LetterSetsStopAtTheirCapacity) {
  // 300 triples at most: the modifier's readings past the 300th are passed
  // over, so the noun's genitive finds no partner.
  std::vector<testna::Branje> pridevnik(300, {1, "Pkozei"});
  pridevnik.insert(pridevnik.end(), 5, {1, "Pkozer"});
  Stavek s({B("lepe", pridevnik), B("hi&scaron;e", {{2, "Sozei"}, {2, "Sozer"}})});
  s.a->OdstraniNeujemanje(0);
  EXPECT_EQ(s.Ziva().substr(306), "10");
  // 299 case letters at most: a preposition word with more readings.
  Stavek t({B("v", std::vector<testna::Branje>(400, {1, "Dpem"})), B("hi&scaron;i", {{2, "Sozem"}, {2, "Sozed"}})});
  t.a->RazdvoumiStavek();
  EXPECT_EQ(t.Ziva().substr(401), "10");
}

TEST_F(RazdvoumiSL, ThePruningRunsTheRules) {
  Stavek s({Stevilo("5"), B("let", {{LET, "Somei"}, {7, "Sosmr---m"}}), B("pred", {{1, "Dpet"}, {1, "Dpeo"}}),
            Stevilo("3"), B("leti", {{LETETI, "Gppste"}, {7, "Sosmo---m"}})});
  s.a->OcistiOznake();
  EXPECT_EQ(s.Ziva(), "1 01 01 1 01");
}

TEST_F(RazdvoumiSL, RandomSentencesLeaveTheNextSentenceAlone) {
  // Sentences of trigger words with random tags and token counts (corrupt
  // ones too): pruning and the clause rules of the first sentence never
  // touch the second one, and the sanitizers see no bad access.
  const char* const besede[] = {"v",    "a",    "pa",   "za",      "do",  "ki",     "od",  "leta", "let",
                                "5",    "2005", "2",    "102",     ",",   ".",      "?",   "ne",   "in",
                                "sicer", "Novak", "na", "primer", "ve&ccaron;", "kot", "jih", "pred", "leti",
                                "rekel", "je",   "-",    "&bdquo;", "km",  "LJUBLJANA", "&ccaron;e", "pravi", "da"};
  const char razredi[] = "SGPRZKDVLOI";
  const char crke[] = "-----abcdegikmnoprstvxyzYkq";
  const int32_t tokovi[] = {-1, 0, 1, 1, 1, 2, 3, 1000000};
  std::mt19937 rng(12345);
  auto izberi = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
  // A pool of random tags (and the numeral tags the rules look for).
  std::vector<std::string> oznake = {"Kg---a", "Kgzeia", "Kv---a", "Kgmmir", "Kvzeir", "Kvzetr"};
  while (oznake.size() < 200) {
    std::string t(1, razredi[izberi(static_cast<int32_t>(std::strlen(razredi)))]);
    for (int32_t k = 1; k < 19; ++k) t += crke[izberi(static_cast<int32_t>(std::strlen(crke)))];
    oznake.push_back(t);
  }
  testna::Zbirka z;
  PrAnalizaSL a(&z);
  int64_t odstranjenih = 0;
  for (int32_t poskus = 0; poskus < 150; ++poskus) {
    std::vector<testna::Poved> povedi(2);
    for (testna::Poved& p : povedi) {
      const int32_t n = 1 + izberi(12);
      for (int32_t i = 0; i < n; ++i) {
        Zeton t = B(besede[izberi(static_cast<int32_t>(std::size(besede)))]);
        if (!std::isalnum(static_cast<unsigned char>(t.besedilo[0])) && t.besedilo[0] != '&') t.vrsta = BESEDA_LOCILO;
        for (int32_t r = izberi(5); r > 0; --r) {
          const std::string& oznaka = oznake[static_cast<size_t>(izberi(static_cast<int32_t>(oznake.size())))];
          const int32_t geslo = std::array<int32_t, 5>{0, 7, ODA, LET, KOTA}[static_cast<size_t>(izberi(5))];
          t.branja.push_back({geslo, oznaka, tokovi[izberi(static_cast<int32_t>(std::size(tokovi)))],
                              izberi(2) ? std::vector<int32_t>{OPIS} : std::vector<int32_t>{}});
        }
        p.zetoni.push_back(std::move(t));
      }
    }
    std::string besedilo;
    for (const testna::Poved& p : povedi)
      for (const Zeton& t : p.zetoni) besedilo += (besedilo.empty() ? "" : " ") + t.besedilo;
    auto vhod = testna::Zgradi(z, besedilo, povedi);
    ASSERT_TRUE(vhod);
    z.nastavitve_.zastavice = izberi(2) ? uint32_t{MOZNOST_PREVERJANJE} : 0u;
    z.nastavitve_.moznostOznacevalnika = izberi(2);
    a.besedilo = besedilo.c_str();
    a.vhod = vhod.get();
    a.steviloBesed = vhod->steviloBesedStavka[0];
    a.odstranjenaBranja = 0;
    a.OcistiOznake();
    a.RazdvoumiStavek();
    odstranjenih += a.odstranjenaBranja;
    for (int32_t i = vhod->prvaBesedaStavka[1]; i < vhod->steviloBesed; ++i)
      for (int32_t r = 0; r < vhod->steviloOznakBesede[i]; ++r)
        EXPECT_TRUE(PrAnaliza1::Zivo(vhod->oznake[vhod->prvaOznakaBesede[i] + r])) << poskus;
  }
  EXPECT_GT(odstranjenih, 0);  // the sentences did reach the rules
}

}  // namespace
