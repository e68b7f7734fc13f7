// The English reading rules: for each rule a sentence where it fires and a
// near miss where it must not, as tables of sentences with the readings
// that stay live ('1' live, '0' dropped, '-' a word without readings).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_en.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;
using testna::Zeton;

// Entry ids that TabelaLemOstalih's "be" and "have" point at in these tests,
// and an entry of another verb.
constexpr int32_t BE = 40, HAVE = 60, DRUG = 7;

// Tags in the common layout (docs/TAGS.md), padded by the lexicon.
constexpr const char* kJaz = "Zop-ei----s";   // I: personal, nominative, nominal
// Case sits at index 5: this tag and kNjo differ only there, i against t. E5 rests on it: after
// "with", the word "she" with both tags ends as 01, the nominative gone and the accusative kept.
constexpr const char* kOna = "Zot-ei----s";   // she
constexpr const char* kNjo = "Zot-et----s";   // her (accusative)
// Differs from kMojS only in the last character, p for adjectival use and s for nominal use. E4
// drops this one and keeps the other before a full stop; E7 fires only when the possessive has no
// kMojS reading beside it.
constexpr const char* kMoj = "Zs--------p";   // my: possessive, adjectival
constexpr const char* kMojS = "Zs--------s";  // mine
constexpr const char* kSamostalnik = "So";
// Same noun tag with a case at index 4. Only the accusative is lost at the start of a clause, so
// the first table pairs it with the caseless kSamostalnik, which must survive.
constexpr const char* kSamostalnikT = "So--t";  // accusative
constexpr const char* kPridevnik = "Pk";
constexpr const char* kPredlog = "Dp";
constexpr const char* kVeznik = "Vp";
constexpr const char* kClen = "Eo";

// One sentence over an English fake lexicon, with the English analyser on it.
struct Stavek : testna::Stavek<PrAnalizaEN> {
  // The language code is fixed here, the same one SetUp gives its empty lexicon, so a table row
  // needs nothing but its tokens.
  explicit Stavek(const std::vector<Zeton>& zetoni) : testna::Stavek<PrAnalizaEN>(zetoni, nullptr, KODA_EN) {}
};

// One row of a table. In ziva the groups stand in token order, separated by a space, and the
// characters of a group follow the order in which the readings are listed. So "1 01000" says that
// of the second word's five readings only the second is left. Reordering the readings of a token
// means reordering its group too.
struct Primer {
  const char* opis;
  // B makes a word, L punctuation. A reading is an entry id and a tag, with an optional third
  // number for how many words it spans, as in the noun of P2 that covers two. A word given no
  // readings can still fire a rule by its spelling, as "by", "of" and "Mr" do.
  std::vector<Zeton> zetoni;
  const char* ziva;
};

