// The clause-sequence search over small sentences with stand-ins for the
// clause-node rules, the state extension and the clause typing: clause
// completion in the automaton's end states, the sentence end, the pending
// elided subject, the pruning by what lies ahead, the alternatives reference
// and the budgets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/clen_analize.h"
#include "tests/support/testna_analiza.h"

namespace {

// A buffer for the candidates' shared string.
struct Kandidat {
  Kandidat() {
    k = T_STANJE_ANALIZE{};
    k.Niz = niz;
  }
  char niz[T_STANJE_ANALIZE::NAJDALJSI_NIZ + 1] = {};
  T_STANJE_ANALIZE k;
};

std::string Besedilo(const T_STANJE_ANALIZE& k) { return std::string(k.Niz, k.Dolzina); }

// The first automaton state whose clause type is `vrsta`.
uint8_t StanjeVrste(int32_t vrsta) {
  for (int32_t s = 1; s < avtomat::STANJ; ++s)
    if (VrstaStavkaStanja(static_cast<uint8_t>(s)) == vrsta) return static_cast<uint8_t>(s);
  return 0;
}

class Iskanje : public PrAnaliza1 {
 public:
  explicit Iskanje(PrZbirka* z) : PrAnaliza1(z) {
    EXPECT_TRUE(ZagotoviObmocjaRazclenitve());
    EXPECT_TRUE(rezultati.Zagotovi());
  }

  int32_t VstaviStavcniClen(int32_t f, T_STANJE_ANALIZE* k) override {
    clani.push_back({f, Besedilo(*k)});
    return clen ? clen(f, k) : 0;
  }
  int32_t RazsiriStanje(int32_t p, T_STANJE_ANALIZE*, int32_t c, int32_t, int32_t) override {
    razsiritve.push_back({p, c, c == 0 ? NizClena(cleni[0]) : ""});
    return 0;
  }
  int32_t DolociVrstoStavka(T_STANJE_ANALIZE* k) override {
    tipizirani.push_back(Besedilo(*k));
    T_REZULTAT_ANALIZE& e = rezultati[steviloRezultatov];
    std::snprintf(e.Analiza, sizeof e.Analiza, "(-STAgd--------------:%s))", Besedilo(*k).c_str());
    e.Ocena = ocenaVrste;
    if (zavrni) zavrnjenaVrsta = 1;
    return vrsta;
  }

  struct Clan {
    int32_t f;
    std::string niz;
  };
  struct Razsiritev {
    int32_t p, c;
    std::string sklic;
  };
  std::function<int32_t(int32_t, T_STANJE_ANALIZE*)> clen;
  std::vector<Clan> clani;
  std::vector<Razsiritev> razsiritve;
  std::vector<std::string> tipizirani;
  int32_t vrsta = 1;
  int64_t ocenaVrste = 700;
  bool zavrni = false;
};

class PoveziStavke : public ::testing::Test {
 protected:
  // A sentence of the tokens (words unless they are ",", ";" or "."), each
  // its own unit, without nodes.
  void Poved(const std::vector<std::string>& besede) {
    besedilo.clear();
    std::vector<testna::Zeton> z;
    for (const std::string& b : besede) {
      besedilo += b + " ";
      const bool locilo = b == "," || b == ";" || b == ".";
      z.push_back({b, {{1, "Somei"}}, locilo ? BESEDA_LOCILO : BESEDA_BESEDA});
    }
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{z}});
    ASSERT_TRUE(vhod);
    a = std::make_unique<Iskanje>(&zbirka);
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->prvaBeseda = 0;
    a->steviloBesed = vhod->steviloBesed;
    const int32_t n = static_cast<int32_t>(besede.size());
    a->poved = T_POVED_ANALIZE{};
    a->poved.Konec = n;
    for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
      a->poved.EnotaPolozaja[p] = p;
      a->poved.IzbranoVozlisce[p] = -1;
    }
    a->steviloClenov = 1;
    Vozlisca();
  }
  // A node at word p (nodes in word order); renews the first-node table.
  int32_t Vozlisce(int32_t p, const char* opis, int16_t besed = 1, uint32_t zastavice = 0) {
    T_VOZLISCE_ANALIZE& v = a->vozlisca[a->steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    v.Enota = p;
    v.SteviloBesed = besed;
    v.SteviloElementov = 1;
    v.Branja[0] = vhod->prvaOznakaBesede[p];
    v.Zastavice = zastavice;
    std::snprintf(v.Opis, sizeof v.Opis, "%s", opis);
    ++a->steviloVozlisc;
    Vozlisca();
    return a->steviloVozlisc - 1;
  }
  void Vozlisca() {
    int32_t f = 0;
    for (int32_t p = 0; p <= meje::POLOZAJEV; ++p) {
      while (f < a->steviloVozlisc && a->vozlisca[f].Enota < p) ++f;
      a->poved.PrvoVozlisce[p] = f;
    }
  }

  testna::Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<Iskanje> a;
};

