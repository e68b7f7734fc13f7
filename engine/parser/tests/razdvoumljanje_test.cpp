// Clause-level disambiguation over hand-built clauses: the word and tag-mark
// rules, the verb-binding scan, the calls of the language rules and the
// choice of neighbouring word senses.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/kopica.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

// A tag in the test notation: "@c" at the end sets letter 18 (how the
// reading was obtained) to c.
std::string Oznaka(const std::string& zapis) {
  const size_t afna = zapis.find('@');
  if (afna == std::string::npos) return zapis;
  std::string t = zapis.substr(0, afna);
  t.resize(18, '-');
  return t + zapis.substr(afna + 1, 1);
}

// Tokens written as "text/TAG/TAG ...": a word without "/" has one noun
// reading "Somei"; a token without letters is punctuation; a tag written
// "+TAG" carries the kept mark after building.
std::vector<testna::Zeton> Zetoni(const std::string& zapis, std::vector<std::pair<int, int>>* ohranjena) {
  std::vector<testna::Zeton> zetoni;
  std::istringstream vhod(zapis);
  for (std::string z; vhod >> z;) {
    testna::Zeton zeton;
    const size_t poz = z.find('/', 1);
    zeton.besedilo = z.substr(0, poz);
    bool imaCrke = false;
    for (char c : zeton.besedilo) imaCrke = imaCrke || std::isalnum(static_cast<unsigned char>(c));
    if (!imaCrke) {
      zeton.vrsta = BESEDA_LOCILO;
    } else if (poz == std::string::npos) {
      zeton.branja.push_back({1, "Somei"});
    } else {
      std::istringstream oznake(z.substr(poz + 1));
      for (std::string o; std::getline(oznake, o, '/');) {
        if (!o.empty() && o[0] == '+') {
          ohranjena->push_back({static_cast<int>(zetoni.size()), static_cast<int>(zeton.branja.size())});
          o.erase(0, 1);
        }
        if (!o.empty()) zeton.branja.push_back({1, Oznaka(o)});
      }
    }
    zetoni.push_back(zeton);
  }
  return zetoni;
}

// A counting language class: each call of its clause rules removes the
// first live reading of the clause's first word that can go.
class PrStevecPravil : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  int32_t RazdvoumiStavek() override {
    ++klicev;
    for (int32_t r = 0; r < SteviloBranj(0); ++r) {
      if (!Zivo(*Branje(0, r))) continue;
      OdstraniOznakoBesede(0, r, 0);
      break;
    }
    return 0;
  }
  int32_t klicev = 0;
};

struct Stavek {
  explicit Stavek(int32_t jezik = KODA_SL) : zbirka(jezik) {}

  // Builds one sentence of the tokens and makes words [prva, prva + besed)
  // the current clause (all words when besed is -1).
  void Pripravi(const std::string& t, const std::vector<testna::Zeton>& zetoni, int32_t mocnoOdprt = 0,
                int32_t prva = 0, int32_t besed = -1) {
    besedilo = t;
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{zetoni}});
    ASSERT_TRUE(vhod);
    if (!analiza) analiza = std::make_unique<PrAnaliza1>(&zbirka);
    analiza->besedilo = besedilo.c_str();
    analiza->vhod = vhod.get();
    analiza->prvaBeseda = prva;
    analiza->steviloBesed = besed < 0 ? vhod->steviloBesed - prva : besed;
    analiza->stavki[0] = T_STAVEK_POVEDI{0, analiza->steviloBesed, mocnoOdprt, 0, 0, 0, 0, 0, 0, 0};
    analiza->steviloStavkov = 1;
  }
  void Pripravi(const std::string& t, const std::string& zapis, int32_t mocnoOdprt = 0) {
    std::vector<std::pair<int, int>> ohranjena;
    Pripravi(t, Zetoni(zapis, &ohranjena), mocnoOdprt);
    for (auto [p, r] : ohranjena) analiza->Branje(p, r)->idOznake |= BRANJE_OHRANJENO;
  }

  int32_t Razdvoumi() {
    analiza->odstranjenaBranja = 0;
    return analiza->RazdvoumiOznakeStavka(0);
  }

  TOznakaBesede& Branje(int32_t p, int32_t r) { return *analiza->Branje(p, r); }

  // The live readings of the clause's words: tags without their trailing
  // dashes, words separated by spaces, "_" for a word without any.
  std::string Ziva() {
    std::string s;
    for (int32_t p = 0; p < analiza->steviloBesed; ++p) {
      std::string beseda;
      for (int32_t r = 0; r < analiza->SteviloBranj(p); ++r) {
        const TOznakaBesede& b = Branje(p, r);
        if (!PrAnaliza1::Zivo(b)) continue;
        std::string t = analiza->Oznaka(b);
        t.erase(t.find_last_not_of('-') + 1);
        beseda += (beseda.empty() ? "" : ",") + t;
      }
      s += (s.empty() ? "" : " ") + (beseda.empty() ? std::string("_") : beseda);
    }
    return s;
  }

  testna::Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<PrAnaliza1> analiza;
};

