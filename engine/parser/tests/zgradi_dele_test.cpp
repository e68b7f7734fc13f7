// The part builders over small sentences, with the clause-sequence search
// stood in for: ranked results become parts (order, codes, links, reading
// entries, texts, the question rule), the run's settings, continuations of
// open parts with their keys and links, dependent-clause constituents in the
// chart, and the caps of the part areas.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

// A ranked result the stand-in search stores.
struct Rezultat {
  int32_t zacetek, konec;
  int64_t ocena;
  std::string besedilo;
  const char* koda = "abc";
  uint8_t vprasalnica = 0;
};

// A part written straight into the part areas.
struct Del {
  int32_t zacetek, konec;
  std::string besedilo;
  int64_t ocena = 100;
  uint32_t lastnosti = 0;
  const char* koda = "abc";
  const char* opis1 = "";
  uint8_t pricakovanje = 0;
};

// One run of the stand-in search: where it started and the candidate.
struct Klic {
  int32_t zacetek;
  T_STANJE_ANALIZE kandidat;
  std::string cakajoci, cakajoci2;
  int32_t zaporedij1;
  int32_t enotaDruge;
  std::string preneseniOpis;
  int32_t enotaZacetka, prvoVozlisce;
};

class SDeli : public PrAnaliza1 {
 public:
  explicit SDeli(PrZbirka* z) : PrAnaliza1(z) {
    casPovediMs = 0;
    EXPECT_TRUE(ZagotoviObmocjaRazclenitve());
    EXPECT_TRUE(deli.Zagotovi() && vozliscaDelov.Zagotovi() && enoteDelov.Zagotovi() && besedilaDelov.Zagotovi());
  }

  int32_t PoveziStavke(int32_t s, int32_t, T_STANJE_ANALIZE* k) override {
    klici.push_back({s, *k, k->CakajociNiz ? k->CakajociNiz : "", k->CakajociNiz2 ? k->CakajociNiz2 : "",
                     stevecZaporedij1, poved.EnotaPolozaja[s + 1], std::string(poved.PreneseniOpis, 12),
                     poved.EnotaPolozaja[s], poved.PrvoVozlisce[s]});
    if (k->ZahtevaGlagola != 1 && !vsiNacini) return 0;
    for (const Rezultat& r : rezultatiOd[s]) {
      T_REZULTAT_ANALIZE& e = rezultati[steviloRezultatov++];
      std::memset(static_cast<void*>(&e), 0, sizeof e);
      e.Zacetek = r.zacetek;
      e.Konec = r.konec;
      std::memcpy(e.RazredOznake, r.koda, std::min<size_t>(4, std::strlen(r.koda)));
      e.Ocena = r.ocena;
      e.Kandidat = *k;
      e.Kandidat.Vprasalnica = r.vprasalnica;
      for (int32_t q = 0; q < r.konec && q < meje::POLOZAJEV; ++q) {
        e.Vozlisca[q] = 100 + q;
        e.Polozaji[q] = q;
      }
      std::snprintf(e.Analiza, sizeof e.Analiza, "%s", r.besedilo.c_str());
    }
    return 0;
  }

  int32_t VrniParameterJezika(int32_t koda) override { return koda == 7 ? parameter7 : 0; }

  std::map<int32_t, std::vector<Rezultat>> rezultatiOd;
  std::vector<Klic> klici;
  bool vsiNacini = false;
  int32_t parameter7 = 0;
};

