// Description queries.
#include <gtest/gtest.h>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

// The description ids of Ljubljana's first reading: "ljubljana", "kraj".
void Opisi(PrZbirka2& z, int32_t* ljubljana, int32_t* kraj) {
  TOznakaBesede o[2];
  // ASSERT_EQ leaves this helper but not the test that called it, which is why the callers start
  // both ids at 0. The two zero arguments keep the descriptions and the tags with the digit one.
  ASSERT_EQ(z.NajdiBesedo("ljubljana", o, 2, 0, 0), 1);
  *ljubljana = o[0].opisi[0];
  *kraj = o[0].opisi[1];
}

TEST(Opisi, FieldsListsAndRelations) {
  for (const char* moznosti : {"", "--no-fourth"}) {
    Zbirka f(moznosti);
    int32_t ljubljana = 0, kraj = 0;
    Opisi(*f.z, &ljubljana, &kraj);
    EXPECT_STREQ(f.z->VrniBesediloOpisa(ljubljana), "Ljubljana");
    EXPECT_STREQ(f.z->VrniBesediloOpisa(kraj), "v (mestu)%j{0:0:0}");
    // Id 0 and an id past the stored descriptions both read as "*".
    EXPECT_STREQ(f.z->VrniBesediloOpisa(0), "*");
    EXPECT_STREQ(f.z->VrniBesediloOpisa(1 << 30), "*");
    int32_t vrsta = 0, zastavice = 0, cetrta = 0, peta = 0;
    uint8_t bajt = 0;
    char razred = 0;
    ASSERT_EQ(f.z->VrniLastnostiOpisa(kraj, &vrsta, &bajt, &razred, &zastavice, &cetrta, &peta), 0);
    EXPECT_EQ(bajt, 1);
    EXPECT_EQ(vrsta, 4);
    EXPECT_EQ(razred, 'x');
    EXPECT_EQ(zastavice, 0x10);
    EXPECT_EQ(peta, -3);
    // Without the fourth value its output reads the fifth.
    EXPECT_EQ(cetrta, std::string(moznosti).empty() ? 7 : -3) << moznosti;
    int32_t leme[4];
    // The result is the number of lemmas written, here one although there is room for four.
    EXPECT_EQ(f.z->VrniLemeOpisa(kraj, leme, 4), 1);
    EXPECT_EQ(leme[0], f.z->NajdiLemo("Ljubljana", 'S'));
    int32_t kode[4], sorodni[4];
    // Codes and related ids are filled in parallel, so kode[2] belongs to sorodni[2].
    EXPECT_EQ(f.z->VrniSorodneOpise(kraj, kode, sorodni, 4), 3);
    EXPECT_EQ(kode[2], 251);
    EXPECT_STREQ(f.z->VrniBesediloOpisa(sorodni[2]), "ab");
    // A capacity of 1 keeps the first relation, code 250. Its id is an ordinary description id,
    // which the next calls use for a text and a lemma.
    EXPECT_EQ(f.z->VrniSorodneOpise(kraj, kode, sorodni, 1), 1);
    EXPECT_EQ(kode[0], 250);
    EXPECT_STREQ(f.z->VrniBesediloOpisa(sorodni[0]), "prebivalec");
    EXPECT_EQ(f.z->VrniLemeOpisa(sorodni[0], leme, 1), 1);
    int32_t seznam[4];
    EXPECT_EQ(f.z->VrniPrviSeznamOpisa(kraj, seznam, 4), 2);
    EXPECT_STREQ(f.z->VrniBesediloOpisa(seznam[1]), "AB");
    int32_t prvi[4] = {}, drugi[4] = {};
    // `drugi` is passed before `prvi`. The second pair is 3 in `prvi` and 4 in `drugi`, so
    // exchanged outputs would fail here.
    EXPECT_EQ(f.z->VrniDrugiSeznamOpisa(kraj, drugi, prvi, 2), 2);
    EXPECT_EQ(prvi[1], 3);
    EXPECT_EQ(drugi[1], 4);
  }
}

TEST(Opisi, NeutralAnswersAndMissingParts) {
  Zbirka f;
  // The outputs start with values other than the neutral ones, to show that a refused id still
  // resets them, to '-' and 0, besides returning -1. Null outputs are skipped.
  char razred = 'x';
  int32_t vrsta = 5;
  EXPECT_EQ(f.z->VrniLastnostiOpisa(0, nullptr, nullptr, &razred, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(razred, '-');
  EXPECT_EQ(f.z->VrniLastnostiOpisa(1 << 30, &vrsta, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(vrsta, 0);
  int32_t x[2];
  // One array can serve for both outputs because nothing is written for a refused id.
  EXPECT_EQ(f.z->VrniSorodneOpise(-4, x, x, 2), 0);
  EXPECT_EQ(f.z->VrniLemeOpisa(1 << 30, x, 2), 0);

  Zbirka brez("--no-text --no-lists");
  int32_t ljubljana = 0, kraj = 0;
  Opisi(*brez.z, &ljubljana, &kraj);
  // "**" marks a description that exists in a file compiled without texts; "*" stays the answer
  // for no description.
  EXPECT_STREQ(brez.z->VrniBesediloOpisa(kraj), "**");
  EXPECT_STREQ(brez.z->VrniBesediloOpisa(0), "*");
  EXPECT_EQ(brez.z->VrniPrviSeznamOpisa(kraj, x, 2), 0);
  EXPECT_EQ(brez.z->VrniDrugiSeznamOpisa(kraj, x, x, 2), 0);
  int32_t kode[4], sorodni[4];
  // The relations are still there without the lists, so they do not depend on that option.
  EXPECT_EQ(brez.z->VrniSorodneOpise(kraj, kode, sorodni, 4), 3);
}

TEST(Opisi, FindByTextThroughTheHashIndex) {
  Zbirka f("--hash");
  int32_t ljubljana = 0, kraj = 0;
  Opisi(*f.z, &ljubljana, &kraj);
  // The id must equal the one reached through the word's reading, not merely be nonzero.
  EXPECT_EQ(f.z->NajdiOpisPoBesedilu("Ljubljana"), ljubljana);
  EXPECT_EQ(f.z->NajdiOpisPoBesedilu("v (mestu)%j{0:0:0}"), kraj);
  // "ab" and "AB" share a signature; "Ab" shares it too but is not stored.
  const int32_t ab = f.z->NajdiOpisPoBesedilu("ab");
  const int32_t AB = f.z->NajdiOpisPoBesedilu("AB");
  EXPECT_NE(ab, 0);
  EXPECT_NE(AB, 0);
  // Different ids under one signature mean that the stored text decides the match, letter case
  // included.
  EXPECT_NE(ab, AB);
  EXPECT_EQ(f.z->NajdiOpisPoBesedilu("Ab"), 0);
  EXPECT_EQ(f.z->NajdiOpisPoBesedilu("ljubljana"), 0);
  // Without "--hash" the file has no index to search, so even a stored text gives 0.
  Zbirka brez;
  EXPECT_EQ(brez.z->NajdiOpisPoBesedilu("Ljubljana"), 0);
}

}  // namespace
