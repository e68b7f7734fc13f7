// Word-form generation: kind-0 groups, punctuation lemmas, kind-3 lemmas
// through their base, compounds with agreement, and the buffer variant.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

// Oracle for the round trip: a stored tag fits a requested one when every
// position agrees or one of them is '-', and position 18 of the stored tag
// is '-' or the requested one.
bool Ustreza(const std::string& shranjena, const std::string& zahtevana) {
  for (size_t i = 0; i < 19; ++i) {
    if (shranjena[i] != zahtevana[i] && shranjena[i] != '-' && zahtevana[i] != '-') return false;
  }
  return shranjena[18] == '-' || shranjena[18] == zahtevana[18];
}

// Every line of the fixture generated back: the entry's first form (in
// file order) whose tag fits the line's tag.
TEST(TvoriObliko, EveryFixtureTagGeneratesItsFirstFittingForm) {
  Zbirka f;
  const auto vrstice = fiksna::Oblike();
  std::map<std::string, int32_t> leme;
  for (const auto& v : vrstice) {
    TOznakaBesede o[16];
    const int32_t n = f.z->NajdiBesedo(v.oblika.c_str(), o, 16, 1, 0);
    for (int32_t i = 0; i < n; ++i) {
      char b[256];
      f.z->VrniBesediloGesla(o[i].idGesla, b, sizeof b, nullptr, -1);
      if (v.geslo == b) leme[v.geslo] = f.z->VrniLemoGesla(uint32_t(o[i].idGesla));
    }
  }
  int preverjenih = 0;
  for (const auto& v : vrstice) {
    const int32_t lema = leme[v.geslo];
    if (v.geslo == "hi&scaron;a strahov+S" || v.geslo == "lepa nova+P") continue;  // named lemmas
    ASSERT_NE(lema, 0) << v.geslo;
    std::string pricakovana;
    for (const auto& w : vrstice) {
      if (w.geslo == v.geslo && Ustreza(w.oznaka, v.oznaka)) {
        pricakovana = w.oblika;
        break;
      }
    }
    int32_t id = -1;
    const char* oblika = f.z->TvoriObliko(lema, v.oznaka.c_str(), &id);
    if (v.oznaka[0] == 'I') continue;  // punctuation tags map to characters
    ASSERT_NE(oblika, nullptr) << v.geslo << " " << v.oznaka;
    EXPECT_EQ(oblika, pricakovana) << v.geslo << " " << v.oznaka;
    EXPECT_TRUE(Ustreza(f.z->VrniOznako(uint32_t(id)), v.oznaka));
    ++preverjenih;
  }
  EXPECT_GT(preverjenih, 150);
}

TEST(TvoriObliko, BaseFormsTagsAndMarks) {
  Zbirka f;
  // Punctuation has no lemma-index class; its lemma comes from the entry.
  // "," and "/" share one trie code, so both readings come back.
  TOznakaBesede o[2];
  ASSERT_EQ(f.z->NajdiBesedo("/", o, 2, 1, 0), 2);
  const int32_t vejica = f.z->VrniLemoGesla(uint32_t(o[0].idGesla));
  const int32_t posevnica = f.z->VrniLemoGesla(uint32_t(o[1].idGesla));
  EXPECT_STREQ(f.z->TvoriObliko(vejica, nullptr, nullptr), ",");
  EXPECT_STREQ(f.z->TvoriObliko(posevnica, nullptr, nullptr), "/");
  EXPECT_STREQ(f.z->TvoriObliko(vejica, "Iv", nullptr), ",");
  const int32_t korak = f.z->NajdiLemo("korak", 'S');
  EXPECT_STREQ(f.z->TvoriObliko(korak, "Iv", nullptr), ",");
  EXPECT_STREQ(f.z->TvoriObliko(korak, "Ie", nullptr), "-");
  EXPECT_STREQ(f.z->TvoriObliko(korak, "Ix", nullptr), "*");
  EXPECT_STREQ(f.z->TvoriObliko(korak, "*", nullptr), "korak");
  EXPECT_STREQ(f.z->TvoriObliko(korak, "Somdo", nullptr), "korakoma");
  EXPECT_EQ(f.z->TvoriObliko(korak, "Gpn", nullptr), nullptr);
  // A group marked 'k' in position 18 serves only a request with that mark.
  const int32_t pes = f.z->NajdiLemo("pes", 'S');
  EXPECT_STREQ(f.z->TvoriObliko(pes, "Somer", nullptr), "psa");
  EXPECT_STREQ(f.z->TvoriObliko(pes, "Somer---e---------k", nullptr), "pesa");
  // Ids out of range or negative.
  EXPECT_EQ(f.z->TvoriObliko(-1, nullptr, nullptr), nullptr);
  EXPECT_EQ(f.z->TvoriObliko(1 << 30, "Somei", nullptr), nullptr);
}

