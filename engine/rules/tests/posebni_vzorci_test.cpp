// Special-pattern ids by pattern text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/rules/pravopisnik1.h"

namespace {

// Every pattern gives the id of the first pattern with its text, whatever
// buffer holds the text; anything else, even a near miss, gives 0.
TEST(IdPosebnegaVzorca, EveryPatternAndNothingElse) {
  int32_t shranjeni[STEVILO_POSEBNIH_VZORCEV];
  std::memcpy(shranjeni, IdiPosebnihVzorcev, sizeof shranjeni);
  for (int32_t i = 0; i < STEVILO_POSEBNIH_VZORCEV; ++i) IdiPosebnihVzorcev[i] = 100 + i;

  for (int32_t i = 0; i < STEVILO_POSEBNIH_VZORCEV; ++i) {
    int32_t prvi = i;
    for (int32_t k = 0; k < i; ++k)
      if (std::strcmp(PosebniVzorci[k], PosebniVzorci[i]) == 0) {
        prvi = k;
        break;
      }
    const std::string kopija = PosebniVzorci[i];
    EXPECT_EQ(IdPosebnegaVzorca(kopija.c_str()), 100 + prvi) << kopija;
  }
  for (const char* drugi : {"", "v (m)+D", "v (m)+D**", "V (m)+D*", "biti+G", "biti+G*x", "kot"})
    EXPECT_EQ(IdPosebnegaVzorca(drugi), 0) << drugi;
  EXPECT_EQ(IdPosebnegaVzorca(nullptr), 0);

  std::memcpy(IdiPosebnihVzorcev, shranjeni, sizeof shranjeni);
}

}  // namespace
