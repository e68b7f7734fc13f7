// The rules of the clause-level nodes past the finite verb: participles and
// complement verb forms (GDE, GND, GNP, GNL, GPR, GDB, GSE, GPT, GDX, GNE),
// PDX, VEZ with the pending group, VPR, MED, NOS and the five kinds of LOC.
// Each rule is a table of (candidate, node) -> accepted, the string after,
// the score change and the fields it sets, over one small sentence; then the
// unsafe inputs: word and constituent references outside their tables, short
// descriptors, pending groups without an end, and the string limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/tests/testna_glava.h"

namespace {

using testna::B;
using testna::L;
using Pravilo = int32_t (PrAnaliza1::*)(int32_t, T_STANJE_ANALIZE*);

// The sentence, positions from 0:
//   0 Mislim  1 ,  2 da  3 se  4 smeje  5 dodajmo  6 Ana  7 .
// "da" has a tag with letter 5 "o"; "se" is entry 12, "smeje" entry 13.
std::vector<testna::Zeton> Besede() {
  // Each token takes one position, punctuation included, so "Ana" is at 6 because "," fills 1. B
  // gives a word with its (entry, tag) readings and L a mark that has none. Tests that pass
  // reading 0 at position 3 therefore reach entry 12, and those at position 2 reach the tag
  // "Vd---o".
  return {B("Mislim", {{10, "Ggnspe"}}), L(","),      B("da", {{11, "Vd---o"}}), B("se", {{12, "Zp"}}),
          B("smeje", {{13, "Ggnste"}}), B("dodajmo", {{14, "Gg"}}), B("Ana", {{15, "Slzei"}}), L(".")};
}

// One node and one candidate: the row's changes are applied to a candidate
// that is empty, open, outside the automaton and has frames and a buffer.
struct Primer {
  // Goes into the trace, so a failure inside the shared check names its row.
  const char* ime;
  Pravilo pravilo;
  const char* kategorija;
  // The agreement letters and the attribute letters of the node. They are separate because the
  // rules treat them differently: agreement is matched against the candidate's description,
  // attributes choose the branch of the rule.
  std::string ujemanje, atributi;
  int32_t p;
  // Reading indexes of the node: 0 is the word's first reading, -1 stands for a literal without a
  // reading, and 100000 lies past the input on purpose.
  std::vector<int32_t> branja;
  // Changes the cleared candidate before the rule runs. With nullptr the candidate stays empty,
  // which is itself a case: several rules accept only the first member of a clause.
  std::function<void(T_STANJE_ANALIZE&)> kandidat;
  // The exact return value, 1 for accepted and 0 for refused. In a refused row the fields after it
  // are not looked at, so the string is left empty there.
  int32_t rezultat;
  // The string after the rule ("%0", "%1", "%2": the node's own text in
  // that detail mode); checked only when accepted.
  std::string niz;
  // The change the rule makes, not the final score. It is 64 bits wide because some comma
  // penalties go below -4000000000.
  int64_t ocena = 0;
  // Checks on single fields after an accepted rule; an empty function means the row has none.
  std::function<void(const T_STANJE_ANALIZE&)> preveri = {};
};

// Holds one analyser over the small sentence and one candidate with its own buffer and frames.
// GoogleTest builds a new fixture for each TEST_F, so a parameter or language set in one test ends
// with it, while within a test such settings last until the test changes them back.
class StavcniClenB : public ::testing::Test {
 protected:
  // EXPECT is used since the ASSERT macros return from the function and cannot be used in a
  // constructor. The chart starts with one entry; tests that need references into it raise the
  // count themselves.
  StavcniClenB() : poved(Besede()) {
    EXPECT_TRUE(poved.a->cleni.Zagotovi());
    poved.a->steviloClenov = 1;
    poved.a->zacetekZaporedja = 0;
    // The default for the fronted-comma penalties: with 1 here a subject's comma costs 28000000,
    // and with 0 the same comma costs 400000000.
    poved.a->poved.StevilkaStavka[0] = 1;
    Pocisti();
  }

  // Brings the candidate back to empty between rows. Nodes, parameters, language and chart belong
  // to the analyser and are left as they are, so a test that changes those per row must restore
  // them itself.
  void Pocisti() {
    // Zeroing the whole struct also clears its pointers, so the buffer and the three frames have
    // to be attached again afterwards. This also undoes a GPR rule that exchanged the first two
    // frame pointers.
    std::memset(&k, 0, sizeof k);
    std::memset(niz, 0, sizeof niz);
    okvirji[0] = okvirji[1] = okvirji[2] = T_VEZAVEGESLA{};
    k.Niz = niz;
    k.Okvir1 = &okvirji[0];
    k.Okvir2 = &okvirji[1];
    k.Okvir3 = &okvirji[2];
    // The overflow flag sits in the analyser and not in the candidate. Left set, it would let a
    // later row pass its overflow check without having overflowed.
    poved.a->prekoracitev = 0;
  }

  // Puts text into the candidate as if earlier rules had written it. No terminator is copied: the
  // zero after the text comes from Pocisti, so that must run first. The length is not checked, so
  // the text has to fit the buffer.
  void Niz(const std::string& t) {
    std::memcpy(niz, t.data(), t.size());
    k.Dolzina = t.size();
  }
  // Reads by the recorded length and not up to a zero byte, so a rule that writes text but forgets
  // to advance Dolzina is caught.
  std::string Niz() const { return std::string(k.Niz, k.Dolzina); }

  // The node's own text in detail mode m, as the rules append it.
  std::string Besedilo(int32_t v, int32_t m) {
    // A scratch candidate with its own buffer keeps k untouched, since the expected text is worked
    // out while k already holds the row's state. The text comes from the analyser itself, so the
    // tables check the brackets, heads and detail mode around it and not its wording.
    T_STANJE_ANALIZE c{};
    char b[meje::NIZ_STANJA + 1] = {};
    c.Niz = b;
    EXPECT_TRUE(poved.a->DodajBesediloVozlisca(v, &c, m));
    return std::string(b, c.Dolzina);
  }
  // Replaces "%0", "%1" and "%2" by the node's text in that mode. With
  // "(*PVD:(-GSEe:%0)),(*PVD:(-GSEe:%0))" both places are filled, as the search repeats until no
  // marker is left. It restarts from the beginning each time, so a node's text must not contain
  // the marker it replaces, or the loop would not end.
  std::string Razsiri(std::string t, int32_t v) {
    for (int32_t m = 0; m < 3; ++m) {
      const std::string oznaka = "%" + std::to_string(m);
      for (size_t i; (i = t.find(oznaka)) != std::string::npos;) t.replace(i, 2, Besedilo(v, m));
    }
    return t;
  }

  // Runs one row. The order matters: the candidate is cleared, the node built, the row's changes
  // applied, and then the old score and the expected string are taken before the rule can alter
  // anything.
  void Preveri(const Primer& r) {
    SCOPED_TRACE(r.ime);
    Pocisti();
    const int32_t v = poved.Vozlisce(r.kategorija, r.ujemanje, r.atributi, r.p, r.branja);
    if (r.kandidat) r.kandidat(k);
    // Taken after the row's changes, so a row may start from any score and still state just the
    // difference.
    const int64_t prej = k.Ocena;
    const std::string pricakovano = Razsiri(r.niz, v);
    // A failed ASSERT leaves this function and not the calling test, so the remaining rows still
    // run. It also keeps the string of a wrongly refused candidate from being compared.
    ASSERT_EQ(r.rezultat, (poved.a.get()->*r.pravilo)(v, &k));
    if (r.rezultat == 0) return;
    EXPECT_EQ(pricakovano, Niz());
    EXPECT_EQ(r.ocena, k.Ocena - prej);
    if (r.preveri) r.preveri(k);
  }

