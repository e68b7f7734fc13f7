// The cross-clause step over a sentence of three clauses with hand-made
// parts: clause groups and join marks, the group texts and their part
// references, the readings of the alternatives, the relative, pronoun and
// possessive referents, the context pools, and the guards (cyclic and
// out-of-range part references, word indexes outside the sentence, a full
// work text, a cancelled run).
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

constexpr int64_t BREZ = std::numeric_limits<int64_t>::min();

// An evaluator whose score mode gives a fixed score and counts its calls.
class Ocenjevalnik : public PrOcenjevalnik {
 public:
  using PrOcenjevalnik::PrOcenjevalnik;
  int64_t OceniNiz(char*, const uint8_t**, int32_t*, uint16_t*, int32_t) override { return 0; }
  int32_t OceniKandidata(const char* niz, int64_t, T_STANJE_ANALIZE*, int32_t, int32_t, int32_t) override {
    ocenjeni.push_back(niz);
    return ocena;
  }
  int32_t RazsiriSklice(char*, const char*) override { return -1; }
  int32_t Ponastavi() override { return 0; }
  int32_t ocena = 0;
  std::vector<std::string> ocenjeni;
};

// "a b , c d ." cut into the clauses [0,2), [2,4) and [4,6); each word has
// two readings (reading indexes 2w and 2w + 1 of word w, w = 0, 1, 3, 4
// counted without the comma), the first with description id 0x1a, the
// second with 0x2b.
struct Poved {
  explicit Poved(int32_t koda = KODA_SL) : zbirka(koda) {
    const std::vector<testna::Branje> branja = {{1, "Somei", 1, {0x1a}}, {2, "Ggnste", 1, {0x2b}}};
    vhod = testna::Zgradi(zbirka, besedilo,
                          {testna::Poved{{B("a", branja), B("b", branja), L(","), B("c", branja), B("d", branja),
                                          L(".")}}});
    a = std::make_unique<PrAnaliza1>(&zbirka);
    EXPECT_TRUE(vhod && izhod.Vzpostavi() == 0);
    EXPECT_TRUE(a->deli.Zagotovi() && a->vozliscaDelov.Zagotovi() && a->enoteDelov.Zagotovi() &&
                a->besedilaDelov.Zagotovi() && a->vozlisca.Zagotovi());
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->izhod = &izhod;
    a->prvaBeseda = 0;
    a->steviloBesed = vhod->steviloBesed;
    a->casPovediMs = 0;
    ocenjevalnik = new Ocenjevalnik(a.get());
    a->ocenjevalnik = ocenjevalnik;
    const int32_t meje[][2] = {{0, 2}, {2, 4}, {4, 6}};
    for (const auto& m : meje) {
      T_STAVEK_POVEDI& s = a->stavki[a->steviloStavkov++];
      s = T_STAVEK_POVEDI{};
      s.Zacetek = m[0];
      s.Konec = m[1];
    }
    a->besedilaDelov[0] = 0;
    a->uporabljenoBesedilDelov = 1;
  }

