// The reading rules of the Albanian, Croatian, French and German analysers:
// the clause rule they share and the German particle rule, each as a table
// of clauses with the readings that stay live ('1' live, '0' dropped, per
// word, '-' a word without readings).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/analize_jezikov.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;
using testna::Zeton;

// One clause over a hand-made lexicon, with an analyser of class A on it.
template <class A>
using Stavek = testna::Stavek<A>;

// The live readings in ziva are grouped per token in the order listed: "1 010 1" keeps only the
// second of the middle word's three readings.
struct Primer {
  const char* opis;
  std::vector<Zeton> zetoni;
  const char* ziva;
};

// Tags in our layout: a nominative personal pronoun used as a noun (person
// at 2, number at 4), finite verbs (person at 4, number at 5), an article.
constexpr const char* ZAIMEK_3E = "Zo3-ei----s";
// Differs from ZAIMEK_3E only in the person at index 2, as GLAGOL_1E does from GLAGOL_3E at index
// 4, so a row that mixes them tests person agreement and nothing else.
constexpr const char* ZAIMEK_1E = "Zo1-ei----s";
constexpr const char* GLAGOL_3E = "Gpps3e";
constexpr const char* GLAGOL_1E = "Gpps1e";
constexpr const char* CLEN = "E";

// Each row gets its own clause, since the rule drops readings in place. A false vhod ends the
// function for class A at that row; the EXPECT checks go on to the next.
template <class A>
void PreveriStavek(const std::vector<Primer>& primeri) {
  for (const Primer& p : primeri) {
    Stavek<A> s(p.zetoni);
    ASSERT_TRUE(s.vhod) << p.opis;
    EXPECT_EQ(s.a->RazdvoumiStavek(), 0) << p.opis;
    EXPECT_EQ(s.Ziva(), p.ziva) << p.opis;
  }
}