// The shared lemma table is process-wide: the first analyser fills it, then
// the tests point "be" and "have" at their own entries and put it back.
class RazdvoumiEN : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty lexicon is enough here: the analyser on it is built for its side effect on the
    // shared table and does no analysis.
    testna::Zbirka prazna(KODA_EN);
    PrAnalizaEN prvi(&prazna);
    // The copy has to come after the analyser is built and before the two writes below. Taken
    // earlier, it could save a table that is not filled yet; taken later, it would save the test
    // ids and TearDown would put those back.
    std::memcpy(shranjena, TabelaLemOstalih, sizeof shranjena);
    // From here on a reading with entry id 40 counts as "be" and one with 60 as "have". The
    // analysers that Preveri builds later do not fill the table again, so these two values hold
    // for the whole test.
    TabelaLemOstalih[LEMA_EN_BE_V] = BE;
    TabelaLemOstalih[LEMA_EN_HAVE_V] = HAVE;
  }
  // gtest runs this after a failed test as well, so neither the test ids nor the 0 written by
  // AnUnknownLemmaMatchesNoGuessedReading reaches another test in the process.
  void TearDown() override { std::memcpy(TabelaLemOstalih, shranjena, sizeof shranjena); }

  // Selects the hook: PAR looks at a word and the next one, TROJICA at three words in a row,
  // STAVEK at the whole clause. A rule is reached only through its own hook, so a row placed in a
  // table with the wrong value would not test its rule.
  enum Pravila { PAR, TROJICA, STAVEK };
  // Runs the rules at every position as the pruning does, or the clause
  // rules once over the whole sentence as one clause.
  static void Preveri(const std::vector<Primer>& primeri, Pravila pravila) {
    for (const Primer& p : primeri) {
      // A new sentence for each row, because the rules drop readings in place and one row must not
      // see what another has removed.
      Stavek s(p.zetoni);
      // On failure ASSERT_TRUE returns from Preveri, so the remaining rows of that table are
      // skipped. A mismatch in the EXPECT checks below only reports and goes on to the next row.
      ASSERT_TRUE(s.vhod) << p.opis;
      const int32_t n = s.a->steviloBesed;
      if (pravila == PAR) {
        // Left to right on the same sentence, so a reading dropped at i is already gone when i + 1
        // is looked at. The last word is never a start, since it has no next one.
        for (int32_t i = 0; i + 1 < n; ++i) EXPECT_EQ(s.a->RazdvoumiPar(i), 0);
      } else if (pravila == TROJICA) {
        // Needs at least three tokens: with two the loop body never runs and a row that expects no
        // change would pass without testing anything. That is why "full of" and "full off" are
        // followed by a filler "x". Punctuation counts as a token, so "the", "run", "!" is enough.
        for (int32_t i = 0; i + 2 < n; ++i) EXPECT_EQ(s.a->RazdvoumiTrojico(i), 0);
      } else {
        EXPECT_EQ(s.a->RazdvoumiStavek(), 0);
      }
      // The string covers the whole sentence, so a row also fails when a rule touches a word that
      // it should leave alone.
      EXPECT_EQ(testna::ZivaBranja(*s.a), p.ziva) << p.opis;
    }
  }

  // gtest builds a new fixture object for each test, so each test saves and restores its own copy.
  int32_t shranjena[STEVILO_LEM_OSTALIH] = {};
};