  // A part over [zacetek, konec) with its text, in sorted position = its
  // creation number; its reading tables choose node `vozlisce` (-1 none)
  // for the unit of each position.
  int32_t Del(int32_t zacetek, int32_t konec, const std::string& t, int64_t ocena = 0, int32_t vozlisce = -1) {
    const int32_t i = a->steviloDelov++;
    T_DEL_POVEDI& d = a->deli[i];
    std::memset(&d, 0, sizeof d);
    d.Zacetek = d.ShranjeniZacetek = zacetek;
    d.Konec = konec;
    d.Ocena = ocena;
    d.Zaporedna = d.Indeks = static_cast<uint16_t>(i);
    d.Besedilo = a->uporabljenoBesedilDelov;
    std::memcpy(&a->besedilaDelov[d.Besedilo], t.c_str(), t.size() + 1);
    a->uporabljenoBesedilDelov += static_cast<int32_t>(t.size()) + 1;
    d.PrvaReferenca = a->steviloSklicevDelov;
    for (int32_t p = zacetek; p <= konec; ++p) {
      a->enoteDelov[a->steviloSklicevDelov] = p;
      a->vozliscaDelov[a->steviloSklicevDelov++] = vozlisce;
    }
    return i;
  }
  // A node at position p whose elements matched the given absolute reading
  // indexes (-1 literally), one word each.
  int32_t Vozlisce(int32_t p, std::vector<int32_t> branja) {
    T_VOZLISCE_ANALIZE& v = a->vozlisca[a->steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    v.Enota = p;
    v.SteviloElementov = v.SteviloBesed = static_cast<int16_t>(branja.size());
    for (size_t e = 0; e < branja.size(); ++e) v.Branja[e] = branja[e];
    return a->steviloVozlisc++;
  }
  // Part p's unit at position `polozaj` chooses node f.
  void IzberiVozlisce(int32_t p, int32_t polozaj, int32_t f) {
    const T_DEL_POVEDI& d = a->deli[p];
    a->vozliscaDelov[d.PrvaReferenca + polozaj - d.Zacetek] = f;
  }

  // Both modes as the driver runs them; an empty sequence is no sequence.
  int32_t Zazeni(std::vector<int32_t> zaporedje = {}, std::vector<int32_t> alternative = {}) {
    T_ALTERNATIVA_DELA alt[meje::ALTERNATIV];
    for (int32_t i = 0; i < meje::ALTERNATIV; ++i)
      alt[i] = {i < static_cast<int32_t>(alternative.size()) ? alternative[static_cast<size_t>(i)] : -1, 0};
    const int64_t ocena = zaporedje.empty() ? BREZ : 0;
    const auto dolzina = static_cast<int32_t>(zaporedje.size());
    zaporedje.resize(meje::NIVOJEV_ISKANJA);
    int32_t r = a->PoveziSklice(0, niz.data(), ocena, dolzina, zaporedje.data(), alt);
    if (r == 0) r = a->PoveziSklice(1, niz.data(), ocena, dolzina, zaporedje.data(), alt);
    return r;
  }
  std::string Analiza(int32_t k) const { return izhod.VrniNiz(a->stavki[k].Analiza); }
  std::string Zdruzitve() const {
    std::string s;
    for (int32_t k = 0; k < a->steviloStavkov; ++k) s += std::to_string(a->stavki[k].Zdruzitev) + " ";
    return s;
  }
  const TOznakaBesede& Branje(int32_t r) const { return vhod->oznake[r]; }
  bool Ohranjeno(int32_t r) const { return (Branje(r).idOznake & BRANJE_OHRANJENO) != 0; }

  std::string besedilo = "a b , c d .";
  testna::Zbirka zbirka;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrPodatkiBesedila izhod;
  std::unique_ptr<PrAnaliza1> a;
  Ocenjevalnik* ocenjevalnik = nullptr;  // owned by the analyser
  std::vector<char> niz = std::vector<char>(meje::DELOVNI_NIZ_SKLICEV, 0);
};

const std::string kStavek = "(-STAg----------------:";

// --- groups, join marks and group texts ---

TEST(PoveziSklice, SequencesGiveGroupTextsAndJoinMarks) {
  struct Primer {
    const char* ime;
    std::vector<std::pair<std::pair<int32_t, int32_t>, std::string>> deli;
    std::vector<int32_t> zaporedje;  // empty: no best sequence
    std::vector<std::string> analize;
    std::string zdruzitve;
  };
  const std::vector<Primer> primeri = {
      {"one part over the sentence", {{{0, 6}, "(-STAg:X)"}}, {0}, {"*(-POV:(-STAg:X))", "", ""}, "-1 1 1 "},
      {"two parts", {{{0, 2}, "(-STAg:X)"}, {{2, 6}, "(-STAg:Y)"}}, {0, 1},
       {"*(-POV:(-STAg:X))", "*(-POV:(-STAg:Y))", ""}, "-1 -1 1 "},
      // The nested clause forms a group of its own: the clause after it
      // continues the outer group after the interruption.
      {"nested part", {{{0, 6}, "(-STAg:(@1),Z)"}, {{2, 4}, "(-STAg:Y)"}}, {0},
       {"*(-POV:(-STAg:(@1.0),Z))", "*(-POV:(-STAg:Y))", "*(-POV:(-STAg:(@1.0),Z))"}, "-1 -1 2 "},
      // Without a sequence each clause start takes its longest part; the
      // others with its span are its alternatives in part order.
      {"no sequence", {{{0, 4}, "(-STAg:X)"}, {{0, 4}, "(-STAg:W)"}, {{0, 2}, "(-STAg:V)"}, {{4, 6}, "(-STAg:U)"}},
       {}, {"*(-POV:(-STAg:X))&(-POV:(-STAg:W))", "", "*(-POV:(-STAg:U))"}, "-1 1 -1 "},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    Poved v;
    for (const auto& d : p.deli) v.Del(d.first.first, d.first.second, d.second);
    ASSERT_EQ(v.Zazeni(p.zaporedje), 0);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(v.Analiza(k), p.analize[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(v.Zdruzitve(), p.zdruzitve);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(v.a->stavki[k].NadomestnaAnaliza, 1) << k;
  }
}

TEST(PoveziSklice, ClausesAfterTheSequenceKeepNoAnalysis) {
  Poved v;
  v.Del(0, 2, "(-STAg:X)");
  v.Del(4, 6, "(-STAg:Z)");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.Analiza(0), "*(-POV:(-STAg:X))");
  for (int32_t k : {1, 2}) {
    EXPECT_EQ(v.a->stavki[k].Analiza, 0) << k;
    EXPECT_EQ(v.a->stavki[k].NadomestnaAnaliza, 0) << k;
  }
}

TEST(PoveziSklice, EqualSpanGoesToTheHigherScoreThenTheEarlierPart) {
  Poved v;
  v.Del(0, 6, "(-STAg:X)", 5);
  v.Del(0, 6, "(-STAg:W)", 7);
  v.Del(0, 6, "(-STAg:V)", 7);
  ASSERT_EQ(v.Zazeni(), 0);
  EXPECT_EQ(v.Analiza(0), "*(-POV:(-STAg:W))&(-POV:(-STAg:X))&(-POV:(-STAg:V))");
}

TEST(PoveziSklice, ListedPartsAreAlternativesOfOneGroup) {
  Poved v;
  v.Del(0, 6, "(-STAg:(@1,2),(@2))");
  v.Del(2, 4, "(-STAg:Y)");
  v.Del(2, 4, "(-STAg:W)");
  ASSERT_EQ(v.Zazeni({0}), 0);
  // Part 2 keeps the group of the first list (and so does its clause) and
  // takes its index in the later list, where it starts the list.
  EXPECT_EQ(v.a->deli[1].Obdelan, 2);
  EXPECT_EQ(v.a->deli[2].Obdelan, 2);
  EXPECT_EQ(v.a->deli[1].IndeksVSkupini, 0);
  EXPECT_EQ(v.a->deli[2].IndeksVSkupini, 1);
  EXPECT_EQ(v.Zdruzitve(), "-1 -1 2 ");
  EXPECT_EQ(v.Analiza(0), "*(-POV:(-STAg:(@1.0,1.1),(@1.1)))");
  EXPECT_EQ(v.Analiza(1), "*(-POV:(-STAg:Y))&(-POV:(-STAg:W))");
  EXPECT_EQ(v.a->deli[1].SklicujociDel, 0);  // 0 also means "not set": part 0 named it
}

TEST(PoveziSklice, FinalGroupNumbersAreNotMarkedAgainButTakeTheListIndex) {
  Poved v;
  v.Del(0, 6, "(-STAg:(@1),(@2),(@3),(@4),(@5),(@6,5))");
  for (int i = 0; i < 4; ++i) v.Del(2, 4, "(-STAg:Y)");
  v.Del(4, 6, "(-STAg:Z)");
  v.Del(4, 6, "(-STAg:W)");
  ASSERT_EQ(v.Zazeni({0}), 0);
  // Parts of one span named in separate lists count on from the indexes
  // already given.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(v.a->deli[i].Obdelan, i + 1) << i;
    EXPECT_EQ(v.a->deli[i].IndeksVSkupini, i - 1) << i;
  }
  EXPECT_EQ(v.a->deli[6].Obdelan, 7);
  EXPECT_EQ(v.a->deli[6].IndeksVSkupini, 1);
  EXPECT_EQ(v.a->deli[5].Obdelan, 6);
  EXPECT_EQ(v.a->deli[5].IndeksVSkupini, 2);
}

TEST(PoveziSklice, RoleLettersAndInheritedLetter) {
  Poved v(KODA_EN);
  v.Del(0, 6, "(-STAg----p-----------:(-GOV:(@1)),(@2))");
  v.Del(2, 4, "(-STAg----e-----------:Y)");
  v.Del(4, 6, "(-STAg----j-----------:Z)");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.a->deli[1].VlogaSklica, 'o');
  EXPECT_EQ(v.a->deli[2].VlogaSklica, '-');
  EXPECT_EQ(v.a->deli[1].PodedovanaCrka, 'p');
  // Inside the quoted-speech node the named clause gets the role letter at
  // position 7 and, in English, the reported tense at position 10.
  EXPECT_EQ(v.Analiza(1), "*(-POV:(-STAg-o--p-----------:Y))");
  EXPECT_EQ(v.Analiza(2), "*(-POV:(-STAg----j-----------:Z))");
}

