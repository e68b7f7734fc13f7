// The analyser stand-in: the token record as an analysis without a parse.
#include <gtest/gtest.h>

#include "engine/rules/tests/primer.h"
#include "engine/standins/stopnje_sl.h"

TEST(AnalizaBrezRazclenitve, DropsRejectedReadingsAndCoveredWords) {
  TestnaZbirka zbirka;
  const std::string besedilo = "kljub temu pride";
  auto zetoni = Zgradi(zbirka, besedilo,
                       {{{"kljub", {{1, "Dr----------------x"}, {2, "D--r"}, {3, "Vd"}}},
                         {"temu", {{4, "Zk"}}},
                         {"pride", {{5, "Somei-------------x"}, {6, "Gg"}}}}});
  ASSERT_NE(zetoni, nullptr);
  zetoni->oznake[zetoni->prvaOznakaBesede[0] + 1].steviloBesed = 2;  // "kljub temu" as one unit
  zetoni->analizaStavka[0] = zetoni->DodajNiz("*(-POV:...)");
  PrPodatkiBesedila analiza;
  PrAnalizaSL analizator(&zbirka);
  ASSERT_EQ(analizator.Analiziraj(besedilo.c_str(), zetoni.get(), &analiza, 0xFFFFFFFFu, 1), 0);
  ASSERT_EQ(analiza.steviloBesed, 3);
  EXPECT_EQ(analiza.steviloStavkov, 1);
  EXPECT_EQ(analiza.analizaStavka[0], 0);
  // "kljub": the rejected reading is gone, the unit comes first.
  ASSERT_EQ(analiza.steviloOznakBesede[0], 2);
  EXPECT_EQ(analiza.oznake[analiza.prvaOznakaBesede[0]].idGesla, 2);
  EXPECT_EQ(analiza.oznake[analiza.prvaOznakaBesede[0] + 1].idGesla, 3);
  // "temu" lies under the unit.
  EXPECT_EQ(analiza.steviloOznakBesede[1], 0);
  ASSERT_EQ(analiza.steviloOznakBesede[2], 1);
  EXPECT_EQ(analiza.oznake[analiza.prvaOznakaBesede[2]].idGesla, 6);
  // The token record is left as it was.
  EXPECT_EQ(zetoni->steviloOznakBesede[0], 3);
}
