// Word lookup: case, caron letters, variant passes, capacity, word length,
// description ids, the skip flags.
#include <gtest/gtest.h>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Branja;
using fiksna::Zbirka;
using V = std::vector<std::string>;

TEST(NajdiBesedo, CaseAndCaronEntitiesFoldToOneKey) {
  Zbirka f;
  const V casa{"&ccaron;as+S|Somer---e----------"};
  EXPECT_EQ(Branja(*f.z, "&ccaron;asa"), casa);
  EXPECT_EQ(Branja(*f.z, "&Ccaron;ASA"), casa);
  EXPECT_EQ(Branja(*f.z, "&ccaron;AsA"), casa);
  // Readings of "Žabe" and "žaba" share the keys of their lower-case forms.
  EXPECT_EQ(Branja(*f.z, "&zcaron;abe"), V{"&zcaron;aba+S|Sozer---e----------"});
  // "&cacute;" is keyed letter by letter and differs from "c" and "č".
  EXPECT_EQ(Branja(*f.z, "&cacute;as"), V{"&cacute;as+O|Oy-----------------"});
  EXPECT_EQ(Branja(*f.z, "cas"), V{"cas+O|Ox-----------------"});
  // Digits, apostrophes, hyphens, spaces, a slash and the ampersand.
  EXPECT_EQ(Branja(*f.z, "3d").size(), 1u);
  EXPECT_EQ(Branja(*f.z, "MP3").size(), 1u);
  EXPECT_EQ(Branja(*f.z, "rock'n'roll").size(), 1u);
  EXPECT_EQ(Branja(*f.z, "e-po&scaron;ta").size(), 1u);
  EXPECT_EQ(Branja(*f.z, "kogar koli").size(), 1u);
  EXPECT_EQ(Branja(*f.z, "in/ali").size(), 1u);
  EXPECT_EQ(Branja(*f.z, "&amp;"), V{"&amp;+O|Ox-----------------"});
  // Unknown words and characters without a trie code.
  EXPECT_TRUE(Branja(*f.z, "hi&scaron;ek").empty());
  EXPECT_TRUE(Branja(*f.z, "hi?a").empty());
  EXPECT_TRUE(Branja(*f.z, "").empty());
}

TEST(NajdiBesedo, ReadingsKeepTheirOrderAndTheCapacityCuts) {
  Zbirka f;
  const V je{"biti+G|Gvpste--n----------", "on+Zo|Zotzer----d--------"};
  EXPECT_EQ(Branja(*f.z, "je"), je);
  EXPECT_EQ(Branja(*f.z, "hi&scaron;i").size(), 4u);
  EXPECT_EQ(Branja(*f.z, "hi&scaron;i", 3).size(), 3u);
  EXPECT_EQ(Branja(*f.z, "hi&scaron;i", 0).size(), 0u);
}

