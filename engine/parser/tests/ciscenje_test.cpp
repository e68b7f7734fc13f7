// Reading pruning: one table per kind of rule, each row a sentence of tokens
// with their readings and, per token, which readings stay live.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;
using testna::Zeton;

// Entries of the fake lexicon that the rules look at through their flags
// (1 proper name, 2 spelled in capitals, 4 mixed case) and lemmas.
enum : int32_t {
  G_PRIMORSKA = 10,
  G_NOVAK = 11,
  G_ANA = 12,
  G_NATO = 13,
  G_IPHONE = 14,
  G_JAZ_EN = 15,
  G_LASTNO = 16,
  G_GE = 30,  // a verb entry with a user-dictionary text for one tag
};
// Descriptions: one plain, one that gives way to the single words.
enum : int32_t { OPIS = 500, OPIS_UMIK = 501 };

void PripraviZbirko(testna::Zbirka& z) {
  z.gesla[G_PRIMORSKA].lema = "Primorska";
  z.gesla[G_PRIMORSKA].zastavice = 1;
  z.gesla[G_NOVAK].lema = "Novak";
  z.gesla[G_NOVAK].zastavice = 1;
  z.gesla[G_ANA].lema = "Ana";
  z.gesla[G_ANA].zastavice = 2;
  z.gesla[G_NATO].lema = "NATO";
  z.gesla[G_NATO].zastavice = 2;
  z.gesla[G_IPHONE].lema = "iPhone";
  z.gesla[G_IPHONE].zastavice = 4;
  z.gesla[G_JAZ_EN].lema = "I";
  z.gesla[G_JAZ_EN].zastavice = 2;
  z.gesla[G_LASTNO].lema = "Lastno";
  z.gesla[G_LASTNO].zastavice = 1;
  z.opisi[OPIS].zastavice = 0;
  z.opisi[OPIS_UMIK].zastavice = 4;
  z.vnosiGE[{G_GE, static_cast<int32_t>(z.Oznaka("Gppste"))}] = "glagol";
}

// One chunk and one analyser over it; Ocisti prunes one of its sentences.
struct Cistilnik {
  explicit Cistilnik(int32_t jezik = KODA_SL, uint32_t moznosti = 0, int32_t nacin = 0) : z(jezik) {
    PripraviZbirko(z);
    z.nastavitve_.zastavice = moznosti;
    z.nastavitve_.moznostOznacevalnika = nacin;
  }

  // The text is the tokens joined by blanks unless it is given. Per token
  // of the sentence: '1' for a live reading, '0' for a removed one, '-' for
  // a token without readings; tokens separated by blanks.
  std::string OcistiPovedi(const std::vector<testna::Poved>& povedi, int32_t kateri = 0, std::string besedilo = "") {
    if (besedilo.empty()) {
      for (const testna::Poved& p : povedi)
        for (const Zeton& t : p.zetoni) besedilo += (besedilo.empty() ? "" : " ") + t.besedilo;
    }
    t = besedilo;
    vhod = testna::Zgradi(z, t, povedi);
    if (!vhod) return "no chunk";
    a = std::make_unique<PrAnaliza1>(&z);
    a->kodaJezika = z.izvornaKoda;
    a->besedilo = t.c_str();
    a->vhod = vhod.get();
    a->vhodniStavek = kateri;
    a->prvaBeseda = vhod->prvaBesedaStavka[kateri];
    a->steviloBesed = vhod->steviloBesedStavka[kateri];
    EXPECT_EQ(a->OcistiOznake(), 0);
    return Ziva();
  }
  std::string Ocisti(std::vector<Zeton> zetoni) { return OcistiPovedi({{std::move(zetoni)}}); }

  std::string Ziva() const { return testna::ZivaBranja(*a); }

  testna::Zbirka z;
  std::string t;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<PrAnaliza1> a;
};

struct Primer {
  const char* opis;
  std::vector<Zeton> zetoni;
  const char* ziva;
};

void Preveri(const std::vector<Primer>& primeri, int32_t jezik = KODA_SL, uint32_t moznosti = 0, int32_t nacin = 0) {
  for (const Primer& p : primeri) {
    Cistilnik c(jezik, moznosti, nacin);
    EXPECT_EQ(c.Ocisti(p.zetoni), p.ziva) << p.opis;
  }
}

// Tag text with letter 18 set.
std::string Z18(const std::string& t, char c) {
  std::string s = t;
  s.resize(18, '-');
  return s + c;
}

