/*
 * Checks how VlogeBesed turns a sentence's bracketed analysis texts into one role per word, such
 * as "OSB PVD _ PR4". The tests pass hand-written lists of texts; "@1.0" inside one names
 * alternative 0 of text 1, counted from zero, so the order of the list matters. A local helper
 * flattens the result to one line for comparison, while tests that need the member number or a
 * single word read the returned vector. The later tests pass long, cut-off, looping and very deep
 * texts, where the call still has to return.
 */
#include "engine/parser/vloge_besed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vloge {
namespace {

// Leaves its bracket open so that members can follow; the text that uses it has to supply the
// closing one.
const std::string kStavek = "(-STAg-nbpp-vt-------:";

std::string Samostalnik(int32_t w) { return "(-SFR:(-DSF:(-JED:(-SAMe:{5495a;}[" + std::to_string(w) + "]<17c0>))))"; }

// The roles of words 0 to n-1 as one text: "OSB PVD _ ...".
std::string Vloge(const std::vector<std::string>& analize, int32_t n) {
  // A word without a role becomes "_", so each word adds at least one character and s is empty
  // just before the first, which gets no leading space. Zero words give "".
  std::string s;
  for (const T_VLOGA_BESEDE& v : VlogeBesed(analize, n))
    s += (s.empty() ? "" : " ") + (v.vloga.empty() ? "_" : v.vloga);
  return s;
}

TEST(VlogeBesed, MembersOfTheChosenAnalyses) {
  struct Primer {
    const char* opis;
    std::vector<std::string> analize;
    int32_t besed;
    const char* vloge;
  };
  // Words 0, 1 and 3 are covered and word 2 is left out on purpose, which gives the "_" in the
  // expected roles.
  const std::string clani =
      "(1OSB:" + Samostalnik(0) + "),(0PVD:(-GGL:{9cc5;}[1]<1144>)),(2PR4:" + Samostalnik(3) + ")";
  const Primer primeri[] = {
      {"a clause's members; a word outside them has none", {"*(-POV:" + kStavek + clani + "))"}, 4, "OSB PVD _ PR4"},
      {"only the first alternative of a group counts",
       {"*(-POV:" + kStavek + clani + "))&(-POV:(-STC:(-PR4:" + Samostalnik(0) + ")))"}, 4, "OSB PVD _ PR4"},
      {"every piece of a fallback analysis counts",
       {"/(-STC:(-PR4:" + Samostalnik(1) + "))/(-STC:(-PR2:" + Samostalnik(3) +
        "),(-PDO-:(-PZV:(-PRE:{63;}[4]<80c>))))"},
       5, "_ PR4 _ PR2 PDO"},
      {"a member's marker is not part of its role", {"/(-STC:(*PR4:" + Samostalnik(0) + "),(JOSB:[1]))"}, 2, "PR4 OSB"},
      {"an inserted subject pronoun does not hold the verb's word",
       {"*(-POV:" + kStavek + "(0PVD:(-GGL:[0])),(1OSB:(-SFR:(-DSF:(-JED:(-NOZne-t:[0])))))))"}, 1, "PVD"},
      {"a referent's copy holds no word",
       {"/(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-OSZnezt:[1]),(-ORI:" + Samostalnik(0) + "))))))"}, 2, "_ OSB"},
      {"an embedded clause's members hold their words more closely",
       {"/(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-PLO:" + kStavek + "(0PVD:(-GGL:[2])),(3PR3:[3])))))))"}, 4,
       "OSB _ PVD PR3"},
      {"a split-off clause is a member with members of its own",
       {"/(-STC:(0PVD:(-GGL:[0])),(2DST-tv--:(1OSB:[1]),(-LOCzv:[2]),(-PR4:[3])))"}, 4, "PVD OSB LOC PR4"},
      {"a subordinate clause named by a reference: its members, else the member that names it",
       {"*(-POV:" + kStavek + "(0PVD:(-GGL:[0])),(2PR4:(-ODVp:(@1.0)))))",
        "*(-POV:(-LOCzv:[1]),(-STC:(-OSB:" + Samostalnik(2) + "),(-PR3:[3])))"},
       4, "PVD PR4 OSB PR3"},
      {"a reference names its alternative",
       {"/(-STC:(-PR4:(-ODVp:(@1.1))))", "*(-POV:(-STC:(-OSB:[0])))&(-POV:(-STC:(-PR3:[0])))"}, 1, "PR3"},
      {"a reference in the analyser's own form (no alternative) names the first",
       {"/(-STC:(-PR4:(-ODVp:(@1))))", "*(-POV:(-STC:(-OSB:[0])))"}, 1, "OSB"},
      {"a word group of several words", {"/(-STC:(-PR4:(-XLEa:{x}[0,1,2])))"}, 3, "PR4 PR4 PR4"},
      {"a compound-verb descriptor is no analysis", {"(GPSDT---;PP[0;1];OZ[])"}, 2, "_ _"},
      {"an entry without analysis", {"", "/(-STC:(-PR4:[1]))"}, 2, "_ PR4"},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Vloge(p.analize, p.besed), p.vloge) << p.opis;
}

TEST(VlogeBesed, MembersAreToldApart) {
  // Two neighbouring members have the same role PR4, so the role text cannot separate them; clen
  // can. Word 2 is in no member and gets -1.
  const std::vector<T_VLOGA_BESEDE> v =
      VlogeBesed({"/(-STC:(-PR4:" + Samostalnik(0) + "),(-PR4:" + Samostalnik(1) + "))"}, 3);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NE(v[0].clen, v[1].clen);
  EXPECT_EQ(v[2].clen, -1);
}

TEST(VlogeBesed, EveryMemberOfALongClause) {
  std::string t = "/(-STC:";
  for (int32_t w = 0; w < 100; ++w) t += (w ? ",(-LOCzv:[" : "(-LOCzv:[") + std::to_string(w) + "])";
  t += ",(-OSB:[100]))";
  const std::vector<T_VLOGA_BESEDE> v = VlogeBesed({t}, 101);
  EXPECT_EQ(v[99].vloga, "LOC");
  EXPECT_EQ(v[100].vloga, "OSB");
}

// Untrusted texts: every prefix of a real analysis, references that loop or
// point nowhere, numbers past any sentence, nesting far beyond the cap. The
// sanitizer build judges the reads; a word past the sentence gets no role.
TEST(VlogeBesed, MalformedTextsAreReadWithinBounds) {
  const std::string cela = "*(-POV:" + kStavek + "(1OSB:" + Samostalnik(0) +
                           "),(0PVD:(-GGL:{9cc5;}[1]<1144>)),(2PR4:(-ODVp:(@1.0,1.1)))))&(-POV:(-STC:(-PR4:[2])))";
  // The results are dropped, since the reads themselves are under test. The second text stays
  // whole so that the reference "@1.0" has a target once the prefix is long enough to contain it.
  for (size_t n = 0; n <= cela.size(); ++n) VlogeBesed({cela.substr(0, n), "/(-STC:(-OSB:[2]))"}, 3);

  EXPECT_EQ(Vloge({"/(-STC:(-PR4:(-ODVp:(@0.0))),(-OSB:[0]))"}, 1), "OSB");  // refers to itself
  EXPECT_EQ(Vloge({"/(-STC:(-PR4:(@0.0)),(-OSB:(@1.0)))", "/(-STC:(-PR3:(@0.0)),(-PR2:[0]))"}, 1), "PR2");
  EXPECT_EQ(Vloge({"/(-STC:(-PR4:(@7.0),(@0.9),(@99999999999999999999.0),(@.),(@0.)))"}, 1), "_");
  // A word group is read up to its first character that is not a number.
  EXPECT_EQ(Vloge({"/(-STC:(-PR4:[99999999999999999999,1,-1,0]))"}, 2), "_ PR4");
  EXPECT_EQ(Vloge({"/(-STC:(-PR4:[0]))"}, 0), "");
  // A missing last bracket does not cost word 0 its role, and reading stops at the stray "x", so
  // the OSB piece after it gives word 1 nothing.
  EXPECT_EQ(Vloge({"/(-STC:(-PR4:[0])", "/", "*", "&(", "/(-STC:(-PR4:[0]))x/(-STC:(-OSB:[1]))"}, 2), "PR4 _");

  std::string globoko = "/(-STC:(-OSB:";
  for (int i = 0; i < 10000; ++i) globoko += "(-SFR:";
  globoko += "[0]";
  for (int i = 0; i < 10000; ++i) globoko += ")";
  // The member after the deep one must still be found, so skipping the part below the cap has to
  // keep the brackets balanced.
  globoko += "),(-PR4:[1]))";
  EXPECT_EQ(Vloge({globoko}, 2), "_ PR4");  // the word below the cap is not followed
}

}  // namespace
}  // namespace vloge
