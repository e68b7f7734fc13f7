/*
 * Runs the HTTP parameter parser over bodies held in a test stream and compares the resulting list
 * with expected "name=value" strings. Razcepi is the short route: it parses a body, expects
 * success and returns the list through Vsebina. Tests that need an error code, a lookup or a count
 * build the stream and list themselves. The list is kept in name order, so the expectations follow
 * that order and not the order of the body. Several tests parse one body again in small reads,
 * because the result must not depend on where a read ends.
 */
#include "service/parametri_http.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/oznake_jezikov.h"
#include "base/io/tests/preskusni_tok.h"

namespace {

// Uses the stored length, so a zero inside the text would show in a comparison instead of cutting
// the text short.
std::u16string U(const RNizU& n) { return std::u16string(n.Besedilo(), n.Dolzina()); }

// The parameters in list order, as "name=value".
std::vector<std::u16string> Vsebina(RUrejenSeznamParametrovHTTP& s) {
  std::vector<std::u16string> v;
  for (auto* n = s.prvi; n; n = n->naslednji) v.push_back(U(n->vrednost.ime) + u"=" + U(n->vrednost.vrednost));
  return v;
}

std::vector<std::u16string> Razcepi(const std::string& telo, uint32_t kodnaTabela = 65001,
                                    uint64_t najvecNaKlic = UINT64_MAX) {
  RPreskusniTok tok(telo);
  tok.najvecNaKlic = najvecNaKlic;
  RUrejenSeznamParametrovHTTP s;
  // EXPECT and not ASSERT: a fatal assertion needs a function that returns void.
  EXPECT_EQ(PreberiParametreToka(&tok, kodnaTabela, &s, NAJVEC_BAJTOV_PARAMETROV), 0);
  return Vsebina(s);
}

// Separators count before escapes are decoded: in "text=a%26b&language=sl" the %26 becomes an "&"
// inside the value and starts no third parameter. A decoded zero ends the value, so "t=x%00y"
// gives "x", and an incomplete escape such as "%4" stays as written.
TEST(ParametriHTTP, SplittingAndDecoding) {
  struct Primer {
    std::string telo;
    std::vector<std::u16string> pricakovano;
  } primeri[] = {
      {"text=a%26b&language=sl", {u"language=sl", u"text=a&b"}},
      {"text=a+b", {u"text=a b"}},
      {"text=a=b", {u"text=a=b"}},
      {"&&text=x", {u"=", u"=", u"text=x"}},
      {"text=x&", {u"text=x"}},  // a trailing "&" with nothing after it adds nothing
      {"text", {u"text="}},
      {"", {}},
      {"a%3Db=c", {u"a=b=c"}},
      {"t=x%00y&u=1", {u"t=x", u"u=1"}},
      {"t=%C4%8D%c5%a1", {u"t=\u010d\u0161"}},
      {"t=100%&u=%4", {u"t=100%", u"u=%4"}},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Razcepi(p.telo), p.pricakovano) << p.telo;
    // Blocks of one byte split separators and escapes across reads.
    EXPECT_EQ(Razcepi(p.telo, 65001, 1), p.pricakovano) << p.telo;
  }
}

TEST(ParametriHTTP, SortedByNameAndFirstOfANameWins) {
  RPreskusniTok tok("text=x&Language=sl&TEXT=y&textx=z&b=1");
  RUrejenSeznamParametrovHTTP s;
  ASSERT_EQ(PreberiParametreToka(&tok, 65001, &s, NAJVEC_BAJTOV_PARAMETROV), 0);
  // Case is ignored in the ordering, which puts "Language" between "b" and "text". Names equal but
  // for case keep their body order, so "text=x" stays ahead of "TEXT=y" and is the one a lookup
  // finds.
  EXPECT_EQ(Vsebina(s), (std::vector<std::u16string>{u"b=1", u"Language=sl", u"text=x", u"TEXT=y",
                                                     u"textx=z"}));
  // Fatal, since the next line dereferences the result.
  ASSERT_NE(s.NajdiParameter(u"Text"), nullptr);
  EXPECT_EQ(U(s.NajdiParameter(u"Text")->vrednost), u"x");
  EXPECT_EQ(U(s.NajdiParameter(u"language")->vrednost), u"sl");
  // A name that is a prefix of another is not confused with it.
  EXPECT_EQ(U(s.NajdiParameter(u"textx")->vrednost), u"z");
  EXPECT_EQ(s.NajdiParameter(u"tex"), nullptr);
  EXPECT_EQ(s.NajdiParameter(u"zz"), nullptr);
}

