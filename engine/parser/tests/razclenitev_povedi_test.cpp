// The per-sentence driver: the guards and the word census, the joins of
// comparison clauses, the best sequence of parts (links, duplicates, the
// step bound), the fallback analyses of the largest constituents, and the
// time budget of a sentence. The part builders and the cross-clause step
// are stood in for by the test class, as their later stages will fill them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/parser/analiza1.h"
#include "platform/handles.h"
#include "platform/threads.h"
#include "platform/wait.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

struct DelTesta {
  int32_t zacetek, konec;
  int64_t ocena;
  std::string besedilo;
  int32_t povezava1 = 0, povezava2 = 0;
  const char* koda = "abc";
};

// An analyser whose part builders make the parts a test lists (at the clause
// start they begin at) and whose cross-clause step plants chart entries.
class SPodanimiDeli : public PrAnaliza1 {
 public:
  // No time budget unless a test sets one: what the tests check must not
  // depend on how busy the machine is.
  explicit SPodanimiDeli(PrZbirka* z) : PrAnaliza1(z) { casPovediMs = 0; }

  int32_t ZgradiDele(int32_t nacin, int32_t stavek, int32_t, int32_t, uint8_t, uint8_t, uint8_t, uint8_t,
                     const char*, int32_t, const char*, int32_t) override {
    ++klicevDelov;
    // The listed parts, in their order, at the first clause start met (the
    // last clause of the sentence).
    if (nacin != 1 || narejeni) return 0;
    narejeni = true;
    (void)stavek;
    for (const DelTesta& d : deliTesta) Dodaj(d);
    return 0;
  }
  int32_t PoveziStavke(int32_t, int32_t, T_STANJE_ANALIZE*) override {
    ++klicevZaporedij;
    return 0;
  }
  int32_t PoveziSklice(int32_t nacin, char*, int64_t, int32_t dolzina, const int32_t*,
                       T_ALTERNATIVA_DELA* alternative) override {
    if (nacin == 0) {
      dolzinaZaporedja = dolzina;
      for (int i = 0; i < meje::ALTERNATIV; ++i) alternativeDelov.push_back(alternative[i].Del);
      for (const std::string& c : cleniTesta) Posadi(c);
      // The second clause (", c d .") covered by three long constituents.
      static constexpr int32_t kMeje[4] = {2, 3, 4, 6};
      for (int32_t z = 0; z < dolgihClenov && z < 3; ++z)
        Posadi("(-SFR:" + std::string(4980, 'x') + ")", kMeje[z], kMeje[z + 1]);
    }
    return 0;
  }

  void Dodaj(const DelTesta& t) {
    ASSERT_TRUE(deli.Zagotovi() && besedilaDelov.Zagotovi());
    T_DEL_POVEDI& d = deli[steviloDelov];
    std::memset(&d, 0, sizeof d);
    d.Zacetek = t.zacetek;
    d.Konec = t.konec;
    d.Ocena = t.ocena;
    std::memcpy(d.Koda, t.koda, std::min<size_t>(4, std::strlen(t.koda)));
    d.Povezava1 = t.povezava1;
    d.Povezava2 = t.povezava2;
    d.Zaporedna = static_cast<uint16_t>(steviloDelov);
    const int32_t o = std::max(uporabljenoBesedilDelov, 1);
    std::memcpy(&besedilaDelov[o], t.besedilo.c_str(), t.besedilo.size() + 1);
    d.Besedilo = o;
    uporabljenoBesedilDelov = o + static_cast<int32_t>(t.besedilo.size()) + 1;
    ++steviloDelov;
  }
  // A constituent of stage 202 over [zacetek, konec) with the given text.
  void Posadi(const std::string& niz, int32_t zacetek = 0, int32_t konec = -1) {
    if (konec < 0) konec = konecClena;
    T_CLEN_ANALIZE& e = cleni[steviloClenov];
    std::memset(&e, 0, sizeof e);
    e.Zacetek = zacetek;
    e.Enota = zacetek;
    e.Konec = konec;
    e.KonecRazpona = konec;
    e.Stopnja = 202;
    e.Ocena = 5;
    e.OdmikNiza = uporabljenoNizov;
    std::memcpy(&nizi[uporabljenoNizov], niz.c_str(), niz.size() + 1);
    uporabljenoNizov += static_cast<int32_t>(niz.size()) + 1;
    ++steviloClenov;
  }

  std::vector<DelTesta> deliTesta;
  std::vector<std::string> cleniTesta;
  int32_t konecClena = 1;
  int32_t dolgihClenov = 0;  // long constituents over the second clause
  int klicevDelov = 0, klicevZaporedij = 0;
  bool narejeni = false;
  int32_t dolzinaZaporedja = -1;
  std::vector<int32_t> alternativeDelov;
};

