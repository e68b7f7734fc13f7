// Entry and lemma queries.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

// The entry id of a word's first reading with the given entry text.
int32_t Geslo(PrZbirka2& z, const char* beseda, const char* besedilo) {
  // The fourth argument 1 drops the descriptions, so no reading brings a continuation that would
  // have to be released with SprostiPomnilnik.
  TOznakaBesede o[16];
  const int32_t n = z.NajdiBesedo(beseda, o, 16, 1, 0);
  for (int32_t i = 0; i < n; ++i) {
    char b[256];
    z.VrniBesediloGesla(o[i].idGesla, b, sizeof b, nullptr, -1);
    // The comparison takes in the class suffix after "+", so "biti (z)+G" and another "biti" entry
    // stay apart.
    if (std::strcmp(b, besedilo) == 0) return o[i].idGesla;
  }
  // Zero stands for no entry, and the queries below answer it with "*", 0 or -1. A word missing
  // from the fixture therefore shows up as a failed expectation.
  return 0;
}

TEST(GeslaInLeme, LemmaTextsByMode) {
  Zbirka f;
  const int32_t v = Geslo(*f.z, "v", "v (m)+D");
  ASSERT_NE(v, 0);
  // Mode 0 cuts "+D" from "v (m)+D" but keeps the qualifier; modes 1 and 2 cut " (m)" as well.
  EXPECT_STREQ(f.z->VrniLemo(v, nullptr, -1, 0), "v (m)");
  EXPECT_STREQ(f.z->VrniLemo(v, nullptr, -1, 1), "v");
  EXPECT_STREQ(f.z->VrniLemo(v, nullptr, -1, 2), "v");
  // A slash in the entry text comes back as a semicolon in the lemma.
  EXPECT_STREQ(f.z->VrniLemo(Geslo(*f.z, "in/ali", "in/ali+V"), nullptr, -1, 0), "in;ali");
  EXPECT_STREQ(f.z->VrniLemo(0, nullptr, -1, 0), "*");
  // Four bytes hold three characters and the terminator. A stored text is cut to fit, and the call
  // still returns 0.
  char b[4];
  EXPECT_EQ(f.z->VrniBesediloGesla(v, b, sizeof b, nullptr, -1), 0);
  EXPECT_STREQ(b, "v (");
  // Id 0 gives -1, while an id past the stored entries gives 0. Both leave an empty string, so the
  // result alone does not tell whether a text was found.
  EXPECT_EQ(f.z->VrniBesediloGesla(0, b, sizeof b, nullptr, -1), -1);
  EXPECT_STREQ(b, "");
  EXPECT_EQ(f.z->VrniBesediloGesla(1 << 30, b, sizeof b, nullptr, -1), 0);
  EXPECT_STREQ(b, "");
}

TEST(GeslaInLeme, GuessedReadingsGetATextFromTheirRow) {
  Zbirka f;
  TOznakaBesede o[8];
  // The assertion stops the test before o[4] is read if fewer than five rows match; five is also
  // below the capacity of 8, so nothing was cut.
  ASSERT_EQ(f.z->UgibajPoKoncnici("Slovanska", o, 8), 5);
  // The fifth row ending in "ska" is the "ski" run's feminine nominative.
  EXPECT_STREQ(f.z->VrniOznako(o[4].idOznake), "Pvozei------------x");
  char b[64];
  // A guessed id needs the word itself to make a text: "Slovanska" is lowered, its "ska" is
  // replaced by "ski", and "+P*" is added, the star setting it apart from a stored entry.
  EXPECT_EQ(f.z->VrniBesediloGesla(o[4].idGesla, b, sizeof b, "Slovanska", -1), 0);
  EXPECT_STREQ(b, "slovanski+P*");
  EXPECT_STREQ(f.z->VrniLemo(o[0].idGesla, "Slovanska", -1, 0), "slovanski");
  // "slovanski+P*" has 12 characters and needs 13 bytes with its terminator. Unlike a stored text,
  // a guessed one that does not fit is replaced by "*" and not cut.
  char kratek[12];
  f.z->VrniBesediloGesla(o[0].idGesla, kratek, sizeof kratek, "Slovanska", -1);
  EXPECT_STREQ(kratek, "*");
  f.z->VrniBesediloGesla(int32_t(0xE0000001u), b, sizeof b, "x", -1);
  EXPECT_STREQ(b, "*");
  f.z->VrniBesediloGesla(int32_t(0x80000000u | 999999), b, sizeof b, "x", -1);
  EXPECT_STREQ(b, "*");
}

