// Reporting of reading marks and word findings, and the frame around it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/core/kazalnik_napredka.h"
#include "engine/rules/osebni_zaimek.h"
#include "engine/rules/pravopisniki_jezikov.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

// A checker whose first family sets the marks a test gives (by reading
// index of the analysis).
class OznacevalniPravopisnik : public PrPravopisnikSL {
 public:
  using PrPravopisnikSL::PrPravopisnikSL;
  // Takes the place of the checker's own first family, so that family's marks cannot mix with
  // those of the test. Returning 0 lets the check go on to the reporting under test.
  int32_t PreveriZacetnice(const char*, PrPodatkiBesedila*, int32_t, PrPodatkiBesedila*) override {
    for (const auto& [branje, oznaka] : oznake) Oznaci(branje, oznaka);
    return 0;
  }
  // Reading index to mark. Readings are numbered through the whole analysis, not per word, so an
  // index equals the word's index just as long as each word before it has exactly one reading.
  std::map<int32_t, int32_t> oznake;
};

// One record of the error list, with its level, which the reporting tests also check.
struct Izid {
  int32_t koda, raven, prva, stevilo, vrsta;
  std::string predlog;
};

// Runs one sentence through the marking checker. The marks must be in place before Preveri, since
// the overridden family reads them during that call.
std::vector<Izid> Preveri(TestnaZbirka& zbirka, const std::string& besedilo, const std::vector<TestniZeton>& zetoni,
                          const std::map<int32_t, int32_t>& oznake = {}) {
  auto analiza = Zgradi(zbirka, besedilo, {zetoni});
  OznacevalniPravopisnik pravopisnik(&zbirka);
  pravopisnik.oznake = oznake;
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  std::vector<Izid> v;
  for (int32_t i = 0; i < napake.steviloNapak; ++i)
    v.push_back({napake.kodaNapake[i], napake.ravenNapake[i], napake.prvaBesedaNapake[i],
                 napake.steviloBesedNapake[i], napake.vrstaZamenjave[i], napake.VrniPredlog(napake.predlogNapake[i])});
  return v;
}

// Flattens the records into one string, so that a test can state code, level, first word, word
// count, kind and suggestion in a single literal. A comma wanted before word 4 reads {5 L7 @4+1 k5
// ""}. A space follows each record, the last one included, and an empty list gives an empty
// string.
std::string Opis(const std::vector<Izid>& v) {
  std::string s;
  for (const Izid& i : v)
    s += "{" + std::to_string(i.koda) + " L" + std::to_string(i.raven) + " @" + std::to_string(i.prva) + "+" +
         std::to_string(i.stevilo) + " k" + std::to_string(i.vrsta) + " \"" + i.predlog + "\"} ";
  return s;
}

// One reading per word, so here a reading index is also the word index: 2 is "tako" and 4 is
// "pride".
const std::vector<TestniZeton> kTakoDa = {
    {"Rekel", {{1, "Ggdd"}}}, {"je", {{2, "Gp"}}}, {"tako", {{3, "R"}}}, {"da", {{4, "Vd"}}}, {"pride", {{5, "Gg"}}}};