  testna_glava::Poved poved;
  // Has no defined content until Pocisti fills it; the constructor does that before a test body
  // starts.
  T_STANJE_ANALIZE k;
  // One byte more than the string limit, so that a string of full length still has its terminator.
  char niz[meje::NIZ_STANJA + 1];
  // The frames live outside the candidate, which holds pointers to them. Tests can thus tell
  // whether a rule wrote into a frame or exchanged the pointers.
  T_VEZAVEGESLA okvirji[3];
};

using A = PrAnaliza1;

// --- participles, complement verb forms, verb parts ---

TEST_F(StavcniClenB, Glagolski) {
  // Many refusals pair with an accepted row that differs in one detail, which pins the refusal to
  // that detail. For example "z" with Polozaj 0x41 is accepted as GNP and refused as GND, and "t"
  // with the same Polozaj is refused even as GNP.
  const Primer primeri[] = {
      {"GDE l", &A::StavcniGDE, "GDE", "mee", "l", 4, {-1}, nullptr, 1, "(0PVD:(-GGL:%1))", 0,
       [](const T_STANJE_ANALIZE& s) {
         // The attribute letters choose the value: "l" stores 1, "nb" in the next row stores 0x45,
         // and a letter the rule does not know refuses the node.
         EXPECT_EQ(1, s.Deleznik);
         EXPECT_EQ(1, s.SteviloDelov);
         // On an empty candidate the agreement letters "mee" are taken over. From then on they
         // bind: the disagreeing row starts with 'm' and refuses a node with 'z'.
         EXPECT_EQ('m', s.Opis1[0]);
         // The two fields are joined with OR, so the result is zero only when both are zero.
         EXPECT_EQ(0, s.Polozaj | s.Pricakovanje);
       }},
      {"GDE n with b", &A::StavcniGDE, "GDE", "", "nb", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 9; }, 1,
       "(0PVD:(-GGL:%1))", 0, [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(0x45, s.Deleznik); }},
      {"GDE unknown letter", &A::StavcniGDE, "GDE", "", "x", 4, {-1}, nullptr, 0, ""},
      {"GDE inside the automaton", &A::StavcniGDE, "GDE", "", "l", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 1; }, 0, ""},
      {"GDE after an auxiliary", &A::StavcniGDE, "GDE", "", "l", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Pomoznik = 1; },
       0, ""},
      {"GDE feature 0x200000", &A::StavcniGDE, "GDE", "", "l", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x200000; }, 0, ""},
      {"GDE disagreeing", &A::StavcniGDE, "GDE", "z", "l", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Opis1[0] = 'm'; }, 0,
       ""},
      {"GDE impersonal", &A::StavcniGDE, "GDE", "m", "l", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x400; }, 0, ""},

      {"GNP first", &A::StavcniGND, "GNP", "", "n", 4, {-1}, nullptr, 1, "(*PVD:(-GNPn:%0))", 0,
       [](const T_STANJE_ANALIZE& s) {
         // GNP stores the letter in upper case, GND stores it in lower case. GNL depends on that
         // difference: it looks for an upper-case letter and turns it into the lower-case one.
         EXPECT_EQ('N', s.Dopolnilo1);
         EXPECT_EQ(0, s.Dopolnilo2);
       }},
      {"GNP second", &A::StavcniGND, "GNP", "", "t", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = s.Zahteva1 = 'r'; }, 1, "(*PVD:(-GNPt:%0))", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ('T', s.Dopolnilo2); }},
      {"GNP z after a particle", &A::StavcniGND, "GNP", "", "z", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41; }, 1, "(*PVD:(-GNPz:%0))"},
      {"GND z after a particle", &A::StavcniGND, "GND", "", "z", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41; }, 0, ""},
      {"GNP t after a particle", &A::StavcniGND, "GNP", "", "t", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41; }, 0, ""},
      {"GND other letter required", &A::StavcniGND, "GND", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Zahteva1 = 'a'; }, 0, ""},
      {"GND both slots filled", &A::StavcniGND, "GND", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = s.Dopolnilo2 = 'r'; }, 0, ""},
      {"GND after a verb needs the letter", &A::StavcniGND, "GND", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Glagol = 1; }, 0, ""},
      {"GND without valency", &A::StavcniGND, "GND", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.DovoljenoPrej = 0x1F; }, 1, "(0PVD:(-GNDn:%2))", 0,
       [](const T_STANJE_ANALIZE& s) {
         // The lower-case counterpart of the 'N' that GNP leaves. The slot is filled even though
         // the node has no valency record.
         EXPECT_EQ('n', s.Dopolnilo1);
         // Starting from 0x1F, the bits 0x04 and 0x08 are gone: 0x1F without 0x0C is 0x13.
         EXPECT_EQ(0x13, s.Dovoljeno);
       }},
      {"GND blocked", &A::StavcniGND, "GND", "", "n", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 17; }, 0,
       ""},

      {"GNL", &A::StavcniGNL, "GNL", "", "n", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = 'N'; }, 1,
       "(0PVD:(-GNLn:%1))", 0,
       [](const T_STANJE_ANALIZE& s) {
         // The waiting 'N' becomes 'n' in the same slot, so no second slot is used up. In the next
         // row the first slot holds 'r' and the second 'T', and there the second is the one
         // completed, which gives the "t" in its head.
         EXPECT_EQ('n', s.Dopolnilo1);
         EXPECT_EQ(0x73, s.Dovoljeno);
       }},
      {"GNL second", &A::StavcniGNL, "GNL", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = 'r', s.Dopolnilo2 = 'T'; }, 1, "(0PVD:(-GNLt:%1))"},
      {"GNL without a clause form", &A::StavcniGNL, "GNL", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = 'a'; }, 0, ""},
      {"GNL second frame in use", &A::StavcniGNL, "GNL", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = 'N', s.ImaOkvir2 = 1; }, 0, ""},

      {"GDB g", &A::StavcniGDB, "GDB", "", "g", 4, {-1}, nullptr, 1, "(*PVD:(*GPO:%1))", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(6, s.Dolocilo); }},
      {"GDB h", &A::StavcniGDB, "GDB", "", "h", 4, {-1}, nullptr, 1, "(*PVD:(*GPO:%1))", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(9, s.Dolocilo); }},
      {"GDB unknown letter", &A::StavcniGDB, "GDB", "", "x", 4, {-1}, nullptr, 0, ""},
      {"GDB after a verb", &A::StavcniGDB, "GDB", "", "l", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Glagol = 1; }, 0, ""},

      {"GPT", &A::StavcniGPT, "GPT", "", "", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1; }, 1,
       "(*PVD:(-GPT:%1))", 0, [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(0x40, s.Zastavice); }},
      {"GPT without a verb", &A::StavcniGPT, "GPT", "", "", 4, {-1}, nullptr, 0, ""},
      {"GPT twice", &A::StavcniGPT, "GPT", "", "", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1, s.Zastavice = 0x40; }, 0, ""},

      {"GDX of the waiting verb", &A::StavcniGDX, "GDX", "", "", 3, {0},
       [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1, s.CakajocaLema = 12; }, 1, "(*PVD:(*GPT:%1))", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(0, s.CakajocaLema); }},
      {"GDX of another verb", &A::StavcniGDX, "GDX", "", "", 3, {0},
       [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1, s.CakajocaLema = 13; }, 0, ""},
      {"GDX reading past the input", &A::StavcniGDX, "GDX", "", "", 3, {100000},
       [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1, s.CakajocaLema = 12; }, 0, ""},
      {"GDX literal", &A::StavcniGDX, "GDX", "", "", 3, {-1},
       [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1, s.CakajocaLema = 12; }, 0, ""},

      {"GNE", &A::StavcniGNE, "GNE", "", "", 4, {-1}, nullptr, 1, "(*PVD:(-GNE:%0))", 0,
       [](const T_STANJE_ANALIZE& s) {
         // This bit is also the guard against a repeat: the row "GNE twice" starts with it set and
         // is refused.
         EXPECT_EQ(0x10000u, s.Lastnosti);
         EXPECT_EQ(0, s.Pricakovanje);
       }},
      {"GNE after a vocative", &A::StavcniGNE, "GNE", "", "", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 4; }, 1, "(*PVD:(-GNE:%0))", -10000000,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(5, s.Pricakovanje); }},
      {"GNE after a complement", &A::StavcniGNE, "GNE", "", "", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = 'n', s.VrstaGlagola = 1; }, 1, "(*PVD:(-GNE:%0))", -50000000},
      {"GNE twice", &A::StavcniGNE, "GNE", "", "", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x10000; }, 0,
       ""},
      {"GNE blocked", &A::StavcniGNE, "GNE", "", "", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 7; }, 0, ""},
  };
  for (const Primer& r : primeri) Preveri(r);
}

