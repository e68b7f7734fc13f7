// The valency check of a verbal node: which frame it fills, the defaults of
// a node without a valency record, what the slots leave in the candidate,
// and each refusal (an excluded class already held, an impersonal verb with
// a subject, a missing reflexive particle, a missing required word, a
// complement form the clause cannot give), over one small sentence whose
// chart the tests fill with hand-made nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/tests/testna_glava.h"

namespace {

using testna::B;

// Entry ids of the words and a required word; the verb's description id.
enum : int32_t { G_GLAGOL = 100, G_ZAIMEK = 200, G_SE = 300, G_NE = 400, G_BRATI = 500, G_HISA = 600, OPIS = 7 };

// One slot of a record: kind, slot flags, required word, role marker.
struct Mesto {
  uint8_t vrsta;
  int32_t zastavice = 0;
  int32_t beseda = 0;
  uint8_t vloga = 0;
};

T_VEZAVEGESLA Zapis(const std::vector<Mesto>& mesta, int32_t zastavice = 0, int32_t geslo = G_GLAGOL) {
  T_VEZAVEGESLA z{};
  z.zastavice = zastavice;
  z.drugaVrednost = geslo;
  z.steviloMest = static_cast<int32_t>(mesta.size());
  for (size_t i = 0; i < mesta.size() && i < 10; ++i) {
    z.vrste[i] = mesta[i].vrsta;
    z.zastaviceMest[i] = mesta[i].zastavice;
    z.idBesede[i] = mesta[i].beseda;
    z.vloge[i] = mesta[i].vloga;
  }
  return z;
}

// "videl ga je se ne brati hiša": the verb at word 0, the rest plain words.
std::vector<testna::Zeton> Zetoni(const std::string& oznakaGlagola = "Ggdd-em") {
  return {B("videl", {{G_GLAGOL, oznakaGlagola, 1, {OPIS}}, {G_GLAGOL, "Ggdd-em", 1, {}}}),
          B("ga", {{G_ZAIMEK, "Zotmet", 1, {8}}}),
          B("je", {{0, "Gp", 1, {}}}),
          B("se", {{G_SE, "Zp", 1, {9}}}),
          B("ne", {{G_NE, "L", 1, {10}}}),
          B("brati", {{G_BRATI, "Ggdn", 1, {11}}}),
          B("hiša", {{G_HISA, "Sozei", 1, {12}}})};
}

class PreveriVezavo : public ::testing::Test {
 public:
  explicit PreveriVezavo(const std::string& oznakaGlagola = "Ggdd-em", int32_t koda = KODA_SL)
      : p(Zetoni(oznakaGlagola), koda), a(*p.a) {
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    k.Okvir1 = &okvirji[0];
    k.Okvir2 = &okvirji[1];
    k.Okvir3 = &okvirji[2];
    a.poved.Zacetek = 0;
    a.poved.Konec = a.steviloBesed;
  }

  // The verb node at word 0, with the record when one is given.
  int32_t Glagol(const T_VEZAVEGESLA* zapis, const std::string& ujemanje = "") {
    glagol = p.Vozlisce("GOS", ujemanje, "", 0);
    if (zapis != nullptr) {
      a.vozlisca[glagol].NajdenaVezava = 1;
      a.vozlisca[glagol].Vezave = *zapis;
    }
    return glagol;
  }
  // A further node; nodes are added in the order of their words.
  int32_t Vozlisce(const char* kategorija, const std::string& atributi, int32_t polozaj) {
    return p.Vozlisce(kategorija, "", atributi, polozaj);
  }
  // The first node per position, from the nodes made so far.
  void Kazalo() {
    int32_t f = 0;
    for (int32_t q = 0; q <= meje::POLOZAJEV; ++q) {
      while (f < a.steviloVozlisc && a.vozlisca[f].Enota < q) ++f;
      a.poved.PrvoVozlisce[q] = f;
    }
  }
  int32_t Preveri(int32_t branje = 0) {
    Kazalo();
    return a.PreveriVezavo(a.vozlisca[glagol].Branja[0] + branje, &k, glagol);
  }
  int32_t PreveriZapis(const T_VEZAVEGESLA& z) {
    Glagol(&z);
    return Preveri();
  }

