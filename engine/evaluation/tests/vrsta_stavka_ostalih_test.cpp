// Clause typing of the Albanian, Croatian, French and German analysers: per
// class a table of candidates and the label each is scored with (the final
// check is stood in for by a recorder), the score the label saw, and the
// candidates refused before any label.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/evaluation/analize_jezikov.h"
#include "engine/parser/avtomat_stavka.h"
#include "tests/support/testna_analiza.h"

namespace {

struct Klic {
  std::string oznaka;
  int32_t zastavica;
  int64_t ocena;
};

// The analyser of class A with the final check recorded; answers `odgovor`.
template <class A>
class Opazovalec : public A {
 public:
  explicit Opazovalec(PrZbirka* z) : A(z) {}
  int32_t OceniStavek(T_STANJE_ANALIZE* k, const char* oznaka, int32_t zastavica) override {
    klici.push_back({oznaka, zastavica, k->Ocena});
    return odgovor;
  }
  std::vector<Klic> klici;
  int32_t odgovor = 1;
};

// A row: the candidate's fields, and the result, the label passed to the
// final check ("" none) and the score it saw; or, for a row that no rule of
// the class takes, that the answer is the fallback's own.
struct Primer {
  const char* ime;
  std::function<void(T_STANJE_ANALIZE&)> nastavi;
  int32_t rezultat = 0;
  const char* oznaka = "";
  int64_t ocena = 0;
  bool nadomestno = false;
};

Primer Nadomestno(const char* ime, std::function<void(T_STANJE_ANALIZE&)> nastavi) {
  return {ime, std::move(nastavi), 0, "", 0, true};
}

// A candidate that no common rule types (no parts, no automaton clause
// type), with score 0 and an auxiliary (so that the fallback labels it by
// its verb kind); each row sets what its rule reads.
template <class A>
void Preveri(int32_t koda, const std::vector<Primer>& primeri) {
  testna::Zbirka z(koda);
  Opazovalec<A> a(&z);
  ASSERT_TRUE(a.rezultati.Zagotovi());
  char niz[meje::NIZ_STANJA + 1] = {};
  const auto kandidat = [&](const Primer& p) {
    T_STANJE_ANALIZE k;
    std::memset(&k, 0, sizeof k);
    std::memcpy(niz, "(-XXX:x)", 9);
    k.Niz = niz;
    k.Dolzina = 8;
    k.Pomoznik = 1;
    p.nastavi(k);
    return k;
  };
  for (const Primer& p : primeri) {
    int32_t rezultat = p.rezultat;
    std::vector<Klic> pricakovani;
    if (*p.oznaka) pricakovani.push_back({p.oznaka, 0, p.ocena});
    if (p.nadomestno) {
      T_STANJE_ANALIZE k = kandidat(p);
      a.klici.clear();
      rezultat = a.DolociVrstoStavkaNadomestno(&k);
      pricakovani = a.klici;
    }
    T_STANJE_ANALIZE k = kandidat(p);
    a.klici.clear();
    std::strcpy(a.rezultati[0].Analiza, "(-OLD:)");
    EXPECT_EQ(a.DolociVrstoStavka(&k), rezultat) << p.ime;
    EXPECT_EQ(a.rezultati[0].Analiza[0], 0) << p.ime << ": the current analysis is emptied first";
    ASSERT_EQ(a.klici.size(), pricakovani.size()) << p.ime;
    for (size_t i = 0; i < pricakovani.size(); ++i) {
      EXPECT_EQ(a.klici[i].oznaka, pricakovani[i].oznaka) << p.ime;
      EXPECT_EQ(a.klici[i].zastavica, 0) << p.ime;
      EXPECT_EQ(a.klici[i].ocena, pricakovani[i].ocena) << p.ime;
    }
  }
}

// Rows every class shares: the fallback when no rule of the class applies.
std::vector<Primer> Skupni() {
  return {
      {"a GVE head of kind 1: the fallback's label", [](auto& k) { k.Glagol = 1; }, 1, "(-STAg-n-v--vt-------:"},
      {"nothing for the fallback either", [](auto& k) { k.Pomoznik = 0; }, 0, ""},
      Nadomestno("an auxiliary alone", [](auto&) {}),
  };
}

std::vector<Primer> Z(std::vector<Primer> a, const std::vector<Primer>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Sets GPO head N, participle head D, GDB head L, verb kind V and a subject.
std::function<void(T_STANJE_ANALIZE&)> S(uint8_t n, uint8_t d, uint8_t l, uint8_t v,
                                         std::function<void(T_STANJE_ANALIZE&)> dodatno = nullptr) {
  return [=](T_STANJE_ANALIZE& k) {
    k.Nacin = n;
    k.Deleznik = d;
    k.Dolocilo = l;
    k.VrstaGlagola = v;
    k.Osebek = 1;
    if (dodatno) dodatno(k);
  };
}

TEST(VrstaStavkaOstalih, Albanian) {
  Preveri<PrAnalizaSQ>(KODA_SQ, Z(Skupni(), {
      {"feature 0x4 without 0x8 is refused", [](auto& k) { k.Glagol = 1; k.Lastnosti = 0x4; }, 0, ""},
      {"feature 0x4 with 0x8 is typed", [](auto& k) { k.Glagol = 1; k.Lastnosti = 0xC; }, 1,
       "(-STAg-n-v--vt-------:"},
      Nadomestno("no labels of its own for a participle head of kind 4", S(1, 4, 0, 1)),
  }));
}

std::vector<Primer> PrimeriHRFR() {
  return Z(Skupni(), {
      {"feature 0x4 without 0x8 is refused", S(1, 4, 0, 1, [](auto& k) { k.Lastnosti = 0x4; }), 0, ""},
      {"kind 4, verb kind 5", S(1, 4, 0, 5), 1, "(-STAg-npppdvt-------:"},
      {"kind 4, verb kind 3", S(3, 4, 0, 3), 1, "(-STAg-npprdvt-------:"},
      {"kind 4, verb kind 1", S(1, 4, 0, 1), 1, "(-STAg-npppsvt-------:"},
      {"kind 4, verb kind 2, the 0x10000 mark", S(3, 4, 0, 2, [](auto& k) { k.Lastnosti = 0x10000; }), 1,
       "(-STAg-npppsvn-------:"},
      Nadomestno("kind 4 needs a subject", S(1, 4, 0, 1, [](auto& k) { k.Osebek = 0; k.Glagol = 1; })),
      Nadomestno("kind 4 with a GDB head", S(1, 4, 1, 1)),
      Nadomestno("kind 4 with GPO code 2", S(2, 4, 0, 1)),
      Nadomestno("kind 4 with verb kind 4", S(1, 4, 0, 4)),
      {"kind 2, GPO 1", S(1, 2, 0, 1), 1, "(-STAg-nppsstt-------:"},
      {"kind 2, GPO 3, GDB 4", S(3, 2, 4, 1), 1, "(-STAg-npppstt-------:"},
      Nadomestno("kind 2, GPO 3 without GDB 4", S(3, 2, 0, 1)),
      Nadomestno("kind 2, verb kind 2", S(1, 2, 0, 2)),
  });
}

TEST(VrstaStavkaOstalih, CroatianAndFrench) {
  Preveri<PrAnalizaHR>(KODA_HR, PrimeriHRFR());
  Preveri<PrAnalizaFR>(KODA_FR, PrimeriHRFR());
}

// A stored clause of the participle kind 4 raises the current result's
// score by 350000; a refused one leaves it.
TEST(VrstaStavkaOstalih, CroatianBonusOnlyForAStoredClause) {
  testna::Zbirka z(KODA_HR);
  Opazovalec<PrAnalizaHR> a(&z);
  ASSERT_TRUE(a.rezultati.Zagotovi());
  const auto kandidat = [] {
    T_STANJE_ANALIZE k;
    std::memset(&k, 0, sizeof k);
    S(1, 4, 0, 1)(k);
    return k;
  };
  a.steviloRezultatov = 3;
  for (const int32_t odgovor : {1, 2, 0}) {
    T_STANJE_ANALIZE k = kandidat();
    a.odgovor = odgovor;
    a.rezultati[3].Ocena = 7;
    EXPECT_EQ(a.DolociVrstoStavka(&k), odgovor);
    EXPECT_EQ(a.rezultati[3].Ocena, odgovor != 0 ? 350007 : 7) << odgovor;
  }
  // With the result area full there is no current entry to raise.
  a.steviloRezultatov = static_cast<int32_t>(a.rezultati.kapaciteta);
  T_STANJE_ANALIZE k = kandidat();
  a.odgovor = 1;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 1);
}

TEST(VrstaStavkaOstalih, German) {
  const auto dopolnilo = [](auto& k) { k.Dopolnilo1 = 'r'; };
  Preveri<PrAnalizaDE>(KODA_DE, Z(Skupni(), {
      {"features 0x4 and 0x8 refuse nothing", S(5, 5, 0, 1, [](auto& k) { k.Lastnosti = 0x4; }), 1,
       "(-STAg-npprsvt-------:"},
      {"G1 verb kind 1", S(5, 5, 0, 1), 1, "(-STAg-npprsvt-------:"},
      {"G1 verb kind 6", S(5, 5, 0, 6), 1, "(-STAg-npkrsvt-------:"},
      Nadomestno("G1 needs a subject", S(5, 5, 0, 6, [](auto& k) { k.Osebek = 0; k.Glagol = 1; })),
      Nadomestno("G1 needs participle head 5 exactly", S(5, 0x45, 0, 6)),
      {"G2 verb kind 6", S(1, 4, 0, 6), 1, "(-STAg-npkpdvt-------:"},
      {"G2 verb kind 2, bit 0x20 is not among the low five", S(3, 0x24, 0, 2), 1, "(-STAg-nppedvt-------:"},
      {"G2 verb kind 1", S(1, 4, 0, 1), 1, "(-STAg-npppdvt-------:"},
      {"G2 flag 0x40 with GPO 3 refuses", S(3, 0x44, 0, 1), 0, ""},
      {"G2 flag 0x40 with GPO 1 labels", S(1, 0x44, 0, 1), 1, "(-STAg-npppdvt-------:"},
      {"G2 flag 0x80 with GPO 1 refuses", S(1, 0x84, 0, 1), 0, ""},
      {"G2 a complement letter refuses", S(1, 4, 0, 1, dopolnilo), 0, ""},
      {"G3 verb kind 2", S(3, 5, 0, 2, dopolnilo), 1, "(-STAg-nppedvt-------:"},
      {"G3 verb kind 1", S(3, 5, 0, 1, dopolnilo), 1, "(-STAg-npppdvt-------:"},
      Nadomestno("G3 needs a complement letter", S(3, 5, 0, 1)),
      {"G4 verb kind 2", S(5, 4, 0, 2), 1, "(-STAg-nppp-tt-------:", 1000000},
      {"G4 verb kind 1 with flag 0x80", S(5, 0x84, 0, 1), 1, "(-STAg-npps-tt-------:", 1000000},
      {"G5", S(5, 4, 7, 1), 1, "(-STAg-npprstt-------:", 1000000},
      {"G6", S(1, 4, 8, 1), 1, "(-STAg-npppstt-------:", 1000000},
      {"G7", S(3, 4, 0, 4), 1, "(-STAg-npgpsvt-------:"},
      {"G7 flag 0x80 with GPO 1 refuses", S(1, 0x84, 0, 4), 0, ""},
      {"G7 flag 0x40 with GPO 1 labels", S(1, 0x44, 0, 4), 1, "(-STAg-npgpsvt-------:"},
      Nadomestno("G8 a GPO head other than 5 goes to the fallback", S(1, 4, 5, 1)),
      Nadomestno("G8 also without a GPO head", S(0, 5, 0, 4)),
      {"G9 GDB 5", S(5, 4, 5, 1), 1, "(-STAg-npprsvt-------:", 400000},
      {"G9 GDB 9 with the 0x10000 mark", S(5, 4, 9, 1, [](auto& k) { k.Lastnosti = 0x10000; }), 1,
       "(-STAg-npprsvn-------:", 400000},
      {"G10", S(5, 5, 0, 4), 1, "(-STAg-npgrsvt-------:"},
      {"G11 GDB 5", S(5, 4, 5, 4), 1, "(-STAg-npgpsvt-------:"},
      {"G11 flag 0x40 with GDB 9 refuses", S(5, 0x44, 9, 4), 0, ""},
      {"G11 flag 0x80 with GDB 5 refuses", S(5, 0x84, 5, 4), 0, ""},
      {"G11 flag 0x80 with GDB 9 labels", S(5, 0x84, 9, 4), 1, "(-STAg-npgpsvt-------:"},
      Nadomestno("GPO 5 and no rule", S(5, 4, 3, 1)),
  }));
}

// The common rules come before any class's own: a candidate of an
// automaton clause type is labelled by them with label flag 1.
TEST(VrstaStavkaOstalih, CommonRulesComeFirst) {
  uint8_t stanje = 0;
  for (uint8_t s = 1; s < avtomat::STANJ; ++s)
    if (VrstaStavkaStanja(s) == 3) stanje = s;
  ASSERT_NE(stanje, 0);
  testna::Zbirka z;
  Opazovalec<PrAnalizaHR> hr(&z);
  Opazovalec<PrAnalizaDE> de(&z);
  for (PrAnaliza1* a : {static_cast<PrAnaliza1*>(&hr), static_cast<PrAnaliza1*>(&de)}) {
    T_STANJE_ANALIZE k;
    std::memset(&k, 0, sizeof k);
    k.StanjeAvtomata = stanje;
    k.Nacin = 5;
    k.Deleznik = 5;
    k.VrstaGlagola = 1;
    k.Osebek = 1;
    EXPECT_EQ(a->DolociVrstoStavka(&k), 1);
  }
  ASSERT_EQ(hr.klici.size(), 1u);
  ASSERT_EQ(de.klici.size(), 1u);
  EXPECT_EQ(hr.klici[0].zastavica, 1);
  EXPECT_EQ(de.klici[0].oznaka, hr.klici[0].oznaka);
  EXPECT_EQ(de.klici[0].zastavica, 1);
}

}  // namespace
