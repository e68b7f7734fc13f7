/*
 * Tests the tagger against a small in-memory lexicon, so that each expected tag can be traced to
 * words the test itself added or to a rule of the tagger. A test fills the lexicon, then either
 * analyses a single form or lays tokens over a text, runs the tagging loop and reads each token's
 * slice of the shared readings array. The lexicon, its settings and the tagger live in the fixture
 * and are linked by pointers, so words and settings changed later are seen by the next call. Tests
 * for other languages, and those needing a different lexicon, build their own pair beside it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/core/kazalnik_napredka.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/krcitve.h"
#include "engine/tagger/delo.h"
#include "engine/tagger/oznacevalniki_jezikov.h"

namespace {

// A lexicon of a few words: each form has (entry, tag) readings; tags get
// ids in order of first use.
class LaznaZbirka : public PrZbirka {
 public:
  // The base gets the address of nast, which is how tests can change a setting after the tagger
  // has been built.
  explicit LaznaZbirka(int32_t jezik = KODA_SL) : PrZbirka(&nast, jezik) { stanje = 0; }

  // Looking up an unknown tag adds it, so the call never fails and ids depend on the order of use.
  // Tests therefore compare tag texts, not ids.
  int32_t VrniIdOznake(const char* t) override {
    for (size_t i = 0; i < oznake.size(); ++i)
      if (oznake[i] == t) return static_cast<int32_t>(i);
    oznake.emplace_back(t);
    return static_cast<int32_t>(oznake.size() - 1);
  }
  // The pointer leads into a string held by the vector and is good only until a new tag is added,
  // which may move the strings. Oznake copies the texts for that reason.
  const char* VrniOznako(uint32_t id) override { return id < oznake.size() ? oznake[id].c_str() : ""; }
  int32_t NajdiBesedo(const char* w, TOznakaBesede* o, uint64_t kap, int32_t, int32_t) override {
    return Daj(besede, w, o, kap);
  }
  // The guess table is searched by the whole word, not by its ending, so a test lists the exact
  // word it wants guessed.
  int32_t UgibajPoKoncnici(const char* w, TOznakaBesede* o, uint64_t kap) override {
    return Daj(ugibanja, w, o, kap);
  }
  // Knows one contraction, "zame", cut into "za" and "mene". A null record pointer asks just for
  // the count, as RazdeliPredpono does.
  int32_t RazstaviKrcitev(const char* w, T_KRCITEV* z) override {
    if (std::strcmp(w, "zame") != 0) return 0;
    if (z != nullptr) {
      z[0] = T_KRCITEV{};
      z[0].steviloDelov = 2;
      std::strcpy(z[0].deli[0], "za");
      std::strcpy(z[0].deli[1], "mene");
      // Only the first part names an expected tag. The second keeps 0 from the cleared record, so
      // whatever reading "mene" has is accepted.
      z[0].idOznakDelov[0] = VrniIdOznake("Dpet");
    }
    return 1;
  }
  int32_t NajdiVecbesedneEnote(uint32_t ostalo, const TOznakaBesede*, const int32_t*, const int32_t*,
                               TOznakaBesede* izhod, int32_t kap, int32_t i, const PrPodatkiBesedila* p,
                               const char* nizi) override {
    // A unit needs three tokens from the current one on, and the text must start with "davka" at
    // that token's offset; the two following words are not checked.
    if (ostalo < 3 || kap < 1 || std::strncmp(nizi + p->zacetekBesede[i], "davka", 5) != 0) return 0;
    izhod[0] = TOznakaBesede{};
    izhod[0].idGesla = 77;
    izhod[0].idOznake = static_cast<uint32_t>(VrniIdOznake("Sozer"));
    izhod[0].steviloBesed = 3;
    return 1;
  }

  // Words added without an entry number all share entry 1. Tests that depend on same or different
  // entries must therefore pass the number.
  void Dodaj(const std::string& w, const std::string& oznaka, int32_t geslo = 1) {
    besede[w].push_back({geslo, oznaka});
  }

  T_LTXNASTAVITVE nast;
  // Index 0 is taken from the start, so the first tag added gets id 1. The contraction split reads
  // 0 as "no expected tag", and a real tag with that id would be mistaken for it.
  std::vector<std::string> oznake{""};
  // Readings of a word keep the order in which they were added, and several expectations depend on
  // it.
  std::map<std::string, std::vector<std::pair<int32_t, std::string>>> besede, ugibanja;

 private:
  int32_t Daj(const std::map<std::string, std::vector<std::pair<int32_t, std::string>>>& m, const char* w,
              TOznakaBesede* o, uint64_t kap) {
    auto it = m.find(w);
    if (it == m.end()) return 0;
    uint64_t n = 0;
    for (const auto& [geslo, oznaka] : it->second) {
      // Stops at the caller's capacity and returns what was written, not what the word has.
      if (n >= kap) break;
      o[n] = TOznakaBesede{};
      o[n].idGesla = geslo;
      o[n].idOznake = static_cast<uint32_t>(VrniIdOznake(oznaka.c_str()));
      o[n].steviloBesed = 1;
      ++n;
    }
    return static_cast<int32_t>(n);
  }
};

// The tag texts of readings.
std::vector<std::string> Oznake(LaznaZbirka& z, const TOznakaBesede* o, int64_t n) {
  std::vector<std::string> v;
  for (int64_t i = 0; i < n; ++i) v.push_back(z.VrniOznako(o[i].idOznake));
  return v;
}

struct Zeton {
  const char* besedilo;
  // The defaults describe an ordinary word, so the token lists spell out only punctuation and
  // special kinds. The text is a bare pointer and must live until Napolni returns.
  int32_t razred = BESEDA_BESEDA;
  int32_t vrsta = VB_NAVADNA;
};

// Text data for the tokens, found in order in the text; one sentence.
void Napolni(PrPodatkiBesedila& p, const std::string& besedilo, const std::vector<Zeton>& zetoni) {
  // Resets the data, so one object can be filled again for another text. A failed ASSERT leaves
  // this helper only, and the calling test goes on.
  ASSERT_EQ(p.Vzpostavi(), 0);
  size_t od = 0;
  for (const Zeton& z : zetoni) {
    // The search starts where the previous token ended, so repeated words get their own places: in
    // "ni so ni sol" the second "ni" is found at 6, not at 0.
    const size_t kje = besedilo.find(z.besedilo, od);
    ASSERT_NE(kje, std::string::npos) << z.besedilo;
    const int32_t i = p.steviloBesed;
    ASSERT_EQ(p.DodajBesedo(), 0);
    p.zacetekBesede[i] = static_cast<int32_t>(kje);
    p.dolzinaBesede[i] = static_cast<int32_t>(std::strlen(z.besedilo));
    p.vrstaBesede[i] = z.razred;
    p.vrstaZetona[i] = z.vrsta;
    od = kje + std::strlen(z.besedilo);
  }
  // The sentence is added last because it takes its length from the finished token count.
  ASSERT_EQ(p.DodajStavek(), 0);
  p.prvaBesedaStavka[0] = 0;
  p.steviloBesedStavka[0] = p.steviloBesed;
}

std::vector<std::string> OznakeBesede(LaznaZbirka& z, const PrPodatkiBesedila& p, int32_t i) {
  return Oznake(z, p.oznake + p.prvaOznakaBesede[i], p.steviloOznakBesede[i]);
}

// Every token's readings lie inside the array, and no two tokens share one.
void PreveriSkladnost(const PrPodatkiBesedila& p) {
  // Counts how many tokens claim each reading. The count must be exactly 1, so a reading that
  // belongs to no token fails as well as a shared one.
  std::vector<int> uporabljeno(static_cast<size_t>(p.steviloOznak), 0);
  for (int32_t i = 0; i < p.steviloBesed; ++i) {
    ASSERT_GE(p.prvaOznakaBesede[i], 0);
    ASSERT_LE(p.prvaOznakaBesede[i] + p.steviloOznakBesede[i], p.steviloOznak);
    for (int32_t k = 0; k < p.steviloOznakBesede[i]; ++k) ++uporabljeno[size_t(p.prvaOznakaBesede[i] + k)];
  }
  for (int u : uporabljeno) EXPECT_EQ(u, 1);
}

class Oznacevalnik : public ::testing::Test {
 protected:
  // The lexicon is declared before the tagger because members are built in this order and the
  // tagger takes its address. Each test gets a new fixture, so added words do not carry over.
  LaznaZbirka z;
  PrOznacevalnikSL o{&z};
  TOznakaBesede izhod[200];

  // The default capacity equals the size of izhod, and a larger one would allow writing past it.
  // The readings stay in izhod after the call, so a test can also check how many tokens they
  // cover.
  std::vector<std::string> Analiziraj(const char* beseda, char naslednji = 0, uint64_t kap = 200) {
    // The analysis takes a writable buffer, so the literal is copied; the comparison after the
    // call checks that the word comes back unchanged.
    char w[PrOznacevalnik1::VELIKOST_MEDPOMNILNIKA];
    std::strcpy(w, beseda);
    const int32_t n = o.AnalizirajObliko(w, izhod, kap, 0, naslednji);
    EXPECT_STREQ(w, beseda);
    return Oznake(z, izhod, n);
  }
};

// The lexicon is empty here, so the readings come from the shape of the word alone. Each row gives
// the number of readings and the first of them.
TEST_F(Oznacevalnik, FormsBuiltFromTheWordItself) {
  struct Primer {
    const char* beseda;
    char naslednji;
    size_t stevilo;
    const char* prva;
  };
  // The last two digits choose the first tag: 101 and 2001 follow 1, 102 follows 2 and 104 follows
  // 3, while 21 and 121 follow 11. A period as the next character adds 57 ordinal readings to the
  // 18 cardinal ones; "5." with its own period has just the 57. A date with mixed separators,
  // "1.2-2003", gets nothing.
  const Primer primeri[] = {
      {"-5", 0, 1, "Kg---a"},          {"-12,50", 0, 1, "Kg---a"},       {"3/4", 0, 1, "Kg---a"},
      {"12.345", 0, 18, "Kgzeia----mr"}, {"1.234.567", 0, 18, "Kgzeia----mr"},
      {"1.234,56", 0, 18, "Kgzeia----er"}, {"3,14", 0, 18, "Kgzeia----er"},
      {"1", 0, 18, "Kgzeia"},          {"101", 0, 18, "Kgzeia"},        {"2001", 0, 18, "Kgzeia"},
      {"11", 0, 18, "Kgzeia----mr"},   {"21", 0, 18, "Kgzeia----mr"},   {"121", 0, 18, "Kgzeia----mr"},
      {"2", 0, 18, "Kgzdia"},          {"102", 0, 18, "Kgzdia"},        {"3", 0, 18, "Kgzmia"},
      {"104", 0, 18, "Kgzmia"},        {"0", 0, 18, "Kgzeia----mr"},    {"2014", '.', 18 + 57, "Kgzeia----mr"},
      {"5.", 0, 57, "Kvmeiad"},        {"8:30", 0, 1, "Or"},            {"8.30", 0, 1, "Or"},
      {"12h", 0, 1, "Oq"},             {"123:45", 0, 0, ""},            {"1.2.2003", 0, 1, "Od"},
      {"01-12-03", 0, 1, "Od"},        {"1.12.", 0, 1, "Od"},           {"1.2-2003", 0, 0, ""},
      {"3x", 0, 1, "Rro"},             {"1.2.3.4", 0, 1, "Ko---a"},     {"XIV.", 0, 1, "Kv---r"},
      {"NATO", 0, 6, "Sdmei---e---------x"}, {"Nato", 0, 0, ""},
  };
  for (const Primer& p : primeri) {
    const auto v = Analiziraj(p.beseda, p.naslednji);
    ASSERT_EQ(v.size(), p.stevilo) << p.beseda;
    if (!v.empty()) {
      EXPECT_EQ(v[0], p.prva) << p.beseda;
    }
  }
  // -12,5 has one decimal: no negative-number reading.
  EXPECT_NE(Analiziraj("-12,5"), std::vector<std::string>{"Kg---a"});
  // The ordinal list ends with "Ov" and the Slovenian date 5. is ordinal.
  EXPECT_EQ(Analiziraj("5.").back(), "Ov");
}

TEST_F(Oznacevalnik, InitialsLexiconAndHashtags) {
  // The lexicon's reading of "I." takes the place of the final "Ox" that "A." gets, and a capacity
  // of 1 cuts the list after "Oi".
  z.Dodaj("I.", "Ppn");
  EXPECT_EQ(Analiziraj("A."), (std::vector<std::string>{"Oi", "Om", "Ox"}));
  EXPECT_EQ(Analiziraj("I."), (std::vector<std::string>{"Oi", "Om", "Ppn"}));
  EXPECT_EQ(Analiziraj("I.", 0, 1), (std::vector<std::string>{"Oi"}));

  z.Dodaj("#zmaga", "Somei");
  EXPECT_EQ(Analiziraj("#zmaga"), (std::vector<std::string>{"Somei"}));
  // The same tagger and word now give six readings instead of one, because the setting is read at
  // the time of the call.
  z.nast.posebneBesede = 1;
  const auto v = Analiziraj("#zmaga");
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[1], "Sdmet--ne---------x");

  // Words of 100 bytes or more are not looked up.
  const std::string dolga99(99, 'a'), dolga100(100, 'a');
  // The two words lie on either side of the limit: 99 bytes are found, 100 are not, although both
  // are in the lexicon.
  z.Dodaj(dolga99, "Somei");
  z.Dodaj(dolga100, "Somei");
  EXPECT_EQ(Analiziraj(dolga99.c_str()).size(), 1u);
  EXPECT_EQ(Analiziraj(dolga100.c_str()).size(), 0u);

  // An abbreviation written without its period.
  z.Dodaj("npr.", "Lk");
  // The tag is padded with 16 dashes so that the mark "n" lands at index 18. When a period really
  // follows, the tag stays unmarked and the reading covers two tokens.
  EXPECT_EQ(Analiziraj("npr"), (std::vector<std::string>{"Lk" + std::string(16, '-') + "n"}));
  EXPECT_EQ(Analiziraj("npr", '.'), (std::vector<std::string>{"Lk"}));
  EXPECT_EQ(izhod[0].steviloBesed, 2);
}

TEST_F(Oznacevalnik, NumeralListsStopAtTheCapacity) {
  uint64_t r = 0;
  // The list stops at the 5 places given and the call returns 1; the German call below has room
  // for 100, returns 0 and writes 32. The counter is set back to 0 before each new list.
  EXPECT_EQ(o.OznaciVrstilniStevnik("5", izhod, 5, 1, &r, 1), 1);
  EXPECT_EQ(r, 5u);
  LaznaZbirka en(KODA_EN);
  PrOznacevalnikEN oen(&en);
  r = 0;
  oen.OznaciGlavniStevnik("2", izhod, 10, 1, &r);
  // The number 2 is tagged by language: the English tag has "d" in fourth place, the German one
  // "m".
  EXPECT_STREQ(en.VrniOznako(izhod[0].idOznake), "Kg-d-a");
  LaznaZbirka de(KODA_DE);
  PrOznacevalnikDE ode(&de);
  r = 0;
  ode.OznaciGlavniStevnik("2", izhod, 10, 1, &r);
  EXPECT_STREQ(de.VrniOznako(izhod[0].idOznake), "Kg-m-a");
  r = 0;
  EXPECT_EQ(ode.OznaciVrstilniStevnik("2", izhod, 100, 1, &r, 1), 0);
  EXPECT_EQ(r, 32u);
}

TEST_F(Oznacevalnik, AcronymLength) {
  // The length counts characters, not bytes: "&Scaron;OLA" has 11 bytes but gives 4, since the
  // entity is one letter. "EU-2" counts its hyphen and digit, while "2-3" has no letter and gives
  // 0.
  const std::pair<const char*, int32_t> primeri[] = {{"NATO", 4}, {"EU-2", 4}, {"&Scaron;OLA", 4},
                                                     {"Nato", 0}, {"2-3", 0},  {"", 0}};
  for (const auto& [t, n] : primeri) EXPECT_EQ(o.VrniDolzinoKratice(t, -1), n) << t;
}

TEST_F(Oznacevalnik, LoopStepsPunctuationPeriodsAndKinds) {
  // A comma is looked up under the name "$vejica". The semicolon has no entry of this kind here
  // and so stays without readings.
  z.Dodaj("$vejica", "Vp");
  z.Dodaj("itd", "Lx");
  z.Dodaj("itd.", "Lk");
  PrPodatkiBesedila p;
  const std::string t = "itd. , ; &frac34; http://a.b";
  Napolni(p, t, {{"itd"}, {".", BESEDA_PIKA}, {",", BESEDA_LOCILO}, {";", BESEDA_LOCILO}, {"&frac34;"},
                 {"http://a.b", BESEDA_BESEDA, VB_URL}});
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Lx", "Lk"}));
  // The abbreviation with its period covers the word and the period token, whereas "Lx" before it
  // covers the word alone.
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[0] + 1].steviloBesed, 2);
  EXPECT_EQ(OznakeBesede(z, p, 2), (std::vector<std::string>{"Vp"}));
  EXPECT_TRUE(OznakeBesede(z, p, 3).empty());
  EXPECT_EQ(OznakeBesede(z, p, 4), (std::vector<std::string>{"Kg---a"}));
  EXPECT_EQ(OznakeBesede(z, p, 5), (std::vector<std::string>{"Onu"}));
  // The last token's readings come first.
  EXPECT_EQ(p.prvaOznakaBesede[5], 0);

  // A second call rebuilds the array.
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  // Still two readings, not four, so nothing from the first run is kept.
  EXPECT_EQ(OznakeBesede(z, p, 0).size(), 2u);
}

// A pronoun's masculine reading goes before the neuter reading of the same
// entry that differs from it in gender only; other readings keep the
// lexicon's order.
TEST_F(Oznacevalnik, MasculinePronounReadingsFirst) {
  // Both neuter readings come first in the lexicon. The result pairs each with its own partner,
  // "Zot-et" before "Zotset" and "Zot-er" before "Zotser", instead of moving both masculine ones
  // to the front.
  for (const char* t : {"Zotset--d-s------e", "Zotser--d-s------e", "Zot-et--d-s------e", "Zot-er--d-s------e"})
    z.Dodaj("ga", t);
  z.Dodaj("katerem", "Zz-sem----p");
  z.Dodaj("katerem", "Zz-mem----p");
  // This reading has no masculine partner with the same second letter, so it must keep its place
  // at the end.
  z.Dodaj("katerem", "Zv-sem----p");
  z.Dodaj("tem", "Zk-sem----p", 1);
  z.Dodaj("tem", "Zk-mem----p", 2);  // another entry: left alone
  // Not a pronoun: the tags start with "P", so the neuter reading stays first.
  z.Dodaj("novo", "Pkoset");
  z.Dodaj("novo", "Pkomet");
  PrPodatkiBesedila p;
  const std::string t = "ga katerem tem novo";
  Napolni(p, t, {{"ga"}, {"katerem"}, {"tem"}, {"novo"}});
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Zot-et--d-s------e", "Zotset--d-s------e",
                                                             "Zot-er--d-s------e", "Zotser--d-s------e"}));
  EXPECT_EQ(OznakeBesede(z, p, 1), (std::vector<std::string>{"Zz-mem----p", "Zz-sem----p", "Zv-sem----p"}));
  EXPECT_EQ(OznakeBesede(z, p, 2), (std::vector<std::string>{"Zk-sem----p", "Zk-mem----p"}));
  EXPECT_EQ(OznakeBesede(z, p, 3), (std::vector<std::string>{"Pkoset", "Pkomet"}));
}

// A number or an abbreviation before a period that the segmenter kept
// inside the sentence: the readings the word alone gets with the period in
// view (ordinals, the abbreviation over both tokens) are not given twice.
TEST_F(Oznacevalnik, WordBeforeKeptPeriodReadOnce) {
  z.Dodaj("npr.", "Rx");
  PrPodatkiBesedila p;
  const std::string t = "4. npr.";
  Napolni(p, t, {{"4"}, {".", BESEDA_PIKA}, {"npr"}, {".", BESEDA_PIKA}});
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  const auto stiri = OznakeBesede(z, p, 0);
  // 18 cardinal readings and 57 ordinal ones; a repeated ordinal list would give 132.
  ASSERT_EQ(stiri.size(), 18u + 57u);
  for (size_t k = 0; k < stiri.size(); ++k) {
    const TOznakaBesede& b = p.oznake[p.prvaOznakaBesede[0] + int32_t(k)];
    // Ordinals take in the period and cover two tokens, cardinals cover the number alone. The
    // second letter of the tag, "v", tells them apart.
    EXPECT_EQ(b.steviloBesed, stiri[k][1] == 'v' || stiri[k] == "Ov" ? 2 : 1) << stiri[k];
  }
  EXPECT_EQ(stiri.front(), "Kgzmia");
  EXPECT_EQ(stiri[18], "Kvmeiad");
  EXPECT_EQ(OznakeBesede(z, p, 2), (std::vector<std::string>{"Rx"}));
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[2]].steviloBesed, 2);
}

TEST_F(Oznacevalnik, NumberSequences) {
  struct Primer {
    std::string besedilo;
    std::vector<Zeton> zetoni;
    int32_t besed;  // tokens the "Onx" reading covers, 0 none
  };
  // The first two rows are joined sequences. The others fail for one reason each: a member that is
  // not a pure number, a last member that is a word, and spaces around the hyphen.
  const Primer primeri[] = {
      {"1/2", {{"1"}, {"/", BESEDA_LOCILO}, {"2"}}, 3},
      {"12-3-2004", {{"12"}, {"-", BESEDA_LOCILO}, {"3"}, {"-", BESEDA_LOCILO}, {"2004"}}, 5},
      {"12-3a-4", {{"12"}, {"-", BESEDA_LOCILO}, {"3a"}, {"-", BESEDA_LOCILO}, {"4"}}, 0},
      {"12-3-x", {{"12"}, {"-", BESEDA_LOCILO}, {"3"}, {"-", BESEDA_LOCILO}, {"x"}}, 0},
      {"12 - 3", {{"12"}, {"-", BESEDA_LOCILO}, {"3"}}, 0},
  };
  for (const Primer& pr : primeri) {
    PrPodatkiBesedila p;
    Napolni(p, pr.besedilo, pr.zetoni);
    ASSERT_EQ(o.Oznaci(&p, pr.besedilo.c_str(), nullptr), 0);
    const auto v = OznakeBesede(z, p, 0);
    // The sequence reading is expected after the number's own readings, so looking at the last one
    // is enough.
    const bool ima = !v.empty() && v.back() == "Onx";
    EXPECT_EQ(ima, pr.besed != 0) << pr.besedilo;
    if (ima) {
      EXPECT_EQ(p.oznake[p.prvaOznakaBesede[0] + v.size() - 1].steviloBesed, pr.besed);
    }
  }
}

TEST_F(Oznacevalnik, NegatedVerbsDatesAndUnits) {
  // "ni" and "so" are looked up together as "niso". The verb reading is kept, marked "n" and
  // stretched over both tokens, while the noun reading is dropped. "ni sol" finds no "nisol" and
  // gets nothing.
  z.Dodaj("niso", "Gvpstm");
  z.Dodaj("niso", "Somei");
  z.Dodaj("davka", "Somer");
  PrPodatkiBesedila p;
  const std::string t = "ni so ni sol 1. 5. 2004 davka na dohodek";
  // "davka" is token 7 of 10, which leaves exactly the three tokens the multi-word reading needs.
  Napolni(p, t, {{"ni"}, {"so"}, {"ni"}, {"sol"}, {"1."}, {"5."}, {"2004"}, {"davka"}, {"na"}, {"dohodek"}});
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  const auto ni = OznakeBesede(z, p, 0);
  ASSERT_EQ(ni.size(), 1u);
  EXPECT_EQ(ni[0], "Gvpstm------------n");
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[0]].steviloBesed, 2);
  EXPECT_TRUE(OznakeBesede(z, p, 2).empty());
  // The date reading stands before the ordinal's own readings and covers day, month and year.
  EXPECT_EQ(OznakeBesede(z, p, 4).front(), "Od");
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[4]].steviloBesed, 3);
  // The multi-word reading comes before the word's own.
  EXPECT_EQ(OznakeBesede(z, p, 7), (std::vector<std::string>{"Sozer", "Somer"}));
}

TEST_F(Oznacevalnik, SplitsGuessesAndDefaults) {
  // "tako" has an "Rm" tag and "imenovani" a "P" tag, the pair RazdeliPredpono accepts after an
  // adverb.
  z.Dodaj("tako", "Rmn");
  z.Dodaj("imenovani", "Ppnmein");
  z.Dodaj("za", "Dpet");
  // The contraction expects "Dpet" for its first part, so this second reading of "za" must not
  // appear in the result.
  z.Dodaj("za", "Lx");
  z.Dodaj("mene", "Zop-er");
  z.Dodaj("zame", "Zxx");
  z.ugibanja["blabla"].push_back({int32_t(0x80000001), "Somei"});
  PrPodatkiBesedila p;
  const std::string t = "takoimenovani zame blabla krajse konec";
  Napolni(p, t, {{"takoimenovani"}, {"zame"}, {"blabla"}, {"krajse"}, {"konec"}});
  p.dodatniIdBesede[4] = 9;
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  // Five tokens become seven: the prefix split and the contraction add one each, and the sentence
  // length must follow. Indexes below refer to the new numbering, so "blabla" has moved from 2 to
  // 4.
  ASSERT_EQ(p.steviloBesed, 7);
  EXPECT_EQ(p.steviloBesedStavka[0], 7);
  EXPECT_EQ(p.dolzinaBesede[0], 4);
  EXPECT_EQ(p.zacetekBesede[1], 4);
  EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Rmn---------------Q"}));
  EXPECT_EQ(OznakeBesede(z, p, 1), (std::vector<std::string>{"Ppnmein"}));
  // The contraction: its own reading covers both tokens; each part gets its readings.
  EXPECT_EQ(OznakeBesede(z, p, 2), (std::vector<std::string>{"Zxx", "Dpet"}));
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[2]].steviloBesed, 2);
  // The parts of a contraction are not pieces of the text, so both tokens point to the start of
  // the written form.
  EXPECT_EQ(p.zacetekBesede[3], p.zacetekBesede[2]);
  EXPECT_EQ(OznakeBesede(z, p, 3), (std::vector<std::string>{"Zop-er"}));
  EXPECT_EQ(OznakeBesede(z, p, 4), (std::vector<std::string>{"Somei"}));
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[4]].idGesla, int32_t(0x80000001));
  // "krajse" is never split: it keeps only the guesses from its shape.
  for (const auto& oznaka : OznakeBesede(z, p, 5)) EXPECT_EQ(oznaka.back(), 'x') << oznaka;
  EXPECT_EQ(p.dolzinaBesede[5], 6);
  EXPECT_EQ(p.dolzinaBesede[6], 5);

  // A contraction whose later part the lexicon gives no reading stays one
  // token with its own readings: no token without readings is made.
  LaznaZbirka brezDela;
  PrOznacevalnikSL obd(&brezDela);
  // "mene" is missing, so DelImaBranja fails for part 1 and RazdeliKrcitev returns before it
  // inserts a token.
  brezDela.Dodaj("za", "Dpet");
  brezDela.Dodaj("zame", "Zxx");
  const std::string tz = "zame konec";
  Napolni(p, tz, {{"zame"}, {"konec"}});
  ASSERT_EQ(obd.Oznaci(&p, tz.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  ASSERT_EQ(p.steviloBesed, 2);
  EXPECT_EQ(OznakeBesede(brezDela, p, 0), (std::vector<std::string>{"Zxx"}));
  // Own readings are widened only after the split is certain, so this one still covers a single
  // token.
  EXPECT_EQ(p.oznake[p.prvaOznakaBesede[0]].steviloBesed, 1);

  LaznaZbirka en(KODA_EN);
  PrOznacevalnikEN oen(&en);
  const std::string te = "cats dog";
  Napolni(p, te, {{"cats"}, {"dog"}});
  ASSERT_EQ(oen.Oznaci(&p, te.c_str(), nullptr), 0);
  EXPECT_EQ(p.steviloOznakBesede[0], 3);
  EXPECT_EQ(p.steviloOznakBesede[1], 2);
}

// A progress indicator that asks to stop after some questions.
class Ustavi : public RKazalnikNapredka {
 public:
  explicit Ustavi(int n) : n(n) {}
  void Sporoci(void*) override {}
  void Najavi(void*) override {}
  void NastaviObseg(int64_t, int64_t) override {}
  void NastaviPolozaj(int64_t) override {}
  void NastaviZastavico(uint8_t) override {}
  // Answers no n times and then yes: with 2 the counter goes 1, 0, -1, and the third question
  // stops the work.
  bool AliPrekini() override { return --n < 0; }
  int n;
};

TEST_F(Oznacevalnik, StopRequestAndFullArray) {
  PrPodatkiBesedila p;
  const std::string t = "1 2 3";
  Napolni(p, t, {{"1"}, {"2"}, {"3"}});
  Ustavi ustavi(2);
  z.nast.kazalnik = &ustavi;
  EXPECT_EQ(o.Oznaci(&p, t.c_str(), nullptr), KODA_OZNACEVALNIK_USTAVLJEN);
  // Tokens are worked from the last to the first, so "3" already has its 18 readings when the stop
  // comes, and these are all there are.
  EXPECT_EQ(p.steviloOznakBesede[2], 18);
  EXPECT_EQ(p.steviloOznak, 18);
  // The counter is used up, so leaving the indicator in place would stop the next run as well.
  z.nast.kazalnik = nullptr;

  // A small array: later tokens get nothing, nothing overflows.
  ASSERT_EQ(p.Vzpostavi(1, 1, 10, 20, 100), 0);
  Napolni(p, t, {{"1"}, {"2"}, {"3"}});
  // Napolni sets the data up again with default sizes, so the small sizes are restored here and
  // the tokens added by hand.
  ASSERT_EQ(p.Vzpostavi(1, 1, 10, 20, 100), 0);
  for (int32_t i = 0; i < 3; ++i) {
    ASSERT_EQ(p.DodajBesedo(), 0);
    p.zacetekBesede[i] = 2 * i;
    p.dolzinaBesede[i] = 1;
  }
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  // Working from the end, "3" takes 18 of the 20 places, "2" the remaining 2, and "1" finds none.
  EXPECT_EQ(p.steviloOznak, 20);
  EXPECT_EQ(p.steviloOznakBesede[2], 18);
  EXPECT_EQ(p.steviloOznakBesede[1], 2);
  EXPECT_EQ(p.steviloOznakBesede[0], 0);
}

TEST_F(Oznacevalnik, LongTokensAndPredefinedCuts) {
  // A 1,023-byte word followed by a kept period fits the buffers.
  std::string t(1023, 'M');
  t += ". x";
  PrPodatkiBesedila p;
  // The temporary string lives until the end of this full expression, which is long enough, as
  // Napolni copies no pointer from it.
  Napolni(p, t, {{std::string(1023, 'M').c_str()}, {".", BESEDA_PIKA}, {"x"}});
  EXPECT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);

  const T_DoLoCeNiRaZrEz razrezi[] = {{0, 1, "Xime"}, {0, 0, ""}};
  // A predefined cut is given as a complemented number in the token kind: ~0 is -1 and ~5 is -6.
  // The first gets the tag of row 0; the second lies beyond the two rows here and gets none.
  Napolni(p, "a b", {{"a", BESEDA_BESEDA, ~0}, {"b", BESEDA_BESEDA, ~5}});
  ASSERT_EQ(o.Oznaci(&p, "a b", razrezi), 0);
  EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Xime"}));
  EXPECT_TRUE(OznakeBesede(z, p, 1).empty());
}

}  // namespace

namespace {

// Builds an expected tag with a mark at index 18: Z18("Sozei", 'y') is "Sozei", 13 dashes and "y".
// A longer tag would be cut to 19 characters.
std::string Z18(const std::string& oznaka, char znak) {
  std::string t = oznaka;
  t.resize(19, '-');
  t[18] = znak;
  return t;
}

TEST_F(Oznacevalnik, SimilarWordsUnderTheServiceLevels) {
  // The service's levels: lower-case words and capitalised sentence starts
  // without readings get similar words.
  z.nast.stopnjeUgibanja[0] = 2;
  z.nast.stopnjeUgibanja[2] = 2;
  z.Dodaj("miza", "Sozei");
  z.Dodaj("mizo", "Sozet" + std::string(13, '-') + "k");
  z.Dodaj("Mizo", "Slzei");
  PrPodatkiBesedila p;
  // Each word has two neighbouring letters swapped, so "mzia" is one slip from "miza" and "mzio"
  // one from "mizo".
  const std::string t = "mzia Mzia mzio";
  Napolni(p, t, {{"mzia"}, {"Mzia"}, {"mzio"}});
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  PreveriSkladnost(p);
  EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Sozei-------------y"}));
  // A capitalised word inside the sentence gets no similar words, only the
  // guesses from its shape.
  for (const auto& oznaka : OznakeBesede(z, p, 1)) EXPECT_EQ(oznaka.back(), 'x') << oznaka;
  // "mizo" carries a lexicon mark that similar words never take.
  for (const auto& oznaka : OznakeBesede(z, p, 2))
    EXPECT_FALSE(oznaka.substr(0, 5) == "Sozet" && oznaka.back() != 'x') << oznaka;
}

TEST(KvacicePodobnihBesed, OnlyCaronsDiffer) {
  // True needs at least one difference, and each difference must be a caron on the same letter.
  // Equal words, other lengths, another base letter or an acute accent give false. The caron may
  // be on either side, and the case of the first letter does not matter.
  const struct {
    const char* beseda;
    const char* kandidat;
    bool samoKvacice;
  } primeri[] = {
      {"Sel", "&scaron;el", true},       {"sel", "&scaron;el", true},
      {"&Scaron;el", "sel", true},       {"&scaron;el", "&scaron;el", false},
      {"hiso", "hi&scaron;o", true},     {"cesnja", "&ccaron;e&scaron;nja", true},
      {"koza", "ko&zcaron;a", true},     {"Sel", "sle", false},
      {"sel", "&zcaron;el", false},      {"sel", "&scaron;e", false},
      {"se", "&scaron;el", false},       {"hiso", "hi&ccaron;o", false},
      {"caj", "&cacute;aj", false},      {"", "", false},
  };
  for (const auto& p : primeri)
    EXPECT_EQ(oznacevalnik::SamoKvacice(p.beseda, p.kandidat), p.samoKvacice) << p.beseda << " " << p.kandidat;
}

TEST_F(Oznacevalnik, CaronVariantsAreReadFirst) {
  // "sle" comes before "šel" in the candidate list (a swap before a
  // neighbouring key), yet the word without its caron is the likelier slip.
  z.nast.stopnjeUgibanja[2] = 2;
  // The two words get different entries and tags, so neither repeats the other and the check is
  // about their order alone.
  z.Dodaj("sle", "Sommt", 5);
  z.Dodaj("&scaron;el", "Gpdr-emt", 6);
  PrPodatkiBesedila p;
  const std::string t = "Sel";
  Napolni(p, t, {{"Sel"}});
  ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
  EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{Z18("Gpdr-emt", 'y'), Z18("Sommt", 'y')}));
}

TEST_F(Oznacevalnik, SimilarWordModeOneJudgesByEntry) {
  // Both lower-case levels set: words with and without readings get similar
  // words. "mize" is known (entry 1); its similar word "miza" is entry 1 too.
  z.nast.stopnjeUgibanja[0] = 2;
  z.nast.stopnjeUgibanja[1] = 2;
  // "miza" shares the entry of "mize" but not its tag, while "muze" shares the tag but not the
  // entry. Each mode therefore drops a different one of the two.
  z.Dodaj("mize", "Sozer", 1);
  z.Dodaj("miza", "Sozei", 1);
  z.Dodaj("muze", "Sozer", 2);
  z.Dodaj("mzia", "Xx", 9);
  // Both parts of "zame" need a reading, or the form would stay one token and "Dpet" would be
  // missing from its list.
  z.Dodaj("za", "Dpet", 3);
  z.Dodaj("zame", "Zop", 4);
  z.Dodaj("mene", "Zop-er", 5);
  // A similar word for "zame", so that skipping contractions in mode 1 shows against mode 0.
  z.Dodaj("zama", "Sozei", 8);
  const std::string t = "mize mzai zame";
  // The lexicon is the same in both passes and only the setting changes, so the difference in the
  // results comes from the mode.
  for (const int32_t nacin : {0, 1}) {
    z.nast.moznostOznacevalnika = nacin;
    PrPodatkiBesedila p;
    Napolni(p, t, {{"mize"}, {"mzai"}, {"zame"}});
    ASSERT_EQ(o.Oznaci(&p, t.c_str(), nullptr), 0);
    PreveriSkladnost(p);
    if (nacin == 1) {
      // The same entry is dropped, another entry's reading is marked 'Y'; a
      // word without readings gets 'y'; a contraction gets none.
      EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Sozer", Z18("Sozer", 'Y')}));
      EXPECT_EQ(OznakeBesede(z, p, 1), (std::vector<std::string>{Z18("Xx", 'y'), Z18("Sozei", 'y')}));
      EXPECT_EQ(OznakeBesede(z, p, 2), (std::vector<std::string>{"Zop", "Dpet"}));
    } else {
      // By tag: "muze" repeats the word's own tag and is dropped; "miza" is kept.
      EXPECT_EQ(OznakeBesede(z, p, 0), (std::vector<std::string>{"Sozer", Z18("Sozei", 'y')}));
      EXPECT_EQ(OznakeBesede(z, p, 1), (std::vector<std::string>{Z18("Xx", 'y'), Z18("Sozei", 'y')}));
      // "Dpet" comes last because the split appends part readings after those the token already
      // has, the similar word's included.
      EXPECT_EQ(OznakeBesede(z, p, 2), (std::vector<std::string>{"Zop", Z18("Sozei", 'y'), "Dpet"}));
    }
  }
}

}  // namespace

namespace {


TEST_F(Oznacevalnik, NonStandardForms) {
  struct Primer {
    const char* beseda;                         // not in the lexicon
    const char* oblika;                         // the form that is
    // The tags of the found form that do not suit the rewriting rule must be missing from the
    // result. An empty list means that the form is not in the lexicon at all.
    std::vector<std::string> oznakeOblike;      // its tags
    std::vector<std::string> pricakovano;       // what the word gets
  };
  const std::string someoS = "Someo---e---------s";
  // The mark at index 18 shows which kind of change led to the form. For "nedelam" the tag changes
  // too: index 8 goes from "n" to "d" once "ne" has been taken off. "Petrem" and "petrem" differ
  // only in the capital, and only the first gets readings.
  const Primer primeri[] = {
      {"stricom", "stricem", {"Someo---e", "Sozei"}, {Z18("Someo---e", 'l')}},
      {"Petrem", "Petrom", {"Someo---e", "Sommd---m---n", "Sozei"}, {someoS, Z18("Sommd---m---n", 's')}},
      {"petrem", "petrom", {"Sommd---m---n"}, {}},
      {"avtota", "avta", {"Somer", "Somet", "Sozer", "Somdi"}, {Z18("Somer", 'n'), Z18("Somet", 'n'), Z18("Somdi", 'n')}},
      {"reku", "rekel", {"Gpdr-emt"}, {Z18("Gpdr-emt", 'n')}},
      {"nedelam", "delam", {"Gppse--1n", "Somei"}, {Z18("Gppse--1d", 'n')}},
      {"stricoma", "stricema", {}, {}},
      {"Marina", "Marijina", {"Psozei", "Somei"}, {Z18("Psozei", 'n')}},
      {"Marin", "Marov", {"Psomei"}, {Z18("Psomei", 'u')}},
      {"očetova", "očeteva", {}, {}},
      {"stolova", "steleva", {}, {}},
      {"Ivanova", "Ivaneva", {"Psozei"}, {Z18("Psozei", 'l')}},
      {"mojstra", "mojster", {}, {}},
      {"vetra", "veter", {}, {}},
      {"kotalkarja", "kotalkara", {"Smmer---e", "Sozer"}, {Z18("Smmer---e", 'n')}},
      {"lesna", "lesena", {"Somer"}, {Z18("Somer", 'n')}},
      {"boja", "boa", {"Somer"}, {Z18("Somer", 'n')}},
      {"NATO", "NATO.", {}, std::vector<std::string>(1, "Sdmei---e---------x")},
      // An abbreviation without its period, but not a word in capitals
      // (the lexicon finds "DR." as "dr."): that is an acronym.
      {"Dr", "Dr.", {"O"}, {Z18("O", 'n')}},
      {"DR", "DR.", {"O"}, std::vector<std::string>(1, "Sdmei---e---------x")},
  };
  for (const Primer& pr : primeri) {
    // A new lexicon for each row, because a form added for one row could otherwise give readings
    // to the word of another.
    LaznaZbirka zz;
    PrOznacevalnikSL oo(&zz);
    for (const auto& t : pr.oznakeOblike) zz.Dodaj(pr.oblika, t);
    char w[PrOznacevalnik1::VELIKOST_MEDPOMNILNIKA];
    std::strcpy(w, pr.beseda);
    auto v = Oznake(zz, izhod, oo.AnalizirajObliko(w, izhod, 200, 0, 0));
    EXPECT_STREQ(w, pr.beseda);
    // Acronyms get a list of readings, of which the table holds only the first, so the rest is cut
    // off before comparing. The size test comes first because some rows expect nothing and have no
    // element 0.
    if (pr.pricakovano.size() == 1 && pr.pricakovano[0][18] == 'x') v.resize(std::min<size_t>(v.size(), 1));
    EXPECT_EQ(v, pr.pricakovano) << pr.beseda;
  }
}

TEST_F(Oznacevalnik, EndingTableAndGermanGenitive) {
  // The whole word is the ending here: "arja" is read through "ara". The two masculine readings
  // are kept and marked, while the feminine "Sozei" is dropped.
  z.Dodaj("ara", "Smmer---e");
  z.Dodaj("ara", "Smmet--de");
  z.Dodaj("ara", "Sozei");
  EXPECT_EQ(Analiziraj("arja"), (std::vector<std::string>{Z18("Smmer---e", 'n'), Z18("Smmet--de", 'n')}));

  LaznaZbirka de(KODA_DE);
  PrOznacevalnikDE ode(&de);
  // "Peter's" is looked up without its apostrophe. The tag of the name is kept, and "Sozer" for
  // the same form is dropped.
  de.Dodaj("Peters", "Simer---e");
  de.Dodaj("Peters", "Sozer");
  char w[PrOznacevalnik1::VELIKOST_MEDPOMNILNIKA] = "Peter's";
  EXPECT_EQ(Oznake(de, izhod, ode.AnalizirajObliko(w, izhod, 200, 0, 0)),
            (std::vector<std::string>{Z18("Simer---e", 'n')}));
}

}  // namespace

namespace {

TEST_F(Oznacevalnik, GermanCompoundSuffixes) {
  LaznaZbirka de(KODA_DE);
  PrOznacevalnikDE ode(&de);
  // The compound takes its tag from the last member, "tuer", not from "haus", and the reading "Vx"
  // is left out. The lower-case spelling of the same word gets nothing.
  de.Dodaj("haus", "Sosei");
  de.Dodaj("tuer", "Sozei");
  de.Dodaj("tuer", "Vx");
  PrPodatkiBesedila p;
  const std::string t = "Haustuer haustuer";
  Napolni(p, t, {{"Haustuer"}, {"haustuer"}});
  ASSERT_EQ(ode.Oznaci(&p, t.c_str(), nullptr), 0);
  EXPECT_EQ(OznakeBesede(de, p, 0), (std::vector<std::string>{Z18("Sozei", 'x')}));
  EXPECT_TRUE(OznakeBesede(de, p, 1).empty());
}

}  // namespace