// A lexicon with one pattern, so that sentences are parsed at all.
struct Okolje {
  testna::Zbirka z;
  std::string t;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrPodatkiBesedila izhod;
  explicit Okolje(std::string besedilo, const std::vector<testna::Poved>& povedi, bool vzorci = true)
      : t(std::move(besedilo)) {
    if (vzorci) {
      T_VNOSSEZNAMA v = {};
      std::strcpy(v.ime, "JED--------------------");
      v.steviloElementov = 1;
      std::strcpy(v.elementi[0], "S*");
      v.idOznak[0] = -1;
      z.seznam.push_back(v);
    }
    vhod = testna::Zgradi(z, t, povedi);
  }
  std::string AnalizaPovedi(int32_t o = 0) const {
    return o < izhod.steviloOdstavkov && izhod.besediloOdstavka[o] > 0 ? izhod.VrniNiz(izhod.besediloOdstavka[o])
                                                                         : "";
  }
};

std::string Besedilo(int n, const char* beseda) {
  std::string t;
  for (int i = 0; i < n; ++i) t += std::string(i ? " " : "") + beseda;
  return t + ".";
}

std::vector<testna::Zeton> Besede(int n, const char* beseda, const char* oznaka) {
  std::vector<testna::Zeton> z;
  for (int i = 0; i < n; ++i)
    z.push_back(oznaka ? B(beseda, {{1, oznaka}}) : B(beseda));
  z.push_back(L("."));
  return z;
}