// With parameter 2 (subordinate clauses checked) the participle and the
// negation refuse a subordinate clause.
TEST_F(StavcniClenB, Parameter2) {
  // Stays on for every row of this test, as Pocisti does not touch the parameters.
  poved.a->parametri[2] = 1;
  // The two GND rows form a pair: Zastavice 0x80 alone is refused, while 0x81 together with a
  // subject is accepted, so under this parameter the missing subject is what blocks the
  // complement.
  const Primer primeri[] = {
      {"GDE subordinate", &A::StavcniGDE, "GDE", "", "l", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x1; },
       0, ""},
      {"GNE with a participle", &A::StavcniGNE, "GNE", "", "", 4, {-1}, [](T_STANJE_ANALIZE& s) { s.Deleznik = 1; },
       0, ""},
      {"GND without a subject", &A::StavcniGND, "GND", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Zastavice = 0x80; }, 0, ""},
      {"GND with a subject", &A::StavcniGND, "GND", "", "n", 4, {-1},
       [](T_STANJE_ANALIZE& s) { s.Zastavice = 0x81, s.Osebek = 1; }, 1, "(0PVD:(-GNDn:%2))"},
  };
  for (const Primer& r : primeri) Preveri(r);
}

// A coordinated masculine subject lets a feminine or neuter participle of
// its number in without agreement, at a cost and with ";" in the head: found
// through a coordinated chart entry or a "VEZni" child. A reference outside
// the chart counts as not coordinated.
TEST_F(StavcniClenB, GDEPriredniOsebek) {
  // Three entries make references 0 to 2 valid. "#1" and "#2" are therefore real entries and
  // "#999999" is outside.
  poved.a->steviloClenov = 3;
  poved.a->cleni[1] = T_CLEN_ANALIZE{};
  poved.a->cleni[2] = T_CLEN_ANALIZE{};
  // Bit 0x20 marks entry 2 as coordinated. Entry 1 stays zeroed, so "#1" shows that a valid
  // reference is not enough by itself.
  poved.a->cleni[2].ZastaviceBesede = 0x20;
  // Writes two letters and no terminator, as Opis1 is an array of single letters. The other
  // positions stay zero and so put no further condition on the agreement.
  auto osebek = [](T_STANJE_ANALIZE& s) {
    s.Osebek = 1;
    std::memcpy(s.Opis1, "mm", 2);
  };
  struct Vrstica {
    const char* niz;
    int32_t rezultat;
  } vrstice[] = {
      {"(-OSB:(-#2))", 1},
      {"(-OSB:(-SFR:(-VEZni:[1]),(-JED:[2])))", 1},
      {"(-OSB:(-#1))", 0},          // not coordinated: agreement fails
      {"(-OSB:(-#999999))", 0},     // past the chart
      {"(-OSB:(-#99999999999))", 0},  // past 32 bits
      {"(-OSB:(-#", 0},             // cut off
      {"OSB", 0},                   // no group in front
  };
  for (const auto& r : vrstice) {
    SCOPED_TRACE(r.niz);
    Pocisti();
    // "zm" against the subject's "mm" differs in the first letter and matches in the second. Plain
    // agreement fails, so acceptance can come only from the exception for coordinated subjects.
    const int32_t v = poved.Vozlisce("GDE", "zm", "l", 4, {-1});
    osebek(k);
    // Must follow Pocisti, which empties the buffer. The rule finds the subject by reading this
    // string, so the string is the input under test.
    Niz(r.niz);
    ASSERT_EQ(r.rezultat, poved.a->StavcniGDE(v, &k));
    if (r.rezultat) {
      // The string already had content, so a comma joins the new part, and the head ends in ";"
      // where the ordinary participle has ":".
      EXPECT_EQ(std::string(r.niz) + Razsiri(",(0PVD:(-GGL;%1))", v), Niz());
      EXPECT_EQ(-10000000, k.Ocena);
    }
  }
}

// GND and GNL with a valency record: the slot's letters while the check
// runs, the frame flags, the obligatory slots of the second frame.
TEST_F(StavcniClenB, Vezava) {
  // Builds a node and gives it a valency record with the chosen flags. The record is set on the
  // node directly, so these cases do not depend on a lookup in the valency data.
  auto vozlisce = [this](const char* kat, int32_t zastavice) {
    const int32_t v = poved.Vozlisce(kat, "", "n", 4, {-1});
    poved.a->vozlisca[v].NajdenaVezava = 1;
    poved.a->vozlisca[v].Vezave.zastavice = zastavice;
    return v;
  };
  Pocisti();
  int32_t v = vozlisce("GND", 0);
  ASSERT_EQ(1, poved.a->StavcniGND(v, &k));
  EXPECT_EQ('n', k.Dopolnilo1);
  // The required letter is back to zero after the call. It is in use only while the slot is being
  // checked, and a value left behind would restrict the next complement.
  EXPECT_EQ(0, k.Zahteva1);
  EXPECT_EQ(0x08, k.Zastavice3);  // node flag 0x1

  Pocisti();
  v = vozlisce("GND", 0x80000);
  // Here the node's record and the candidate's second frame both carry 0x80000, and GND refuses;
  // with neither set, the case above is accepted.
  okvirji[1].zastavice = 0x80000;
  EXPECT_EQ(0, poved.a->StavcniGND(v, &k));

  // The second slot: an obligatory object of the third frame stays open;
  // an optional one does not.
  for (const int32_t zastavice : {0, 0x1}) {
    Pocisti();
    v = vozlisce("GND", 0);
    // The first slot is filled with what it required, which sends the new complement to the second
    // slot.
    k.Dopolnilo1 = k.Zahteva1 = 'r';
    okvirji[2].steviloMest = 1;
    okvirji[2].vrste[0] = 15;
    okvirji[2].zastaviceMest[0] = zastavice;
    // The flag doubles as the expected result: 0 marks the place optional and is refused, 0x1
    // marks it obligatory and is accepted with 1.
    ASSERT_EQ(zastavice, poved.a->StavcniGND(v, &k));
    if (zastavice) {
      EXPECT_EQ('n', k.Dopolnilo2);
    }
  }

  // GNL copies the record into the second frame.
  Pocisti();
  v = vozlisce("GNL", 0x1234);
  k.Dopolnilo1 = 'N';
  ASSERT_EQ(1, poved.a->StavcniGNL(v, &k));
  EXPECT_EQ(1, k.ImaOkvir2);
  // Read from the array and not through the candidate, which proves that the record's contents
  // were copied into the second frame.
  EXPECT_EQ(0x1234, okvirji[1].zastavice);

  // GPR: the frames change places and the new first frame is the node's.
  Pocisti();
  v = vozlisce("GPR", 0x55);
  k.ImaOkvir1 = 1;
  okvirji[0].zastavice = 0x77;
  ASSERT_EQ(1, poved.a->StavcniGPR(v, &k));
  // Only the pointers are exchanged. The old first frame keeps its 0x77 in okvirji[0] and is now
  // reached through Okvir2, while the node's 0x55 is written to okvirji[1], now reached through
  // Okvir1. Copying the node's record before the exchange would overwrite the old first frame.
  EXPECT_EQ(&okvirji[1], k.Okvir1);
  EXPECT_EQ(&okvirji[0], k.Okvir2);
  EXPECT_EQ(0x55, okvirji[1].zastavice);
  EXPECT_EQ(0x77, okvirji[0].zastavice);
  EXPECT_EQ(1, k.ImaOkvir1);
  EXPECT_EQ(1, k.ImaOkvir2);
  EXPECT_EQ('r', k.Dopolnilo1);
  EXPECT_EQ(1, k.PrviClen);
  EXPECT_EQ(Razsiri("(0PVD:(-GPR:%1))", v), Niz());

  Pocisti();
  // Built without the helper above, so the node is not marked as having a valency record, and GPR
  // refuses it.
  v = poved.Vozlisce("GPR", "", "", 4, {-1});
  EXPECT_EQ(0, poved.a->StavcniGPR(v, &k));
}

