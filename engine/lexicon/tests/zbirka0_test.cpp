// The common lexicon base: tag table, unification, ending guesses, the
// frequent-word cache.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/lexicon/koncnice.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"
#include "engine/lexicon/zbirka0.h"

namespace {

// A lexicon base with no data file behind it, only a zeroed tag table, its lock and the Slovenian
// endings. The table and lock are declared before z, so they are destroyed after it and its
// pointers stay valid for its whole life.
struct Osnova {
  std::vector<char> tabela = std::vector<char>(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK, 0);
  RNevarenOdsek zaklep{0};
  PrZbirka0 z{nullptr, KODA_SL, KODA_SL, nullptr, nullptr, nullptr, nullptr, VrniTabeloKoncnic(KODA_SL)};
  Osnova() {
    z.tabelaOznak = tabela.data();
    z.zaklepOznak = &zaklep;
  }
};

TEST(TabelaOznak, InterningPadsCutsAndKeepsIds) {
  Osnova o;
  // Ids are byte offsets into the table. Each tag takes 19 characters and a closing zero, so the
  // first three tags interned get 0, 20 and 40.
  EXPECT_EQ(o.z.VrniIdOznake("-------------------"), 0);
  EXPECT_EQ(o.z.VrniIdOznake("Somei"), 20);
  EXPECT_EQ(o.z.VrniIdOznake("Somei--------------"), 20);
  // Only the first 19 characters count. "EXTRA" is cut off, but the x at position 18 remains and
  // makes this a different tag from the one at 20.
  EXPECT_EQ(o.z.VrniIdOznake("Somei-------------xEXTRA"), 40);
  EXPECT_STREQ(o.z.VrniOznako(40), "Somei-------------x");
  EXPECT_EQ(o.z.VrniIdOznake("Somei-------------x"), 40);
  EXPECT_STREQ(o.z.VrniOznako(20), "Somei--------------");
  // The stages' marks in bits 31 and 30 are ignored; ids past the table
  // read the first entry.
  EXPECT_STREQ(o.z.VrniOznako(0xC0000014u), "Somei--------------");
  EXPECT_STREQ(o.z.VrniOznako(VELIKOST_TABELE_OZNAK), "-------------------");
  // Still inside the table, but nothing has been written there, so the text is empty.
  EXPECT_STREQ(o.z.VrniOznako(VELIKOST_TABELE_OZNAK - 1), "");
}

TEST(TabelaOznak, AFullTableAnswersZeroForNewTags) {
  Osnova o;
  char oznaka[20];
  // Interning the all-dash tag first takes id 0. After that, 0 for a new tag can only mean that
  // the table is full, which is what ends the loop.
  int32_t zadnja = o.z.VrniIdOznake("-------------------");
  for (int i = 0;; ++i) {
    std::snprintf(oznaka, sizeof oznaka, "S%018d", i);
    const int32_t id = o.z.VrniIdOznake(oznaka);
    if (id == 0) break;
    zadnja = id;
  }
  // The next tag would start at zadnja + 20 and end exactly at the table's size. It is refused
  // because a new tag needs its 20 bytes and one more.
  EXPECT_EQ(zadnja + 20 + 21, int32_t(VELIKOST_TABELE_OZNAK) + 1);
  EXPECT_EQ(o.z.VrniIdOznake("Gnova"), 0);
  // Tags already present are still found in a full table. Number 5 was the seventh interned, after
  // the dashes and 0 to 4, so its id is 6 * 20 = 120.
  EXPECT_EQ(o.z.VrniIdOznake("S000000000000000005"), 120);
}

TEST(TabelaOznak, ConcurrentInterningGivesOneIdPerTag) {
  Osnova o;
  std::vector<std::thread> niti;
  // Sized before the threads start, so each thread appends to its own list and the tag table is
  // the only thing they all write.
  std::vector<std::vector<int32_t>> idji(4);
  for (int n = 0; n < 4; ++n) {
    // n is captured by value because the loop changes it while the threads run.
    niti.emplace_back([&, n] {
      for (int i = 0; i < 200; ++i) {
        char oznaka[20];
        std::snprintf(oznaka, sizeof oznaka, "P%03d", i);
        idji[n].push_back(o.z.VrniIdOznake(oznaka));
      }
    });
  }
  for (auto& t : niti) t.join();
  for (int n = 1; n < 4; ++n) EXPECT_EQ(idji[n], idji[0]);
  EXPECT_EQ(o.z.VrniIdOznake("P199"), idji[0][199]);
}

TEST(ZdruziOznaki, DigitsBindAndPositionEighteenIsSpecial) {
  Osnova o;
  // Slots 0 to 9 hold what the digits are bound to, slot 10 the special variable of position 18. A
  // dash means not yet bound.
  char v[11];
  std::memset(v, '-', sizeof v);
  // S, o, variables 0 and 1 at 2 and 3, variable 2 at 8, x at 18.
  const char* vzorec = "So01----2---------x";
  // Variable 0 meets the m at position 2, variable 1 the e at 3 and variable 2 the e at 8.
  EXPECT_EQ(o.z.ZdruziOznaki("Somei---e", vzorec, v), 1);
  EXPECT_EQ(v[0], 'm');
  EXPECT_EQ(v[1], 'e');
  EXPECT_EQ(v[2], 'e');
  // The bindings are deliberately kept from the call before: variable 0 is already m, so the z at
  // position 2 fails.
  EXPECT_EQ(o.z.ZdruziOznaki("Sozei---e", vzorec, v), 0);
  // '-' on either side accepts anything.
  std::memset(v, '-', sizeof v);
  EXPECT_EQ(o.z.ZdruziOznaki("S-m", "Gom", v), 0);
  EXPECT_EQ(o.z.ZdruziOznaki("S-m", "S-m", v), 1);
  EXPECT_EQ(o.z.ZdruziOznaki("S--", "Som", v), 1);
  // A 'y' mark binds only a fresh special variable; then 'n' fails.
  std::memset(v, '-', sizeof v);
  EXPECT_EQ(o.z.ZdruziOznaki("Somei-------------y", "S", v), 1);
  EXPECT_EQ(v[10], 'y');
  EXPECT_EQ(o.z.ZdruziOznaki("Somei-------------n", "S", v), 0);
  std::memset(v, '-', sizeof v);
  // On a fresh variable 'n' passes too, but it leaves its trace: the 'y' that follows is refused.
  // Whichever mark comes first decides.
  EXPECT_EQ(o.z.ZdruziOznaki("Somei-------------n", "S", v), 1);
  EXPECT_EQ(o.z.ZdruziOznaki("Somei-------------y", "S", v), 0);
}

TEST(Koncnice, TablesHaveTheirRowsAndQuirks) {
  const T_KONCNICA* sl = VrniTabeloKoncnic(KODA_SL);
  EXPECT_EQ(SteviloKoncnic(sl), 1692);
  EXPECT_EQ(SteviloKoncnic(VrniTabeloKoncnic(KODA_DE)), 232);
  EXPECT_EQ(SteviloKoncnic(VrniTabeloKoncnic(KODA_EN)), 0);
  EXPECT_STREQ(sl[1691].koncnica, "ski;");
  EXPECT_STREQ(sl[0].oznaka, "Pvomdi------------x");
  int izjem = 0;
  for (int i = 0; i < 1692; ++i) {
    // The stored length must match the text, since it is kept by hand beside it in the row.
    EXPECT_EQ(sl[i].dolzina, int32_t(std::strlen(sl[i].koncnica)));
    if (sl[i].izjeme[0] != nullptr) {
      ++izjem;
      EXPECT_STREQ(sl[i].koncnica, "ev");
      EXPECT_STREQ(sl[i].izjeme[0], "cev");
    }
  }
  // Both rows with an exception are "ev" rows that exclude words in "cev"; the "stricev" guesses
  // below depend on them.
  EXPECT_EQ(izjem, 2);
}

TEST(Koncnice, GuessesFollowTableOrderAndExceptions) {
  Osnova o;
  o.z.IndeksirajKoncnice();
  TOznakaBesede r[16];
  auto oznake = [&](const char* beseda, uint64_t kapaciteta) {
    std::vector<std::string> izhod;
    const int32_t n = o.z.UgibajPoKoncnici(beseda, r, kapaciteta);
    for (int32_t i = 0; i < n; ++i) {
      // Bit 31 marks the id as a guess, not an entry of the lexicon.
      EXPECT_EQ(uint32_t(r[i].idGesla) & 0x80000000u, 0x80000000u);
      EXPECT_EQ(r[i].steviloBesed, 1);
      izhod.push_back(o.z.VrniOznako(r[i].idOznake));
    }
    return izhod;
  };
  // Three "skega" rows of the first "ski" run, then the two "ega" rows of
  // the last one.
  EXPECT_EQ(oznake("slovanskega", 16),
            (std::vector<std::string>{"Pvomer------------x", "Pvomet--d---------x", "Pvoser------------x",
                                      "Smmer---e---------x", "Smmet--de---------x"}));
  // The capacity cuts the list after the first rows in table order.
  EXPECT_EQ(oznake("slovanskega", 2).size(), 2u);
  // Nothing is left in front of "ski" to serve as a stem, so there is no guess.
  EXPECT_TRUE(oznake("ski", 16).empty());
  // "stricev": not from the stem-alone "ev" rows; the two "cev" rows of "ec".
  EXPECT_EQ(oznake("stricev", 16), (std::vector<std::string>{"Sommr---m---------x", "Somdr---d---------x"}));
  EXPECT_EQ(oznake("slovanskega", 0).size(), 0u);
  PrZbirka0 en{nullptr, KODA_EN, KODA_EN, nullptr, nullptr, nullptr, nullptr, VrniTabeloKoncnic(KODA_EN)};
  en.tabelaOznak = o.tabela.data();
  en.IndeksirajKoncnice();
  EXPECT_EQ(en.UgibajPoKoncnici("slovanskega", r, 16), 0);
}

TEST(PogosteBesede, CacheCopiesAreTheReceiversOwn) {
  fiksna::Zbirka f;
  TOznakaBesede a[8] = {}, b[8] = {};
  EXPECT_EQ(f.z->NajdiPogostoBesedo("je", a, 8), 2);
  EXPECT_EQ(f.z->NajdiPogostoBesedo("JE", b, 8), 2);
  EXPECT_EQ(f.z->NajdiPogostoBesedo("Je", b, 8), 2);
  EXPECT_EQ(a[1].idGesla, b[1].idGesla);
  // Unlike the guesses, cached readings are given whole or not at all: two do not fit in one
  // place, so the answer is 0.
  EXPECT_EQ(f.z->NajdiPogostoBesedo("je", a, 1), 0);
  EXPECT_EQ(f.z->NajdiPogostoBesedo("hi&scaron;a", a, 8), 0);
  // The whole word must match, not just its beginning.
  EXPECT_EQ(f.z->NajdiPogostoBesedo("jee", a, 8), 0);
  // "pet" is in no list, so its readings with six descriptions are not
  // cached; "med" is, with its two readings.
  EXPECT_EQ(f.z->NajdiPogostoBesedo("pet", a, 8), 0);
  EXPECT_EQ(f.z->NajdiPogostoBesedo("MED", a, 8), 2);
}

TEST(PogosteBesede, ContinuationsAreCopied) {
  // A fixture of its own: "je" with six descriptions.
  ZacasnaMapa mapa;
  mapa.Zapisi("forms.tsv", "je\tbiti+G\tGvpste--n\td=a,b,c,d,e,f\n");
  mapa.Zapisi("opisi.tsv", "a\t0\t0\t-\t0\t0\t0\t-\t-\ta\nb\t0\t0\t-\t0\t0\t0\t-\t-\tb\nc\t0\t0\t-\t0\t0\t0\t-\t-\tc\n"
                           "d\t0\t0\t-\t0\t0\t0\t-\t-\td\ne\t0\t0\t-\t0\t0\t0\t-\t-\te\nf\t0\t0\t-\t0\t0\t0\t-\t-\tf\n");
  ASSERT_EQ(std::system(("'" + std::string(TAVRIN_LEXC) + "' --descriptions '" + mapa.Pot("opisi.tsv") + "' -o '" +
                         mapa.Pot("PRSLSL.QDX") + "' '" + mapa.Pot("forms.tsv") + "'").c_str()),
            0);
  T_LTXNASTAVITVE n;
  // The settings keep only a pointer to the path, so the string needs a name and must outlive n.
  const std::u16string pot = mapa.PotU("");
  n.potZbirke = pot.c_str();
  fiksna::Skupni s;
  ASSERT_EQ(PrZbirka2::NaloziSkupnePodatke(&n, KODA_SL, KODA_SL, s.tabela.data(), &s.zaklep, nullptr, nullptr,
                                           nullptr, &s.stanjeNalaganja, VrniPogosteBesede(KODA_SL), s.prvi,
                                           s.stevila, s.branja.data(), &s.slika, &s.velikostSlike,
                                           VrniTabeloKoncnic(KODA_SL)),
            0);
  // Built over the arrays that the load has just filled, so its frequent-word answers come from
  // s.branja.
  PrZbirka2 z(&n, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL), s.prvi, s.stevila, s.branja.data(), nullptr, 0,
              nullptr);
  z.tabelaOznak = s.tabela.data();
  TOznakaBesede a;
  ASSERT_EQ(z.NajdiPogostoBesedo("je", &a, 1), 1);
  ASSERT_NE(a.nadaljevanje, nullptr);
  // The sixth description lies in the continuation. A pointer different from the cache's shows
  // that the receiver got its own block, which it must free.
  EXPECT_NE(a.nadaljevanje, s.branja[0].nadaljevanje);
  EXPECT_EQ(a.VrniId(5), s.branja[0].VrniId(5));
  SprostiPomnilnik(a.nadaljevanje);
  // Looked up again after the first copy was freed: the sixth description still reads "f", so
  // freeing a copy leaves the cache intact.
  TOznakaBesede b;
  ASSERT_EQ(z.NajdiPogostoBesedo("je", &b, 1), 1);
  EXPECT_STREQ(z.VrniBesediloOpisa(b.VrniId(5)), "f");
  SprostiPomnilnik(b.nadaljevanje);
}

}  // namespace