TEST_F(RazdvoumiEN, ClauseOpeningAndRulesE1ToE7) {
  Preveri(
      {
          {"the first word is no accusative noun or pronoun",
           {B("dogs", {{1, kSamostalnikT}, {1, kSamostalnik}, {2, kNjo}}), B("bark", {{3, "Gpp-tm"}})},
           "010 1"},
          {"a one-word clause keeps it", {B("dogs", {{1, kSamostalnikT}, {1, kSamostalnik}})}, "11"},
          {"E1 after I: no noun, modifier, participle or disagreeing finite verb",
           {B("I", {{1, kJaz}}),
            B("can", {{2, kSamostalnik}, {3, "Gpp-pe"}, {3, "Gpp-te"}, {3, "Gpd"}, {4, kPridevnik}})},
           "1 01000"},
          {"E1 visits from the last reading: the first one stays",
           {B("I", {{1, kJaz}}), B("can", {{2, kSamostalnik}, {4, kPridevnik}})},
           "1 10"},
          {"E1 agreement only when the pronoun is the word's one reading",
           {B("you", {{1, "Zod-ei----s"}, {1, "Zod-mi----s"}}), B("sees", {{2, kSamostalnik}, {3, "Gpp-te"}})},
           "11 01"},
          {"E1 near miss: the word may be a possessive",
           {B("her", {{1, kOna}, {1, kMoj}}), B("can", {{2, kSamostalnik}, {3, "Gpp-te"}})},
           "11 11"},
          {"E2 in before a place name is the preposition",
           {B("in", {{1, kPredlog}, {2, kPridevnik}, {3, kSamostalnik}}), B("London", {{4, "Sn"}})},
           "100 1"},
          {"E2 near miss: the name may be a common noun",
           {B("in", {{1, kPredlog}, {2, kPridevnik}}), B("Bath", {{4, "Sn"}, {5, kSamostalnik}})},
           "11 11"},
          {"E3 before a preposition no modifier",
           {B("fast", {{1, kPridevnik}, {1, "Pg"}, {2, "Ra"}}), B("into", {{3, kPredlog}})},
           "011 1"},
          {"E3 before by without readings", {B("fast", {{1, kPridevnik}, {2, "Ra"}}), B("by")}, "01 -"},
          {"E3 near miss: the next word may be a noun",
           {B("fast", {{1, kPridevnik}, {2, "Ra"}}), B("lane", {{3, kPredlog}, {4, kSamostalnik}})},
           "11 11"},
          {"E4 before a full stop no adjectival pronoun", {B("his", {{1, kMoj}, {1, kMojS}}), L(".")}, "01 -"},
          {"E4 near miss: an exclamation mark", {B("his", {{1, kMoj}, {1, kMojS}}), L("!")}, "11 -"},
          {"E5 after a preposition no nominative pronoun",
           {B("with", {{1, kPredlog}}), B("she", {{2, kOna}, {2, kNjo}})},
           "1 01"},
          {"E5 after to no conjunction",
           {B("to", {{1, kPredlog}, {1, "Ra"}}), B("for", {{2, kVeznik}, {3, kPredlog}})},
           "11 01"},
          {"E5 near miss: a word that is not only a preposition",
           {B("with", {{1, kPredlog}, {2, "Ra"}}), B("she", {{2, kOna}, {2, kNjo}})},
           "11 11"},
          {"E6 after Mr a name", {B("Mr"), B("Brown", {{1, "Sm"}, {2, kPridevnik}, {3, kSamostalnik}})}, "- 100"},
          {"E6 near miss: mr is compared exactly",
           {B("mr"), B("Brown", {{1, "Sm"}, {2, kPridevnik}, {3, kSamostalnik}})},
           "- 111"},
          {"E7 after an adjectival possessive no adverb of kinds a, c, e, j",
           {B("my", {{1, kMoj}}), B("very", {{2, "Ra"}, {2, "Rj"}, {2, "Rn"}, {3, kSamostalnik}})},
           "1 0011"},
          {"E7 near miss: the possessive may be nominal",
           {B("my", {{1, kMoj}, {1, kMojS}}), B("very", {{2, "Ra"}, {3, kSamostalnik}})},
           "11 11"},
      },
      STAVEK);
}

