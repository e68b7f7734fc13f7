// Conjunction nodes (VEZ) entered into phrase states: two-part conjunctions,
// the clause-level form, coordination after a copied constituent, inside a
// modifier group, between noun-like groups and inside a prepositional
// phrase, each over a small sentence with hand-made nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;

// Entry ids of the test words; the second part of the pair is "ne" (13).
enum : int32_t { G_IN = 0x11, G_BODISI = 0x12, G_NE = 0x13, G_NITI = 0x14 };

// A sentence of words with one reading each and nodes over them.
class Analiza : public PrAnaliza1 {
 public:
  // Joins the words with a space after each, so "a" and "in" give "a in ". besedilo points into
  // tekst_ and vhod at the data podatki_ owns, which is why both are members: they must live as
  // long as the parser, and tekst_ must not change afterwards.
  Analiza(testna::Zbirka* z, const std::vector<testna::Zeton>& zetoni) : PrAnaliza1(z) {
    for (const auto& t : zetoni) tekst_ += t.besedilo + " ";
    podatki_ = testna::Zgradi(*z, tekst_, {testna::Poved{zetoni}});
    EXPECT_TRUE(podatki_ != nullptr && vozlisca.Zagotovi());
    besedilo = tekst_.c_str();
    vhod = podatki_.get();
    prvaBeseda = 0;
    steviloBesed = vhod->steviloBesed;
    poved.Konec = steviloBesed;
    for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
      poved.IzbranoVozlisce[p] = -1;
      poved.EnotaPolozaja[p] = p;
    }
    steviloVozlisc = 0;
  }

  // A node over one word, its descriptor "VEZ" + 12 '-' + the letters
  // d16-d23 given (padded with '-').
  int32_t Vozlisce(int32_t p, const std::string& crke) {
    T_VOZLISCE_ANALIZE& v = vozlisca[steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    v.Enota = p;
    v.SteviloBesed = 1;
    v.SteviloElementov = 1;
    v.Zastavice = VOZLISCE_FRAZA;
    std::string opis = "VEZ" + std::string(12, '-') + crke;
    // "VEZ" and 12 dashes fill indexes 0 to 14, so crke[0] lands at index 15, the letter counted
    // as d16. The resize pads or cuts to 23 characters, and the 24 bytes copied include the
    // closing zero.
    opis.resize(23, '-');
    std::memcpy(v.Opis, opis.c_str(), 24);
    v.Branja[0] = vhod->prvaOznakaBesede[p];
    return steviloVozlisc++;
  }
  // The first part of a two-part conjunction awaiting entry `drugi`.
  int32_t PrviDel(int32_t p, const std::string& crke, int32_t drugi, int32_t mest = 1, uint8_t vrsta = 37) {
    // Starts from an ordinary node and adds one found valency frame whose slot 0 names the entry
    // the second part must have. The defaults are accepted by VstaviVEZ; tests change one argument
    // to get a refusal.
    const int32_t f = Vozlisce(p, crke);
    T_VOZLISCE_ANALIZE& v = vozlisca[f];
    v.NajdenaVezava = 1;
    v.Vezave.steviloMest = mest;
    v.Vezave.vrste[0] = vrsta;
    v.Vezave.idBesede[0] = drugi;
    return f;
  }

 private:
  std::string tekst_;
  std::unique_ptr<PrPodatkiBesedila> podatki_;
};

using Stanje = std::unique_ptr<T_STANJE_ANALIZE_S>;

// Value initialisation zeroes the state, so a test sets just the fields it depends on. The text is
// copied without a closing zero and its length goes to Dolzina: "(-A:(-B:[0]))" gives 13. Nothing
// checks the size, so niz has to fit.
Stanje NovoStanje(const std::string& niz = "", int16_t odprtih = 0) {
  Stanje s(new T_STANJE_ANALIZE_S{});
  std::memcpy(s->Niz, niz.data(), niz.size());
  s->Dolzina = niz.size();
  s->OdprtihOklepajev = odprtih;
  return s;
}

std::string Niz(const T_STANJE_ANALIZE_S& s) { return std::string(s.Niz, s.DolzinaNiza()); }