TEST(PoveziSklice, ModeZeroMarksWithoutText) {
  Poved v;
  v.Del(0, 6, "(-STAg:(-PR4:(-SFR:(-DSF:(-JED:(-SAMs:[0]))))))");
  const int32_t zaporedje[1] = {0};
  T_ALTERNATIVA_DELA alt[meje::ALTERNATIV];
  for (auto& x : alt) x = {-1, BREZ};
  ASSERT_EQ(v.a->PoveziSklice(0, v.niz.data(), 0, 1, zaporedje, alt), 0);
  EXPECT_STREQ(v.niz.data(), "*");
  EXPECT_EQ(v.a->stavki[0].Analiza, 0);
  EXPECT_EQ(v.a->stavki[0].NadomestnaAnaliza, 1);
  EXPECT_EQ(v.Zdruzitve(), "-1 1 1 ");
  EXPECT_EQ(v.a->kontekst1.stevilo, 0);
  EXPECT_EQ(v.izhod.dolzinaNizov, 1);
}

TEST(PoveziSklice, AlternativesAreBoundedAndTheListIsUsed) {
  {
    Poved v;
    for (int i = 0; i < 25; ++i) v.Del(0, 6, "(-STAg:" + std::to_string(i) + ")");
    ASSERT_EQ(v.Zazeni(), 0);
    const std::string t = v.Analiza(0);
    EXPECT_NE(t.find("(-STAg:19)"), std::string::npos);
    EXPECT_EQ(t.find("(-STAg:20)"), std::string::npos);
  }
  {
    // The list ranks the alternatives of the best single part: entries 1 to
    // 9 after it, in list order.
    Poved v;
    for (int i = 0; i < 12; ++i) v.Del(0, 6, "(-STAg:" + std::to_string(i) + ")");
    ASSERT_EQ(v.Zazeni({0}, {0, 11, 3, 5, 1, 2, 4, 6, 7, 8}), 0);
    EXPECT_EQ(v.Analiza(0),
              "*(-POV:(-STAg:0))&(-POV:(-STAg:11))&(-POV:(-STAg:3))&(-POV:(-STAg:5))&(-POV:(-STAg:1))&(-POV:(-"
              "STAg:2))&(-POV:(-STAg:4))&(-POV:(-STAg:6))&(-POV:(-STAg:7))&(-POV:(-STAg:8))");
  }
  {
    // The list belongs to the group of its best part: a nested group does
    // not take the sentence's alternatives.
    Poved v;
    v.Del(0, 6, "(-STAg:(@1))");
    v.Del(2, 4, "(-STAg:Y)");
    v.Del(0, 6, "(-STAg:W)");
    ASSERT_EQ(v.Zazeni({0}, {0, 2}), 0);
    EXPECT_EQ(v.Analiza(0), "*(-POV:(-STAg:(@1.0)))&(-POV:(-STAg:W))");
    EXPECT_EQ(v.Analiza(1), "*(-POV:(-STAg:Y))");
  }
}