TEST(GeslaInLeme, FlagsValuesAndLemmaIds) {
  Zbirka f;
  const int32_t ljubljana = Geslo(*f.z, "ljubljana", "Ljubljana+Snz");
  const int32_t nato = Geslo(*f.z, "nato", "NATO+Skz");
  const int32_t fajn = Geslo(*f.z, "fajn", "fajn+R");
  const int32_t tud = Geslo(*f.z, "tud", "tudi+L");
  EXPECT_EQ(f.z->VrniZastaviceGesla(ljubljana), 1);
  EXPECT_EQ(f.z->VrniZastaviceGesla(nato), 2);
  EXPECT_EQ(f.z->VrniDodatneZastaviceGesla(fajn), 1);
  EXPECT_EQ(f.z->VrniDodatneZastaviceGesla(tud), 3);
  // A negative id and one past the stored entries both give 0, the same as an entry without flags.
  EXPECT_EQ(f.z->VrniZastaviceGesla(-5), 0);
  EXPECT_EQ(f.z->VrniZastaviceGesla(1 << 30), 0);
  // The start value -1 shows whether the output was written: "tud" has a value and gets its entry
  // id there, while "fajn" returns 0 and leaves the -1 alone.
  int32_t vrednost = -1;
  EXPECT_EQ(f.z->VrniVrednostiGesla(tud, &vrednost), 7);
  EXPECT_EQ(vrednost, tud);
  vrednost = -1;
  EXPECT_EQ(f.z->VrniVrednostiGesla(fajn, &vrednost), 0);
  EXPECT_EQ(vrednost, -1);
  // The result is a lemma id, not an entry id; TvoriObliko takes it, and without a tag it returns
  // the base form.
  const int32_t lema = f.z->VrniLemoGesla(uint32_t(ljubljana));
  EXPECT_STREQ(f.z->TvoriObliko(lema, nullptr, nullptr), "Ljubljana");
  EXPECT_EQ(f.z->VrniLemoGesla(0), 0);
  // An id of this high range is handed back unchanged.
  EXPECT_EQ(f.z->VrniLemoGesla(0xE0000003u), int32_t(0xE0000003u));
  // Compiled without lemma ids, the file answers 0 here, yet VrniLemo still gives the text, so
  // that text does not depend on the ids.
  Zbirka brez("--no-lemma-ids");
  EXPECT_EQ(brez.z->VrniLemoGesla(uint32_t(Geslo(*brez.z, "ljubljana", "Ljubljana+Snz"))), 0);
  EXPECT_STREQ(brez.z->VrniLemo(Geslo(*brez.z, "ljubljana", "Ljubljana+Snz"), nullptr, -1, 0), "Ljubljana");
}

TEST(GeslaInLeme, GovernmentBlocks) {
  Zbirka f;
  T_VEZAVEGESLA v{};
  const int32_t pomagati = Geslo(*f.z, "pomagati", "pomagati+G");
  ASSERT_EQ(f.z->VrniVezaveGesla(pomagati, &v), 0);
  EXPECT_EQ(v.zastavice, 8);
  EXPECT_EQ(v.drugaVrednost, pomagati);
  // The count is asserted first because the lines below index the places by it.
  ASSERT_EQ(v.steviloMest, 2);
  EXPECT_EQ(v.vloge[0], 1);
  EXPECT_EQ(v.vrste[0], 13);
  EXPECT_EQ(v.zastaviceMest[1], 0x100);
  EXPECT_EQ(v.idBesede[0], Geslo(*f.z, "v", "v (m)+D"));
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(v.idOznake[1])), "Sozed--------------");
  // The output may be null; the result then just tells whether the entry has a block.
  EXPECT_EQ(f.z->VrniVezaveGesla(pomagati, nullptr), 0);
  // Twelve items are stored; ten are kept.
  ASSERT_EQ(f.z->VrniVezaveGesla(Geslo(*f.z, "biti", "biti (z)+G"), &v), 0);
  EXPECT_EQ(v.steviloMest, 10);
  EXPECT_EQ(v.vloge[9], 10);
  // An entry without a block and id 0 give the same -1.
  EXPECT_EQ(f.z->VrniVezaveGesla(Geslo(*f.z, "lepa", "lep+P"), &v), -1);
  EXPECT_EQ(f.z->VrniVezaveGesla(0, &v), -1);
}