// Words are addressed by position, from 0 for "a" to 6 for "x". "in" (1) and "ali" (5) share the
// entry G_IN, so an expectation that tells them apart rests on text or position, not on the entry.
class VeznikiTest : public ::testing::Test {
 protected:
  VeznikiTest() {
    // Expected leaves such as "{11;}[1]<1>" hold the entry in hexadecimal, the word position and
    // the tag number, so "Vp" has to keep number 1.
    zbirka.Oznaka("Vp");  // tag 1
    // "a in bodisi ne niti ali x"
    a = std::make_unique<Analiza>(&zbirka, std::vector<testna::Zeton>{
                                               B("a", {{1, "Sommei"}}), B("in", {{G_IN, "Vp"}}),
                                               B("bodisi", {{G_BODISI, "Vp"}}), B("ne", {{G_NE, "Vp"}}),
                                               B("niti", {{G_NITI, "Vp"}}), B("ali", {{G_IN, "Vp"}}),
                                               B("x", {{1, "Sommei"}})});
  }
  testna::Zbirka zbirka;
  std::unique_ptr<Analiza> a;
};

// A finished noun-like group: "(-DSF:(-JED:[0]" with one bracket owed, a
// wrapper open, flag word 0x0006 (complete), kind 10.
Stanje SkupinaSamostalnika() {
  Stanje s = NovoStanje("(-DSF:(-JED:[0]", 1);
  s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
  s->ZastaviceBesede = 0x0006;
  s->Vrsta = 10;
  std::memcpy(s->Crke1, "zei", 3);
  return s;
}

// d16-d23 of a coordinating conjunction with conjunction letter c, pair
// letter par and writing letter z.
std::string Priredni(char c = 'i', char par = '-', char z = '-') {
  // Puts c at index 2, the coordinating use 'a' at 4, par at 5 and z at 6, so Priredni('n', '-',
  // 'n') is "--n-a-n-". Tests read indexes 2 and 6 back to work out what to expect. The sum starts
  // from a std::string because adding two chars would give a number.
  return std::string("-") + '-' + c + '-' + 'a' + par + z + '-';
}

// --- two-part conjunctions ---

