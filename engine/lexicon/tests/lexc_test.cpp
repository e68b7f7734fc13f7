// The lexicon compiler: reproducible output, rejected lines, and the dump
// printing back what the sources say.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

// Runs the compiler through the shell and returns its standard output followed by its error
// output, so callers can search both at once. `koda` gets the exit status, or -1 when the command
// did not end by exiting. `argumenti` goes into the command line as it is, so a caller passes
// several arguments in one string and puts its own quotes around paths.
std::string Lexc(const std::string& argumenti, int* koda) {
  ZacasnaMapa izhod;
  const std::string ukaz =
      "'" + std::string(TAVRIN_LEXC) + "' " + argumenti + " >'" + izhod.Pot("out") + "' 2>'" + izhod.Pot("err") + "'";
  const int r = std::system(ukaz.c_str());
  *koda = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
  return izhod.Preberi("out") + izhod.Preberi("err");
}

TEST(Lexc, OutputIsReproducibleAndDatedFromTheEnvironment) {
  ZacasnaMapa mapa;
  ASSERT_EQ(fiksna::Prevedi(mapa.Pot("a.QDX"), ""), 0);
  ASSERT_EQ(fiksna::Prevedi(mapa.Pot("b.QDX"), ""), 0);
  // The two compilations differ only in the output path, so nothing that depends on the path or
  // the run may reach the file.
  EXPECT_EQ(fiksna::Preberi(mapa.Pot("a.QDX")), fiksna::Preberi(mapa.Pot("b.QDX")));
  int koda = 0;
  mapa.Zapisi("f.tsv", "beseda\tbeseda+S\tSozei\n");
  Lexc("-o '" + mapa.Pot("c.QDX") + "' '" + mapa.Pot("f.tsv") + "'", &koda);
  ASSERT_EQ(koda, 0);
  setenv("SOURCE_DATE_EPOCH", "946728000", 1);  // 2000-01-01 12:00 UTC
  Lexc("-o '" + mapa.Pot("d.QDX") + "' '" + mapa.Pot("f.tsv") + "'", &koda);
  // Every command started later would inherit the variable, so it is removed before the assertion,
  // which could leave the test early.
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(koda, 0);
  // 946728000 / 86400 is 10957.5 days after the Unix epoch, and noon on 2000-01-01 is Julian day
  // 2451545, the day number expected in the file.
  EXPECT_EQ(zbirka::Beri32(fiksna::Preberi(mapa.Pot("d.QDX")).data() + zbirka::ODMIK_DNEVA), 2451545u);
}

TEST(Lexc, RejectedLinesAreReportedWithTheirNumbers) {
  ZacasnaMapa mapa;
  mapa.Zapisi("f.tsv",
              "# comment\n"
              "dobra\tdobra+P\tPkozei\n"
              "brez oznake\tx+S\n"
              "vpra?aj\tx+S\tSozei\n"
              "predolga\tx+S\tSozei--------------xx\n"
              "\xC3\x28\tx+S\tSozei\n"
              "a\tb+S\tSozei\tneznano=1\n"
              "c\td+S\tSozei\td=manjka\n");
  int koda = 0;
  const std::string izpis = Lexc("-o '" + mapa.Pot("x.QDX") + "' '" + mapa.Pot("f.tsv") + "'", &koda);
  EXPECT_EQ(koda, 1);
  for (const char* vrstica : {"f.tsv:3: ", "f.tsv:4: ", "f.tsv:5: ", "f.tsv:6: ", "f.tsv:7: ", "f.tsv:8: "}) {
    EXPECT_NE(izpis.find(vrstica), std::string::npos) << vrstica << "\n" << izpis;
  }
  EXPECT_EQ(izpis.find("f.tsv:2:"), std::string::npos);
  EXPECT_FALSE(mapa.Obstaja("x.QDX"));
  // Unresolved references of the other sources.
  mapa.Zapisi("l.tsv", "sestavljena\tx\tx\tS\tSo1\tl:nikjer|0|So1\tl:dobra+P|0|P\n");
  // Unlike the lemma file above, this source is accepted and the run ends with 0.
  mapa.Zapisi("g.tsv", "dobra+P\t1\t2\n");
  mapa.Zapisi("ok.tsv", "dobra\tdobra+P\tPkozei\n");
  const std::string drugi =
      Lexc("--lemmas '" + mapa.Pot("l.tsv") + "' -o '" + mapa.Pot("x.QDX") + "' '" + mapa.Pot("ok.tsv") + "'", &koda);
  EXPECT_EQ(koda, 1);
  EXPECT_NE(drugi.find("l.tsv:1: unknown lemma 'nikjer'"), std::string::npos) << drugi;
  Lexc("--government '" + mapa.Pot("g.tsv") + "' -o '" + mapa.Pot("x.QDX") + "' '" + mapa.Pot("ok.tsv") + "'", &koda);
  EXPECT_EQ(koda, 0);
  Lexc("--bogus", &koda);
  // A wrong command line gives 2, which keeps it apart from status 1 for rejected sources.
  EXPECT_EQ(koda, 2);
}

