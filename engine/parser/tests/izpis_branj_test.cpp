// Writing a clause into the output text data: the sentence entry, the
// readings each word keeps in both ways of writing, the chosen description
// id in front, copies that the output owns, and the output's capacity.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/core/kopica.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

// Words written as "text/READING/READING ...". A reading is a tag with
// optional marks in front ("!" removed, "+" kept), ids in brackets and a
// token count after "*": "+Somei[1,2]*3". "@c" after the tag sets its
// letter 18.
struct T_ZAPIS_BRANJA {
  testna::Branje branje;
  bool odstranjeno = false, ohranjeno = false;
};

T_ZAPIS_BRANJA Branje(std::string z) {
  T_ZAPIS_BRANJA b;
  for (; !z.empty() && (z[0] == '!' || z[0] == '+'); z.erase(0, 1)) (z[0] == '!' ? b.odstranjeno : b.ohranjeno) = true;
  const size_t zvezdica = z.find('*');
  if (zvezdica != std::string::npos) {
    b.branje.besed = std::stoi(z.substr(zvezdica + 1));
    z.erase(zvezdica);
  }
  const size_t oklepaj = z.find('[');
  if (oklepaj != std::string::npos) {
    std::istringstream idji(z.substr(oklepaj + 1, z.find(']') - oklepaj - 1));
    for (std::string id; std::getline(idji, id, ',');) b.branje.opisi.push_back(std::stoi(id));
    z.erase(oklepaj);
  }
  const size_t afna = z.find('@');
  if (afna != std::string::npos) {
    std::string t = z.substr(0, afna);
    t.resize(18, '-');
    z = t + z.substr(afna + 1, 1);
  }
  b.branje.oznaka = z;
  return b;
}

struct Izpis {
  // Builds one sentence of the words and makes it the current clause.
  void Pripravi(const std::string& zapis, int32_t nadomestna = 0, int32_t prva = 0) {
    std::vector<testna::Zeton> zetoni;
    std::vector<std::vector<T_ZAPIS_BRANJA>> branja;
    std::istringstream vhodni(zapis);
    for (std::string z; vhodni >> z;) {
      std::istringstream deli(z);
      std::string del;
      std::getline(deli, del, '/');
      zetoni.push_back(testna::B(del));
      besedilo += (besedilo.empty() ? "" : " ") + del;
      branja.emplace_back();
      while (std::getline(deli, del, '/')) {
        branja.back().push_back(Branje(del));
        zetoni.back().branja.push_back(branja.back().back().branje);
      }
    }
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{zetoni}});
    ASSERT_TRUE(vhod);
    for (size_t w = 0; w < branja.size(); ++w) {
      for (size_t r = 0; r < branja[w].size(); ++r) {
        uint32_t& id = vhod->oznake[vhod->prvaOznakaBesede[w] + static_cast<int32_t>(r)].idOznake;
        if (branja[w][r].odstranjeno) id |= BRANJE_ODSTRANJENO;
        if (branja[w][r].ohranjeno) id |= BRANJE_OHRANJENO;
      }
    }
    // The output as the text loop prepares it.
    izhod = std::make_unique<PrPodatkiBesedila>();
    ASSERT_EQ(izhod->Kopiraj(*vhod, 0), 0);
    for (int32_t w = 0; w < izhod->steviloBesed; ++w) izhod->steviloOznakBesede[w] = 0;
    izhod->steviloStavkov = 0;

    analiza = std::make_unique<PrAnaliza1>(&zbirka);
    analiza->besedilo = besedilo.c_str();
    analiza->vhod = vhod.get();
    analiza->izhod = izhod.get();
    analiza->prvaBeseda = prva;
    analiza->steviloBesed = vhod->steviloBesed - prva;
    analiza->stavki[0] = T_STAVEK_POVEDI{0, analiza->steviloBesed, 0, 0, 0, nadomestna, 0, 0, 0, 0};
    analiza->steviloStavkov = 1;
  }

  // The output readings of the clause's words: tag without trailing dashes,
  // ids in brackets, "*k" for k tokens; "_" for a word without readings.
  std::string Izhod() const {
    std::string s;
    for (int32_t w = analiza->prvaBeseda; w < izhod->steviloBesed; ++w) {
      std::string beseda;
      for (int32_t r = 0; r < izhod->steviloOznakBesede[w]; ++r) {
        const TOznakaBesede& b = izhod->oznake[izhod->prvaOznakaBesede[w] + r];
        std::string t = zbirka.VrniOznako(b.idOznake);
        t.erase(t.find_last_not_of('-') + 1);
        std::string idji;
        for (uint64_t k = 0; b.VrniId(k) != 0; ++k) idji += (idji.empty() ? "" : ",") + std::to_string(b.VrniId(k));
        if (!idji.empty()) t += "[" + idji + "]";
        if (b.steviloBesed != 1) t += "*" + std::to_string(b.steviloBesed);
        beseda += (beseda.empty() ? "" : ",") + t;
      }
      s += (s.empty() ? "" : " ") + (beseda.empty() ? std::string("_") : beseda);
    }
    return s;
  }

  // No copy carries the analyser's marks, and the input holds every reading
  // again.
  void PreveriOznake() const {
    for (int32_t r = 0; r < izhod->steviloOznak; ++r)
      EXPECT_EQ(izhod->oznake[r].idOznake & (BRANJE_ODSTRANJENO | BRANJE_OHRANJENO), 0u);
    for (int32_t r = 0; r < vhod->steviloOznak; ++r)
      EXPECT_EQ(vhod->oznake[r].idOznake & (BRANJE_ODSTRANJENO | BRANJE_OHRANJENO), 0u);
  }

  mutable testna::Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod, izhod;
  std::unique_ptr<PrAnaliza1> analiza;
};