TEST(Ciscenje, OneLetterWords) {
  Preveri({
      {"a preposition is not a letter", {B("v", {{1, "Sxm"}, {2, "Dpem"}}), B("hi&scaron;i", {{3, "Sozem"}})}, "01 1"},
      {"a word's last reading stays", {B("k", {{1, "Sxm"}}), B("hi&scaron;i", {{3, "Sozed"}})}, "1 1"},
      {"abbreviation readings of i, d, b, a", {B("A", {{1, "Sk"}, {2, "Vpe"}}), B("b", {{3, "Sozem"}})}, "01 1"},
      {"outside checking \"a\" keeps its letter reading", {B("a", {{1, "Sxm"}, {2, "Vpe"}}), B("x")}, "11 -"},
  });
  // In checking "a" and "g" lose letter readings, but only in lower case;
  // "a" or "b" before punctuation (other than "?") is left alone.
  Preveri(
      {
          {"lower-case a", {B("a", {{1, "Sxm"}, {2, "Vpe"}}), B("hi&scaron;a", {{3, "Sozei"}})}, "01 1"},
          {"capital A is compared exactly", {B("A", {{1, "Sxm"}, {2, "Vpe"}}), B("hi&scaron;a")}, "11 -"},
          {"before a comma", {B("b", {{1, "Sk"}, {2, "Vpe"}}), L(",")}, "11 -"},
          {"before a question mark", {B("b", {{1, "Sk"}, {2, "Vpe"}}), L("?")}, "01 -"},
          // Stored order decides which reading is the last one left.
          {"readings in stored order", {B("a", {{1, "Sk"}, {2, "Sxm"}}), B("hi&scaron;a")}, "01 -"},
      },
      KODA_SL, MOZNOST_PREVERJANJE);
  Preveri({{"English", {B("is", {{1, "Sxm"}, {2, "Gvpste"}}), B("a", {{3, "Sxm"}, {4, "E"}})}, "01 01"}}, KODA_EN);
  Preveri({{"other languages", {B("v", {{1, "Sxm"}, {2, "Dpem"}}), B("x")}, "11 -"}}, KODA_HR);
}

TEST(Ciscenje, AccentMarkedFormsAndExcludedReadings) {
  Preveri({
      {"sámo: no particle, no conjunction", {B("s&aacute;mo", {{1, "La"}, {2, "Vpe"}, {3, "Pkzei"}})}, "001"},
      {"samo without the accent", {B("samo", {{1, "La"}, {2, "Vpe"}})}, "11"},
      {"jé: no auxiliary, no aspectless verb, no pronoun",
       {B("j&eacute;", {{1, "Gvpste--n"}, {2, "Gppste--n"}, {3, "Gppste--n-----d"}, {4, "Zotzet"}})},
       "0010"},
      {"môra is no verb", {B("m&ocirc;ra", {{1, "Gppste"}, {2, "Sozei"}})}, "01"},
      {"a reading marked 'z' goes", {B("mizo", {{1, Z18("Sozet", 'z')}, {2, "Sozet"}})}, "01"},
      {"the word's last one stays outside checking", {B("mizo", {{1, Z18("Sozet", 'z')}})}, "1"},
  });
  // In checking an excluded reading goes even when it is the last one, also
  // in a sentence of one word, where no rule that needs a neighbour runs.
  Preveri({{"checking", {B("mizo", {{1, Z18("Sozet", 'z')}})}, "0"}}, KODA_SL, MOZNOST_PREVERJANJE);
  Preveri({{"any language", {B("table", {{1, Z18("Sosei", 'z')}, {2, "Sosei"}})}, "01"}}, KODA_EN);
}