class ZgradiDele : public ::testing::Test {
 protected:
  // A sentence of n words cut into clauses at the given starts.
  void Poved(int32_t n, std::vector<int32_t> zacetki = {0}) {
    std::vector<std::string> besede;
    for (int32_t i = 0; i < n; ++i) besede.push_back("w" + std::to_string(i));
    Poved(besede, std::move(zacetki));
  }
  // The same for the tokens given ("," is punctuation).
  void Poved(const std::vector<std::string>& besede, std::vector<int32_t> zacetki = {0}) {
    const int32_t n = static_cast<int32_t>(besede.size());
    besedilo.clear();
    std::vector<testna::Zeton> z;
    for (const std::string& b : besede) {
      besedilo += b + " ";
      z.push_back({b, {{1, "Somei"}}, b == "," ? BESEDA_LOCILO : BESEDA_BESEDA});
    }
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{z}});
    ASSERT_TRUE(vhod);
    a = std::make_unique<SDeli>(&zbirka);
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->steviloBesed = n;
    a->poved = T_POVED_ANALIZE{};
    a->poved.Konec = n;
    for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
      a->poved.EnotaPolozaja[p] = p;
      a->poved.IzbranoVozlisce[p] = -1;
    }
    a->steviloStavkov = static_cast<int32_t>(zacetki.size());
    for (size_t k = 0; k < zacetki.size(); ++k) {
      T_STAVEK_POVEDI& s = a->stavki[k];
      s = T_STAVEK_POVEDI{};
      s.Zacetek = zacetki[k];
      s.Konec = k + 1 < zacetki.size() ? zacetki[k + 1] : n;
      a->poved.StevilkaStavka[s.Zacetek] = static_cast<uint8_t>(k + 1);
    }
  }

  // Writes a part as the builders would, without reading entries.
  int32_t DodajDel(const Del& t) {
    T_DEL_POVEDI& d = a->deli[a->steviloDelov];
    std::memset(static_cast<void*>(&d), 0, sizeof d);
    d.Zacetek = t.zacetek;
    d.Konec = t.konec;
    d.Ocena = t.ocena;
    std::memcpy(d.Koda, t.koda, std::min<size_t>(4, std::strlen(t.koda)));
    d.Stanje.Lastnosti = t.lastnosti;
    d.Stanje.Pricakovanje = t.pricakovanje;
    std::memcpy(d.Stanje.Opis1, t.opis1, std::min<size_t>(12, std::strlen(t.opis1)));
    d.PrvaReferenca = a->steviloSklicevDelov;
    for (int32_t q = t.zacetek; q <= t.konec; ++q) {
      a->vozliscaDelov[a->steviloSklicevDelov] = -1;
      a->enoteDelov[a->steviloSklicevDelov++] = q;
    }
    const int32_t o = std::max(a->uporabljenoBesedilDelov, 1);
    std::memcpy(&a->besedilaDelov[o], t.besedilo.c_str(), t.besedilo.size() + 1);
    d.Besedilo = o;
    a->uporabljenoBesedilDelov = o + static_cast<int32_t>(t.besedilo.size()) + 1;
    d.Zaporedna = d.Indeks = static_cast<uint16_t>(a->steviloDelov);
    return a->steviloDelov++;
  }

  void Zgradi(int32_t nacin = 1, int32_t stavek = 0, int32_t povezava = 0) {
    a->ZgradiDele(nacin, stavek, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr, povezava);
  }

  std::string Besedilo(int32_t d) const { return a->BesediloDela(d); }

  struct Vnos {
    std::string niz;
    int32_t zacetek, konec;
    uint8_t stopnja;
    int64_t ocena;
  };
  // The chart entries the dependent-clause step added.
  std::vector<Vnos> Vnosi() const {
    std::vector<Vnos> v;
    for (int32_t c = 1; c < a->steviloClenov; ++c) {
      const T_CLEN_ANALIZE& e = a->cleni[c];
      v.push_back({a->NizClena(e), e.Zacetek, e.Konec, e.Stopnja, e.Ocena});
    }
    return v;
  }

  testna::Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<SDeli> a;
};

// --- parts from ranked results ---

TEST_F(ZgradiDele, RankedResultsBecomePartsBestFirst) {
  Poved(4);
  a->rezultatiOd[0] = {
      {0, 3, 5, "(-STAgd--------------:(-A))", "gdo"},
      {0, 3, 9, "(-STAgd--------------:(-LOCzv:[1]))", "gdx"},
      {0, 3, 5, ""},                                                   // no text: no part
      {0, 2, 5, "(-STAgd--------------:(-LOCzv:[1]),(-VEZpv-:[0]))"},  // "g" with both: 2
      {0, 3, 7, "(-STAjd--------------:(-VPRx:[1]))"},                 // dropped, entries stay used
      {0, 3, 6, "(-STAmd--------------:(-VPRx:[1]))"},                 // question letter "o"
      {0, 3, 4, "(-STAmd--------------:(-B))", "abc", 1},              // 1 becomes 0
  };
  Zgradi(1, 0, 7);
  ASSERT_EQ(a->steviloDelov, 5);
  struct Pricakovano {
    int64_t ocena;
    int32_t konec, prvaReferenca;
    uint8_t vrstaVeze, vprasalnica;
    const char* koda;
  };
  const Pricakovano p[] = {{9, 3, 0, 1, 0, "gdx"}, {6, 3, 8, 0, 'o', "abc"}, {5, 3, 12, 0, 0, "gdo"},
                           {5, 2, 16, 2, 0, "abc"}, {4, 3, 19, 0, 0, "abc"}};
  for (int32_t d = 0; d < 5; ++d) {
    SCOPED_TRACE(d);
    const T_DEL_POVEDI& del = a->deli[d];
    EXPECT_EQ(del.Ocena, p[d].ocena);
    EXPECT_EQ(del.Zacetek, 0);
    EXPECT_EQ(del.Konec, p[d].konec);
    EXPECT_EQ(del.PrvaReferenca, p[d].prvaReferenca);
    EXPECT_EQ(del.VrstaVeze, p[d].vrstaVeze);
    EXPECT_EQ(del.Stanje.Vprasalnica, p[d].vprasalnica);
    EXPECT_EQ(std::string(del.Koda, 3), p[d].koda);
    EXPECT_EQ(del.Povezava1, 7);
    EXPECT_EQ(del.Povezava2, 0);
    EXPECT_EQ(del.Zaporedna, d);
    EXPECT_EQ(del.Indeks, d);
    EXPECT_EQ(del.Stanje.Niz, nullptr);
    // One entry per position from the start to the end inclusive: the
    // result's node and unit, none past the result's end.
    T_TABELE_DELA t;
    ASSERT_TRUE(a->TabeleDela(d, &t));
    for (int32_t q = 0; q <= del.Konec; ++q) {
      EXPECT_EQ(t.vozlisca[q], q < del.Konec ? 100 + q : -1);
      EXPECT_EQ(t.enote[q], q);
    }
  }
  EXPECT_EQ(Besedilo(0), "(-STAgd--------------:(-LOCzv:[1]))");
  EXPECT_EQ(Besedilo(4), "(-STAmd--------------:(-B))");
  EXPECT_EQ(a->steviloSklicevDelov, 23);
  EXPECT_EQ(a->najvecDelov, 5);
}