// --- readings ---

TEST(PoveziSklice, PreferredReadingsAndKeptMarks) {
  for (int32_t nastavitev : {0, 1}) {
    SCOPED_TRACE(nastavitev);
    Poved v;
    v.zbirka.nastavitve_.moznostOznacevalnika = nastavitev;
    const int32_t p0 = v.Del(0, 6, "(-STAg:X)");
    const int32_t p1 = v.Del(0, 6, "(-STAg:W)");
    // Part 0 reads word 0 with its second reading and word 1 with its first
    // through a two-word node; part 1 word 3 with its second reading.
    v.IzberiVozlisce(p0, 0, v.Vozlisce(0, {1, 2}));
    v.IzberiVozlisce(p1, 3, v.Vozlisce(3, {5}));
    v.vhod->dodatniIdBesede[4] = 7;  // a word with a chosen description keeps its preferred reading
    ASSERT_EQ(v.Zazeni(), 0);
    EXPECT_EQ(v.vhod->rezervaBesede[0], 1);
    EXPECT_EQ(v.vhod->rezervaBesede[1], 0);
    EXPECT_EQ(v.vhod->rezervaBesede[3], 0);  // second alternative: no preferred reading
    EXPECT_TRUE(v.Ohranjeno(1));
    EXPECT_TRUE(v.Ohranjeno(2));
    EXPECT_FALSE(v.Ohranjeno(0));
    EXPECT_EQ(v.Ohranjeno(5), nastavitev == 0);
  }
}

