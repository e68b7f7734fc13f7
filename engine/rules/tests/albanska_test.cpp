// The Albanian checker: its agreement and article marks step by step, the
// reports of a wrong article and of the verb after "do të", and what the
// frame leaves out for an Albanian lexicon.
//
// Tags of the small lexicon: noun S o gender number case definiteness;
// article E p with the same four letters; adjective P k o and the four from
// letter 3, then 'n' (without its article) or 'd' (with it) at 7; personal
// pronoun Z o person gender number case, 's' at 10; verb G p form tense
// person number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/core/datum.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/pravopisniki_jezikov.h"
#include "engine/rules/tests/primer.h"

namespace {

TestniZeton B(const char* t, std::vector<std::string> oznake) {
  TestniZeton z{t};
  for (const std::string& o : oznake) z.branja.push_back({1, o});
  return z;
}
TestniZeton L(const char* t) { return {t, {}, true}; }

// Runs one checker's OznaciUjemanje over every pair of a one-sentence chunk
// and gives the marks of each reading: words apart by '|', readings by ','
// ("0" unmarked).
template <class Pravopisnik>
std::string Oznake(int32_t jezik, const std::string& besedilo, const std::vector<TestniZeton>& zetoni) {
  TestnaZbirka zbirka(jezik);
  auto p = Zgradi(zbirka, besedilo, {zetoni});
  if (!p) return "no tokens";
  Pravopisnik pravopisnik(&zbirka);
  pravopisnik.OznakeBranj = new int32_t[static_cast<size_t>(p->steviloOznak) + 1]();
  pravopisnik.steviloOznakBranj = p->steviloOznak + 1;
  pravopisnik.prvaBesedaStavka = 0;
  pravopisnik.steviloBesedStavka = p->steviloBesed;
  for (int32_t a = 0; a + 1 < p->steviloBesed; ++a)
    pravopisnik.OznaciUjemanje(a, besedilo.c_str(), p.get(), nullptr, 0, 0);
  std::string s;
  for (int32_t w = 0; w < p->steviloBesed; ++w) {
    if (w) s += "|";
    for (int32_t r = 0; r < p->steviloOznakBesede[w]; ++r)
      s += (r ? "," : "") + std::to_string(pravopisnik.OznakeBranj[p->prvaOznakaBesede[w] + r]);
  }
  return s;
}

struct Primer {
  const char* opis;
  std::string besedilo;
  std::vector<TestniZeton> zetoni;
  const char* oznake;
};

void PreveriPrimere(const std::vector<Primer>& primeri) {
  for (const Primer& p : primeri)
    EXPECT_EQ(Oznake<PrPravopisnikSQ>(KODA_SQ, p.besedilo, p.zetoni), p.oznake) << p.opis;
}

// Nouns, articles and adjectives of "libri" (masculine) and "shtëpia"
// (feminine), in the nominative singular definite.
const char* kLibri = "Someid";
const char* kLibrit = "Somerd";  // genitive
const char* kClenM = "Epmeid";
const char* kClenZ = "Epzeid";
const char* kPridevnikM = "Pkomeidn";
const char* kPridevnikMsClenom = "Pkomeidd";
const char* kPridevnikZ = "Pkozeidn";
const char* kPridevnikZsClenom = "Pkozeidd";
const char* kGlagol = "Gppste";  // present, third person singular

TEST(AlbanskoUjemanje, PrepositionAndCase) {
  const char* ne = "Dpet";  // governs the accusative
  PreveriPrimere({
      {"the governed case", "n&euml; libr", {B("n&euml;", {ne}), B("libr", {"Sometn"})}, "0|0"},
      {"another case", "n&euml; libri", {B("n&euml;", {ne}), B("libri", {kLibri})}, "0|12"},
      {"a verb stays unmarked", "n&euml; punon", {B("n&euml;", {ne}), B("punon", {kGlagol})}, "0|0"},
      {"an adjective not used as a modifier", "n&euml; mir&euml;",
       {B("n&euml;", {ne}), B("mir&euml;", {"Pgometn"})}, "0|12"},
      {"a nominal pronoun in another case", "n&euml; ai", {B("n&euml;", {ne}), B("ai", {"Zotmei----s"})}, "0|12"},
      {"a Roman numeral without case", "n&euml; IV", {B("n&euml;", {ne}), B("IV", {"Kv---r"})}, "0|0"},
      // A word that is not only a preposition: its preposition reading is
      // judged against the cases that follow.
      {"the preposition reading against what follows", "n&euml; libri",
       {B("n&euml;", {ne, "Lp"}), B("libri", {kLibri})}, "12,0|0"},
      {"the word after has a reading without case", "n&euml; libri",
       {B("n&euml;", {ne, "Lp"}), B("libri", {kLibri, kGlagol})}, "0,0|0,0"},
  });
  // The Slovenian rule marks the verb.
  EXPECT_EQ(Oznake<PrPravopisnikSL>(KODA_SL, "v dela", {B("v", {"Dpet"}), B("dela", {"Gppste"})}), "0|12");
}

TEST(AlbanskoUjemanje, NounFollowedByArticleOrAdjective) {
  PreveriPrimere({
      {"article agrees", "libri i", {B("libri", {kLibri}), B("i", {kClenM})}, "0|0"},
      {"wrong article", "libri e", {B("libri", {kLibri}), B("e", {kClenZ})}, "0|42"},
      {"each article reading on its own", "libri e", {B("libri", {kLibri}), B("e", {kClenZ, kClenM})}, "0|42,0"},
      {"adjective agrees", "libri shqiptar", {B("libri", {kLibri}), B("shqiptar", {kPridevnikM})}, "0|0"},
      {"wrong adjective form", "libri shqiptare", {B("libri", {kLibri}), B("shqiptare", {kPridevnikZ})}, "0|43"},
      {"agreeing adjective wants its article", "libri mir&euml;",
       {B("libri", {kLibri}), B("mir&euml;", {kPridevnikMsClenom})}, "0|44"},
      {"adjective form with article that does not agree", "libri mir&euml;",
       {B("libri", {kLibri}), B("mir&euml;", {kPridevnikZsClenom})}, "0|44"},
  });
}

TEST(AlbanskoUjemanje, NounBeforeArticle) {
  // Word a is not only a noun, so the article itself is not judged.
  PreveriPrimere({
      {"article of another form", "punon e", {B("punon", {kLibri, kGlagol}), B("e", {kClenZ})}, "14,0|0"},
      {"article agrees", "punon i", {B("punon", {kLibri, kGlagol}), B("i", {kClenM})}, "0,0|0"},
  });
}

TEST(AlbanskoUjemanje, ArticleFollowedByNounOrAdjective) {
  PreveriPrimere({
      {"noun in the genitive", "i librit", {B("i", {kClenM}), B("librit", {kLibrit})}, "0|0"},
      {"noun in the nominative", "i libri", {B("i", {kClenM}), B("libri", {kLibri})}, "0|14"},
      {"adjective in the article's form", "i mir&euml;", {B("i", {kClenM}), B("mir&euml;", {kPridevnikMsClenom})},
       "0|0"},
      {"adjective of another form", "i mir&euml;", {B("i", {kClenM}), B("mir&euml;", {kPridevnikZsClenom})}, "0|14"},
      {"adjective without its article form", "i shqiptar", {B("i", {kClenM}), B("shqiptar", {kPridevnikM})},
       "0|14"},
      {"a verb after the article", "i punon", {B("i", {kClenM}), B("punon", {kGlagol})}, "0|0"},
  });
}

TEST(AlbanskoUjemanje, AdjectiveAfterNounOrArticle) {
  // "e" is also the conjunction "and": the article rules of step 3 do not
  // apply, the adjective's own do.
  const char* in = "Vp";
  PreveriPrimere({
      {"article in the adjective's form", "e mir&euml;", {B("e", {kClenZ, in}), B("mir&euml;", {kPridevnikZsClenom})},
       "0,0|0"},
      {"extra article", "e shqiptare", {B("e", {kClenZ, in}), B("shqiptare", {kPridevnikZ})}, "46,0|0"},
      {"article of another form", "e shqiptar", {B("e", {kClenZ, in}), B("shqiptar", {kPridevnikM})}, "15,0|0"},
      {"noun of another form", "libri shqiptare", {B("libri", {kLibri, kGlagol}), B("shqiptare", {kPridevnikZ})},
       "15,0|0"},
      {"noun agrees", "libri shqiptar", {B("libri", {kLibri, kGlagol}), B("shqiptar", {kPridevnikM})}, "0,0|0"},
  });
}

TEST(AlbanskoUjemanje, PersonalPronounAsSubject) {
  const char* ai = "Zotmei----s";
  PreveriPrimere({
      {"verb agrees", "ai punon", {B("ai", {ai}), B("punon", {kGlagol})}, "0|0"},
      {"verb in another person", "ai punoj", {B("ai", {ai}), B("punoj", {"Gppspe"})}, "0|39"},
      {"verb in another number", "ai punojn&euml;", {B("ai", {ai}), B("punojn&euml;", {"Gppstm"})}, "0|39"},
      {"the subjunctive is finite too", "ai punoj", {B("ai", {ai}), B("punoj", {"Gpkspe"})}, "0|39"},
      {"no person: only the number judged", "ata punojm&euml;",
       {B("ata", {"Zo-mmi----s"}), B("punojm&euml;", {"Gppspm"})}, "0|0"},
      {"two pronoun readings: no agreement judged", "ai punoj",
       {B("ai", {ai, "Zotmei----s"}), B("punoj", {"Gppspe"})}, "0,0|0"},
      {"noun after the pronoun", "ai libri", {B("ai", {ai}), B("libri", {kLibri})}, "0|41"},
      {"nominal pronoun after the pronoun", "ai ajo", {B("ai", {ai}), B("ajo", {"Zotzei----s"})}, "0|41"},
      {"infinitive", "ai punuar", {B("ai", {ai}), B("punuar", {"Gpn"})}, "0|40"},
      {"readings from the last", "ai punuar", {B("ai", {ai}), B("punuar", {"Gpn", kLibri})}, "0|40,41"},
      {"not in the nominative", "at&euml; punon", {B("at&euml;", {"Zotmet----s"}), B("punon", {"Gppspe"})}, "0|0"},
  });
}

TEST(AlbanskoUjemanje, VerbAfterDoTe) {
  PreveriPrimere({
      {"present", "do t&euml; punon", {B("do", {"L"}), B("t&euml;", {"L"}), B("punon", {kGlagol})}, "0|0|48"},
      {"capitals", "DO T&euml; punon", {B("DO", {"L"}), B("T&euml;", {"L"}), B("punon", {kGlagol})}, "0|0|48"},
      {"imperative", "do t&euml; puno", {B("do", {"L"}), B("t&euml;", {"L"}), B("puno", {"Gpvs"})}, "0|0|48"},
      {"subjunctive", "do t&euml; punoj&euml;", {B("do", {"L"}), B("t&euml;", {"L"}), B("punoj&euml;", {"Gpkste"})},
       "0|0|0"},
      {"another word", "do ta punon", {B("do", {"L"}), B("ta", {"L"}), B("punon", {kGlagol})}, "0|0|0"},
      {"a separator between", "do t&euml; , punon",
       {B("do", {"L"}), B("t&euml;", {"L"}), L(","), B("punon", {kGlagol})}, "0|0||0"},
  });
}

int64_t Leto2023() { return RDatum(15, 6, 2023).vrednost; }

// "code@word Llevel:suggestion" of each error.
std::string Preveri(TestnaZbirka& zbirka, const std::string& besedilo, const std::vector<TestniZeton>& zetoni) {
  auto analiza = Zgradi(zbirka, besedilo, {zetoni});
  if (!analiza) return "no tokens";
  std::unique_ptr<PrPravopisnik1> pravopisnik;
  if (zbirka.izvornaKoda == KODA_SQ)
    pravopisnik = std::make_unique<PrPravopisnikSQ>(&zbirka);
  else
    pravopisnik = std::make_unique<PrPravopisnikSL>(&zbirka);
  pravopisnik->ura = &Leto2023;
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik->Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    s += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + "L" +
         std::to_string(napake.ravenNapake[i]);
    const std::string predlog = napake.VrniPredlog(napake.predlogNapake[i]);
    if (!predlog.empty()) s += ":" + predlog;
    s += " ";
  }
  return s;
}

