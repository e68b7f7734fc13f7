#include "engine/records/kontekst.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Kontekst : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(k.Vzpostavi(nullptr), 0); }
  PrKontekst k;
  int32_t kljuc1 = 1;
  int32_t kljuc2 = 2;
};

// Group features by the node's category: "DSF" nodes are masculine singular
// nouns here.
int32_t Lastnosti(const char* vozlisce, char* l, PrZbirka*, int32_t vrsta, int32_t, int32_t,
                  int32_t, int32_t) {
  EXPECT_EQ(vrsta, 1);
  if (std::string(vozlisce).compare(2, 3, "DSF") != 0) return -1;
  l[0] = 'S';
  l[1] = 'e';
  l[2] = 'm';
  l[6] = 'n';
  return 0;
}

}  // namespace

TEST_F(Kontekst, AnEqualDescriptionIsRenewed) {
  EXPECT_EQ(k.DodajOpis(&kljuc1, "(-PDOa:[1])"), 0);
  EXPECT_EQ(k.DodajOpis(&kljuc2, "(-PDOa:[1])"), 1);
  ASSERT_EQ(k.stevilo, 1);
  EXPECT_EQ(k.spremembe[0], 200);
  EXPECT_EQ(k.kljuci[0], 2);
  EXPECT_EQ(k.crka1[0], 'P');
  EXPECT_EQ(k.crka2[0], 'j');  // "a" after PDO is taken as "j"
  EXPECT_EQ(k.crka3[0], '-');
  // Only the node is stored, its markers as "-"; the same node with other
  // markers, or followed by more text, is still the same description.
  EXPECT_EQ(k.DodajOpis(&kljuc1, "(*SFR:(0DSF:[2])),(-X:[3])"), 0);
  EXPECT_STREQ(k.nizi + k.odmiki[1], "(-SFR:(-DSF:[2]))");
  EXPECT_EQ(k.DodajOpis(&kljuc1, "(-SFR:(-DSF:[2]))"), 1);
  EXPECT_EQ(k.stevilo, 2);
}

TEST_F(Kontekst, WeightsApplyDecayAndFreeTheirSlots) {
  ASSERT_EQ(k.DodajOpis(&kljuc1, "(-PDOs:[1])"), 0);
  ASSERT_EQ(k.DodajOpis(&kljuc1, "(-PDOt:[2])"), 0);
  k.UveljaviUtezi();
  EXPECT_EQ(k.utezi[0], 100);
  EXPECT_EQ(k.spremembe[0], 0);
  k.PrepoloviUtezi();
  EXPECT_EQ(k.utezi[0], 50);
  k.utezi[0] = 1;
  k.PrepoloviUtezi();  // 1 / 2 is 0: the first text is dropped and the pool closes up
  EXPECT_EQ(k.odmiki[0], 0);
  EXPECT_EQ(k.odmiki[1], 1);
  EXPECT_STREQ(k.nizi + 1, "(-PDOt:[2])");
  k.RazcetrtiUtezi();
  EXPECT_EQ(k.utezi[1], 6);
  EXPECT_EQ(k.DodajOpis(&kljuc1, "(-PDOu:[3])"), 0);  // reuses the free slot
  EXPECT_EQ(k.stevilo, 2);
  EXPECT_STREQ(k.nizi + k.odmiki[0], "(-PDOu:[3])");
}