TEST(Porocanje, MarksBecomeErrors) {
  struct Primer {
    const char* ime;
    std::map<int32_t, int32_t> oznake;
    std::string pricakovano;
  };
  // A mark is not simply copied out as an error. Mark 5 on "tako" is reported as 6, 95 brings a
  // suggestion that takes over the capital of "Rekel", and 118 gives a record for the marked word
  // and another for the next. Marks 4 and -1 give no record of their own, so the sentence falls
  // back to 20.
  const Primer primeri[] = {
      {"comma", {{4, 5}}, "{5 L7 @4+1 k5 \"\"} "},
      {"comma before tako da is the whole conjunction's", {{2, 5}}, "{6 L7 @2+1 k5 \"\"} "},
      {"ne bi, capital as the word", {{0, 95}}, "{95 L1 @0+1 k1 \"Ne bi\"} "},
      {"capital", {{0, 9}}, "{9 L7 @0+1 k7 \"\"} "},
      {"no capital", {{0, 10}}, "{10 L7 @0+1 k8 \"\"} "},
      {"prosim between words", {{2, 118}}, "{118 L4 @2+1 k5 \"\"} {118 L4 @3+1 k5 \"\"} "},
      {"set by its own family", {{0, 4}}, "{20 L1 @0+5 k0 \"\"} "},
      {"rejected reading", {{0, -1}}, "{20 L1 @0+5 k0 \"\"} "},
      {"any other", {{1, 12}}, "{12 L5 @1+1 k0 \"\"} "},
  };
  for (const Primer& p : primeri) {
    TestnaZbirka zbirka;
    EXPECT_EQ(Opis(Preveri(zbirka, "Rekel je tako da pride", kTakoDa, p.oznake)), p.pricakovano) << p.ime;
  }
}

TEST(Porocanje, AnOrdinaryReadingEndsTheWord) {
  TestnaZbirka zbirka;
  // "Lepa" holds readings 0 and 1, "hi&scaron;a" reading 2.
  const std::vector<TestniZeton> z = {{"Lepa", {{1, "Pp"}, {2, "Pd"}}}, {"hi&scaron;a", {{3, "Soz"}}}};
  // The first reading is ordinary and unmarked, so the mark on the second
  // is not reported.
  EXPECT_EQ(Opis(Preveri(zbirka, "Lepa hi&scaron;a", z, {{1, 12}})), "{20 L1 @0+2 k0 \"\"} ");
  // The order of the readings does not matter: now the first is marked and the second is ordinary,
  // and "Lepa" is still not reported. "hi&scaron;a" has no ordinary reading, so its mark 14 comes
  // through.
  EXPECT_EQ(Opis(Preveri(zbirka, "Lepa hi&scaron;a", z, {{0, 12}, {2, 14}})), "{14 L5 @1+1 k0 \"\"} ");
}

// The legal-style rule marks every future-tense reading; switched off, as
// the service has it by default, its mark on the auxiliary reading of "bo"
// must not let the main-verb reading's comma mark speak for the word.
TEST(Porocanje, AMarkOfASwitchedOffRuleIsAnOrdinaryReading) {
  // "bo" holds readings 1 and 2, the main verb and the auxiliary. With both marked there is no
  // ordinary reading left, and the first one's mark, 6, is reported.
  const std::vector<TestniZeton> z = {{"Datoteka", {{1, "Sozei"}}},
                                      {"bo", {{2, "Gpppte--n"}, {2, "Gvppte--n"}}},
                                      {"odprla", {{3, "Gpdr-ez"}}}};
  TestnaZbirka zbirka;
  EXPECT_EQ(Opis(Preveri(zbirka, "Datoteka bo odprla", z, {{1, 6}, {2, 56}})), "{6 L5 @1+1 k0 \"\"} ");
  // Indexed by error code. The helper builds a new checker for each call over the same lexicon, so
  // the switch holds for the next call while the marks stay the same.
  zbirka.nastavitve_.izkljucenaPravila[56] = 1;
  EXPECT_EQ(Opis(Preveri(zbirka, "Datoteka bo odprla", z, {{1, 6}, {2, 56}})), "{20 L1 @0+3 k0 \"\"} ");
}

