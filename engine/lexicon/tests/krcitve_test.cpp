// Contracted forms: both directions over the built-in table, for each
// language the table holds.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/lexicon/krcitve.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

// Makes a null result comparable and printable, since a `std::string` must not be built from null.
std::string Niz(const char* s) { return s == nullptr ? "(null)" : s; }

// Walks the table up to its closing row, whose `oblika` is null. A language is noted whenever it
// differs from the row before, so one whose rows stood in two groups would be listed twice and
// fail the last check. The four counts make up the whole table (172 + 170 + 109 + 6 = 457), so a
// row of a fifth language would fail the test too.
TEST(Krcitve, RowsPerLanguageInTheTablesOrder) {
  std::map<int32_t, int> vrstic;
  std::vector<int32_t> jeziki;
  int skupaj = 0;
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v, ++skupaj) {
    if (jeziki.empty() || jeziki.back() != v->jezik) jeziki.push_back(v->jezik);
    ++vrstic[v->jezik];
  }
  EXPECT_EQ(skupaj, 457);
  EXPECT_EQ(vrstic[KODA_SL], 172);
  EXPECT_EQ(vrstic[KODA_EN], 170);
  EXPECT_EQ(vrstic[KODA_DE], 109);
  EXPECT_EQ(vrstic[KODA_FR], 6);
  // Each language's rows stand together.
  EXPECT_EQ(jeziki, (std::vector<int32_t>{KODA_SL, KODA_EN, KODA_DE, KODA_FR}));
}

TEST(Krcitve, RowCountsOfTheOtherLanguagesForms) {
  std::map<std::pair<int32_t, std::string>, int> n;
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) ++n[{v->jezik, v->oblika}];
  const struct {
    int32_t jezik;
    const char* oblika;
    int vrstic;
  } kPrimeri[] = {
      {KODA_EN, "I'd", 2},         {KODA_EN, "I'm", 2},        {KODA_EN, "you'd", 4},     {KODA_EN, "he's", 3},
      {KODA_EN, "they'd", 6},      {KODA_EN, "they've", 3},    {KODA_EN, "should've", 12}, {KODA_EN, "coulda", 12},
      {KODA_EN, "what's", 6},      {KODA_EN, "who's", 4},      {KODA_EN, "whats", 4},     {KODA_EN, "wanna", 12},
      {KODA_EN, "one-hundred", 1}, {KODA_DE, "zum", 2},        {KODA_DE, "zur", 1},       {KODA_DE, "woran", 4},
      {KODA_DE, "daneben", 8},     {KODA_DE, "dabei", 4},      {KODA_DE, "damit", 3},     {KODA_DE, "nichtmehr", 1},
      {KODA_FR, "aux", 2},         {KODA_FR, "des", 2},        {KODA_FR, "du", 1},
  };
  // The inner parentheses keep the comma in the braces from splitting the macro's arguments. A
  // form the table lacks is inserted with 0 and shows up as a wrong count.
  for (const auto& p : kPrimeri) EXPECT_EQ((n[{p.jezik, p.oblika}]), p.vrstic) << p.oblika;
}