// Reflexive particles: "e" and "i" twice each, "z" once; the automaton
// must allow kind 10 and moves by it.
TEST_F(StavcniClenB, GSE) {
  // Both nodes stand on "se" with its first reading and differ only in the attribute letter. The
  // candidate is deliberately not cleared between the next calls, since the rule counts repeats in
  // it.
  const int32_t e = poved.Vozlisce("GSE", "", "e", 3, {0});
  const int32_t z = poved.Vozlisce("GSE", "", "z", 3, {0});
  EXPECT_EQ(1, poved.a->StavcniGSE(e, &k));
  EXPECT_EQ(0x1, k.Povratni);
  EXPECT_EQ(3, k.PrviClen);
  EXPECT_EQ(1, poved.a->StavcniGSE(e, &k));
  // The second "e" adds 0x4 to the 0x1 of the first, giving 0x5. With both bits taken the third
  // one is refused.
  EXPECT_EQ(0x5, k.Povratni);
  EXPECT_EQ(0, poved.a->StavcniGSE(e, &k));
  // Exactly two parts: the refused third call added nothing to the string.
  EXPECT_EQ(Razsiri("(*PVD:(-GSEe:%0)),(*PVD:(-GSEe:%0))", e), Niz());
  // "z" is still accepted after two "e", so the letters are counted apart.
  EXPECT_EQ(1, poved.a->StavcniGSE(z, &k));
  EXPECT_EQ(0, poved.a->StavcniGSE(z, &k));

  Pocisti();
  k.StanjeAvtomata = 1;  // no kind 10
  EXPECT_EQ(0, poved.a->StavcniGSE(e, &k));
  Pocisti();
  // State 48 has a move for kind 10 and it leads to state 63; state 1 above has none and refuses.
  // State 0, used at the start of the test, is outside the automaton and is not checked for moves.
  k.StanjeAvtomata = 48;
  EXPECT_EQ(1, poved.a->StavcniGSE(e, &k));
  EXPECT_EQ(63, k.StanjeAvtomata);
  // State 63 is Slovenian only.
  Pocisti();
  k.StanjeAvtomata = 48;
  poved.a->kodaJezika = KODA_EN;
  EXPECT_EQ(0, poved.a->StavcniGSE(e, &k));
}

// --- PDX, VPR, MED, NOS ---

TEST_F(StavcniClenB, Ostali) {
  // For PDX the third letter is an offset from the node, "a" being 0. At position 2 "nac" quotes
  // position 4, "smeje"; "vbbaq" quotes position 3, "se", and its second letter "b" drops the last
  // letter and adds "aq", which gives "{s,aq}".
  const Primer primeri[] = {
      {"PDX the word two on", &A::StavcniPDX, "PDX", "", "nac", 2, {-1}, nullptr, 1, "(-PDOn:(-XLEa:{smeje}%0))",
       0,
       [](const T_STANJE_ANALIZE& s) {
         EXPECT_EQ(1, s.SteviloVstavkov);
         EXPECT_EQ(1, s.SteviloDelov);
       }},
      {"PDX without the last letter, b", &A::StavcniPDX, "PDX", "", "vbbaq", 2, {-1}, nullptr, 1,
       "(-PDOv:(-XLEb:{s,aq}%0))"},
      {"PDX blocked", &A::StavcniPDX, "PDX", "", "nac", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 5; }, 0,
       ""},

      {"VPR subject, dual", &A::StavcniVPR, "VPR", "md", "o", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 9; },
       1, "(-OSB:(-VPRod:%1))", 0,
       [](const T_STANJE_ANALIZE& s) {
         // The subject letter in the head follows the agreement letters: "md" gives "d", "mm"
         // gives "m", "me" gives "o" and "ze" gives "p". The subject form counts as the subject
         // and leaves Vprasalnica empty, unlike the "p" form further down.
         EXPECT_EQ(1, s.Osebek);
         EXPECT_EQ(0, s.Vprasalnica);
         EXPECT_EQ(1, s.SteviloDelov);
         // The rule sets third person itself. That is why a candidate already in 'p' is refused in
         // the conflict row.
         EXPECT_EQ('t', s.Opis1[3]);
         EXPECT_EQ(9, s.Pricakovanje);  // not finished
       }},
      {"VPR subject, plural", &A::StavcniVPR, "VPR", "mm", "o", 2, {-1}, nullptr, 1, "(-OSB:(-VPRom:%1))"},
      {"VPR subject, singular", &A::StavcniVPR, "VPR", "me", "o", 2, {-1}, nullptr, 1, "(-OSB:(-VPRoo:%1))"},
      {"VPR subject, feminine", &A::StavcniVPR, "VPR", "ze", "o", 2, {-1}, nullptr, 1, "(-OSB:(-VPRop:%1))"},
      {"VPR subject, person conflict", &A::StavcniVPR, "VPR", "me", "o", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.Opis1[3] = 'p'; }, 0, ""},
      {"VPR subject twice", &A::StavcniVPR, "VPR", "me", "o", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.Osebek = 2; }, 0,
       ""},
      {"VPR p t", &A::StavcniVPR, "VPR", "--t", "p", 2, {-1}, nullptr, 1, "(-VPRpt:%2)", 0,
       [](const T_STANJE_ANALIZE& s) {
         // The third agreement letter decides: "t" sets 0x40 and 0x8 together, "i" sets 0x1, and
         // another letter such as "x" refuses the node.
         EXPECT_EQ(0x48u, s.Lastnosti);
         EXPECT_EQ('p', s.Vprasalnica);
       }},
      {"VPR p i", &A::StavcniVPR, "VPR", "--i", "p", 2, {-1}, nullptr, 1, "(-VPRpi:%2)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(0x1u, s.Lastnosti); }},
      {"VPR p other", &A::StavcniVPR, "VPR", "--x", "p", 2, {-1}, nullptr, 0, ""},
      {"VPR v", &A::StavcniVPR, "VPR", "", "vk", 2, {-1}, nullptr, 1, "(*VPRvk:%2)"},
      {"VPR not first", &A::StavcniVPR, "VPR", "", "vk", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1; }, 0,
       ""},

      {"MED", &A::StavcniMED, "MED", "", "", 2, {-1}, nullptr, 1, "(-MED:%1)", 0,
       [](const T_STANJE_ANALIZE& s) {
         EXPECT_EQ(0x80, s.Polozaj);
         EXPECT_EQ(1, s.SteviloDelov);
       }},
      {"MED after a subject", &A::StavcniMED, "MED", "", "", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.Osebek = 1; }, 0,
       ""},
      {"NOS", &A::StavcniNOS, "NOS", "", "", 2, {-1}, nullptr, 1, "(*GGL:(-ZBR:%0))", -2000000},
      {"NOS not first", &A::StavcniNOS, "NOS", "", "", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1; }, 0,
       ""},
  };
  for (const Primer& r : primeri) Preveri(r);
}

