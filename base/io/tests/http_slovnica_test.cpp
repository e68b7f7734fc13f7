/*
 * Checks the HTTP grammar elements from the smallest to the largest: breaks, blanks and tokens,
 * then quoted strings, parameters, media types, cookies, languages and weights, and at last URLs,
 * the request line and header lines. An element is asked to match at a given offset and then holds
 * intervals, which are offsets into the text and not copies, so the same text is needed to read
 * them. Table rows run through one element in turn, which also shows that a new match replaces the
 * state of the last one. Many rows fix how far a partial match reaches, because the larger
 * elements continue from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/io/http_jezik.h"
#include "base/io/http_osnovni.h"
#include "base/io/http_piskotek.h"
#include "base/io/http_url.h"
#include "base/io/http_utezi.h"
#include "base/io/http_vrsta_podatkov.h"
#include "base/io/http_zahteva.h"

namespace {

// The matched text, or "-" for no match (the no-match interval checked).
std::string Ujemanje(RRegElHTTP& e, const std::string& b, uint64_t p = 0) {
  if (!e.Razcleni(b.data(), p, b.size(), 0)) {
    // No match is stored as an interval whose start lies one past its end, which keeps it apart
    // from a match of length zero, where both are equal.
    EXPECT_EQ(e.Zacetek(), p + 1) << b;
    EXPECT_EQ(e.Konec(), p) << b;
    return "-";
  }
  // A match has to begin at p itself; the element does not search ahead for one.
  EXPECT_EQ(e.Zacetek(), p) << b;
  return b.substr(e.Zacetek(), e.Konec() - e.Zacetek());
}

// Tells an unset interval from one that is set but has no characters: the first gives "<empty>",
// the second an empty string.
std::string Del(const std::string& b, const T_INTERVAL& i) {
  return i.JePrazen() ? "<empty>" : b.substr(i.zacetek, i.konec - i.zacetek);
}

struct Primer {
  std::string besedilo;
  std::string ujemanje;
};

void Preveri(RRegElHTTP& e, const std::vector<Primer>& primeri) {
  for (const Primer& p : primeri) EXPECT_EQ(Ujemanje(e, p.besedilo), p.ujemanje) << "'" << p.besedilo << "'";
}

TEST(HTTPSlovnica, LineBreakWhiteSpaceTextCharacterToken) {
  RRegElHTTPPrelomVrstice prelom;
  Preveri(prelom, {{"\r\nx", "\r\n"}, {"\nx", "\n"}, {"\rx", "-"}, {"\r", "-"}, {"x", "-"}});
  RRegElHTTPPresledekRFC2616 presledek;
  // A break counts as white space here when a tab follows it, but not when x does. After a leading
  // blank, the two breaks in the last row are taken as well.
  Preveri(presledek, {{" \t x", " \t "}, {"\r\n\tx", "\r\n\t"}, {"\r\nx", "-"}, {"x", "-"}, {" \r\n\r\n", " \r\n\r\n"}});
  RRegElHTTPZnakRFC2616 znak;
  // Two tabs match together as one text character. The byte 0xE8 is refused here, while a token
  // accepts it.
  Preveri(znak, {{"a", "a"}, {"\x7f", "\x7f"}, {"\x01", "-"}, {"\xe8", "-"}, {"\t\t", "\t\t"}});
  RRegElHTTPZetonRFC2616 zeton;
  Preveri(zeton, {{"text/html", "text"}, {"a\xe8z;", "a\xe8z"}, {"(x", "-"}, {"", "-"}, {"a b", "a"}});
  // The explicit length keeps the zero byte inside the string; without it the text would end at
  // "ab" anyway and prove nothing.
  const std::string z("ab\0cd", 5);
  EXPECT_EQ(Ujemanje(zeton, z), "ab") << "a 0 byte ends the text";
}

TEST(HTTPSlovnica, QuotedStringValueParameter) {
  RRegElHTTPNizRFC2616 niz;
  const std::string ubezni = "\"a\\\"b\" x";
  EXPECT_EQ(Ujemanje(niz, ubezni), "\"a\\\"b\"");
  // The content leaves out the outer quotes but keeps the backslash, so undoing the escapes is
  // left to the user of the interval.
  EXPECT_EQ(Del(ubezni, niz.vsebina), "a\\\"b");
  Preveri(niz, {{"\"a\tb\"", "\"a\tb\""}, {"\"a\x01\"", "-"}, {"\"abc", "-"}, {"\"a\\", "-"}, {"\"\"", "\"\""}});
  EXPECT_EQ(niz.vsebina.Dolzina(), 0u);
  EXPECT_FALSE(niz.vsebina.JePrazen()) << "empty content, but content";

  RRegElHTTPVrednostRFC2109 vrednost;
  Preveri(vrednost, {{"\"q\"", "\"q\""}, {"tok;", "tok"}, {";", "-"}});
  RRegElHTTPParameterRFC2616 parameter;
  const std::string b = "charset = \"utf-8\";";
  EXPECT_EQ(Ujemanje(parameter, b), "charset = \"utf-8\"");
  EXPECT_EQ(Del(b, parameter.ime.interval), "charset");
  // For a quoted value the interval of the value includes the quotes; the content without them is
  // held by the quoted string element.
  EXPECT_EQ(Del(b, parameter.vrednost.interval), "\"utf-8\"");
  Preveri(parameter, {{"a=", "-"}, {"a b", "-"}});
}

TEST(HTTPSlovnica, MediaType) {
  RRegElHTTPVrstaPodatkovRFC2616 v;
  const std::string b = "text/plain; charset=utf-8";
  EXPECT_EQ(Ujemanje(v, b), b);
  EXPECT_EQ(Del(b, v.vrsta.interval), "text");
  EXPECT_EQ(Del(b, v.podvrsta.interval), "plain");
  ASSERT_EQ(v.parametri.stevilo, 1u);
  EXPECT_EQ(Del(b, v.parametri.prvi->vrednost.ime.interval), "charset");
  EXPECT_EQ(Del(b, v.parametri.prvi->vrednost.vrednost.interval), "utf-8");
  // A semicolon is taken only together with a complete parameter after it. In the second row the
  // match therefore falls back to the end of "plain", and the blanks before a semicolon or at the
  // end are given back too.
  Preveri(v, {{"application / x-www-form-urlencoded", "application / x-www-form-urlencoded"},
              {"text/plain; ", "text/plain"},
              {"text/plain ;a=1 ; b=\"2\"  ", "text/plain ;a=1 ; b=\"2\""},
              {"text/plain;;a=1", "text/plain"},
              {"text", "-"},
              {"/plain", "-"}});
  EXPECT_EQ(v.parametri.stevilo, 0u) << "a failed match clears the parameters";
  const std::string q = "text/plain;charset=\"utf-8\"";
  Ujemanje(v, q);
  EXPECT_EQ(Del(q, v.parametri.prvi->vrednost.vrednost.interval), "\"utf-8\"");
}

TEST(HTTPSlovnica, Cookies) {
  RRegElHTTPPiskotekRFC2109 p;
  const std::string b = "sid=\"a b\"; $Path=\"/x\"; $Domain = d ;";
  EXPECT_EQ(Ujemanje(p, b), "sid=\"a b\"; $Path=\"/x\"; $Domain = d");
  EXPECT_EQ(Del(b, p.ime.interval), "sid");
  ASSERT_EQ(p.parametri.stevilo, 2u);
  // The dollar sign belongs to the match but not to the name.
  EXPECT_EQ(Del(b, p.parametri.prvi->vrednost.ime.interval), "Path");
  EXPECT_EQ(Del(b, p.parametri.zadnji->vrednost.vrednost.interval), "d");
  RRegElHTTPPiskotekRFC2109 kopija(p);
  // The copy has to bring its own parameter list, reachable from both ends, and not just the
  // intervals.
  EXPECT_EQ(kopija.parametri.stevilo, 2u);
  EXPECT_EQ(Del(b, kopija.parametri.zadnji->vrednost.ime.interval), "Domain");
  RRegElHTTPPiskotkiParameterRFC2109 a;
  // The dollar sign and a name are both required. "$Path=/x" fails because an unquoted value has
  // to be a token, and a slash cannot start one.
  Preveri(a, {{"$Version=1", "$Version=1"}, {"Version=1", "-"}, {"$=1", "-"}, {"$Path=/x", "-"}});
}

TEST(HTTPSlovnica, LanguageTagWeightWeightedItem) {
  // The count includes the first tag, so "sl-SI" has 2. A hyphen is taken only with letters behind
  // it: "en-" and "de-1996" stop before it and count 1.
  RRegElHTTPJezikRFC1766 j;
  struct {
    std::string b, ujemanje;
    uint64_t podoznak;
  } jeziki[] = {{"sl-SI", "sl-SI", 2}, {"zh-Hant-TW", "zh-Hant-TW", 3}, {"en-", "en", 1},
                {"de-1996", "de", 1},  {"1996", "-", 0},             {"\xe8rka-x", "\xe8rka-x", 2}};
  for (const auto& p : jeziki) {
    EXPECT_EQ(Ujemanje(j, p.b), p.ujemanje);
    EXPECT_EQ(j.podoznake.stevilo, p.podoznak) << p.b;
    if (p.podoznak) {
      EXPECT_EQ(j.podoznake.kapaciteta, p.podoznak) << "cut to the count: " << p.b;
    }
  }

  RRegElHTTPFaktorUtezi f;
  struct {
    std::string b;
    bool ujemanje;
    float utez;
  } utezi[] = {{"0.5", true, 0.5f}, {"1", true, 1.0f}, {".", true, 0.0f}, {"5", true, 5.0f},
               {"abc", false, 1.0f}, {"0.125x", true, 0.125f},
               {"0." + std::string(400, '3'), true, 1.0f / 3}};
  // A failed match leaves the weight at 1, the value for an entry without one. A lone point counts
  // as 0, and 5 is not cut to 1. With 400 decimals a divisor of 10 to the power of 400 would
  // overflow a double, yet the result must still be a third.
  for (const auto& p : utezi) {
    EXPECT_EQ(f.Razcleni(p.b.data(), 0, p.b.size(), 0), p.ujemanje) << p.b;
    EXPECT_FLOAT_EQ(f.utez, p.utez) << p.b;
  }

  RRegElHTTPUtezenZapis<RRegElHTTPJezikRFC1766> z;
  struct {
    std::string b, ujemanje;
    float utez;
  } zapisi[] = {{"en;q=", "en", 1.0f},
                {"en;level=1;q=0.5", "en", 1.0f},
                {"en ; Q = 0.3, x", "en ; Q = 0.3", 0.3f},
                {"*;q=0.1", "*;q=0.1", 0.1f},
                {"sl ,", "sl", 1.0f},
                {";q=1", "-", 1.0f}};
  // The weight has to follow the entry directly and have a number. "en;q=" and "en;level=1;q=0.5"
  // therefore match only "en" and keep the weight 1.
  for (const auto& p : zapisi) {
    EXPECT_EQ(Ujemanje(z, p.b), p.ujemanje);
    EXPECT_FLOAT_EQ(z.faktor.utez, p.utez) << p.b;
  }
  // A star fills zvezdica and leaves the language element without a match, so users have to look
  // at zvezdica first.
  Ujemanje(z, "*;q=0");
  EXPECT_FALSE(z.zvezdica.JePrazen());
  EXPECT_FALSE(z.element.ImaUjemanje());
}

TEST(HTTPSlovnica, WeightedListsKeepDescendingWeightAndParseOrder) {
  using Seznam = RSeznamUtezenihZapisovHTTP<RRegElHTTPUtezenZapis<RRegElHTTPJezikRFC1766>>;
  auto vsebina = [](const std::string& b) {
    Seznam s;
    s.Razcleni(b.data(), 0, b.size());
    std::string izid;
    // Walks the list in its stored order, which is the order of preference and not that of the
    // text.
    for (auto* n = s.prvi; n; n = n->naslednji) {
      if (!izid.empty()) izid += " ";
      izid += n->vrednost.zvezdica.JePrazen() ? Del(b, n->vrednost.element.interval) : "*";
    }
    return izid;
  };
  EXPECT_EQ(vsebina("sl-SI, en;q=0.8, *;q=0.1"), "sl-SI en *");
  EXPECT_EQ(vsebina("en;q=0.5, sl"), "sl en");
  EXPECT_EQ(vsebina("en, sl"), "en sl");
  // Blanks alone separate entries as well as a comma does.
  EXPECT_EQ(vsebina("en sl"), "en sl");
  EXPECT_EQ(vsebina("en;level=1;q=0.5"), "en");
  // An empty entry ends the list, and what follows it is not read.
  EXPECT_EQ(vsebina("en,,sl"), "en");
  EXPECT_EQ(vsebina("  "), "");
  // The weights are 0.2, 0.9, 0.2 and 1. The two equal ones, de and hr, stay in the order in which
  // they were read.
  EXPECT_EQ(vsebina("de;q=0.2, fr;q=0.9, hr;q=0.2, it"), "it fr de hr");
}

TEST(HTTPSlovnica, Url) {
  RRegElHTTPVrataURL v;
  Preveri(v, {{"65535", "65535"}, {"65536", "-"}, {"x", "-"}});
  // The failed matches leave 0 and not the 65535 of the first row.
  EXPECT_EQ(v.vrata, 0);

  RRegElHTTPURL u;
  const std::string a = "/api/v2/check?text=abc&language=sl HTTP/1.1";
  EXPECT_EQ(Ujemanje(u, a), "/api/v2/check?text=abc&language=sl");
  ASSERT_EQ(u.pot.segmenti.stevilo, 3u);
  EXPECT_EQ(Del(a, u.pot.segmenti[0].interval), "api");
  EXPECT_EQ(Del(a, u.pot.segmenti[2].interval), "check");
  // A URL without a port gets 80.
  EXPECT_EQ(u.vrata.vrata, 80);
  ASSERT_EQ(u.parametri.stevilo, 2u);
  EXPECT_EQ(Del(a, u.parametri.prvi->vrednost.ime), "text");
  EXPECT_EQ(Del(a, u.parametri.zadnji->vrednost.vrednost), "sl");

  const std::string b = "/a?&&x=1";
  EXPECT_EQ(Ujemanje(u, b), b);
  // The empty parameters between the separators are passed over and not stored.
  ASSERT_EQ(u.parametri.stevilo, 1u);
  EXPECT_EQ(Del(b, u.parametri.prvi->vrednost.ime), "x");
  EXPECT_EQ(Del(b, u.parametri.prvi->vrednost.vrednost), "1");
  // A parameter without a name ends the match right after the question mark, so the rest of the
  // text stays unread.
  EXPECT_EQ(Ujemanje(u, "/a?=1"), "/a?");
  EXPECT_EQ(u.parametri.stevilo, 0u);
  EXPECT_EQ(Ujemanje(u, "/a?b&c=d=e"), "/a?b&c=d=e");
  EXPECT_TRUE(u.parametri.prvi->vrednost.vrednost.JePrazen());
  // The first equals sign splits name and value; later ones belong to the value.
  EXPECT_EQ(Del("/a?b&c=d=e", u.parametri.zadnji->vrednost.vrednost), "d=e");

  const std::string c = "http://host:8080/x";
  EXPECT_EQ(Ujemanje(u, c), c);
  EXPECT_EQ(Del(c, u.streznik.interval), "host");
  EXPECT_EQ(u.vrata.vrata, 8080);
  EXPECT_EQ(Ujemanje(u, "HTTP://host/x"), "HTTP://host/x");
  // The port is set anew for each URL, so the 8080 of the match before does not stay.
  EXPECT_EQ(u.vrata.vrata, 80);
  EXPECT_EQ(Ujemanje(u, "http://host:/x"), "http://host:/x");
  // A colon without digits gives 0, unlike a missing colon, which gives 80.
  EXPECT_EQ(u.vrata.vrata, 0);
  Preveri(u, {{"http://host", "-"}, {"*", "-"}, {"http:///x", "-"}, {"/", "/"}, {"//", "//"}});
  Ujemanje(u, "/a//b/");
  // The segments are "a", an empty one, "b" and an empty one after the last slash.
  EXPECT_EQ(u.pot.segmenti.stevilo, 4u);
}

TEST(HTTPSlovnica, ProtocolAndNumbers) {
  RRegElHTTPProtokol p;
  struct {
    std::string b, ujemanje;
    uint16_t verzija;
  } primeri[] = {{"HTTP/1.1\r", "HTTP/1.1", 0x0101}, {"HTTP/1.1", "-", 0x0009},     {"HTTP/1 ", "HTTP/1", 0x0100},
                 {"HTTP/1.256 ", "HTTP/1.256", 0x0009}, {"HTTP/x.y ", "HTTP/x.y", 0x0009}, {"HTTP 1.1 ", "-", 0x0009},
                 {"/1.0 ", "/1.0", 0x0100},             {"HTTP/2.0\n", "HTTP/2.0", 0x0200}};
  // The major number is in the high byte and the minor in the low one, so 1.1 is 0x0101, and a
  // missing minor counts as 0. 256 does not fit a byte, which leaves 0x0009, the value used when
  // there is no valid version. "HTTP/1.1" with nothing behind it does not match at all: a blank or
  // a break has to follow.
  for (const auto& c : primeri) {
    EXPECT_EQ(Ujemanje(p, c.b), c.ujemanje);
    EXPECT_EQ(p.verzija, c.verzija) << c.b;
    EXPECT_EQ(p.veljavna, c.verzija != 0x0009) << c.b << ": only a version of digits is valid";
  }
  RRegElHTTPAgent a;
  const std::string agent = "Mozilla/5.0 (X11)";
  EXPECT_EQ(Ujemanje(a, agent), "Mozilla/5.0");
  EXPECT_EQ(Del(agent, a.ime), "Mozilla");
  EXPECT_EQ(Del(agent, a.verzija), "5.0");
  Preveri(a, {{"curl x", "curl"}, {"/", "/"}, {" x", "-"}});

  struct {
    std::string b;
    uint32_t osnova;
    uint64_t vrednost;
  } stevila[] = {{"  42x", 10, 42},       {"1a;name=value", 16, 26},      {"0x1F", 16, 31}, {"", 10, 0},
                 {"-5", 10, ~uint64_t{5}}, {"99999999999999999999", 10, UINT64_MAX},
                 {"-99999999999999999999", 10, 0}};
  // Leading blanks are skipped and the first foreign character ends the number, so "1a;name=value"
  // in base 16 is 26. Too many digits stop at UINT64_MAX. A minus inverts the bits and does not
  // negate: "-5" gives the complement of 5, and the complement of the overflowed value is 0.
  for (const auto& s : stevila) EXPECT_EQ(PreberiSteviloGlave(s.b.data(), s.b.size(), s.osnova), s.vrednost) << s.b;
}

TEST(HTTPSlovnica, RequestLine) {
  RRegElHTTPZahteva z;
  const std::string a = "GET  /api/v2/languages HTTP/1.1\r\nHost: x\r\n";
  EXPECT_EQ(Ujemanje(z, a), "GET  /api/v2/languages HTTP/1.1\r\n");
  EXPECT_EQ(Del(a, z.metoda), "GET");
  EXPECT_EQ(Del(a, z.protokol.ime), "HTTP");
  EXPECT_EQ(z.protokol.verzija, 0x0101);
  // A match does not prove that the whole line was read: "GET /" matches without a break, and "GET
  // / garbage" stops before the last word. Junk after a valid protocol is swallowed up to the
  // break. Leading blanks are accepted, a leading empty line is not.
  Preveri(z, {{"GET\t/x\tHTTP/1.0\n", "GET\t/x\tHTTP/1.0\n"},
              {"GET\r\n", "-"},
              {"GET", "-"},
              {"\r\nGET / HTTP/1.1\r\n", "-"},
              {"  GET / HTTP/1.1 trailing junk\r\nX", "  GET / HTTP/1.1 trailing junk\r\n"},
              {"GET /\r\n", "GET /\r\n"},
              {"GET / \r\n", "GET / \r\n"},
              {"GET x HTTP/1.1\r\n", "-"},
              {"GET / garbage\r\n", "GET / "},
              {"GET /", "GET /"},
              {"POST /a?=1 HTTP/1.1\r\n", "POST /a?"},
              {"GET \r\n/ HTTP/1.1\r\n", "-"}});
  Ujemanje(z, "GET / garbage\r\n");
  EXPECT_TRUE(z.protokol.ime.JePrazen());
  // Both protocol fields have to be reset here, since the rows above already filled them with
  // valid versions.
  EXPECT_EQ(z.protokol.verzija, 0x0009);
}

TEST(HTTPSlovnica, HeaderLine) {
  RRegElHTTPGlava g;
  struct {
    std::string b, ujemanje, ime, vrednost;
  } primeri[] = {
      {"Name: value\r\nX", "Name: value\r\n", "Name", "value"},
      {"Name : value\n", "Name : value\n", "Name", "value"},
      {"A: b\r\n c\r\nX", "A: b\r\n c\r\n", "A", "b\r\n c"},
      {"A: b \t\r\n\r\n", "A: b \t\r\n", "A", "b"},
      {"Empty:\r\n", "Empty:\r\n", "Empty", "<empty>"},
      {": v\n", ": v\n", "", "v"},
      {"A:b", "A:b", "A", "b"},
      {"A: in side \n", "A: in side \n", "A", "in side"},
      {"NoColon\r\n", "-", "", ""},
      {" A: b\r\n", "-", "", ""},
      {"\r\n", "-", "", ""},
      {"A\r\n: b\r\n", "-", "", ""},
  };
  for (const auto& p : primeri) {
    // Has to stop on a mismatch, because the intervals read below would then not fit the text and
    // substr could throw.
    ASSERT_EQ(Ujemanje(g, p.b), p.ujemanje) << p.b;
    if (p.ujemanje == "-") continue;
    EXPECT_EQ(Del(p.b, g.ime), p.ime) << p.b;
    // The value loses the blanks around it but keeps a folded break as it stands, as in the third
    // row. A header without a value leaves the interval unset, while a missing name before the
    // colon gives one of length zero.
    EXPECT_EQ(Del(p.b, g.vrednost), p.vrednost) << p.b;
  }
}

}  // namespace
