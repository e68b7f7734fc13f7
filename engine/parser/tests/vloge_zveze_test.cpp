// Noun-phrase roles of the extension of a clause candidate: which roles a
// complete noun-like constituent takes (one continuation per role, recorded
// by a stand-in for the clause-sequence step), in both lists, with the
// subject's coordination variants, the second object, the pronoun subject's
// wrapper, the vocative's codes and references, and the string's limit.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/rodilniski_osebek.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;

class Opazovalec : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  struct Nadaljevanje {
    std::string niz;
    T_STANJE_ANALIZE s;
  };
  int32_t PoveziStavke(int32_t, int32_t, T_STANJE_ANALIZE* k) override {
    nadaljevanja.push_back({std::string(k->Niz, k->Dolzina), *k});
    return 0;
  }
  int32_t VrniParameterJezika(int32_t koda) override {
    auto it = parametri.find(koda);
    return it == parametri.end() ? 0 : it->second;
  }
  std::vector<Nadaljevanje> nadaljevanja;
  std::map<int32_t, int32_t> parametri = {{13, 1}};
};

constexpr char kZacetek[] = "(0GGL:x)";
std::string Z(const std::string& s) { return std::string(kZacetek) + "," + s; }

// Conjuncts with their features (as the group-feature reader gives them):
// a masculine person "tem--ndie", feminine non-persons "tez--nnie" and
// plural "tmz--nnim".
constexpr int32_t kOseba = 0x10, kStvar = 0x20;
const char kIme[] = "(-DSF:(-JED:(-SAMe:{1;10}[0]<Simei>)))";
const char kStvarZ[] = "(-DSF:(-JED:(-SAMe:{2;20}[2]<Sozei--n>)))";
const char kStvariZ[] = "(-DSF:(-JED:(-SAMm:{3;20}[2]<Sozmi--n>)))";
const char kAli[] = ",(-VEZna-:[1]<Vp>),";

class VlogeZveze : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(a.cleni.Zagotovi() && a.nizi.Zagotovi() && a.vozlisca.Zagotovi());
    z.opisi[kOseba].besedilo = "{oseba:1:x}";
    z.opisi[kOseba].zastavice = 0x10;
    z.opisi[kStvar].besedilo = "{stvar:2:x}";
    z.opisi[kStvar].zastavice = 0x20;
    a.nizi[0] = 0;
    a.steviloClenov = 1;
    a.uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
    // Words the predicative looks at.
    tekst = "kaj strah what there hisa ";
    vhod = testna::Zgradi(z, tekst, {testna::Poved{{B("kaj"), B("strah"), B("what"), B("there"), B("hisa")}}});
    ASSERT_TRUE(vhod != nullptr);
    a.besedilo = tekst.c_str();
    a.vhod = vhod.get();
    a.prvaBeseda = 0;
    a.steviloBesed = vhod->steviloBesed;
    a.steviloVozlisc = 0;
    a.prekoracitev = 0;
    for (int32_t p = 0; p < vhod->steviloBesed; ++p) {
      T_VOZLISCE_ANALIZE& v = a.vozlisca[a.steviloVozlisc++];
      v = T_VOZLISCE_ANALIZE{};
      v.Enota = p;
      v.SteviloBesed = 1;
    }
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    k.Okvir1 = &okvirji[0];
    k.Okvir2 = &okvirji[1];
    k.Okvir3 = &okvirji[2];
    std::memcpy(niz, kZacetek, sizeof kZacetek - 1);
    k.Dolzina = sizeof kZacetek - 1;
  }

  // The text with every "<Tag>" replaced by the tag's hexadecimal id.
  std::string ZOznakami(const std::string& t) {
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
      r += t[i];
      if (t[i] != '<' || i + 1 >= t.size() || !std::isupper(static_cast<unsigned char>(t[i + 1]))) continue;
      const size_t konec = t.find('>', i);
      char hex[16];
      std::snprintf(hex, sizeof hex, "%x", z.Oznaka(t.substr(i + 1, konec - i - 1)));
      r += hex;
      i = konec - 1;
    }
    return r;
  }

  // A stored constituent: by default a complete noun group, masculine
  // singular nominative.
  int32_t Clen(const std::string& besedilo, const std::function<void(T_CLEN_ANALIZE&)>& nastavi = {}) {
    const int32_t n = a.steviloClenov++;
    T_CLEN_ANALIZE& c = a.cleni[n];
    std::memset(&c, 0, sizeof c);
    c.ZastaviceZakljucka = 0x01;
    c.ZastaviceBesede = 0x2;
    std::memcpy(c.Crke1, "mei", 3);
    c.OdmikNiza = a.uporabljenoNizov;
    std::memcpy(&a.nizi[a.uporabljenoNizov], besedilo.c_str(), besedilo.size() + 1);
    a.uporabljenoNizov += static_cast<int32_t>(besedilo.size()) + 1;
    if (nastavi) nastavi(c);
    return n;
  }

  int32_t Vloge(int32_t clen, int32_t drugi = 0, int32_t vozlisce = -1) {
    return a.VlogeSamostalniskeZveze(3, &k, clen, vozlisce, 7, drugi);
  }
  std::vector<std::string> Nizi() const {
    std::vector<std::string> v;
    for (const auto& n : a.nadaljevanja) v.push_back(n.niz);
    return v;
  }
  const T_STANJE_ANALIZE& Zadnje() const { return a.nadaljevanja.back().s; }

  testna::Zbirka z;
  Opazovalec a{&z};
  std::string tekst;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  T_STANJE_ANALIZE k;
  char niz[meje::NIZ_STANJA + 1] = {};
  T_VEZAVEGESLA okvirji[3] = {};
};