TEST(NajdiBesedo, WordsOverOneHundredBytesAreNotLookedUp) {
  ZacasnaMapa mapa;
  const std::string sto(100, 'a');
  mapa.Zapisi("forms.tsv", sto + "\tdolga+O\tOx\n");
  ASSERT_EQ(std::system(("'" + std::string(TAVRIN_LEXC) + "' -o '" + mapa.Pot("PRSLSL.QDX") + "' '" +
                         mapa.Pot("forms.tsv") + "'").c_str()),
            0);
  T_LTXNASTAVITVE n;
  const std::u16string pot = mapa.PotU("");
  n.potZbirke = pot.c_str();
  PrZbirka2 z(&n, KODA_SL, KODA_SL, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
  TOznakaBesede o[2];
  EXPECT_EQ(z.NajdiBesedo(sto.c_str(), o, 2, 0, 0), 1);
  EXPECT_EQ(z.NajdiBesedo((sto + "a").c_str(), o, 2, 0, 0), 0);
}

TEST(NajdiBesedo, AKeyEndingAtAnInnerNodeWithoutAGroupHasNoReadings) {
  // With one key per leaf, "kora" is an inner node on the way to "korak",
  // "koraka" and the rest.
  Zbirka f("--leaf 1");
  EXPECT_TRUE(Branja(*f.z, "kora").empty());
  EXPECT_TRUE(Branja(*f.z, "hi").empty());
  EXPECT_EQ(Branja(*f.z, "korak").size(), 2u);
  EXPECT_EQ(Branja(*f.z, "koraki").size(), 2u);
}

TEST(NajdiBesedo, VariantPassesTryCaronLettersForCSAndZ) {
  Zbirka brez;
  EXPECT_EQ(Branja(*brez.z, "cas"), V{"cas+O|Ox-----------------"});
  Zbirka f("", false, 1);
  // Pass 0 is the word as written, then c varies fastest: c, č, ć; then s, š.
  const V vse{"cas+O|Ox-----------------", "&ccaron;as+S|Somei---e----------", "&cacute;as+O|Oy-----------------",
              "&ccaron;a&scaron;a+S|Sozdr---d----------"};
  EXPECT_EQ(Branja(*f.z, "cas"), vse);
  // The caron entity of the word itself is never varied.
  EXPECT_EQ(Branja(*f.z, "&ccaron;as"),
            (V{"&ccaron;as+S|Somei---e----------", "&ccaron;a&scaron;a+S|Sozdr---d----------"}));
  // z becomes ž: "zaba" finds "žaba".
  EXPECT_EQ(Branja(*f.z, "zaba"), V{"&zcaron;aba+S|Sozei---e----------"});
  // Many varied letters stop multiplying the passes at the bound.
  EXPECT_TRUE(Branja(*f.z, "ccccccccccsssssszzzzz").empty());
}

TEST(NajdiBesedo, DescriptionIdsFillTheRecordThenTheContinuation) {
  Zbirka f;
  TOznakaBesede o[2];
  ASSERT_EQ(f.z->NajdiBesedo("pet", o, 2, 0, 0), 1);
  for (int i = 0; i < 5; ++i) EXPECT_NE(o[0].opisi[i], 0);
  EXPECT_EQ(o[0].nadaljevanje, nullptr);
  ASSERT_EQ(f.z->NajdiBesedo("&scaron;est", &o[1], 1, 0, 0), 1);
  ASSERT_NE(o[1].nadaljevanje, nullptr);
  EXPECT_NE(o[1].VrniId(5), 0);
  EXPECT_EQ(o[1].VrniId(6), 0);
  EXPECT_STREQ(f.z->VrniBesediloOpisa(o[1].VrniId(5)), "&scaron;esti");
  SprostiPomnilnik(o[1].nadaljevanje);
  // The skip flag drops them.
  TOznakaBesede brez;
  ASSERT_EQ(f.z->NajdiBesedo("&scaron;est", &brez, 1, 1, 0), 1);
  EXPECT_EQ(brez.opisi[0], 0);
  EXPECT_EQ(brez.nadaljevanje, nullptr);
  // Readings without descriptions end their list at once.
  ASSERT_EQ(f.z->NajdiBesedo("lepa", &brez, 1, 0, 0), 1);
  EXPECT_EQ(brez.opisi[0], 0);
}

TEST(NajdiBesedo, TagsHoldingTheDigitOneCanBeSkipped) {
  Zbirka f;
  EXPECT_EQ(Branja(*f.z, "ena"), (V{"en+K|Kg1zei-------------", "ena+S|Sozei---e----------"}));
  EXPECT_EQ(Branja(*f.z, "ena", 64, 0, 1), V{"ena+S|Sozei---e----------"});
}

// Each look-up resumes the trie walk after the codes it shares with the key
// before: keys that extend, shorten or leave the last one, in either order
// and with the variant passes, read as on an object that looks up nothing
// else.
TEST(NajdiBesedo, ConsecutiveKeysReadAsFreshLookups) {
  const V besede{"bil",  "bila",  "bilax", "bi",   "b",  "",     "biti", "bilo",         "bili",        "je",
                 "jo",   "jih",   "jaz",   "j",    "je", "mene", "me",   "meni",         "mi",          "cas",
                 "casa", "c",     "&ccaron;asa", "&ccaron;as", "&cacute;as", "hi&scaron;i", "hi&scaron;ek", "hi?a",
                 "kogar koli", "kogar", "MP3", "med", "me"};
  for (const int32_t variante : {0, 1}) {
    Zbirka f("", false, variante);
    for (const bool nazaj : {false, true}) {
      auto z = f.Odpri();
      for (size_t k = 0; k < besede.size(); ++k) {
        const std::string& w = besede[nazaj ? besede.size() - 1 - k : k];
        auto sveza = f.Odpri();
        EXPECT_EQ(Branja(*z, w), Branja(*sveza, w)) << w << " variants " << variante << (nazaj ? " backwards" : "");
      }
    }
  }
}

}  // namespace