TEST_F(ZgradiDele, TheRunTakesItsSettings) {
  struct Primer {
    int32_t preneseno, odpiranje, dodatno, nacin, zaporedij2;
    int32_t zaporedij1;
    uint8_t zastavice2, veznik;
  };
  const Primer primeri[] = {
      {0, 0, 0, 1, 0, 0, 0, 0},
      {0, 0, 0, 2, 1450000, 120000, 0, 0},
      {0, 0, 0, 1, 1530000, 142500, 0, 0},
      {0, 1, 0, 1, 0, 0, 0x02, 0},
      {0, 2, 1, 2, 0, 0, 0x04, 'g'},
      {1, 0, 0, 1, 0, 142500, 0x01 | 0x10, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.zastavice2);
    Poved(4);
    a->poved.EnotaPolozaja[1] = 0;  // units left by an earlier run
    a->stevecZaporedij2 = p.zaporedij2;
    a->steviloRezultatov = 3;  // results of an earlier run are not made parts
    const char* t1 = "VEZod:[1]";
    const char* t2 = "(-SFR:[0])";
    a->ZgradiDele(p.nacin, 0, p.preneseno, p.odpiranje, 2, 3, 4, 5, t1, p.dodatno, t2, 0);
    ASSERT_EQ(a->klici.size(), 1u);
    const Klic& k = a->klici[0];
    EXPECT_EQ(k.zacetek, 0);
    EXPECT_EQ(k.zaporedij1, p.zaporedij1);
    EXPECT_EQ(k.kandidat.Zastavice2, p.zastavice2);
    EXPECT_EQ(k.kandidat.Veznik, p.veznik);
    EXPECT_EQ(k.kandidat.ZahtevaGlagola, p.nacin);
    EXPECT_EQ(k.kandidat.StanjeAvtomata, 0);
    EXPECT_EQ(k.kandidat.Niz, a->poved.Niz);
    EXPECT_EQ(k.kandidat.Okvir2, &a->poved.Okvirji[1]);
    EXPECT_EQ(k.enotaDruge, 1);
    EXPECT_EQ(a->trenutniStavek, 0);
    EXPECT_EQ(a->steviloDelov, 0);
    if (p.preneseno) {
      EXPECT_EQ(k.cakajoci, t1);
      EXPECT_EQ(k.cakajoci2, t2);
      EXPECT_EQ(k.kandidat.ShranjenNacin, 2);
      EXPECT_EQ(k.kandidat.ShranjenoDolocilo, 3);
      EXPECT_EQ(k.kandidat.ShranjeniPovratni, 4);
      EXPECT_EQ(k.kandidat.ShranjenaVrstaGlagola, 5);
    } else {
      EXPECT_EQ(k.kandidat.CakajociNiz, nullptr);
      EXPECT_EQ(k.kandidat.ShranjenNacin, 0);
    }
  }
}

TEST_F(ZgradiDele, NoRunForAClauseWithoutReadingsOrAfterAStop) {
  for (const int32_t oznaka : {BRANJA_MANJKAJO, BRANJA_BREZ_BESED}) {
    Poved(4);
    a->rezultatiOd[0] = {{0, 3, 5, "(-STAgd--------------:(-A))"}};
    a->stavki[0].OznakaBranj = oznaka;
    Zgradi();
    EXPECT_TRUE(a->klici.empty());
    EXPECT_EQ(a->steviloDelov, 0);
    // Without a clause (-1) the readings are not asked about.
    Zgradi(1, -1);
    EXPECT_EQ(a->steviloDelov, 1);
    // A clause number past the clause records is not read.
    Zgradi(1, meje::STAVKOV + 5);
    EXPECT_EQ(a->klici.size(), 1u);
  }
  Poved(4);
  a->rezultatiOd[0] = {{0, 3, 5, "(-STAgd--------------:(-A))"}};
  a->prekinjeno = 1;
  Zgradi();
  a->DopolniDele(0, 1, 0);
  a->DodajOdvisneStavke(0, 1);
  EXPECT_TRUE(a->klici.empty());
  EXPECT_EQ(a->prekinjeno, 1);
}

TEST_F(ZgradiDele, MalformedResultsMakeNoPart) {
  Poved(4);
  a->rezultatiOd[0] = {{2, 1, 5, "(-STAgd--------------:(-A))"}, {-1, 3, 5, "(-STAgd--------------:(-A))"},
                       {0, meje::POLOZAJEV + 1, 5, "(-STAgd--------------:(-A))"}};
  Zgradi();
  EXPECT_EQ(a->steviloDelov, 0);
  EXPECT_EQ(a->steviloSklicevDelov, 0);
  // A result that ends at the last position of the work record gets its
  // entries without reading past the result's tables.
  Poved(4);
  a->rezultatiOd[0] = {{meje::POLOZAJEV - 1, meje::POLOZAJEV, 5, "(-STAgd--------------:(-A))"}};
  Zgradi();
  ASSERT_EQ(a->steviloDelov, 1);
  T_TABELE_DELA t;
  ASSERT_TRUE(a->TabeleDela(0, &t));
  EXPECT_EQ(t.enote[1], meje::POLOZAJEV);
  EXPECT_EQ(t.vozlisca[1], -1);
}