void Crke(T_CLEN_ANALIZE& c, const char* crke) { std::memcpy(c.Crke1, crke, std::strlen(crke)); }

struct Primer {
  const char* ime;
  const char* crke;  // the constituent's first letters
  std::function<void(T_STANJE_ANALIZE&, T_CLEN_ANALIZE&, Opazovalec&)> priprava;
  std::vector<std::string> vloge;  // heads of the continuations, in order
  int32_t drugi = 0;
};

TEST_F(VlogeZveze, EachRoleTakesOrRefusesTheGroup) {
  using S = T_STANJE_ANALIZE;
  using C = T_CLEN_ANALIZE;
  using A = Opazovalec;
  const auto nic = [](S&, C&, A&) {};
  const Primer primeri[] = {
      // The nominative: subject, predicative, vocative (person letter "t").
      {"nominative", "meit", nic, {"(-OSB:", "(-PR1:", "(-ZVA:"}},
      {"nominative without a person letter", "mei", nic, {"(-OSB:", "(-PR1:"}},
      {"after a subject", "meit", [](S& s, C&, A&) { s.Osebek = 1; }, {"(-PR1:"}},
      {"impersonal clause", "mei", [](S& s, C&, A&) { s.Lastnosti = 0x400; }, {"(-PR1:"}},
      {"after a blocking code", "mei", [](S& s, C&, A&) { s.Pricakovanje = 5; }, {}},
      {"predicative excluded by the valency", "mei", [](S& s, C&, A&) { s.Dovoljeno = 0x1; }, {"(-OSB:"}},
      {"predicative after a predicative", "mei", [](S& s, C&, A&) { s.Lastnosti = 0x1; }, {"(-OSB:"}},
      {"a dual group after a verb that is not dual", "mei--d",
       [](S& s, C&, A&) { s.VrstaGlagola = 1; s.Opis1[1] = 'e'; }, {"(-OSB:"}},
      {"a pronoun group is no predicative", "meiP", [](S& s, C&, A&) { s.Osebek = 1; }, {}},
      {"question-marked: no vocative", "meit", [](S&, C& c, A&) { c.Oznaka = '*'; }, {"(-OSB:", "(-PR1:"}},
      {"vocative of a noun", "meid", nic, {"(-OSB:", "(-PR1:"}},
      {"vocative after members", "meit", [](S& s, C&, A&) { s.SteviloDelov = 1; }, {"(-OSB:", "(-PR1:"}},
      // A verb form (GVE) takes only a personal-pronoun subject.
      {"vocative after a verb", "meit", [](S& s, C&, A&) { s.SteviloDelov = 1; s.Glagol = 1; },
       {"(-PR1:", "(-ZVA:"}},
      // Inside the automaton the subject waits, and a state that refuses
      // the predicative ends the whole extension.
      {"state without a predicative", "me-", [](S& s, C&, A&) { s.StanjeAvtomata = avtomat::ZACETNO; }, {}},
      {"object state", "me-", [](S& s, C&, A&) { s.StanjeAvtomata = 3; },
       {"(-PR1:", "(-PR2:", "(-PR3:"}},
      // Objects by case; a genitive is also the subject of a negated "biti",
      // which the final clause check tells.
      {"genitive", "mer", nic, {"(-OSB:", "(-PR2:"}},
      {"genitive after a subject", "mer", [](S& s, C&, A&) { s.Osebek = 1; }, {"(-PR2:"}},
      {"genitive after a genitive", "mer", [](S& s, C&, A&) { s.Lastnosti = 0x2; }, {"(-OSB:"}},
      {"second genitive of a complement", "mer", [](S& s, C&, A&) { s.Lastnosti = 0x2; s.Dopolnilo1 = 'n'; },
       {"(-OSB:", "(-PR2:"}},
      {"genitive the valency excludes", "mer", [](S& s, C&, A&) { s.Dovoljeno = 0xA; }, {"(-OSB:"}},
      {"a predicative after an object ends", "me-", [](S& s, C&, A&) { s.Lastnosti = 0x8; }, {"(-OSB:"}},
      {"a genitive of a participle ends", "me-",
       [](S& s, C&, A&) { s.Osebek = 1; s.Dovoljeno = 0x3; s.Deleznik = 2; }, {}},
      {"genitive in a relative clause", "mer", [](S& s, C&, A&) { s.Lastnosti = 0x20; }, {"(-OSB:"}},
      {"dative", "med", nic, {"(-PR3:"}},
      {"dative twice", "med", [](S& s, C&, A&) { s.Lastnosti = 0x4; }, {}},
      {"accusative", "met", nic, {"(-PR4:"}},
      {"accusative the valency excludes", "met", [](S& s, C&, A&) { s.Dovoljeno = 0x8; }, {}},
      {"second accusative", "met", [](S& s, C&, A&) { s.Lastnosti = 0x8; }, {"(-PR4:"}},
      {"no second accusative", "met", [](S& s, C&, A&) { s.Lastnosti = 0x8; s.Dovoljeno = 0x100; }, {}},
      {"accusative must be a pronoun", "met", [](S& s, C&, A&) { s.Dovoljeno = 0x400; }, {}},
      {"accusative must agree with the objects", "met", [](S& s, C&, A&) { s.Opis3[0] = 'z'; }, {}},
      {"instrumental", "meo", nic, {}},
      {"unknown case", "me-", nic, {"(-OSB:", "(-PR1:", "(-PR2:", "(-PR3:", "(-PR4:"}},
      // A genitive standing in for a nominative (feature 0x100).
      {"genitive for a nominative", "mer", [](S& s, C&, A&) { s.Lastnosti = 0x100; },
       {"(-OSB:", "(-PR1:", "(-PR4:"}},
      // A second object of the same case as the closing mark.
      {"second object", "met", [](S& s, C& c, A&) { s.OznakaZaprtja = 't'; c.ZastaviceBesede = 0x1002; },
       {"(*PR4:", "(-PR4:"}},
      {"second object of another case", "mer",
       [](S& s, C& c, A&) { s.OznakaZaprtja = 't'; c.ZastaviceBesede = 0x1002; }, {"(-OSB:", "(-PR2:"}},
      {"second object not first", "met", [](S& s, C&, A&) { s.OznakaZaprtja = 't'; }, {"(-PR4:"}},
      {"second object feminine", "zet",
       [](S& s, C& c, A&) { s.OznakaZaprtja = 't'; c.ZastaviceBesede = 0x1002; }, {"(-PR4:"}},
      // A pending second object goes straight to the objects.
      {"pending genitive", "mer", [](S& s, C&, A&) { s.Lastnosti = 0x100; }, {"(-PR2:", "(-PR4:"}, 1},
      {"pending nominative", "mei", nic, {"(-OSB:", "(-PR1:"}, 1},
      // The other list.
      {"other list: nothing after a complement N", "met",
       [](S& s, C&, A& a) { a.parametri.erase(13); s.Dopolnilo1 = 'N'; s.VrstaGlagola = 1; }, {}},
      {"other list: subject and predicative", "mei",
       [](S& s, C&, A& a) { a.parametri.erase(13); s.VrstaGlagola = 0x81; }, {"(-OSB:", "(-PR1:"}},
      {"other list: a clause of insertions ends", "mei",
       [](S& s, C&, A& a) {
         a.parametri.erase(13);
         s.VrstaGlagola = 0x81;
         s.SteviloDelov = s.SteviloVstavkov = 2;
       },
       {}},
      {"other list: vocative", "meit", [](S&, C&, A& a) { a.parametri.erase(13); }, {"(-OSB:", "(-ZVA:"}},
      {"other list: objects", "met", [](S& s, C&, A& a) { a.parametri.erase(13); s.VrstaGlagola = 1; },
       {"(-PRI:", "(-PRD:"}},
      {"other list: objects without a verb", "met", [](S&, C&, A& a) { a.parametri.erase(13); }, {}},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    a.nadaljevanja.clear();
    a.parametri = {{13, 1}};
    const int32_t n = Clen("(-SFR:x)", [&](T_CLEN_ANALIZE& c) { Crke(c, p.crke); });
    p.priprava(k, a.cleni[n], a);
    EXPECT_EQ(Vloge(n, p.drugi), 0);
    std::vector<std::string> pricakovano;
    for (const std::string& h : p.vloge) pricakovano.push_back(Z(h + "(-SFR:x))"));
    EXPECT_EQ(Nizi(), pricakovano);
  }
}