// Every row of every language splits into its parts with their tags and
// lemma, and its parts join into a form that splits back into them.
TEST(Krcitve, EveryRowSplitsAndJoins) {
  Zbirka f;
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) {
    // Names the row in each failure below, as most of the checks do not print it.
    SCOPED_TRACE(v->oblika);
    // Rows are looked up by the lexicon's source language, so one lexicon is switched from row to
    // row and the fixture is compiled only once.
    f.z->izvornaKoda = v->jezik;
    ASSERT_NE(v->deli[0], nullptr);
    ASSERT_NE(v->deli[1], nullptr);
    // A row has exactly two parts; the comparisons below look at no third one.
    EXPECT_EQ(v->deli[2], nullptr);
    for (const char* o : {v->oznaka, v->oznakeDelov[0], v->oznakeDelov[1]}) EXPECT_EQ(std::strlen(o), 19u) << o;
    if (v->jezik != KODA_SL) {
      // The form reads as its first part.
      EXPECT_STREQ(v->oznaka, v->oznakeDelov[0]);
      EXPECT_EQ(v->nestandardna, 0);
    }
    T_KRCITEV k[NAJVEC_KRCITEV];
    // Searches all readings of the form, because a form can have several rows and this one may be
    // any of them. Without `vse` only the parts are compared: "zu" and "dem" join into "zum",
    // whose two rows differ in the tag of the article, so either row will do.
    auto imaDele = [&](const char* oblika, bool vse) {
      const int32_t n = f.z->RazstaviKrcitev(oblika, k);
      // The second bound keeps the search inside `k` whatever count is returned.
      for (int32_t i = 0; i < n && i < NAJVEC_KRCITEV; ++i) {
        bool enako = k[i].steviloDelov == 2 && std::strcmp(k[i].deli[0], v->deli[0]) == 0 &&
                     std::strcmp(k[i].deli[1], v->deli[1]) == 0;
        if (vse)
          enako = enako && std::strcmp(f.z->VrniOznako(uint32_t(k[i].idOznake)), v->oznaka) == 0 &&
                  std::strcmp(f.z->VrniOznako(uint32_t(k[i].idOznakDelov[0])), v->oznakeDelov[0]) == 0 &&
                  std::strcmp(f.z->VrniOznako(uint32_t(k[i].idOznakDelov[1])), v->oznakeDelov[1]) == 0 &&
                  std::strcmp(k[i].lema, v->lema) == 0;
        if (enako) return true;
      }
      return false;
    };
    EXPECT_TRUE(imaDele(v->oblika, true));
    // The joined form need not be the row's own spelling, so it is not compared with `v->oblika`.
    // It is split again, and one of its readings must show the same two parts.
    const char* skupaj = f.z->SestaviKrcitev(v->deli[0], v->deli[1]);
    ASSERT_NE(skupaj, nullptr);
    EXPECT_TRUE(imaDele(skupaj, false)) << skupaj;
  }
}

// Guards the size of the arrays the other tests pass in: when a new row gives a form more readings
// than `NAJVEC_KRCITEV`, that constant has to grow with it. Each row is compared with the whole
// table, 457 * 457 = 208849 steps.
TEST(Krcitve, NoFormHasMoreRowsThanTheRecordArrayHolds) {
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) {
    int n = 0;
    for (const T_VRSTICAKRCITVE* w = VrniTabeloKrcitev(); w->oblika != nullptr; ++w) {
      n += w->jezik == v->jezik && std::strcmp(w->oblika, v->oblika) == 0;
    }
    EXPECT_LE(n, NAJVEC_KRCITEV) << v->oblika;
  }
}

TEST(Krcitve, SplittingByCaseLanguageAndCount) {
  Zbirka f;
  T_KRCITEV k[NAJVEC_KRCITEV];
  // The case of the input does not matter and is not kept: "Zame" is found, and its parts and
  // lemma come back in small letters.
  ASSERT_EQ(f.z->RazstaviKrcitev("Zame", k), 1);
  EXPECT_EQ(k[0].steviloDelov, 2);
  EXPECT_STREQ(k[0].deli[0], "za");
  EXPECT_STREQ(k[0].deli[1], "mene");
  EXPECT_STREQ(k[0].lema, "zame");
  EXPECT_EQ(k[0].nestandardna, 0);
  // The tag is compared as text, because an id is only a place in the tag table.
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(k[0].idOznakDelov[0])), "Dpet---------------");
  EXPECT_EQ(f.z->RazstaviKrcitev("nanje", k), 3);
  // The fixture opens its lexicon for Slovenian, so rows of other languages are not found until
  // `izvornaKoda` is changed.
  EXPECT_EQ(f.z->RazstaviKrcitev("zum", k), 0);  // a German row
  ASSERT_EQ(f.z->RazstaviKrcitev("daso", k), 2);
  EXPECT_EQ(k[0].nestandardna, 1);
  EXPECT_EQ(k[1].nestandardna, 1);
  EXPECT_EQ(f.z->RazstaviKrcitev("&ccaron;eso", nullptr), 4);  // counts only
  EXPECT_EQ(f.z->RazstaviKrcitev("enega", nullptr), 6);
}