TEST_F(Kontekst, FindsTheBestFittingDescriptions) {
  k.dolociLastnosti = Lastnosti;
  ASSERT_EQ(k.DodajOpis(&kljuc1, "(-DSF:[1])"), 0);
  ASSERT_EQ(k.DodajOpis(&kljuc1, "(-DSF:[2])"), 0);
  EXPECT_EQ(k.crka1[0], 'S');
  EXPECT_EQ(k.crka2[0], 'm');
  EXPECT_EQ(k.crka3[0], 'e');
  EXPECT_EQ(k.crka4[0], 'n');
  k.UveljaviUtezi();

  // Equal values: the later entry first; the earlier one second, which
  // takes 50 from the one ranked before it.
  EXPECT_STREQ(k.NajdiOpis(0, &kljuc2, 'S', 'm', '-', 'n', ""), "(-DSF:[2])");
  EXPECT_EQ(k.spremembe[1], 50);
  EXPECT_STREQ(k.NajdiOpis(1, &kljuc2, 'S', 'm', '-', 'n', ""), "(-DSF:[1])");
  EXPECT_EQ(k.spremembe[1], 0);
  EXPECT_EQ(k.spremembe[0], 50);
  EXPECT_EQ(k.NajdiOpis(2, &kljuc2, 'S', 'm', '-', 'n', ""), nullptr);
  EXPECT_EQ(k.spremembe[0], 0);  // no rank 2, but rank 1 still gives 50 back
  EXPECT_EQ(k.NajdiOpis(0, &kljuc2, 'S', 'f', '-', '-', ""), nullptr);
  EXPECT_EQ(k.NajdiOpis(0, &kljuc2, 'P', '-', '-', '-', ""), nullptr);
  EXPECT_NE(k.NajdiOpis(0, &kljuc2, '-', '-', '-', '-', ""), nullptr);

  // An entry without features fits any letters but d, p and v; the
  // caller's key adds 100 to its rank.
  ASSERT_EQ(k.DodajOpis(&kljuc2, "(-XYZ:[3])"), 0);
  k.UveljaviUtezi();
  EXPECT_STREQ(k.NajdiOpis(0, &kljuc1, 'S', 'f', '-', '-', ""), "(-XYZ:[3])");
  EXPECT_STREQ(k.NajdiOpis(0, &kljuc1, 'S', 'm', '-', 'n', ""), "(-DSF:[2])");
  EXPECT_STREQ(k.NajdiOpis(0, &kljuc2, 'S', 'm', '-', 'n', ""), "(-XYZ:[3])");
  EXPECT_EQ(k.NajdiOpis(0, &kljuc1, 'd', '-', '-', '-', ""), nullptr);
  EXPECT_EQ(k.NajdiOpis(5, &kljuc1, '-', '-', '-', '-', ""), nullptr);
}

TEST_F(Kontekst, ModeMLooksForTheNodeInsideAnImperativeGroup) {
  ASSERT_EQ(k.DodajOpis(&kljuc1, "(-XXX:(-IMPm:(-GLA:[4],(-ABC:[5]))))"), 0);
  k.UveljaviUtezi();
  EXPECT_NE(k.NajdiOpis(0, &kljuc1, 'M', 0, 0, 0, "(-GLA:[9])"), nullptr);
  EXPECT_EQ(k.NajdiOpis(0, &kljuc1, 'M', 0, 0, 0, "(-ABC:[9])"), nullptr);
  const std::string dolg = "(-GLA:" + std::string(290, 'x') + ")";
  EXPECT_EQ(k.NajdiOpis(0, &kljuc1, 'M', 0, 0, 0, dolg.c_str()), nullptr);
}

TEST_F(Kontekst, TextsThatAreNeverReturned) {
  ASSERT_EQ(k.DodajOpis(&kljuc1, "(-SFR:(-DSF:(-JED:(-OSZ:[1]))))"), 0);
  k.UveljaviUtezi();
  EXPECT_EQ(k.NajdiOpis(0, &kljuc1, '-', '-', '-', '-', ""), nullptr);
  EXPECT_EQ(k.spremembe[0], 50);  // the weight still moves
}

TEST_F(Kontekst, FullEntriesAndPool) {
  for (int32_t i = 0; i < PrKontekst::KAPACITETA; ++i) {
    const std::string t = "(-PDOx:[" + std::to_string(i) + "])";
    ASSERT_EQ(k.DodajOpis(&kljuc1, t.c_str()), 0);
  }
  EXPECT_EQ(k.DodajOpis(&kljuc1, "(-PDOx:[nov])"), -2);
  k.Pocisti();
  const std::string velik = "(-ABC:" + std::string(30000, 'x') + ")";
  EXPECT_EQ(k.DodajOpis(&kljuc1, velik.c_str()), 0);
  EXPECT_EQ(k.DodajOpis(&kljuc2, ("(-ABD:" + std::string(30000, 'x') + ")").c_str()), -3);
  PrKontekst prazen;  // never set up: remembers nothing
  EXPECT_EQ(prazen.DodajOpis(&kljuc1, "(-PDOx:[1])"), -2);
  EXPECT_EQ(prazen.NajdiOpis(0, &kljuc1, '-', '-', '-', '-', ""), nullptr);
}