// Most near misses here change one thing. E9 keeps the tag and changes the entry id from BE to
// DRUG; E10 keeps the id HAVE and changes Gvp to Gpp. E12 and E13 keep the readings and change the
// spelling, "the" to "this" and "but" to "and". E8 drops only the auxiliary Gvp-pm: the third
// person and the main verb Gpp-pm stay, 011. E9 and E10 clean both words, so "is going" loses the
// noun of "is" as well as the noun and adjective of "going".
TEST_F(RazdvoumiEN, ClauseRulesE8ToE13) {
  Preveri(
      {
          {"E8 have after a noun is no first or second person auxiliary",
           {B("dogs", {{1, kSamostalnik}}), B("have", {{HAVE, "Gvp-pm"}, {HAVE, "Gvp-tm"}, {HAVE, "Gpp-pm"}})},
           "1 011"},
          {"E8 near miss: after a personal pronoun",
           {B("them", {{1, "Zot-mt----s"}}), B("have", {{HAVE, "Gvp-pm"}, {HAVE, "Gvp-tm"}})},
           "1 11"},
          {"E9 be before an -ing form",
           {B("is", {{BE, "Gvp-te"}, {2, kSamostalnik}}), B("going", {{3, "Gpi"}, {4, kSamostalnik}, {5, kPridevnik}})},
           "10 100"},
          {"E9 near miss: another verb",
           {B("is", {{DRUG, "Gvp-te"}, {2, kSamostalnik}}), B("going", {{3, "Gpi"}, {4, kSamostalnik}})},
           "11 11"},
          {"E10 have before a participle",
           {B("has", {{HAVE, "Gvp-te"}, {2, kSamostalnik}}), B("gone", {{3, "Gpd"}, {5, kPridevnik}})},
           "10 10"},
          {"E10 near miss: have as a main verb",
           {B("has", {{HAVE, "Gpp-te"}, {2, kSamostalnik}}), B("gone", {{3, "Gpd"}, {5, kPridevnik}})},
           "11 11"},
          {"E11 to before a bare infinitive",
           {B("to", {{1, kPredlog}}), B("go", {{2, "Gpn"}, {3, kSamostalnik}})},
           "1 10"},
          {"E11 near miss: into", {B("into", {{1, kPredlog}}), B("go", {{2, "Gpn"}, {3, kSamostalnik}})}, "1 11"},
          {"E12 just before an article is no adjective",
           {B("just", {{1, kPridevnik}, {2, "Rn"}}), B("the", {{3, kClen}})},
           "01 1"},
          {"E12 near miss: before this", {B("just", {{1, kPridevnik}, {2, "Rn"}}), B("this", {{3, kClen}})}, "11 1"},
          {"E13 between an article and a conjunction no modifier",
           {B("the", {{1, kClen}}), B("fast", {{2, kPridevnik}, {3, "Rn"}, {4, "Kv---b"}}), B("but", {{5, kVeznik}})},
           "1 010 1"},
          {"E13 near miss: before and",
           {B("the", {{1, kClen}}), B("fast", {{2, kPridevnik}, {3, "Rn"}}), B("and", {{5, kVeznik}})},
           "1 11 1"},
          {"E13 near miss: the third word may be a noun",
           {B("the", {{1, kClen}}), B("fast", {{2, kPridevnik}, {3, "Rn"}}),
            B("but", {{5, kVeznik}, {6, kSamostalnik}})},
           "1 11 11"},
      },
      STAVEK);
}