// Built on the first call and kept until the program ends, so the reference stays valid while all
// four classes read the same rows. Three traces: after "ai" the word "x" loses its adjective, k
// pronoun, noun and Gpn and keeps Pg and the agreeing verb, 010001. A "-" in the pronoun's person
// leaves only number to compare, so Gpps3m goes and Gpps3e stays. "do t&euml;" is skipped to check
// "shkoj&euml;", but if nothing follows it, "do" itself is checked and loses its noun.
const std::vector<Primer>& PrimeriStavka() {
  static const std::vector<Primer> primeri = {
      // Before an adjective.
      {"e before an adjective keeps its article readings",
       {B("libri", {{1, "Somei"}}), B("e", {{2, "Vp"}, {3, CLEN}, {4, "Zo3"}}), B("mire", {{5, "Pkozei"}})},
       "1 010 1"},
      {"e before a word without a live adjective reading is left alone",
       {B("libri", {{1, "Somei"}}), B("e", {{2, "Vp"}, {3, CLEN}}), B("mire", {{5, "Somei"}})}, "1 11 1"},
      {"t&euml; and s&euml; too",
       {B("x", {{1, "Somei"}}), B("t&euml;", {{2, "Vp"}, {3, CLEN}}), B("mira", {{5, "Pkozei"}}),
        B("s&euml;", {{2, "Dp"}, {3, CLEN}}), B("mire", {{5, "Pkozei"}})},
       "1 01 1 01 1"},
      {"an article word as the first word is not looked at",
       {B("e", {{2, "Vp"}, {3, CLEN}}), B("mire", {{5, "Pkozei"}})}, "11 1"},
      {"without an article reading the last one stays",
       {B("x", {{1, "Somei"}}), B("i", {{2, "Vp"}, {4, "Dp"}}), B("mire", {{5, "Pkozei"}})}, "1 01 1"},
      // A subject pronoun before a verb.
      {"a subject pronoun before a verb is a personal pronoun",
       {B("ai", {{1, ZAIMEK_3E}, {2, "Somei"}, {1, "Zo3-et"}}), B("punon", {{3, GLAGOL_3E}})}, "101 1"},
      {"not when the next word may be something else",
       {B("ai", {{1, ZAIMEK_3E}, {2, "Somei"}}), B("punon", {{3, GLAGOL_3E}, {4, "Somei"}})}, "11 11"},
      // The word after a subject pronoun.
      {"after a subject pronoun: no modifier, pronoun, noun or non-finite verb",
       {B("ai", {{1, ZAIMEK_3E}}),
        B("x", {{2, "Pkozei"}, {3, "Pgozei"}, {4, "Zk--ei----p"}, {5, "Somei"}, {6, "Gpn"}, {7, GLAGOL_3E}})},
       "1 010001"},
      {"a finite verb that disagrees in person goes",
       {B("un&euml;", {{1, ZAIMEK_1E}}), B("punon", {{3, GLAGOL_3E}, {3, GLAGOL_1E}})}, "1 01"},
      {"a finite verb that disagrees in number goes",
       {B("ai", {{1, "Zo--ei----s"}}), B("punojn&euml;", {{3, "Gpps3m"}, {3, GLAGOL_3E}})}, "1 01"},
      {"with two pronoun readings agreement is not checked",
       {B("ai", {{1, ZAIMEK_1E}, {1, ZAIMEK_3E}}), B("punon", {{3, GLAGOL_3E}, {3, GLAGOL_1E}})}, "11 11"},
      {"the last live reading of the word after stays",
       {B("ai", {{1, ZAIMEK_3E}}), B("libri", {{5, "Somei"}, {5, "Somet"}})}, "1 10"},
      {"do t&euml;: the word after t&euml; is checked, not do",
       {B("ai", {{1, ZAIMEK_3E}}), B("do", {{8, "Somei"}, {9, GLAGOL_3E}}), B("t&euml;", {{3, "Lp"}}),
        B("shkoj&euml;", {{5, "Somei"}, {7, GLAGOL_3E}})},
       "1 11 1 01"},
      {"do t&euml; at the clause end: do is checked",
       {B("ai", {{1, ZAIMEK_3E}}), B("do", {{8, "Somei"}, {9, GLAGOL_3E}}), B("t&euml;", {{3, "Lp"}})}, "1 01 1"},
      {"a pronoun that is not the subject leaves the next word alone",
       {B("at&euml;", {{1, "Zo3-et----s"}}), B("x", {{5, "Somei"}, {7, GLAGOL_3E}})}, "1 11"},
      // After an article.
      {"no adverb after an article",
       {B("nj&euml;", {{1, CLEN}}), B("x", {{2, "Rs"}, {3, "Pkozei"}, {2, "Rs"}})}, "1 010"},
      {"an adverb that is the last live reading stays", {B("nj&euml;", {{1, CLEN}}), B("x", {{2, "Rs"}, {2, "Rs"}})},
       "1 10"},
      {"not after a word that may be something else",
       {B("nj&euml;", {{1, CLEN}, {4, "Kg"}}), B("x", {{2, "Rs"}, {3, "Pkozei"}})}, "11 11"},
      // Odd clauses.
      {"punctuation and words without readings", {L(","), B("ai", {{1, ZAIMEK_3E}}), B("y"), L(".")}, "- 1 - -"},
      {"one word", {B("ai", {{1, ZAIMEK_3E}, {2, "Somei"}})}, "11"},
  };
  return primeri;
}

// All four classes run the same clause rule.
TEST(RazdvoumiOstalih, SharedClauseRule) {
  // The rows are Albanian for each class, so the words "e", "i", "t&euml;" and "s&euml;" must be
  // recognised, entities included, by the Croatian, French and German analysers as well.
  PreveriStavek<PrAnalizaSQ>(PrimeriStavka());
  PreveriStavek<PrAnalizaHR>(PrimeriStavka());
  PreveriStavek<PrAnalizaFR>(PrimeriStavka());
  PreveriStavek<PrAnalizaDE>(PrimeriStavka());
}

TEST(RazdvoumiOstalih, EmptyClause) {
  Stavek<PrAnalizaSQ> s({});
  // Sets the count by hand, so the test does not depend on what an empty token list leaves there.
  s.a->steviloBesed = 0;
  EXPECT_EQ(s.a->RazdvoumiStavek(), 0);
}