TEST_F(ZgradiDele, APrepositionIsTriedInFrontAndEveryTableIsPutBack) {
  struct Primer {
    std::vector<std::string> besede;
    int32_t s, q;          // where the preposition is tried, where it stands
    uint8_t zastavice2;
  };
  const Primer primeri[] = {
      {{"w0", "w1", "w2", "w3"}, 0, 2, 0x80},
      {{",", "w1", "w2", "w3"}, 1, 2, 0x80 | 0x40},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.s);
    Poved(p.besede);
    a->parameter7 = 1;
    const char* opisi[4] = {"LOC", "JED", "PRE", "LOC"};
    for (int32_t i = 0; i < 4; ++i) {
      T_VOZLISCE_ANALIZE& v = a->vozlisca[i];
      v = T_VOZLISCE_ANALIZE{};
      v.Enota = i;
      v.SteviloBesed = 1;
      v.SteviloElementov = 1;
      v.Branja[0] = -1;
      std::snprintf(v.Opis, sizeof v.Opis, "%s", opisi[i]);
      a->poved.PrvoVozlisce[i] = i;
    }
    for (int32_t i = 4; i <= meje::POLOZAJEV; ++i) a->poved.PrvoVozlisce[i] = 4;
    a->steviloVozlisc = 4;
    a->steviloClenov = 1;
    a->prviClenEnote[p.q] = 77;
    Zgradi();
    // The fronting's run, then the plain one.
    ASSERT_EQ(a->klici.size(), 2u);
    EXPECT_EQ(a->klici[0].kandidat.Zastavice2, p.zastavice2);
    EXPECT_EQ(a->klici[0].enotaZacetka, p.s == 0 ? p.q : 0);
    EXPECT_EQ(a->klici[0].prvoVozlisce, p.s == 0 ? p.q : 0);
    EXPECT_EQ(a->klici[1].kandidat.Zastavice2, 0);
    EXPECT_EQ(a->klici[1].enotaZacetka, 0);
    for (int32_t i = 0; i < 4; ++i) {
      EXPECT_EQ(a->poved.PrvoVozlisce[i], i);
      EXPECT_EQ(a->poved.EnotaPolozaja[i], i);
    }
    EXPECT_EQ(a->steviloClenov, 1);
    EXPECT_EQ(a->prviClenEnote[p.q], 77);
  }
  // Without a preposition before the first non-punctuation node there is no
  // fronting; nor for the English special start.
  Poved(4);
  a->parameter7 = 1;
  a->ZgradiDele(1, 0, 0, 0, 0, 0, 0, 0, nullptr, 1, nullptr, 0);
  EXPECT_EQ(a->klici.size(), 1u);
  EXPECT_EQ(a->klici[0].kandidat.Veznik, 'g');
}

// --- the caps of the part areas ---

TEST_F(ZgradiDele, FullAreasStopThePartsAtTheirCaps) {
  const Rezultat r{0, 3, 5, "(-STAgd--------------:(-A))"};
  // The part records: one slot left.
  Poved(4);
  a->rezultatiOd[0] = {r, r};
  std::memset(static_cast<void*>(a->deli.p), 0, sizeof(T_DEL_POVEDI) * meje::DELOV);
  a->steviloDelov = meje::DELOV - 1;
  Zgradi();
  EXPECT_EQ(a->steviloDelov, meje::DELOV);

  // The text pool: the text does not fit, the part is not counted, its
  // reading entries stay used.
  Poved(4);
  a->rezultatiOd[0] = {r};
  a->uporabljenoBesedilDelov = meje::BAJTOV_DELOV - 5;
  Zgradi();
  EXPECT_EQ(a->steviloDelov, 0);
  EXPECT_EQ(a->steviloSklicevDelov, 4);
  EXPECT_LE(a->besedilaDelov.kapaciteta, meje::BAJTOV_DELOV);

  // The reading arrays: the part is counted with the entries that fit, and
  // its tables are refused.
  Poved(4);
  a->rezultatiOd[0] = {r};
  a->steviloSklicevDelov = meje::SKLICEV_DELOV - 2;
  Zgradi();
  ASSERT_EQ(a->steviloDelov, 1);
  EXPECT_EQ(a->steviloSklicevDelov, meje::SKLICEV_DELOV);
  EXPECT_EQ(a->vozliscaDelov.kapaciteta, meje::SKLICEV_DELOV);
  T_TABELE_DELA t;
  EXPECT_FALSE(a->TabeleDela(0, &t));
}

TEST_F(ZgradiDele, AGrownTextPoolTakesThePendingTextsWithIt) {
  Poved(4);
  // A subject text near the end of the pool's first size is handed on.
  const int32_t o = static_cast<int32_t>(a->besedilaDelov.kapaciteta) - 100;
  std::strcpy(&a->besedilaDelov[o], "(-SFR:(-VPRx:[0]))");
  a->uporabljenoBesedilDelov = o + 20;
  const std::string dolgo = "(-STAgd--------------:(-" + std::string(60, 'x') + "))";
  a->rezultatiOd[0] = {{0, 3, 5, dolgo}, {0, 3, 4, dolgo}};
  a->ZgradiDele(1, 0, 1, 0, 0, 0, 0, 0, nullptr, 0, &a->besedilaDelov[o], 0);
  ASSERT_EQ(a->steviloDelov, 2);
  EXPECT_GT(a->besedilaDelov.kapaciteta, meje::PRVI_BAJTI_DELOV);
  for (int32_t d = 0; d < 2; ++d) {
    EXPECT_EQ(a->deli[d].Stanje.CakajociNiz2, &a->besedilaDelov[o]);
    EXPECT_EQ(Besedilo(d), dolgo);
  }
}

