// The token pattern elements as the Slovenian segmenter builds them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/segmenter/tests/pomoc.h"

namespace {

// Matches the pattern elements one at a time on short texts, outside the segmentation loop. The
// fixture builds a Slovenian segmenter for each test and reaches its elements through a base-class
// reference. Elements keep the result of their last match, so sub-elements and fields are read
// straight after the Razcleni call that set them. The plain tests check list contents and settings
// fields, and the last one checks that the first-byte tables admit every position where their
// pattern matches.
class Elementi : public testing::Test {
 protected:
  Rezanje r;
  // Refers into r, so it must stay declared after it: members are initialised in the order of
  // declaration.
  PrRezalnik1& d = r.rezalnik;

  // The matched text, or "-" for no match.
  static std::string Ujemanje(RRegElementP<char>* e, const char* t) {
    // Konec() is an offset in the text and serves as the length only because matching starts at 0.
    // A match may cover just a prefix: "12:30:60" gives "12:30", not "-".
    if (!e->Razcleni(t, 0, std::strlen(t), 0)) return "-";
    return std::string(t, e->Konec());
  }
};

TEST_F(Elementi, Dates) {
  struct {
    const char* t;
    const char* ujemanje;
  } primeri[] = {
      {"12. 3. 2017", "12. 3. 2017"}, {"12.3.2017", "12.3.2017"}, {"1-1-99", "1-1-99"},
      {"31.4.2017", "-"},             {"30.2.2017", "-"},         {"29.2.2017", "29.2.2017"},
      {"12.3/2017", "-"},             {"0.3.2017", "-"},          {"5.13.2017", "-"},
  };
  // The day is checked against the month, but February allows 29 days without regard to the year:
  // 29.2.2017 passes and 30.2.2017 does not. With a full date the separators must agree, so
  // "12.3/2017" gives nothing.
  for (const auto& p : primeri) EXPECT_EQ(Ujemanje(d.datum, p.t), p.ujemanje) << p.t;

  // Other format words.
  T_NASTAVITVEREZALNIKA n = NastavitveRezalnikaSL;
  n.oblikeDatuma = DATUM_DM;
  PrRezalnik1 dm(&r.zbirka, SeznamKraticSL, SeznamKoncnihKraticSL, n);
  EXPECT_EQ(Ujemanje(dm.datum, "5. 3. x"), "5. 3.");
  EXPECT_EQ(Ujemanje(dm.datum, "5. 3-"), "5. 3");  // a different second separator is not taken
  // With no format bit set no layout is allowed, so even a complete date must fail.
  n.oblikeDatuma = 0;
  PrRezalnik1 brez(&r.zbirka, SeznamKraticSL, SeznamKoncnihKraticSL, n);
  EXPECT_EQ(Ujemanje(brez.datum, "12.3.2017"), "-");
}

TEST_F(Elementi, TimesFractionsAndNumbers) {
  struct {
    RRegElementP<char>* e;
    const char* t;
    const char* ujemanje;
  } primeri[] = {
      {d.cas, "12:30", "12:30"},
      {d.cas, "12:30:45", "12:30:45"},
      {d.cas, "12:30:45,250", "12:30:45,250"},
      {d.cas, "12:60", "-"},
      {d.cas, "12:30:60", "12:30"},
      {d.cas, "12:30:45,1000", "12:30:45"},
      {d.cas, "123:45", "123:45"},
      {d.cas, "12: 30", "-"},
      {d.racionalno, "-3/4", "-3/4"},
      {d.racionalno, "1 1/2", "1 1/2"},
      {d.racionalno, "&plusmn;5", "&plusmn;5"},
      {d.racionalno, "1 /2", "1"},
      {d.racionalno, "&#x2460;&#xff12;/3", "&#x2460;&#xff12;/3"},  // digit classes: circled 1, full-width 2
      {d.decimalno->celo, "5 000", "5 000"},
      {d.decimalno->celo, "1.000.000", "1.000.000"},
      {d.decimalno->celo, "12 345", "12 345"},
      {d.decimalno->celo, "1.000 000", "1.000"},
      {d.decimalno->celo, "1.00", "1"},
      {d.decimalno->celo, "12345.678", "12345"},
      {d.decimalno, "3,14", "3,14"},
      {d.decimalno, "-2,5e+3", "-2,5e+3"},
      {d.decimalno, "1.000,5", "1.000,5"},
      {d.decimalno, "2e5", "2"},
      {d.decimalno, ",5", ",5"},
      {d.decimalno, "+", "-"},
      {d.decimalno, "3,", "3"},
  };
  // Digit groups need three digits and one separator throughout: "1.00" gives "1" and "1.000 000"
  // stops after "1.000". An exponent needs its sign, so "2e5" gives "2" while "-2,5e+3" matches
  // whole. Hours are not held to two digits, as "123:45" shows, but minutes and seconds must stay
  // below 60.
  for (const auto& p : primeri) EXPECT_EQ(Ujemanje(p.e, p.t), p.ujemanje) << p.t;

  // What the segmenter reads after a match.
  d.racionalno->Razcleni("1 1/2", 0, 5, 0);
  EXPECT_TRUE(d.racionalno->ulomek->ImaUjemanje());
  d.racionalno->Razcleni("12 x", 0, 4, 0);
  // The rational pattern also accepts a bare whole number, so a match alone does not prove a
  // fraction; ulomek does. This call must also clear the fraction left by "1 1/2".
  EXPECT_FALSE(d.racionalno->ulomek->ImaUjemanje());
  d.decimalno->Razcleni("5 000", 0, 5, 0);
  EXPECT_TRUE(d.decimalno->celo->locenaSkupina);
  EXPECT_FALSE(d.decimalno->decimalke->ImaUjemanje());
  d.decimalno->Razcleni("12", 0, 2, 0);
  // The flag set by "5 000" has to be reset by the next match, or a plain "12" would pass for a
  // grouped number.
  EXPECT_FALSE(d.decimalno->celo->locenaSkupina);
  EXPECT_FALSE(d.decimalno->stevkeEksponenta->ImaUjemanje());
  d.decimalno->Razcleni("1e-5", 0, 4, 0);
  EXPECT_TRUE(d.decimalno->stevkeEksponenta->ImaUjemanje());
}

TEST_F(Elementi, RomanNumerals) {
  struct {
    const char* t;
    const char* ujemanje;
    uint64_t vrednost;
  } primeri[] = {
      {"XIV", "XIV", 14},   {"MCMXC", "MCMXC", 1990}, {"IIII", "IIII", 4}, {"XXXXX", "XXXXX", 50},
      {"XIIII", "XIII", 13}, {"IC", "I", 1},           {"VX", "V", 5},      {"IIV", "II", 2},
      {"vi", "vi", 6},       {"mix", "mix", 1009},     {"&#x216b;", "-", 0}, {"&#x2169;I", "&#x2169;I", 11},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Ujemanje(d.rimsko, p.t), p.ujemanje) << p.t;
    // A zero marks the row without a match, where the value is not compared.
    if (p.vrednost) {
      EXPECT_EQ(d.rimsko->vrednost, p.vrednost) << p.t;
    }
  }
}