// A particle of kind 'e' before an amount. The pruning calls the rule at
// every word that has a next one.
TEST(RazdvoumiOstalih, GermanParticleBeforeAnAmount) {
  // The Le reading stays if an amount follows and goes otherwise, unless it is the word's only
  // one. The word looked at is the one after the particle's full length: for "so" with a span of 2
  // that is the third token, so "so um 5" keeps Le. In the last row "um" is itself a numeral, yet
  // Le goes, because nothing stands after the second word. "&uuml;ber" loses Le before the same
  // accusative noun that lets "etwa" keep it.
  const std::vector<Primer> primeri = {
      {"before a numeral", {B("etwa", {{1, "Le"}, {2, "Rs"}}), B("5", {{0, "Kg---a"}})}, "11 1"},
      {"before an adverb of kind r", {B("etwa", {{1, "Le"}, {2, "Rs"}}), B("x", {{3, "Rr"}})}, "11 1"},
      {"before a singular accusative noun", {B("etwa", {{1, "Le"}, {2, "Rs"}}), B("x", {{3, "Somet"}})}, "11 1"},
      {"not after &uuml;ber", {B("&uuml;ber", {{1, "Le"}, {2, "Dp"}}), B("x", {{3, "Somet"}})}, "01 1"},
      {"before a nominative noun", {B("etwa", {{1, "Le"}, {2, "Rs"}}), B("x", {{3, "Somei"}})}, "01 1"},
      {"before a plain adverb", {B("etwa", {{1, "Le"}, {2, "Rs"}}), B("x", {{3, "Rs"}})}, "01 1"},
      {"a particle of another kind is left alone", {B("nur", {{1, "La"}, {2, "Rs"}}), B("x", {{3, "Somei"}})},
       "11 1"},
      {"the only reading stays", {B("etwa", {{1, "Le"}}), B("x", {{3, "Somei"}})}, "1 1"},
      {"before punctuation", {B("etwa", {{1, "Le"}, {2, "Rs"}}), L(","), B("5", {{0, "Kg---a"}})}, "01 - 1"},
      {"a two-word particle looks past its second word",
       {B("so", {{1, "Le", 2}, {2, "Rs"}}), B("um", {{3, "Dp"}}), B("5", {{0, "Kg---a"}})}, "11 1 1"},
      {"a two-word particle at the clause end", {B("so", {{1, "Le", 2}, {2, "Rs"}}), B("um", {{3, "Kg"}})}, "01 1"},
  };
  for (const Primer& p : primeri) {
    Stavek<PrAnalizaDE> s(p.zetoni);
    ASSERT_TRUE(s.vhod) << p.opis;
    // The clause's last word is not visited, as it has no next one.
    for (int32_t i = 0; i + 1 < s.a->steviloBesed; ++i) EXPECT_EQ(s.a->RazdvoumiPar(i), 0);
    EXPECT_EQ(s.Ziva(), p.ziva) << p.opis;
  }
}

TEST(RazdvoumiOstalih, OtherHooksLeaveReadingsAlone) {
  // "etwa" before a nominative noun is a case where the German pair rule drops Le, as the table
  // above shows with 01 1. If the other three analysers ran that rule, it would be seen here. The
  // third word gives the three-word hook a full window at index 0.
  const std::vector<Zeton> zetoni = {B("etwa", {{1, "Le"}, {2, "Rs"}}), B("x", {{3, "Somei"}}),
                                     B("y", {{3, "Somei"}})};
  Stavek<PrAnalizaSQ> sq(zetoni);
  Stavek<PrAnalizaHR> hr(zetoni);
  Stavek<PrAnalizaFR> fr(zetoni);
  Stavek<PrAnalizaDE> de(zetoni);
  // German is missing from this loop because its pair rule would fire at index 0; it joins for the
  // three-word hook below.
  for (PrAnaliza1* a : {static_cast<PrAnaliza1*>(sq.a.get()), static_cast<PrAnaliza1*>(hr.a.get()),
                        static_cast<PrAnaliza1*>(fr.a.get())})
    EXPECT_EQ(a->RazdvoumiPar(0), 0);
  for (PrAnaliza1* a : {static_cast<PrAnaliza1*>(sq.a.get()), static_cast<PrAnaliza1*>(hr.a.get()),
                        static_cast<PrAnaliza1*>(fr.a.get()), static_cast<PrAnaliza1*>(de.a.get())})
    EXPECT_EQ(a->RazdvoumiTrojico(0), 0);
  EXPECT_EQ(sq.Ziva(), "11 1 1");
  EXPECT_EQ(hr.Ziva(), "11 1 1");
  EXPECT_EQ(fr.Ziva(), "11 1 1");
  // Still 11 because only the three-word hook has run on the German clause so far.
  EXPECT_EQ(de.Ziva(), "11 1 1");
  // Outside the unit the German rule does nothing.
  EXPECT_EQ(de.a->RazdvoumiPar(-1), 0);
  // Index 2 is the last of three words. The check after it shows that Le is still live, so neither
  // call reached the pair at index 0.
  EXPECT_EQ(de.a->RazdvoumiPar(2), 0);
  EXPECT_EQ(de.Ziva(), "11 1 1");
}

}  // namespace
