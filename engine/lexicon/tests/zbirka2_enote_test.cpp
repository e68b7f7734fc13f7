// Multi-word units over a tagged text, and the tag rewriting they use.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

// A text cut at spaces, every token with its readings from the lexicon.
class Besedilo {
 public:
  Besedilo(PrZbirka2& z, const std::string& besedilo) : besedilo_(besedilo) {
    podatki.Vzpostavi(1, 1, 32, 256, 1024);
    std::istringstream vhod(besedilo);
    std::string beseda;
    size_t polozaj = 0;
    while (vhod >> beseda) {
      polozaj = besedilo_.find(beseda, polozaj);
      const int32_t i = podatki.steviloBesed;
      podatki.zacetekBesede[i] = int32_t(polozaj);
      podatki.dolzinaBesede[i] = int32_t(beseda.size());
      podatki.steviloBesed = i + 1;
      prve_.push_back(int32_t(oznake_.size()));
      TOznakaBesede o[16];
      const int32_t n = z.NajdiBesedo(beseda.c_str(), o, 16, 1, 0);
      stevila_.push_back(n);
      oznake_.insert(oznake_.end(), o, o + n);
      polozaj += beseda.size();
    }
  }
  // Unit readings at a token as "entry|tag|tokens".
  std::vector<std::string> Enote(PrZbirka2& z, int32_t zeton, int32_t kapaciteta = 16) {
    TOznakaBesede izhod[16];
    const int32_t n = z.NajdiVecbesedneEnote(uint32_t(podatki.steviloBesed - zeton), oznake_.data(),
                                             prve_.data() + zeton, stevila_.data() + zeton, izhod, kapaciteta,
                                             zeton, &podatki, besedilo_.c_str());
    std::vector<std::string> rezultat;
    for (int32_t i = 0; i < n; ++i) {
      char b[256];
      z.VrniBesediloGesla(izhod[i].idGesla, b, sizeof b, nullptr, -1);
      rezultat.push_back(std::string(b) + "|" + z.VrniOznako(izhod[i].idOznake) + "|" +
                         std::to_string(izhod[i].steviloBesed) + "|" + std::to_string(izhod[i].opisi[0] != 0));
      SprostiPomnilnik(izhod[i].nadaljevanje);
    }
    return rezultat;
  }
  PrPodatkiBesedila podatki;

 private:
  std::string besedilo_;
  std::vector<TOznakaBesede> oznake_;
  std::vector<int32_t> prve_, stevila_;
};

using V = std::vector<std::string>;

TEST(NajdiVecbesedneEnote, UnitsMatchTheirWordsAndBindTheirTags) {
  fiksna::Zbirka f;
  Besedilo b(*f.z, "kljub temu da je na primer ta");
  // The digit of the unit's tag takes the gender of "temu".
  EXPECT_EQ(b.Enote(*f.z, 0), V{"kljub temu da+V|Vdm--d-------------|3|0"});
  EXPECT_EQ(b.Enote(*f.z, 4), V{"na primer+L|Lp-----------------|2|1"});
  EXPECT_TRUE(b.Enote(*f.z, 1).empty());
  EXPECT_TRUE(b.Enote(*f.z, 5).empty());
  // Too few tokens left for three words.
  Besedilo kratko(*f.z, "kljub temu");
  EXPECT_TRUE(kratko.Enote(*f.z, 0).empty());
  // A word without a reading of the required entry.
  Besedilo drugo(*f.z, "kljub hi&scaron;a da");
  EXPECT_TRUE(drugo.Enote(*f.z, 0).empty());
}

TEST(NajdiVecbesedneEnote, InitialRulesMarkTheReadingAndDerivedOnesFollow) {
  fiksna::Zbirka f;
  Besedilo b(*f.z, "Novo mesto novo mesto Novo Mesto");
  // Both words want a capital. Written so: the unit, then its derived
  // reading; no rule rewrites the tag.
  EXPECT_EQ(b.Enote(*f.z, 4),
            (V{"Novo mesto+Snz|Snzei---e----------|2|1", "Ljubljana+Snz|Snzei---e----------|2|1"}));
  // A word in lower case marks the readings with 'n'.
  const V oznacena{"Novo mesto+Snz|Snzei---e---------n|2|1", "Ljubljana+Snz|Snzei---e---------n|2|1"};
  EXPECT_EQ(b.Enote(*f.z, 0), oznacena);
  EXPECT_EQ(b.Enote(*f.z, 2), oznacena);
  // A capacity of one stops after the first reading.
  EXPECT_EQ(b.Enote(*f.z, 0, 1).size(), 1u);
}

TEST(NadomestiOznako, RulesRewriteAndMark) {
  fiksna::Zbirka f;
  struct Primer {
    const char* pred;
    const char* po;  // null: no rule applies
  } primeri[] = {
      {"Pkomed-------------", "Pkomem------------h"},
      {"Pkomem-------------", "Pkomed------------w"},
      {"Sozmi---m----------", "Sozdi---d---------g"},
      {"Sozmi---m---------z", nullptr},
      {"Gpn----------------", "Gpm---------------j"},
      {"Gpm----------------", "Gpn---------------i"},
      {"Vde--d-------------", "Vde--n------------k"},
      {"Vpe--o-------------", "Vpe--n------------v"},
      {"Pkozet-------------", "Pkoset------------l"},
      {"Gpdr-mmt-----------", "Gpdr-dmt----------g"},
      {"Gpdr-emt-----------", "Gpdr-mmt----------O"},
      {"Somei--------------", nullptr},
  };
  for (const Primer& p : primeri) {
    char t[20];
    std::memcpy(t, p.pred, 20);
    EXPECT_EQ(f.z->NadomestiOznako(t), p.po != nullptr ? 1 : 0) << p.pred;
    EXPECT_STREQ(t, p.po != nullptr ? p.po : p.pred) << p.pred;
  }
}

}  // namespace