TEST_F(VeznikiTest, FirstPartRemembersTheAwaitedEntryAndWritesNothing) {
  struct Primer {
    const char* opis;
    int32_t mest;
    uint8_t vrsta;
    int32_t drugi;
    char raba;
    uint16_t w;
    bool sprejet;
    uint8_t vrstaStanja;
  } primeri[] = {
      {"one slot of kind 37", 1, 37, G_NE, '-', 0x0001, true, 10},
      {"two slots", 2, 37, G_NE, '-', 0x0001, false, 0},
      {"another slot kind", 1, 36, G_NE, '-', 0x0001, false, 0},
      {"no required entry", 1, 37, 0, '-', 0x0001, false, 0},
      {"group complete (0x0004)", 1, 37, G_NE, '-', 0x0004, false, 0},
      {"coordinating use in an empty state", 1, 37, G_NE, 'a', 0, true, 16},
      {"coordinating use after a word", 1, 37, G_NE, 'a', 0x0001, false, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    const int32_t f = a->PrviDel(2, std::string("----") + p.raba + "v--", p.drugi, p.mest, p.vrsta);
    Stanje s = SkupinaSamostalnika();
    s->ZastaviceBesede = p.w;
    const std::string prej = Niz(*s);
    EXPECT_EQ(a->VstaviVEZ(f, s.get()), p.sprejet ? 1 : 0);
    if (!p.sprejet) continue;
    // The awaited entry goes into Blokada, and the node's index is kept so that the second part
    // can write both words in one leaf. The snapshot is one more than OdprtihOklepajev: 1 bracket
    // owed gives 2.
    EXPECT_EQ(s->Blokada, G_NE);
    EXPECT_EQ(s->ZapomnjenoVozlisce, f);
    EXPECT_EQ(s->PosnetekGlobine, 2);
    EXPECT_EQ(Niz(*s), prej);
    EXPECT_EQ(s->Vrsta, p.vrstaStanja);
  }
}

TEST_F(VeznikiTest, SecondPartNeedsTheAwaitedEntryAndPlainOnesWaitForIt) {
  // Both of these carry the second-part letter 'd' and differ in word and entry, so the refusal of
  // "in" below comes from the comparison with Blokada.
  const int32_t ne = a->Vozlisce(3, Priredni('i', 'd'));
  const int32_t in = a->Vozlisce(1, Priredni('i', 'd'));
  const int32_t navaden = a->Vozlisce(1, Priredni());
  Stanje nic = SkupinaSamostalnika();
  EXPECT_EQ(a->VstaviVEZ(ne, nic.get()), 0) << "nothing pending";
  Stanje drug = SkupinaSamostalnika();
  drug->Blokada = G_NE;
  EXPECT_EQ(a->VstaviVEZ(in, drug.get()), 0) << "another entry";
  Stanje cakajoc = SkupinaSamostalnika();
  cakajoc->Blokada = G_NE;
  EXPECT_EQ(a->VstaviVEZ(navaden, cakajoc.get()), 0) << "a plain conjunction while a pair is open";
}

// Both parts become one leaf over the first part's and the second part's
// words; the state may be stored again.
TEST_F(VeznikiTest, PairOfNounGroupsWritesBothPartsAsOneLeaf) {
  struct Primer {
    const char* opis;
    // The word and the awaited entry go together: word 5 is "ali", whose entry is G_IN. The extra
    // 900000000 comes with "niti": in row two it follows the second part "ne", in row three it is
    // the second part.
    int32_t drugaBeseda;
    int32_t drugiGeslo;
    int64_t ocena;
  } primeri[] = {
      {"bodisi ... ali", 5, G_IN, 100000},
      {"niti after the second part", 3, G_NE, 100000 + 900000000},
      {"Slovenian niti bonus", 4, G_NITI, 100000 + 900000000},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    const int32_t prvi = a->PrviDel(2, "--i--v--", p.drugiGeslo);
    const int32_t drugi = a->Vozlisce(p.drugaBeseda, Priredni('i', 'd'));
    // The pair is announced before the first conjunct is complete; it grows
    // by one more open level and is complete when the second part comes.
    Stanje s = SkupinaSamostalnika();
    // A first part is refused once 0x0004 marks the group complete, so the flags start at 0x0002
    // and become 0x0006 just before the second part is tried.
    s->ZastaviceBesede = 0x0002;
    ASSERT_EQ(a->VstaviVEZ(prvi, s.get()), 1);
    ASSERT_EQ(s->DodajNiz("(-X:", nullptr), 0);
    s->ZastaviceBesede = 0x0006;
    EXPECT_EQ(a->VstaviVEZ(drugi, s.get()), 0) << "the depth must be the snapshot's plus 2";
    Stanje t = SkupinaSamostalnika();
    t->ZastaviceBesede = 0x0002;
    ASSERT_EQ(a->VstaviVEZ(prvi, t.get()), 1);
    ASSERT_EQ(t->DodajNiz("(-X:", nullptr), 0);
    t->ZastaviceBesede = 0x0006;
    // Depth is again OdprtihOklepajev plus 1. With 2 owed it is 3, which equals the snapshot 1
    // plus 2, so the pair can close. The state s had a snapshot of 2 and would have needed a depth
    // of 4.
    t->OdprtihOklepajev = 2;
    t->PosnetekGlobine = 1;
    ASSERT_EQ(a->VstaviVEZ(drugi, t.get()), 1);
    // With two brackets owed, one ')' is written before the leaf and the other stays open around
    // the list. The leaf takes entry 12 from the first part and lists both positions, [2,5] in row
    // one; the second part's entry does not appear.
    EXPECT_EQ(Niz(*t), "(-DSF:(-JED:[0](-X:),(-VEZni-:{12;}[2," +
                           std::to_string(p.drugaBeseda) + "]<1>),(-DSF:");
    EXPECT_EQ(t->Blokada, 0);
    EXPECT_EQ(t->Ocena, p.ocena);
    EXPECT_EQ(t->OdprtihOklepajev, 2);
  }
}

// --- coordination of noun-like groups (kinds 10 ... 22) ---

TEST_F(VeznikiTest, CoordinationOfNounGroups) {
  struct Primer {
    const char* opis;
    uint8_t vrsta;
    std::string crke;
    int32_t beseda;
    bool sprejet;
    const char* oznaka;  // the label written before the leaf
    // Kind 13 costs 12000000, plus 660000000 for a plain conjunction or 450000000 for a negative
    // one; the negative "a" in kind 10 pays the 450000000 alone. With writing letter 'v' no cost
    // applies, even in kind 13.
    int64_t ocena;
  } primeri[] = {
      {"plain 'in'", 10, Priredni(), 1, true, ",(-VEZni-:", 0},
      {"after a clause-level comma", 13, Priredni(), 1, true, ",(-VEZni-!", -12000000 - 660000000},
      {"negative after a comma", 13, Priredni('n', '-', 'n'), 1, true, ",(-VEZnn-;", -12000000 - 450000000},
      {"as a LOCvv unit", 13, Priredni('i', '-', 'v'), 1, true, ",(-LOCvv:", 0},
      {"stronger penalty", 10, Priredni('i', '-', 's'), 1, true, ",(-VEZni-:", 0},
      {"'a' negative before ali", 10, Priredni('a', '-', 'n'), 4, false, "", 0},
      {"'a' negative elsewhere", 10, Priredni('a', '-', 'n'), 1, true, ",(-VEZna-;", -450000000},
      {"letter p never joins noun groups", 10, Priredni('p'), 1, false, "", 0},
      {"kind 17 refuses", 17, Priredni(), 1, false, "", 0},
      {"not a coordinating use", 10, "----b---", 1, false, "", 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    const int32_t f = a->Vozlisce(p.beseda, p.crke);
    Stanje s = SkupinaSamostalnika();
    s->Vrsta = p.vrsta;
    ASSERT_EQ(a->VstaviVEZ(f, s.get()), p.sprejet ? 1 : 0);
    if (!p.sprejet) continue;
    const std::string list = p.crke[6] == 'v' ? "[1]" : "{11;}[" + std::to_string(p.beseda) + "]<1>";
    EXPECT_EQ(Niz(*s), std::string("(-DSF:(-JED:[0]") + p.oznaka + list + "),(-DSF:");
    EXPECT_EQ(s->Ocena, p.ocena);
    EXPECT_EQ(s->Vrsta, 14);
    // The new "(-DSF:" raises the owed count from 1 to 2.
    EXPECT_EQ(s->OdprtihOklepajev, 2);
    // The next conjunct starts with empty agreement letters but the case.
    EXPECT_EQ(std::string(s->Crke1, 3), std::string("\0\0i", 3));
    EXPECT_EQ(std::string(s->ShranjeneCrke, 3), "zei");
    EXPECT_EQ(s->ShranjeneCrke[11], p.crke[2]);
    // Bits 0x04 and 0x08 are set in both forms; the ordinary leaf adds 0x20, the LOCvv unit 0x40
    // instead. The stronger penalty shows as bit 0x8000, while that row's score stays 0.
    EXPECT_EQ(s->ZastaviceBesede & 0x002c, p.crke[6] == 'v' ? 0x000c : 0x002c);
    EXPECT_EQ(s->ZastaviceBesede & 0x0040, p.crke[6] == 'v' ? 0x0040 : 0);
    EXPECT_EQ((s->ZastaviceBesede & 0x8000) != 0, p.crke[6] == 's');
  }
}

TEST_F(VeznikiTest, WithoutAClosedGroupOrAnOpenWrapperTheConjunctionIsRefused) {
  const int32_t f = a->Vozlisce(1, Priredni());
  Stanje odprta = SkupinaSamostalnika();
  odprta->ZastaviceBesede = 0x0002;  // no closed group: rule 9
  EXPECT_EQ(a->VstaviVEZ(f, odprta.get()), 0);
  Stanje brezOvoja = SkupinaSamostalnika();
  brezOvoja->ZastaviceZakljucka = 0;
  EXPECT_EQ(a->VstaviVEZ(f, brezOvoja.get()), 0);
}

TEST_F(VeznikiTest, AFullStringRefusesTheConjunctionWithoutWritingPastIt) {
  const int32_t f = a->Vozlisce(1, Priredni());
  Stanje s = SkupinaSamostalnika();
  // Leaves room for 5 characters, while the label ",(-VEZni-:" alone takes 10. The overflow flag
  // is cleared before the call so that the 1 read afterwards comes from it.
  std::memset(s->Niz, 'x', T_STANJE_ANALIZE_S::NIZ - 5);
  s->Dolzina = T_STANJE_ANALIZE_S::NIZ - 5;
  a->prekoracitev = 0;
  EXPECT_EQ(a->VstaviVEZ(f, s.get()), 0);
  EXPECT_LE(s->Dolzina, static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ));
  EXPECT_EQ(a->prekoracitev, 1);
}

// --- the clause-level form ---

TEST_F(VeznikiTest, ClauseLevelForm) {
  struct Primer {
    const char* opis;
    std::string crke;
    uint16_t w;
    uint8_t stopnja, vrsta;
    const char* niz;
    int64_t ocena;
    // 't' at index 6 gives a LOCvt leaf without entry and tag and sets Razred to 8. The row with
    // 'v' after it and 0x800 in the flags gets ';' and gains 600000000; the row with neither gets
    // ':' and, in kind 13, loses 1000000.
    uint8_t razred;
  } primeri[] = {
      {"after a closed group: ')' taken back", "-k------", 0x803, 0, 10, "(-A:(-B:[0],(-VEZnu-:{11;}[1]<1>)", 0, 0},
      {"LOCvt with ';'", "-k----tv", 0x803, 0, 10, "(-A:(-B:[0],(-LOCvt;[1])", 600000000, 8},
      {"kind 13 penalty", "-k----t-", 3, 0, 13, "(-A:(-B:[0],(-LOCvt:[1])", -1000000, 8},
      {"form 2 after a wrapped copy", "-k------", 0x0001, 200, 25, "(-A:(-B:[0]),(-VEZnu-:{11;}[1]<1>)", 0, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    const int32_t f = a->Vozlisce(1, p.crke);
    // The text ends in two closing brackets. Form 1 takes both back, so the leaf follows "[0]"
    // directly and two brackets are owed again. Form 2, the row with kind 25 and Stopnja 200,
    // takes back one.
    Stanje s = NovoStanje("(-A:(-B:[0]))");
    s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
    s->ZastaviceBesede = p.w;
    s->Stopnja = p.stopnja;
    s->Vrsta = p.vrsta;
    ASSERT_EQ(a->VstaviVEZ(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), p.niz);
    EXPECT_EQ(s->Vrsta, 20);
    EXPECT_EQ(s->Ocena, p.ocena);
    EXPECT_EQ(s->Razred, p.razred);
  }
  // Form 1 sets the flags for the next clause; the letters are saved.
  const int32_t f = a->Vozlisce(1, "-ke-----");
  Stanje s = NovoStanje("(-A:(-B:[0]))");
  // 0x40 is set beforehand so that its removal shows below. In the word flags 0x803 becomes
  // 0x0023: 0x800 goes and 0x20 comes.
  s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ | 0x40;
  s->ZastaviceBesede = 0x803;
  ASSERT_EQ(a->VstaviVEZ(f, s.get()), 1);
  EXPECT_EQ(s->ZastaviceBesede, 0x0023);
  EXPECT_EQ(s->ShranjeneCrke[11], 'e');
  EXPECT_EQ(s->ZastaviceZakljucka, ZAKLJUCEK_OVOJ);
  EXPECT_EQ(s->OdprtihOklepajev, 2);
  // Form 2 only after a wrapped copy.
  Stanje t = NovoStanje("(-A:(-B:[0]))");
  t->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
  t->ZastaviceBesede = 1;
  t->Vrsta = 10;
  EXPECT_EQ(a->VstaviVEZ(f, t.get()), 0);
}

// --- after a copied clause constituent, inside groups ---

TEST_F(VeznikiTest, CoordinationInsideOpenGroups) {
  struct Primer {
    const char* opis;
    // These fields choose the place: kind 24 or 25 with both flags clear is a copied constituent,
    // 0x04 in zB a modifier group, 0x04 in zA a prepositional phrase. In zA, 0x08 means a
    // conjunction was already taken, so 0x0c is refused.
    uint8_t vrsta, zA, zB;
    std::string crke;
    bool sprejet;
    const char* niz;
    int64_t ocena;
    uint8_t novaVrsta;
  } primeri[] = {
      {"copied constituent, negative", 24, 0, 0, Priredni('n', '-', 'n'), true,
       "(-A:(-B:[0]),(-VEZnn-;{11;}[1]<1>)", -40000000, 23},
      {"copied constituent, LOCwv use", 25, 0, 0, "----b-v-", true, "(-A:(-B:[0]),(-LOCwv.{11;}[1]<1>)",
       -510100000, 31},
      {"modifier group: no bracket closed", 10, 0, 0x04, Priredni(), true, "(-A:(-B:[0]),(-VEZni-:{11;}[1]<1>)", 0,
       10},
      {"modifier group: negative after a comma", 13, 0, 0x04, Priredni('n', '-', 'n'), false, "", 0, 0},
      {"prepositional phrase", 10, 0x04, 0, Priredni(), true, "(-A:(-B:[0]),(-VEZni-:{11;}[1]<1>)", 0, 10},
      {"prepositional phrase, 'p' after a pronoun group", 10, 0x04, 0, Priredni('p'), false, "", 0, 0},
      {"prepositional phrase, second conjunction", 10, 0x0c, 0, Priredni(), false, "", 0, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    const int32_t f = a->Vozlisce(1, p.crke);
    Stanje s = NovoStanje(p.zA == 0x04 && p.crke[2] == 'p' ? "(-PFR:(-DPF:(-PZA:[0]" : "(-A:(-B:[0])", 1);
    s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
    s->ZastaviceBesede = 0x0002;
    s->Vrsta = p.vrsta;
    s->ZastavicaA = p.zA;
    s->ZastavicaB = p.zB;
    // A nonzero depth makes two effects on a prepositional phrase visible: the reset to 0 and the
    // 'f' in Crke1[13].
    s->Globina = 2;
    ASSERT_EQ(a->VstaviVEZ(f, s.get()), p.sprejet ? 1 : 0);
    if (!p.sprejet) continue;
    EXPECT_EQ(Niz(*s), p.niz);
    EXPECT_EQ(s->Ocena, p.ocena);
    EXPECT_EQ(s->Vrsta, p.novaVrsta);
    if (p.novaVrsta == 31) continue;
    EXPECT_EQ(s->ZastaviceBesede, 0x0001);
    if (p.zA == 0x04) {
      EXPECT_EQ(s->ZastavicaA, 0x4c) << "'i' marks the phrase's number";
      EXPECT_EQ(s->Crke1[13], 'f') << "a nested DPF level was open";
      EXPECT_EQ(s->Globina, 0);
    } else {
      EXPECT_EQ(s->ZastavicaA, 0x01);
      EXPECT_EQ(s->ZastavicaB, (p.zB & 0x04) | 0x18);
    }
  }
}

// Modifiers listed with commas: a comma or a conjunction word joins a
// further modifier while the group's conjunctions so far are commas, and
// only after a modifier; after a conjunction word nothing more joins.
TEST(VeznikiSeznamTest, ModifiersListedWithCommasTakeAFurtherConjunctionAfterAModifier) {
  testna::Zbirka zbirka;
  zbirka.Oznaka("Vp");
  // "a , b , in c in d"
  Analiza a(&zbirka, {B("a", {{1, "Sommei"}}), B(",", {{1, "Vp"}}), B("b", {{1, "Sommei"}}), B(",", {{1, "Vp"}}),
                      B("in", {{G_IN, "Vp"}}), B("c", {{1, "Sommei"}}), B("in", {{G_IN, "Vp"}}),
                      B("d", {{1, "Sommei"}})});
  struct Primer {
    const char* opis;
    int32_t p;
    uint8_t zB;
    bool sprejet;
    uint8_t novaZB;
  } primeri[] = {
      {"first comma", 1, 0x04, true, 0x9c},
      {"a further comma after a modifier", 3, 0x9c, true, 0x9c},
      {"closing word after a modifier", 6, 0x9c, true, 0x1c},
      {"word right after a comma", 4, 0x9c, false, 0},
      {"comma after a conjunction word", 3, 0x1c, false, 0},
      {"word after a conjunction word", 6, 0x1c, false, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    // The rows share the same letters, so the words at and before the position decide: 3 is a
    // comma after "b", 4 an "in" right after that comma, 6 an "in" after "c".
    const int32_t f = a.Vozlisce(p.p, Priredni());
    Stanje s = NovoStanje("(-A:(-B:[0])", 1);
    s->ZastaviceZakljucka = ZAKLJUCEK_OVOJ;
    s->ZastaviceBesede = 0x0002;
    s->Vrsta = 10;
    s->ZastavicaB = p.zB;
    ASSERT_EQ(a.VstaviVEZ(f, s.get()), p.sprejet ? 1 : 0);
    if (p.sprejet) {
      // Bit 0x80 keeps the list open: a comma leaves 0x9c, which can take more, and a conjunction
      // word leaves 0x1c, which cannot.
      EXPECT_EQ(s->ZastavicaB, p.novaZB);
    }
  }
}

}  // namespace