  testna_glava::Poved p;
  testna_glava::Analiza& a;
  T_STANJE_ANALIZE k;
  char niz[meje::NIZ_STANJA + 1] = {};
  T_VEZAVEGESLA okvirji[3] = {};
  int32_t glagol = -1;
};

void Niz(T_STANJE_ANALIZE& k, const char* t) {
  std::memcpy(k.Niz, t, std::strlen(t));
  k.Dolzina = std::strlen(t);
}

TEST_F(PreveriVezavo, ANegativeReadingFitsAndChangesNothing) {
  Glagol(nullptr);
  k.Zastavice = 0x3;
  const T_STANJE_ANALIZE prej = k;
  EXPECT_EQ(a.PreveriVezavo(-1, &k, glagol), 0);
  EXPECT_EQ(std::memcmp(&prej, &k, sizeof k), 0);
}

TEST_F(PreveriVezavo, TheFrameFollowsTheSlotBeingFilled) {
  const T_VEZAVEGESLA z = Zapis({{1}, {5}});
  Glagol(&z);
  struct Primer {
    uint8_t d1, d2;
    uint8_t T_STANJE_ANALIZE::*ima;
    int32_t okvir;
  };
  const Primer primeri[] = {{0, 0, &T_STANJE_ANALIZE::ImaOkvir1, 0},
                            {'r', 0, &T_STANJE_ANALIZE::ImaOkvir2, 1},
                            {'n', 'r', &T_STANJE_ANALIZE::ImaOkvir3, 2},
                            {'r', 'r', &T_STANJE_ANALIZE::ImaOkvir3, 2}};
  for (const Primer& pr : primeri) {
    SCOPED_TRACE(pr.okvir);
    std::memset(okvirji, 0, sizeof okvirji);
    k.ImaOkvir1 = k.ImaOkvir2 = k.ImaOkvir3 = 0;
    k.Dopolnilo1 = pr.d1;
    k.Dopolnilo2 = pr.d2;
    k.Osebek = 0;
    EXPECT_EQ(Preveri(), 0);
    EXPECT_EQ(k.*pr.ima, 1);
    EXPECT_EQ(k.ImaOkvir1 + k.ImaOkvir2 + k.ImaOkvir3, 1);
    EXPECT_EQ(okvirji[pr.okvir].steviloMest, 2);
    // The same frame filled already: -1, and nothing is written.
    okvirji[pr.okvir].steviloMest = 0;
    EXPECT_EQ(Preveri(), -1);
    EXPECT_EQ(okvirji[pr.okvir].steviloMest, 0);
  }
}

TEST_F(PreveriVezavo, RefusedWithoutAReadingOrNode) {
  const T_VEZAVEGESLA z = Zapis({{1}});
  Glagol(&z);
  Kazalo();
  // A reading without a description id: -1 after the frame was taken.
  EXPECT_EQ(Preveri(1), -1);
  EXPECT_EQ(k.ImaOkvir1, 1);
  k.ImaOkvir1 = 0;
  EXPECT_EQ(a.PreveriVezavo(a.vhod->steviloOznak, &k, glagol), -1);
  EXPECT_EQ(a.PreveriVezavo(0, &k, a.steviloVozlisc), -1);
  EXPECT_EQ(a.PreveriVezavo(0, &k, -3), -1);
  EXPECT_EQ(a.PreveriVezavo(0, nullptr, glagol), -1);
  EXPECT_EQ(k.ImaOkvir1, 0);
}

// --- a node without a valency record ---

struct Privzeto {
  const char* ime;
  std::function<void(T_STANJE_ANALIZE&)> kandidat;
  int32_t lema;         // TabelaLemSL index the verb's entry is put at, -1 none
  int32_t pricakovano;
  uint16_t dovoljeno;   // expected Dovoljeno when the answer is 0
};

TEST_F(PreveriVezavo, DefaultsWithoutARecord) {
  const Privzeto primeri[] = {
      {"plain", {}, -1, 0, 0x173},
      {"earlier inner mask", [](T_STANJE_ANALIZE& s) { s.DovoljenoPrej = 0x0F1; }, -1, 0, 0x071},
      {"after a POD member", [](T_STANJE_ANALIZE& s) { s.Zastavice = 0x1; }, -1, 1, 0},
      {"after a PDL member", [](T_STANJE_ANALIZE& s) { s.Zastavice = 0x2; }, -1, 1, 0},
      {"verb without an object", {}, LEMA_ITI, 0, 0x17B},
      {"verb without an object after an object", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x8; }, LEMA_ITI, 1, 0},
      {"object fits a transitive verb", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x8; }, -1, 0, 0x173},
      {"predicative excluded", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x1; }, -1, 1, 0},
      {"dative allowed", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x4; }, -1, 0, 0x173},
      {"genitive with an intransitive verb", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x2; }, LEMA_ITI, 1, 0},
      {"genitive otherwise", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x2; }, -1, 0, 0x173},
      {"GPT excluded", [](T_STANJE_ANALIZE& s) { s.Zastavice = 0x40; }, -1, 1, 0},
      {"clause conjunction excluded", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x80; }, LEMA_BRATI, 1, 0},
      {"... unless a form is expected", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x80; s.Zahteva1 = 'n'; },
       LEMA_BRATI, 0, 0x1F3},
  };
  int32_t shranjeno[STEVILO_LEM_SL];
  std::memcpy(shranjeno, TabelaLemSL, sizeof shranjeno);
  Glagol(nullptr);
  for (const Privzeto& pr : primeri) {
    SCOPED_TRACE(pr.ime);
    std::memset(TabelaLemSL, 0, sizeof TabelaLemSL);
    if (pr.lema >= 0) TabelaLemSL[pr.lema] = G_GLAGOL;
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    if (pr.kandidat) pr.kandidat(k);
    EXPECT_EQ(Preveri(), pr.pricakovano);
    if (pr.pricakovano == 0) {
      EXPECT_EQ(k.Dovoljeno, pr.dovoljeno);
    }
    EXPECT_EQ(k.ImaOkvir1, 0);
  }
  std::memcpy(TabelaLemSL, shranjeno, sizeof shranjeno);
}