TEST(Ciscenje, SlovenianWordRules) {
  Preveri({
      {"mi, ni are not nouns", {B("mi", {{1, "Sozei"}, {2, "Zop-md--d"}})}, "01"},
      {"Pivka is not a verb (exact case)", {B("Pivka", {{1, "Gppste"}, {2, "Snzei"}})}, "01"},
      {"pivka in lower case is", {B("pivka", {{1, "Gppste"}, {2, "Snzei"}})}, "11"},
      {"pa two after a comma", {B("x"), L(","), B("y"), B("pa", {{1, "Vpe"}, {2, "Lp"}})}, "- - - 01"},
      {"pa three after a comma", {B("x"), L(","), B("y"), B("z"), B("pa", {{1, "Vpe"}, {2, "Lp"}})}, "- - - - 01"},
      {"pa right after a comma", {B("x"), B("y"), L(","), B("pa", {{1, "Vpe"}, {2, "Lp"}})}, "- - - 11"},
      {"pa: two-token similar-word units",
       {B("pa", {{1, Z18("Vpe", 'Y'), 2}, {2, Z18("Vpe", 'Y'), 1}, {3, "Lp"}}), B("x")},
       "011 -"},
      {"do is no conjunction after a word", {B("ne"), B("do", {{1, "Dper"}, {2, "Vnek"}})}, "- 10"},
      {"do between numbers", {B("5", {{1, "K"}}), B("do", {{1, "Dper"}, {2, "Vnek"}}), B("7", {{3, "K"}})}, "1 11 1"},
      {"za before a word is not an adverb", {B("za", {{1, "Dpet"}, {2, "Rsn"}}), B("mizo")}, "10 -"},
      {"za before a comma keeps the adverb, loses the preposition",
       {B("za", {{1, "Dpet"}, {2, "Rsn"}}), L(",")},
       "01 -"},
      {"IN in capitals", {B("IN", {{1, "Sodmi"}, {2, "Vpe"}}), B("x")}, "01 -"},
      {"&ccaron;e ne: no verb", {B("&ccaron;e", {{1, "Gpvsde"}, {2, "Vde"}}), B("ne")}, "01 -"},
      {"&ccaron;e &zcaron;e ne", {B("&ccaron;e", {{1, "Gpvsde"}, {2, "Vde"}}), B("&zcaron;e"), B("ne")}, "01 - -"},
      {", burja ,", {B("x"), L(","), B("burja", {{1, "Gppste"}, {2, "Sozei"}}), L(",")}, "- - 01 -"},
      {"5 dan", {B("5", {{1, "K"}}), B("dan", {{2, "Somei"}, {3, "Sosei"}})}, "1 10"},
  });
  // "za" with no word after it in the whole text loses its adverb reading;
  // when the text goes on, the next sentence's first word decides.
  Cistilnik c;
  EXPECT_EQ(c.OcistiPovedi({{{B("za", {{1, "Dpet"}, {2, "Rsn"}})}}}), "10");
  Cistilnik d;
  EXPECT_EQ(d.OcistiPovedi({{{B("za", {{1, "Dpet"}, {2, "Rsn"}})}}, {{L(".")}}}), "11");
}

TEST(Ciscenje, EnglishAndGermanWordRules) {
  Preveri(
      {
          {"to: no infinitive marker", {B("went"), B("to", {{1, "Dp"}, {2, "Vnek"}}), B("x")}, "- 10 -"},
          {"to in a range", {B("1", {{1, "K"}}), B("to", {{1, "Dp"}, {2, "Vnek"}}), B("5", {{3, "K"}})}, "1 11 1"},
          {"cars is no proper noun", {B("cars", {{1, "Sm"}, {2, "So"}}), B("x")}, "01 -"},
          {"on before a word is no adjective", {B("on", {{1, "P"}, {2, "D"}}), B("x")}, "01 -"},
          {"on before a stop", {B("on", {{1, "P"}, {2, "D"}}), L(".")}, "11 -"},
      },
      KODA_EN);
  Preveri({{"als", {B("als", {{1, "Si"}, {2, "V"}})}, "01"}, {"bis", {B("bis", {{1, "Sm"}, {2, "D"}})}, "01"}},
          KODA_DE);
}

TEST(Ciscenje, SimilarWordReadingsInModeOne) {
  const std::vector<Primer> primeri = {
      {"a one-token similar word goes", {B("x", {{1, Z18("Somei", 'Y')}, {2, "Somei"}})}, "01"},
      {"a similar unit goes when the word has a unit of its own",
       {B("x", {{1, Z18("Somei", 'Y'), 2}, {2, "Somei", 2}, {3, "Sozei"}}), B("y")},
       "011 -"},
      {"on a plain word only an adverb unit goes",
       {B("x", {{1, Z18("Rn", 'Y'), 2}, {2, Z18("Somei", 'Y'), 2}, {3, "Sozei"}}), B("y")},
       "011 -"},
  };
  Preveri(primeri, KODA_SL, 0, 1);
  for (const Primer& p : primeri) {
    Cistilnik c;  // mode 0: nothing of this
    EXPECT_EQ(c.Ocisti(p.zetoni).find('0'), std::string::npos) << p.opis;
  }
}

