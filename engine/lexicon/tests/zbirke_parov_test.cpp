// Pair lexicons over their shared data: acquire, release, retry.
#include <gtest/gtest.h>

#include <cstdio>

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