// Several of these rules depend on where the clause ends, so their near misses add a word after
// the punctuation mark or change the mark. E17 drops the adjective before the closing mark, and
// the verb too unless the preposition is "to": "with love." gives 100, "to be;" gives 101. E19
// works in two steps: "red" is cut down to its adjective, then "ran" loses its verb and keeps the
// noun, 100 01. In E18 the order of readings matters: "paint" with the verb listed first does not
// count as a noun, though a noun reading follows.
TEST_F(RazdvoumiEN, ClauseRulesE14ToE20) {
  Preveri(
      {
          {"E14 two modifiers before the clause's closing full stop",
           {B("big", {{1, kPridevnik}}), B("own", {{2, kPridevnik}, {3, kSamostalnik}}), L(".")},
           "1 01 -"},
          {"E14 near miss: the full stop is not the last word",
           {B("big", {{1, kPridevnik}}), B("own", {{2, kPridevnik}, {3, kSamostalnik}}), L("."), B("x")},
           "1 11 - -"},
          {"E15 no first or second person verb without a personal pronoun",
           {B("dogs", {{1, kSamostalnik}}), B("run", {{2, "Gpp-pm"}, {2, "Gpp-tm"}, {3, kSamostalnik}}),
            B("fast", {{4, "Ra"}})},
           "1 011 1"},
          {"E15 near miss: a personal pronoun after it",
           {B("dogs", {{1, kSamostalnik}}), B("run", {{2, "Gpp-pm"}, {3, kSamostalnik}}),
            B("we", {{4, "Zop-mi----s"}})},
           "1 11 1"},
          {"E16 a possessive, the clause's last word, a question mark",
           {B("my", {{1, kMoj}}), B("own", {{2, kPridevnik}, {3, kSamostalnik}, {4, "Gpp-te"}}), L("?")},
           "1 010 -"},
          {"E16 the exclamation mark is compared exactly",
           {B("my", {{1, kMoj}}), B("own", {{2, kPridevnik}, {3, kSamostalnik}}), L("!")},
           "1 01 -"},
          {"E16 near miss: the same three words earlier in a longer clause",
           {B("my", {{1, kMoj}}), B("own", {{2, kPridevnik}, {3, kSamostalnik}, {4, "Gpp-te"}}), L("?"),
            B("x", {{5, kSamostalnik}})},
           "1 111 - 1"},
          {"E17 a preposition before the clause's last word",
           {B("with", {{1, kPredlog}}), B("love", {{2, kSamostalnik}, {3, kPridevnik}, {4, "Gpn"}}), L(".")},
           "1 100 -"},
          {"E17 after to the verb stays",
           {B("to", {{1, kPredlog}}), B("be", {{2, kSamostalnik}, {3, kPridevnik}, {4, "Gvn"}}), L(";")},
           "1 101 -"},
          {"E17 near miss: a comma",
           {B("with", {{1, kPredlog}}), B("love", {{2, kSamostalnik}, {3, kPridevnik}}), L(",")},
           "1 11 -"},
          {"E18 no three common nouns in a row",
           {B("stone", {{1, kSamostalnik}}), B("wall", {{2, kSamostalnik}, {3, "Gpp-tm"}}),
            B("paint", {{4, kSamostalnik}})},
           "1 01 1"},
          {"E18 near miss: the first word's first reading is a verb",
           {B("paint", {{1, "Gpn"}, {1, kSamostalnik}}), B("wall", {{2, kSamostalnik}, {3, "Gpp-tm"}}),
            B("paint", {{4, kSamostalnik}})},
           "11 11 1"},
          {"E19 an article, a modifier and a comma: another modifier, then no verb",
           {B("the", {{1, kClen}}), B("big", {{2, kPridevnik}}), L(","),
            B("red", {{3, kPridevnik}, {4, kSamostalnik}, {5, "Gpe"}}), B("ran", {{6, "Gpe-tm"}, {7, kSamostalnik}})},
           "1 1 - 100 01"},
          {"E19 near miss: a possessive instead of the article",
           {B("my", {{1, kMoj}}), B("big", {{2, kPridevnik}}), L(","),
            B("red", {{3, kPridevnik}, {4, kSamostalnik}, {5, "Gpe"}}), B("ran", {{6, "Gpe-tm"}, {7, kSamostalnik}})},
           "1 1 - 111 11"},
          {"E20 a preposition, two modifiers and a noun closing the clause",
           {B("with", {{1, kPredlog}}), B("big", {{2, kPridevnik}, {3, "Gpn"}}),
            B("old", {{4, kPridevnik}, {5, kSamostalnik}, {6, "Gpn"}}),
            B("boxes", {{7, kSamostalnik}, {8, kPridevnik}}), L(".")},
           "1 10 100 10 -"},
          {"E20 near miss: an exclamation mark",
           {B("with", {{1, kPredlog}}), B("big", {{2, kPridevnik}, {3, "Gpn"}}),
            B("old", {{4, kPridevnik}, {5, kSamostalnik}, {6, "Gpn"}}),
            B("boxes", {{7, kSamostalnik}, {8, kPridevnik}}), L("!")},
           "1 11 111 11 -"},
      },
      STAVEK);
}