TEST(Ciscenje, VerbReadings) {
  // Split verb forms need both parts, of the same entry.
  Preveri({
      {"both parts", {B("x", {{7, "Gp--------p"}, {8, "Somei"}}), B("y", {{7, "Gpx"}, {9, "Sozei"}})}, "11 11"},
      {"particle before the stem", {B("y", {{7, "Gpx"}, {9, "Sozei"}}), B("x", {{7, "Gp--------p"}, {8, "Somei"}})},
       "01 01"},
      {"parts of two entries", {B("x", {{7, "Gp--------p"}, {8, "Somei"}}), B("y", {{6, "Gpx"}, {9, "Sozei"}})},
       "01 01"},
  });
  // After a described verb reading, undescribed verb readings are guesses,
  // unless a user dictionary knows them; the auxiliary stays.
  Preveri({{"verbs without valency",
            {B("x", {{1, "Gpvsde"}, {2, "Gppste", 1, {OPIS}}, {3, "Gppstm"}, {G_GE, "Gppste"}, {4, "Gvpste"}})},
            "11011"}});
  Preveri({{"not in Croatian", {B("x", {{2, "Gppste", 1, {OPIS}}, {3, "Gppstm"}})}, "11"}}, KODA_HR);
  // German particles: protected by a later separable verb, or kept before
  // "und" and punctuation.
  Preveri(
      {
          {"lone particle", {B("rufe", {{1, "Gp--------p"}}), B("an", {{1, "Gpx"}, {2, "D"}}), B("dem")}, "1 01 -"},
          {"before und", {B("rufe", {{1, "Gp--------p"}}), B("an", {{1, "Gpx"}, {2, "D"}}), B("und")}, "1 11 -"},
          {"separable verb later",
           {B("rufe", {{1, "Gp--------p"}}), B("an", {{1, "Gpx"}, {2, "D"}}), B("x"), B("rufen", {{3, "Gpu"}})},
           "1 11 - 1"},
          {"zu-form after zu",
           {B("rufe", {{1, "Gp--------p"}}), B("an", {{1, "Gpx"}, {2, "D"}}), B("zu"), B("rufen", {{3, "Gpz"}})},
           "1 11 - 1"},
          {"zu-form without zu",
           {B("rufe", {{1, "Gp--------p"}}), B("an", {{1, "Gpx"}, {2, "D"}}), B("um"), B("rufen", {{3, "Gpz"}})},
           "1 01 - 1"},
      },
      KODA_DE);
}

// Records the calls of the language hooks.
class Kljuke : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  int32_t RazdvoumiPar(int32_t i) override {
    klici += "P" + std::to_string(i);
    return 0;
  }
  int32_t RazdvoumiTrojico(int32_t i) override {
    klici += "T" + std::to_string(i);
    return 0;
  }
  std::string klici;
};

TEST(Ciscenje, LanguageHooksRunAtEveryPosition) {
  for (int32_t jezik : {KODA_SL, KODA_EN}) {
    testna::Zbirka z(jezik);
    const std::string t = "a b , c";
    auto vhod = testna::Zgradi(z, t, {{{B("a"), B("b"), L(","), B("c")}}});
    ASSERT_TRUE(vhod);
    Kljuke a(&z);
    a.besedilo = t.c_str();
    a.vhod = vhod.get();
    a.steviloBesed = 4;
    a.OcistiOznake();
    // The three-word hook needs a word two on, except in English.
    EXPECT_EQ(a.klici, jezik == KODA_EN ? "P0T0P1T1P2" : "P0P1T1P2") << jezik;
  }
}