TEST_F(VlogeZveze, FieldsEachRoleLeaves) {
  const int32_t n = Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { Crke(c, "me-t"); });
  EXPECT_EQ(Vloge(n), 0);
  ASSERT_EQ(a.nadaljevanja.size(), 6u);
  const auto& v = a.nadaljevanja;
  // Subject: counted, kind 1, an unknown case costs.
  EXPECT_EQ(v[0].s.Osebek, 1);
  EXPECT_EQ(v[0].s.SteviloDelov, 1);
  EXPECT_EQ(v[0].s.Ocena, -10000000);
  // Predicative.
  EXPECT_EQ(v[1].s.Lastnosti, 0x100001u);
  // Vocative: no verb yet, so the clause expects one.
  EXPECT_EQ(v[2].s.Lastnosti & 0x1000, 0x1000u);
  EXPECT_EQ(v[2].s.Pricakovanje, 4);
  // Objects.
  EXPECT_EQ(v[3].s.Lastnosti & 0x2, 0x2u);
  EXPECT_EQ(v[3].s.PrviClen, 1);
  EXPECT_EQ(v[4].s.Lastnosti & 0x4, 0x4u);
  EXPECT_EQ(v[5].s.Lastnosti & 0x8, 0x8u);
  // The candidate itself is not changed.
  EXPECT_EQ(k.SteviloDelov, 0);
  EXPECT_EQ(k.Lastnosti, 0u);
}