// "kot" after a modifier: its noun readings disagree and the lonely
// second part of "tako ... kot" is set aside; its comparing reading's
// comma hint is an ordinary reading, while a subordinator's hint speaks.
TEST(Porocanje, ComparingKotIsNotACommaCandidate) {
  TestnaZbirka zbirka;
  // "kot" holds readings 1 to 3, and the marks below fall on the second and third. The first stays
  // unmarked by the test, so its tag decides the result: the two tags differ just in the sixth
  // character, "o" or "d".
  auto kot = [](const char* oznaka) {
    return std::vector<TestniZeton>{
        {"podana", {{1, "Pdozei"}}},
        {"kot", {{2, oznaka}, {3, "Vpd"}, {4, "Somei---e"}}},
        {"niz", {{5, "Somei---e"}}}};
  };
  const std::map<int32_t, int32_t> oznake = {{2, 35}, {3, 15}};
  EXPECT_EQ(Opis(Preveri(zbirka, "podana kot niz", kot("Vde--o------------k"), oznake)), "{20 L1 @0+3 k0 \"\"} ");
  EXPECT_EQ(Opis(Preveri(zbirka, "podana kot niz", kot("Vde--d------------k"), oznake)),
            "{5 L7 @1+1 k5 \"\"} ");
}

// A token of symbols only ("%", "$") is no word the lexicon could know.
TEST(Porocanje, SymbolTokenIsNotAnUnknownWord) {
  TestnaZbirka zbirka;
  // Tokens without a reading list are unknown to the lexicon. The test for symbols must look at
  // the characters the entities stand for: "&rarr;" is spelled with letters but is an arrow, while
  // "&#x161;" is a letter. Tokens 5, 6 and 8 contain a letter and are reported.
  const std::vector<TestniZeton> z = {{"100", {{1, "Kg"}}}, {"&percnt;"}, {"&dollar;"}, {"&rarr;"},
                                      {"%"},  {"x3"}, {"&dollar;x"}, {"&#x2192;"}, {"&scaron;&#x161;"}};
  EXPECT_EQ(Opis(Preveri(zbirka, "100 &percnt; &dollar; &rarr; % x3 &dollar;x &#x2192; &scaron;&#x161;", z)),
            "{21 L2 @5+1 k0 \"\"} {21 L2 @6+1 k0 \"\"} {21 L2 @8+1 k0 \"\"} ");
}

TEST(Porocanje, DateMarkGivesTwoRecords) {
  TestnaZbirka zbirka;
  std::vector<TestniZeton> z = {{"Dne"}, {"12."}, {"3."}, {"2025"}};
  // One reading per token makes reading 1 the one of "12.", which is then stretched over three
  // words and marked.
  for (auto& t : z) t.branja = {{1, "Kg"}};
  auto analiza = Zgradi(zbirka, "Dne 12. 3. 2025", {z});
  analiza->oznake[1].steviloBesed = 3;  // one reading over "12. 3. 2025"
  OznacevalniPravopisnik pravopisnik(&zbirka);
  pravopisnik.oznake = {{1, 128}};
  PrNapakeBesedila napake;
  ASSERT_EQ(pravopisnik.Preveri("Dne 12. 3. 2025", analiza.get(), &napake, analiza.get()), 0);
  // Fatal on purpose: the lines below read records 0 and 1. Both cover the same three words, first
  // 128 with the suggested spacing, then 57 without a suggestion being checked.
  ASSERT_EQ(napake.steviloNapak, 2);
  EXPECT_EQ(napake.kodaNapake[0], 128);
  EXPECT_EQ(napake.ravenNapake[0], 3);
  EXPECT_EQ(napake.steviloBesedNapake[0], 3);
  EXPECT_STREQ(napake.VrniPredlog(napake.predlogNapake[0]), "12.&nbsp;3.&nbsp;2025");
  EXPECT_EQ(napake.kodaNapake[1], 57);
  EXPECT_EQ(napake.ravenNapake[1], 2);
  EXPECT_EQ(napake.steviloBesedNapake[1], 3);
}