// --- continuations ---

TEST_F(ZgradiDele, AnOpenPartIsContinuedAtTheNextClause) {
  Poved(6, {0, 3});
  const std::string t = "(-STAgd--------------:(-VEZod:[1]),(-OSB:(-SFR:[0])))";
  const int32_t d0 = DodajDel({0, 3, t, 100, 0, "abc", "mep-t"});
  a->deli[d0].Stanje.Nacin = 2;
  a->deli[d0].Stanje.Dolocilo = 3;
  a->deli[d0].Stanje.Povratni = 4;
  a->deli[d0].Stanje.VrstaGlagola = 5;
  const int32_t d1 = DodajDel({0, 3, t, 90, 0, "abc", "mep-t"});  // joins the key
  a->deli[d1].Stanje = a->deli[d0].Stanje;
  // A "v" part makes a key of its own but no continuation.
  DodajDel({0, 3, "(-STAgd--v-----------:(-VEZod:[1]))", 80, 0, "abc", "mep-t"});
  DodajDel({0, 6, t});                        // ends at the sentence end
  DodajDel({0, 3, "(-STC:(-VEZod:[1]))"});    // not a clause label
  a->rezultatiOd[3] = {{3, 6, 50, "(-STAgd--------------:(-C))"}};
  a->vsiNacini = true;
  a->poved.Zacetek = 0;
  a->DopolniDele(0, 5, 0);

  EXPECT_EQ(a->stevecPovezav, 2);
  EXPECT_EQ(a->deli[0].Povezava1, -1);
  EXPECT_EQ(a->deli[1].Povezava1, -1);
  EXPECT_EQ(a->deli[2].Povezava1, -2);
  EXPECT_EQ(a->deli[3].Povezava1, 0);
  EXPECT_EQ(a->deli[4].Povezava1, 0);
  // Mode 1 with the continuation point, mode 2 without it.
  ASSERT_EQ(a->klici.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const Klic& k = a->klici[i];
    EXPECT_EQ(k.zacetek, 3);
    EXPECT_EQ(k.kandidat.ZahtevaGlagola, i + 1);
    EXPECT_EQ(k.cakajoci, i == 0 ? "VEZod:[1]),(-OSB:(-SFR:[0])))" : "");
    EXPECT_EQ(k.cakajoci2, "(-SFR:[0])))");
    EXPECT_EQ(k.kandidat.ShranjenNacin, 2);
    EXPECT_EQ(k.kandidat.ShranjenoDolocilo, 3);
    EXPECT_EQ(k.kandidat.ShranjeniPovratni, 4);
    EXPECT_EQ(k.kandidat.ShranjenaVrstaGlagola, 5);
    EXPECT_EQ(k.zaporedij1, 142500);
    EXPECT_EQ(k.preneseniOpis, std::string("mep-t\0\0\0\0\0\0\0", 12));
  }
  // The continuation's parts ask for the key's link.
  ASSERT_EQ(a->steviloDelov, 7);
  for (int32_t d = 5; d < 7; ++d) {
    EXPECT_EQ(a->deli[d].Zacetek, 3);
    EXPECT_EQ(a->deli[d].Povezava1, 1);
  }
  EXPECT_EQ(a->poved.Zacetek, 0);

  // Once: mode 1 only.
  Poved(6, {0, 3});
  DodajDel({0, 3, t});
  a->DopolniDele(0, 1, 1);
  ASSERT_EQ(a->klici.size(), 1u);
  EXPECT_EQ(a->klici[0].kandidat.ZahtevaGlagola, 1);
}

TEST_F(ZgradiDele, AnEleventhKeyIsNeverMade) {
  Poved(6, {0, 3});
  for (int i = 0; i < 12; ++i) {
    const std::string opis(1, static_cast<char>('a' + i));
    DodajDel({0, 3, "(-STAgd--------------:(-A))", 100, 0, "abc", opis.c_str()});
  }
  a->DopolniDele(0, 12, 1);
  EXPECT_EQ(a->stevecPovezav, 10);
  for (int32_t d = 0; d < 12; ++d) EXPECT_EQ(a->deli[d].Povezava1, d < 10 ? -(d + 1) : 0);
  EXPECT_EQ(a->klici.size(), 10u);
}

