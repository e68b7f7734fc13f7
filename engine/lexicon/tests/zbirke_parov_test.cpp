// Pair lexicons over their shared data: acquire, release, retry.
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "engine/lexicon/globalni_objekti.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"
#include "engine/lexicon/zbirke_parov.h"

namespace {

// This test program uses the Slovenian-English pair only.
TEST(ZbirkeParov, AcquireLoadsOnceReleaseClearsAtTheLast) {
  ZacasnaMapa mapa;
  T_LTXNASTAVITVE n;
  const std::u16string pot = mapa.PotU("");
  n.potZbirke = pot.c_str();
  T_SKUPNIPODATKIZBIRKE& blok = SkupniPodatkiZbirk[PAR_SLEN];

  // No file yet: the load fails, and takes nothing with it.
  EXPECT_EQ(PrZbirka2SLEN::PridobiSkupnePodatke(n), -1);
  EXPECT_EQ(blok.steviloUporabnikov, 0);
  EXPECT_EQ(blok.stanjeNalaganja, 0);
  EXPECT_EQ(PrZbirka2SLEN::SprostiSkupnePodatke(), -1);

  // The file appears: the next acquire loads it.
  ASSERT_EQ(fiksna::Prevedi(mapa.Pot("PRSLEN.QDX"), "--target 2"), 0);
  n.slovarVPomnilniku = 1;
  ASSERT_EQ(PrZbirka2SLEN::PridobiSkupnePodatke(n), 0);
  EXPECT_EQ(blok.stanjeNalaganja, 2);
  ASSERT_NE(blok.slikaZbirke, nullptr);
  uint8_t* slika = blok.slikaZbirke;
  EXPECT_EQ(PrZbirka2SLEN::PridobiSkupnePodatke(n), 0);
  EXPECT_EQ(blok.slikaZbirke, slika);  // loaded once

  {
    PrZbirka2SLEN a(&n), b(&n);
    ASSERT_EQ(a.stanje, 0);
    ASSERT_EQ(b.stanje, 0);
    EXPECT_EQ(a.stanjeNalaganja, 2);
    EXPECT_EQ(a.VrniIdOznake("Gnovaoznaka"), b.VrniIdOznake("Gnovaoznaka"));
    TOznakaBesede o[4];
    EXPECT_EQ(a.NajdiPogostoBesedo("je", o, 4), 2);
    EXPECT_EQ(a.UgibajPoKoncnici("slovanskega", o, 4), 4);
    EXPECT_STREQ(fiksna::Branja(b, "hi&scaron;a")[0].c_str(), "hi&scaron;a+S|Sozei---e----------");
  }
  // Lexicon objects come and go; the data stays.
  EXPECT_EQ(blok.stanjeNalaganja, 2);
  EXPECT_EQ(PrZbirka2SLEN::SprostiSkupnePodatke(), 0);
  EXPECT_EQ(blok.stanjeNalaganja, 2);
  EXPECT_EQ(PrZbirka2SLEN::SprostiSkupnePodatke(), 0);
  EXPECT_EQ(blok.stanjeNalaganja, 0);
  EXPECT_EQ(blok.slikaZbirke, nullptr);
  EXPECT_EQ(blok.velikostSlike, 0u);
  EXPECT_EQ(PrZbirka2SLEN::SprostiSkupnePodatke(), -1);

  // A pair's file of another pair is refused by its header.
  std::rename(mapa.Pot("PRSLEN.QDX").c_str(), mapa.Pot("PRSLSQ.QDX").c_str());
  PrZbirka2SLSQ drugi(&n);
  EXPECT_EQ(drugi.stanje, PrZbirka2::NAPACNA_RAZLICICA);
}

}  // namespace

namespace {

// Lexicon objects of one pair in several threads at once: each owns its
// stream; they share the tag table (interning under the tag lock), the
// cache and the ending tables.
TEST(ZbirkeParov, ObjectsOfOnePairWorkInParallel) {
  fiksna::Zbirka f("", true);
  ASSERT_EQ(f.nalozeno, 0);
  std::vector<std::thread> niti;
  std::vector<std::string> oblike(4);
  for (int n = 0; n < 4; ++n) {
    niti.emplace_back([&, n] {
      auto z = f.Odpri();
      TOznakaBesede o[16];
      for (int k = 0; k < 50; ++k) {
        z->NajdiBesedo("hi&scaron;a", o, 16, 1, 0);
        z->NajdiPogostoBesedo("je", o, 16);
        z->UgibajPoKoncnici("slovanskega", o, 16);
        char oznaka[20];
        std::snprintf(oznaka, sizeof oznaka, "Xn%02dk%02d", n, k);
        z->VrniIdOznake(oznaka);
      }
      oblike[size_t(n)] = z->TvoriObliko(z->NajdiLemo("lepa nova", 'P'), "Pkosei", nullptr);
    });
  }
  for (auto& t : niti) t.join();
  for (const auto& oblika : oblike) EXPECT_EQ(oblika, "lepo novo");
  EXPECT_EQ(f.z->VrniIdOznake("Xn03k49"), f.Odpri()->VrniIdOznake("Xn03k49"));
}

}  // namespace
