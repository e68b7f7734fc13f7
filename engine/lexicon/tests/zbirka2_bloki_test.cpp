// Reading a data file from disk through the lexicon object's block cache
// answers as reading the whole-file image: a file many times the cache, so
// that blocks are evicted and read again, words looked up out of file order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

// The i-th synthetic word: letters of i in base 26 after a fixed start.
std::string Beseda(int i) {
  std::string s = "ko";
  for (int n = i + 26 * 26; n > 0; n /= 26) s += char('a' + n % 26);
  return s;
}

struct Nalozena {
  fiksna::Skupni skupni;
  std::unique_ptr<PrZbirka2> z;
};

void Nalozi(Nalozena& n, T_LTXNASTAVITVE& nastavitve) {
  ASSERT_EQ(PrZbirka2::NaloziSkupnePodatke(&nastavitve, KODA_SL, KODA_SL, n.skupni.tabela.data(), &n.skupni.zaklep,
                                           nullptr, nullptr, nullptr, &n.skupni.stanjeNalaganja,
                                           VrniPogosteBesede(KODA_SL), n.skupni.prvi, n.skupni.stevila,
                                           n.skupni.branja.data(), &n.skupni.slika, &n.skupni.velikostSlike,
                                           VrniTabeloKoncnic(KODA_SL)),
            0);
  n.z = std::make_unique<PrZbirka2>(&nastavitve, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL), n.skupni.prvi,
                                    n.skupni.stevila, n.skupni.branja.data(), n.skupni.slika,
                                    n.skupni.velikostSlike, nullptr);
  n.z->tabelaOznak = n.skupni.tabela.data();
  n.z->zaklepOznak = &n.skupni.zaklep;
  ASSERT_EQ(n.z->stanje, 0);
}

TEST(PrZbirka2Bloki, DiskReadsAnswerAsTheImage) {
  constexpr int kBesed = 60000;
  ZacasnaMapa mapa;
  {
    std::ofstream f(mapa.Pot("forms.tsv"));
    for (int i = 0; i < kBesed; ++i) {
      f << Beseda(i) << '\t' << Beseda(i - i % 3) << "+S\tSom" << "eimrdto"[i % 7] << "\n";
    }
  }
  ASSERT_EQ(std::system(("'" + std::string(TAVRIN_LEXC) + "' -o '" + mapa.Pot("PRSLSL.QDX") + "' '" +
                         mapa.Pot("forms.tsv") + "' 2>/dev/null").c_str()),
            0);
  // The cache holds 128 blocks of 4 KiB: the file must be several times larger.
  ASSERT_GT(std::filesystem::file_size(mapa.Pot("PRSLSL.QDX")), 3u * 128 * 4096);
  const std::u16string pot = mapa.PotU("");
  T_LTXNASTAVITVE disk, pomnilnik;
  disk.potZbirke = pomnilnik.potZbirke = pot.c_str();
  pomnilnik.slovarVPomnilniku = 1;
  Nalozena a, b;
  Nalozi(a, disk);
  Nalozi(b, pomnilnik);
  ASSERT_EQ(a.skupni.slika, nullptr);
  ASSERT_NE(b.skupni.slika, nullptr);
  // Strides through the words, so consecutive look-ups land far apart; the
  // last word sits near the file's end, and a few words are not there.
  std::vector<std::string> besede;
  for (int korak : {7919, 104729}) {
    for (int i = 0; i < kBesed; i += 97) besede.push_back(Beseda(int((int64_t(i) * korak) % kBesed)));
  }
  besede.insert(besede.end(), {Beseda(kBesed - 1), Beseda(0), "kozz", "x", Beseda(kBesed + 5)});
  int najdenih = 0;
  for (const std::string& w : besede) {
    TOznakaBesede ra[16] = {}, rb[16] = {};
    const int32_t na = a.z->NajdiBesedo(w.c_str(), ra, 16, 0, 0);
    const int32_t nb = b.z->NajdiBesedo(w.c_str(), rb, 16, 0, 0);
    ASSERT_EQ(na, nb) << w;
    for (int32_t k = 0; k < na; ++k) {
      EXPECT_EQ(ra[k].idGesla, rb[k].idGesla) << w;
      EXPECT_STREQ(a.z->VrniOznako(ra[k].idOznake), b.z->VrniOznako(rb[k].idOznake)) << w;
      char ta[256] = {}, tb[256] = {};
      EXPECT_EQ(a.z->VrniBesediloGesla(ra[k].idGesla, ta, 256, nullptr, 0),
                b.z->VrniBesediloGesla(rb[k].idGesla, tb, 256, nullptr, 0));
      EXPECT_STREQ(ta, tb) << w;
      EXPECT_EQ(a.z->VrniLemoGesla(uint32_t(ra[k].idGesla)), b.z->VrniLemoGesla(uint32_t(rb[k].idGesla))) << w;
    }
    najdenih += na > 0;
  }
  EXPECT_GT(najdenih, int(besede.size()) - 10);
}

}  // namespace