TEST(TvoriObliko, KindThreeInflectsThroughItsBase) {
  Zbirka f;
  const int32_t strahov = f.z->NajdiLemo("hi&scaron;a strahov", 'S');
  EXPECT_STREQ(f.z->TvoriObliko(strahov, nullptr, nullptr), "hi&scaron;a strahov");
  EXPECT_STREQ(f.z->TvoriObliko(strahov, "Sozer", nullptr), "hi&scaron;e strahov");
  // No neuter forms: null when position 8 asks for the dual, else the text.
  EXPECT_EQ(f.z->TvoriObliko(strahov, "Sosdr---d", nullptr), nullptr);
  EXPECT_STREQ(f.z->TvoriObliko(strahov, "Soser---e", nullptr), "hi&scaron;a strahov");
  // A base of kind 2 inflects through its first pair's first lemma.
  int32_t prvi[10], drugi[10];
  ASSERT_EQ(f.z->VrniPovezaneLeme(f.z->NajdiLemo("povezava", 'S'), prvi, drugi), 2);
  EXPECT_EQ(prvi[0], f.z->NajdiLemo("biti", 'G'));
  EXPECT_EQ(prvi[1], 7);
  EXPECT_EQ(drugi[1], 8);
  const int32_t bivati = f.z->NajdiLemo("bivati", 'G');
  EXPECT_STREQ(f.z->TvoriObliko(bivati, "Gvpste--n", nullptr), "je");
  // An adjective tag, or the only-form flag, keeps the text.
  EXPECT_STREQ(f.z->TvoriObliko(bivati, "P", nullptr), "bivati");
  EXPECT_STREQ(f.z->TvoriObliko(f.z->NajdiLemo("samo", 'L'), "Lp", nullptr), "samo");
}

TEST(TvoriObliko, CompoundsBindTheRequestedTagAndAgree) {
  Zbirka f;
  const int32_t lepaNova = f.z->NajdiLemo("lepa nova", 'P');
  int32_t id = 0;
  EXPECT_STREQ(f.z->TvoriObliko(lepaNova, "Pkozei", &id), "lepa nova");
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(id)), "Pkozei-------------");
  EXPECT_STREQ(f.z->TvoriObliko(lepaNova, "Pkosei", nullptr), "lepo novo");
  // A tag beginning with '*' joins the parts' base forms.
  EXPECT_STREQ(f.z->TvoriObliko(lepaNova, "*", &id), "lep nov");
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(id)), "Pko1ei-------------");
  // A fixed character of the whole pattern meets a different one.
  EXPECT_EQ(f.z->TvoriObliko(lepaNova, "Pkp", nullptr), nullptr);
  // The first part's capital flag.
  const int32_t novoMesto = f.z->NajdiLemo("Novo mesto", 'S');
  EXPECT_STREQ(f.z->TvoriObliko(novoMesto, "Sosei", nullptr), "Novo mesto");
}