TEST(Ciscenje, SharedDictionaryActions) {
  // Each row: the actions found at word 0 of "a b c" and what stays.
  struct Dejanja {
    const char* opis;
    std::vector<int32_t> vrste, odmiki;
    std::vector<std::string> vrednosti;  // a tag text, "#n" an entry id
    const char* ziva;
  } primeri[] = {
      {"kind 1: a tag", {1}, {1}, {"Somei"}, "- 01 11"},
      {"kind 2: an entry", {2}, {2}, {"#7"}, "- 11 01"},
      {"kind 3: a tag pattern", {3, 3}, {1, 2}, {"So??i*", "S*"}, "- 01 01"},
      {"a pattern without '*' removes nothing", {3}, {1}, {"Somei"}, "- 11 11"},
      {"offsets outside the sentence", {1, 1, 1}, {-1, 3, 1000000}, {"Somei", "Somei", "Somei"}, "- 11 11"},
      {"value 0 names nothing", {1, 2}, {1, 2}, {"#0", "#0"}, "- 11 11"},
  };
  for (const Dejanja& p : primeri) {
    Cistilnik c;
    testna::Zbirka::Dejanja d;
    d.vrste = p.vrste;
    d.odmiki = p.odmiki;
    for (const std::string& v : p.vrednosti)
      d.vrednosti.push_back(v[0] == '#' ? std::stoi(v.substr(1)) : static_cast<int32_t>(c.z.Oznaka(v)));
    c.z.vzorcniVnosi[0] = d;
    // A reading tagged like the all-dash tag (id 0) must survive value 0.
    EXPECT_EQ(c.Ocisti({B("a"), B("b", {{1, "Somei"}, {0, "-"}}), B("c", {{7, "Sozei"}, {0, "-"}})}), p.ziva) << p.opis;
  }
}

TEST(Ciscenje, FixedThreeTokenRulesAndANameBeforeASurname) {
  // Lemma tables are process-wide; this test sets the two it needs.
  const int32_t pravi = TabelaLemSL[LEMA_PRAVI], dati = TabelaLemSL[LEMA_DATI];
  TabelaLemSL[LEMA_PRAVI] = 20;
  TabelaLemSL[LEMA_DATI] = 21;
  Preveri({
      {"pravi , da", {B("pravi", {{20, "Pkmei"}, {22, "Gppste"}}), L(","), B("da")}, "01 - -"},
      {", da je", {B("x"), L(","), B("da", {{21, "Gppste"}, {23, "Vd"}}), B("je")}, "- - 01 -"},
      {"pravi da without the comma", {B("pravi", {{20, "Pkmei"}, {22, "Gppste"}}), B("x"), B("da")}, "11 - -"},
  });
  Preveri({{"Slovenian only", {B("pravi", {{20, "Pkmei"}, {22, "Gppste"}}), L(","), B("da")}, "11 - -"}}, KODA_HR);
  // An unresolved lemma (0) never matches a guessed reading (entry 0).
  TabelaLemSL[LEMA_PRAVI] = 0;
  Preveri({{"lemma 0", {B("pravi", {{0, "Pkmei"}, {22, "Gppste"}}), L(","), B("da")}, "11 - -"}});
  TabelaLemSL[LEMA_PRAVI] = pravi;
  TabelaLemSL[LEMA_DATI] = dati;

  Preveri({
      // (in lower case, so that the name-sequence rule stays out of it)
      {"a woman's name before a surname's oblique form",
       {B("ana", {{1, "Sizei"}, {2, "Somei"}}), B("novaka", {{3, "Smmer"}, {3, "Smmet"}})},
       "01 11"},
      {"not before its nominative", {B("ana", {{1, "Sizei"}, {2, "Somei"}}), B("novak", {{3, "Smmei"}})}, "11 1"},
      {"not when the next word has other readings",
       {B("ana", {{1, "Sizei"}, {2, "Somei"}}), B("novaka", {{3, "Smmer"}, {4, "Somer"}})},
       "11 11"},
  });
}