// P5 and P6 need "and" as the fourth token or later, with no comma right before it; the words
// ahead of it have no readings and only fill positions. "cut" is hit by both: P5 takes the noun,
// P6 the adjective, and 001 is left. P2 drops the one-word noun "running" but not the one that
// spans two words. P3 on "all" removes the plain adjective, the k pronoun and the numeral and
// keeps Py, Zc and the noun, 011001.
TEST_F(RazdvoumiEN, TwoWordRules) {
  Preveri(
      {
          {"P1 no verb after the, whatever follows",
           {B("the", {{1, kClen}}), B("run", {{2, kSamostalnik}, {3, "Gpn"}})},
           "1 10"},
          {"P1 after of", {B("of"), B("run", {{2, kSamostalnik}, {3, "Gpp-te"}}), L(".")}, "- 10 -"},
          {"P1 near miss: after then", {B("then", {{1, "Rn"}}), B("run", {{2, kSamostalnik}, {3, "Gpn"}})}, "1 11"},
          {"P2 after be an -ing form is no one-word noun",
           {B("is", {{BE, "Gvp-te"}}), B("running", {{2, kSamostalnik}, {3, "Gpi"}, {4, kSamostalnik, 2}})},
           "1 011"},
          {"P2 near miss: another verb",
           {B("is", {{DRUG, "Gvp-te"}}), B("running", {{2, kSamostalnik}, {3, "Gpi"}})},
           "1 11"},
          {"P3 before a possessive no modifier but of types y, w and c",
           {B("all",
              {{1, kPridevnik}, {1, "Py"}, {1, "Zc--------p"}, {1, "Zk--------p"}, {1, "Kv---b"}, {2, kSamostalnik}}),
            B("his", {{3, kMoj}})},
           "011001 1"},
          {"P3 near miss: the next word may be a noun",
           {B("all", {{1, kPridevnik}, {2, kSamostalnik}}), B("his", {{3, kMoj}, {4, kSamostalnik}})},
           "11 11"},
          {"P4 in before a place name is neither adjective nor noun",
           {B("in", {{1, kPredlog}, {2, kPridevnik}, {3, kSamostalnik}}), B("Paris", {{4, "Sk"}})},
           "100 1"},
          {"P4 near miss: a common noun",
           {B("in", {{1, kPredlog}, {2, kPridevnik}}), B("bed", {{4, kSamostalnik}})},
           "11 1"},
          {"P5 and before a common verb: no noun",
           {B("we"), B("saw"), B("it"), B("and", {{1, kVeznik}}), B("take", {{2, kSamostalnik}, {3, "Gpn"}})},
           "- - - 1 01"},
          {"P6 and before a participle: no adjective",
           {B("we"), B("saw"), B("it"), B("and", {{1, kVeznik}}), B("made", {{2, kPridevnik}, {3, "Gpd"}})},
           "- - - 1 01"},
          {"P5 and P6 both for cut",
           {B("we"), B("saw"), B("it"), B("and", {{1, kVeznik}}),
            B("cut", {{2, kSamostalnik}, {3, kPridevnik}, {4, "Gpn"}})},
           "- - - 1 001"},
          {"P5 near miss: too early in the clause",
           {B("we"), B("saw"), B("and", {{1, kVeznik}}), B("take", {{2, kSamostalnik}, {3, "Gpn"}})},
           "- - 1 11"},
          {"P5 near miss: after a comma",
           {B("we"), B("saw"), L(","), B("and", {{1, kVeznik}}), B("take", {{2, kSamostalnik}, {3, "Gpn"}})},
           "- - - 1 11"},
      },
      PAR);
}

