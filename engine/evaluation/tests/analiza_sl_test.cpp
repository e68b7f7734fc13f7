// The Slovenian analyser class: its lemma tables and parameters.
#include "engine/evaluation/analiza_sl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/testna_analiza.h"

namespace {

TEST(AnalizaSL, TheWeightedListFillsItsEntriesInOrder) {
  EXPECT_EQ(kSteviloUtezenihLemSL, 932);
  testna::Zbirka z;
  z.vzorci["pad+S*"] = 11;
  z.vzorci["SIT+S*"] = 12;  // written "+SIT+S*": weight -1
  z.vzorci["jaz+Zo*"] = 21;
  z.vzorci["on+Zo*"] = 23;
  z.vzorci["biti+G*"] = 24;
  PrAnalizaSL a(&z);
  EXPECT_EQ(a.VrniStanje(), 0);
  // The count covers the whole list, resolved or not: this lexicon knows a handful of patterns,
  // yet 932 entries are in place. An unknown pattern takes up a slot with id 0.
  EXPECT_EQ(a.utezeneLeme.stevilo, 932);
  EXPECT_EQ(a.VrniUtezLeme(11), 4000);  // listed twice in a row
  EXPECT_EQ(a.VrniUtezLeme(12), -2);
  EXPECT_EQ(a.VrniUtezLeme(0), 0);      // what the lexicon does not know weighs nothing
  EXPECT_EQ(a.idZaimka1, 21);
  EXPECT_EQ(a.idZaimka2, 0);
  EXPECT_EQ(a.idZaimka3, 23);
  EXPECT_EQ(a.idPomoznika, 24);
}

TEST(AnalizaSL, TheProcessWideTableIsFilledOnceByTheFirstAnalyser) {
  testna::Zbirka prva;
  prva.vzorci["oda+S*"] = 5;
  PrAnalizaSL a(&prva);
  // Recorded rather than compared with 5: an earlier test in the same process may already have
  // filled the table from another lexicon. What must hold is that the second analyser, whose
  // lexicon gives 7, leaves the value alone.
  const int32_t oda = TabelaLemSL[LEMA_ODA];
  testna::Zbirka druga;
  druga.vzorci["oda+S*"] = 7;
  druga.vzorci["jaz+Zo*"] = 8;
  PrAnalizaSL b(&druga);
  EXPECT_EQ(TabelaLemSL[LEMA_ODA], oda);
  EXPECT_EQ(b.idZaimka1, 8);  // its own fields are resolved afresh
  // The two indexes just outside the table, one before the start and one past the end, give 0.
  EXPECT_EQ(LemaSL(-1), 0);
  EXPECT_EQ(LemaSL(STEVILO_LEM_SL), 0);
}

TEST(AnalizaSL, LanguageParameters) {
  testna::Zbirka z;
  PrAnalizaSL a(&z);
  const int32_t pricakovani[18] = {0, 1, 0, 0, 10, 4, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
  for (int32_t k = 0; k < 18; ++k) EXPECT_EQ(a.VrniParameterJezika(k), pricakovani[k]) << k;
  EXPECT_EQ(a.VrniParameterJezika(-1), 0);
  EXPECT_EQ(a.VrniParameterJezika(1000), 0);
}

TEST(AnalizaSL, EveryPatternNamesALemmaAndATagPrefix) {
  for (int32_t i = 0; i < STEVILO_LEM_SL; ++i) EXPECT_NE(std::strchr(kVzorciLemSL[i], '+'), nullptr) << i;
  for (int32_t i = 0; i < kSteviloUtezenihLemSL; ++i) {
    const std::string v = kUtezeneLemeSL[i];
    // A leading '+' is a sign, not the separator, so the search then starts at 1: in "+SIT+S*" it
    // finds the '+' at index 4.
    EXPECT_NE(v.find('+', v[0] == '+' ? 1 : 0), std::string::npos) << v;
  }
}

}  // namespace