TEST(Ciscenje, ProperAndCommonReadingsByCapitalisation) {
  Preveri({
      {"lower case: proper-name readings go",
       {B("x"), B("novak", {{1, "Somei"}, {G_NOVAK, "Smmei"}, {G_NOVAK, "Smmet"}})},
       "- 100"},
      {"a lower-case word with only proper readings keeps them", {B("x"), B("novak", {{G_NOVAK, "Smmei"}})}, "- 1"},
      {"excepted lower-case words", {B("x"), B("bled", {{1, "Gpdr-em"}, {G_NOVAK, "Snmei"}})}, "- 11"},
      {"capitalised inside a sentence: common readings go",
       {B("vidim"), B("Novaka", {{1, "Somer"}, {G_NOVAK, "Smmer"}, {2, "Oi"}})},
       "- 011"},
      {"also after a comma", {B("x"), L(","), B("Novaka", {{1, "Somer"}, {G_NOVAK, "Smmer"}})}, "- - 01"},
      {"not after a stop", {B("x"), L("."), B("Novaka", {{1, "Somer"}, {G_NOVAK, "Smmer"}})}, "- - 11"},
      {"not the first word", {B("Novaka", {{1, "Somer"}, {G_NOVAK, "Smmer"}}), B("x")}, "11 -"},
      {"not a word in the exception list", {B("x"), B("Vlada", {{1, "Sozei"}, {G_LASTNO, "Sizei"}})}, "- 11"},
      {"not a word in capitals", {B("x"), B("NOVAK", {{1, "Somei"}, {G_NOVAK, "Smmei"}})}, "- 11"},
      {"a mixed-case entry in a plain word", {B("x"), B("iphone", {{G_IPHONE, "Somei"}, {1, "Somei"}})}, "- 01"},
      {"in mixed case", {B("x"), B("iPhone", {{G_IPHONE, "Somei"}, {1, "Somei"}})}, "- 11"},
      {"with a hyphen", {B("x"), B("i-phone", {{G_IPHONE, "Somei"}, {1, "Somei"}})}, "- 11"},
  });
  // The capitalisation rules are off with option bit 4.
  Preveri({{"switched off", {B("x"), B("novak", {{1, "Somei"}, {G_NOVAK, "Smmei"}})}, "- 11"}}, KODA_SL,
          MOZNOST_BREZ_ZACETNIC);
  // An entry spelled in capitals does not fit a word written otherwise
  // ("I" excepted in English). English has no rule for capitals inside a
  // sentence, so these show the rule alone.
  Preveri(
      {
          {"acronym entry of a capitalised word", {B("Nato", {{G_NATO, "Sd"}, {1, "Rn"}}), B("x")}, "01 -"},
          {"the acronym itself", {B("NATO", {{G_NATO, "Sd"}, {1, "Rn"}}), B("x")}, "11 -"},
          {"with a stop", {B("Nato.", {{G_NATO, "Sd"}, {1, "Rn"}}), B("x")}, "11 -"},
          {"the pronoun I", {B("x"), B("i", {{G_JAZ_EN, "Zop"}, {G_NATO, "Sd"}})}, "- 10"},
          {"capitals inside a sentence", {B("x"), B("Novak", {{1, "So"}, {G_NOVAK, "Sm"}})}, "- 11"},
      },
      KODA_EN);
}

TEST(Ciscenje, ALowerCaseRegionIsKeptAsAnAdjective) {
  Cistilnik c;
  EXPECT_EQ(c.Ocisti({B("x"), B("primorska", {{1, "Pkzei"}, {G_PRIMORSKA, "Sk-zei"}, {G_NOVAK, "Smmei"}})}),
            "- 110");
  // Kept with letter 18 'Z'; another one-token proper reading still goes.
  EXPECT_STREQ(c.a->Oznaka(*c.a->Branje(1, 1)), Z18("Sk-zei", 'Z').c_str());

  // A full tag table answers 0: the reading keeps its old tag.
  struct PolnaZbirka : testna::Zbirka {
    int32_t VrniIdOznake(const char* t) override {
      return std::strlen(t) > 18 && t[18] == 'Z' ? 0 : testna::Zbirka::VrniIdOznake(t);
    }
  };
  PolnaZbirka z;
  PripraviZbirko(z);
  const std::string t = "x primorska";
  auto vhod = testna::Zgradi(z, t, {{{B("x"), B("primorska", {{1, "Pkzei"}, {G_PRIMORSKA, "Sk-zei"}})}}});
  ASSERT_TRUE(vhod);
  PrAnaliza1 a(&z);
  a.besedilo = t.c_str();
  a.vhod = vhod.get();
  a.steviloBesed = 2;
  a.OcistiOznake();
  EXPECT_TRUE(PrAnaliza1::Zivo(*a.Branje(1, 1)));
  EXPECT_EQ(a.Branje(1, 1)->idOznake, z.Oznaka("Sk-zei"));
}

TEST(Ciscenje, NameSequences) {
  Preveri({
      {"first name and surname",
       {B("Ana", {{1, "Sizei"}, {2, "Sozei"}, {3, "Sozei", 2}}), B("Novak", {{4, "Smmei"}, {5, "Somei"}})},
       "101 10"},
      {"two first names and a surname",
       {B("Ana", {{1, "Sizei"}, {2, "Sozei"}}), B("Marija", {{1, "Sizei"}, {6, "Smzei"}, {2, "Sozei"}}),
        B("Novak", {{4, "Smmei"}, {5, "Somei"}})},
       "10 110 10"},
      {"Dragi opening a letter", {B("Dragi", {{1, "Simei"}, {2, "Pkmei"}}), B("Novak", {{4, "Smmei"}, {5, "Somei"}})},
       "11 11"},
      {"not in lower case", {B("x"), B("ana", {{1, "Sizei"}, {2, "Sozei"}}), B("Novak", {{4, "Smmei"}})}, "- 11 1"},
  });
  Preveri({{"France is no first name", {B("France", {{1, "Sim"}, {2, "Snm"}}), B("Novak", {{4, "Sm"}, {5, "So"}})},
            "11 11"}},
          KODA_EN);
}