TEST(PoveziSklice, ConnectivePartClearsKeptMarksAndIsNotWritten) {
  Poved v;
  v.Del(0, 6, "(-STAg:X)", 1);
  const int32_t vez = v.Del(0, 6, "(-STAdio-------------:)");
  v.a->deli[vez].Veznik = 1;
  v.vhod->oznake[4].idOznake |= BRANJE_OHRANJENO;
  v.vhod->oznake[5].idOznake |= BRANJE_OHRANJENO;
  ASSERT_EQ(v.Zazeni(), 0);
  EXPECT_FALSE(v.Ohranjeno(4));
  EXPECT_FALSE(v.Ohranjeno(5));
  EXPECT_EQ(v.Analiza(0), "*(-POV:(-STAg:X))");
}

TEST(PoveziSklice, ChosenDescriptionsFromIdGroups) {
  struct Primer {
    std::string skupina;
    int32_t rezultat;
    int32_t izbran3, izbran4;
  };
  const std::vector<Primer> primeri = {
      {"{5;1a}[3,4]", 0, 0x1a, 0x1a},   // both preferred readings hold 0x1a
      {"{5;2b}[3]", 0, 0, 0},           // not among the preferred reading's ids
      {"{5;1a}[3/4]", 0, 0, 0},         // an alternative group is passed over
      {"{5;0}[3]", 0, 0, 0},            // no description
      {"{5}[3]", 0, 0, 0},              // no ";"
      {"{5;1a}[1]", -1, 0, 0},          // before the part's first word
      {"{5;1a}[99]", -1, 0, 0},         // past the sentence
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.skupina);
    Poved v;
    v.Del(0, 2, "(-STAg:X)");
    v.Del(2, 6, "(-STAg:(-JED:" + p.skupina + "))");
    EXPECT_EQ(v.Zazeni({0, 1}), p.rezultat);
    EXPECT_EQ(v.vhod->dodatniIdBesede[3], p.izbran3);
    EXPECT_EQ(v.vhod->dodatniIdBesede[4], p.izbran4);
  }
}

// --- referents ---

// The antecedent "(-SFR:(-DSF:(-JED:(-SAMs:[1])),...))" of a relative clause
// that its modifier names.
const std::string kNanasajoci =
    "(-STAg----------------:(-PR4:(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[1])),(-PFR:(-DPF:(-ODV:(@1))))))))";