// "part + part: tag | tag" of each reading of a form.
std::string Razstavi(Zbirka& f, int32_t jezik, const char* oblika) {
  // The lexicon stays in this language after the call, so a caller that goes on to split forms has
  // to set the language it needs.
  f.z->izvornaKoda = jezik;
  T_KRCITEV k[NAJVEC_KRCITEV];
  const int32_t n = f.z->RazstaviKrcitev(oblika, k);
  std::string s;
  for (int32_t i = 0; i < n && i < NAJVEC_KRCITEV; ++i) {
    std::string o1 = f.z->VrniOznako(uint32_t(k[i].idOznakDelov[0]));
    std::string o2 = f.z->VrniOznako(uint32_t(k[i].idOznakDelov[1]));
    // Drops the padding, so that `Dpet---------------` reads `Dpet`. For a tag of dashes alone the
    // search gives `npos`, and `npos + 1` is 0, which leaves an empty text.
    o1.erase(o1.find_last_not_of('-') + 1);
    o2.erase(o2.find_last_not_of('-') + 1);
    s += std::string(i ? "; " : "") + k[i].lema + "=" + k[i].deli[0] + "+" + k[i].deli[1] + ":" + o1 + "|" + o2;
  }
  return s;
}

// The telling rows, with the letters the languages' rules read: a personal
// pronoun 'Z' 'o' with person at 2, number at 4, case at 5 and 's' at 10; a
// verb 'G' with 'v' for an auxiliary at 1, its form at 2, person and number
// at 4 and 5; a preposition 'D' with its case at 3; an article 'E' with
// gender, number and case from 2.
TEST(Krcitve, TellingSplitsOfTheOtherLanguages) {
  Zbirka f;
  const struct {
    int32_t jezik;
    const char* oblika;
    const char* razstavljeno;
  } kPrimeri[] = {
      {KODA_EN, "I'd", "I=I+had:Zop-ei----s------e|Gverpe; I=I+would:Zop-ei----s------e|Gvg-pe"},
      {KODA_EN, "i'D", "I=I+had:Zop-ei----s------e|Gverpe; I=I+would:Zop-ei----s------e|Gvg-pe"},
      {KODA_EN, "he's",
       "he=he+is:Zotmei----s------e|Gppste; he=he+is:Zotmei----s------e|Gvpste; he=he+has:Zotmei----s------e|Gvpste"},
      {KODA_EN, "you're",
       "you=you+are:Zod-ei----s------e|Gppsde; you=you+are:Zod-mi----s------m|Gppsdm; "
       "you=you+are:Zod-ei----s------e|Gvpsde; you=you+are:Zod-mi----s------m|Gvpsdm"},
      {KODA_EN, "there've", "there=there+have:Rno|Gvpstm"},
      {KODA_EN, "let's", "let=let+us:Gpvsd|Zop-mt----s------m"},
      {KODA_EN, "gonna", "go=going+to:Gpi|Lp"},
      {KODA_EN, "one-hundred", "one=one+hundred:Kg-e-b|Kg---b"},
      {KODA_DE, "zum", "zu=zu+dem:Dped|Edmed; zu=zu+dem:Dped|Edsed"},
      {KODA_DE, "ins", "in=in+das:Dpet|Edset"},
      {KODA_DE, "womit", "mit=mit+was:Dped|Zv-sed----s; mit=mit+was:Dped|Zz-sed----s"},
      {KODA_DE, "davor",
       "vor=vor+dem:Dped|Zk-sed----s; vor=vor+das:Dpet|Zk-set----s; vor=vor+ihm:Dped|Zotsed----s------e"},
      {KODA_DE, "hierin", "in=in+diesem:Dped|Zk-sed----s"},
      {KODA_DE, "nichtmehr", "nicht=nicht+mehr:Lp|Rnp"},
      {KODA_FR, "aux", "&agrave;=&agrave;+les:Dpe|Edmm; &agrave;=&agrave;+les:Dpe|Edzm"},
      {KODA_FR, "du", "de=de+le:Dpe|Edme"},
  };
  for (const auto& p : kPrimeri) EXPECT_EQ(Razstavi(f, p.jezik, p.oblika), p.razstavljeno) << p.oblika;
  // "wanna": "want" as infinitive and in the five present forms other than
  // the third person singular, first with "to", then with "a".
  f.z->izvornaKoda = KODA_EN;
  T_KRCITEV k[NAJVEC_KRCITEV];
  // Six verb tags with each of two second parts make the 12 rows. A shorter result would leave
  // records of `k` unfilled, so the test stops here on any other count.
  ASSERT_EQ(f.z->RazstaviKrcitev("wanna", k), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(k[i].deli[1], i < 6 ? "to" : "a");
    const std::string o = f.z->VrniOznako(uint32_t(k[i].idOznakDelov[0]));
    // With 'p' at 2, a tag like `Gvpste` ('t' at 4, 'e' at 5) is refused, while `Gvpsde` passes.
    EXPECT_TRUE(o[0] == 'G' && (o[2] == 'n' || (o[2] == 'p' && !(o[4] == 't' && o[5] == 'e')))) << o;
  }
}