struct PrimerBranj {
  const char* opis;
  int32_t jezik;
  const char* besedilo;
  const char* zetoni;
  int32_t mocnoOdprt;
  const char* ziva;  // live readings afterwards
};

TEST(RazdvoumiOznakeStavka, WordAndTagRules) {
  const PrimerBranj primeri[] = {
      {"fixed word loses its nouns", KODA_SL, "Janez imam", "Janez imam/Sozei/Gppspe", 0, "Somei Gppspe"},
      {"fixed word loses its adjectives", KODA_SL, "Janez nastal", "Janez nastal/Pkomei/Gpdsei", 0,
       "Somei Gpdsei"},
      {"the last live reading stays", KODA_SL, "Janez imam", "Janez imam/Sozei/Somei", 0, "Somei Somei"},
      {"a kept reading is left alone", KODA_SL, "Janez imam", "Janez imam/+Sozei/Gppspe", 0, "Somei Sozei,Gppspe"},
      {"fixed words only in Slovenian", KODA_EN, "Janez imam", "Janez imam/Sozei/Gppspe", 0,
       "Somei Sozei,Gppspe"},
      {"strong opening keeps conjunctions and relative pronouns", KODA_SL, "ki dela",
       "ki/Vd/Zz--------s/Zz--------p/Somei dela", 1, "Vd,Zz--------s Somei"},
      {"without a strong opening", KODA_SL, "ki dela", "ki/Vd/Zz--------p/Somei dela", 0,
       "Vd,Zz--------p,Somei Somei"},
      {"strong opening before kar", KODA_SL, "kar dela", "kar/Vd/Somei dela", 1, "Vd,Somei Somei"},
      {"Lp particles go", KODA_SL, "Janez lepo", "Janez lepo/Lp/Rsn", 0, "Somei Rsn"},
      {"but ne before a verb keeps its particle", KODA_SL, "ne gre", "ne/Lp/Vpe gre/Gppste", 0, "Lp,Vpe Gppste"},
      {"ne before no verb", KODA_SL, "ne vedno", "ne/Lp/Vpe vedno/Rno", 0, "Vpe Rno"},
      {"mark w goes", KODA_SL, "Janez lepo", "Janez lepo/Rsn@w/Rsp", 0, "Somei Rsp"},
      {"mark Z goes", KODA_SL, "Janez lepo", "Janez lepo/Rsp/Rsn@Z", 0, "Somei Rsp"},
      {"a word keeps its last mark-w reading", KODA_SL, "Janez lepo", "Janez lepo/Rsn@w", 0,
       "Somei Rsn---------------w"},
      {"first word loses instrumental and locative forms", KODA_SL, "Janez dela",
       "Janez/Somem/Pkomem/Kvzemr/Zk-zem----p/Somei dela", 0, "Somei Somei"},
      {"other first-word forms stay", KODA_SL, "Janez dela", "Janez/Somed/Pkomed/Kgzemr/Zk-zem----d/Kvzema dela",
       0, "Somed,Pkomed,Kgzemr,Zk-zem----d,Kvzema Somei"},
      {"a one-word clause keeps them", KODA_SL, "Janez", "Janez/Somem/Somei", 0, "Somem,Somei"},
      {"English: no preposition before a full stop", KODA_EN, "came in.", "came/Vp in/Dd/Rsn/Dz .", 0,
       "Vp Rsn,Dz _"},
      {"English: only prepositions stay", KODA_EN, "came in.", "came/Vp in/Dd/Dz .", 0, "Vp Dd,Dz _"},
      {"English: not before other tokens", KODA_EN, "came in now", "came/Vp in/Dd/Rsn now", 0,
       "Vp Dd,Rsn Somei"},
      {"the English rule only in English", KODA_SL, "came in.", "came/Vp in/Dd/Rsn/Dz .", 0, "Vp Dd,Rsn,Dz _"},
  };
  for (const PrimerBranj& p : primeri) {
    Stavek s(p.jezik);
    s.Pripravi(p.besedilo, p.zetoni, p.mocnoOdprt);
    EXPECT_EQ(s.Razdvoumi(), 0);
    EXPECT_EQ(s.Ziva(), p.ziva) << p.opis;
    // The kept marks end with this step.
    for (int32_t w = 0; w < s.analiza->steviloBesed; ++w)
      for (int32_t r = 0; r < s.analiza->SteviloBranj(w); ++r)
        EXPECT_EQ(s.Branje(w, r).idOznake & BRANJE_OHRANJENO, 0u) << p.opis;
  }
}