// T1 and T2 drop only readings of one word. In T2 "run" has a noun, an adverb, Pko, Pks and a
// two-word adverb; the one-word adverb and Pko go, the rest stay, 10011. T2 also needs a noun
// reading on the middle word, so without one nothing is dropped even before "of". T3 and T4 know
// their outer words by spelling alone, as those have no readings here.
TEST_F(RazdvoumiEN, ThreeWordRules) {
  Preveri(
      {
          {"T1 before of no one-word modifier adjective",
           {B("full", {{1, kPridevnik}, {1, kPridevnik, 2}, {1, "Pg"}, {2, "Rn"}}), B("of"), B("x")},
           "0111 - -"},
          {"T1 near miss: off", {B("full", {{1, kPridevnik}, {2, "Rn"}}), B("off"), B("x")}, "11 - -"},
          {"T2 an article, a noun, then for, of, to or the end",
           {B("the", {{1, kClen}}), B("run", {{2, kSamostalnik}, {3, "Rn"}, {4, "Pko"}, {4, "Pks"}, {3, "Rn", 2}}),
            L("!")},
           "1 10011 -"},
          {"T2 near miss: a question mark",
           {B("the", {{1, kClen}}), B("run", {{2, kSamostalnik}, {3, "Rn"}}), L("?")},
           "1 11 -"},
          {"T2 near miss: the word has no noun reading",
           {B("the", {{1, kClen}}), B("run", {{3, "Rn"}, {4, "Pko"}}), B("of")},
           "1 11 -"},
          {"T3 have, a participle, an article",
           {B("have"), B("taken", {{1, kPridevnik}, {2, "Gpd"}}), B("the")},
           "- 01 -"},
          {"T3 near miss: my", {B("have"), B("taken", {{1, kPridevnik}, {2, "Gpd"}}), B("my")}, "- 11 -"},
          {"T4 want to before a bare infinitive",
           {B("want"), B("to"), B("go", {{1, kSamostalnik}, {2, "Gpn"}})},
           "- - 01"},
          {"T4 near miss: like to", {B("like"), B("to"), B("go", {{1, kSamostalnik}, {2, "Gpn"}})}, "- - 11"},
      },
      TROJICA);
}

// Readings the rules test for a lemma of the shared table: a lemma the
// lexicon does not know (0) matches nothing, also not a guessed reading,
// whose entry id is 0 too.
TEST_F(RazdvoumiEN, AnUnknownLemmaMatchesNoGuessedReading) {
  // Replaces the BE that SetUp wrote. The slot and the reading of "is" now both hold 0, so a bare
  // comparison of ids would match; the rules have to rule out 0 before they compare.
  TabelaLemOstalih[LEMA_EN_BE_V] = 0;
  // The E9 sentence again with id 0 instead of BE: had 0 matched, "is" would lose its noun and
  // "going" its noun too. Both words must keep everything.
  Preveri({{"E9", {B("is", {{0, "Gvp-te"}, {2, kSamostalnik}}), B("going", {{3, "Gpi"}, {4, kSamostalnik}})}, "11 11"}},
          STAVEK);
  // The same for the two-word rule P2, which tests "be" on its own: a match would take the noun of
  // "running" and give 01.
  Preveri({{"P2", {B("is", {{0, "Gvp-te"}}), B("running", {{2, kSamostalnik}, {3, "Gpi"}})}, "1 11"}}, PAR);
}

// The hooks are called with any index: outside the unit nothing happens.
TEST_F(RazdvoumiEN, IndexesOutsideTheUnitDoNothing) {
  // P1 would fire on this pair at index 0, as its table shows with 1 10. A call that wrongly fell
  // back to a valid index would therefore show up in the readings.
  Stavek s({B("the", {{1, kClen}}), B("run", {{2, kSamostalnik}, {3, "Gpn"}})});
  // Index 0 is left out because the pair rule rightly fires there. 1 is the last word, with no
  // next one, and 2 is just past the end. INT32_MAX guards the form of the bounds check: i + 1
  // would overflow a signed int, which is undefined behaviour.
  for (const int32_t i : {-1, 1, 2, INT32_MAX}) {
    EXPECT_EQ(s.a->RazdvoumiPar(i), 0);
    EXPECT_EQ(s.a->RazdvoumiTrojico(i), 0);
  }
  EXPECT_EQ(testna::ZivaBranja(*s.a), "1 11");
  // The clause hook takes no index, so its edge case is a clause of no words, made here by setting
  // the count by hand.
  s.a->steviloBesed = 0;
  EXPECT_EQ(s.a->RazdvoumiStavek(), 0);
}

}  // namespace