TEST_F(PreveriVezavo, AnUnresolvedLemmaNeverMatchesAGuessedReading) {
  int32_t shranjeno[STEVILO_LEM_SL];
  std::memcpy(shranjeno, TabelaLemSL, sizeof shranjeno);
  std::memset(TabelaLemSL, 0, sizeof TabelaLemSL);  // no lemma resolved
  p.vhod->oznake[p.vhod->prvaOznakaBesede[0]].idGesla = 0;  // a guessed reading
  Glagol(nullptr);
  k.Lastnosti = 0x8;
  EXPECT_EQ(Preveri(), 0);
  EXPECT_EQ(k.Dovoljeno, 0x173);
  std::memcpy(TabelaLemSL, shranjeno, sizeof shranjeno);
}

class PreveriVezavoZanikano : public PreveriVezavo {
 protected:
  PreveriVezavoZanikano() : PreveriVezavo("Ggdd-em-d") {}
};

TEST_F(PreveriVezavoZanikano, ANegatedFormMarksTheClauseNegated) {
  Glagol(nullptr);
  EXPECT_EQ(Preveri(), 0);
  EXPECT_EQ(k.Lastnosti, 0x10000u);
}

// --- a node with a record ---

TEST_F(PreveriVezavo, SlotsLeaveTheMaskAndTheObligatoryClasses) {
  struct Primer {
    const char* ime;
    std::vector<Mesto> mesta;
    uint16_t dovoljeno;
    uint8_t obvezna;
  };
  // Slovenian leaves the dative class (0x4) allowed whatever the slots: the
  // free dative ("umrl mi je oče"), which the frame check takes from a
  // personal pronoun; the obligatory classes still name a dative slot.
  const Primer primeri[] = {
      {"subject only", {{1}}, 0xD3FB, 0},
      {"predicative", {{1}, {2}}, 0xD3FA, 0x1},
      {"optional predicative", {{1}, {2, 0x1}}, 0xD3FA, 0},
      {"predicative clause", {{1}, {33}}, 0xF3FA, 0},
      {"genitive", {{1}, {3}}, 0xD3F9, 0x2},
      {"dative", {{1}, {4}}, 0xD3FB, 0x4},
      {"dative 9, optional", {{1}, {9, 0x1}}, 0xD3FB, 0},
      {"prepositional object, a class of its own", {{1}, {9}}, 0xD3FB, 0x10},
      {"dative and prepositional object", {{1}, {4}, {9}}, 0xD3FB, 0x14},
      {"direct object", {{1}, {5}}, 0xD1F3, 0x8},
      {"two objects", {{1}, {5}, {5}}, 0xD0F3, 0x8},
      {"object of kind 31 keeps 0x200", {{1}, {31}}, 0xD3F3, 0x8},
      {"loose object", {{1}, {5, 0x4}}, 0xD9FB, 0},
      {"required object", {{1}, {28, 0x2}}, 0xD5F3, 0x8},
      {"adverbial", {{1}, {19, 0x1}}, 0xD3EB, 0},
      {"kind 21", {{1}, {21}}, 0xD3CB, 0},
      {"kind 12", {{1}, {12}}, 0xD3BB, 0},
      {"kind 18 closes the conjunctions", {{1}, {18}}, 0xD37B, 0},
      {"kind 11 without PDO", {{1}, {11, 0x200000}}, 0xC3FB, 0},
  };
  for (const Primer& pr : primeri) {
    SCOPED_TRACE(pr.ime);
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    k.Okvir1 = &okvirji[0];
    EXPECT_EQ(PreveriZapis(Zapis(pr.mesta)), 0);
    EXPECT_EQ(k.Dovoljeno, pr.dovoljeno);
    EXPECT_EQ(k.ObveznaDopolnila, pr.obvezna);
    EXPECT_EQ(k.Zastavice3 & 0x3, 2);  // the node may enter as a phrase
  }
  // A record with the conjunction flag starts without 0x80, and kind 18
  // sets that flag in the frame.
  std::memset(&k, 0, sizeof k);
  k.Okvir1 = &okvirji[0];
  EXPECT_EQ(PreveriZapis(Zapis({{1}}, 0x20)), 0);
  EXPECT_EQ(k.Dovoljeno, 0xD37B);
  k.ImaOkvir1 = 0;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {18}})), 0);
  EXPECT_EQ(okvirji[0].zastavice & 0x20, 0x20);
  // An obligatory adverbial slot marks the clause.
  k.ImaOkvir1 = 0;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {19}})), 0);
  EXPECT_EQ(k.Zastavice & 0x10, 0x10);
}