// The quoted word of a PDX node must lie in the sentence, however far the
// pattern data points (L3 up to "z"; a short descriptor reads "-").
TEST_F(StavcniClenB, PDXBesedaZunajPovedi) {
  for (const char* atributi : {"naz", "nai", "n", "naa"}) {
    SCOPED_TRACE(atributi);
    Pocisti();
    const int32_t v = poved.Vozlisce("PDX", "", atributi, 7, {-1});
    // From position 7, the last token, "a" points at the token itself, "i" at 15 and "z" at 32,
    // while the sentence ends at 7. The lone "n" has no third letter and is refused as well.
    const bool znotraj = std::string(atributi) == "naa";
    EXPECT_EQ(znotraj ? 1 : 0, poved.a->StavcniPDX(v, &k));
  }
  // A descriptor that ends inside the category reads '-' everywhere.
  Pocisti();
  const int32_t v = poved.Vozlisce("PDX", "", "nac", 0, {-1});
  // Uncut, "c" would lead from position 0 to "da" at 2, inside the sentence. The refusal therefore
  // comes from the shortened descriptor and not from the position.
  poved.a->vozlisca[v].Opis[3] = 0;
  EXPECT_EQ(0, poved.a->StavcniPDX(v, &k));
}

// --- VEZ ---

TEST_F(StavcniClenB, VEZ) {
  // In the output the letters after the first attribute are padded to three, so "-or" gives
  // "VEZor-". The first attribute is a condition and is not written: "z" demands that the
  // conjunction comes first, so "zpv" with SteviloDelov 1 is refused while "-pv" with 2 is
  // accepted.
  const Primer primeri[] = {
      {"relative in state 1", &A::StavcniVEZ, "VEZ", "", "zor", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 1; }, 1, "(-VEZor-:%2)", 0,
       [](const T_STANJE_ANALIZE& s) {
         // State 1 allows the relative conjunction and moves to 200, while state 2 refuses it. The
         // later rows with state 0 stay outside the automaton and keep 0.
         EXPECT_EQ(200, s.StanjeAvtomata);
         EXPECT_EQ('r', s.Veznik);
       }},
      {"relative in state 2", &A::StavcniVEZ, "VEZ", "", "-or", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 2; }, 0, ""},
      {"relative after a subject", &A::StavcniVEZ, "VEZ", "", "-or", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.Osebek = 1; }, 0, ""},
      {"relative subject", &A::StavcniVEZ, "VEZ", "", "-oq", 2, {-1}, nullptr, 1, "(-VEZoq-:%2)", 0,
       [](const T_STANJE_ANALIZE& s) {
         // With "q" the conjunction is itself the subject, so Osebek is filled too and Veznik
         // still reads 'r'.
         EXPECT_EQ(3, s.Osebek);
         EXPECT_EQ('r', s.Veznik);
         EXPECT_EQ(0, s.StanjeAvtomata);
       }},
      {"other conjunction in the automaton", &A::StavcniVEZ, "VEZ", "", "-od", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 1; }, 0, ""},
      {"da with the tag letter", &A::StavcniVEZ, "VEZ", "", "zodn", 2, {0}, nullptr, 1, "(-VEZodn:%2)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ('k', s.Veznik); }},
      {"da with a reading past the input", &A::StavcniVEZ, "VEZ", "", "zodn", 2, {100000}, nullptr, 1,
       "(-VEZodn:%2)", 0, [](const T_STANJE_ANALIZE& s) { EXPECT_EQ('d', s.Veznik); }},
      {"da a", &A::StavcniVEZ, "VEZ", "", "-oda", 2, {0}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 18; }, 1,
       "(-VEZoda:%2)", 0,
       [](const T_STANJE_ANALIZE& s) {
         EXPECT_EQ('d', s.Veznik);
         EXPECT_EQ(0x80u, s.Lastnosti);
         // Pricakovanje 18 is accepted and cleared for "oda", while "-pv" in the next row is
         // refused with the same value.
         EXPECT_EQ(0, s.Pricakovanje);
       }},
      {"after the particle r", &A::StavcniVEZ, "VEZ", "", "-pv", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 18; }, 0, ""},
      {"after in", &A::StavcniVEZ, "VEZ", "", "-pv", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 19; }, 0,
       ""},
      {"coordinating", &A::StavcniVEZ, "VEZ", "", "-pv", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 2; }, 1,
       "(-VEZpv-:%2)", 0, [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(0x800u, s.Lastnosti); }},
      {"coordinating twice", &A::StavcniVEZ, "VEZ", "", "-pv", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x800; }, 0, ""},
      {"coordinating after a particle", &A::StavcniVEZ, "VEZ", "", "-pv", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41; }, 0, ""},
      {"z not first", &A::StavcniVEZ, "VEZ", "", "zpv", 2, {-1}, [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1; }, 0,
       ""},
      {"after the particle c", &A::StavcniVEZ, "VEZ", "", "-od", 2, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41, s.Pricakovanje = 14; }, 0, ""},
  };
  for (const Primer& r : primeri) Preveri(r);
}

// A relative conjunction in another language stands for the object too.
TEST_F(StavcniClenB, VEZOdnosniTuj) {
  poved.a->kodaJezika = KODA_EN;
  const int32_t v = poved.Vozlisce("VEZ", "", "-or", 2, {-1});
  ASSERT_EQ(1, poved.a->StavcniVEZ(v, &k));
  // The object that the conjunction stands for is written first as an empty group, and the
  // conjunction follows it after a comma.
  EXPECT_EQ(Razsiri("(-PR4:(-ZBR:())),(-VEZor-:%2)", v), Niz());
  EXPECT_EQ(0x48u, k.Lastnosti);
  Pocisti();
  // Without parameter 13 the empty object takes the longer form with a noun group inside. Pocisti
  // does not bring the parameter back, so the last case runs without it as well.
  poved.a->parametri.erase(13);
  ASSERT_EQ(1, poved.a->StavcniVEZ(v, &k));
  EXPECT_EQ(Razsiri("(-PRD:(-SFR:(-DSF:(-JED:(-OSZ----:[]))))),(-VEZor-:%2)", v), Niz());
  Pocisti();
  // 0x8 is one of the two bits in the 0x48 set above, so the object place is already taken and the
  // conjunction cannot fill it.
  k.Lastnosti = 0x8;
  EXPECT_EQ(0, poved.a->StavcniVEZ(v, &k));
}