// The English rule reads the punctuation after the clause's last word even
// when the punctuation opens the next clause.
TEST(RazdvoumiOznakeStavka, EnglishRuleLooksPastTheClause) {
  Stavek s(KODA_EN);
  std::vector<std::pair<int, int>> ohranjena;
  s.Pripravi("came in, and", Zetoni("came/Vp in/Dd/Rsn , and", &ohranjena), 0, 0, 2);
  s.Razdvoumi();
  EXPECT_EQ(s.Ziva(), "Vp Rsn");
}

// One verb entry (10, two readings) before a word with a reading of entry
// 77; the bindings of entry 10 vary.
struct PrimerVezav {
  const char* opis;
  std::vector<std::vector<int32_t>> mesta;  // {kind, bound entry, flags}
  int32_t zastavice = 0;
  int32_t steviloMest = -1;  // -1: the number of places given
  int32_t besedVezanega = 1;
  bool vezanoZivo = true;
  bool glagolZOpisom = true;
  const char* ziva = "";  // live readings of the verb
  int32_t besedGlagola = 1;  // tokens of the verb's first reading afterwards
  int32_t odstranjenih = 0;
};

TEST(RazdvoumiOznakeStavka, VerbBindings) {
  const PrimerVezav primeri[] = {
      {.opis = "kind 5 met: the verb spans the bound word",
       .mesta = {{5, 77, 0}}, .ziva = "Ggnste,Ggnstm,Somei", .besedGlagola = 2},
      {.opis = "a bound reading of two tokens", .mesta = {{8, 77, 0}}, .besedVezanega = 2,
       .ziva = "Ggnste,Ggnstm,Somei", .besedGlagola = 3},
      {.opis = "kind 5 unmet: the verb readings go", .mesta = {{5, 78, 0}}, .ziva = "Somei", .odstranjenih = 2},
      {.opis = "kind 19 after a met binding ends the scan unmet", .mesta = {{5, 77, 0}, {19, 0, 0}},
       .ziva = "Somei", .odstranjenih = 2},
      {.opis = "bindings after the kind-19 one are never read", .mesta = {{19, 0, 0}, {5, 77, 0}},
       .ziva = "Somei", .odstranjenih = 2},
      {.opis = "a skipped entry", .mesta = {{5, 78, 0}}, .zastavice = 0x2000000, .ziva = "Ggnste,Ggnstm,Somei"},
      {.opis = "no bound entry: nothing needed, nothing grows", .mesta = {{5, 0, 0}},
       .ziva = "Ggnste,Ggnstm,Somei"},
      {.opis = "an optional binding", .mesta = {{5, 78, 1}}, .ziva = "Ggnste,Ggnstm,Somei"},
      {.opis = "a kind that asks for no next word", .mesta = {{1, 77, 0}}, .ziva = "Somei", .odstranjenih = 2},
      {.opis = "a removed bound reading", .mesta = {{5, 77, 0}}, .vezanoZivo = false, .ziva = "Somei",
       .odstranjenih = 2},
      {.opis = "a bound reading of no tokens", .mesta = {{5, 77, 0}}, .besedVezanega = 0, .ziva = "Somei",
       .odstranjenih = 2},
      {.opis = "a verb reading without a description", .mesta = {{5, 78, 0}}, .glagolZOpisom = false,
       .ziva = "Ggnste,Ggnstm,Somei"},
      {.opis = "a count past ten reads ten places",
       .mesta = {{5, 77, 0}, {5, 77, 0}, {5, 77, 0}, {5, 77, 0}, {5, 77, 0},
                 {5, 77, 0}, {5, 77, 0}, {5, 77, 0}, {5, 77, 0}, {5, 77, 0}},
       .steviloMest = 50, .ziva = "Ggnste,Ggnstm,Somei", .besedGlagola = 2},
      {.opis = "a negative count reads none", .mesta = {{5, 78, 0}}, .steviloMest = -5,
       .ziva = "Ggnste,Ggnstm,Somei"},
  };
  for (const PrimerVezav& p : primeri) {
    Stavek s;
    testna::Zbirka::Geslo glagol;
    glagol.imaVezave = true;
    glagol.vezave.zastavice = p.zastavice;
    glagol.vezave.steviloMest = p.steviloMest == -1 ? static_cast<int32_t>(p.mesta.size()) : p.steviloMest;
    for (size_t k = 0; k < p.mesta.size(); ++k) {
      glagol.vezave.vrste[k] = static_cast<uint8_t>(p.mesta[k][0]);
      glagol.vezave.idBesede[k] = p.mesta[k][1];
      glagol.vezave.zastaviceMest[k] = p.mesta[k][2];
    }
    s.zbirka.gesla[10] = glagol;
    const std::vector<int32_t> opis = p.glagolZOpisom ? std::vector<int32_t>{500} : std::vector<int32_t>{};
    s.Pripravi("Janez misli na", {testna::B("Janez", {{1, "Somei"}}),
                                  testna::B("misli", {{10, "Ggnste", 1, opis}, {10, "Ggnstm", 1, opis}, {11, "Somei"}}),
                                  testna::B("na", {{77, "Dm", p.besedVezanega}, {76, "Dm"}})});
    if (!p.vezanoZivo) s.Branje(2, 0).idOznake |= BRANJE_ODSTRANJENO;
    s.Razdvoumi();
    const std::string ziva = s.Ziva();
    EXPECT_EQ(ziva.substr(6, ziva.rfind(' ') - 6), p.ziva) << p.opis;
    EXPECT_EQ(s.Branje(1, 0).steviloBesed, p.besedGlagola) << p.opis;
    EXPECT_EQ(s.Branje(1, 1).steviloBesed, p.besedGlagola) << p.opis;
    EXPECT_EQ(s.Branje(1, 2).steviloBesed, 1) << p.opis;
    EXPECT_EQ(s.analiza->stavki[0].OdstranjenaBranja, p.odstranjenih) << p.opis;
  }
}