TEST_F(PreveriVezavo, TheCopyTakesTheLanguagesObjectKind) {
  // Option 13: kind 8 becomes 5; a dependent kind-8 slot with a role
  // becomes an infinitive slot (an obligatory "i", which Slovenian does
  // not look for ahead).
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {8}, {8, 0x10000, 0, 3}})), 0);
  EXPECT_EQ(okvirji[0].vrste[1], 5);
  EXPECT_EQ(okvirji[0].vrste[2], 16);
  EXPECT_EQ(okvirji[0].zastaviceMest[2], 0);
  EXPECT_EQ(k.Zahteva1, 'i');
  // Without it kind 5 becomes 8.
  a.parametri.erase(13);
  k.ImaOkvir1 = 0;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {5}})), 0);
  EXPECT_EQ(okvirji[0].vrste[1], 8);
}

TEST_F(PreveriVezavo, ExpectedFormsAndTheMaskOfAVerbalComplement) {
  // Two forms: the first to Zahteva1, the second to Zahteva2; the clause
  // then takes nothing more (no option 2) and the mask waits in
  // DovoljenoPrej.
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {14, 0x1}, {15, 0x1}})), 0);
  EXPECT_EQ(k.Zahteva1, 'n');
  EXPECT_EQ(k.Zahteva2, 'a');
  EXPECT_EQ(k.Dovoljeno, 0);
  EXPECT_EQ(k.DovoljenoPrej, 0xD3FB);
  // With option 2 part of it stays, never the conjunction bit.
  std::memset(&k, 0, sizeof k);
  k.Okvir1 = &okvirji[0];
  a.parametri[2] = 1;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {24}})), 0);
  EXPECT_EQ(k.Dovoljeno, 0x10B);
  std::memset(&k, 0, sizeof k);
  k.Okvir1 = &okvirji[0];
  k.Lastnosti = 0x4;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {24}})), 0);
  EXPECT_EQ(k.Dovoljeno, 0x10B);
  // A slot reserved with "r" by the caller leaves the plain mask, ANDed
  // with an earlier one.
  std::memset(&k, 0, sizeof k);
  k.Okvir2 = &okvirji[1];
  k.Dopolnilo1 = k.Zahteva1 = 'r';
  k.DovoljenoPrej = 0x00FF;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {5}})), 0);
  EXPECT_EQ(k.Dovoljeno, 0x00F3);
}