// The pending group: its letters set the conjunction, and its text is
// copied with the word indexes dropped and the markers made plain (LOC
// keeps them), bounded by the group's own node.
TEST_F(StavcniClenB, CakajocaSkupina) {
  // The same group is read by two rules. VEZ interprets "q" and flattens the inner markers, LOC
  // does neither, and the flag vez picks the node that reads it.
  struct Vrstica {
    const char* ime;
    const char* skupina;  // the text in front of the pending group's category
    bool vez;
    std::function<void(T_STANJE_ANALIZE&)> kandidat;
    int32_t rezultat;
    std::string dodano;  // after the node's own text
    std::function<void(const T_STANJE_ANALIZE&)> preveri;
  } vrstice[] = {
      {"VEZ da", "(*VEZoda:{1;2}[4,5])", true, nullptr, 1, ",(-VEZoda:{1;2}[/])",
       [](const T_STANJE_ANALIZE& s) {
         // 'd' comes from the group and not from the node, whose own letters are "pv".
         EXPECT_EQ('d', s.Veznik);
         // Two sources add up: the node's coordinating "pv" gives 0x800 and the group's "oda"
         // gives 0x80.
         EXPECT_EQ(0x880u, s.Lastnosti);
       }},
      {"nested markers", "(-VEZpv-:(*SFR:(0JED:[1])),(-ZBR:()))", true, nullptr, 1,
       ",(-VEZpv-:(-SFR:(-JED:[/])),(-ZBR:()))", nullptr},
      {"question word", "(-PDOn:(-VPRpt:[3]))", true, nullptr, 1, ",(-PDOn:(-VPRpt:[/]))",
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(100, s.Vprasalnica); }},
      {"adverbial", "(-PDOn:(-PRV:[3]))", true, nullptr, 1, ",(-PDOn:(-PRV:[/]))",
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ('l', s.Veznik); }},
      {"relative q", "(-VEZoq-:[3])", true, nullptr, 1, ",(-VEZoq-:[/])",
       [](const T_STANJE_ANALIZE& s) {
         // VEZ turns the group's "q" into 'r' and fills the subject. With a subject already
         // present there is nothing left to fill, and the next row is refused.
         EXPECT_EQ('r', s.Veznik);
         EXPECT_EQ(3, s.Osebek);
       }},
      {"relative q after a subject", "(-VEZoq-:[3])", true, [](T_STANJE_ANALIZE& s) { s.Osebek = 1; }, 0, "",
       nullptr},
      {"LOC keeps q and markers", "(-VEZoq-:(*SFR:[3]))", false, [](T_STANJE_ANALIZE& s) { s.Osebek = 1; }, 1,
       ",(-VEZoq-:(*SFR:[/]))",
       [](const T_STANJE_ANALIZE& s) {
         // LOC stores the letter unchanged and leaves the existing subject alone, so the candidate
         // that VEZ refuses is accepted here.
         EXPECT_EQ('q', s.Veznik);
         EXPECT_EQ(1, s.Osebek);
       }},
      {"not closed", "(-VEZpv-:(*SFR:[1,2", true, nullptr, 1, ",(-VEZpv-:(-SFR:[/)", nullptr},
      {"short", "(-VE", true, nullptr, 1, ",(-V)", nullptr},
      {"empty", "(-", true, nullptr, 1, ",(-)", nullptr},
  };
  for (const auto& r : vrstice) {
    SCOPED_TRACE(r.ime);
    Pocisti();
    // The candidate keeps a bare pointer into this string, so it has to live until the rule has
    // returned.
    const std::string skupina = r.skupina;
    const int32_t v = r.vez ? poved.Vozlisce("VEZ", "", "-pv", 2, {-1}) : poved.Vozlisce("LOC", "", "z------v", 1, {-1});
    // Bit 0x10 announces the pending group and 0x01 is a bystander. The rule must clear the first
    // once the group is used and keep the second, which leaves 0x01.
    k.Zastavice2 = 0x11;
    // Skips the opening "(-", so the pointer starts at the category, while the copy in the output
    // has its bracket and marker again.
    k.CakajociNiz = skupina.c_str() + 2;
    if (r.kandidat) r.kandidat(k);
    ASSERT_EQ(r.rezultat, r.vez ? poved.a->StavcniVEZ(v, &k) : poved.a->StavcniLOC(v, &k));
    if (r.rezultat == 0) continue;
    EXPECT_EQ(Razsiri(r.vez ? "(-VEZpv-:%2)" : "(-LOCzv:%0)", v) + r.dodano, Niz());
    EXPECT_EQ(0x01, k.Zastavice2);
    if (r.preveri) r.preveri(k);
  }
}

// --- LOC ---

TEST_F(StavcniClenB, LOC) {
  // The head is one letter for the mark and the eighth attribute letter, or "-" when that is
  // absent: "vq-----k" gives "LOCvk". A seventh letter "v" turns the ":" into ";" and costs 10000
  // more, as in "k-----vt". Scores written as sums show the separate contributions, here 10000000
  // - 100000000 = -90000000.
  const Primer primeri[] = {
      {"vq after a particle", &A::StavcniLOC, "LOC", "", "vq-----k", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 11; }, 1, "(*LOCvk:%0)", 10000000 - 100000000,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(0, s.Pricakovanje); }},
      {"vq after a particle in the automaton", &A::StavcniLOC, "LOC", "", "vq", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 21, s.StanjeAvtomata = 3; }, 0, ""},
      {"vq with a verb", &A::StavcniLOC, "LOC", "", "vq", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1, s.VrstaGlagola = 1; }, 1, "(*LOCq-:%0)", -10000000,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(10, s.Pricakovanje); }},
      {"vq without a verb", &A::StavcniLOC, "LOC", "", "vq", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1; }, 1, "(*LOCv-:%0)", -10000000,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(20, s.Pricakovanje); }},
      {"vq of an empty clause", &A::StavcniLOC, "LOC", "", "vq", 7, {-1}, nullptr, 0, ""},
      {"vq after E 9", &A::StavcniLOC, "LOC", "", "vq", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1, s.Pricakovanje = 9; }, 0, ""},
      {"vr after E 9", &A::StavcniLOC, "LOC", "", "vy", 7, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 9; }, 1,
       "(*LOCr-:%0)", 100000},
      {"vr after E 12", &A::StavcniLOC, "LOC", "", "vy", 7, {-1}, [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 12; }, 1,
       "(*LOCr-:%0)", 500000000, [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(1, s.SteviloDelov); }},
      {"vy in the automaton", &A::StavcniLOC, "LOC", "", "vy", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 9, s.StanjeAvtomata = 1; }, 0, ""},
      {"vz for a required colon", &A::StavcniLOC, "LOC", "", "vz", 7, {-1},
       [](T_STANJE_ANALIZE& s) { s.Zahteva1 = 'z'; }, 0, ""},
      {"comma opening a clause", &A::StavcniLOC, "LOC", "", "zv-----v", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 1; }, 1, "(-LOCzv:%0)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(2, s.StanjeAvtomata); }},
      {"comma opening a clause, not first", &A::StavcniLOC, "LOC", "", "zv-----v", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1; }, 0, ""},
      {"comma in the automaton", &A::StavcniLOC, "LOC", "", "k", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 1; }, 0, ""},
      {"comma in marker state", &A::StavcniLOC, "LOC", "", "k", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.StanjeAvtomata = 200; }, 1, "(-LOCk-:%0)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(200, s.StanjeAvtomata); }},
      {"closing comma", &A::StavcniLOC, "LOC", "", "k", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 9, s.PrviClen = 1; }, 1, "(-LOCk-:%0)", 10000000,
       [](const T_STANJE_ANALIZE& s) {
         // Closing a clause that expected its end (Pricakovanje 9) earns 10000000 and keeps
         // PrviClen.
         EXPECT_EQ(0x04, s.Polozaj);
         EXPECT_EQ(0, s.Pricakovanje);
         EXPECT_EQ(1, s.PrviClen);
       }},
      {"closing comma after a particle", &A::StavcniLOC, "LOC", "", "k------p", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41, s.PrviClen = 1; }, 1, "(-LOCkp:%0)", -10000000,
       [](const T_STANJE_ANALIZE& s) {
         // After a particle the same mark replaces 0x41 by 0x04, clears PrviClen and costs
         // 10000000 where the row above gains it.
         EXPECT_EQ(0x04, s.Polozaj);
         EXPECT_EQ(0, s.PrviClen);
       }},
      {"closing comma with L7 v", &A::StavcniLOC, "LOC", "", "k-----vt", 1, {-1}, nullptr, 1, "(-LOCkt;%0)",
       -10000000 - 10000},
      {"other mark after a particle", &A::StavcniLOC, "LOC", "", "c", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.Polozaj = 0x41; }, 0, ""},
      {"other mark after E 16", &A::StavcniLOC, "LOC", "", "vx-----n", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 16; }, 1, "(-LOCxn:%0)", 0,
       [](const T_STANJE_ANALIZE& s) {
         EXPECT_EQ(0, s.Pricakovanje);
         EXPECT_EQ(0x04, s.Polozaj);
       }},
      {"E 16 refuses other marks", &A::StavcniLOC, "LOC", "", "k", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 16; }, 0, ""},
      {"dash after the subject", &A::StavcniLOC, "LOC", "", "s", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1, s.Osebek = 1; }, 1, "(-LOCs-:%0)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(17, s.Pricakovanje); }},
      {"dash after a verb", &A::StavcniLOC, "LOC", "", "s", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.SteviloDelov = 1, s.Glagol = 1; }, 1, "(-LOCs-:%0)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(6, s.Pricakovanje); }},
      {"dash after a vocative", &A::StavcniLOC, "LOC", "", "s", 1, {-1},
       [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 4; }, 1, "(-LOCs-:%0)", 0,
       [](const T_STANJE_ANALIZE& s) { EXPECT_EQ(5, s.Pricakovanje); }},
      {"dash of nothing", &A::StavcniLOC, "LOC", "", "s", 1, {-1}, nullptr, 0, ""},
      {"opening quote at the sentence start", &A::StavcniLOC, "LOC", "", "z-o", 0, {-1}, nullptr, 1, "(-LOCz-:%0)",
       0},
      {"opening quote later", &A::StavcniLOC, "LOC", "", "z-o", 1, {-1}, nullptr, 0, ""},
      {"comma after a coordinating conjunction", &A::StavcniLOC, "LOC", "", "z", 1, {-1},
       [](T_STANJE_ANALIZE& s) { std::memcpy(s.Niz, "(-VEZpv-:x)", 11), s.Dolzina = 11; }, 1,
       "(-VEZpv-:x),(-LOCz-;%0)", -10000},
  };
  for (const Primer& r : primeri) Preveri(r);

  // An opening quote before a capital gains; one before a small letter not.
  for (const int16_t besed : {6, 5}) {
    Pocisti();
    const int32_t v = poved.Vozlisce("LOC", "", "z-o", 0, {-1});
    // The node starts at 0, so its word count is also the position of the token after it: 6 is
    // "Ana" with a capital, 5 is "dodajmo" without one.
    poved.a->vozlisca[v].SteviloBesed = besed;  // "Ana", "dodajmo" after it
    ASSERT_EQ(1, poved.a->StavcniLOC(v, &k));
    EXPECT_EQ(besed == 6 ? 2000000 : 0, k.Ocena);
  }
  // The colon before a required complement, German only.
  Pocisti();
  poved.a->kodaJezika = KODA_DE;
  const int32_t v = poved.Vozlisce("LOC", "", "vz-----s", 1, {-1});
  // The required complement is still unfilled here, and the colon announces it. In the second run
  // Dopolnilo2 already holds 'z' and the colon is refused.
  k.Zahteva2 = 'z';
  k.Pricakovanje = 12;
  ASSERT_EQ(1, poved.a->StavcniLOC(v, &k));
  EXPECT_EQ(Razsiri("(*LOCxs:%0)", v), Niz());
  EXPECT_EQ(0, k.Pricakovanje);
  Pocisti();
  k.Zahteva2 = 'z';
  k.Dopolnilo2 = 'z';
  EXPECT_EQ(0, poved.a->StavcniLOC(v, &k));
}