struct Primer {
  const char* opis;
  const char* besede;
  std::vector<std::pair<int32_t, int32_t>> izbrani;     // (word, chosen description id)
  std::vector<std::pair<int32_t, int32_t>> prednostni;  // (word, preferred reading)
  const char* izhod;
};

void PreveriPrimere(int32_t nadomestna, const std::vector<Primer>& primeri) {
  for (const Primer& p : primeri) {
    Izpis iz;
    iz.Pripravi(p.besede, nadomestna);
    for (auto [w, id] : p.izbrani) iz.vhod->dodatniIdBesede[w] = id;
    for (auto [w, r] : p.prednostni) iz.vhod->rezervaBesede[w] = r;
    EXPECT_EQ(iz.analiza->ZapisiOznakeStavka(0), 0) << p.opis;
    EXPECT_EQ(iz.Izhod(), p.izhod) << p.opis;
    iz.PreveriOznake();
  }
}

TEST(ZapisiOznakeStavka, LiveReadings) {
  PreveriPrimere(0, {
      {"removed readings stay out", "w/A/!B/C", {}, {}, "A,C"},
      {"kept marks do not matter", "w/+A/B", {}, {}, "A,B"},
      {"readings marked x are never written", "w/A@x/B v/C@x", {}, {}, "B _"},
      {"a multi-token reading covers the next words", "w/A*3 v/B z/C q/D", {}, {}, "A*3 _ _ D"},
      {"the first written reading decides the cover", "w/A@x*3/B v/C", {}, {}, "B C"},
      {"a removed reading covers nothing", "w/!A*3/B v/C", {}, {}, "B C"},
      {"the reading with the chosen id goes first", "w/A[1,2]/B[3,4,5]", {{0, 5}}, {}, "B[5,4,3],A[1,2]"},
      {"the chosen id goes first in its list", "w/A[1,2]/B[3]", {{0, 2}}, {}, "A[2,1],B[3]"},
      {"a chosen id no reading holds", "w/A[1,2]/B[3]", {{0, 9}}, {}, "A[1,2],B[3]"},
      {"a chosen id of a removed reading", "w/!A[9]/B[3]", {{0, 9}}, {}, "B[3]"},
      {"the chosen reading's cover counts", "w/A[1]/B[9]*2 v/C", {{0, 9}}, {}, "B[9]*2,A[1] _"},
  });
}

// The cross-clause step chose the readings: only those it kept are written,
// its preferred one first, and the chosen id leads the first one's list.
TEST(ZapisiOznakeStavka, KeptReadingsOfTheCrossClauseStep) {
  PreveriPrimere(1, {
      {"the preferred kept reading first", "w/+A/B/+C", {}, {{0, 2}}, "C,A"},
      {"a preferred reading that is not kept", "w/+A/B/+C", {}, {{0, 1}}, "A,C"},
      {"a preferred reading outside the word", "w/+A/B/+C", {}, {{0, 7}}, "A,C"},
      {"a negative preferred reading", "w/+A/B/+C", {}, {{0, -1}}, "A,C"},
      {"a kept reading marked x", "w/+A@x/+B", {}, {}, "B"},
      {"kept and removed", "w/!+A/B", {}, {}, "A"},
      {"the chosen id moves to the front", "w/+A[7,8,9]", {{0, 9}}, {}, "A[9,7,8]"},
      {"an id the reading lacks replaces its last", "w/+A[7,8,9]", {{0, 5}}, {}, "A[5,7,8]"},
      {"only the first written reading", "w/+A[7]/+B[9]", {{0, 9}}, {}, "A[9],B[9]"},
      {"a reading without ids", "w/+A", {{0, 9}}, {}, "A"},
      {"no cover in this way of writing", "w/+A*3 v/+B", {}, {}, "A*3 B"},
  });
}