// Refusals of a node with a record, one row per rule.
struct Zavrnitev {
  const char* ime;
  T_VEZAVEGESLA zapis;
  std::function<void(T_STANJE_ANALIZE&, PreveriVezavo&)> priprava;
  int32_t pricakovano;
};

// A fresh sentence and candidate per row.
class PreveriVezavoZavrnitve : public PreveriVezavo {
 public:
  void TestBody() override {}
};

TEST_F(PreveriVezavo, RefusalsOfAValency) {
  using V = PreveriVezavo;
  const auto pr = [](const char* ime, T_VEZAVEGESLA z, std::function<void(T_STANJE_ANALIZE&, V&)> f, int32_t r) {
    return Zavrnitev{ime, z, std::move(f), r};
  };
  const auto nic = [](T_STANJE_ANALIZE&, V&) {};
  const T_VEZAVEGESLA prehodni = Zapis({{1}, {5}});
  const Zavrnitev primeri[] = {
      // Classes already held.
      pr("object with an intransitive frame", Zapis({{1}}), [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x8; }, 1),
      pr("object with a transitive frame", prehodni, [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x8; }, 0),
      pr("second object", prehodni, [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x28; }, 1),
      pr("second object of a two-object frame", Zapis({{1}, {5}, {5}}),
         [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x28; }, 0),
      pr("second object marked", Zapis({{1}, {5, 0x20}}), [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x48; }, 1),
      pr("POD after a frame without it", Zapis({{1}}), [](T_STANJE_ANALIZE& s, V&) { s.Zastavice = 0x1; }, 1),
      pr("POD of a PRV node", Zapis({{1}}), [](T_STANJE_ANALIZE& s, V&) { s.Zastavice = 0x81; }, 0),
      pr("conjunction in the string", Zapis({{1}}), [](T_STANJE_ANALIZE& s, V&) { Niz(s, "(-VEZoda:x)"); }, 1),
      pr("conjunction with kind 18", Zapis({{1}, {18}}), [](T_STANJE_ANALIZE& s, V&) { Niz(s, "(-VEZoda:x)"); }, 0),
      pr("PDOy in the string", Zapis({{1}}), [](T_STANJE_ANALIZE& s, V&) { Niz(s, "(-PDOy:x)"); }, 1),
      pr("PDOy with kind 11", Zapis({{1}, {11, 0x200000}}), [](T_STANJE_ANALIZE& s, V&) { Niz(s, "(-PDOy:x)"); }, 0),
      // A genitive member needs a genitive slot or a negated clause.
      pr("genitive, transitive frame", prehodni, [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x2; }, 1),
      pr("genitive, negated clause", prehodni, [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x10002; }, 0),
      pr("genitive, negated verb ahead", prehodni,
         [](T_STANJE_ANALIZE& s, V& t) { s.Lastnosti = 0x2; t.Vozlisce("GOS", "d", 2); }, 0),
      pr("genitive, GNE ahead", prehodni,
         [](T_STANJE_ANALIZE& s, V& t) { s.Lastnosti = 0x2; t.Vozlisce("GNE", "", 4); }, 0),
      pr("genitive, GNE ahead without a reading", prehodni,
         [](T_STANJE_ANALIZE& s, V& t) {
           s.Lastnosti = 0x2;
           t.p.a->vozlisca[t.Vozlisce("GNE", "", 4)].Branja[0] = -1;
         },
         1),
      pr("genitive, intransitive even when negated", Zapis({{1}}),
         [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x10002; }, 1),
      pr("genitive slot", Zapis({{1}, {3}}), [](T_STANJE_ANALIZE& s, V&) { s.Lastnosti = 0x2; }, 0),
      // A subject slot with a required relative subject.
      pr("subject slot after a relative", Zapis({{1, 0x2}}), [](T_STANJE_ANALIZE& s, V&) { s.Osebek = 3; }, 1),
      pr("plain subject slot after a relative", Zapis({{1}}), [](T_STANJE_ANALIZE& s, V&) { s.Osebek = 3; }, 0),
      // Impersonal frames (no subject slot).
      pr("impersonal", Zapis({{5}}), nic, 0),
      pr("impersonal with a subject", Zapis({{5}}), [](T_STANJE_ANALIZE& s, V&) { s.Osebek = 1; }, 1),
      pr("impersonal with a personal predicate", Zapis({{5}}),
         [](T_STANJE_ANALIZE& s, V&) { s.Opis1[0] = 'm'; }, 1),
      pr("impersonal neuter predicate", Zapis({{5}}),
         [](T_STANJE_ANALIZE& s, V&) { std::memcpy(s.Opis1, "se-t", 4); }, 0),
      pr("impersonal participle", Zapis({{5}}),
         [](T_STANJE_ANALIZE& s, V&) { s.Opis1[0] = 'm'; s.Deleznik = 100; }, 0),
      pr("personal frame flag", Zapis({{5}}, 0x1000), [](T_STANJE_ANALIZE& s, V&) { s.Osebek = 1; }, 0),
      pr("verbal-complement frame", Zapis({{24}}), [](T_STANJE_ANALIZE& s, V&) { s.Osebek = 1; }, 0),
      pr("no slots at all", Zapis({}), [](T_STANJE_ANALIZE& s, V&) { s.Osebek = 1; }, 1),
      // Reflexive particles.
      pr("reflexive se missing", Zapis({{1}}, 0x8), nic, 1),
      pr("reflexive se ahead", Zapis({{1}}, 0x8), [](T_STANJE_ANALIZE&, V& t) { t.Vozlisce("GSE", "e", 3); }, 0),
      pr("reflexive si where se is due", Zapis({{1}}, 0x8),
         [](T_STANJE_ANALIZE&, V& t) { t.Vozlisce("GSE", "i", 3); }, 1),
      pr("reflexive se seen before", Zapis({{1}}, 0x8), [](T_STANJE_ANALIZE& s, V&) { s.Povratni = 0x1; }, 0),
      pr("reflexive in state 68", Zapis({{1}}, 0x8), [](T_STANJE_ANALIZE& s, V&) { s.StanjeAvtomata = 68; }, 0),
      pr("reflexive si missing", Zapis({{1}}, 0x10), [](T_STANJE_ANALIZE& s, V&) { s.Povratni = 0x1; }, 1),
      pr("reflexive si ahead", Zapis({{1}}, 0x10), [](T_STANJE_ANALIZE&, V& t) { t.Vozlisce("GSE", "i", 3); }, 0),
      // Required words.
      pr("required word missing", Zapis({{1}, {5, 0, G_HISA}}), nic, 1),
      pr("required word optional", Zapis({{1}, {5, 0x1, G_HISA}}), nic, 0),
      pr("required word ahead", Zapis({{1}, {5, 0, G_HISA}}),
         [](T_STANJE_ANALIZE&, V& t) { t.Vozlisce("JED", "", 6); }, 0),
      pr("required word outside the clause", Zapis({{1}, {5, 0, G_HISA}}),
         [](T_STANJE_ANALIZE&, V& t) {
           t.Vozlisce("JED", "", 6);
           t.p.a->poved.Konec = 6;
         },
         1),
      pr("required word on a node's record", Zapis({{1}, {5, 0, 77}}),
         [](T_STANJE_ANALIZE&, V& t) {
           T_VOZLISCE_ANALIZE& g = t.p.a->vozlisca[t.Vozlisce("GDE", "", 5)];
           g.NajdenaVezava = 1;
           g.Vezave.drugaVrednost = 77;
         },
         0),
      // Complement forms.
      pr("both forms found, another expected", Zapis({{1}, {20, 0x1}}),
         [](T_STANJE_ANALIZE& s, V&) { s.Dopolnilo1 = 'n'; s.Dopolnilo2 = 'a'; }, 1),
      pr("both forms found, one of them expected", Zapis({{1}, {15, 0x1}}),
         [](T_STANJE_ANALIZE& s, V&) { s.Dopolnilo1 = 'n'; s.Dopolnilo2 = 'a'; }, 0),
      pr("obligatory form missing", Zapis({{1}, {14}}), nic, 1),
      pr("obligatory form ahead", Zapis({{1}, {14}}), [](T_STANJE_ANALIZE&, V& t) { t.Vozlisce("GND", "n", 5); }, 0),
      pr("obligatory form ahead of another form", Zapis({{1}, {14}}),
         [](T_STANJE_ANALIZE&, V& t) { t.Vozlisce("GNP", "a", 5); }, 1),
      pr("obligatory form of another language", Zapis({{1}, {20}}), nic, 0),
      pr("obligatory form found already", Zapis({{1}, {15}}), [](T_STANJE_ANALIZE& s, V&) { s.Dopolnilo1 = 'a'; }, 0),
  };
  for (const Zavrnitev& z : primeri) {
    SCOPED_TRACE(z.ime);
    PreveriVezavoZavrnitve t;
    t.Glagol(&z.zapis);
    z.priprava(t.k, t);
    EXPECT_EQ(t.Preveri(), z.pricakovano);
  }
}