TEST_F(ZgradiDele, TheContinuationPointOfAnOpenPart) {
  struct Primer {
    const char* besedilo;
    const char* tocka;  // the start of the text handed on, "" none
  };
  const Primer primeri[] = {
      {"(-STAgd--------------:(-VEZog:[1]),(-VEZod:[2]))", "VEZod:[2]))"},
      {"(-STAgd--------------:(-VEZog:[1]))", "VEZog:[1]))"},
      {"(-STAgd--------------:(-VEZoq:[1]))", "VEZoq:[1]))"},
      {"(-STAgd--------------:(-OSB:[1]))", ""},
      // A relative clause with a "(-PRZ" group: the point at 24 only.
      {"(-STArd--------------:(-PDOx:(-VPRx:[1])),(-PRZ:[2]))", "PDOx:(-VPRx:[1])),(-PRZ:[2]))"},
      {"(-STArd--------------:(-OSB:(-PRZ:[2])),(-VEZod:[1]))", ""},
      {"(-STArd--------------:(-PDOx:(-IGRx:[1])),(-PRZ:[2]))", ""},
      // A question word: past a copied member to the "PDO" after it.
      {"(-STAgd--------------:(-PDOx:(-VPRx:[1])))", "PDOx:(-VPRx:[1])))"},
      {"(-STAgd--------------:(-OSB:[/]),(-PDOx:(-VPRx:[1])))", "PDOx:(-VPRx:[1])))"},
      {"(-STAgd--------------:(-PDOx:(-OSBx:[1])),(-VPRx:[2]))", ""},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.besedilo);
    Poved(6, {0, 3});
    DodajDel({0, 3, p.besedilo});
    a->DopolniDele(0, 1, 1);
    ASSERT_EQ(a->klici.size(), 1u);
    EXPECT_EQ(a->klici[0].cakajoci, p.tocka);
    EXPECT_EQ((a->klici[0].kandidat.Zastavice2 & 0x10) != 0, *p.tocka != 0);
  }
}

TEST_F(ZgradiDele, SlovenianFixesOfThePartsAtAKeysEnd) {
  Poved(6, {0, 3});
  // Parts of the later clause, made before.
  DodajDel({3, 6, "(-STAgdxbxpxxxxxxxxxx:(-A))"});
  DodajDel({3, 6, "(-STAgdxbxpxxxxxxxxxx:(-OSB:(-SFR:(-DSF:(-JED:(-NOZ:[3])))))"});
  DodajDel({3, 6, "(-STAgdxxvxxxxxxxxxxx:(-A))", 100, 0, "abc", "mep"});
  DodajDel({3, 6, "(-STAgdxxvxxxxxxxxxxx:(-A))", 100, 0, "abc", "zen"});
  // The open parts: an "r" key and a "v" key.
  DodajDel({0, 3, "(-STAgd---r----------:(-A))", 100, 0, "abc", "xyz"});
  DodajDel({0, 3, "(-STAgd--v-----------:(-A))", 100, 0, "abc", "mep"});
  a->DopolniDele(4, 6, 1);
  EXPECT_EQ(Besedilo(0), "(-STAgdx-xrxxxxxxxxxx:(-A))");
  EXPECT_EQ(Besedilo(1), "(-STAgdxbxpxxxxxxxxxx:(-OSB:(-SFR:(-DSF:(-JED:(-NOZ:[3])))))");
  EXPECT_EQ(a->deli[2].Ocena, 100 + 10010000);
  EXPECT_EQ(a->deli[3].Ocena, 100);
}

// --- dependent-clause constituents ---

TEST_F(ZgradiDele, EachKindOfClausePartEntersTheChart) {
  struct Primer {
    const char* besedilo;
    const char* koda;
    std::vector<std::pair<std::string, int>> vnosi;  // string and stage
    int64_t ocena;                                   // score of the first entry
  };
  const Primer primeri[] = {
      {"(-STAdi--------------:(-A))", "abc", {{"(-ODVp:(@0))", 100}, {"(-PDOx:(-ODVd:(@0)))", 101}}, 100},
      {"(-STAdi--------------:(-A))", "abcj", {{"(-ODVp:(@0))", 100}}, 1100},
      {"(-STAgd--------------:(-VPRx:[1]))", "abc", {{"(-GOV:(-ODVv:(@0)))", 102}}, 100},
      {"(-STC:(-VPRx:[1]))", "abc", {{"(-GOV:(-ODVv:(@0)))", 102}}, 100 - 500000000},
      {"(-STAr1--------------:(1OSB:[0]))", "abc", {{"(-ODVr:(@0))", 20}}, 100 + 80000000},
      {"(-STAjd--------------:(-A))", "abc", {{"(-PDOg:(-ODVd:(@0)))", 101}}, 100},
      {"(-STAdq--------------:(-LOCzv:[2]))", "abc", {{"(-PRP:(-ODVd:(@0)))", 24}}, 100 + 1000000000},
      {"(-STAdq--------------:(-A))", "abc", {{"(-PRP:(-ODVd-(@0)))", 24}}, 100 + 1000000000 - 10000000},
      {"(-STAo1--------------:(-A))", "abc", {{"(-ODVo:(@0))", 103}, {"(-ODVo:(@0))", 104}}, 100},
      {"(-STAgdo-------------:(-A))", "abc", {{"(-ODVp:(@0))", 105}}, 100},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.besedilo);
    Poved(6, {0, 3});
    DodajDel({0, 3, p.besedilo, 100, 0, p.koda});
    a->DodajOdvisneStavke(0, 1);
    const std::vector<Vnos> v = Vnosi();
    ASSERT_EQ(v.size(), p.vnosi.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].niz, p.vnosi[i].first);
      EXPECT_EQ(v[i].stopnja, p.vnosi[i].second);
      EXPECT_EQ(v[i].zacetek, 0);
      EXPECT_EQ(v[i].konec, 3);
    }
    EXPECT_EQ(v[0].ocena, p.ocena);
  }
}

