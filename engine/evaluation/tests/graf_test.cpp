// The analysis graph: the table operations and the walk of ZgradiGraf, one
// row per rule, described as constituents, pairs, groups and role flags.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/evaluation/tests/okolje_ocenjevalnika.h"

namespace {

using Graf = testna::OkoljeOcenjevalnika;

// Left open on purpose: STA isn't closed and the text ends in a comma, so a row appends its own
// children and one more bracket. The predicate with id a becomes constituent 0 of those rows.
constexpr char kStavek[] = "(-STAg-npppsvt-------:(0PVD:{1;a}[0]),";

// The pointer passed in stands just behind the ';' of a list, and the ids are read as hexadecimal:
// niz + 3 gives 1f, a0 and 3. The address itself is the key, so equal text at another address
// would be another constituent.
TEST_F(Graf, DodajClenReadsItsIdListOnceAndKeysItByPosition) {
  char niz[] = "{1;1f,a0,3}[0] {2;}[1] {3;5)x,6}";
  const int32_t c = o->DodajClen(niz + 3, 0, nullptr, nullptr, 0, nullptr);
  ASSERT_EQ(c, 0);
  EXPECT_EQ(o->DodajClen(niz + 3, 0, nullptr, nullptr, 0, nullptr), 0);  // same position: the same one
  EXPECT_EQ(o->steviloId, 3);
  EXPECT_EQ(o->idji[1], 0xa0u);
  // An empty list gives no id, unless the walk was inside a reference.
  EXPECT_EQ(o->DodajClen(niz + 18, 0, nullptr, nullptr, 0, nullptr), 1);
  EXPECT_EQ(o->cleni[1].SteviloId, 0);
  // Stand for the references the walk is inside of. The new constituent records them as Sklic 7
  // and PrviSklic 4, and its empty list then counts as the single id 0.
  const int32_t sklici[] = {7}, prvi[] = {4};
  char prazen[] = "}";
  EXPECT_EQ(o->DodajClen(prazen, 1, sklici, prvi, 1, nullptr), 2);
  EXPECT_EQ(o->cleni[2].SteviloId, 1);
  EXPECT_EQ(o->idji[o->cleni[2].PrviId], 0u);
  EXPECT_EQ(o->cleni[2].Sklic, 7);
  EXPECT_EQ(o->cleni[2].PrviSklic, 4);
  // A malformed list ends where it cannot go on.
  EXPECT_EQ(o->DodajClen(niz + 26, 0, nullptr, nullptr, 0, nullptr), 3);
  EXPECT_EQ(o->cleni[3].SteviloId, 1);
  // Without a list: the single id 0.
  EXPECT_EQ(o->DodajClen(nullptr, 0, nullptr, nullptr, 0, nullptr), 4);
  EXPECT_EQ(o->cleni[4].SteviloId, 1);
}

TEST_F(Graf, TheTablesRefuseWhatDoesNotFit) {
  // 2,500 ids: a list that does not fit is refused whole.
  std::string dolg;
  for (int32_t i = 0; i < 2499; ++i) dolg += "1,";
  dolg += "2}";
  // One id more than fits, 2501. The refusal must leave both counters at 0, since ids already
  // copied would otherwise take up room with no constituent owning them.
  std::string daljsi = "3," + dolg;
  ASSERT_EQ(o->DodajClen(daljsi.c_str(), 0, nullptr, nullptr, 0, nullptr), -1);
  EXPECT_EQ(o->steviloId, 0);
  EXPECT_EQ(o->steviloClenov, 0);
  ASSERT_EQ(o->DodajClen(dolg.c_str(), 0, nullptr, nullptr, 0, nullptr), 0);
  EXPECT_EQ(o->steviloId, 2500);
  // The constituent table still has room; it's the one id 0 of a constituent without a list that
  // no longer fits.
  EXPECT_EQ(o->DodajClen(nullptr, 0, nullptr, nullptr, 0, nullptr), -1);
  // 80 constituents.
  o->Ponastavi();
  // A null list has no position to be found by, so repeated calls add new constituents instead of
  // returning the first. They use 80 ids, which leaves the constituent limit as the one that is
  // met.
  for (int32_t i = 0; i < 80; ++i) ASSERT_EQ(o->DodajClen(nullptr, 0, nullptr, nullptr, 0, nullptr), i);
  EXPECT_EQ(o->DodajClen(nullptr, 0, nullptr, nullptr, 0, nullptr), -1);
  // 100 pairs.
  for (int32_t i = 0; i < 100; ++i) ASSERT_EQ(o->DodajPar(0, 1, 32, 0), 0);
  // The hundred pairs before it were identical and still filled the table, so DodajPar doesn't
  // merge duplicates.
  EXPECT_EQ(o->DodajPar(0, 1, 32, 0), -1);
  // 40 semantic scores.
  for (uint32_t i = 0; i < 40; ++i) ASSERT_EQ(o->DodajOceno(i + 1, 5), 0);
  EXPECT_EQ(o->DodajOceno(99, 5), -1);
  EXPECT_EQ(o->DodajOceno(3, 9), 0);  // an existing entry still takes a stronger score
}

// An id has at most one entry per sign, replaced only by a score further from zero. Id 7 goes from
// -5 to -7 and ignores -6; id 8 keeps 5 beside -7 and ignores 3. That makes three entries, in
// order of first arrival.
TEST_F(Graf, DodajOcenoKeepsTheStrongestScoreOfEachSign) {
  EXPECT_EQ(o->DodajOceno(7, -5), 0);
  EXPECT_EQ(o->DodajOceno(7, -7), 0);
  EXPECT_EQ(o->DodajOceno(7, -6), 0);
  EXPECT_EQ(o->DodajOceno(8, 5), 0);
  EXPECT_EQ(o->DodajOceno(8, -7), 0);
  EXPECT_EQ(o->DodajOceno(8, 3), 0);
  ASSERT_EQ(o->steviloPomenskihOcen, 3);
  EXPECT_EQ(o->pomenskeOcene[0].Ocena, -7);
  EXPECT_EQ(o->pomenskeOcene[1].Ocena, 5);
  EXPECT_EQ(o->pomenskeOcene[2].Ocena, -7);
}

struct T_PRIMER {
  const char* ime;
  std::string niz;
  int32_t nacin;
  // For example, "0 C0{a} C1{b} | 0>1:96/1 | v1=7" is result 0, constituents with ids a and b, a
  // pair from 0 to 1 with relation 96, and the flags 7 for role 1. In these rows the relation of a
  // role's argument is 88 + 8 x role: 96, 104 and 112 for roles 1 to 3.
  std::string graf;  // the graph as Opis writes it, after the result
};

TEST_F(Graf, TheWalkBuildsConstituentsPairsAndGroups) {
  // Needed by the last row alone, whose SAM holds id 5 and must end up with a construction score.
  z.DodajOpis(5, 0x2000);
  char zaimek[16];
  // The tag's id is assigned by the test lexicon, so the "<...>" text is built at run time, in
  // hexadecimal.
  snprintf(zaimek, sizeof zaimek, "<%x>", z.Oznaka("Zop"));
  // Parser constituents: 1 and 2 evaluated (they stand whole for an id
  // list), 3 walked into.
  const std::string e1 = "(-SFR:(-DSF:(-JED:(-SAMe:{7;9}[4])";
  const std::string e2 = "(-SFR:(-DSF:(-JED:(-SAMe:{8;a}[4])";
  // The rows name these entries as #1, #2 and #3, so the order of the three calls matters. The
  // fourth argument is the id list that stands for the entry as a whole; the third entry has none
  // and is therefore walked, which yields the b inside it.
  ASSERT_EQ(ClenAnalize(e1, 2, 0, "9}"), 1);
  ASSERT_EQ(ClenAnalize(e2, 2, 0, "a}"), 2);
  ASSERT_EQ(ClenAnalize("(-SFR:(-DSF:(-JED:(-SAMe:{7;b}[4])", 2), 3);

  const std::string k = kStavek;
  const std::vector<T_PRIMER> primeri = {
      {"a digit-marked member fills its role at level 0",
       k + "(1OSB:(-SFR:(-DSF:(-JED:(-SAMe:{2;b}[1]))))))", 0, "0 C0{a} C1{b} | 0>1:96/1 | v1=7"},
      {"a '-' PDO gives its PRS to the head as code 80", k + "(-PDOp:(-PRF:(-PRS:{3;c}[2]))))", 0,
       "0 C0{a} C1{c} | 0>1:80"},
      {"a digit PDO makes its PRS the role's argument", k + "(2PDOp:(-PRF:(-PRS:{3;c}[2]))))", 0,
       "0 C0{a} C1{c} | 0>1:104/1 | v2=7"},
      {"PRF over VPR fills the role", k + "(2PDOp:(-PRF:(-VPRp:{3;c}[2]))))", 0, "0 C0{a} | | v2=7"},
      {"a PDO over PZV and PRE is an argument with an aspect letter", k + "(-PDOn:(-PZV:(-PRE:{2;b}[1]))))", 0,
       "0 C0{a} C1{b} | 0>1:88/1"},
      {"a pronoun argument gets the pseudo id of its kind",
       k + "(2PR4:(-SFR:(-DSF:(-JED:(-OSZtes-:[3]))))))", 0, "0 C0{a} C1{80000020} | 0>1:104/1 | v2=2"},
      {"a pronoun of the first or second person is of kind 16",
       k + "(2PR4:(-SFR:(-DSF:(-JED:(-OSZtemp:[3]))))))", 0, "0 C0{a} C1{80000010} | 0>1:104/1 | v2=2"},
      {"a pronoun with an attached referent stands for it",
       k + "(2PR4:(-SFR:(-DSF:(-JED:(-OSZtes-:[3]),(-ORI:(-SFR:(-DSF:(-JED:(-SAMe:{4;d}[5])))))))))", 0,
       "0 C0{a} C1{d} | 0>1:104/1 | v2=7"},
      {"noun members of a POD role pair with the PRS and the head",
       k + "(3POD:(-PRS:{2;b}[1]),(-PRVx:{3;c}[2]" + zaimek + ")))", 0, "0 C0{a} C1{b} C2{c} | 1>2:56 0>2:112/1 | v3=7 | s=200000"},
      {"members of one level form a coordination group",
       "(-SFR:(-DSF:(-JED:(-SAMe:{1;6}[0]))),(-VEZ:[1]),(-DSF:(-JED:(-SAMe:{2;7}[2]))))", 0,
       "0 C0{6} C1{7} | | g[0,1]"},
      {"members pair with the next deeper level's, and its members with the last of the enclosing one",
       "(-SFR:(-DSF:(-JED:(-SAMe:{1;6}[0]))),(-PRP:(-SFR:(-DSF:(-JED:(-SAMe:{2;7}[1]))))),(-DSF:(-JED:(-SAMe:{3;8}[2]))))",
       0, "0 C0{6} C1{7} C2{8} | 0>1:48 2>1:48 | g[0,2]"},
      {"a PZV's PRE attaches to the last member and to the next level",
       "(-SFR:(-DSF:(-JED:(-SAMe:{1;6}[0]))),(-PZV:(-PRE:{2;7}[1]),(-SFR:(-DSF:(-JED:(-SAMe:{3;8}[2]))))))", 0,
       "0 C0{6} C1{7} C2{8} | 0>1:64 1>2:40"},
      {"a numeral of special id 56 is a noun member of the head that follows",
       "(-SFR:(-DSF:(-STVva:{12}[0]),(-JED:(-SAMe:{1;6}[1]))))", 0, "0 C0{56} C1{6} | 0>1:32"},
      {"a whole reference chain gives one constituent per alternative", k + "(1OSB:(-#1#2)))", 0,
       "0 C0{a} C1{9}@1/1* C2{a}@2/1* | 0>1:96/1 0>2:96/1 | v1=7"},
      {"a reference without an id list is walked", k + "(1OSB:(-#3)))", 0,
       "0 C0{a} C1{b}@3/3 | 0>1:96/1 | v1=7"},
      {"a chain of 0 and 3 follows 3", k + "(1OSB:(-#0#3)))", 0, "0 C0{a} C1{b}@3/3 | 0>1:96/1 | v1=7"},
      {"a chain of zeros is passed over", k + "(1OSB:(-#0#0)))", 0, "0 C0{a} | | v1=2"},
      {"the depth is right again after a walked reference",
       "(-SFR:(-DSF:(-JED:(-SAMe:{1;6}[0]))),(-#3),(-DSF:(-JED:(-SAMe:{2;7}[2]))))", 0,
       "0 C0{6} C1{b}@3/3 C2{7} | 0>1:48 2>1:48 | g[0,2]"},
      {"in score mode only children with a referent under trial are walked",
       "(-SFR:(-DSF:(-JED:(-SAMe:{1;6}[0]))),(-DSF:(-JED:(-SAMe:{2;7}[1]),(-ORI;[2]))))", 1, "0 C0{7} |"},
      {"the same outside score mode", "(-SFR:(-DSF:(-JED:(-SAMe:{1;6}[0]))),(-DSF:(-JED:(-SAMe:{2;7}[1]),(-ORI;[2]))))",
       0, "0 C0{6} C1{7} | | g[0,1]"},
      {"a reference to no constituent fails", k + "(1OSB:(-#99)))", 0, "-1 C0{a} | | v1=2"},
      {"a SAM before an IMP 'm' raises the ids of verbal nouns",
       "(-SFR:(-DSF:(-JED:(-SAMe:{1;5}[0])),(-IMPm:[1])))", 0, "0 C0{5} |"},
  };
  // The rows share one evaluator with no reset between them, yet their constituents count from C0:
  // ZgradiGraf starts from empty tables. The parser entries 1 to 3 stay in place throughout.
  for (const T_PRIMER& p : primeri) {
    char* t = Besedilo(p.niz);
    const int32_t r = o->ZgradiGraf(t, p.nacin, 0);
    // Result and graph are compared as one string, so a failing row also pins down what the walk
    // had built before it stopped, as in "-1 C0{a} | | v1=2".
    EXPECT_EQ(std::to_string(r) + " " + Opis(), p.graf) << p.ime;
  }
  // The verbal noun's construction score of the last row.
  ASSERT_EQ(o->steviloPomenskihOcen, 1);
  // Read from what the final pass of the loop left behind, so the verbal noun row must stay the
  // last one in the table.
  EXPECT_EQ(o->pomenskeOcene[0].Id, 5u);
  EXPECT_EQ(o->pomenskeOcene[0].Ocena, 60000);
}

TEST_F(Graf, AnAspectLetterPointsAtThePdoNode) {
  char* t = Besedilo(std::string(kStavek) + "(-PDOn:(-PZV:(-PRE:{2;b}[1]))))");
  ASSERT_EQ(o->ZgradiGraf(t, 0, 0), 0);
  ASSERT_EQ(o->steviloClenov, 2);
  ASSERT_NE(o->cleni[1].CrkaVida, nullptr);
  // The pointer leads into the analysis text and isn't a string of its own, so just two characters
  // are taken.
  EXPECT_EQ(std::string(o->cleni[1].CrkaVida, 2), "n:");
  // The letter is the sixth character of "(-PDOn", hence 5 back to the start of the node. The text
  // has to outlive the constituent, which keeps no copy of the letter.
  EXPECT_EQ(o->cleni[1].CrkaVida - 5, strstr(t, "(-PDOn"));
}

TEST_F(Graf, ReferencesAreFollowedWithinBounds) {
  // An entry that refers to itself.
  const int32_t sam = ClenAnalize("(-SFR:(-#1", 1);
  ASSERT_EQ(sam, 1);
  EXPECT_EQ(o->ZgradiGraf(Besedilo("(-SFR:(-#1))"), 0, 0), -1);
  // A chain of 25 entries each referring to the next: deeper than 19.
  const int32_t prvi = a->steviloClenov;
  // Entries 2 to 26 each refer to the next one, and entry 27, added below, holds the noun. A walk
  // from entry 2 would have to go 26 deep.
  for (int32_t i = 0; i < 25; ++i) ClenAnalize("(-PRP:(-#" + std::to_string(prvi + i + 1), 1);
  ClenAnalize("(-SFR:(-DSF:(-JED:(-SAMe:{7;b}[4])", 2);
  EXPECT_EQ(o->ZgradiGraf(Besedilo("(-SFR:(-#" + std::to_string(prvi) + "))"), 0, 0), -1);
  // Nineteen are walked.
  EXPECT_EQ(o->ZgradiGraf(Besedilo("(-SFR:(-#" + std::to_string(prvi + 7) + "))"), 0, 0), 0);
  // Starting from prvi + 7, entry 9, the walk passes entries 9 to 27, which is nineteen, and
  // reaches the noun with id b in the last.
  EXPECT_EQ(Opis(), "C0{b}@27/27 |");
}

TEST_F(Graf, LevelAndMemberLimitsFailTheWalk) {
  std::string globoko;
  for (int32_t i = 0; i < 16; ++i) globoko += "(-SFR:";
  EXPECT_EQ(o->ZgradiGraf(Besedilo(globoko + std::string(16, ')')), 0, 0), -1);
  // Dropping the six characters of one "(-SFR:" leaves fifteen nested levels, the deepest that
  // still succeeds.
  EXPECT_EQ(o->ZgradiGraf(Besedilo(globoko.substr(6) + std::string(15, ')')), 0, 0), 0);
  // The 15th noun member.
  std::string clani = "(-SFR:(-DSF:";
  for (int32_t i = 0; i < 15; ++i) clani += "(-PRVx:{1;" + std::to_string(10 + i) + "}[0]),";
  EXPECT_EQ(o->ZgradiGraf(Besedilo(clani + "(-JED:(-SAMe:{2;5}[1]))))"), 0, 0), -1);
  // The fifteenth constituent is already stored when its membership is refused; the SAM behind it
  // isn't reached.
  EXPECT_EQ(o->steviloClenov, 15);
}

TEST_F(Graf, AFullPairTableEndsTheWalkWithWhatWasBuilt) {
  // Thirteen members of one level, then noun members that each pair with
  // all of them: the table fills during the eighth.
  std::string s = "(-SFR:(-DSF:";
  for (int32_t i = 0; i < 13; ++i) s += "(-JED:(-SAMe:{2;" + std::to_string(40 + i) + "}[1])),";
  for (int32_t i = 0; i < 14; ++i) s += "(-PRVx:{1;" + std::to_string(10 + i) + "}[0]),";
  // A fifteenth noun member, which by itself makes a walk fail with -1. The result 0 below thus
  // shows that the walk ended before it got here.
  s += "(-PRVx:{1;99}[0])))";
  EXPECT_EQ(o->ZgradiGraf(Besedilo(s), 0, 0), 0);
  EXPECT_EQ(o->steviloParov, 100);
  // Seven noun members pair with the thirteen others for 91 pairs, and the eighth gets 9 more
  // before the table is full at 100. Its constituent was added before its pairs, so it counts: 13
  // + 8 = 21.
  EXPECT_EQ(o->steviloClenov, 13 + 8);
}

}  // namespace
