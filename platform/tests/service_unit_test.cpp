/*
 * Checks how a Windows service record becomes the text of a systemd unit. The tests start from one
 * valid record, change a single field, and look for whole lines in the generated text or for a
 * refusal. Splitting the command line is tested on its own as well, since the image path is a
 * Windows command line whose words must be quoted anew for ExecStart.
 */
#include "platform/service_unit.h"

#include <gtest/gtest.h>

#include "platform/last_error.h"
#include "platform/service_control.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// Backslashes are special only before a quote: the two in the third line stay two, while the one
// before the inner quote is dropped and the quote becomes part of the word. An empty pair of
// quotes is one empty word, but an empty line has no words.
TEST(ServiceUnit, CommandLinesSplitByTheWindowsRules) {
  struct Case {
    std::u16string line;
    std::vector<std::u16string> words;
  };
  const Case cases[] = {
      {u"\"/opt/t t/prog\" \"a b\" c", {u"/opt/t t/prog", u"a b", u"c"}},
      {u"  x   y  ", {u"x", u"y"}},
      {u"a\\\\b \"q\\\"uote\"", {u"a\\\\b", u"q\"uote"}},
      {u"\"\"", {u""}},
      {u"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words);
}

// The path carries a percent sign, a dollar sign and an escaped quote, one for each kind of
// escaping the unit needs.
ServiceUnitRecord Record() {
  ServiceUnitRecord r;
  r.name = u"Proba";
  r.imagePath = u"\"/opt/p%s/bin\" \"$HOME\" \"a\\\"b\"";
  return r;
}

TEST(ServiceUnit, ExecStartQuotesEveryWordAndEscapesSpecifiersAndVariables) {
  std::string text;
  ASSERT_TRUE(ServiceUnitText(Record(), &text));
  // systemd would expand %s as a specifier and $HOME as a variable, so both signs are doubled to
  // stay literal. The closing newline in the pattern also proves that no further word follows.
  EXPECT_NE(text.find("ExecStart=\"/opt/p%%s/bin\" \"$$HOME\" \"a\\\"b\"\n"), std::string::npos);
  EXPECT_NE(text.find("Description=Proba\n"), std::string::npos);
  EXPECT_NE(text.find("StateDirectory=proba-service\n"), std::string::npos);
  EXPECT_EQ(ServiceUnitFileName(u"Proba"), "proba.service");
}

TEST(ServiceUnit, AccountsMapToUsers) {
  struct Case {
    std::u16string account;
    const char* line;  // null: no user line at all
    DWORD error;       // 0: accepted
  };
  const Case cases[] = {
      {u"", nullptr, 0},
      {u"LocalSystem", nullptr, 0},
      {u"NT AUTHORITY\\LocalService", "DynamicUser=yes\n", 0},
      {u"nt authority\\networkservice", "DynamicUser=yes\n", 0},
      {u".\\tavrin", "User=tavrin\n", 0},
      {u"HOST\\www-data", "User=www-data\n", 0},
      {u"HOST\\bad user", nullptr, ERROR_INVALID_SERVICE_ACCOUNT},
      {u"HOST\\-x", nullptr, ERROR_INVALID_SERVICE_ACCOUNT},
  };
  // The part before the backslash is dropped and the rest must be a usable user name: a space or a
  // leading hyphen is refused.
  for (const Case& c : cases) {
    ServiceUnitRecord r = Record();
    r.account = c.account;
    std::string text;
    const bool ok = ServiceUnitText(r, &text);
    EXPECT_EQ(ok, c.error == 0);
    if (!ok) {
      EXPECT_EQ(GetLastError(), c.error);
      continue;
    }
    if (c.line)
      EXPECT_NE(text.find(c.line), std::string::npos);
    else
      EXPECT_TRUE(text.find("User=") == std::string::npos && text.find("DynamicUser") == std::string::npos);
  }
}

TEST(ServiceUnit, TextsThatWouldBreakTheUnitAreRefused) {
  // A line break would let the text start a new line in the unit, and a backslash at the end would
  // join the next line to this one.
  const std::u16string shown[] = {u"two\nlines", u"cr\r", u"ends with \\"};
  for (const std::u16string& s : shown) {
    ServiceUnitRecord r = Record();
    r.displayName = s;
    std::string text;
    EXPECT_FALSE(ServiceUnitText(r, &text));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  // The program must be an absolute path. The last entry tries to open a section of its own after
  // a line break.
  const std::u16string paths[] = {u"relative/prog", u"", u"\"/x\"\n[Service]"};
  for (const std::u16string& p : paths) {
    ServiceUnitRecord r = Record();
    r.imagePath = p;
    std::string text;
    EXPECT_FALSE(ServiceUnitText(r, &text));
  }
}

}  // namespace
}  // namespace plat