TEST(AnalizirajPoved, GuardsAndTheWordCensus) {
  struct Primer {
    const char* ime;
    int besed;
    const char* oznaka;  // of every word; null: no readings
    bool vzorci;
    bool razclenjena;    // the clause search started
    const char* analiza; // of the output sentence
  };
  const char* tuja = "Somei-------------y";
  const Primer primeri[] = {
      {"no patterns", 3, "Somei", false, false, ""},
      {"good words", 3, "Somei", true, true, ""},
      {"three unknown words", 3, nullptr, true, false, "?"},
      {"two unknown words", 2, nullptr, true, false, ""},
      {"171 tokens", 170, "Somei", true, false, ""},
      {"169 tokens", 168, "Somei", true, true, ""},
      {"three foreign words", 3, tuja, true, false, "?"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    Okolje o(Besedilo(p.besed, "mama"), {{Besede(p.besed, "mama", p.oznaka)}}, p.vzorci);
    ASSERT_TRUE(o.vhod);
    SPodanimiDeli a(&o.z);
    ASSERT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
    EXPECT_EQ(a.klicevZaporedij > 0, p.razclenjena);
    EXPECT_EQ(o.AnalizaPovedi(), p.analiza);
  }
}

TEST(AnalizirajPoved, ThreeForeignWordsAmongManyGoodOnesPassTheCensusButAreNotParsed) {
  std::vector<testna::Zeton> z = Besede(12, "mama", "Somei");
  for (int i = 0; i < 3; ++i) z[i] = B("mama", {{1, "Somei-------------y"}});
  Okolje o(Besedilo(12, "mama"), {{z}});
  ASSERT_TRUE(o.vhod);
  SPodanimiDeli a(&o.z);
  ASSERT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(a.klicevZaporedij, 0);
  EXPECT_EQ(o.AnalizaPovedi(), "");
}

// Parts over "a b , c d ." (clauses [0, 3) and [3, 6) after the cut at the
// comma): the best sequence covers the sentence.
// Two clauses, each with a verb, so that they stay apart when the parse
// finds no sequence.
class Zaporedje : public ::testing::Test {
 protected:
  Zaporedje()
      : o("a b , c d .", {{{B("a", {{1, "Somei"}}), B("b", {{2, "Gppste"}}), L(","), B("c", {{1, "Somei"}}),
                           B("d", {{2, "Gppste"}}), L(".")}}}),
        a(&o.z) {}
  std::string Razcleni() {
    EXPECT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
    return o.AnalizaPovedi();
  }
  Okolje o;
  SPodanimiDeli a;
};

TEST_F(Zaporedje, TheBestSequenceCoversTheSentence) {
  // Sorted: parts at 3 first (creation order), then parts at 0.
  a.deliTesta = {{0, 3, 10, "(-STAgxn:x)"}, {3, 6, 10, "(-STAgxn:(-LOCzv:x))"}, {0, 6, 5, "(-STAgxn:y)"}};
  // Two parts: 10 - 1e8 - 1e7 + 10 + junction 1 (equal codes, LOCz) < 5 alone.
  EXPECT_EQ(Razcleni(), "(2)");
  EXPECT_EQ(a.dolzinaZaporedja, 1);
  // The single best part's alternatives: itself, nothing else of its span.
  ASSERT_EQ(a.alternativeDelov.size(), static_cast<size_t>(meje::ALTERNATIV));
  EXPECT_EQ(a.alternativeDelov[0], 2);
  EXPECT_EQ(a.alternativeDelov[1], -1);
}

TEST_F(Zaporedje, APartThatAsksForALinkPartnerNeedsOneEarlierInTheSequence) {
  // The whole-sentence part asks for link 7, which nothing offers: the
  // sequence of two parts wins although it scores less.
  a.deliTesta = {{0, 3, 10, "(-STAgxn:x)", 0, -7}, {3, 6, 10, "(-STAgxn:(-LOCzv:x))", 7},
                 {0, 6, 900000000, "(-STAgxn:y)", 3}};
  EXPECT_EQ(Razcleni(), "(1,0)");
  EXPECT_EQ(a.dolzinaZaporedja, 2);
}

TEST_F(Zaporedje, AVerblessPartStaysInFrontOfARelativeClauseThatOffersAContinuation) {
  // "a b" has no verb of its own: the main clause it opens goes on after the
  // relative clause, whose part offers the continuation's link.
  a.deliTesta = {{0, 3, 10, "(-STC:(-OSB:x))"}, {3, 6, 10, "(-STArxn:(-LOCzv:x))", 0, -7}};
  EXPECT_EQ(Razcleni(), "(1,0)");
  EXPECT_EQ(a.dolzinaZaporedja, 2);
}

TEST_F(Zaporedje, AVerblessPartBeforeAnyOtherClauseIsExcluded) {
  // A relative clause without a link to offer, and a clause of another
  // kind with one: neither keeps the verbless part in front of it.
  for (const DelTesta& za : {DelTesta{3, 6, 10, "(-STArxn:(-LOCzv:x))"},
                             DelTesta{3, 6, 10, "(-STAgxn:(-LOCzv:x))", 0, -7}}) {
    SCOPED_TRACE(za.besedilo);
    SPodanimiDeli b(&o.z);
    b.deliTesta = {{0, 3, 10, "(-STC:(-OSB:x))"}, za};
    PrPodatkiBesedila izhod;
    ASSERT_EQ(b.Analiziraj(o.t.c_str(), o.vhod.get(), &izhod, UINT32_MAX, 0), 0);
    EXPECT_LE(b.dolzinaZaporedja, 0);  // no sequence of parts
  }
}

TEST_F(Zaporedje, WithoutASequenceTheWordWhereTheSearchGotStuckIsKept) {
  // "a b , c d .": the furthest word that a chain of usable parts reaches.
  struct Primer {
    const char* kaj;
    std::vector<DelTesta> deli;
    int32_t beseda;
  };
  const Primer primeri[] = {
      {"the first clause only", {{0, 3, 10, "(-STAgxn:x)"}}, 3},
      {"a part that starts where no chain arrives", {{3, 6, 10, "(-STAgxn:(-LOCzv:x))"}}, 0},
      {"a verbless part that stands before another clause is excluded",
       {{0, 3, 10, "(-STC:(-OSB:x))"}, {3, 5, 10, "(-STAgxn:(-LOCzv:x))"}}, 0},
      {"the longest of two chains", {{0, 2, 10, "(-STAgxn:x)"}, {0, 3, 10, "(-STAgxn:y)"}, {3, 5, 10, "(-STAgxn:z)"}},
       5},
      {"a sequence is found", {{0, 3, 10, "(-STAgxn:x)"}, {3, 6, 10, "(-STAgxn:(-LOCzv:x))"}}, -1},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.kaj);
    SPodanimiDeli b(&o.z);
    b.deliTesta = p.deli;
    PrPodatkiBesedila izhod;
    ASSERT_EQ(b.Analiziraj(o.t.c_str(), o.vhod.get(), &izhod, UINT32_MAX, 0), 0);
    EXPECT_EQ(b.dosezenaBeseda, p.beseda);
  }
}

TEST(ZaporedjeDvopicja, AVerblessHeadingBeforeAColonOpensTheSentence) {
  // "a b : c d .": the heading "a b :" is a part of its own in front of the
  // clause after the colon, and it outranks a verb reading of the same words
  // that scores less, as it would after a comma.
  Okolje o("a b : c d .", {{{B("a", {{1, "Somei"}}), B("b", {{2, "Gppste"}}), L(":"), B("c", {{1, "Somei"}}),
                             B("d", {{2, "Gppste"}}), L(".")}}});
  SPodanimiDeli a(&o.z);
  a.deliTesta = {{3, 6, 10, "(-STAgxn:x)"},
                 {0, 3, 30, "(-STC:(-OSB:x),(-LOCkd:x))"},
                 {0, 3, 20, "(-STAgxn:(-PDO-:x),(0PVD:x),(-LOCkd:x))"}};
  ASSERT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(o.AnalizaPovedi(), "(1,0)");
  EXPECT_EQ(a.dolzinaZaporedja, 2);
}