TEST(AlbanskoPorocanje, WrongArticleWithTheOtherOfItsPair) {
  TestnaZbirka zbirka(KODA_SQ);
  const TestniZeton libri = B("Libri", {kLibri});
  EXPECT_EQ(Preveri(zbirka, "Libri e ri.", {libri, B("e", {kClenZ}), B("ri", {"R"}), L(".")}), "42@1L6:i ");
  EXPECT_EQ(Preveri(zbirka, "Libri i ri.", {B("Libri", {"Sozeid"}), B("i", {kClenM}), B("ri", {"R"}), L(".")}),
            "42@1L6:e ");
  EXPECT_EQ(Preveri(zbirka, "Libri t&euml; ri.", {libri, B("t&euml;", {"Epzeid"}), B("ri", {"R"}), L(".")}),
            "42@1L6:s&euml; ");
  EXPECT_EQ(Preveri(zbirka, "Libri s&euml; ri.", {libri, B("s&euml;", {"Epzerd"}), B("ri", {"R"}), L(".")}),
            "42@1L6:t&euml; ");
  // No blank after the article, or another word: no suggestion.
  EXPECT_EQ(Preveri(zbirka, "Libri e.", {libri, B("e", {kClenZ}), L(".")}), "42@1L4 ");
  EXPECT_EQ(Preveri(zbirka, "Libri ca ri.", {libri, B("ca", {kClenZ}), B("ri", {"R"}), L(".")}), "42@1L4 ");
  // The marks the frame reports itself.
  EXPECT_EQ(Preveri(zbirka, "Libri shqiptare.", {libri, B("shqiptare", {kPridevnikZ}), L(".")}), "43@1L5 ");
}

