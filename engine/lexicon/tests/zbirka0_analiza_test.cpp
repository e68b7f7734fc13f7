// Analysis queries over the fixture lexicon: lemma patterns, the entries of
// a word, names as derived entries, related words and place phrases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

// The text is copied into the returned string before the local buffer goes out of scope, so
// callers may keep it.
std::string Besedilo(PrZbirka2& z, int32_t id) {
  char b[256];
  z.VrniBesediloGesla(id, b, sizeof b, nullptr, -1);
  return b;
}

TEST(NajdiGesloPoVzorcu, PatternsResolveToEntryAndTag) {
  Zbirka f;
  int32_t e = 0, t = 0;
  // A star in place of the tag asks for the entry alone, so the tag id comes back as -1.
  ASSERT_EQ(f.z->NajdiGesloPoVzorcu("biti+G*", &e, &t), 0);
  EXPECT_EQ(Besedilo(*f.z, e), "biti+G");  // not the other lemma "biti (z)"
  EXPECT_EQ(t, -1);
  // With a tag given, t is an id for VrniOznako, which shows "Gvn" filled up with dashes to 19
  // characters.
  ASSERT_EQ(f.z->NajdiGesloPoVzorcu("biti+Gvn", &e, &t), 0);
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(t)), "Gvn----------------");
  ASSERT_EQ(f.z->NajdiGesloPoVzorcu("v (m)+Dpem", &e, &t), 0);
  EXPECT_EQ(Besedilo(*f.z, e), "v (m)+D");  // not "v (t)"
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(t)), "Dpem---------------");
  // The lemma exists, the exact tag does not: the reading with the same
  // first two letters, and the pattern interned as a new tag.
  ASSERT_EQ(f.z->NajdiGesloPoVzorcu("biti+Gvpste--x", &e, &t), 0);
  EXPECT_EQ(Besedilo(*f.z, e), "biti+G");
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(t)), "Gvpste--x----------");
  // In order: no tag part, a known lemma under the wrong word class, an unknown lemma, a tag
  // without a matching reading, and a bare class letter without the star.
  const char* kNeznani[] = {"biti", "biti+S*", "nevemkaj+G*", "biti+Xy", "v (m)+D"};
  for (const char* v : kNeznani) {
    EXPECT_EQ(f.z->NajdiGesloPoVzorcu(v, &e, &t), -1) << v;
    // On the first pass e still holds the entry found above, so reading 0 here shows that a failed
    // call clears it.
    EXPECT_EQ(e, 0) << v;
  }
  EXPECT_EQ(f.z->NajdiGesloPoVzorcu(nullptr, &e, &t), -1);
  EXPECT_EQ(f.z->NajdiGesloPoVzorcu(std::string(5000, 'a').c_str(), &e, &t), -1);
}

TEST(VrniGeslaBesede, DistinctEntriesOfAWord) {
  Zbirka f;
  int32_t gesla[8];
  uint64_t prvi[8], stevila[8];
  int32_t opisi[16];
  ASSERT_EQ(f.z->VrniGeslaBesede("je", gesla, 8, prvi, stevila, opisi, 16), 2);  // biti and on
  EXPECT_NE(gesla[0], gesla[1]);
  // Too little room cuts the list to what fits, and the optional outputs may be null.
  EXPECT_EQ(f.z->VrniGeslaBesede("je", gesla, 1, nullptr, nullptr, nullptr, 0), 1);
  EXPECT_EQ(f.z->VrniGeslaBesede("nevemkaj", gesla, 8, nullptr, nullptr, nullptr, 0), 0);
}