// A question mark after an adverbial group that may not end the clause is
// only a question with the verb, and then takes ";".
TEST_F(StavcniClenB, LOCVprasajPoDolocilu) {
  // What counts is the last group in the string: one that starts with "(-PDO" is tested by its
  // letters, and other text leaves the question mark free. "(-PDOu:x)" passes with a verb and is
  // refused without one, while the same "F" row passes without a verb and keeps ":".
  struct Vrstica {
    const char* niz;
    bool glagol;
    int32_t rezultat;
    char locilo;
  } vrstice[] = {
      {"(-PDOu:x)", true, 1, ';'},   {"(-PDOu:x)", false, 0, 0},       {"(-PDOnxxxxxF:x)", false, 1, ':'},
      {"(-PDOnxxxxxG:x)", true, 1, ';'}, {"(-PDOn", false, 0, 0}, {")", false, 1, ':'},
      {"x(-SFR:(-PDOv:x))", false, 1, ':'},
  };
  for (const auto& r : vrstice) {
    SCOPED_TRACE(r.niz);
    Pocisti();
    const int32_t v = poved.Vozlisce("LOC", "", "vq", 7, {-1});
    Niz(r.niz);
    k.SteviloDelov = 1;
    k.VrstaGlagola = r.glagol ? 1 : 0;
    ASSERT_EQ(r.rezultat, poved.a->StavcniLOC(v, &k));
    if (r.rezultat) {
      // The expected head repeats the choice from the LOC table, "q" with a verb and "v" without.
      // The comma is fixed because each row starts from a non-empty string.
      EXPECT_EQ(std::string(r.niz) + Razsiri(std::string(",(*LOC") + (r.glagol ? "q" : "v") + "-" + r.locilo + "%0)", v),
                Niz());
    }
  }
}

// The comma after a fronted member ("v","y"): who may be fronted, the
// words around it, and the penalties by where the clause begins.
TEST_F(StavcniClenB, LOCVejicaPoClenu) {
  struct Vrstica {
    const char* ime;
    int32_t p;
    // Takes the analyser as well as the candidate, since where the clause begins is recorded in
    // the analyser.
    std::function<void(T_STANJE_ANALIZE&, testna_glava::Analiza&)> kandidat;
    int32_t rezultat;
    int64_t ocena;
  } vrstice[] = {
      {"subject, inside the clause list", 3, [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1; }, 1, -28000000},
      {"subject, clause inside a clause", 3,
       [](T_STANJE_ANALIZE& s, testna_glava::Analiza& a) { s.Osebek = 1, a.poved.StevilkaStavka[0] = 0; }, 1,
       -400000000},
      {"subject, SAZzd", 3,
       [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1, std::memcpy(s.Niz, "(-SAZzd:x)", 10), s.Dolzina = 10; }, 1,
       -600000000},
      {"subject right after the start", 1, [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1; }, 1, -400000000},
      {"subject with the subject's comma", 1,
       [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1, std::memcpy(s.Niz, "(-LOCwv:[]),", 12), s.Dolzina = 12; }, 1,
       -600000000},
      {"feminine plural first person", 3,
       [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 4, s.Opis2[3] = 'p', s.Opis2[1] = 'm'; }, 1, -28000000},
      {"no subject", 3, nullptr, 0, 0},
      {"subject, next to the start", 1,
       [](T_STANJE_ANALIZE& s, testna_glava::Analiza& a) { s.Osebek = 1, a.zacetekZaporedja = 1; }, 0, 0},
      {"subject, after a word start", 2,
       [](T_STANJE_ANALIZE& s, testna_glava::Analiza& a) { s.Osebek = 1, a.zacetekZaporedja = 1; }, 0, 0},
      {"subject, after a word start two on", 3,
       [](T_STANJE_ANALIZE& s, testna_glava::Analiza& a) { s.Osebek = 1, a.zacetekZaporedja = 2; }, 1, -400000000},
      {"subject with LOCza", 3,
       [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1, std::memcpy(s.Niz, "(-LOCza:x)", 10), s.Dolzina = 10; }, 0, 0},
      {"feature 0x4", 3, [](T_STANJE_ANALIZE& s, auto&) { s.Lastnosti = 0x4; }, 1, -4400000000LL - 28000000},
      {"feature 0x4 and 0x100000", 3, [](T_STANJE_ANALIZE& s, auto&) { s.Lastnosti = 0x100004; }, 1,
       -400000000 - 28000000},
      {"feature 0x4 after mislim", 1, [](T_STANJE_ANALIZE& s, auto&) { s.Lastnosti = 0x4; }, 0, 0},
      {"before dodajmo", 4, [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1; }, 0, 0},
      {"after a conjunction", 3, [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1, s.Veznik = 'd'; }, 0, 0},
      {"after PDOk", 3,
       [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1, std::memcpy(s.Niz, "(-PDOk:x)", 9), s.Dolzina = 9; }, 0, 0},
      {"two members", 3, [](T_STANJE_ANALIZE& s, auto&) { s.Osebek = 1, s.SteviloDelov = 2; }, 0, 0},
  };
  for (const auto& r : vrstice) {
    SCOPED_TRACE(r.ime);
    Pocisti();
    // Rows may move the start of the clause or change its number, and Pocisti does not restore
    // these two, so they are set again before each row.
    poved.a->zacetekZaporedja = 0;
    poved.a->poved.StevilkaStavka[0] = 1;
    const int32_t v = poved.Vozlisce("LOC", "", "vy", r.p, {-1});
    // Set before the row's own changes, so that "two members" can replace it with 2. One member is
    // the normal case: the comma follows a single fronted member.
    k.SteviloDelov = 1;
    if (r.kandidat) r.kandidat(k, *poved.a);
    const std::string prej = Niz();
    ASSERT_EQ(r.rezultat, poved.a->StavcniLOC(v, &k));
    if (r.rezultat == 0) continue;
    EXPECT_EQ(prej + (prej.empty() ? "" : ",") + Razsiri("(*LOCy-:%0)", v), Niz());
    // The score was zero before the rule, so the whole value is the penalty. For feature 0x4 it is
    // -4400000000 - 28000000 = -4428000000, below the 32-bit range; with 0x100000 added the first
    // part shrinks to 400000000.
    EXPECT_EQ(r.ocena, k.Ocena);
    EXPECT_EQ(2, k.SteviloDelov);
  }
  // Another language takes the comma without the Slovenian penalties.
  Pocisti();
  // The candidate is the same as in the row "feature 0x4", which costs 4428000000 in Slovenian;
  // here it must cost nothing.
  poved.a->kodaJezika = KODA_EN;
  const int32_t v = poved.Vozlisce("LOC", "", "vy", 3, {-1});
  k.SteviloDelov = 1;
  k.Lastnosti = 0x4;
  ASSERT_EQ(1, poved.a->StavcniLOC(v, &k));
  EXPECT_EQ(0, k.Ocena);
}