TEST_F(ZgradiDele, ClauseLettersOfTheConstituent) {
  Poved(6, {0, 3});
  DodajDel({0, 3, "(-STAo1--------------:(-A))", 100, 0, "abc", "mep-tx"});
  DodajDel({3, 6, "(-STAo4--------------:(-A))", 100, 0, "abc", "mep-tx"});
  DodajDel({3, 6, "(-STAo4--------------:(-JED:(-SAZe-m)))", 100, 0, "abd", "mep-tx"});
  a->DodajOdvisneStavke(0, 3);
  std::vector<std::string> crke, variante;
  for (int32_t c = 1; c < a->steviloClenov; ++c) {
    crke.push_back(std::string(a->cleni[c].Crke1, 4));
    if (a->cleni[c].Stopnja == 106) variante.push_back(crke.back());
  }
  // Cases 7 and 8 for each part ("i" and "t" as letter 3); a role other than
  // "1" makes the letters impersonal; the "m" after "SAZe" makes case 8 a
  // stage-106 entry with the "d" and "r" variants beside it.
  ASSERT_EQ(crke.size(), 8u);
  EXPECT_EQ(crke[0], std::string("mei-"));
  EXPECT_EQ(crke[1], std::string("met-"));
  EXPECT_EQ(crke[2], "seit");
  EXPECT_EQ(crke[3], "sett");
  EXPECT_EQ(variante, (std::vector<std::string>{"sett", "sedt", "sert"}));
}

TEST_F(ZgradiDele, AlternativesAndTheFollowingPart) {
  Poved(6, {0, 3});
  DodajDel({0, 3, "(-STAdi--------------:(-A))", 100, 0, "abc", "", 9});
  DodajDel({0, 3, "(-STAdi--------------:(-B))", 90, 0, "abc"});
  DodajDel({0, 3, "(-STAdi--------------:(-C))", 80, 0, "abd"});  // another code
  DodajDel({3, 6, "(-STAdi--------------:(-LOCzv:[3]),(-VEZpv-:[4]))", 50, 0x800, "abcj"});
  a->DodajOdvisneStavke(0, 3);
  EXPECT_EQ(a->deli[1].Obdelan, 1);
  EXPECT_EQ(a->deli[2].Obdelan, 0);
  std::vector<Vnos> v;
  for (const Vnos& e : Vnosi())
    if (e.stopnja == 100) v.push_back(e);
  // The first part with its alternative, once up to the following part's
  // end and once up to its own; the third on its own (the second was taken).
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].niz, "(-ODVp:(@0,1),(-ODVp:(@3)))");
  EXPECT_EQ(v[0].konec, 6);
  EXPECT_EQ(v[0].ocena, 100 + 50 + 1000);
  EXPECT_EQ(v[1].niz, "(-ODVp:(@0,1))");
  EXPECT_EQ(v[1].konec, 3);
  EXPECT_EQ(v[1].ocena, 100);
  EXPECT_EQ(v[2].niz, "(-ODVp:(@2),(-ODVp+(@3)))");
  EXPECT_EQ(v[3].niz, "(-ODVp:(@2))");
}

TEST_F(ZgradiDele, TheFormOfTheFollowingPartsReference) {
  struct Primer {
    uint32_t lastnosti;
    const char* besedilo;
    uint8_t pricakovanje;
    bool cakajoci;
    const char* sklic;  // "" no following part
    int64_t ocena;      // added to the two parts' scores
  };
  const Primer primeri[] = {
      {0x800, "(-STAdi--------------:(-LOCzv:[3]),(-VEZpv-:[4]))", 9, false, ",(-ODVp:(@1)", 1000},
      {0x800, "(-STAdi--------------:(-LOCzv:[3]),(-VEZpv-:[4]))", 0, false, ",(-ODVp+(@1)", -100000},
      {0x800, "(-STAdi--------------:(-LOCzv:[3]),(-VEZpl-:[4]))", 0, true, ",(-ODVp+(@1)", -1000000000},
      {0x800, "(-STAdi--------------:(-LOCzv:[3]))", 12, false, ",(-ODVp:(@1)", 0},
      {0x800, "(-STAdi--------------:(-A))", 12, false, ",(-ODVp-(@1)", -100000},
      {0x800, "(-STAdi--------------:(-A))", 0, false, ",(-ODVp:(@1)", 0},
      {0, "(-STAdi--------------:(-LOCzv:[3]))", 9, false, ",(-ODVp:(@1)", -5000000},
      {0, "(-STAdi--------------:(-A))", 9, false, "", 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.besedilo);
    Poved(6, {0, 3});
    DodajDel({0, 3, "(-STAdi--------------:(-A))", 100, 0, "abcj", "", p.pricakovanje});
    const int32_t q = DodajDel({3, 6, p.besedilo, 50, p.lastnosti});
    if (p.cakajoci) a->deli[q].Stanje.CakajociNiz = "VEZod";
    a->DodajOdvisneStavke(0, 1);
    const std::vector<Vnos> v = Vnosi();
    ASSERT_FALSE(v.empty());
    if (*p.sklic == 0) {
      EXPECT_EQ(v[0].niz, "(-ODVp:(@0))");
      EXPECT_EQ(v.size(), 1u);
      continue;
    }
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].niz, std::string("(-ODVp:(@0)") + p.sklic + "))");
    EXPECT_EQ(v[0].ocena, 100 + 1000 + 50 + p.ocena);
    EXPECT_EQ(v[1].ocena, 100 + 1000);
  }
}