TEST_F(Elementi, UrlsAndAddresses) {
  struct {
    RRegElementP<char>* e;
    const char* t;
    const char* ujemanje;
  } primeri[] = {
      {d.url, "http://ime:geslo@[2001:db8::1]:8080/pot?a=1#x", "http://ime:geslo@[2001:db8::1]:8080/pot?a=1#x"},
      {d.url, "mailto:ime@domena.si", "mailto:ime@domena.si"},
      {d.url, "mailto:ime", "-"},
      {d.url, "file://", "file://"},
      {d.url, "stran.si:80 x", "stran.si:80"},
      {d.url, "https://192.168.0.1/", "https://192.168.0.1/"},
      {d.url, "ftp://stran.si:", "ftp://stran.si:"},  // ":" without digits is path
      {d.eposta, "ime.priimek@domena.si", "ime.priimek@domena.si"},
      {d.eposta, "ime@[192.168.0.1]", "ime@[192.168.0.1]"},
      {d.eposta, "ime@[fe80::1%eth0]", "ime@[fe80::1%eth0]"},
      {d.eposta, "ime@", "-"},
  };
  for (const auto& p : primeri) EXPECT_EQ(Ujemanje(p.e, p.t), p.ujemanje) << p.t;

  ASSERT_TRUE(d.url->Razcleni("http://a.si/p", 0, 13, 0));
  EXPECT_TRUE(d.url->ImaShemo());
  ASSERT_TRUE(d.url->Razcleni("a.si", 0, 4, 0));
  EXPECT_FALSE(d.url->ImaShemo());  // no stale scheme from the match before
  // The URL pattern runs this host element as its own part, so its end can be read after the URL
  // match: 4 is the end of "a.si".
  EXPECT_EQ(d.gostitelj->Konec(), 4u);
  ASSERT_TRUE(d.url->Razcleni("[::1]", 0, 5, 0));
  EXPECT_TRUE(d.ipv6URL->ImaUjemanje());
  // A bracketed address goes through ipv6URL instead, and the host must not keep its match on
  // "a.si" from the call before.
  EXPECT_FALSE(d.gostitelj->ImaUjemanje());

  RRegElURLPotP* pot = d.url->pot;
  ASSERT_TRUE(pot->Razcleni("/a/b?x=1#top", 0, 12, 0));
  // The parts are half-open ranges without their marks: in "/a/b?x=1#top" the "?" at 4 and the "#"
  // at 8 belong to no part, so the query is 5 to 8 and the fragment 9 to 12.
  EXPECT_EQ(pot->pot.zacetek, 0u);
  EXPECT_EQ(pot->pot.konec, 4u);
  EXPECT_EQ(pot->poizvedba.zacetek, 5u);
  EXPECT_EQ(pot->poizvedba.konec, 8u);
  EXPECT_EQ(pot->fragment.zacetek, 9u);
  EXPECT_EQ(pot->fragment.konec, 12u);
  ASSERT_TRUE(pot->Razcleni("?a?b", 0, 4, 0));
  EXPECT_EQ(pot->pot.konec, pot->pot.zacetek);
  // Only the first "?" separates; the second is query text, so the query of "?a?b" runs from 1 to
  // 4.
  EXPECT_EQ(pot->poizvedba.zacetek, 1u);
  EXPECT_EQ(pot->poizvedba.konec, 4u);
  EXPECT_TRUE(pot->fragment.JePrazen());
  EXPECT_FALSE(pot->Razcleni(" ", 0, 1, 0));
}