// A genitive subject carries its bit for the final clause check and agrees
// as a third person singular neuter, whatever its noun is: a predicate in
// the plural refuses it.
TEST_F(VlogeZveze, GenitiveSubjectAgreesAsNeuterSingular) {
  const int32_t n = Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { Crke(c, "mmr"); });
  Vloge(n);
  ASSERT_EQ(Nizi().size(), 2u);
  const T_STANJE_ANALIZE& s = a.nadaljevanja[0].s;
  EXPECT_EQ(s.Lastnosti & RODILNISKI_OSEBEK, RODILNISKI_OSEBEK);
  EXPECT_EQ(std::string(s.Opis2, 4), "seit");
  SetUp();
  a.nadaljevanja.clear();
  k.Opis1[1] = 'm';
  Vloge(Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { Crke(c, "mmr"); }));
  EXPECT_EQ(Nizi(), std::vector<std::string>{Z("(-PR2:(-SFR:x))")});
}

TEST_F(VlogeZveze, SecondObjectIsNotCounted) {
  k.OznakaZaprtja = 't';
  k.SteviloDelov = 2;
  k.Lastnosti = 0x100;
  const int32_t n = Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) {
    Crke(c, "met");
    c.ZastaviceBesede = 0x1002;
  });
  Vloge(n);
  ASSERT_FALSE(a.nadaljevanja.empty());
  EXPECT_EQ(a.nadaljevanja[0].s.OznakaZaprtja, '*');
  EXPECT_EQ(a.nadaljevanja[0].s.SteviloDelov, 2);
  EXPECT_EQ(a.nadaljevanja[0].s.Lastnosti & 0x100, 0u);
}