TEST(Porocanje, WordFindingsFromTheTags) {
  TestnaZbirka zbirka;
  // The form is found by lemma id and tag: the word below has id 7 and the same leading Ggvd, with
  // a final "n" that marks it as non-standard.
  zbirka.Oblika(7, "Ggvd", "greva");
  // A non-standard form: the standard form of the same lemma, level 9.
  EXPECT_EQ(Opis(Preveri(zbirka, "grema", {{"grema", {{7, "Ggvd--------------n"}}}})), "{19 L9 @0+1 k1 \"greva\"} ");
  // No form to offer: level 6 without a suggestion.
  EXPECT_EQ(Opis(Preveri(zbirka, "gremo", {{"gremo", {{8, "Ggvm--------------n"}}}})), "{19 L6 @0+1 k0 \"\"} ");
  // A typing error the lexicon can correct (level 6 for a likely one).
  zbirka.Oblika(9, "Somei", "zdravniku");
  // A final "y" in the tag marks the typing error; the correct form comes from id 9 and the tag
  // Somei.
  EXPECT_EQ(Opis(Preveri(zbirka, "zdravnku", {{"zdravnku", {{9, "Somei-------------y"}}}})),
            "{75 L6 @0+1 k1 \"zdravniku\"} ");
  // Unknown: no reading, or only readings the tagger rejected.
  EXPECT_EQ(Opis(Preveri(zbirka, "stloe", {{"stloe"}})), "{21 L2 @0+1 k0 \"\"} ");
  // The full stop has no readings either, but it is flagged as punctuation and so is not reported
  // as unknown.
  EXPECT_EQ(Opis(Preveri(zbirka, "stloe.", {{"stloe"}, {".", {}, true}})), "{21 L2 @0+1 k0 \"\"} ");
}

TEST(Porocanje, UnknownWordWhoseTokenReadingsAreAllRejected) {
  TestnaZbirka zbirka;
  auto analiza = Zgradi(zbirka, "xyz", {{{"xyz"}}});
  // The last argument of Preveri carries the token readings from before the analysis. Here the
  // analysis has no reading for the word, and the one token reading is rejected by its final "x",
  // so the word counts as unknown.
  auto zetoni = Zgradi(zbirka, "xyz", {{{"xyz", {{1, "Somei-------------x"}}}}});
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  ASSERT_EQ(pravopisnik.Preveri("xyz", analiza.get(), &napake, zetoni.get()), 0);
  ASSERT_EQ(napake.steviloNapak, 1);
  EXPECT_EQ(napake.kodaNapake[0], 21);
  // A token reading that is not rejected: the analysis dropped it, so the
  // word is not unknown (and the sentence gets its analysis failure).
  auto dobri = Zgradi(zbirka, "xyz", {{{"xyz", {{1, "Somei"}}}}});
  // The same error list is used again; a count of 1 below also shows that the earlier record was
  // cleared.
  ASSERT_EQ(pravopisnik.Preveri("xyz", analiza.get(), &napake, dobri.get()), 0);
  ASSERT_EQ(napake.steviloNapak, 1);
  EXPECT_EQ(napake.kodaNapake[0], 20);
}

TEST(Porocanje, ForeignParagraphHidesCommaCandidates) {
  TestnaZbirka zbirka;
  std::vector<TestniZeton> z = {{"This"}, {"is"}, {"very"}, {"nice"}};
  // The sentence's one reading belongs to word 2, so reading index 0 in the marks means "very",
  // not "This".
  z[2].branja = {{1, "Somei"}};
  auto v = Preveri(zbirka, "This is very nice", z, {{0, 5}});
  // Three unknown words against one native: foreign, so no comma.
  for (const Izid& i : v) EXPECT_NE(i.koda, 5);
}