TEST_F(PoveziStavke, TheSentenceEndTypesTheCandidate) {
  Poved({"pridem", "."});
  Kandidat k;
  EXPECT_EQ(a->PoveziStavke(0, 2, &k.k), 1);
  EXPECT_EQ(a->tipizirani.size(), 1u);
  // A clause marked to end only at the sentence end is typed there...
  a->tipizirani.clear();
  k.k.Lastnosti = 0x4000;
  EXPECT_EQ(a->PoveziStavke(0, 2, &k.k), 1);
  EXPECT_EQ(a->tipizirani.size(), 1u);
  // ... and not at the start of the next clause of the list.
  Poved({"pridem", "in", "grem"});
  a->poved.StevilkaStavka[1] = 2;
  Kandidat m;
  m.k.Lastnosti = 0x4000;
  EXPECT_EQ(a->PoveziStavke(0, 1, &m.k), 0);
  EXPECT_TRUE(a->tipizirani.empty());
  // Without the mark it is typed there and the search goes on.
  m.k.Lastnosti = 0;
  Vozlisce(1, "VEZ");
  EXPECT_EQ(a->PoveziStavke(0, 1, &m.k), 0);
  EXPECT_EQ(a->tipizirani.size(), 1u);
  EXPECT_EQ(a->clani.size(), 1u);
  // A final check that refuses for good ends the branch.
  a->tipizirani.clear();
  a->clani.clear();
  a->vrsta = 0;
  a->zavrni = true;
  EXPECT_EQ(a->PoveziStavke(0, 1, &m.k), 0);
  EXPECT_EQ(a->tipizirani.size(), 1u);
  EXPECT_TRUE(a->clani.empty());
}

TEST_F(PoveziStavke, AnEndStateStoresTheTypedClause) {
  struct Primer {
    int32_t vrstaStavka;
    uint8_t deleznik;
    int32_t tip;
    int32_t stopnja;  // 0: nothing stored
    int64_t ocena;
    uint32_t oznaka;
  } primeri[] = {
      {1, 0, 1, 10, 700 - 100000000, 2},
      {1, 0, 2, 10, 700, 2},
      {1, 0, 0, 0, 0, 0},        // not typed
      {2, 1, 2, 16, 700 + 1000000, 2},
      {2, 100, 2, 21, 700 + 1000000, 6},
      {2, 0, 2, 13, 700, 2},
      {7, 0, 2, 14, 700, 6},
      {7, 0, 1, 0, 0, 0},        // types 4 to 7 need more than 1
      {4, 0, 2, 0, 0, 0},        // type 4 is never stored
      {6, 0, 2, 12, 700, 6},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(testing::Message() << "type " << p.vrstaStavka << " / " << int(p.deleznik) << " / " << p.tip);
    Poved({"ki", "pride", "."});
    const int32_t f = Vozlisce(0, "VEZ");
    a->vrsta = p.tip;
    Kandidat k;
    k.k.StanjeAvtomata = StanjeVrste(p.vrstaStavka);
    ASSERT_NE(k.k.StanjeAvtomata, 0);
    k.k.Deleznik = p.deleznik;
    const char niz[] = "(-PVD:x)";
    std::memcpy(k.niz, niz, sizeof niz - 1);
    k.k.Dolzina = sizeof niz - 1;
    a->poved.IzbranoVozlisce[0] = f;
    a->PoveziStavke(0, 2, &k.k);
    if (p.stopnja == 0) {
      EXPECT_EQ(a->steviloClenov, 1);
      continue;
    }
    ASSERT_EQ(a->steviloClenov, 2);
    EXPECT_EQ(a->cleni[1].Stopnja, p.stopnja);
    EXPECT_EQ(a->cleni[1].OcenaPredOceno, p.ocena);
    // The typed analysis without its label and its last two characters.
    EXPECT_EQ(std::string(a->NizClena(a->cleni[1])), "(-PVD:x)");
    EXPECT_EQ(a->vozlisca[f].Zastavice, p.oznaka);
  }
}

TEST_F(PoveziStavke, AnElidedSubjectIsSearchedOnlyInItsVariants) {
  Poved({"pride", "domov", "."});
  Vozlisce(1, "PRV");
  a->poved.PreneseniOpis[0] = 'm';
  a->poved.PreneseniOpis[1] = 'e';
  a->poved.PreneseniOpis[3] = 't';
  Kandidat k;
  k.k.Zastavice2 = 0x01;
  EXPECT_EQ(a->PoveziStavke(0, 1, &k.k), 0);
  EXPECT_EQ(k.k.Zastavice2 & 0x01, 0);
  ASSERT_EQ(a->clani.size(), 1u);
  EXPECT_EQ(a->clani[0].niz, "(-OSB:(-SFR:(-DSF:(-JED:(-NOZnemt:[/])))))");
}

