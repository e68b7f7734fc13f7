// The rule checker built for a lexicon: the Albanian one for an Albanian
// lexicon, the Slovenian one for any other.
#include "engine/interface/ustvari_pravopisnik.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/pravopisniki_jezikov.h"
#include "tests/support/testna_analiza.h"

namespace {

TEST(UstvariPravopisnik, ChosenBySourceLanguage) {
  struct {
    int32_t koda;
    const std::type_info& razred;
  } primeri[] = {
      {KODA_SL, typeid(PrPravopisnikSL)}, {KODA_SQ, typeid(PrPravopisnikSQ)}, {KODA_DE, typeid(PrPravopisnikSL)},
      {KODA_EN, typeid(PrPravopisnikSL)}, {99, typeid(PrPravopisnikSL)},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z(p.koda);
    std::unique_ptr<PrPravopisnik> c(UstvariPravopisnik(&z));
    ASSERT_NE(c, nullptr) << p.koda;
    EXPECT_EQ(typeid(*c), p.razred) << p.koda;
    EXPECT_EQ(c->stanje, 0) << p.koda;
  }
  std::unique_ptr<PrPravopisnik> brez(UstvariPravopisnik(nullptr));
  ASSERT_NE(brez, nullptr);
  EXPECT_EQ(typeid(*brez), typeid(PrPravopisnikSL));
}

}  // namespace