TEST(Okvir, AnalysisFailureOnUnparsedSentences) {
  TestnaZbirka zbirka;
  const std::string besedilo = "Danes je lepo.\n!\nJutri bo lepo.";
  auto z = [](std::vector<const char*> v) {
    std::vector<TestniZeton> r;
    // The first character decides whether a token is punctuation; the loop after it takes the
    // reading away from such tokens.
    for (const char* t : v) r.push_back({t, {{1, "Gg"}}, t[0] == '.' || t[0] == '!'});
    for (auto& t : r)
      if (t.locilo) t.branja.clear();
    return r;
  };
  // Words are numbered through the whole text: 0 to 3, then 4 for the lone "!", then 5 to 8. The
  // "!" sentence gets no failure record, as it has no word, yet it still counts among the three
  // summaries.
  auto analiza = Zgradi(zbirka, besedilo, {z({"Danes", "je", "lepo", "."}), z({"!"}), z({"Jutri", "bo", "lepo", "."})});
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  ASSERT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  ASSERT_EQ(napake.steviloNapak, 2);
  EXPECT_EQ(napake.prvaBesedaNapake[0], 0);
  EXPECT_EQ(napake.steviloBesedNapake[0], 4);
  EXPECT_EQ(napake.prvaBesedaNapake[1], 5);
  EXPECT_EQ(napake.steviloPovzetkov, 3);
  // An Albanian lexicon never reports it.
  TestnaZbirka albanska(KODA_SQ);
  auto a = Zgradi(albanska, besedilo, {z({"Danes", "je", "lepo", "."})});
  PrPravopisnikSL drugi(&albanska);
  ASSERT_EQ(drugi.Preveri(besedilo.c_str(), a.get(), &napake, a.get()), 0);
  EXPECT_EQ(napake.steviloNapak, 0);
}

// A progress indicator that does nothing but ask for a stop after a chosen number of queries.
class Prekinitev : public RKazalnikNapredka {
 public:
  void Sporoci(void*) override {}
  void Najavi(void*) override {}
  void NastaviObseg(int64_t, int64_t) override {}
  void NastaviPolozaj(int64_t) override {}
  void NastaviZastavico(uint8_t) override {}
  // The counter is raised before the comparison: with odKlica 0 the first query already stops the
  // check, with 1 the first passes and the second stops it.
  bool AliPrekini() override { return ++klicev > odKlica; }
  int32_t klicev = 0, odKlica = 0;
};

TEST(Okvir, CancelBeforeTheListIsResetOrBeforeTheFirstSentence) {
  TestnaZbirka zbirka;
  auto analiza = Zgradi(zbirka, "Danes je lepo", {Zetoni("Danes je lepo")});
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  // A record is put into the list beforehand, so that its survival shows whether the list had been
  // reset when the check stopped.
  napake.Vzpostavi(2, 100, 10);
  napake.DodajNapako(3, 5, 0, 1, 0, nullptr, nullptr, nullptr, nullptr);
  Prekinitev kazalnik;
  zbirka.nastavitve_.kazalnik = &kazalnik;
  EXPECT_EQ(pravopisnik.Preveri("Danes je lepo", analiza.get(), &napake, analiza.get()), KODA_PRAVOPISNIK_USTAVLJEN);
  EXPECT_EQ(napake.steviloNapak, 1);  // untouched
  // The counter must start again from zero, or the first query of the second run would already
  // stop it and the list would not be reset.
  kazalnik.klicev = 0;
  kazalnik.odKlica = 1;
  EXPECT_EQ(pravopisnik.Preveri("Danes je lepo", analiza.get(), &napake, analiza.get()), KODA_PRAVOPISNIK_USTAVLJEN);
  EXPECT_EQ(napake.steviloNapak, 0);
  // The settings hold the bare address of a local object that is destroyed before the checker and
  // the lexicon, so it is taken out first.
  zbirka.nastavitve_.kazalnik = nullptr;
}