// When the verb entry's readings are all the word has, the first of them
// stays; at the clause's last word no binding to the next word is met.
TEST(RazdvoumiOznakeStavka, VerbBindingKeepsTheLastReading) {
  Stavek s;
  testna::Zbirka::Geslo glagol;
  glagol.imaVezave = true;
  glagol.vezave.steviloMest = 1;
  glagol.vezave.vrste[0] = 5;
  glagol.vezave.idBesede[0] = 77;
  s.zbirka.gesla[10] = glagol;
  s.Pripravi("Janez misli na", {testna::B("Janez"),
                                testna::B("misli", {{10, "Ggnste", 1, {500}}, {10, "Ggnstm", 1, {500}}}),
                                testna::B("na", {{77, "Dm"}})},
             0, 0, 2);
  s.Razdvoumi();
  EXPECT_EQ(s.Ziva(), "_ Ggnste");
  EXPECT_EQ(s.analiza->stavki[0].OdstranjenaBranja, 1);
}

TEST(RazdvoumiOznakeStavka, LanguageRulesRunAtMostThreeTimes) {
  const struct {
    int32_t branj, klicev, odstranjenih;
  } primeri[] = {
      {1, 1, 0},  // nothing to remove: one call
      {2, 2, 1},  // the second call removes nothing
      {3, 3, 2},
      {6, 3, 3},  // more to remove, but three calls at most
  };
  for (const auto& p : primeri) {
    Stavek s;
    s.analiza = std::make_unique<PrStevecPravil>(&s.zbirka);
    std::vector<testna::Branje> branja(static_cast<size_t>(p.branj), testna::Branje{1, "Rsn"});
    s.Pripravi("lepo", {testna::B("lepo", branja)});
    s.Razdvoumi();
    EXPECT_EQ(static_cast<PrStevecPravil&>(*s.analiza).klicev, p.klicev) << p.branj;
    EXPECT_EQ(s.analiza->stavki[0].OdstranjenaBranja, p.odstranjenih) << p.branj;
  }
}

// Neighbour senses: descriptions 100 and 101 (associated ids 500 and 501)
// on the first word, 200 on the second; the relations of 200 vary.
struct PrimerPomenov {
  const char* opis;
  std::vector<testna::Branje> prva, druga;
  std::vector<std::pair<int32_t, int32_t>> sorodni;  // of description 200
  int32_t izbranPrva, izbranDruga;
};