TEST(Ciscenje, PunctuationRules) {
  Preveri({
      {"a preposition before a stop", {B("x"), B("na", {{1, "Dpem"}, {2, "Rn"}, {3, "Dz"}}), L(".")}, "- 011 -"},
      {"before a word", {B("x"), B("na", {{1, "Dpem"}, {2, "Rn"}}), B("mizi")}, "- 11 -"},
      {"a subordinating conjunction right after a verb",
       {B("Vidim", {{1, "Gppspe"}}), B("ker", {{2, "Vde--d"}, {3, "Lp"}})},
       "1 01"},
      // "da" keeps its conjunction reading, so that the checker finds the
      // missing comma; not as the verb of "se da" before an infinitive, nor
      // as a capitalised label.
      {"da right after a verb", {B("Vidim", {{1, "Gppspe"}}), B("da", {{2, "Vde--d"}, {3, "Lp"}})}, "1 11"},
      {"se da before an infinitive",
       {B("se", {{1, "Zp"}}), B("da", {{2, "Vde--d"}, {3, "Gppste"}}), B("narediti", {{4, "Gpn"}})}, "1 01 1"},
      {"a capitalised Da", {B("gumb"), B("Da", {{2, "Vde--d"}, {3, "Lp"}})}, "- 01"},
      {"after a coordinating conjunction", {B("x", {{1, "Vpe"}}), B("da", {{2, "Vde--d"}, {3, "Lp"}})}, "1 11"},
      {"after a comma", {B("x"), L(","), B("da", {{2, "Vde--d"}, {3, "Lp"}})}, "- - 11"},
      // "in sicer" moves the look to the word before: "pa" keeps the conjunction.
      {"in sicer moves the look back", {B("pa"), B("in"), B("sicer"), B("da", {{2, "Vde--d"}, {3, "Lp"}})},
       "- - - 11"},
      {"in sicer after another word", {B("dom"), B("in"), B("sicer"), B("ker", {{2, "Vde--d"}, {3, "Lp"}})},
       "- - - 01"},
      {"a weak comma candidate after punctuation", {B("x"), L(","), B("ko", {{1, Z18("Vd", 'k')}, {2, "Rn"}})},
       "- - 01"},
      {"after an ellipsis", {B("x"), L("..."), B("ko", {{1, Z18("Vd", 'k')}, {2, "Rn"}})}, "- - 11"},
      {"at the start of a bracket", {B("x"), L("("), B("kot", {{1, Z18("Vd", 'k')}, {2, "Rn"}})}, "- - 11"},
      {"after a closing bracket's comma", {B("x"), L(")"), L(","), B("kot", {{1, Z18("Vd", 'k')}, {2, "Rn"}})},
       "- - - 01"},
  });
  Preveri({{"not in English", {B("x"), B("on", {{1, "Dp"}, {2, "Rn"}}), L(".")}, "- 11 -"}}, KODA_EN);
  // A quotation mark that opens or closes ("„", "«") with a blank before
  // the word continues the clause; without the blank it does not.
  for (const std::string z : {"&bdquo;", "&laquo;"}) {
    const std::vector<Zeton> zetoni = {B("x"), L(z.c_str()), B("ko", {{1, Z18("Vd", 'k')}, {2, "Rn"}})};
    Cistilnik c, d;
    EXPECT_EQ(c.OcistiPovedi({{zetoni}}, 0, "x " + z + " ko"), "- - 11") << z;
    EXPECT_EQ(d.OcistiPovedi({{zetoni}}, 0, "x " + z + "ko"), "- - 01") << z;
  }
}

