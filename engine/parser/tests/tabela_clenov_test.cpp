// The constituent chart: the state's string operations, storing entries
// (caps, rivals, marks, growth, evaluation, variants), the closing wrappers
// and the expansion over small sentences with a stand-in node grammar.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/core/kazalnik_napredka.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using Stanje = std::unique_ptr<T_STANJE_ANALIZE_S>;

Stanje NovoStanje(const std::string& niz = "", uint8_t stopnja = 10, uint16_t zastavice = 0) {
  Stanje s(new T_STANJE_ANALIZE_S{});
  std::memcpy(s->Niz, niz.data(), niz.size());
  s->Dolzina = niz.size();
  s->Stopnja = stopnja;
  s->ZastaviceBesede = zastavice;
  return s;
}

struct T_ZVEZA {
  int32_t polozaj;
  int32_t clen;
  int64_t ocena;
  std::string sklic;
};

class Ocenjevalnik : public PrOcenjevalnik {
 public:
  using PrOcenjevalnik::PrOcenjevalnik;
  int32_t OceniKandidata(const char*, int64_t, T_STANJE_ANALIZE*, int32_t, int32_t, int32_t) override { return 0; }
  int32_t RazsiriSklice(char*, const char*) override { return -1; }
  int32_t Ponastavi() override { return 0; }
  int64_t OceniNiz(char* niz, const uint8_t** povzetek, int32_t* dolzina, uint16_t* odmik, int32_t) override {
    ++klicev;
    std::strcat(niz, "!");  // the evaluator may rewrite the string
    *povzetek = zapis;
    *dolzina = sizeof zapis;
    *odmik = 3;
    return 5;
  }
  const uint8_t zapis[9] = {1, 0, 0, 0, 0, 0, 0, 7, 8};
  int klicev = 0;
};

class Tabela : public PrAnaliza1 {
 public:
  explicit Tabela(PrZbirka* z) : PrAnaliza1(z) {
    EXPECT_TRUE(ZagotoviObmocjaRazclenitve());
    Poved(5);
  }

  // A sentence of n words, each its own unit, without nodes.
  void Poved(int32_t n) {
    poved.Zacetek = 0;
    poved.Konec = n;
    for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
      poved.EnotaPolozaja[p] = p;
      poved.IzbranoVozlisce[p] = -1;
    }
    steviloVozlisc = 0;
    Vozlisca();
    steviloClenov = 1;
    uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
    uporabljenoKopij = 1;
    uporabljenoPovzetkov = 0;
    klicevRazsiritve = 0;
    dodanihClenov = 0;
    prekoracitev = prekinjeno = 0;
  }
  // Adds a node (nodes must be added in word order) and renews the first
  // node table.
  int32_t Vozlisce(int32_t p, const char* opis, int16_t besed = 1, uint32_t zastavice = VOZLISCE_FRAZA) {
    T_VOZLISCE_ANALIZE& v = vozlisca[steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    v.Enota = p;
    v.SteviloBesed = besed;
    v.SteviloElementov = 1;
    v.Zastavice = zastavice;
    std::snprintf(v.Opis, sizeof v.Opis, "%s", opis);
    ++steviloVozlisc;
    Vozlisca();
    return steviloVozlisc - 1;
  }
  void Vozlisca() {
    int32_t f = 0;
    for (int32_t p = 0; p <= meje::POLOZAJEV; ++p) {
      while (f < steviloVozlisc && vozlisca[f].Enota < p) ++f;
      poved.PrvoVozlisce[p] = f;
    }
  }
  // The driver's loop: every start position from the last to the first.
  void Razcleni() {
    for (int32_t p = poved.Konec - 1; p >= 0; --p) {
      prviClenEnote[p] = steviloClenov;
      dodanihClenov = 0;
      Stanje s = NovoStanje("", 0);
      NadaljujClen(p, p, s.get(), 0, -1);
    }
  }
  std::string Niz(int32_t c) const { return NizClena(cleni[c]); }

  int32_t VstaviBesednoZvezo(int32_t f, T_STANJE_ANALIZE_S* s) override { return slovnica ? slovnica(f, s) : 0; }
  void ZgradiZveze(int32_t polozaj, T_STANJE_ANALIZE_S* s, int32_t clen, int32_t, int32_t, int32_t) override {
    zveze.push_back({polozaj, clen, s->Ocena, clen == 0 ? Niz(0) : ""});
    // A builder that stores enough to move the entry table.
    Stanje d = NovoStanje();
    for (int32_t i = 0; i < dodajVZvezah; ++i) DodajClen(2 + i % 90, 3 + i % 90 + i / 90 % 100, d.get(), 0, -1, -1, 0, 0);
  }
  bool TabeleDela(int32_t del, T_TABELE_DELA* t) override {
    if (del != 0) return false;
    *t = del0;
    return true;
  }

  std::function<int32_t(int32_t, T_STANJE_ANALIZE_S*)> slovnica;
  std::vector<T_ZVEZA> zveze;
  int32_t dodajVZvezah = 0;
  T_TABELE_DELA del0;
};

// --- the state's string operations ---

TEST(StanjeS, AppendsStopAtTheLimitAndKeepWhatFitted) {
  Stanje s = NovoStanje(std::string(T_STANJE_ANALIZE_S::NIZ - 1, 'x'));
  int32_t prekoracitev = 0;
  EXPECT_EQ(s->DodajNiz("ab", &prekoracitev), -1);
  EXPECT_EQ(prekoracitev, 1);
  EXPECT_EQ(s->Dolzina, 3999u);
  EXPECT_EQ(s->Niz[3998], 'a');
  prekoracitev = 0;
  EXPECT_EQ(s->DodajZnak('c', &prekoracitev), -1);
  EXPECT_EQ(prekoracitev, 1);
  EXPECT_EQ(s->Dolzina, 3999u);
  // A corrupted length is treated as a full string, never written past.
  s->Dolzina = 1u << 20;
  EXPECT_EQ(s->DodajZnak('c', &prekoracitev), -1);
  EXPECT_EQ(std::string(s->ZakljucenNiz()).size(), 3999u);
}