TEST(ZapisiOznakeStavka, SentenceEntry) {
  const struct {
    int32_t zdruzitev, nadaljevanje;
  } primeri[] = {{ZDRUZITEV_NIC, 0}, {ZDRUZITEV_PRVI, 0}, {ZDRUZITEV_NEPOSREDNO, 0}, {ZDRUZITEV_KASNEJE, 1}};
  for (const auto& p : primeri) {
    Izpis iz;
    iz.Pripravi("v/A w/B z/C", 0, 1);
    iz.analiza->stavki[0].Analiza = 1234;
    iz.analiza->stavki[0].Zdruzitev = p.zdruzitev;
    ASSERT_EQ(iz.analiza->ZapisiOznakeStavka(0), 0);
    ASSERT_EQ(iz.izhod->steviloStavkov, 1);
    EXPECT_EQ(iz.izhod->prvaBesedaStavka[0], 1);
    EXPECT_EQ(iz.izhod->steviloBesedStavka[0], 2);
    EXPECT_EQ(iz.izhod->analizaStavka[0], 1234);
    EXPECT_EQ(iz.izhod->oznakaStavka[0], p.nadaljevanje) << p.zdruzitev;
    EXPECT_EQ(iz.izhod->vezStavka[0], 0);
    EXPECT_EQ(iz.izhod->steviloOznakBesede[0], 0);  // outside the clause
    EXPECT_EQ(iz.Izhod(), "B C");
  }
  Izpis iz;
  iz.Pripravi("v/A");
  EXPECT_EQ(iz.analiza->ZapisiOznakeStavka(1), -1);
  EXPECT_EQ(iz.izhod->steviloStavkov, 0);
}

// A reading with more than five ids: the copy gets a continuation of its
// own, which the chosen id may reorder without touching the input's.
TEST(ZapisiOznakeStavka, ContinuationsAreCopied) {
  for (const int32_t nadomestna : {0, 1}) {
    Izpis iz;
    iz.Pripravi("w/+A[1,2,3,4,5]", nadomestna);
    auto* nadaljevanje = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, 4 * sizeof(int32_t)));
    ASSERT_NE(nadaljevanje, nullptr);
    nadaljevanje[0] = 6;
    nadaljevanje[1] = 7;
    nadaljevanje[2] = 8;
    nadaljevanje[3] = 0;
    iz.vhod->oznake[0].nadaljevanje = nadaljevanje;  // the input record frees it
    iz.vhod->dodatniIdBesede[0] = 7;
    ASSERT_EQ(iz.analiza->ZapisiOznakeStavka(0), 0);
    EXPECT_EQ(iz.Izhod(), nadomestna ? "A[7,1,2,3,4,5,6,8]" : "A[7,2,3,4,5,6,1,8]");
    const TOznakaBesede& kopija = iz.izhod->oznake[0];
    EXPECT_NE(kopija.nadaljevanje, nadaljevanje);
    EXPECT_EQ(VelikostBloka(kopija.nadaljevanje), 4 * sizeof(int32_t));
    EXPECT_EQ(nadaljevanje[0], 6);
    EXPECT_EQ(nadaljevanje[1], 7);
    EXPECT_EQ(nadaljevanje[2], 8);
  }
}

// When the output's readings are full, the clause keeps what fit.
TEST(ZapisiOznakeStavka, OutputCapacity) {
  for (const int32_t nadomestna : {0, 1}) {
    Izpis iz;
    iz.Pripravi("v/+A/+B w/+C/+D z/+E", nadomestna);
    iz.izhod->kapacitetaOznak = 3;
    ASSERT_EQ(iz.analiza->ZapisiOznakeStavka(0), 0);
    EXPECT_EQ(iz.izhod->steviloStavkov, 1);
    EXPECT_EQ(iz.izhod->steviloOznak, 3);
    EXPECT_EQ(iz.Izhod(), "A,B C _");
    iz.PreveriOznake();
  }
}

}  // namespace
