// Reading a data file from disk through the lexicon object's block cache, or
// through blocks shared by several objects at once, answers as reading the
// whole-file image: a file many times the cache, so that blocks are evicted
// and read again, words looked up out of file order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/lexicon/deljeni_bloki.h"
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

// A compiled file of many synthetic words in a temporary folder.
class VelikaZbirka {
 public:
  static constexpr int kBesed = 60000;
  VelikaZbirka() {
    {
      std::ofstream f(mapa.Pot("forms.tsv"));
      for (int i = 0; i < kBesed; ++i) {
        f << Beseda(i) << '\t' << Beseda(i - i % 3) << "+S\tSom" << "eimrdto"[i % 7] << "\n";
      }
    }
    EXPECT_EQ(std::system(("'" + std::string(TAVRIN_LEXC) + "' -o '" + mapa.Pot("PRSLSL.QDX") + "' '" +
                           mapa.Pot("forms.tsv") + "' 2>/dev/null").c_str()),
              0);
    pot = mapa.PotU("");
    disk.potZbirke = pomnilnik.potZbirke = pot.c_str();
    pomnilnik.slovarVPomnilniku = 1;
  }
  uint64_t Velikost() { return std::filesystem::file_size(mapa.Pot("PRSLSL.QDX")); }

  // Strides through the words, so consecutive look-ups land far apart; the
  // last word sits near the file's end, and a few words are not there.
  static std::vector<std::string> Besede() {
    std::vector<std::string> besede;
    for (int korak : {7919, 104729}) {
      for (int i = 0; i < kBesed; i += 97) besede.push_back(Beseda(int((int64_t(i) * korak) % kBesed)));
    }
    besede.insert(besede.end(), {Beseda(kBesed - 1), Beseda(0), "kozz", "x", Beseda(kBesed + 5)});
    return besede;
  }

  ZacasnaMapa mapa;
  std::u16string pot;
  T_LTXNASTAVITVE disk, pomnilnik;
};

// What a look-up answers, as text: the readings' entries, tags and lemmas.
std::string Odgovor(PrZbirka2& z, const std::string& w) {
  TOznakaBesede r[16] = {};
  const int32_t n = z.NajdiBesedo(w.c_str(), r, 16, 0, 0);
  std::string izhod = std::to_string(n);
  for (int32_t k = 0; k < n; ++k) {
    char t[256] = {};
    z.VrniBesediloGesla(r[k].idGesla, t, 256, nullptr, 0);
    izhod += " " + std::to_string(r[k].idGesla) + ":" + z.VrniOznako(r[k].idOznake) + ":" + t + ":" +
             std::to_string(z.VrniLemoGesla(uint32_t(r[k].idGesla)));
  }
  return izhod;
}

TEST(PrZbirka2Bloki, DiskReadsAnswerAsTheImage) {
  VelikaZbirka v;
  // The cache holds 128 blocks of 4 KiB: the file must be several times larger.
  ASSERT_GT(v.Velikost(), 3u * 128 * 4096);
  Nalozena a, b;
  Nalozi(a, v.disk);
  Nalozi(b, v.pomnilnik);
  ASSERT_EQ(a.skupni.slika, nullptr);
  ASSERT_NE(b.skupni.slika, nullptr);
  int najdenih = 0;
  const std::vector<std::string> besede = VelikaZbirka::Besede();
  for (const std::string& w : besede) {
    const std::string odgovor = Odgovor(*a.z, w);
    EXPECT_EQ(odgovor, Odgovor(*b.z, w)) << w;
    najdenih += odgovor[0] != '0';
  }
  EXPECT_GT(najdenih, int(besede.size()) - 10);
}

TEST(PrZbirka2Bloki, ObjectsSharingBlocksAtOnceAnswerAsTheImage) {
  VelikaZbirka v;
  Nalozena a, b;
  Nalozi(a, v.disk);
  Nalozi(b, v.pomnilnik);
  const std::vector<std::string> besede = VelikaZbirka::Besede();
  std::vector<std::string> pricakovano;
  for (const std::string& w : besede) pricakovano.push_back(Odgovor(*b.z, w));
  // Four objects over the disk file share one set of blocks, each walking
  // the words from another place, so that blocks are first read by any.
  RDeljeniBloki bloki;
  std::vector<std::unique_ptr<PrZbirka2>> objekti;
  for (int i = 0; i < 4; ++i) {
    objekti.push_back(std::make_unique<PrZbirka2>(&v.disk, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL),
                                                  a.skupni.prvi, a.skupni.stevila, a.skupni.branja.data(), nullptr,
                                                  0, nullptr));
    objekti.back()->tabelaOznak = a.skupni.tabela.data();
    objekti.back()->zaklepOznak = &a.skupni.zaklep;
    objekti.back()->UporabiDeljeneBloke(&bloki);
  }
  std::vector<std::vector<std::string>> odgovori(4, std::vector<std::string>(besede.size()));
  std::vector<std::thread> niti;
  for (size_t i = 0; i < 4; ++i) {
    niti.emplace_back([&, i] {
      for (size_t k = 0; k < besede.size(); ++k) {
        const size_t j = (k + i * besede.size() / 4) % besede.size();
        odgovori[i][j] = Odgovor(*objekti[i], besede[j]);
      }
    });
  }
  for (std::thread& n : niti) n.join();
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(odgovori[i], pricakovano) << i;
  // Blocks made for one size serve no file of another.
  EXPECT_FALSE(bloki.Pripravi(v.Velikost() + 1));
  EXPECT_TRUE(bloki.Pripravi(v.Velikost()));
}

}  // namespace