TEST_F(VlogeZveze, PendingSecondObjectMarksItsCase) {
  const int32_t n = Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { Crke(c, "me-"); });
  Vloge(n, 1);
  ASSERT_EQ(a.nadaljevanja.size(), 5u);
  std::string oznake;
  for (const auto& c : a.nadaljevanja) oznake += c.s.OznakaZaprtja ? static_cast<char>(c.s.OznakaZaprtja) : '-';
  EXPECT_EQ(oznake, "--rdt");  // subject, predicative, then the objects
}

TEST_F(VlogeZveze, RelativePronounGroupsStayOutsideTheAutomaton) {
  const auto prz = [](const char* crke) {
    return [crke](T_CLEN_ANALIZE& c) {
      Crke(c, crke);
      c.Razred = 1;
    };
  };
  // As subject: the clause takes the relative conjunction's mark.
  Vloge(Clen("(-SFR:(-PRZ:x)", prz("mei")));
  ASSERT_EQ(a.nadaljevanja.size(), 2u);
  EXPECT_EQ(a.nadaljevanja[0].s.Veznik, 'x');
  // As object it also costs a little.
  a.nadaljevanja.clear();
  Vloge(Clen("(-SFR:(-PRZ:x)", prz("met")));
  ASSERT_EQ(a.nadaljevanja.size(), 1u);
  EXPECT_EQ(a.nadaljevanja[0].s.Veznik, 'x');
  EXPECT_EQ(a.nadaljevanja[0].s.Ocena, -10000);
  // Inside the automaton the subject ends the extension, so not even the
  // predicative, which the state allows, is tried.
  a.nadaljevanja.clear();
  k.StanjeAvtomata = 3;
  Vloge(Clen("(-SFR:(-PRZ:x)", prz("mei")));
  EXPECT_TRUE(a.nadaljevanja.empty());
  Vloge(Clen("(-SFR:x)"));
  EXPECT_EQ(Nizi(), std::vector<std::string>{Z("(-PR1:(-SFR:x))")});
}

TEST_F(VlogeZveze, APronounSubjectIsWrappedAsAHead) {
  const std::string oseba = ZOznakami(std::string("(-SFR:") + kIme + ")");
  const int32_t n = Clen(oseba, [](T_CLEN_ANALIZE& c) {
    Crke(c, "meiP");
  });
  Vloge(n);
  ASSERT_EQ(a.nadaljevanja.size(), 1u);
  EXPECT_EQ(a.nadaljevanja[0].niz, Z("(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[])),(-LOCwv:[])," + oseba + ")))"));
  EXPECT_EQ(a.nadaljevanja[0].s.Ocena, -20000000);
  // A group of non-persons cannot stand for a pronoun: nothing at all.
  a.nadaljevanja.clear();
  const int32_t stvar = Clen(ZOznakami(std::string("(-SFR:") + kStvarZ + ")"), [](T_CLEN_ANALIZE& c) {
    Crke(c, "zeiD");
  });
  Vloge(stvar);
  EXPECT_TRUE(a.nadaljevanja.empty());
}