// A comma that ends the words of a verb of saying, followed by a quotation
// in the next sentence, marks the quoted part as outside the clause.
TEST_F(StavcniClenB, LOCGovor) {
  std::vector<testna::Zeton> prva = {B("Rekel", {{20, "Ggdd"}}), L(",")};
  std::vector<testna::Zeton> druga = {L("\""), B("Pridem", {{21, "Ggdspe"}})};
  // The words are the same in both rounds. Only the paragraph flag of the second sentence changes,
  // so it alone decides whether the quotation is recognised.
  for (const uint8_t zastavice : {uint8_t{ODSTAVEK_ODPRE_NAREKOVAJ}, uint8_t{0}}) {
    SCOPED_TRACE(zastavice);
    testna_glava::Poved p(prva);
    // Holds the tokens of both sentences in order, each followed by a space, so that the input can
    // be built over this one text.
    p.besedilo = "Rekel , \" Pridem ";
    p.vhod = testna::Zgradi(p.zbirka, p.besedilo, {testna::Poved{prva}, testna::Poved{druga, zastavice}});
    ASSERT_TRUE(p.vhod);
    // The text and the input were replaced after the analyser was set up, so its pointers are set
    // again. Sentence 0 is the one analysed, which makes the quotation the next sentence.
    p.a->besedilo = p.besedilo.c_str();
    p.a->vhod = p.vhod.get();
    p.a->vhodniStavek = 0;
    const int32_t v = p.Vozlisce("LOC", "", "k------d", 1, {-1});
    Pocisti();
    // Bit 0x8 is already set before the comma comes. The recognised quotation adds 0x20 to it,
    // giving 0x28; otherwise 0x8 stays alone.
    k.Lastnosti = 0x8;
    ASSERT_EQ(1, p.a->StavcniLOC(v, &k));
    const std::string zapis = std::string(k.Niz, k.Dolzina);
    if (zastavice) {
      EXPECT_NE(std::string::npos, zapis.find(",(-GOV:(-ZBR:()))"));
      EXPECT_EQ(0x28u, k.Lastnosti);
    } else {
      EXPECT_EQ(std::string::npos, zapis.find("GOV"));
      EXPECT_EQ(0x8u, k.Lastnosti);
    }
  }
}

// A node whose text would pass the string's limit is refused and the
// overflow flag is set, in every rule.
TEST_F(StavcniClenB, Prekoracitev) {
  struct Vrstica {
    Pravilo pravilo;
    const char* kategorija;
    const char* atributi;
    // Brings the candidate past the rule's other conditions. Without it the rule would refuse
    // before writing text, and the overflow flag would stay clear.
    std::function<void(T_STANJE_ANALIZE&)> kandidat;
  } vrstice[] = {
      {&A::StavcniGDE, "GDE", "l", nullptr},
      {&A::StavcniGND, "GND", "n", nullptr},
      {&A::StavcniGND, "GNP", "n", nullptr},
      {&A::StavcniGNL, "GNL", "n", [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = 'N'; }},
      {&A::StavcniGPR, "GPR", "", nullptr},
      {&A::StavcniGDB, "GDB", "l", nullptr},
      {&A::StavcniGSE, "GSE", "e", nullptr},
      {&A::StavcniGPT, "GPT", "", [](T_STANJE_ANALIZE& s) { s.VrstaGlagola = 1; }},
      {&A::StavcniGNE, "GNE", "", nullptr},
      {&A::StavcniPDX, "PDX", "naa", nullptr},
      {&A::StavcniVEZ, "VEZ", "-od", nullptr},
      {&A::StavcniVPR, "VPR", "vk", nullptr},
      {&A::StavcniVPR, "VPR", "o", nullptr},
      {&A::StavcniMED, "MED", "", nullptr},
      {&A::StavcniNOS, "NOS", "", nullptr},
      {&A::StavcniLOC, "LOC", "k", nullptr},
      {&A::StavcniLOC, "LOC", "vq", [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 11; }},
      {&A::StavcniLOC, "LOC", "vy", [](T_STANJE_ANALIZE& s) { s.Pricakovanje = 9; }},
  };
  // The first start leaves three bytes, so the text runs out of room partway; the second leaves
  // none, so not even the first character fits.
  for (const uint64_t zacetek : {meje::NIZ_STANJA - 3, meje::NIZ_STANJA}) {
    for (const auto& r : vrstice) {
      SCOPED_TRACE(std::string(r.kategorija) + r.atributi + " at " + std::to_string(zacetek));
      Pocisti();
      const int32_t v = poved.Vozlisce(r.kategorija, "", r.atributi, 2, {-1});
      // GPR refuses a node without a valency record before it reaches the string, so the record is
      // marked as found for it alone.
      poved.a->vozlisca[v].NajdenaVezava = std::string(r.kategorija) == "GPR" ? 1 : 0;
      // Fills the bytes up to the start length and leaves the zeroes behind them, including the
      // extra byte at the end of the buffer.
      std::memset(niz, 'x', zacetek);
      k.Dolzina = zacetek;
      if (r.kandidat) r.kandidat(k);
      EXPECT_EQ(0, (poved.a.get()->*r.pravilo)(v, &k));
      EXPECT_EQ(1, poved.a->prekoracitev);
      // A refused candidate may keep part of the new text, so the length is only bounded and not
      // required to be back at the start.
      EXPECT_LE(k.Dolzina, meje::NIZ_STANJA);
    }
  }
  // The pending group's copy stops at the limit too.
  Pocisti();
  const int32_t v = poved.Vozlisce("VEZ", "", "-pv", 2, {-1});
  std::string skupina = "(-VEZpv-:";
  // Long enough to pass the limit in the middle of the group. The node's own text still fits, so
  // it is the copy loop that has to stop.
  skupina += std::string(6000, 'y') + ")";
  k.Zastavice2 = 0x10;
  k.CakajociNiz = skupina.c_str() + 2;
  EXPECT_EQ(0, poved.a->StavcniVEZ(v, &k));
  EXPECT_EQ(1, poved.a->prekoracitev);
  // The copy fills the string exactly to the limit before the rule refuses. The candidate is not
  // rolled back, so its string must not be used after a refusal.
  EXPECT_EQ(meje::NIZ_STANJA, k.Dolzina);
}

}  // namespace
