/*
 * Checks MatchesWildcard on pairs of pattern and name: the whole name must match, letter case is
 * ignored, "?" takes exactly one character and "*.*" also accepts a name without a dot.
 */
#include "platform/wildcard.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(MatchesWildcard, Table) {
  struct Case { const char16_t* pattern; const char16_t* name; bool match; };
  const Case cases[] = {
      {u"*", u"anything.txt", true},
      {u"*.*", u"README", true},
      {u"*.*", u"a.b.c", true},
      {u"*.dll", u"Tavrin.SL.DLL", true},
      {u"*.dll", u"Tavrin.dll.bak", false},
      {u"tavrin??.dll", u"TAVRIN01.dll", true},
      {u"tavrin??.dll", u"tavrin1.dll", false},
      {u"?", u"", false},
      {u"a*b*c", u"aXbYbZc", true},
      {u"a*b*c", u"aXbYbZ", false},
      {u"\u010Drka.*", u"\u010CRKA", true},  // č and Č, and "x.*" matches "x"
      {u"file.*", u"file.txt", true},
      {u"exact", u"EXACT", true},
      {u"exact", u"exact2", false},
      {u"", u"", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.match);
}

TEST(MatchesWildcard, ManyStarsStayFast) {
  // The name has no "b", so the match must fail; a matcher that retried every star at every
  // position would take far too long here.
  std::u16string name(2000, u'a');
  EXPECT_FALSE(MatchesWildcard(u"*a*a*a*a*a*a*a*a*a*a*b", name.c_str()));
}

}  // namespace
}  // namespace plat