TEST_F(ZgradiDele, AQuestionClauseTakesItsFollowingPart) {
  // The plus form of case 2: a pending subject text with a question word
  // weighs most; a pending text outside the part text pool is not read.
  struct Primer {
    int cakajoci2;  // 0 none, 1 "(-VPR" in the pool, 2 another text in the pool, 3 outside the pool
    int64_t ocena;
  };
  const Primer primeri[] = {{0, -10000000}, {1, -1000000000}, {2, -10000000}, {3, -10000000}};
  static const char kZunaj[] = "(-VPRx:[1])";
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.cakajoci2);
    Poved(6, {0, 3});
    DodajDel({0, 3, "(-STAgd--------------:(-VPRx:[1]))"});
    const int32_t q = DodajDel({3, 6, "(-STAgd--------------:(-LOCzv:[3]),(-VEZpl-:[4]))", 50, 0x800});
    const int32_t o = a->uporabljenoBesedilDelov;
    std::strcpy(&a->besedilaDelov[o], p.cakajoci2 == 1 ? "(-VPRx:[1])" : "(-OSB:[1])");
    a->uporabljenoBesedilDelov += 12;
    a->deli[q].Stanje.CakajociNiz2 = p.cakajoci2 == 0 ? nullptr : p.cakajoci2 == 3 ? kZunaj : &a->besedilaDelov[o];
    a->DodajOdvisneStavke(0, 1);
    const std::vector<Vnos> v = Vnosi();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].niz, "(-GOV:(-ODVv:(@0)),(-ODVv+(@1)))");
    EXPECT_EQ(v[0].ocena, 100 + 50 + p.ocena);
    EXPECT_EQ(v[1].niz, "(-GOV:(-ODVv:(@0)))");
    EXPECT_EQ(v[1].konec, 3);
  }
}

TEST_F(ZgradiDele, ARelativeClauseAgreesWithItsFollowingPart) {
  // Case 4: the letters of a "(-PRZ" group (letter 1 its seventh character,
  // letter 2 its sixth) must be the clause's; unset letters take them.
  struct Primer {
    const char* besedilo;  // of the part
    const char* naslednji;
    bool priklopljen;
    const char* crke;  // letters 1, 2 and 4 of the entry
  };
  const Primer primeri[] = {
      {"(-STAr1--------------:(1OSB:[0]))", "(-STAr---------------:(-PRZem:[3]))", true, "mep"},
      {"(-STAr1--------------:(1OSB:[0]))", "(-STAr---------------:(-PRZxm:[3]))", false, "mep"},
      {"(-STAr1--------------:(1OSB:[0]))", "(-STAr---------------:(-A))", true, "mep"},
      {"(-STAr2--------------:(1OSB:[0]))", "(-STAr---------------:(-PRZxm:[3]))", true, "mx"},
      {"(-STAr4--------------:(4PR4:[0]))", "(-STAr---------------:(-A))", true, "zsd"},
      {"(-STAr1--------------:(-PRZem:[0]))", "(-STAr---------------:(-A))", true, "me"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(std::string(p.besedilo) + " " + p.naslednji);
    Poved(6, {0, 3});
    const int32_t d = DodajDel({0, 3, p.besedilo, 100, 0, "abc", "mep-"});
    std::memcpy(a->deli[d].Stanje.Opis1, "mep", 3);
    a->deli[d].Stanje.Opis1[3] = 'p';
    std::memcpy(a->deli[d].Stanje.Opis3, "zsxd", 4);
    DodajDel({3, 6, p.naslednji, 50, 0x800});
    a->DodajOdvisneStavke(0, 1);
    ASSERT_FALSE(a->steviloClenov < 2);
    const T_CLEN_ANALIZE& e = a->cleni[1];
    EXPECT_EQ(std::string(a->NizClena(e)), p.priklopljen ? "(-ODVr:(@0),(-ODVr:(@1)))" : "(-ODVr:(@0))");
    EXPECT_EQ(e.Ocena, p.priklopljen ? 100 + 80000000 + 50 + 80000000 : 100 + 80000000);
    const char crke[4] = {e.Crke1[0], e.Crke1[1], e.Crke1[3], 0};
    EXPECT_STREQ(crke, p.crke);
  }
}

TEST_F(ZgradiDele, TheNodeOfThePartsFirstUnitIsMarked) {
  Poved(6, {0, 3});
  T_VOZLISCE_ANALIZE& v = a->vozlisca[0];
  v = T_VOZLISCE_ANALIZE{};
  v.Enota = 0;
  a->steviloVozlisc = 1;
  const int32_t d = DodajDel({0, 3, "(-STAgdo-------------:(-A))"});
  a->vozliscaDelov[a->deli[d].PrvaReferenca] = 0;
  a->DodajOdvisneStavke(0, 1);
  EXPECT_EQ(v.Zastavice, 4u);
  // A reading entry that names no node is left alone.
  a->vozliscaDelov[a->deli[d].PrvaReferenca] = 5;
  a->DodajOdvisneStavke(0, 1);
  EXPECT_EQ(v.Zastavice, 4u);
}

}  // namespace