TEST(StanjeS, CopyTakesTheHeaderAndOnlyTheUsedStringAndTail) {
  Stanje a = NovoStanje("(-JED:", 3, 0x12);
  a->Ocena = -7;
  std::memcpy(a->Rep, "12xx", 4);
  a->DolzinaRepa = 2;
  Stanje b = NovoStanje(std::string(100, 'z'));
  b->Kopiraj(a.get());
  EXPECT_EQ(b->Ocena, -7);
  EXPECT_EQ(b->Stopnja, 3);
  EXPECT_EQ(b->ZastaviceBesede, 0x12);
  EXPECT_EQ(std::string(b->ZakljucenNiz()), "(-JED:");
  EXPECT_EQ(b->Niz[7], 'z');
  EXPECT_EQ(std::string(b->Rep, 2), "12");
  EXPECT_EQ(b->Rep[2], 0);
}

// --- storing entries ---

TEST(DodajClen, FillsTheEntryFromTheStateAndTheSentence) {
  testna::Zbirka z;
  Tabela a(&z);
  a.poved.IzbranoVozlisce[1] = 4;
  Stanje s = NovoStanje("(-JED:[1])", 10);
  s->Ocena = 1000;
  s->Vrsta = 6;
  s->ZastavicaA = 0x2;
  s->Globina = 2;
  s->Crke1[0] = 'm';
  std::memcpy(s->Rep, "07", 2);
  s->DolzinaRepa = 2;
  EXPECT_EQ(a.DodajClen(1, 3, s.get(), 9, -1, -1, 0, 2), 0);
  ASSERT_EQ(a.steviloClenov, 2);
  const T_CLEN_ANALIZE& c = a.cleni[1];
  EXPECT_EQ(c.Zacetek, 1);
  EXPECT_EQ(c.Enota, 1);
  EXPECT_EQ(c.Konec, 3);
  EXPECT_EQ(c.KonecRazpona, 3);
  EXPECT_EQ(c.SteviloEnot, 2);
  EXPECT_EQ(c.Vozlisce, 9);
  EXPECT_EQ(c.Raven, 2);
  EXPECT_EQ(c.Razred, 6);
  EXPECT_EQ(c.Ocena, 1000 - 10000000);
  EXPECT_EQ(c.OcenaPredOceno, c.Ocena);
  EXPECT_EQ(c.Crke1[0], 'm');
  EXPECT_EQ(c.Crke1[13], 'f');
  EXPECT_STREQ(c.Rep, "07");
  EXPECT_EQ(a.Niz(1), "(-JED:[1])");
  EXPECT_EQ(a.uporabljenoNizov, meje::ZACETEK_BAJTOV_CLENOV + 11);
  EXPECT_EQ(a.izbranaVozliscaKopij[c.OdmikTabele], 4);
  EXPECT_EQ(a.enoteKopij[c.OdmikTabele + 1], 2);
  EXPECT_EQ(a.uporabljenoKopij, 3);
  EXPECT_EQ(a.dodanihClenov, 1);
  // The state is unchanged but for the NUL after its string.
  EXPECT_EQ(s->Dolzina, 10u);
  EXPECT_EQ(s->Niz[10], 0);

  // Kind 4 is class 7 in Slovenian; an empty string takes no pool bytes.
  Stanje k = NovoStanje("", 10);
  k->Vrsta = 4;
  EXPECT_EQ(a.DodajClen(0, 1, k.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.cleni[2].Razred, 7);
  EXPECT_EQ(a.cleni[2].OdmikNiza, 0);
}

TEST(DodajClen, RefusedStatesAreNotStored) {
  testna::Zbirka z;
  Tabela a(&z);
  for (int vrsta : {14, 16, 23, 24, 26, 27, 31, 32, 34, 35}) {
    Stanje s = NovoStanje("(-JED:)");
    s->Vrsta = static_cast<uint8_t>(vrsta);
    EXPECT_EQ(a.DodajClen(0, 1, s.get(), 0, -1, -1, 0, 0), 0) << vrsta;
  }
  Stanje b = NovoStanje("(-JED:)");
  b->Blokada = 3;
  EXPECT_EQ(a.DodajClen(0, 1, b.get(), 0, -1, -1, 0, 0), 0);
  // Positions outside the sentence's tables.
  Stanje c = NovoStanje("(-JED:)");
  EXPECT_EQ(a.DodajClen(-1, 1, c.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.DodajClen(2, 1, c.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.DodajClen(0, meje::POLOZAJEV + 1, c.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 1);
  EXPECT_EQ(a.dodanihClenov, 0);
}

TEST(DodajClen, EntriesWithTheSameUnitAndEndAreCapped) {
  struct {
    int32_t jezik, cap;
  } primeri[] = {{KODA_SL, 280}, {KODA_EN, 580}};
  for (const auto& p : primeri) {
    testna::Zbirka z(p.jezik);
    Tabela a(&z);
    Stanje s = NovoStanje();
    for (int32_t i = 0; i < p.cap; ++i) ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0) << i;
    EXPECT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(a.steviloClenov, p.cap + 1);
    // Other keys are not affected.
    EXPECT_EQ(a.DodajClen(0, 3, s.get(), 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(a.DodajClen(1, 2, s.get(), 0, -1, -1, 0, 0), 0);
    // Entries dropped by lowering the count no longer count.
    a.steviloClenov = 11;
    EXPECT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(a.steviloClenov, 12);
  }
}

TEST(DodajClen, ClauseLabelRivalsKeepTheBestTwentyOne) {
  testna::Zbirka z;
  Tabela a(&z);
  for (int32_t i = 0; i < 21; ++i) {
    Stanje s = NovoStanje("(-STAl-x:" + std::to_string(i));
    s->Ocena = i == 4 || i == 9 ? 5 : 100 + i;
    ASSERT_EQ(a.DodajClen(0, 3, s.get(), 0, -1, -1, 0, 0), 0);
  }
  // Another label and another key are no rivals.
  Stanje r = NovoStanje("(-STAr-x:");
  EXPECT_EQ(a.DodajClen(0, 3, r.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 23);

  Stanje enako = NovoStanje("(-STAl-y:enako");
  enako->Ocena = 5;
  EXPECT_EQ(a.DodajClen(0, 3, enako.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 23);
  for (int32_t c = 1; c < a.steviloClenov; ++c) EXPECT_NE(a.Niz(c), "(-STAl-y:enako");

  // A better one replaces the lowest, the later of two equal ones.
  Stanje boljse = NovoStanje("(-STAl-y:boljse");
  boljse->Ocena = 6;
  EXPECT_EQ(a.DodajClen(0, 3, boljse.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 23);
  EXPECT_EQ(a.Niz(10), "(-STAl-y:boljse");
  EXPECT_EQ(a.cleni[10].Ocena, 6);
  EXPECT_EQ(a.cleni[5].Ocena, 5);
}

TEST(DodajClen, ATemporaryPassNeverReplacesTheEntriesItGivesBack) {
  // The fronted preposition's pass adds entries past the chart's end and
  // then lowers the marks again: a rival it replaced below that end would
  // keep a string and unit tables the next entries overwrite.
  testna::Zbirka z;
  Tabela a(&z);
  for (int32_t i = 0; i < 22; ++i) {
    Stanje s = NovoStanje("(-STAl-x:" + std::to_string(i));
    s->Ocena = 5;
    ASSERT_EQ(a.DodajClen(0, 3, s.get(), 0, -1, -1, 0, 0), 0);
  }
  const int32_t clenov = a.steviloClenov, nizov = a.uporabljenoNizov, kopij = a.uporabljenoKopij;
  a.prviZamenljiviClen = clenov;
  Stanje boljse = NovoStanje("(-STAl-y:boljse");
  boljse->Ocena = 6;
  EXPECT_EQ(a.DodajClen(0, 3, boljse.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, clenov + 1);
  EXPECT_EQ(a.Niz(clenov), "(-STAl-y:boljse");
  a.steviloClenov = clenov;
  a.uporabljenoNizov = nizov;
  a.uporabljenoKopij = kopij;
  a.prviZamenljiviClen = 1;
  for (int32_t c = 1; c < clenov; ++c) EXPECT_EQ(a.Niz(c), "(-STAl-x:" + std::to_string(c - 1)) << c;
}

TEST(DodajClen, FirstOfItsKindMarks) {
  testna::Zbirka z;
  Tabela a(&z);
  struct {
    const char* crke;  // gender, number, case, fourth ... eighth
    uint8_t razred;
    bool prvi;
  } primeri[] = {
      {"mer-----", 0, true},   // the first
      {"zdr-----", 0, false},  // another gender and number: the case decides
      {"mer-----", 1, true},   // another class
      {"met-----", 0, true},   // another case
      {"mera----", 0, true},   // another fourth letter
      {"mei-----", 0, true},   // nominative: gender, number, 7th and 8th count
      {"zei-----", 0, true},
      {"mei-----", 0, false},
      {"me------", 0, true},   // no case: the number counts
      {"md------", 0, true},
      {"zd------", 0, false},
  };
  for (const auto& p : primeri) {
    Stanje s = NovoStanje("(-JED:x)", 0, 0x2);
    std::memcpy(s->Crke1, p.crke, 8);
    s->Razred = p.razred;
    ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
    const T_CLEN_ANALIZE& c = a.cleni[a.steviloClenov - 1];
    EXPECT_TRUE(c.Oznake & CLEN_ZDRUZLJIV) << p.crke;
    EXPECT_EQ((c.Oznake & CLEN_PRVI_VRSTE) != 0, p.prvi) << p.crke << " " << int(p.razred);
  }
  // A withdrawn entry does not count; member letters replace the first block.
  a.cleni[1].Stopnja = STOPNJA_CLENA_UMAKNJEN;
  a.cleni[2].Stopnja = STOPNJA_CLENA_UMAKNJEN;
  Stanje s = NovoStanje("(-JED:x)", 0, 0x2);
  s->SteviloClanov = 2;
  std::memcpy(s->Crke2, "mer-----", 8);
  ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_TRUE(a.cleni[a.steviloClenov - 1].Oznake & CLEN_PRVI_VRSTE);
  // Openings that are never grouped.
  Stanje g = NovoStanje("(-SFR:(-DSF:(-JED:(-OSZ:x)))", 0, 0x2);
  ASSERT_EQ(a.DodajClen(0, 2, g.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.cleni[a.steviloClenov - 1].Oznake & (CLEN_ZDRUZLJIV | CLEN_PRVI_VRSTE), 0);
}

TEST(DodajClen, NumberAndGenitiveVariants) {
  testna::Zbirka z;
  Tabela a(&z);
  Stanje s = NovoStanje("(-PFR:x)", 0, 0x2);
  s->Ocena = 1000000;
  s->Zastavice2 = 0x8 | 0x80;
  std::memcpy(s->Crke1, "mer--e", 6);
  ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
  ASSERT_EQ(a.steviloClenov, 4);
  EXPECT_EQ(a.cleni[1].Ocena, 1000000);
  // The dual copy.
  EXPECT_EQ(a.cleni[2].Crke1[1], 'd');
  EXPECT_EQ(a.cleni[2].Crke1[5], 'd');
  EXPECT_EQ(a.cleni[2].Ocena, 1000000 - 10000);
  // The genitive wrapper, made from the original state.
  EXPECT_EQ(a.Niz(3), "(-ISP:(-PFR:x))");
  EXPECT_EQ(a.cleni[3].Stopnja, 23);
  EXPECT_EQ(a.cleni[3].Crke1[2], 0);
  EXPECT_EQ(a.cleni[3].Ocena, 1000000 + 200000);

  // Plural without 0x8; no genitive wrapper for "IMP".
  Stanje m = NovoStanje("(-PFR:(-IMP:x))", 0, 0x2);
  m->Zastavice2 = 0x10 | 0x80;
  std::memcpy(m->Crke1, "mer--e", 6);
  ASSERT_EQ(a.DodajClen(1, 2, m.get(), 0, -1, -1, 0, 0), 0);
  ASSERT_EQ(a.steviloClenov, 6);
  EXPECT_EQ(a.cleni[5].Crke1[1], 'm');

  // A wrapper that cannot be held overflows the chart and is not stored.
  std::string dolg = "(-PFR:" + std::string(T_STANJE_ANALIZE_S::NIZ - 7, 'x');
  Stanje d = NovoStanje(dolg.substr(0, T_STANJE_ANALIZE_S::NIZ - 6), 0, 0x2);
  d->Zastavice2 = 0x80;
  std::memcpy(d->Crke1, "mer--e", 6);
  ASSERT_EQ(a.DodajClen(2, 3, d.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 7);
  EXPECT_EQ(a.prekoracitev, 1);
}

TEST(DodajClen, EvaluationScoresAndKeepsTheSummary) {
  testna::Zbirka z;
  Tabela a(&z);
  Ocenjevalnik o(&a);
  a.ocenjevalnik = &o;
  Stanje s = NovoStanje("(-JED:x)", 0, 0x2);
  s->Ocena = 10;
  ASSERT_EQ(a.DodajClen(0, 1, s.get(), 0, -1, -1, 0, 0), 0);
  const T_CLEN_ANALIZE& c = a.cleni[1];
  EXPECT_EQ(o.klicev, 1);
  EXPECT_EQ(c.Ocena, 15);
  EXPECT_EQ(c.OcenaPredOceno, 10);
  EXPECT_EQ(c.OdmikSeznamaId, 3);
  EXPECT_EQ(a.Niz(1), "(-JED:x)!");
  EXPECT_EQ(a.uporabljenoNizov, meje::ZACETEK_BAJTOV_CLENOV + 10);
  EXPECT_EQ(c.DolzinaPovzetka, 9);
  EXPECT_EQ(a.povzetki[c.OdmikPovzetka + 8], 8);
  EXPECT_EQ(a.uporabljenoPovzetkov, 9);
  // Open or incomplete constituents are not evaluated.
  Stanje odprto = NovoStanje("(-JED:x", 10, 0x2);
  ASSERT_EQ(a.DodajClen(0, 1, odprto.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(o.klicev, 1);
  a.ocenjevalnik = nullptr;
}

TEST(DodajClen, PartTablesAreCopiedAndWalked) {
  testna::Zbirka z;
  Tabela a(&z);
  a.Vozlisce(1, "JED", 2);
  const int32_t vozlisca[] = {-1, 0, 0, -1}, enote[] = {0, 1, 1, 3};
  a.del0 = {0, 4, vozlisca, enote};
  Stanje s = NovoStanje("(-STA:x)");
  ASSERT_EQ(a.DodajClen(0, 4, s.get(), 0, 0, -1, 0, 0), 0);
  const T_CLEN_ANALIZE& c = a.cleni[1];
  EXPECT_EQ(c.SteviloEnot, 3);  // word 0, the two-word node, word 3
  EXPECT_EQ(a.izbranaVozliscaKopij[c.OdmikTabele + 1], 0);
  EXPECT_EQ(a.enoteKopij[c.OdmikTabele + 2], 1);
  // The walk is made once on the copies; loading the entry hands on the
  // position after its units, cut at the sentence end. An entry without
  // that walk (written by hand) walks the loaded sentence to the same place.
  EXPECT_EQ(c.KonecEnot, 4);
  a.cleni[2] = c;
  a.cleni[2].KonecEnot = 0;
  a.steviloClenov = 3;
  for (const int32_t konec : {5, 4, 3, 0}) {
    a.poved.Konec = konec;
    for (const int32_t t : {1, 2}) {
      const PrAnaliza1::T_NALOZENE_ENOTE n = a.NaloziEnoteClena(t, 0);
      EXPECT_EQ(n.N, std::min(4, konec)) << t << " to " << konec;
      a.ObnoviEnoteClena(n);
      EXPECT_EQ(a.poved.EnotaPolozaja[2], 2);
    }
  }
  a.poved.Konec = 5;
  a.steviloClenov = 2;
  // A part the builders do not know is not stored.
  EXPECT_EQ(a.DodajClen(0, 4, s.get(), 0, 7, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 2);
}

TEST(DodajClen, PoolCeilingOverflowsAndKeepsWhatWasStored) {
  testna::Zbirka z;
  Tabela a(&z);
  Stanje s = NovoStanje(std::string(3999, 'x'));
  int32_t rezultat = 0, shranjenih = 0;
  for (int32_t i = 0; rezultat == 0 && i < 20000; ++i) {
    rezultat = a.DodajClen(i % 200, 200 + i / 200 % 100, s.get(), 0, -1, -1, 0, 0);
    if (rezultat == 0) ++shranjenih;
  }
  EXPECT_EQ(rezultat, -1);
  EXPECT_EQ(a.prekoracitev, 1);
  EXPECT_EQ(a.steviloClenov, shranjenih + 1);
  EXPECT_LE(a.nizi.kapaciteta, meje::NAJVEC_BAJTOV_CLENOV);
  EXPECT_LE(a.uporabljenoNizov, a.nizi.kapaciteta);
  // Nothing of the refused entry was counted.
  EXPECT_EQ(a.uporabljenoNizov, meje::ZACETEK_BAJTOV_CLENOV + shranjenih * 4000);
}

TEST(DodajClen, EntryTableCapOverflows) {
  testna::Zbirka z;
  Tabela a(&z);
  Stanje s = NovoStanje();
  int32_t rezultat = 0;
  for (int32_t i = 0; rezultat == 0; ++i)
    rezultat = a.DodajClen(i % 297, i % 297 + 1 + i / 297 % 3, s.get(), 0, -1, -1, 0, 0);
  EXPECT_EQ(rezultat, -1);
  EXPECT_EQ(a.prekoracitev, 1);
  EXPECT_EQ(a.steviloClenov, tabela_clenov::NAJVEC_CLENOV);
  EXPECT_EQ(a.cleni.kapaciteta, tabela_clenov::NAJVEC_CLENOV);
}

TEST(DodajClen, UnitCopiesCapOverflows) {
  testna::Zbirka z;
  Tabela a(&z);
  Stanje s = NovoStanje();
  int32_t rezultat = 0, shranjenih = 0;
  for (int32_t i = 0; rezultat == 0; ++i) {
    rezultat = a.DodajClen(i % 10, 291 + i / 10 % 10, s.get(), 0, -1, -1, 0, 0);
    if (rezultat == 0) ++shranjenih;
  }
  EXPECT_EQ(rezultat, -1);
  EXPECT_EQ(a.prekoracitev, 1);
  EXPECT_EQ(a.steviloClenov, shranjenih + 1);
  EXPECT_LE(a.uporabljenoKopij, tabela_clenov::NAJVEC_KOPIJ);
  EXPECT_LE(a.izbranaVozliscaKopij.kapaciteta, tabela_clenov::NAJVEC_KOPIJ);
}

// --- the closing wrappers ---

TEST(ZakljuciClen, PredicateObjectWrappers) {
  testna::Zbirka z;
  Tabela a(&z);
  // An instrumental noun phrase: one "(-PDOc:" wrapper besides the phrase.
  Stanje s = NovoStanje("(-SFR:(-JED:x)", 0, 0x2 | 0x80 | 0x200);
  s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
  s->OdprtihOklepajev = 1;
  s->Crke1[2] = 't';
  ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
  ASSERT_EQ(a.steviloClenov, 3);
  EXPECT_EQ(a.Niz(1), "(-PDOc:(-SFR:(-JED:x)))");
  EXPECT_EQ(a.cleni[1].Stopnja, 201);
  EXPECT_EQ(a.cleni[1].OdprtihOklepajev, 0);
  EXPECT_EQ(a.cleni[1].Ocena, 800000);
  EXPECT_EQ(a.Niz(2), "(-SFR:(-JED:x)");
  // Not instrumental: no wrapper.
  s->Crke1[2] = 'r';
  ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 4);

  // Flag byte B bit 1: "(-PDO" + the letter, 'C' kept in the text only.
  Stanje b = NovoStanje("(-JED:y)", 0, 0);
  b->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
  b->ZastavicaB = 0x2;
  b->Crke1[12] = 'C';
  ASSERT_EQ(a.DodajClen(1, 2, b.get(), 0, -1, -1, 0, 0), 0);
  ASSERT_EQ(a.steviloClenov, 6);
  EXPECT_EQ(a.Niz(4), "(-PDOC:(-JED:y))");
  EXPECT_EQ(a.cleni[4].Stopnja, 203);
  EXPECT_EQ(a.cleni[4].Crke1[12], 'c');
  // A wrapper that does not fit is abandoned; the phrase is still stored.
  Stanje d = NovoStanje(std::string(T_STANJE_ANALIZE_S::NIZ - 5, 'x'), 0, 0);
  d->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
  d->ZastavicaB = 0x2;
  d->Crke1[12] = 'b';
  ASSERT_EQ(a.DodajClen(2, 3, d.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 7);
  EXPECT_EQ(a.prekoracitev, 1);
}

TEST(ZakljuciClen, OneWrapperPerSemanticClass) {
  testna::Zbirka z;
  z.DodajOpis(0x11, 0, 'n');
  z.DodajOpis(0x12, 0, 'i');  // counts as 'n'
  z.DodajOpis(0x13, 0, 'k');
  z.DodajOpis(0x14, 0, 'x');
  z.DodajOpis(0x15, 0, 'q');
  z.DodajOpis(0x16, 0, 'C');
  z.DodajOpis(0x17, 0, 'a');
  struct {
    const char* niz;
    uint16_t zastavice;
    std::vector<std::string> ovoji;  // in storing order; the phrase itself is never stored
  } primeri[] = {
      {"(-JED:{1;11,12,13}[0])", 0x2, {"(-PDO?:(-JED:{1;11,12,13}[0]))"}},
      {"(-JED:{1;11,12}[0])", 0x2, {"(-PDOn:(-JED:{1;11,12}[0]))"}},
      {"(-JED:{1;14,15}[0])", 0x2, {}},  // only dropped classes
      {"(-JED:{1;11,17,13}[0])", 0x2, {"(-PDO?:(-JED:{1;11,13}[0]))", "(-PDOa:(-JED:{1;17}[0]))"}},
      {"(-JED:{1;16,11}[0])", 0x2, {"(-PDOn:(-JED:{1;11}[0]))"}},  // 'C' without 0x400: no wrapper
      {"(-JED:{1;16,11}[0])", 0x2 | 0x400, {"(-PDOc:(-JED:{1;16}[0]))", "(-PDOn:(-JED:{1;11}[0]))"}},
      {"(-JED:[0])", 0x2, {"(-PDO-:(-JED:[0])0)"}},  // no list: the pseudo-id 0
      {"(-JED:{1;11}[0])", 0, {}},                     // not complete
  };
  for (const auto& p : primeri) {
    Tabela a(&z);
    Stanje s = NovoStanje(p.niz, 0, p.zastavice);
    s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ | ZAKLJUCEK_RAZRED_8;
    ASSERT_EQ(a.DodajClen(0, 1, s.get(), 0, -1, -1, 0, 0), 0);
    std::vector<std::string> ovoji;
    for (int32_t c = 1; c < a.steviloClenov; ++c) {
      ovoji.push_back(a.Niz(c));
      EXPECT_EQ(a.cleni[c].Stopnja, 202);
    }
    EXPECT_EQ(ovoji, p.ovoji) << p.niz;
  }
}

TEST(ZakljuciClen, OpenConstituentsAndLexicalLeaves) {
  testna::Zbirka z;
  Tabela a(&z);
  // An open constituent is stored as it is; its closed copy is continued.
  a.Vozlisce(2, "JED");
  std::vector<std::string> videno;
  a.slovnica = [&](int32_t, T_STANJE_ANALIZE_S* t) {
    videno.push_back(std::string(t->ZakljucenNiz()) + " " + std::to_string(t->Vrsta) + t->Crke1[12]);
    return 0;
  };
  Stanje s = NovoStanje("(-PFR:(-DPF:x", 3, 0);
  s->OdprtihOklepajev = 2;
  ASSERT_EQ(a.DodajClen(0, 2, s.get(), 0, -1, -1, 0, 0), 0);
  EXPECT_EQ(a.steviloClenov, 2);
  EXPECT_EQ(a.cleni[1].Stopnja, 3);
  EXPECT_EQ(videno, std::vector<std::string>{"(-PFR:(-DPF:x)) 25c"});

  // Lexical leaves: refused unless the letters allow one; with a third
  // letter '-' only the masculine singular form is made.
  struct {
    const char* crke;  // predicate-object letter, leaf letters 1-3
    int32_t steviloClenov;
  } primeri[] = {{"aaa-", 2}, {"bq-x", 2}, {"bqa-", 3}};
  for (const auto& p : primeri) {
    Tabela b(&z);
    Stanje l = NovoStanje("(-JED:x)", 0, 0);
    l->ZastaviceZakljucka = ZAKLJUCEK_LIST;
    std::memcpy(l->Crke1 + 12, p.crke, 4);
    ASSERT_EQ(b.DodajClen(0, 1, l.get(), 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(b.steviloClenov, p.steviloClenov - 1) << p.crke;
  }
}

// --- the expansion ---

// Enters every JED node: the state gets "(-JED:[p])" per node and is
// complete (stage 0, closing flag 1, flag word 2) after each.
int32_t VstaviJed(Tabela& a, int32_t f, T_STANJE_ANALIZE_S* t) {
  if (std::strncmp(a.vozlisca[f].Opis, "JED", 3) != 0) return 0;
  int32_t prekoracitev = 0;
  t->DodajNiz(("(-JED:[" + std::to_string(a.vozlisca[f].Enota) + "])").c_str(), &prekoracitev);
  t->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
  t->ZastaviceBesede = 0x2;
  return 1;
}

TEST(NadaljujClen, ExpandsATinySentenceRightToLeft) {
  testna::Zbirka z;
  Tabela a(&z);
  a.Poved(4);
  a.Vozlisce(0, "JED");
  a.Vozlisce(1, "JED");
  a.Vozlisce(1, "PRS");  // the stub grammar refuses it
  a.Vozlisce(3, "JED");  // word 2 has no node
  a.slovnica = [&](int32_t f, T_STANJE_ANALIZE_S* t) { return VstaviJed(a, f, t); };
  a.Razcleni();
  std::vector<std::string> nizi;
  for (int32_t c = 1; c < a.steviloClenov; ++c)
    nizi.push_back(std::to_string(a.cleni[c].Zacetek) + "-" + std::to_string(a.cleni[c].Konec) + " " + a.Niz(c));
  EXPECT_EQ(nizi, (std::vector<std::string>{"3-4 (-JED:[3])", "1-2 (-JED:[1])", "0-2 (-JED:[0])(-JED:[1])",
                                            "0-1 (-JED:[0])"}));
  EXPECT_EQ(a.cleni[3].SteviloEnot, 2);
  EXPECT_EQ(a.izbranaVozliscaKopij[a.cleni[3].OdmikTabele + 1], 1);

  // Past 340 additions since the start the expansion adds nothing.
  a.dodanihClenov = tabela_clenov::DODANIH_NA_ZACETEK;
  Stanje polno = NovoStanje("", 0);
  a.NadaljujClen(0, 1, polno.get(), 0, -1);
  EXPECT_EQ(a.steviloClenov, 5);
  a.dodanihClenov = 0;
  // A call at the sentence end returns at once.
  const int32_t klicev = a.klicevRazsiritve, clenov = a.steviloClenov;
  Stanje s = NovoStanje("", 0);
  EXPECT_EQ(a.NadaljujClen(0, 4, s.get(), 0, -1), 0);
  EXPECT_EQ(a.NadaljujClen(0, 5, s.get(), 0, -1), 0);
  EXPECT_EQ(a.steviloClenov, clenov);
  EXPECT_EQ(a.klicevRazsiritve, klicev + 1);
  EXPECT_EQ(a.globinaRazsiritve, 0);
}

TEST(NadaljujClen, PrepositionModeTakesOnlyPrepositionNodesFirst) {
  testna::Zbirka z;
  Tabela a(&z);
  a.Poved(2);
  a.Vozlisce(0, "JED");
  a.Vozlisce(0, "PRE");
  a.Vozlisce(1, "JED");
  std::vector<int32_t> vstavljena;
  a.slovnica = [&](int32_t f, T_STANJE_ANALIZE_S*) {
    vstavljena.push_back(f);
    return 0;
  };
  Stanje s = NovoStanje("", 0);
  a.NadaljujClen(0, 0, s.get(), 1, -1);
  EXPECT_EQ(vstavljena, std::vector<int32_t>{1});
}

class Prekinitev : public RKazalnikNapredka {
 public:
  void Sporoci(void*) override {}
  void Najavi(void*) override {}
  void NastaviObseg(int64_t, int64_t) override {}
  void NastaviPolozaj(int64_t) override {}
  void NastaviZastavico(uint8_t) override {}
  bool AliPrekini() override { return ++vprasanj >= 2; }
  int vprasanj = 0;
};

TEST(NadaljujClen, CancellationAndBudgetsStopTheExpansion) {
  testna::Zbirka z;
  Prekinitev k;
  z.nastavitve_.kazalnik = &k;
  Tabela a(&z);
  a.Poved(40);
  for (int32_t p = 0; p < 40; ++p) a.Vozlisce(p, "JED");
  a.slovnica = [&](int32_t f, T_STANJE_ANALIZE_S* t) { return VstaviJed(a, f, t); };
  a.Razcleni();
  // Polled every 16 calls; the second poll stops the text.
  EXPECT_EQ(k.vprasanj, 2);
  EXPECT_EQ(a.prekinjeno, 1);
  EXPECT_EQ(a.klicevRazsiritve, tabela_clenov::PREKINJENO);
  const int32_t clenov = a.steviloClenov;
  EXPECT_GT(clenov, 1);
  EXPECT_LT(clenov, 32);
  a.Razcleni();
  EXPECT_EQ(a.steviloClenov, clenov);

  // Without a stop: the call budget, then the chart overflow, end it.
  z.nastavitve_.kazalnik = nullptr;
  a.Poved(200);
  for (int32_t p = 0; p < 200; ++p) a.Vozlisce(p, "JED");
  a.Razcleni();
  EXPECT_LE(a.najvecKlicevRazsiritve, tabela_clenov::KLICEV_RAZSIRITVE + 1);
  EXPECT_GT(a.steviloClenov, 1);
  EXPECT_EQ(a.globinaRazsiritve, 0);
  const int32_t poProracunu = a.steviloClenov;
  a.klicevRazsiritve = 0;
  a.prekoracitev = 1;
  a.Razcleni();
  EXPECT_EQ(a.steviloClenov, poProracunu);
}

TEST(NadaljujClen, ChartStepGroupsEquivalentEntries) {
  testna::Zbirka z;
  Tabela a(&z);
  a.Poved(3);
  const int32_t f = a.Vozlisce(1, "JED");
  a.Vozlisce(2, "JED");
  // Three entries from word 1 through node f: two equivalent, one in
  // another case.
  a.prviClenEnote[1] = a.steviloClenov;
  a.poved.IzbranoVozlisce[1] = f;
  for (const char* crke : {"mer", "mer", "met"}) {
    Stanje s = NovoStanje("(-JED:[1])", 0, 0x2);
    s->Ocena = 100;
    std::memcpy(s->Crke1, crke, 3);
    ASSERT_EQ(a.DodajClen(1, 2, s.get(), f, -1, -1, 0, 0), 0);
  }
  ASSERT_EQ(a.steviloClenov, 4);
  Stanje s = NovoStanje("(-SFR:", 1, 0);
  s->Vrsta = 10;  // takes every entry
  s->Ocena = 7;
  a.NadaljujClen(0, 1, s.get(), 0, -1);
  ASSERT_EQ(a.zveze.size(), 2u);
  EXPECT_EQ(a.zveze[0].polozaj, 2);
  EXPECT_EQ(a.zveze[0].clen, 0);
  EXPECT_EQ(a.zveze[0].sklic, "(-#1#2)");
  EXPECT_EQ(a.zveze[0].ocena, 107);
  EXPECT_EQ(a.zveze[1].sklic, "(-#3)");
  EXPECT_EQ(s->Ocena, 7);
  // The sentence's units are back after each entry, also when the builder
  // moved the table.
  a.dodajVZvezah = meje::CLENOV;
  a.zveze.clear();
  a.NadaljujClen(0, 1, s.get(), 0, -1);
  EXPECT_EQ(a.zveze.size(), 2u);
  EXPECT_GT(a.cleni.kapaciteta, meje::CLENOV);
  for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(a.poved.EnotaPolozaja[p], p);
  a.dodajVZvezah = 0;
  a.dodanihClenov = 0;
  // Entries from index 3 on only.
  a.zveze.clear();
  a.NadaljujClen(0, 1, s.get(), 0, 3);
  ASSERT_EQ(a.zveze.size(), 1u);
  EXPECT_EQ(a.zveze[0].sklic, "(-#3)");
}

// --- the side index and the alternatives reference ---

TEST(KazaloClenov, RunsOfOneUnitFollowTheTable) {
  std::vector<T_CLEN_ANALIZE> cleni(8);
  // Entries 1 to 6 with units 4 4 2 4 4 4 (the runs 1-2, 3 and 4-6).
  const int32_t enote[] = {0, 4, 4, 2, 4, 4, 4};
  for (int32_t i = 1; i < 7; ++i) {
    cleni[i].Enota = enote[i];
    cleni[i].Konec = 5;
  }
  RKazaloClenov k;
  ASSERT_TRUE(k.Uskladi(cleni.data(), 7));
  const int32_t zacetki[] = {0, 1, 1, 3, 4, 4, 4};
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(k.ZacetekNiza(i), zacetki[i]) << i;
  EXPECT_EQ(k.ZacetekNiza(7), 0);
  // Entries dropped and written again with another unit start new runs.
  cleni[5].Enota = 2;
  cleni[6].Enota = 2;
  ASSERT_TRUE(k.Uskladi(cleni.data(), 5));
  EXPECT_EQ(k.ZacetekNiza(5), 0);
  ASSERT_TRUE(k.Uskladi(cleni.data(), 7));
  EXPECT_EQ(k.ZacetekNiza(4), 4);
  EXPECT_EQ(k.ZacetekNiza(5), 5);
  EXPECT_EQ(k.ZacetekNiza(6), 5);
  k.Pocisti();
  EXPECT_EQ(k.ZacetekNiza(1), 0);
}

// The grouping by first node names the entries a scan of the run names, in
// table order; a write of an entry (which raises izmeneClenov) during a walk
// turns the rest of the walk into the scan, and a changed count re-reads it.
TEST(ZacetkiClenov, GroupsNameTheEntriesOfTheScan) {
  testna::Zbirka z;
  Tabela a(&z);
  struct T_VNOS {
    int32_t enota, konec, vozlisce;  // vozlisce -1: no unit table
    uint8_t stopnja;
  };
  constexpr uint8_t U = STOPNJA_CLENA_UMAKNJEN;
  const std::vector<T_VNOS> vnosi = {
      {1, 3, 7, 0},   // 1
      {1, 3, 8, 0},   // 2: another first node
      {1, 3, 7, U},   // 3: withdrawn
      {1, 6, 7, 0},   // 4: ends past the sentence
      {1, 3, -1, 0},  // 5: no unit table
      {1, 4, 7, 0},   // 6
      {2, 3, 7, 0},   // 7: another unit ends the run
      {1, 3, 7, 0},   // 8: a later run
  };
  int32_t i = 1;
  for (const T_VNOS& v : vnosi) {
    T_CLEN_ANALIZE& c = a.cleni[i];
    c = T_CLEN_ANALIZE{};
    c.Zacetek = c.Enota = v.enota;
    c.Konec = c.KonecRazpona = v.konec;
    c.Stopnja = v.stopnja;
    if (v.vozlisce >= 0) {
      c.OdmikTabele = i;
      a.izbranaVozliscaKopij[i] = v.vozlisce;
    }
    ++i;
  }
  a.steviloClenov = a.uporabljenoKopij = i;
  a.prviClenEnote[1] = 1;
  auto obhod = [&](int32_t u) {
    std::vector<int32_t> v;
    RClaniVozlisca c(a, 1, u, a.steviloClenov);
    for (int32_t t = c.Prvi(); t < a.steviloClenov; t = c.Naslednji(t)) v.push_back(t);
    return v;
  };
  EXPECT_EQ(obhod(7), (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(obhod(8), (std::vector<int32_t>{2}));
  EXPECT_EQ(obhod(9), (std::vector<int32_t>{}));

  // Entry 2 rewritten to begin with node 7 while node 7's group is walked.
  RClaniVozlisca c(a, 1, 7, a.steviloClenov);
  ASSERT_EQ(c.Prvi(), 1);
  a.izbranaVozliscaKopij[2] = 7;
  ++a.izmeneClenov;
  EXPECT_EQ(c.Naslednji(1), 2);
  EXPECT_EQ(c.Naslednji(2), 6);
  EXPECT_EQ(obhod(8), (std::vector<int32_t>{}));
  // The run cut short by the count.
  a.steviloClenov = 6;
  EXPECT_EQ(obhod(7), (std::vector<int32_t>{1, 2}));
  a.steviloClenov = 9;
  a.prviClenEnote[1] = 8;
  EXPECT_EQ(obhod(7), (std::vector<int32_t>{8}));

  // Storing an entry and replacing a rival are writes.
  Tabela b(&z);
  uint64_t izmene = b.izmeneClenov;
  for (int32_t k = 0; k < 22; ++k) {
    Stanje s = NovoStanje("(-STAl-x:" + std::to_string(k));
    s->Ocena = 100 + k;
    ASSERT_EQ(b.DodajClen(0, 3, s.get(), 0, -1, -1, 0, 0), 0);
    EXPECT_GT(b.izmeneClenov, izmene);
    izmene = b.izmeneClenov;
  }
  EXPECT_EQ(b.steviloClenov, 22);
  EXPECT_EQ(b.cleni[1].Ocena, 121);
}

bool VsakEnakovreden(const T_CLEN_ANALIZE& k, const T_CLEN_ANALIZE& t, const void*) {
  return tabela_clenov::IstoUjemanje(tabela_clenov::CrkeUjemanja(k), tabela_clenov::CrkeUjemanja(t));
}

// Without a step limit the reference is built from the chain of the entry's
// key; with one, from a scan of the run. Both must name the same entries: the
// later entries of the run with the same end, class and agreement, kept and
// joinable, in table order, up to the cap.
TEST(ZgradiSklicAlternativ, KeyChainAndScanNameTheSameEntries) {
  testna::Zbirka z;
  Tabela a(&z);
  struct T_VNOS {
    int32_t enota, konec;
    uint8_t razred, stopnja, oznake;
    const char* crke;
  };
  constexpr uint8_t Z = CLEN_ZDRUZLJIV, U = STOPNJA_CLENA_UMAKNJEN;
  const std::vector<T_VNOS> vnosi = {
      {1, 3, 0, 0, Z, "mer"},  // 1: the entry asked about
      {1, 3, 0, 0, Z, "mer"},  // 2: equivalent
      {1, 4, 0, 0, Z, "mer"},  // 3: another end
      {1, 3, 2, 0, Z, "mer"},  // 4: another class
      {1, 3, 0, U, Z, "mer"},  // 5: withdrawn
      {1, 3, 0, 0, 0, "mer"},  // 6: not joinable
      {1, 3, 0, 0, Z, "met"},  // 7: another case
      {1, 3, 0, 0, Z, "mer"},  // 8: equivalent
      {2, 3, 0, 0, Z, "mer"},  // 9: another unit ends the run
      {1, 3, 0, 0, Z, "mer"},  // 10: equivalent, but in a later run
  };
  int32_t i = 1;
  for (const T_VNOS& v : vnosi) {
    T_CLEN_ANALIZE& c = a.cleni[i++];
    c = T_CLEN_ANALIZE{};
    c.Zacetek = c.Enota = v.enota;
    c.Konec = c.KonecRazpona = v.konec;
    c.Razred = v.razred;
    c.Stopnja = v.stopnja;
    c.Oznake = v.oznake;
    std::memcpy(c.Crke1, v.crke, 3);
  }
  // Runs of 40 equivalent entries past the cap.
  for (int32_t k = 0; k < 40; ++k) {
    a.cleni[i] = a.cleni[10];
    ++i;
  }
  a.steviloClenov = i;
  struct T_PRIMER {
    int32_t clen, najvec;
    const char* sklic;
  };
  const std::string dolgi = [] {
    std::string s = "(-#10";
    for (int32_t k = 11; k < 11 + 30; ++k) s += "#" + std::to_string(k);
    return s + ")";
  }();
  for (const T_PRIMER& p : {T_PRIMER{1, 30, "(-#1#2#8)"}, T_PRIMER{2, 30, "(-#2#8)"}, T_PRIMER{1, 1, "(-#1#2)"},
                            T_PRIMER{8, 30, "(-#8)"}, T_PRIMER{7, 30, "(-#7)"}, T_PRIMER{10, 30, dolgi.c_str()}}) {
    EXPECT_EQ(a.ZgradiSklicAlternativ(p.clen, p.najvec, INT32_MAX, VsakEnakovreden, nullptr),
              a.ZgradiSklicAlternativ(p.clen, p.najvec, 1 << 20, VsakEnakovreden, nullptr));
    const std::string poPregledu = a.Niz(0);
    a.ZgradiSklicAlternativ(p.clen, p.najvec, INT32_MAX, VsakEnakovreden, nullptr);
    EXPECT_EQ(a.Niz(0), p.sklic) << p.clen;
    EXPECT_EQ(poPregledu, p.sklic) << p.clen;
  }
  // An entry added after the index was read joins the reference; entries
  // dropped from the table leave it, and one written again with another
  // unit ends the run.
  a.cleni[i] = a.cleni[10];
  a.steviloClenov = i + 1;
  a.ZgradiSklicAlternativ(45, 30, INT32_MAX, VsakEnakovreden, nullptr);
  EXPECT_NE(a.Niz(0).find("#" + std::to_string(i) + ")"), std::string::npos);
  a.steviloClenov = 12;
  a.ZgradiSklicAlternativ(10, 30, INT32_MAX, VsakEnakovreden, nullptr);
  EXPECT_EQ(a.Niz(0), "(-#10#11)");
  a.cleni[12].Enota = a.cleni[12].Zacetek = 2;
  a.steviloClenov = 14;
  a.ZgradiSklicAlternativ(10, 30, INT32_MAX, VsakEnakovreden, nullptr);
  EXPECT_EQ(a.Niz(0), "(-#10#11)");
}

// The clause search's reference is the one ZgradiSklicAlternativ builds
// with its equivalence, asked again the same bytes, and it follows every
// change the chart reports (a write, a new entry) and the sentence end.
TEST(SklicAlternativIskanja, FollowsTheChartAndTheSentenceEnd) {
  testna::Zbirka z;
  Tabela a(&z);
  struct T_VNOS {
    uint8_t razred;
    const char* crke;
  };
  const std::vector<T_VNOS> vnosi = {{0, "mer"}, {0, "mer"}, {0, "met"}, {1, "mer"}, {1, "mer"}};
  int32_t i = 1;
  for (const T_VNOS& v : vnosi) {
    T_CLEN_ANALIZE& c = a.cleni[i++];
    c = T_CLEN_ANALIZE{};
    c.Zacetek = c.Enota = 1;
    c.Konec = c.KonecRazpona = 3;
    c.Razred = v.razred;
    c.Oznake = CLEN_ZDRUZLJIV;
    std::memcpy(c.Crke1, v.crke, 3);
  }
  a.steviloClenov = i;
  a.poved.Konec = 10;
  auto sklic = [&](int32_t t, bool razred1) {
    a.SklicAlternativIskanja(t, razred1);
    EXPECT_EQ(a.cleni[0].Razred, a.cleni[t].Razred);
    EXPECT_EQ(a.cleni[0].OdmikNiza, tabela_clenov::ZACETEK_SKLICA);
    return a.Niz(0);
  };
  EXPECT_EQ(sklic(1, true), "(-#1#2)");
  EXPECT_EQ(sklic(4, true), "(-#4#5)");
  EXPECT_EQ(sklic(4, false), "(-#4)");
  EXPECT_EQ(sklic(1, true), "(-#1#2)");
  // A write that the chart counts.
  std::memcpy(a.cleni[3].Crke1, "mer", 3);
  ++a.izmeneClenov;
  EXPECT_EQ(sklic(1, true), "(-#1#2#3)");
  // A new entry, then a sentence end before the entries' end.
  a.cleni[i] = a.cleni[1];
  a.steviloClenov = i + 1;
  EXPECT_EQ(sklic(1, true), "(-#1#2#3#6)");
  a.poved.Konec = 2;
  EXPECT_EQ(sklic(1, true), "(-#1)");
}

}  // namespace