TEST(ParametriHTTP, CodePagesOfTheBody) {
  // "č" is 0xE8 in windows-1250 and 0xC4 0x8D in UTF-8.
  EXPECT_EQ(Razcepi("t=%E8", 1250), std::vector<std::u16string>{u"t=\u010d"});
  // The raw byte must give the same character as its escape above.
  EXPECT_EQ(Razcepi("t=\xE8", 1250), std::vector<std::u16string>{u"t=\u010d"});
  // Invalid UTF-8 becomes U+FFFD, never a failure.
  EXPECT_EQ(Razcepi("t=%E8x", 65001), std::vector<std::u16string>{u"t=\ufffdx"});
}

// UTF-16 in either byte order: "t=č&u=1" as units; a byte-order mark
// is dropped, and one in the other order turns the order round.
TEST(ParametriHTTP, UTF16InBothByteOrders) {
  const std::u16string besedilo = u"t=\u010d&u=1";
  auto Bajti = [&](bool velikiKonec, char16_t oznaka) {
    std::string b;
    std::u16string enote = besedilo;
    // The mark goes in as a unit ahead of the text, so it is written in the same byte order as the
    // rest; 0 means no mark.
    if (oznaka) enote.insert(enote.begin(), oznaka);
    for (char16_t e : enote) {
      // U+010D, for example, splits into 0x0D (low) and 0x01 (high).
      const char nizji = static_cast<char>(e & 0xFF), visji = static_cast<char>(e >> 8);
      b += velikiKonec ? std::string{visji, nizji} : std::string{nizji, visji};
    }
    return b;
  };
  const std::vector<std::u16string> pricakovano{u"t=\u010d", u"u=1"};
  struct {
    const char* ime;
    std::string telo;
    uint32_t kodnaTabela;
  } primeri[] = {
      {"little-endian", Bajti(false, 0), 1200},
      {"little-endian with a mark", Bajti(false, 0xFEFF), 1200},
      {"big-endian", Bajti(true, 0), KODNA_TABELA_UTF16BE},
      {"big-endian with a mark", Bajti(true, 0xFEFF), KODNA_TABELA_UTF16BE},
      {"utf-16 with a big-endian mark", Bajti(true, 0xFEFF), 1200},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Razcepi(p.telo, p.kodnaTabela), pricakovano) << p.ime;
    EXPECT_EQ(Razcepi(p.telo, p.kodnaTabela, 1), pricakovano) << p.ime << ", one byte a read";
  }
  // Charset names match without case but only in full: "utf-16bex" is unknown although it begins
  // with "utf-16be".
  for (const auto& [ime, tabela] : std::vector<std::pair<std::string, uint32_t>>{
           {"utf-16", 1200}, {"UTF-16LE", 1200}, {"utf-16be", KODNA_TABELA_UTF16BE}, {"utf-8", 65001},
           {"utf-16bex", KODNA_TABELA_NEZNANA}, {"utf-32", KODNA_TABELA_NEZNANA}})
    EXPECT_EQ(KodnaTabelaNabora(ime.data(), ime.size()), tabela) << ime;
}

TEST(ParametriHTTP, ReadFailureKeepsWhatWasRead) {
  RPreskusniTok tok("a=1&b=2&c=3");
  tok.napakaPri = 6;  // "a=1&b=" then a failure
  RUrejenSeznamParametrovHTTP s;
  // A failed read is treated like the end of the body: the result is still 0, and the parameter
  // being read is kept with what it has so far, here an empty value.
  EXPECT_EQ(PreberiParametreToka(&tok, 65001, &s, NAJVEC_BAJTOV_PARAMETROV), 0);
  EXPECT_EQ(Vsebina(s), (std::vector<std::u16string>{u"a=1", u"b="}));
}