TEST_F(Elementi, SmileysFormulasAndTelephoneNumbers) {
  struct {
    RRegElementP<char>* e;
    const char* t;
    const char* ujemanje;
  } primeri[] = {
      {d.smesko, ":-)", ":-)"},         {d.smesko, ";)", ";)"},         {d.smesko, ":-)))", ":-)))"},
      {d.smesko, "O:-)", "O:-)"},       {d.smesko, "8-D", "8-D"},       {d.smesko, "&#x263a;", "&#x263a;"},
      {d.smesko, ":-)(", ":-)"},        {d.smesko, ":-", "-"},          {d.smesko, "&semi;-P", "&semi;-P"},
      {d.spojina, "H2O", "H2O"},        {d.spojina, "CO2", "CO2"},      {d.spojina, "H2SO4", "H2SO4"},
      {d.spojina, "Fe2O3", "F"},        {d.spojina, "NaCl", "N"},       {d.spojina, "Na+", "N"},
      {d.spojina, "h2o", "-"},          {d.spojina, "SO4&minus;", "SO4&minus;"},
      {d.telefon, "12-", "12"},         {d.telefon, "01 234 56 78", "01 234 56 78"},
      {d.telefon, "(01", "-"},
  };
  // Symbols are tried in list order and the first that fits is kept: F comes before Fe, so "Fe2O3"
  // stops after "F". A smiley may repeat its mouth but not change it, so ":-)(" ends after ":-)".
  // A telephone number drops a trailing separator.
  for (const auto& p : primeri) EXPECT_EQ(Ujemanje(p.e, p.t), p.ujemanje) << p.t;

  d.spojina->Razcleni("H2SO4", 0, 5, REGEL_BREZVELIKOSTI);  // symbols compare with case whatever the flags
  EXPECT_TRUE(d.spojina->imaStevke);
  EXPECT_FALSE(d.spojina->imaNaboj);

  struct {
    const char* t;
    const char* stevke;
  } telefoni[] = {
      {"01 234 56 78", "012345678"},
      {"+386 (0)1 234 56 78", "+386(0)12345678"},
      {"(01) 234-5678", "(01)2345678"},
      {"040 123 456 (mobi)", "040123456"},  // a parenthesis never closed is not part of the number
  };
  for (const auto& p : telefoni) {
    ASSERT_TRUE(d.telefon->Razcleni(p.t, 0, std::strlen(p.t), 0)) << p.t;
    // The collected digits leave out spaces and hyphens but keep "+" and closed parentheses.
    EXPECT_EQ(std::string(d.telefon->stevke.Besedilo()), p.stevke) << p.t;
  }
  EXPECT_FALSE(d.telefon->Razcleni("abc", 0, 3, 0));
  // A failed match must empty the string, or the digits of the last number tried would remain.
  EXPECT_EQ(d.telefon->stevke.Dolzina(), 0u);
}