TEST_F(PreveriVezavo, AnImpersonalFrameMarksTheClause) {
  EXPECT_EQ(PreveriZapis(Zapis({{5}})), 0);
  EXPECT_EQ(k.Lastnosti & 0x400, 0x400u);
  // The node's own person and number letters must be impersonal too.
  PreveriVezavoZavrnitve t;
  const T_VEZAVEGESLA z = Zapis({{5}});
  t.Glagol(&z, "me");
  EXPECT_EQ(t.Preveri(), 1);
  PreveriVezavoZavrnitve u;
  u.Glagol(&z, "se-t");
  EXPECT_EQ(u.Preveri(), 0);
}

TEST_F(PreveriVezavo, NodeFlagsGoToTheCandidate) {
  const T_VEZAVEGESLA z = Zapis({{1}});
  Glagol(&z);
  a.vozlisca[glagol].Zastavice = VOZLISCE_ZAPORA;
  k.Zastavice3 = 0x7;
  EXPECT_EQ(Preveri(), 0);
  EXPECT_EQ(k.Zastavice3, 0x5);
  EXPECT_EQ(k.Lastnosti & 0x200, 0x200u);
}

TEST_F(PreveriVezavo, ASlotCountPastTheRecordIsBounded) {
  T_VEZAVEGESLA z = Zapis({{1}});
  z.steviloMest = 1000;  // the other nine slots are kind 0
  EXPECT_EQ(PreveriZapis(z), 0);
  k.ImaOkvir1 = 0;
  z.steviloMest = -4;  // no slot: impersonal
  EXPECT_EQ(PreveriZapis(z), 0);
  EXPECT_EQ(k.Lastnosti & 0x400, 0x400u);
}