TEST(VrniOznakeBesede, NamesBecomeDerivedEntries) {
  Zbirka f;
  int32_t gesla[8];
  // The id returned for several words names a derived entry, whose parts are read through
  // VrniIzpeljanoGeslo.
  ASSERT_EQ(f.z->VrniOznakeBesede("lep korak", gesla, 8, nullptr, nullptr, nullptr, 0), 1);
  const T_IZPELJANOGESLO* d = f.z->VrniIzpeljanoGeslo(uint32_t(gesla[0]));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->steviloDelov, 2);
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(d->idOznake)), "Som01--32----------");
  // Digits in a tag are variables. 0, 1 and 3 stand in both the adjective's tag and the noun's,
  // which ties those places together.
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(d->deli[0].idOznake)), "Pkom01--3----------");
  // The last word is the head: its part carries the tag of the whole name.
  EXPECT_EQ(d->deli[1].idOznake, d->idOznake);
  ASSERT_EQ(f.z->VrniOznakeBesede("lep nov korak", gesla, 8, nullptr, nullptr, nullptr, 0), 1);
  d = f.z->VrniIzpeljanoGeslo(uint32_t(gesla[0]));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->steviloDelov, 3);
  // A single word answers its entries; malformed texts nothing.
  EXPECT_EQ(f.z->VrniOznakeBesede("korak", gesla, 8, nullptr, nullptr, nullptr, 0), 1);
  // A doubled space, four words (three still answer above), an unknown first word, a leading space
  // and a trailing space.
  for (const char* t : {"lep  korak", "lep korak korak korak", "neznan korak", " korak", "lep "}) {
    EXPECT_EQ(f.z->VrniOznakeBesede(t, gesla, 8, nullptr, nullptr, nullptr, 0), 0) << t;
  }
}

TEST(SeznamiPostavk, RelatedWordsAndPlacePhrases) {
  Zbirka f("--hash");
  TOznakaBesede o[8];
  ASSERT_GE(f.z->NajdiBesedo("korak", o, 8, 1, 0), 1);
  uint64_t razredi[8], polozaji[8];
  char m[1000];
  // The text buffer must hold at least 1000 bytes: 999 is refused with -1 before the same call
  // passes with 1000.
  EXPECT_EQ(f.z->VrniSorodneBesede(o[0].idGesla, razredi, polozaji, 8, m, 999), -1);
  ASSERT_EQ(f.z->VrniSorodneBesede(o[0].idGesla, razredi, polozaji, 8, m, sizeof m), 5);
  // Offset 0 holds an empty text, so the first real text starts at 1.
  EXPECT_EQ(m[0], 0);
  EXPECT_EQ(polozaji[0], 1u);
  EXPECT_STREQ(m + polozaji[0], "&scaron;tudent");
  const uint64_t kRazredi[] = {1, 1, 3, 3, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(razredi[i], kRazredi[i]) << i;
  EXPECT_STREQ(m + polozaji[4], "nov");
  // Five items do not fit in two places. That is an error here, not a shortened list as in
  // VrniGeslaBesede.
  EXPECT_EQ(f.z->VrniSorodneBesede(o[0].idGesla, razredi, polozaji, 2, m, sizeof m), -2);
  // The fixture's place description: its kind and settlement items first.
  const int32_t kraj = f.z->NajdiOpisPoBesedilu("v (mestu)%j{0:0:0}");
  ASSERT_NE(kraj, 0);
  EXPECT_EQ(f.z->VrniKrajevneZveze(kraj, razredi, polozaji, 8, m, 999), -1);
  ASSERT_GE(f.z->VrniKrajevneZveze(kraj, razredi, polozaji, 8, m, sizeof m), 3);
  // The classes need not ascend as they do for related words: here they run 0, 2, 1.
  EXPECT_EQ(razredi[0], 0u);
  EXPECT_STREQ(m + polozaji[0], "1");
  EXPECT_EQ(razredi[1], 2u);
  EXPECT_STREQ(m + polozaji[1], "naselje");
  EXPECT_EQ(razredi[2], 1u);
  EXPECT_EQ(f.z->VrniKrajevneZveze(kraj, razredi, polozaji, 1, m, sizeof m), -2);
  // Entry 0 gives an empty list, not an error.
  EXPECT_EQ(f.z->VrniKrajevneZveze(0, razredi, polozaji, 8, m, sizeof m), 0);
}

}  // namespace