TEST_F(PoveziStavke, EmptyGroupsAreVariantsBesideTheCandidate) {
  Poved({"rekel", "je", "."});
  Vozlisce(1, "GOS");
  Kandidat k;
  k.k.Zastavice2 = 0x04 | 0x02;
  a->PoveziStavke(0, 1, &k.k);
  std::vector<std::string> nizi;
  for (const auto& c : a->clani) nizi.push_back(c.niz);
  // The quoted group, the object (Slovenian parameters are off here: "PRD"),
  // and the candidate itself.
  EXPECT_EQ(nizi, (std::vector<std::string>{"(-GOV:(-ZBR:()))", "(-PRD:(-ZBR:()))", ""}));
}

TEST_F(PoveziStavke, APositionWithoutANodeOfItsOwnTriesNothing) {
  Poved({"na", "primer", "pride"});
  Vozlisce(0, "PRV", 2);
  Kandidat k;
  a->PoveziStavke(0, 1, &k.k);
  EXPECT_TRUE(a->clani.empty());
  a->PoveziStavke(0, 0, &k.k);
  EXPECT_EQ(a->clani.size(), 1u);
}

// A mood without a participle needs one before the next ";" or free ",".
TEST_F(PoveziStavke, AVerbFormAheadIsLookedForUpToTheNextFreeSeparator) {
  struct Primer {
    const char* locilo;
    bool vClenu;   // a chart entry covers the separator
    bool tried;
  } primeri[] = {
      {";", false, false},
      {";", true, false},   // ";" always limits
      {",", false, false},
      {",", true, true},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(std::string(p.locilo) + (p.vClenu ? " in an entry" : ""));
    Poved({"bi", "x", p.locilo, "delal", "."});
    Vozlisce(1, "PRV");
    Vozlisce(3, "GDE");
    if (p.vClenu) {
      a->steviloClenov = 2;
      a->cleni[1] = T_CLEN_ANALIZE{};
      a->cleni[1].Zacetek = 2;
      a->cleni[1].Konec = 3;
    }
    Kandidat k;
    k.k.SteviloDelov = 3;
    k.k.Nacin = 1;
    a->PoveziStavke(0, 1, &k.k);
    EXPECT_EQ(!a->clani.empty(), p.tried);
  }
}

// Equivalent chart entries are tried once, through one reference naming at
// most 30 of them besides the first.
TEST_F(PoveziStavke, TheAlternativesReferenceNamesAtMostThirtyMore) {
  Poved({"lep", "park", "."});
  const int32_t f = Vozlisce(0, "JED", 2, VOZLISCE_FRAZA);
  a->izbranaVozliscaKopij[1] = f;
  a->enoteKopij[1] = 0;
  a->uporabljenoKopij = 3;
  a->prviClenEnote[0] = 1;
  for (int32_t i = 1; i <= 40; ++i) {
    T_CLEN_ANALIZE& c = a->cleni[i];
    c = T_CLEN_ANALIZE{};
    c.Zacetek = c.Enota = 0;
    c.Konec = 2;
    c.KonecRazpona = 2;
    c.SteviloEnot = 1;
    c.OdmikTabele = 1;
    c.Oznake = CLEN_ZDRUZLJIV | (i == 1 ? CLEN_PRVI_VRSTE : 0);
    c.Crke1[2] = 'i';
  }
  a->steviloClenov = 41;
  Kandidat k;
  a->PoveziStavke(0, 0, &k.k);
  ASSERT_EQ(a->razsiritve.size(), 1u);
  EXPECT_EQ(a->razsiritve[0].c, 0);
  EXPECT_EQ(a->razsiritve[0].p, 2);
  std::string pricakovano = "(-#1";
  for (int32_t i = 2; i <= 31; ++i) pricakovano += "#" + std::to_string(i);
  EXPECT_EQ(a->razsiritve[0].sklic, pricakovano + ")");
  // The outer search's scratch entry is put back.
  EXPECT_NE(std::string(a->NizClena(a->cleni[0])), a->razsiritve[0].sklic);
}

TEST_F(PoveziStavke, BudgetsAndStopsEndTheBranch) {
  Poved({"pridem", "domov", "."});
  Vozlisce(1, "PRV");
  Kandidat k;
  a->stevecZaporedij1 = 150000;
  a->PoveziStavke(0, 1, &k.k);
  EXPECT_TRUE(a->clani.empty());
  a->stevecZaporedij1 = 0;
  a->stevecKandidatov = 165000;
  a->PoveziStavke(0, 1, &k.k);
  EXPECT_TRUE(a->clani.empty());
  a->stevecKandidatov = 0;
  a->prekoracitev = 1;
  a->PoveziStavke(0, 1, &k.k);
  EXPECT_TRUE(a->clani.empty());
  a->prekoracitev = 0;
  a->PoveziStavke(0, 1, &k.k);
  EXPECT_EQ(a->clani.size(), 1u);
}

}  // namespace
