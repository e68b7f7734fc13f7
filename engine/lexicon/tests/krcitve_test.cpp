// Contracted forms: both directions over the built-in table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/lexicon/krcitve.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

TEST(Krcitve, EverySlovenianRowSplitsAndJoins) {
  Zbirka f;
  int vrstic = 0;
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) {
    if (v->jezik != KODA_SL) continue;
    ++vrstic;
    SCOPED_TRACE(v->oblika);
    EXPECT_STREQ(f.z->SestaviKrcitev(v->deli[0], v->deli[1]), v->oblika);
    T_KRCITEV k[NAJVEC_KRCITEV];
    const int32_t n = f.z->RazstaviKrcitev(v->oblika, k);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, NAJVEC_KRCITEV);
    bool najdena = false;
    for (int32_t i = 0; i < n; ++i) {
      najdena = najdena || (k[i].steviloDelov == 2 && std::strcmp(k[i].deli[0], v->deli[0]) == 0 &&
                            std::strcmp(k[i].deli[1], v->deli[1]) == 0 &&
                            std::strcmp(f.z->VrniOznako(uint32_t(k[i].idOznake)), v->oznaka) == 0 &&
                            std::strcmp(f.z->VrniOznako(uint32_t(k[i].idOznakDelov[1])), v->oznakeDelov[1]) == 0 &&
                            std::strcmp(k[i].lema, v->lema) == 0);
    }
    EXPECT_TRUE(najdena);
  }
  EXPECT_EQ(vrstic, 172);
}

TEST(Krcitve, NoFormHasMoreRowsThanTheRecordArrayHolds) {
  for (const T_VRSTICAKRCITVE* v = VrniTabeloKrcitev(); v->oblika != nullptr; ++v) {
    int n = 0;
    for (const T_VRSTICAKRCITVE* w = VrniTabeloKrcitev(); w->oblika != nullptr; ++w) {
      n += w->jezik == v->jezik && std::strcmp(w->oblika, v->oblika) == 0;
    }
    EXPECT_LE(n, NAJVEC_KRCITEV) << v->oblika;
  }
}

TEST(Krcitve, SplittingByCaseLanguageAndCount) {
  Zbirka f;
  T_KRCITEV k[NAJVEC_KRCITEV];
  ASSERT_EQ(f.z->RazstaviKrcitev("Zame", k), 1);
  EXPECT_EQ(k[0].steviloDelov, 2);
  EXPECT_STREQ(k[0].deli[0], "za");
  EXPECT_STREQ(k[0].deli[1], "mene");
  EXPECT_STREQ(k[0].lema, "zame");
  EXPECT_EQ(k[0].nestandardna, 0);
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(k[0].idOznakDelov[0])), "Dpet---------------");
  EXPECT_EQ(f.z->RazstaviKrcitev("nanje", k), 3);
  EXPECT_EQ(f.z->RazstaviKrcitev("zum", k), 0);  // a German row
  ASSERT_EQ(f.z->RazstaviKrcitev("daso", k), 2);
  EXPECT_EQ(k[0].nestandardna, 1);
  EXPECT_EQ(k[1].nestandardna, 1);
  EXPECT_EQ(f.z->RazstaviKrcitev("&ccaron;eso", nullptr), 4);  // counts only
  EXPECT_EQ(f.z->RazstaviKrcitev("enega", nullptr), 6);
}

TEST(Krcitve, Joining) {
  Zbirka f;
  const struct { const char *a, *b, *oblika; } kPrimeri[] = {
      {"na", "njega", "nanj"}, {"na", "ono", "nanj"}, {"skozi", "mene", "skozme"}, {"k", "meni", nullptr},
      {"Za", "Mene", "zame"},  {"med", "sebe", "medse"}, {"ena", "od", "ena"}, {"zu", "dem", nullptr},
  };
  for (const auto& p : kPrimeri) {
    const char* r = f.z->SestaviKrcitev(p.a, p.b);
    EXPECT_EQ(r == nullptr ? std::string("(null)") : std::string(r),
              p.oblika == nullptr ? std::string("(null)") : std::string(p.oblika))
        << p.a << "+" << p.b;
  }
}

}  // namespace