TEST(PoveziSklice, RelativeReferentCopiesTheAntecedent) {
  Poved v;
  v.ocenjevalnik->ocena = -2000;  // no pronoun referents from the context
  v.Del(0, 6, kNanasajoci);
  v.Del(2, 4, "(-STAr4----------------:(4SFR:(-DSF:(-JED:(-OSZ----:[3])))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  // The antecedent without the modifier that holds the reference (and the
  // comma before it), its words belonging to the other clause.
  EXPECT_EQ(v.Analiza(1),
            "*(-POV:(-STAr4----------------:(4SFR:(-DSF:(-JED:(-OSZ----:[3])"
            ",(-ORI:(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[/]))))))))))");
}

TEST(PoveziSklice, RelativeReferentLeavesOutTheRunAfterTheModifier) {
  Poved v;
  v.ocenjevalnik->ocena = -2000;
  v.Del(0, 6,
        "(-STAg----------------:(-PR4:(-SFR:(-DSF:(-JED:(-SAMs:[1])),(-XXX:(-PFR:(-DPF:(-ODV:(@1))))),(-CLE:[2]),"
        "(-CLE:[0]),(-JED:[1]))))");
  v.Del(2, 4, "(-STAr4----------------:(4SFR:(-DSF:(-JED:(-NOZ----:[3])))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_NE(v.Analiza(1).find("(-NOZ----:[3]),(-ORI:(-SFR:(-DSF:(-JED:(-SAMs:[/])),(-XXX))))"), std::string::npos)
      << v.Analiza(1);
}

TEST(PoveziSklice, RelativeReferentGuards) {
  struct Primer {
    const char* ime;
    std::string nanasajoci, odnosni;
  };
  const std::string odnosni = "(-STAr4----------------:(4SFR:(-DSF:(-JED:(-OSZ----:[3])))))";
  const std::vector<Primer> primeri = {
      {"no modifier", "(-STAg:(-PR4:(-SFR:(-DSF:(-JED:(-SAMs:[1])),(-XXX:(-DPF:(-ODV:(@1))))))))", odnosni},
      {"antecedent not deep enough", "(-STAg:(-SFR:(-PFR:(@1))))", odnosni},
      {"pronoun already explained", kNanasajoci,
       "(-STAr4----------------:(4SFR:(-DSF:(-JED:(-OSZ----:[3]),(-ORI:x)))))"},
      {"no pronoun", kNanasajoci, "(-STAr4----------------:(4SFR:(-DSF:(-JED:(-SAMs:[3])))))"},
      {"no role letter", kNanasajoci, "(-STAr"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    Poved v;
    v.ocenjevalnik->ocena = -2000;
    v.Del(0, 6, p.nanasajoci);
    v.Del(2, 4, p.odnosni);
    ASSERT_EQ(v.Zazeni({0}), 0);
    EXPECT_EQ(v.Analiza(1), "*(-POV:" + p.odnosni + ")");
  }
  {
    // A relative clause in the group of the sentence's first clause, and one
    // whose referring text is cut off.
    Poved v;
    v.ocenjevalnik->ocena = -2000;
    v.Del(0, 2, odnosni);
    v.Del(2, 6, "(-STAg:(@");
    v.a->deli[0].SklicujociDel = 1;
    v.Del(4, 6, kNanasajoci);
    v.a->deli[2].SklicujociDel = 1;
    ASSERT_EQ(v.Zazeni({0, 1}), 0);
    EXPECT_EQ(v.Analiza(0), "*(-POV:" + odnosni + ")");
  }
}

// A clause whose object is a noun phrase with a personal pronoun.
const std::string kZaimek = "(-STAg----------------:(-PR4:(-SFR:(-DSF:(-JED:(-OSZ----:[3]))))))";
const std::string kOpis = "(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[0]))))";

void Zapomni(PrKontekst& k, const char* kljuc, const std::string& t) {
  const int32_t c = PrAnaliza1::KljucKonteksta(kljuc);
  k.DodajOpis(&c, t.c_str());
  k.UveljaviUtezi();
}

// The clause with the referent inserted after its pronoun.
std::string Z(const std::string& nanosnik) {
  return "*(-POV:(-STAg----------------:(-PR4:(-SFR:(-DSF:(-JED:(-OSZ----:[3]),(-ORI:" + nanosnik + ")))))))";
}

TEST(PoveziSklice, PronounReferentIsKeptWhenTheClauseScoresWell) {
  Poved v;
  Zapomni(v.a->kontekst1, "PR4", kOpis);
  v.Del(0, 6, kZaimek);
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.Analiza(0), Z("(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[/]))))"));
  ASSERT_EQ(v.ocenjevalnik->ocenjeni.size(), 1u);
  EXPECT_NE(v.ocenjevalnik->ocenjeni[0].find(",(-ORI;(-SFR"), std::string::npos);
}

TEST(PoveziSklice, RejectedPronounReferentsLeaveTheClauseAsItWas) {
  Poved v;
  v.ocenjevalnik->ocena = -1001;
  Zapomni(v.a->kontekst1, "PR4", kOpis);
  Zapomni(v.a->kontekst1, "PR4", "(-SFR:(-DSF:(-JED:(-SAMs:{2;8}[1]))))");
  v.Del(0, 6, kZaimek);
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.Analiza(0), "*(-POV:" + kZaimek + ")");
  EXPECT_EQ(v.ocenjevalnik->ocenjeni.size(), 2u);
}

TEST(PoveziSklice, CandidateWithTheClausesHeadGroupIsPassedOver) {
  Poved v;
  Zapomni(v.a->kontekst1, "PR4", "(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[0]))))");
  v.Del(0, 6, "(-STAg----------------:(-OSB:(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[0])))),(-PR4:(-SFR:(-DSF:(-JED:("
              "-OSZ----:[3]))))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.Analiza(0).find("ORI"), std::string::npos);
  EXPECT_TRUE(v.ocenjevalnik->ocenjeni.empty());
}

TEST(PoveziSklice, ContextLearnsNounPhrasesAndPronounPhrasesWithoutCandidates) {
  Poved v;
  v.Del(0, 6, "(-STAg----------------:(-OSB:(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[0])))),(-PR4:(-SFR:(-DSF:(-JED:(-"
              "OSZ----:[3]))))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  // The noun phrase is stored under the subject key; the pronoun's phrase,
  // with no description to explain it, under the object key.
  PrKontekst& k = v.a->kontekst1;
  ASSERT_EQ(k.stevilo, 2);
  EXPECT_STREQ(k.nizi + k.odmiki[0], "(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[0]))))");
  EXPECT_EQ(k.kljuci[0], PrAnaliza1::KljucKonteksta("OSB"));
  EXPECT_EQ(k.kljuci[1], PrAnaliza1::KljucKonteksta("PR4"));
  EXPECT_GT(k.utezi[0], 0);  // applied when the group's text was stored
}

TEST(PoveziSklice, QuotedSentenceUsesTheSecondContext) {
  Poved v;
  Zapomni(v.a->kontekst2, "OSB", kOpis);
  v.a->zastaviceStavka = ODSTAVEK_V_NAREKOVAJU | ODSTAVEK_ODPRE_NAREKOVAJ;
  v.Del(0, 6, "(-STCg:(-OSB:(-SFR:(-DSF:(-JED:(-SAMs:{3;7}[0]))))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.a->kontekst1.stevilo, 0);
  ASSERT_EQ(v.a->kontekst2.stevilo, 1);  // emptied first, then the subject of the clause
  EXPECT_STREQ(v.a->kontekst2.nizi + v.a->kontekst2.odmiki[0], "(-SFR:(-DSF:(-JED:(-SAMs:{3;7}[0]))))");
}

TEST(PoveziSklice, PossessiveReferent) {
  Poved v;
  v.zbirka.DodajOpis(0x1f, 0).povezan = 500;
  v.zbirka.posebniIdji[66] = 500;
  Zapomni(v.a->kontekst1, "PDj", "(-PDOj:(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[0])))))");
  v.Del(0, 6, "(-STAg----------------:(-PDOj:(-PRF:(-PRSo:{2;1f}[3]))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.Analiza(0),
            "*(-POV:(-STAg----------------:(-PDOj:(-PRF:(-PRSo:{2;1f}[3])"
            ",(-ORI:(-PDOj:(-SFR:(-DSF:(-JED:(-SAMs:{1;9}[/]))))))))))");
  // Without a possessive description id the node itself is remembered.
  Poved w;
  w.Del(0, 6, "(-STAg----------------:(-PDOj:(-PRF:(-PRSo:{2;1e}[3]))))");
  ASSERT_EQ(w.Zazeni({0}), 0);
  ASSERT_GE(w.a->kontekst1.stevilo, 1);
  EXPECT_EQ(w.a->kontekst1.kljuci[0], PrAnaliza1::KljucKonteksta("PDj"));
}

TEST(PoveziSklice, PossessiveReferentOfTheOtherGenderTakesRelatedIds) {
  Poved v;
  v.zbirka.DodajOpis(0x1f, 0).povezan = 500;
  v.zbirka.posebniIdji[65] = 500;
  v.zbirka.DodajSorodnega(0x21, 17, 0x4c);
  Zapomni(v.a->kontekst1, "PDa", "(-PDOj:(-PFR:(-PRE:{1;21}[0])))");
  v.Del(0, 6, "(-STAg----------------:(-PDOa:(-PRF:(-PRSo:{2;1f}[3]))))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_NE(v.Analiza(0).find("[3]),(-ORI:(-PDOa:(-PFR:(-PRE:{1;4c}[/]))))"), std::string::npos) << v.Analiza(0);
}

// --- guards ---

TEST(PoveziSklice, CyclicAndOutOfRangeReferencesEnd) {
  Poved v;
  v.Del(0, 6, "(-STAg:(@1),(@0),(@999),(@70000))");
  v.Del(2, 4, "(-STAg:(@0),(@1))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.a->globinaSkupin, 0);
  EXPECT_EQ(v.a->deli[0].Obdelan, 1);
  EXPECT_EQ(v.a->deli[1].Obdelan, 2);
  // A number that names no part stays as written.
  EXPECT_EQ(v.Analiza(0), "*(-POV:(-STAg:(@1.0),(@0.0),(@999),(@70000)))");
}

TEST(PoveziSklice, LongChainOfReferencesIsBounded) {
  Poved v;
  for (int i = 0; i < 200; ++i) v.Del(0, 6, "(-STAg:(@" + std::to_string(i + 1) + "," + std::to_string(i + 1) + "))");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.a->globinaSkupin, 0);
  EXPECT_LE(v.a->obiskovSkupin, PrAnaliza1::OBISKOV_SKUPIN);
}

TEST(PoveziSklice, PartThatDoesNotFitTheWorkTextIsNotWritten) {
  Poved v;
  v.Del(0, 6, "(-STAg:" + std::string(meje::DELOVNI_NIZ_SKLICEV - 100, 'x') + ")");
  ASSERT_EQ(v.Zazeni({0}), 0);
  EXPECT_EQ(v.a->stavki[0].Analiza, 0);
  EXPECT_EQ(v.a->stavki[0].NadomestnaAnaliza, 1);
}

TEST(PoveziSklice, ReferencesThatGrowTheTextStayInsideTheWorkText) {
  Poved v;
  v.Del(2, 4, "(-STAg:Y)");
  std::string t = "(-STAg:";
  // Each "0" becomes "1.0": the text fits before its references are
  // rewritten, not after.
  while (t.size() < meje::DELOVNI_NIZ_SKLICEV * 3 / 4) t += "(@0,0,0,0,0,0,0,0,0,0)";
  v.Del(0, 6, t + ")");
  ASSERT_EQ(v.Zazeni({1}), 0);
  EXPECT_EQ(v.a->stavki[0].Analiza, 0);  // the rewritten text would not fit
}

// Texts built from the notation's own pieces, cut and joined at random:
// the step must never read or write outside its texts and tables.
TEST(PoveziSklice, ArbitraryPartTextsAreHandledSafely) {
  const std::vector<std::string> kosi = {"(-STAr4--:", "(-STAg----p-:", "(4SFR:", "(-SFR:", "(-DSF:", "(-JED:",
                                         "(-OSZ----:", "(-SAMs:", "(-PFR:", "(-ODVp:", "(-GOV:", "(-PDOj:",
                                         "(-PRF:(-PRSo:{2;1f}", "(-ORI:", "(*SFR:", "(-PR4:", "(-OSB:", "(@",
                                         "1", "0", "2,", "99", "{5;1a}", "[3]", "[0,4]", "[/]", "[", ")", "))", ",",
                                         ";", "}", "(-PRE:{1;21}"};
  uint32_t seme = 12345;
  auto nakljucno = [&seme](uint32_t n) {
    seme = seme * 1103515245u + 12345u;
    return (seme >> 16) % n;
  };
  for (int poskus = 0; poskus < 200; ++poskus) {
    Poved v(poskus % 2 ? KODA_EN : KODA_SL);
    v.zbirka.DodajOpis(0x1f, 0).povezan = 500;
    v.zbirka.posebniIdji[66] = 500;
    Zapomni(v.a->kontekst1, "PR4", kOpis);
    Zapomni(v.a->kontekst1, "PDj", "(-PDOa:(-PFR:(-PRE:{1;21}[0])))");
    const int32_t meje[][2] = {{0, 6}, {2, 4}, {0, 2}, {4, 6}, {2, 6}};
    for (const auto& m : meje) {
      std::string t;
      for (uint32_t k = 0, n = 1 + nakljucno(25); k < n; ++k) t += kosi[nakljucno(static_cast<uint32_t>(kosi.size()))];
      v.Del(m[0], m[1], t);
      v.a->deli[v.a->steviloDelov - 1].SklicujociDel = static_cast<int32_t>(nakljucno(5));
    }
    v.ocenjevalnik->ocena = nakljucno(2) ? 0 : -5000;
    const int32_t r = nakljucno(2) ? v.Zazeni() : v.Zazeni({0, 3});
    EXPECT_TRUE(r == 0 || r == -1);
    EXPECT_EQ(v.a->globinaSkupin, 0);
  }
}

TEST(PoveziSklice, CancelledRunAndMissingOutput) {
  {
    Poved v;
    v.Del(0, 6, "(-STAg:X)");
    v.a->prekinjeno = 1;
    EXPECT_EQ(v.Zazeni({0}), -1);
  }
  {
    Poved v;
    v.Del(0, 6, "(-STAg:X)");
    v.a->izhod = nullptr;
    EXPECT_EQ(v.Zazeni({0}), -1);
    EXPECT_LT(v.a->stavki[0].Analiza, 0);
  }
}

}  // namespace