TEST(Okvir, ConstructorSetsOptionsAndWordTest) {
  TestnaZbirka zbirka;
  PrPravopisnikSL pravopisnik(&zbirka);
  EXPECT_EQ(pravopisnik.stanje, 0);
  // The constructor writes into the lexicon's settings, not just into the checker itself.
  for (int32_t m : zbirka.nastavitve_.moznostiPravopisnika) EXPECT_EQ(m, 1);
  auto p = Zgradi(zbirka, "In , IN", {{{"In"}, {",", {}, true}, {"IN"}}});
  // Set by hand because JeBesedaNaMestu is called here without a run of Preveri.
  pravopisnik.prvaBesedaStavka = 0;
  // Without a prefix, "in" matches both "In" and "IN". The "!" asks for the same case and is not a
  // negation: "!in" fails on "In", while "!," matches the comma. An index of -1 gives 0.
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(0, "in", "In , IN", p.get()), 1);
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(2, "in", "In , IN", p.get()), 1);
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(0, "!in", "In , IN", p.get()), 0);
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(1, "!,", "In , IN", p.get()), 1);
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(0, "In ,", "In , IN", p.get(), 2), 1);
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(2, "IN", "In , IN", p.get(), 2), 0);  // past the last word
  EXPECT_EQ(pravopisnik.JeBesedaNaMestu(-1, "In", "In , IN", p.get()), 0);
}

TEST(Katalog, GroupsAndCodes) {
  struct Primer {
    const int32_t* seznam;
    int32_t skupin, kod;
  };
  for (const Primer& p : {Primer{SkupinePravilSL, 13, 123}, Primer{SkupinePravilSQ, 11, 66},
                          Primer{SkupinePravilEN, 5, 23}, Primer{SkupinePravilDE, 5, 23}}) {
    // The lists end with 0, and -2 separates two groups. Counting therefore starts at one group:
    // 12 separators make the 13 groups of the Slovenian list.
    int32_t skupin = 1, kod = 0;
    std::set<int32_t> videne;
    for (const int32_t* k = p.seznam; *k != 0; ++k) {
      if (*k == -2) {
        ++skupin;
        continue;
      }
      EXPECT_GT(*k, 0);
      EXPECT_LT(*k, 134);
      // A code may stand in one group of a list at most; the set is new for each list, so
      // different languages may share codes.
      EXPECT_TRUE(videne.insert(*k).second) << *k;
      ++kod;
    }
    EXPECT_EQ(skupin, p.skupin);
    EXPECT_EQ(kod, p.kod);
  }
  for (int32_t k = 39; k <= 48; ++k)
    for (const int32_t* x = SkupinePravilSL; *x; ++x) EXPECT_NE(*x, k);
  // These compare addresses, not contents: the table and the checkers must hand out the very same
  // arrays.
  EXPECT_EQ(TabelaSkupinPravil[0], SkupinePravilSL);
  EXPECT_EQ(TabelaSkupinPravil[2], SkupinePravilSQ);
  TestnaZbirka zbirka;
  EXPECT_EQ(PrPravopisnikSL(&zbirka).VrniSkupinePravil(), SkupinePravilSL);
  EXPECT_EQ(PrPravopisnikSQ(&zbirka).VrniSkupinePravil(), SkupinePravilSQ);
  EXPECT_EQ(PrPravopisnikDE(&zbirka).VrniSkupinePravil(), SkupinePravilEN);
}

TEST(OsebniZaimek, Forms) {
  struct Primer {
    const char* opis;
    const char* oblika;
  };
  // Single positions of the descriptor choose the form: a "d" at index 9 turns "mene" into the
  // short "me", and an "s" after it gives the reflexive "si". Two descriptors may share a text, as
  // the short singular form and the feminine plural both give "me".
  const Primer primeri[] = {
      {"pme-r----d-----", "me"},   {"pme-r----------", "mene"}, {"mzm-i----------", "one"},
      {"pzm-i----------", "me"},   {"vme-d----------", "vam"},  {"-se-t----------", "ono"},
      {"-ze-t----d-----", "jo"},   {"pme-d----ds----", "si"},   {"-mm-o----------", "njimi"},
  };
  for (const Primer& p : primeri) {
    RPredlog predlog;
    DodajOsebniZaimek(predlog, p.opis);
    EXPECT_STREQ(predlog.Besedilo(), p.oblika) << p.opis;
  }
}

}  // namespace