TEST(Lexc, SourcesWithoutWordsAreLaidOutWithoutReadingPastTheKeys) {
  // Every line rejected: reported, nothing written (not a crash in the layout).
  ZacasnaMapa mapa;
  // The only form is "%", so no key is left for the layout to work on.
  mapa.Zapisi("r.tsv", "%\tx+S\tSq\n");
  int koda = 0;
  const std::string izpis = Lexc("-o '" + mapa.Pot("r.QDX") + "' '" + mapa.Pot("r.tsv") + "'", &koda);
  EXPECT_EQ(koda, 1);
  EXPECT_NE(izpis.find("r.tsv:1: form has a character without a trie code"), std::string::npos) << izpis;
  EXPECT_NE(izpis.find("nothing written"), std::string::npos) << izpis;
  EXPECT_FALSE(mapa.Obstaja("r.QDX"));
  // No lines at all: an empty lexicon.
  mapa.Zapisi("e.tsv", "# nothing\n");
  Lexc("-o '" + mapa.Pot("e.QDX") + "' '" + mapa.Pot("e.tsv") + "'", &koda);
  // Having no words is not an error in itself; only rejected lines make the run fail.
  EXPECT_EQ(koda, 0);
  EXPECT_TRUE(mapa.Obstaja("e.QDX"));
}

// The dump's readings are the fixture's lines with their forms as trie keys.
TEST(Lexc, DumpPrintsTheSourcesReadingsBack) {
  ZacasnaMapa mapa;
  ASSERT_EQ(fiksna::Prevedi(mapa.Pot("f.QDX"), "--trie12 --count16"), 0);
  int koda = 0;
  const std::string izpis = Lexc("--dump '" + mapa.Pot("f.QDX") + "'", &koda);
  ASSERT_EQ(koda, 0) << izpis;
  std::set<std::string> izpisana;
  std::istringstream vhod(izpis);
  std::string vrstica, odsek;
  while (std::getline(vhod, vrstica)) {
    // A "#! name" line opens a section of the dump, and lines are collected only while that
    // section is "readings".
    if (vrstica.rfind("#! ", 0) == 0) {
      odsek = vrstica.substr(3);
      continue;
    }
    if (odsek != "readings") continue;
    const size_t a = vrstica.find('\t'), b = vrstica.find('\t', a + 1), c = vrstica.find('\t', b + 1);
    // Keeps the first three fields, up to the third tab, or the whole line when there is no third
    // tab.
    izpisana.insert(vrstica.substr(0, c));
  }
  // Each fixture line's key: lower case, caron letters kept, '_' for the
  // separators.
  std::set<std::string> pricakovana;
  std::ifstream f(fiksna::Fikstura("forms.tsv"));
  while (std::getline(f, vrstica)) {
    if (vrstica.empty() || vrstica[0] == '#') continue;
    const size_t a = vrstica.find('\t'), b = vrstica.find('\t', a + 1), c = vrstica.find('\t', b + 1);
    // Lines marked trie=0 are not expected among the dumped readings.
    if (vrstica.find("trie=0") != std::string::npos) continue;
    std::string kljuc;
    const std::string oblika = fiksna::E(vrstica.substr(0, a));
    uint8_t kode[256];
    const int n = zbirka::KodirajBesedo(oblika.data(), oblika.size(), kode, sizeof kode);
    // Turns the trie codes back into the dump's spelling: codes 9, 10, 28 and 2 become "hiša".
    for (int i = 0; i < n; ++i) {
      const uint8_t k = kode[i];
      if (k >= 2 && k <= 27) kljuc += char('a' + k - 2);
      else if (k >= 33) kljuc += char('0' + k - 33);
      else if (k == 1) kljuc += "\xC5\xBE";
      else if (k == 28) kljuc += "\xC5\xA1";
      else if (k == 31) kljuc += "\xC4\x8D";
      else kljuc += k == 29 ? "'" : k == 30 ? "-" : "_";
    }
    pricakovana.insert(kljuc + "\t" + vrstica.substr(a + 1, b - a - 1) + "\t" +
                       fiksna::Oznaka19(vrstica.substr(b + 1, c == std::string::npos ? c : c - b - 1)));
  }
  // Comparing whole sets catches missing readings as well as extra ones, whatever order the dump
  // uses.
  EXPECT_EQ(izpisana, pricakovana);
  EXPECT_NE(izpis.find("#! lemmas"), std::string::npos);
  // The literals are split after \xA1 because a following "a" or "e" would be read as another hex
  // digit of the escape.
  EXPECT_NE(izpis.find("\thi\xC5\xA1""a\thi\xC5\xA1""a|Sozei---e----------\thi\xC5\xA1""e|Sozer"), std::string::npos);
  // A file that is not a lexicon.
  mapa.Zapisi("x.QDX", "not a lexicon");
  Lexc("--dump '" + mapa.Pot("x.QDX") + "'", &koda);
  EXPECT_EQ(koda, 1);
}

}  // namespace