TEST(SeznamKemijskihElementov, HoldsTheSymbolsInAtomicOrder) {
  std::vector<std::string> simboli;
  // The symbols lie one after another, each ended by a NUL, and an empty string ends the list; the
  // step skips a symbol and its NUL.
  for (const char* s = SeznamKemijskihElementov; *s; s += std::strlen(s) + 1) simboli.push_back(s);
  ASSERT_EQ(simboli.size(), 121u);
  EXPECT_EQ(simboli[0], "H");
  EXPECT_EQ(simboli[5], "C");
  // Up to index 117 the index is the atomic number less one: iron, 26, is at 25. The entries after
  // that are extras outside the order, among them D and T.
  EXPECT_EQ(simboli[25], "Fe");
  EXPECT_EQ(simboli[78], "Au");
  EXPECT_EQ(simboli[91], "U");
  EXPECT_EQ(simboli[110], "Rg");
  EXPECT_EQ(simboli[111], "Uub");
  EXPECT_EQ(simboli[117], "Uuo");
  EXPECT_EQ(simboli[118], "D");
  EXPECT_EQ(simboli[120], "T");
}

TEST(SeznamiRezalnika, HaveTheirSizes) {
  // Counts the entries before the null pointer that ends a list.
  auto n = [](const char* const* s) {
    size_t i = 0;
    while (s[i]) ++i;
    return i;
  };
  EXPECT_EQ(n(SeznamKraticSL), 71u);
  EXPECT_EQ(n(SeznamKoncnihKraticSL), 4u);
  EXPECT_EQ(n(SeznamKraticEN), 23u);
  EXPECT_EQ(n(SeznamKraticDE), 18u);
  EXPECT_EQ(n(SeznamEnot), 59u);
  EXPECT_EQ(PoljeZPrivzetim(NastavitveRezalnikaSL, 4), NastavitveRezalnikaSL.locilaSkupin);
  EXPECT_STREQ(PoljeZPrivzetim(NastavitveRezalnikaSL, 36), ":");
  // The lookup can return null, so a caller must test the result before using it as a string.
  EXPECT_EQ(PoljeZPrivzetim(NastavitveRezalnikaSL, 9), nullptr);
}


// The bytes a pattern is said to begin with: a pattern that matches at a
// position must be allowed its first byte there, over every byte before a
// table of continuations and over texts with signs, entities and fractions.
TEST_F(Elementi, FirstByteTablesNeverSkipAMatch) {
  struct Vzorec {
    const char* ime;
    RRegElementP<char>* e;
    const PrRezalnik1::ZacetniZnaki& z;
  } vzorci[] = {
      {"roman", d.rimsko, d.zacetekRimskega},          {"date", d.datum, d.zacetekDatuma},
      {"rational", d.racionalno, d.zacetekRacionalnega}, {"decimal", d.decimalno, d.zacetekDecimalnega},
      {"time", d.cas, d.zacetekCasa},
  };
  std::vector<std::string> besedila = {
      "12. 3. 2017", "1-1-99", "-5", "+3 1/2", "&minus;5", "&#8722;2,5", "&plusmn;0,5", "&#49;2", "&frac12;",
      "3&frac12;", "1&frasl;2", "&sup2;", ",5", ".5", "1.000.000,25", "1e-3", "12:30:15,5", "XIV.", "mcmxc",
      "iv", "&Iuml;", "(12)", "a1", "Ivan", "&scaron;e 5", "\xE8" "1", "&", "&amp;1",
  };
  const char* nadaljevanja[] = {"", "1", "5.3.2020", ":30", " 1/2", "/2", "0,5", "V", "X."};
  // The 255 lead bytes with 9 continuations add 2295 texts. Bytes from 128 up are negative where
  // char is signed, so the table lookup is tried with those too.
  for (int b = 1; b < 256; ++b)
    for (const char* n : nadaljevanja) besedila.push_back(std::string(1, static_cast<char>(b)) + n);
  for (const std::string& t : besedila)
    for (uint64_t p = 0; p < t.size(); ++p)
      for (const Vzorec& v : vzorci) {
        // The check runs one way: a match requires an admitted byte, but a table may admit bytes
        // where nothing matches. That costs only time, whereas a missing byte would lose a token.
        if (v.e->Razcleni(t.c_str(), p, t.size(), 0)) {
          EXPECT_TRUE(v.z(t[p])) << v.ime << " matches \"" << t << "\" at " << p;
        }
      }

  // The tables do skip: words start with letters most of the time.
  for (const Vzorec& v : {vzorci[1], vzorci[2], vzorci[3], vzorci[4]}) {
    // The Roman table, vzorci[0], is left out of this loop because numerals are themselves
    // letters; it has its own checks below. "&" must be admitted since signs and digits can be
    // written as entities.
    EXPECT_FALSE(v.z('a')) << v.ime;
    EXPECT_FALSE(v.z('k')) << v.ime;
    EXPECT_TRUE(v.z('1')) << v.ime;
    EXPECT_TRUE(v.z('&')) << v.ime;
  }
  EXPECT_TRUE(d.zacetekRimskega('X'));
  EXPECT_FALSE(d.zacetekRimskega('a'));
}

}  // namespace