TEST(GeslaInLeme, LemmaLookupAndLemmaRecords) {
  Zbirka f;
  const int32_t biti = f.z->NajdiLemo("biti", 'G');
  ASSERT_NE(biti, 0);
  // The first "biti" of the index has no future form "bo"; the found one has.
  EXPECT_STREQ(f.z->TvoriObliko(biti, "Gpppte-------------", nullptr), "bo");
  // The class letter is part of the search: "biti" exists under G but not under S, and X finds
  // nothing. "bitix" shows that a stored lemma does not match as the start of a longer key.
  EXPECT_EQ(f.z->NajdiLemo("biti", 'X'), 0);
  EXPECT_EQ(f.z->NajdiLemo("biti", 'S'), 0);
  EXPECT_EQ(f.z->NajdiLemo("bitix", 'G'), 0);
  EXPECT_NE(f.z->NajdiLemo("kdor koli", 'Z'), 0);
  EXPECT_NE(f.z->NajdiLemo("hi&scaron;a strahov", 'S'), 0);
  // A key of 600 letters gets the same 0 as an unknown lemma.
  EXPECT_EQ(f.z->NajdiLemo(std::string(600, 'a').c_str(), 'S'), 0);

  const int32_t korak = f.z->NajdiLemo("korak", 'S');
  int32_t leme[5] = {}, kode[5] = {};
  // The result counts the pairs written, not those stored: 2 with a capacity of 2, 5 with a
  // capacity of 5.
  EXPECT_EQ(f.z->VrniSorodneLeme(korak, leme, kode, 2), 2);
  EXPECT_EQ(kode[0], 2);
  EXPECT_EQ(leme[0], f.z->NajdiLemo("&scaron;tudent", 'S'));
  EXPECT_EQ(f.z->VrniSorodneLeme(korak, leme, kode, 5), 5);
  EXPECT_EQ(kode[4], 6);

  const int32_t sestavljena = f.z->NajdiLemo("lepa nova", 'P');
  int32_t celota = 0, deli[2] = {}, oznake[2] = {};
  // The result is the number of parts. The tag of the whole goes to the first output, and the
  // second one may be null.
  EXPECT_EQ(f.z->VrniPareLeme(sestavljena, &celota, nullptr, deli, oznake), 2);
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(celota)), "Pko1ei-------------");
  EXPECT_EQ(deli[1], f.z->NajdiLemo("nov", 'P'));
  EXPECT_EQ(f.z->VrniPareLeme(korak, &celota, nullptr, deli, oznake), -1);

  T_VEZAVEGESLA v{};
  const int32_t strahov = f.z->NajdiLemo("hi&scaron;a strahov", 'S');
  ASSERT_EQ(f.z->VrniVezaveLeme(strahov, &v), 0);
  // For a lemma this field holds another lemma, here that of the head word; for the entry
  // "pomagati" above it held the entry's own id.
  EXPECT_EQ(v.drugaVrednost, f.z->NajdiLemo("hi&scaron;a", 'S'));
  EXPECT_EQ(v.steviloMest, 1);
  EXPECT_EQ(f.z->VrniVezaveLeme(korak, &v), -1);
  // No linked lemmas means a count of 0, whereas a lemma without parts or without a block gives
  // -1.
  EXPECT_EQ(f.z->VrniPovezaneLeme(korak, deli, oznake), 0);
}

}  // namespace