TEST(ParametriHTTP, BodyOverTheCapIsRefused) {
  RPreskusniTok tok(std::string(5000, 'x'));
  RUrejenSeznamParametrovHTTP s;
  // The limit is inclusive: 5000 bytes are refused here, exactly 4096 pass below.
  EXPECT_EQ(PreberiParametreToka(&tok, 65001, &s, 4096), KODA_PREVELIKOTELO);
  RPreskusniTok tocno(std::string(4096, 'x'));
  EXPECT_EQ(PreberiParametreToka(&tocno, 65001, &s, 4096), 0);

  // Names in falling order cost the most; the count is capped.
  for (uint64_t n : {NAJVEC_PARAMETROV, NAJVEC_PARAMETROV + 1}) {
    std::string telo;
    // Adding 100000 keeps the numbers equally long, so text order follows numeric order. The final
    // "&" adds no parameter, which leaves exactly n.
    for (uint64_t i = n; i > 0; --i) telo += "p" + std::to_string(100000 + i) + "=1&";
    RPreskusniTok tok(telo);
    RUrejenSeznamParametrovHTTP p;
    EXPECT_EQ(PreberiParametreToka(&tok, 65001, &p, NAJVEC_BAJTOV_PARAMETROV),
              n > NAJVEC_PARAMETROV ? KODA_PREVECPARAMETROV : 0);
    // Holds in both rounds: on refusal the list stays filled up to the limit.
    EXPECT_EQ(p.stevilo, NAJVEC_PARAMETROV);
  }
}

// Leading space is skipped, reading stops at the first non-digit, and too large a number saturates
// at UINT64_MAX. A minus sign gives the bitwise complement, not the negation: "-5" is 2^64 - 6,
// and a saturated negative number becomes 0.
TEST(ParametriHTTP, NumberValue) {
  struct {
    std::u16string besedilo;
    uint64_t vrednost;
  } primeri[] = {
      {u"0", 0},
      {u"12", 12},
      {u" 12abc", 12},
      {u"abc", 0},
      {u"-5", ~uint64_t{5}},
      {u"99999999999999999999", UINT64_MAX},
      {u"-99999999999999999999", 0},
      {u"18446744073709551615", UINT64_MAX},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(VrednostStevila(p.besedilo.data(), p.besedilo.size()), p.vrednost);
    // Copying unit by unit loses nothing because the samples are ASCII; the 8-bit overload must
    // agree with the UTF-16 one.
    std::string ozki(p.besedilo.begin(), p.besedilo.end());
    EXPECT_EQ(VrednostStevila(ozki.data(), ozki.size()), p.vrednost);
  }
}

}  // namespace

namespace {

std::string UTF16LE(const std::u16string& s) {
  std::string b;
  for (char16_t z : s) {
    b.push_back(static_cast<char>(z & 0xFF));
    b.push_back(static_cast<char>(z >> 8));
  }
  return b;
}

TEST(ParametriHTTP, UTF16BodyIsSplitInItsUnits) {
  // Escapes inside a UTF-16 body still stand for UTF-8 bytes: %C4%8D yields the same U+010D as the
  // literal character before it.
  const std::u16string besedilo = u"\ufefftext=\u010d\U0001F600%C4%8D&language=sl";
  // Blocks of 1 and 3 bytes end reads in the middle of a unit, and so also inside the surrogate
  // pair.
  for (uint64_t blok : {uint64_t{1}, uint64_t{3}, UINT64_MAX})
    EXPECT_EQ(Razcepi(UTF16LE(besedilo), 1200, blok),
              (std::vector<std::u16string>{u"language=sl", u"text=\u010d\U0001F600\u010d"}))
        << blok;
  // A lone surrogate and a final odd byte become U+FFFD.
  EXPECT_EQ(Razcepi(UTF16LE(u"t=\xd800x") + "y", 1200),
            std::vector<std::u16string>{u"t=\ufffdx\ufffd"});
}

}  // namespace