TEST_F(Zaporedje, OfIdenticalPartsOnlyTheBetterOneIsUsed) {
  a.deliTesta = {{0, 6, 5, "(-STAgxn:y)"}, {0, 6, 8, "(-STAgxn:z)"}, {0, 6, 6, "(-STAgxn:w)"}};
  EXPECT_EQ(Razcleni(), "(1)");
  // The hidden duplicates still rank as alternatives of the best part.
  EXPECT_EQ(a.alternativeDelov[0], 1);
  EXPECT_EQ(a.alternativeDelov[1], 2);
  EXPECT_EQ(a.alternativeDelov[2], 0);
}

TEST_F(Zaporedje, TheSearchEndsAfterItsStepsWithTheBestFoundSoFar) {
  // 600 parts at each clause start: 360,000 pairs, more than the search
  // may try. It still answers with a sequence.
  for (int i = 0; i < 600; ++i) {
    a.deliTesta.push_back({0, 3, i, "(-STAgxn:x)", 0, -(i + 1)});
    a.deliTesta.push_back({3, 6, i, "(-STAgxn:(-LOCzv:x))", 0, -(i + 1)});
  }
  const std::string s = Razcleni();
  EXPECT_EQ(s.front(), '(');
  EXPECT_NE(s.find(','), std::string::npos);
}

TEST_F(Zaporedje, WithoutASequenceTheClausesGetTheLargestConstituents) {
  a.cleniTesta = {"(-SFR:(-DSF:(-JED:(-OSZmei:[0]))))"};
  a.konecClena = 2;
  Razcleni();
  EXPECT_EQ(o.AnalizaPovedi(), "");
  // The first clause of the output holds the fallback item.
  ASSERT_GE(o.izhod.steviloStavkov, 1);
  ASSERT_GT(o.izhod.analizaStavka[0], 0);
  EXPECT_EQ(std::string(o.izhod.VrniNiz(o.izhod.analizaStavka[0])), "/(-STC:(-SFR:(-DSF:(-JED:(-OSZmei:[0])))))");
}

TEST_F(Zaporedje, FallbackItemsThatWouldOverfillTheClauseTextAreLeftOut) {
  a.dolgihClenov = 3;
  Razcleni();
  ASSERT_EQ(o.izhod.steviloStavkov, 2);
  ASSERT_GT(o.izhod.analizaStavka[1], 0);
  const std::string t = o.izhod.VrniNiz(o.izhod.analizaStavka[1]);
  EXPECT_LT(t.size(), static_cast<size_t>(meje::BESEDILO_STAVKA));
  size_t postavk = 0;
  for (size_t i = t.find("/(-STC:"); i != std::string::npos; i = t.find("/(-STC:", i + 1)) ++postavk;
  EXPECT_EQ(postavk, 2u);
}

TEST_F(Zaporedje, AFallbackItemWithAForbiddenMarkIsLeftOut) {
  a.cleniTesta = {"(-SFR:(-IGP:[0]))"};
  a.konecClena = 2;
  Razcleni();
  EXPECT_EQ(o.izhod.analizaStavka[0], 0);
}

TEST(AnalizirajPoved, AClauseStartWithoutPartsGetsAConnectivePart) {
  Okolje o("da mama kuha .", {{{B("da", {{1, "Vd"}}), B("mama", {{1, "Somei"}}), B("kuha", {{1, "Gppste"}}), L(".")}}});
  ASSERT_TRUE(o.vhod);
  SPodanimiDeli a(&o.z);
  ASSERT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
  ASSERT_EQ(a.steviloDelov, 1);
  EXPECT_STREQ(a.BesediloDela(0), "(-STAdio-------------:)");
  EXPECT_EQ(a.deli[0].Ocena, -100000);
  EXPECT_EQ(o.AnalizaPovedi(), "(0)");
  // Its reading references cover the positions from its start to its end.
  T_TABELE_DELA t;
  ASSERT_TRUE(a.TabeleDela(0, &t));
  EXPECT_EQ(t.zacetek, 0);
  EXPECT_EQ(t.konec, 4);
  EXPECT_EQ(t.vozlisca[2], -1);
  EXPECT_EQ(t.enote[3], 3);
  EXPECT_FALSE(a.TabeleDela(1, &t));
}