// A null form means that the language has no row to join the two parts. The language decides: "zu"
// and "dem" give "zum" in German but nothing in Slovenian or French. Case is ignored, so "Za" and
// "Mene" give "zame", and different parts may share a form, as "njega" and "ono" after "na" both
// give "nanj".
TEST(Krcitve, JoiningInEachLanguage) {
  Zbirka f;
  const struct {
    int32_t jezik;
    const char *a, *b, *oblika;
  } kPrimeri[] = {
      {KODA_SL, "na", "njega", "nanj"},     {KODA_SL, "na", "ono", "nanj"},     {KODA_SL, "skozi", "mene", "skozme"},
      {KODA_SL, "k", "meni", nullptr},      {KODA_SL, "Za", "Mene", "zame"},    {KODA_SL, "med", "sebe", "medse"},
      {KODA_SL, "ena", "od", "ena"},        {KODA_SL, "zu", "dem", nullptr},    {KODA_EN, "I", "would", "I'd"},
      {KODA_EN, "they", "are", "they're"},  {KODA_EN, "want", "a", "wanna"},    {KODA_EN, "could", "have", "could've"},
      {KODA_EN, "what", "is", "what's"},    {KODA_EN, "na", "njega", nullptr},  {KODA_DE, "zu", "dem", "zum"},
      {KODA_DE, "zu", "der", "zur"},        {KODA_DE, "mit", "was", "womit"},   {KODA_DE, "in", "dem", "im"},
      {KODA_DE, "I", "would", nullptr},     {KODA_FR, "&agrave;", "les", "aux"}, {KODA_FR, "de", "le", "du"},
      {KODA_FR, "zu", "dem", nullptr},
  };
  for (const auto& p : kPrimeri) {
    f.z->izvornaKoda = p.jezik;
    EXPECT_EQ(Niz(f.z->SestaviKrcitev(p.a, p.b)), Niz(p.oblika)) << p.a << "+" << p.b;
  }
}

// A lexicon sees the rows of its source language only; an Albanian one
// none.
TEST(Krcitve, ALexiconSeesOnlyItsLanguagesRows) {
  Zbirka f;
  const char* const kOblike[] = {"zame", "I'd", "zum", "aux"};
  const struct {
    int32_t jezik;
    int32_t vrstic[4];
  } kJeziki[] = {
      {KODA_SL, {1, 0, 0, 0}}, {KODA_EN, {0, 2, 0, 0}}, {KODA_DE, {0, 0, 2, 0}},
      {KODA_FR, {0, 0, 0, 2}}, {KODA_SQ, {0, 0, 0, 0}},
  };
  for (const auto& j : kJeziki) {
    f.z->izvornaKoda = j.jezik;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(f.z->RazstaviKrcitev(kOblike[i], nullptr), j.vrstic[i]) << j.jezik << " " << kOblike[i];
  }
}

}  // namespace