TEST(AlbanskoPorocanje, VerbAfterDoTeWithItsSubjunctive) {
  TestnaZbirka zbirka(KODA_SQ);
  const std::vector<TestniZeton> zetoni = {B("Ai", {"Zotmei----s"}), B("do", {"L"}), B("t&euml;", {"L"}),
                                           {"punon", {{5, kGlagol}}}, L(".")};
  EXPECT_EQ(Preveri(zbirka, "Ai do t&euml; punon.", zetoni), "48@3L6 ");
  zbirka.Oblika(5, "Gpkste--n", "punoj&euml;");
  EXPECT_EQ(Preveri(zbirka, "Ai do t&euml; punon.", zetoni), "48@3L9:punoj&euml; ");
}

TEST(AlbanskoPorocanje, FrameStepsLeftOutForAnAlbanianLexicon) {
  // An unparsed sentence with nothing to report: error 20 only for Slovenian.
  const std::vector<TestniZeton> zetoni = {B("Libri", {kLibri}), B("ri", {"R"}), L(".")};
  TestnaZbirka slovenska, albanska(KODA_SQ);
  EXPECT_EQ(Preveri(slovenska, "Libri ri.", zetoni), "20@0L1 ");
  EXPECT_EQ(Preveri(albanska, "Libri ri.", zetoni), "");
  // Neither the weekday before a date nor the style of legal texts.
  const std::vector<TestniZeton> datum = {B("Pridem", {"R"}),   B("v", {"R"}),
                                          B("torek", {"R"}),    L(","),
                                          B("4.", {"Kv"}),      B("decembra", {"Sometr"}),
                                          B("2017", {"Kg---a"}), L(","),
                                          B("bo", {"Gvpp"}),    L(".")};
  const std::string besedilo = "Pridem v torek, 4. decembra 2017, bo.";
  EXPECT_EQ(Preveri(slovenska, besedilo, datum), "77@2L8:ponedeljek 56@8L5 ");
  EXPECT_EQ(Preveri(albanska, besedilo, datum), "");
}

}  // namespace