TEST(AnalizirajPoved, AComparisonClauseWithoutAVerbJoinsTheClauseBefore) {
  testna::Zbirka z;
  PrAnaliza1 a(&z);
  Okolje o("vec kot mama .", {{{B("vec"), B("kot"), B("mama"), L(".")}}});
  ASSERT_TRUE(o.vhod);
  a.vhod = o.vhod.get();
  a.besedilo = o.t.c_str();
  a.prvaBeseda = 0;
  a.steviloBesed = 4;
  ASSERT_TRUE(a.vozlisca.Zagotovi());
  a.steviloStavkov = 2;
  a.stavki[0] = {0, 1, 0, REZ_PRIMERJAVA, 0, 0, 0, 0, 0, 0};
  a.stavki[1] = {1, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int p = 0; p <= 4; ++p) a.poved.PrvoVozlisce[p] = 0;
  a.steviloVozlisc = 0;
  a.ZdruziPrimerjalneStavke();
  ASSERT_EQ(a.steviloStavkov, 1);
  EXPECT_EQ(a.stavki[0].Konec, 4);

  // With a verb node in the clause it still joins a verbless piece right
  // before it ("Tako Janez kot Metka sta ..."), but stays after a clause
  // with a verb of its own.
  a.steviloStavkov = 2;
  a.stavki[0] = {0, 1, 0, REZ_PRIMERJAVA, 0, 0, 0, 0, 0, 0};
  a.stavki[1] = {1, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  std::strcpy(a.vozlisca[0].Opis, "GOS");
  a.steviloVozlisc = 1;
  a.poved.PrvoVozlisce[3] = 0;
  a.poved.PrvoVozlisce[4] = 1;
  a.ZdruziPrimerjalneStavke();
  EXPECT_EQ(a.steviloStavkov, 1);

  a.steviloStavkov = 2;
  a.stavki[0] = {0, 1, 0, REZ_PRIMERJAVA, 0, 0, 0, 0, 0, 0};
  a.stavki[1] = {1, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  std::strcpy(a.vozlisca[1].Opis, "GOS");
  a.steviloVozlisc = 2;
  a.poved.PrvoVozlisce[1] = a.poved.PrvoVozlisce[2] = a.poved.PrvoVozlisce[3] = 1;
  a.poved.PrvoVozlisce[4] = 2;
  a.ZdruziPrimerjalneStavke();
  EXPECT_EQ(a.steviloStavkov, 2);
}

// The clauses of a sentence without a complete analysis: "mama kuha ,"
// "teta ," "ki plese ." as the splitter cut them, with the analyses given.
struct BrezGlagola {
  Okolje o{"mama kuha , teta , ki plese .",
           {{{B("mama", {{1, "Somei"}}), B("kuha", {{2, "Gppste"}}), L(","), B("teta", {{3, "Sozei"}}), L(","),
              B("ki", {{4, "Vd"}}), B("plese", {{5, "Gppste"}}), L(".")}}}};
  PrAnaliza1 a{&o.z};
  BrezGlagola() {
    a.vhod = o.vhod.get();
    a.izhod = &o.izhod;
    a.besedilo = o.t.c_str();
    a.prvaBeseda = 0;
    a.steviloBesed = 8;
    o.izhod.Kopiraj(*o.vhod, 0);
  }
  void Stavki(const std::vector<std::string>& analize, std::vector<int32_t> nadomestne = {0, 0, 0}) {
    const int32_t meje[] = {0, 3, 5, 8};
    a.steviloStavkov = 3;
    for (int32_t k = 0; k < 3; ++k) {
      a.stavki[k] = {meje[k], meje[k + 1], 0, 0, 0, nadomestne[static_cast<size_t>(k)], 0, 0, 0, 0};
      if (!analize[static_cast<size_t>(k)].empty())
        a.stavki[k].Analiza = o.izhod.DodajNiz(analize[static_cast<size_t>(k)].c_str());
    }
  }
  std::string Analiza(int32_t k) const { return a.stavki[k].Analiza > 0 ? o.izhod.VrniNiz(a.stavki[k].Analiza) : ""; }
};

TEST(AnalizirajPoved, AVerblessClauseOfAnUnparsedSentenceJoinsTheClauseBefore) {
  BrezGlagola t;
  // A fallback item and a clause analysis join as fallback items; the
  // relative clause with its verb stays apart.
  t.Stavki({"/(-STC:(-OSB:[0]))", "*(-POV:(-STC:(-PR4:[3]),(-LOC:[4])))&(-POV:(-STC:(-OSB:[3])))", ""});
  t.a.ZdruziStavkeBrezGlagola(true);
  ASSERT_EQ(t.a.steviloStavkov, 2);
  EXPECT_EQ(t.a.stavki[0].Konec, 5);
  EXPECT_EQ(t.a.stavki[1].Zacetek, 5);
  EXPECT_EQ(t.Analiza(0), "/(-STC:(-OSB:[0]))/(-STC:(-PR4:[3]),(-LOC:[4]))");
  EXPECT_EQ(t.Analiza(1), "");

  // So does a clause analysis whose clause node is a candidate's ("=STA").
  BrezGlagola u;
  u.Stavki({"*(-POV:(=STAg:(-OSB:[0]),(0PVD:[1])))", "/(-STC:(-OSB:[3]))", ""});
  u.a.ZdruziStavkeBrezGlagola(true);
  ASSERT_EQ(u.a.steviloStavkov, 2);
  EXPECT_EQ(u.Analiza(0), "/(-STC:(-OSB:[0]),(0PVD:[1]))/(-STC:[3])");

  // A verbless first clause joins the one after it.
  t.a.steviloStavkov = 2;
  t.a.stavki[0] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  t.a.stavki[1] = {1, 8, 0, 0, 0, 0, 0, 0, 0, 0};
  t.a.ZdruziStavkeBrezGlagola(true);
  EXPECT_EQ(t.a.steviloStavkov, 1);
}

// The parser over the whole sentence of o, cut into two clauses at the
// word meja.
void DvaStavka(PrAnaliza1* a, Okolje* o, int32_t meja, int32_t besed) {
  a->vhod = o->vhod.get();
  a->izhod = &o->izhod;
  a->prvaBeseda = 0;
  a->steviloBesed = besed;
  a->steviloStavkov = 2;
  a->stavki[0] = {0, meja, 0, 0, 0, 0, 0, 0, 0, 0};
  a->stavki[1] = {meja, besed, 0, 0, 0, 0, 0, 0, 0, 0};
}

TEST(AnalizirajPoved, AVerblessClauseHasNoSubject) {
  // Joined to the clause before it: the apposition's subject node gives way
  // to the phrase it held; the first clause keeps its own.
  BrezGlagola t;
  t.Stavki({"/(-STC:(-OSB:[0]))", "*(-POV:(-STC:(1OSB:(-SFR:[3])),(-LOC:[4])))", ""});
  t.a.ZdruziStavkeBrezGlagola(true);
  ASSERT_EQ(t.a.steviloStavkov, 2);
  EXPECT_EQ(t.Analiza(0), "/(-STC:(-OSB:[0]))/(-STC:(-SFR:[3]),(-LOC:[4]))");

  // Left apart (no join made here), it loses them as well, whatever the
  // form of its analysis; the clauses with a verb keep theirs.
  const std::vector<std::pair<std::string, std::string>> apart = {
      {"/(-STC:(-OSB:[3]))/(-STC:(-OSB:(-OSB:[3])))", "/(-STC:[3])/(-STC:[3])"},
      {"*(-POV:(-STC:(1OSB:(-SFR:[3]))))&(-POV:(-STC:(-PR4:[3])))", "*(-POV:(-STC:(-SFR:[3])))&(-POV:(-STC:(-PR4:[3])))"},
  };
  for (const auto& [prej, potem] : apart) {
    BrezGlagola u;
    u.Stavki({"/(-STC:(-OSB:[0]))", prej, "/(-STC:(-OSB:[6]))"}, {0, 1, 0});
    u.a.OsebkiBrezGlagola();
    ASSERT_EQ(u.a.steviloStavkov, 3);
    EXPECT_EQ(u.Analiza(0), "/(-STC:(-OSB:[0]))");
    EXPECT_EQ(u.Analiza(1), potem);
    EXPECT_EQ(u.Analiza(2), "/(-STC:(-OSB:[6]))");
  }

  // A sentence without any verb has no subject, its first clause included;
  // the first clause of a sentence with a verb keeps its subject.
  Okolje o("Janez , Metka .", {{{B("Janez", {{1, "Somei"}}), L(","), B("Metka", {{2, "Sozei"}}), L(".")}}});
  PrAnaliza1 a(&o.z);
  DvaStavka(&a, &o, 1, 4);
  a.stavki[0].Analiza = o.izhod.DodajNiz("*(-POV:(-STC:(-OSB:[0])))");
  a.stavki[1].Analiza = o.izhod.DodajNiz("*(-POV:(-STC:(-LOC:[1]),(-OSB:[2])))");
  a.OsebkiBrezGlagola();
  EXPECT_STREQ(o.izhod.VrniNiz(a.stavki[0].Analiza), "*(-POV:(-STC:[0]))");
  EXPECT_STREQ(o.izhod.VrniNiz(a.stavki[1].Analiza), "*(-POV:(-STC:(-LOC:[1]),[2]))");
  t.a.OsebkiBrezGlagola();
  EXPECT_EQ(t.Analiza(0), "/(-STC:(-OSB:[0]))/(-STC:(-SFR:[3]),(-LOC:[4]))");
}

TEST(AnalizirajPoved, VerblessClausesStayWhereAJoinWouldLoseWhatTheParseWrote) {
  const std::vector<std::vector<std::string>> analize = {
      // A reference to another clause's part by number.
      {"*(-POV:(-STA:(-OSB:[0]),(-ODV:(@2.0))))", "", ""},
      // A clause analysis of another form.
      {"", "*(-POV:(-PRI:[3]))", ""},
  };
  for (const auto& a : analize) {
    BrezGlagola t;
    t.Stavki(a);
    t.a.ZdruziStavkeBrezGlagola(true);
    EXPECT_EQ(t.a.steviloStavkov, 3) << a[0] << a[1];
  }
  // A clause continues past no full stop inside the sentence.
  Okolje o("mama kuha . teta .",
           {{{B("mama", {{1, "Somei"}}), B("kuha", {{2, "Gppste"}}), {".", {}, BESEDA_PIKA}, B("teta", {{3, "Sozei"}}),
              L(".")}}});
  PrAnaliza1 a(&o.z);
  DvaStavka(&a, &o, 3, 5);
  a.ZdruziStavkeBrezGlagola(true);
  EXPECT_EQ(a.steviloStavkov, 2);
}

TEST(AnalizirajPoved, AReferenceToAnEarlierClauseLeavesTheJoinsAfterIt) {
  // "ki plese ," refers to a part of "mama kuha ,": "teta ." still joins
  // "oce bere ,", after both; with the reference naming "oce bere ," it
  // does not, as the join would rewrite that clause.
  for (const auto& [sklic, stavkov] : std::vector<std::pair<std::string, int32_t>>{{"@0.0", 3}, {"@2.0", 4}}) {
    Okolje o("mama kuha , ki plese , oce bere , teta .",
             {{{B("mama", {{1, "Somei"}}), B("kuha", {{2, "Gppste"}}), L(","), B("ki", {{4, "Vd"}}),
                B("plese", {{5, "Gppste"}}), L(","), B("oce", {{6, "Somei"}}), B("bere", {{7, "Gppste"}}), L(","),
                B("teta", {{3, "Sozei"}}), L(".")}}});
    PrAnaliza1 a(&o.z);
    a.vhod = o.vhod.get();
    a.izhod = &o.izhod;
    a.prvaBeseda = 0;
    a.steviloBesed = 11;
    o.izhod.Kopiraj(*o.vhod, 0);
    o.izhod.steviloStavkov = 0;  // no output clause written before this sentence's
    a.steviloStavkov = 4;
    const int32_t meje[] = {0, 3, 6, 9, 11};
    for (int32_t k = 0; k < 4; ++k) a.stavki[k] = {meje[k], meje[k + 1], 0, 0, 0, 0, 0, 0, 0, 0};
    a.stavki[1].Analiza = o.izhod.DodajNiz(("*(-POV:(-STA:(-ODV:(" + sklic + ")),(0PVD:[4])))").c_str());
    a.stavki[3].Analiza = o.izhod.DodajNiz("/(-STC:(-OSB:[9]))");
    a.ZdruziStavkeBrezGlagola(false);
    EXPECT_EQ(a.steviloStavkov, stavkov) << sklic;
  }
}

TEST(AnalizirajPoved, AVerblessClauseJoinsAClauseWhoseReadingsCameTheOtherWay) {
  // "teta ," got its readings from the cross-clause step, "mama kuha ,"
  // leaves them to the clause disambiguation: the latter's live readings are
  // marked kept at the join, a removed one is not, and the joined clause
  // writes its readings the cross-clause step's way. The clause after, not
  // joined, is left as it was.
  BrezGlagola t;
  t.Stavki({"", "", ""}, {0, 1, 0});
  t.a.Branje(0, 0)->idOznake |= BRANJE_ODSTRANJENO;
  t.a.ZdruziStavkeBrezGlagola(false);
  ASSERT_EQ(t.a.steviloStavkov, 2);
  EXPECT_EQ(t.a.stavki[0].Konec, 5);
  EXPECT_EQ(t.a.stavki[0].NadomestnaAnaliza, 1);
  EXPECT_EQ(t.a.stavki[1].NadomestnaAnaliza, 0);
  EXPECT_EQ(t.a.Branje(0, 0)->idOznake & BRANJE_OHRANJENO, 0u);
  EXPECT_NE(t.a.Branje(1, 0)->idOznake & BRANJE_OHRANJENO, 0u);
  EXPECT_EQ(t.a.Branje(5, 0)->idOznake & BRANJE_OHRANJENO, 0u);
}

// A clock that moves on by 100 ms at every reading.
uint64_t casTesta = 0;
uint64_t UraTesta() { return casTesta += 100; }

TEST(AnalizirajPoved, ASentenceOverItsBudgetIsCheckedUnparsedAndTheTextGoesOn) {
  Okolje o("mama mama mama . mama mama mama .",
           {{Besede(3, "mama", "Somei")}, {Besede(3, "mama", "Somei")}});
  ASSERT_TRUE(o.vhod);
  SPodanimiDeli a(&o.z);
  a.ura = &UraTesta;
  a.casPovediMs = 150;  // the second poll of every sentence is past it
  a.deliTesta = {{0, 4, 10, "(-STAgxn:x)"}};
  EXPECT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(a.povediCezProracun, 2);
  EXPECT_EQ(o.izhod.steviloOdstavkov, 2);
  EXPECT_EQ(o.AnalizaPovedi(0), "");
  EXPECT_EQ(a.rokPovedi, 0u);

  // A generous budget parses both.
  SPodanimiDeli b(&o.z);
  b.ura = &UraTesta;
  b.casPovediMs = 1000000;
  b.deliTesta = a.deliTesta;
  PrPodatkiBesedila izhod;
  EXPECT_EQ(b.Analiziraj(o.t.c_str(), o.vhod.get(), &izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(b.povediCezProracun, 0);
  EXPECT_STREQ(izhod.VrniNiz(izhod.besediloOdstavka[0]), "(0)");
}

TEST(AnalizirajPoved, APassedRequestDeadlineSkipsTheParse) {
  Okolje o(Besedilo(3, "mama"), {{Besede(3, "mama", "Somei")}});
  ASSERT_TRUE(o.vhod);
  SPodanimiDeli a(&o.z);
  a.ura = &UraTesta;
  a.rokRazclenitve = 1;
  EXPECT_EQ(a.Analiziraj(o.t.c_str(), o.vhod.get(), &o.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(a.klicevZaporedij, 0);
  EXPECT_EQ(a.povediCezProracun, 1);
}

}  // namespace

namespace {

// A sentence of 170 tokens: clauses nested by "ki" and "da" after commas,
// with coordinated noun groups, over patterns that give every word a node.
struct DolgaPoved {
  testna::Zbirka z;
  std::string t;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrPodatkiBesedila izhod;
  PrAnaliza1* a = nullptr;
  int32_t rezultat = -2;

  DolgaPoved() {
    auto vzorec = [&](const char* opis, const char* element) {
      T_VNOSSEZNAMA v = {};
      std::strncpy(v.ime, opis, sizeof v.ime - 1);
      v.steviloElementov = 1;
      std::strncpy(v.elementi[0], element, sizeof v.elementi[0] - 1);
      v.idOznak[0] = -1;
      z.seznam.push_back(v);
    };
    vzorec("JED123--4--------------", "S?123???4");
    vzorec("PRS123---------o-------", "P??123");
    vzorec("GVE-2-1----------------", "Gpp?12");
    std::vector<testna::Zeton> zetoni;
    const std::vector<std::pair<const char*, const char*>> vzorecPovedi = {
        {"mama", "Sozei"}, {",", nullptr},   {"ki", "Vd"},       {"kuha", "Gppste"}, {"lepo", "Ppnset"},
        {"kosilo", "Sosed"}, {"in", "Vp"},  {"juho", "Sozet"}, {",", nullptr},    {"da", "Vd"}};
    while (zetoni.size() + 1 < 170) {
      const auto& b = vzorecPovedi[zetoni.size() % vzorecPovedi.size()];
      t += std::string(t.empty() ? "" : " ") + b.first;
      zetoni.push_back(b.second ? B(b.first, {{1, b.second}}) : L(b.first));
    }
    t += " .";
    zetoni.push_back(L("."));
    vhod = testna::Zgradi(z, t, {{zetoni}});
  }
  static plat::DWORD Nit(void* p) {
    auto* d = static_cast<DolgaPoved*>(p);
    d->rezultat = d->a->Analiziraj(d->t.c_str(), d->vhod.get(), &d->izhod, UINT32_MAX, 0);
    return 0;
  }
};

TEST(AnalizirajPoved, ALongSentenceEndsInItsBudgetOnASmallStackAndInFixedMemory) {
  DolgaPoved d;
  ASSERT_TRUE(d.vhod);
  ASSERT_EQ(d.vhod->steviloBesed, 170);
  // The areas as they are when the chart is done (they shrink after the
  // sentence).
  struct SMeritvijo : PrAnaliza1 {
    using PrAnaliza1::PrAnaliza1;
    int32_t PoveziSklice(int32_t, char*, int64_t, int32_t, const int32_t*, T_ALTERNATIVA_DELA*) override {
      clenov = cleni.kapaciteta;
      bajtov = nizi.kapaciteta;
      return 0;
    }
    int64_t clenov = -1, bajtov = -1;
  } a(&d.z);
  d.a = &a;
  // A stack of 1 MiB (an eighth of the service's) is enough: the parse keeps
  // its states and buffers on the heap.
  plat::HANDLE nit = plat::CreateThread(1u << 20, &DolgaPoved::Nit, &d, 0, nullptr);
  ASSERT_NE(nit, nullptr);
  ASSERT_EQ(plat::WaitForSingleObject(nit, 120000), 0u);
  plat::CloseHandle(nit);
  EXPECT_EQ(d.rezultat, 0);
  EXPECT_EQ(a.rokPovedi, 0u);
  // The words got their nodes, and the chart stayed within its first sizes.
  EXPECT_GE(a.steviloVozlisc, 80);  // nouns, adjectives and verbs: half the tokens
  EXPECT_LE(a.steviloVozlisc, meje::VOZLISC);
  EXPECT_GT(a.clenov, 0);
  EXPECT_LE(a.clenov, meje::CLENOV);
  EXPECT_LE(a.bajtov, meje::BAJTOV_CLENOV);
}

}  // namespace