TEST(IzberiPomeneSosedov, Passes) {
  const PrimerPomenov primeri[] = {
      {"adjective before noun", {{1, "Pkomei", 1, {100}}}, {{2, "Somei", 1, {200}}}, {{' ', 500}}, 100, 200},
      {"a negative relation never chooses", {{1, "Pkomei", 1, {100}}}, {{2, "Somei", 1, {200}}}, {{'&', 500}}, 0, 0},
      {"a code of another pass", {{1, "Pkomei", 1, {100}}}, {{2, "Somei", 1, {200}}}, {{'@', 500}}, 0, 0},
      {"the higher value wins", {{1, "Pkomei", 1, {100, 101}}}, {{2, "Somei", 1, {200}}},
       {{'"', 500}, {' ', 501}}, 101, 200},
      {"on equal values the first pair", {{1, "Pkomei", 1, {100, 101}}}, {{2, "Somei", 1, {200}}},
       {{' ', 500}, {' ', 501}}, 100, 200},
      {"noun before preposition", {{1, "Somei", 1, {100}}}, {{2, "Dm", 1, {200}}}, {{'B', 500}}, 100, 200},
      {"preposition before noun", {{1, "Dm", 1, {100}}}, {{2, "Somem", 1, {200}}}, {{'(', 500}}, 100, 200},
      {"the noun pass overwrites the adjective pass", {{1, "Pkomei", 1, {100}}, {1, "Somei", 1, {101}}},
       {{2, "Somei", 1, {200}}}, {{' ', 500}, {'0', 501}}, 101, 200},
      {"no description with an associated id", {{1, "Pkomei", 1, {102}}}, {{2, "Somei", 1, {200}}}, {{' ', 0}},
       0, 0},
  };
  for (const PrimerPomenov& p : primeri) {
    Stavek s;
    s.zbirka.opisi[100].povezan = 500;
    s.zbirka.opisi[101].povezan = 501;
    s.zbirka.opisi[102].povezan = 0;
    s.zbirka.opisi[200].sorodni = p.sorodni;
    s.Pripravi("Janez lepo mesto", {testna::B("Janez"), testna::B("lepo", p.prva), testna::B("mesto", p.druga)}, 0,
               1);
    EXPECT_EQ(s.analiza->IzberiPomeneSosedov(), 0);
    EXPECT_EQ(s.vhod->dodatniIdBesede[0], 0) << p.opis;
    EXPECT_EQ(s.vhod->dodatniIdBesede[1], p.izbranPrva) << p.opis;
    EXPECT_EQ(s.vhod->dodatniIdBesede[2], p.izbranDruga) << p.opis;
  }
}

// Removed readings take no part, and the clause step ends with the choice.
TEST(IzberiPomeneSosedov, LiveReadingsThroughTheClauseStep) {
  for (const bool odstranjeno : {false, true}) {
    Stavek s;
    s.zbirka.opisi[100].povezan = 500;
    s.zbirka.opisi[200].sorodni = {{' ', 500}};
    s.Pripravi("lepo mesto", {testna::B("lepo", {{1, "Pkomei", 1, {100}}, {1, "Rsn"}}),
                              testna::B("mesto", {{2, "Somei", 1, {200}}})});
    if (odstranjeno) s.Branje(0, 0).idOznake |= BRANJE_ODSTRANJENO;
    s.Razdvoumi();
    EXPECT_EQ(s.vhod->dodatniIdBesede[0], odstranjeno ? 0 : 100);
    EXPECT_EQ(s.vhod->dodatniIdBesede[1], odstranjeno ? 0 : 200);
  }
}

// A reading with 800 descriptions (five in the record, the rest in its
// continuation): the list holds the first 750.
TEST(IzberiPomeneSosedov, ListsHoldSevenHundredFiftyIds) {
  for (const int32_t ujemajoci : {701, 750, 751, 800}) {
    Stavek s;
    s.zbirka.opisi[ujemajoci].povezan = 5000;
    s.zbirka.opisi[9000].sorodni = {{' ', 5000}};
    s.Pripravi("lepo mesto",
               {testna::B("lepo", {{1, "Pkomei", 1, {1, 2, 3, 4, 5}}}), testna::B("mesto", {{2, "Somei", 1, {9000}}})});
    auto* nadaljevanje = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, 796 * sizeof(int32_t)));
    ASSERT_NE(nadaljevanje, nullptr);
    for (int32_t k = 0; k < 795; ++k) nadaljevanje[k] = 6 + k;
    nadaljevanje[795] = 0;
    s.Branje(0, 0).nadaljevanje = nadaljevanje;  // the record frees it
    s.analiza->IzberiPomeneSosedov();
    EXPECT_EQ(s.vhod->dodatniIdBesede[0], ujemajoci <= 750 ? ujemajoci : 0) << ujemajoci;
  }
}

}  // namespace