TEST_F(VlogeZveze, TheSubjectOfACoordinationAgreesWithAConjunct) {
  struct Varianta {
    const char* ime;
    const char* drugi;  // the second conjunct
    uint8_t vrstaGlagola;
    std::vector<uint8_t> nacini;  // NacinUjemanja of each continuation
    std::vector<int64_t> ocene;
  };
  const Varianta primeri[] = {
      // Without a finite verb the last conjunct decides: it matches.
      {"last conjunct matches", kStvariZ, 0, {'h'}, {0}},
      // With a finite verb the first decides and does not match: the plain
      // subject costs, and each conjunct gives a variant.
      {"two variants", kStvariZ, 1, {'a', 'e', 'd'}, {-10000, 0, 0}},
      // Without a finite verb, and a last conjunct that does not match.
      {"two variants without a verb", kStvarZ, 0, {'a', 'b', 'y'}, {-10000, -10000, 0}},
  };
  for (const Varianta& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    const std::string t = ZOznakami(std::string("(-SFR:") + kIme + kAli + p.drugi + ")");
    const int32_t n = Clen(t, [](T_CLEN_ANALIZE& c) { Crke(c, "zmit"); });
    k.VrstaGlagola = p.vrstaGlagola;
    a.nadaljevanja.clear();
    a.parametri[13] = 1;
    k.Dovoljeno = 0x1;      // no predicative
    k.Lastnosti = 0x1000;   // no vocative
    Vloge(n);
    std::vector<uint8_t> nacini;
    std::vector<int64_t> ocene;
    for (const auto& c : a.nadaljevanja) {
      nacini.push_back(c.s.NacinUjemanja);
      ocene.push_back(c.s.Ocena);
    }
    EXPECT_EQ(nacini, p.nacini);
    EXPECT_EQ(ocene, p.ocene);
  }
  // Conjuncts that agree give one variant.
  SetUp();
  a.nadaljevanja.clear();
  const std::string t = ZOznakami(std::string("(-SFR:") + kStvarZ + kAli + kStvarZ + ")");
  k.VrstaGlagola = 1;
  k.Dovoljeno = 0x1;
  k.Lastnosti = 0x1000;
  Vloge(Clen(t, [](T_CLEN_ANALIZE& c) { Crke(c, "zmit"); }));
  ASSERT_EQ(a.nadaljevanja.size(), 2u);
  EXPECT_EQ(a.nadaljevanja[1].s.NacinUjemanja, 'g');
  EXPECT_EQ(std::string(a.nadaljevanja[1].s.Opis1, 4), "zei" + std::string(1, 't'));
}

TEST_F(VlogeZveze, PredicativePronouns) {
  struct P {
    const char* ime;
    int32_t beseda, koda;
    uint8_t oznaka;
    int64_t ocena;
    uint32_t lastnosti;
  };
  const P primeri[] = {
      {"kaj", 0, KODA_SL, 0, 0, 0x8000},
      {"kaj asked", 0, KODA_SL, '*', 200100, 0x8000},
      {"strah asked", 1, KODA_SL, '*', 0, 0x8000},
      {"a noun", 4, KODA_SL, 0, 0, 0},
  };
  for (const P& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    a.nadaljevanja.clear();
    k.Osebek = 1;  // the predicative only
    const int32_t n = Clen("(-SFR:x)", [&](T_CLEN_ANALIZE& c) { c.Oznaka = p.oznaka; });
    Vloge(n, 0, p.beseda);
    ASSERT_EQ(a.nadaljevanja.size(), 1u);
    EXPECT_EQ(a.nadaljevanja[0].s.Ocena, p.ocena);
    EXPECT_EQ(a.nadaljevanja[0].s.Lastnosti & 0x8000, p.lastnosti);
  }
  // After an object only those words may be predicatives; others end the
  // extension.
  SetUp();
  a.nadaljevanja.clear();
  k.Osebek = 1;
  k.Lastnosti = 0x8;
  Vloge(Clen("(-SFR:x)"), 0, 4);
  EXPECT_TRUE(a.nadaljevanja.empty());
  Vloge(Clen("(-SFR:x)"), 0, 1);
  EXPECT_EQ(a.nadaljevanja.size(), 1u);
}