class PreveriVezavoEN : public PreveriVezavo {
 protected:
  PreveriVezavoEN() : PreveriVezavo("Ggdd-em", KODA_EN) {}
};

// Elsewhere a record without a dative slot excludes the dative class.
TEST_F(PreveriVezavoEN, ARecordWithoutADativeSlotExcludesTheDative) {
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {5}})), 0);
  EXPECT_EQ(k.Dovoljeno & 0x4, 0x4);
  k.ImaOkvir1 = 0;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {4}})), 0);
  EXPECT_EQ(k.Dovoljeno & 0x4, 0);
}

TEST_F(PreveriVezavoEN, AFrameNamingASpecialLemmaNeedsOne) {
  const T_VEZAVEGESLA z = Zapis({{1}}, 0x2000000);
  EXPECT_EQ(PreveriZapis(z), 1);
  // Not when the clause is negated or a form is expected.
  k.ImaOkvir1 = 0;
  k.Lastnosti = 0x10000;
  EXPECT_EQ(PreveriZapis(z), 0);
  k.ImaOkvir1 = 0;
  k.Lastnosti = 0;
  EXPECT_EQ(PreveriZapis(Zapis({{1}, {20, 0x1}}, 0x2000000)), 0);
}

TEST_F(PreveriVezavoEN, EnglishDefaultsUseTheirOwnLemmas) {
  int32_t shranjeno[STEVILO_LEM_OSTALIH];
  std::memcpy(shranjeno, TabelaLemOstalih, sizeof shranjeno);
  std::memset(TabelaLemOstalih, 0, sizeof TabelaLemOstalih);
  TabelaLemOstalih[LEMA_EN_BUY] = G_GLAGOL;
  Glagol(nullptr);
  EXPECT_EQ(Preveri(), 0);
  EXPECT_EQ(k.Dovoljeno, 0x1F3);
  std::memcpy(TabelaLemOstalih, shranjeno, sizeof shranjeno);
}

}  // namespace