TEST(TvoriOblikoVMedpomnilnik, CompoundFormsAgreeInGender) {
  Zbirka f;
  const int32_t lepaNova = f.z->NajdiLemo("lepa nova", 'P');
  char b[512];
  int32_t idji[32];
  ASSERT_EQ(f.z->TvoriOblikoVMedpomnilnik(lepaNova, "-------------------", b, sizeof b, idji, 32), 0);
  std::vector<std::string> oblike;
  for (const char* p = b; *p != 0; p += std::strlen(p) + 1) oblike.push_back(p);
  // lep/lepi (m), lepa (z), lepo (s) with nov/novi, nova, novo/Novo; the
  // adjectives' other forms are not nominative singular.
  const std::vector<std::string> pricakovane{"lep nov",   "lepi nov",  "lep novi", "lepi novi",
                                             "lepa nova", "lepo novo", "lepo Novo"};
  EXPECT_EQ(oblike, pricakovane);
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(idji[4])), "Pkozei-------------");
}

TEST(TvoriOblikoVMedpomnilnik, KindZeroLimitsAndErrors) {
  Zbirka f;
  const int32_t hisa = f.z->NajdiLemo("hi&scaron;a", 'S');
  char b[256];
  int32_t idji[32];
  ASSERT_EQ(f.z->TvoriOblikoVMedpomnilnik(hisa, "Sozm", b, sizeof b, idji, 32), 0);
  std::vector<std::string> oblike;
  for (const char* p = b; *p != 0; p += std::strlen(p) + 1) oblike.push_back(p);
  // Groups in the order of their first line; "hiše" carries two plural tags.
  EXPECT_EQ(oblike, (std::vector<std::string>{"hi&scaron;e", "hi&scaron;e", "hi&scaron;", "hi&scaron;ah",
                                              "hi&scaron;am", "hi&scaron;ami"}));
  // Room for the first form only, or one id only.
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(hisa, "Sozm", b, 14, idji, 32), -2);
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(hisa, "Sozm", b, sizeof b, idji, 1), -5);
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(hisa, "G", b, sizeof b, idji, 32), -1);
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(f.z->NajdiLemo("hi&scaron;a strahov", 'S'), "S", b, sizeof b, idji, 32), -4);
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(int32_t(0x80000005u), "S", b, sizeof b, idji, 32), -6);
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(1 << 30, "S", b, sizeof b, idji, 32), -7);
  EXPECT_EQ(f.z->TvoriOblikoVMedpomnilnik(int32_t(0xE0000000u), "S", b, sizeof b, idji, 32), -6);
}

TEST(TvoriOblikoVMedpomnilnik, DerivedEntriesGenerateLikeCompounds) {
  Zbirka f;
  TOznakaBesede o[4];
  ASSERT_EQ(f.z->NajdiBesedo("lepa", o, 4, 1, 0), 1);
  const int32_t lep = o[0].idGesla;
  ASSERT_EQ(f.z->NajdiBesedo("hi&scaron;a", o, 4, 1, 0), 1);
  T_IZPELJANOGESLO zapis;
  zapis.idOznake = f.z->VrniIdOznake("So1e");
  zapis.steviloDelov = 2;
  zapis.deli[0] = {lep, 1, f.z->VrniIdOznake("Pko1ei")};
  zapis.deli[1] = {o[0].idGesla, 0, f.z->VrniIdOznake("So1ei")};
  const uint32_t id = f.z->DodajIzpeljanoGeslo(zapis);
  EXPECT_EQ(id, 0xE0000000u);
  EXPECT_EQ(f.z->DodajIzpeljanoGeslo(zapis), id);
  char b[128];
  int32_t idji[8];
  ASSERT_EQ(f.z->TvoriOblikoVMedpomnilnik(int32_t(id), "-", b, sizeof b, idji, 8), 0);
  EXPECT_STREQ(b, "Lepa hi&scaron;a");
  EXPECT_STREQ(f.z->VrniOznako(uint32_t(idji[0])), "Soze---------------");
  // Six different records: the store grows past its first five.
  for (int i = 1; i < 6; ++i) {
    zapis.idOznake = i;
    EXPECT_EQ(f.z->DodajIzpeljanoGeslo(zapis), 0xE0000000u | uint32_t(i));
  }
}

}  // namespace