TEST(Ciscenje, HeadingsUnitsAndMultiWordUnits) {
  Preveri({
      {"a heading in capitals",
       {B("LJUBLJANA", {{1, "Somei"}, {2, "Snzei"}}), L("-"), B("Danes"), B("je")},
       "01 - - -"},
      {"a unit after a number", {B("5", {{1, "K"}}), B("km", {{2, "Sq"}, {3, "Sozei"}})}, "1 11"},
      {"a unit after tiso&ccaron;", {B("tiso&ccaron;"), B("km", {{2, "Sq"}, {3, "Sozei"}})}, "- 11"},
      {"a unit at the sentence start", {B("km", {{2, "Sq"}, {3, "Sozei"}}), B("x")}, "01 -"},
      {"a described unit wins over its words",
       {B("na", {{1, "Dpem"}, {2, "Dpem", 2, {OPIS}}}), B("koncu", {{3, "Somem"}}), B("x")},
       "01 1 -"},
      {"ne keeps its readings",
       {B("x"), B("ne", {{1, "Lp"}, {2, "Lp", 2, {OPIS}}}), B("glede", {{3, "Rn"}, {4, "Dper"}})},
       "- 11 11"},
      {"the unit's other words lose their one-token readings",
       {B("x"), B("glede", {{1, "Rn"}, {2, "Dpet", 2, {OPIS}}}), B("na", {{3, "Dpem"}, {4, "Dpet"}}), B("to")},
       "- 01 10 -"},
      {"fixed expression", {B("na", {{1, "Dpem"}, {2, "Lp", 2, {OPIS}}}), B("primer", {{3, "Somei"}})}, "11 1"},
      {"a unit marked to give way", {B("vse", {{1, "Zk"}, {2, "Lp", 2, {OPIS_UMIK}}}), B("x", {{3, "Somei"}})},
       "11 1"},
      // Walking from the last reading: the last live one stays.
      {"a number unit", {B("5", {{1, "K"}, {2, "K", 2}}), B("tiso&ccaron;", {{3, "K"}, {4, "Somei"}})}, "01 10"},
      {"ve&ccaron; kot before a number", {B("ve&ccaron;", {{1, "Rn"}, {2, "Lp", 2, {OPIS}}}), B("kot"), B("5")},
       "01 - -"},
      {"ve&ccaron; kot before a word",
       {B("ve&ccaron;", {{1, "Rn"}, {2, "Lp", 2, {OPIS}}}), B("kot", {{3, "Vd"}}), B("on")},
       "11 1 -"},
      {"after \"in\" a noun unit does not win",
       {B("in"), B("Novo", {{1, "Pkzet"}, {2, "Snset", 2, {OPIS}}}), B("mesto", {{3, "Soset"}})},
       "- 11 1"},
  });
}

TEST(Ciscenje, AUnitLongerThanItsSentenceStaysInsideIt) {
  // A reading that claims more words than its sentence has must not prune
  // the next sentence's words.
  Cistilnik c;
  const std::string ziva = c.OcistiPovedi({{{B("a", {{1, "K"}, {2, "K", 1000000}}), B("b", {{3, "K"}, {4, "Rn"}})}},
                                     {{B("c", {{5, "Somei"}, {6, "Sozei"}})}}});
  EXPECT_EQ(ziva, "01 10");
  EXPECT_TRUE(PrAnaliza1::Zivo(*c.a->Branje(2, 0)));
  EXPECT_TRUE(PrAnaliza1::Zivo(*c.a->Branje(2, 1)));
}

TEST(Ciscenje, RelativeKiClauses) {
  Preveri({
      {"masculine noun, ki jih",
       {B("ljudi", {{1, "Sommr"}}), L(","), B("ki"), B("jih", {{2, "Zotmmt"}, {3, "Zotzmt"}, {4, "Zotsmt"}}), B("x")},
       "1 - - 100 -"},
      {"nothing after jih", {B("ljudi", {{1, "Sommr"}}), L(","), B("ki"), B("jih", {{2, "Zotmmt"}, {3, "Zotzmt"}})},
       "1 - - 11"},
      {"with an auxiliary between",
       {B("knjige", {{1, "Sozmt"}, {5, "Sozer"}}), L(","), B("ki"), B("so"), B("jih", {{2, "Zotmmt"}, {3, "Zotzmt"}}),
        B("x")},
       "11 - - - 01 -"},
      {"a singular noun decides nothing",
       {B("hi&scaron;a", {{1, "Sozei"}}), L(","), B("ki"), B("jih", {{2, "Zotmmt"}, {3, "Zotzmt"}}), B("x")},
       "1 - - 11 -"},
  });
}

}  // namespace