TEST_F(VlogeZveze, VocativeCodes) {
  struct P {
    const char* ime;
    uint8_t e, glagol;
    uint8_t pricakovanje;
    int64_t ocena;
  };
  const P primeri[] = {
      {"before a verb", 0, 0, 4, 0},
      {"after a negated verb", 0, 0x11, 4, 0},
      {"after a verb", 0, 1, 7, -10000000},
      {"in its expected place", 6, 1, 7, 0},
  };
  for (const P& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    a.nadaljevanja.clear();
    k.Lastnosti = 0x400;  // no subject
    k.Dovoljeno = 0x1;    // no predicative
    k.Pricakovanje = p.e;
    k.Glagol = p.glagol;
    Vloge(Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { Crke(c, "meit"); }));
    ASSERT_EQ(Nizi(), std::vector<std::string>{Z("(-ZVA:(-SFR:x))")});
    EXPECT_EQ(Zadnje().Pricakovanje, p.pricakovanje);
    EXPECT_EQ(Zadnje().Ocena, p.ocena);
  }
}

TEST_F(VlogeZveze, VocativeReferences) {
  k.Lastnosti = 0x400;
  k.Dovoljeno = 0x1;
  const auto zvalnik = [](T_CLEN_ANALIZE& c) { Crke(c, "meit"); };
  // A reference past the table, or to no constituent, is refused.
  EXPECT_EQ(Vloge(Clen("(-#99)", zvalnik)), -1);
  EXPECT_EQ(Vloge(Clen("(-#0)", zvalnik)), -1);
  EXPECT_EQ(Vloge(Clen("(-#)", zvalnik)), -1);
  EXPECT_TRUE(a.nadaljevanja.empty());
  // A reference stands for its constituent's text.
  const int32_t cilj = Clen("(-SFR:y)");
  const int32_t sklic = Clen("(-#" + std::to_string(cilj) + ")", zvalnik);
  EXPECT_EQ(Vloge(sklic), 0);
  EXPECT_EQ(Nizi(), std::vector<std::string>{Z("(-ZVA:(-SFR:y))")});
  // A determiner group is no vocative: the indirect and direct object of
  // the other list take it, and the case-named objects are not tried.
  a.nadaljevanja.clear();
  k.VrstaGlagola = 1;
  const int32_t dolocilo = Clen("(-SFR:(-CLN:x)", [](T_CLEN_ANALIZE& c) { Crke(c, "me-t"); });
  EXPECT_EQ(Vloge(dolocilo), 0);
  EXPECT_EQ(Nizi(), (std::vector<std::string>{Z("(-PRI:(-SFR:(-CLN:x))"), Z("(-PRD:(-SFR:(-CLN:x))")}));
}

TEST_F(VlogeZveze, AFullStringEndsTheRolesAndRaisesTheFlag) {
  k.Dolzina = T_STANJE_ANALIZE::NAJDALJSI_NIZ - 4;
  const int32_t n = Clen("(-SFR:x)");
  EXPECT_EQ(Vloge(n), 0);
  EXPECT_TRUE(a.nadaljevanja.empty());
  EXPECT_EQ(a.prekoracitev, 1);
}

TEST_F(VlogeZveze, ABadConstituentNumberIsRefused) {
  EXPECT_EQ(Vloge(0), -1);
  EXPECT_EQ(Vloge(5), -1);
  EXPECT_EQ(a.VlogeSamostalniskeZveze(3, nullptr, 1, -1, 7, 0), 0);
}

}  // namespace
