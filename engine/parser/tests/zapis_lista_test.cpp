// The leaf writer: the score each tag mark and description brings, the words
// and groups of each mode and element, the id filter, the feature word, and
// the capacity rule (nothing written past it, nothing changed on failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

// A tag of 19 letters: the given letters, '-' up to the usage mark, the mark.
std::string Oznaka(const std::string& crke, char znak) {
  std::string t = crke;
  t.resize(18, '-');
  return t + znak;
}

std::string Hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%x", v);
  return b;
}

// A sentence after a two-token one, so that the written (absolute) word
// indexes are the sentence positions + 2:
//   0 brat, 1 mam, 2 &ccaron;e, 3 dejal, 4 ni, 5 so, 6 hi&scaron;a, 7 velika
class ZapisLista : public ::testing::Test {
 protected:
  static constexpr int32_t PRVA = 2;

  void SetUp() override {
    besedilo_ = "Uvod. brat mam &ccaron;e dejal ni so hi&scaron;a velika";
    std::vector<testna::Zeton> zetoni;
    const char* besede[] = {"brat", "mam", "&ccaron;e", "dejal", "ni", "so", "hi&scaron;a", "velika"};
    for (int32_t i = 0; i < 8; ++i) zetoni.push_back(B(besede[i], {{0x10 + i, "Somei"}}));
    vhod_ = testna::Zgradi(z, besedilo_, {{{B("Uvod", {{1, "Somei"}}), L(".")}}, {zetoni}});
    ASSERT_NE(vhod_, nullptr);
    a = std::make_unique<PrAnaliza1>(&z);
    a->besedilo = besedilo_.c_str();
    a->vhod = vhod_.get();
    a->prvaBeseda = PRVA;
    a->steviloBesed = 8;
  }

  // Index of the reading of position p in the input's reading table.
  int32_t Indeks(int32_t p) const { return vhod_->prvaOznakaBesede[PRVA + p]; }
  TOznakaBesede& Branje(int32_t p) { return vhod_->oznake[Indeks(p)]; }
  void NastaviOznako(int32_t p, const std::string& t) { Branje(p).idOznake = z.Oznaka(t); }

  // A node of one element over position p (the element's reading is p's).
  T_VOZLISCE_ANALIZE Vozlisce(int32_t p, int16_t besed = 1) const {
    T_VOZLISCE_ANALIZE v = {};
    v.Enota = p;
    v.SteviloElementov = 1;
    v.SteviloBesed = besed;
    for (int32_t& b : v.Branja) b = -1;
    v.Branja[0] = Indeks(p);
    return v;
  }

  struct Izid {
    int32_t rezultat;
    std::string besedilo;
    int64_t sprememba;
  };
  Izid Zapisi(const T_VOZLISCE_ANALIZE& v, int32_t nacin, int32_t element = -1,
              const T_VOZLISCE_ANALIZE* drugo = nullptr, int32_t filter = 0,
              const T_VOZLISCE_ANALIZE* dodatno = nullptr, uint16_t* znacilke = nullptr,
              const std::string& predhodno = "") {
    char izhod[512];
    std::strcpy(izhod, predhodno.c_str());
    char* polozaj = izhod + predhodno.size();
    int64_t ocena = 0;
    const int32_t r =
        a->ZapisiOznakoBesede(&v, izhod, sizeof izhod, &polozaj, &ocena, nacin, element, drugo, filter, dodatno,
                              znacilke);
    return {r, std::string(izhod + predhodno.size(), polozaj), ocena};
  }

  testna::Zbirka z;
  std::string besedilo_;
  std::unique_ptr<PrPodatkiBesedila> vhod_;
  std::unique_ptr<PrAnaliza1> a;
};

TEST_F(ZapisLista, TagGroupScoreByLettersAndMark) {
  const struct {
    const char* crke;
    char znak;
    int32_t polozaj;
    int16_t besed;
    int32_t jezik;
    const char* predhodno;  // text written before the leaf
    int64_t sprememba;
  } primeri[] = {
      {"Sometn", '-', 6, 1, KODA_SL, "", 0},
      {"Simei---m", '-', 6, 1, KODA_SL, "", -100000},     // plural first name
      {"Smmei---d", '-', 6, 1, KODA_SL, "", -1000000},    // dual surname
      {"Sozei---m", '-', 6, 1, KODA_SL, "", 0},
      {"Dperd", '-', 6, 1, KODA_SL, "", -1000},
      {"Simei---m", 'Y', 6, 1, KODA_SL, "", -200000},     // letters and mark add up
      {"Sometn", 'i', 6, 1, KODA_SL, "", -20000000},
      {"Sometn", 'i', 0, 1, KODA_SL, "", -370000000},     // "brat"
      {"Sometn", 'i', 0, 1, KODA_DE, "", -20000000},
      {"Sometn", 'k', 6, 1, KODA_SL, "", -100000000},
      {"Sometn", 'k', 6, 1, KODA_DE, "", -1000000000},
      {"Sometn", 'g', 6, 1, KODA_SL, "", -110000000},
      {"Sometn", 'g', 6, 1, KODA_SL, "(-STVgab:{3}", -10500000},
      {"Pgoste", 'g', 6, 1, KODA_SL, "", -60000000},
      {"Rsn", 'g', 6, 1, KODA_SL, "", -10500000},
      {"Sometn", 'h', 6, 1, KODA_SL, "", -10001000},
      {"Sometn", 'j', 6, 1, KODA_SL, "", -10000000},
      {"Sometn", 'l', 6, 1, KODA_SL, "", -10000000},
      {"Sometn", 'Z', 6, 1, KODA_SL, "", -10000000},
      {"Sometn", 'w', 6, 1, KODA_SL, "", -10010100},
      {"Sometn", 'm', 6, 1, KODA_SL, "", -9850000},
      {"Gp-s1e", 'm', 1, 1, KODA_SL, "", -99850000},      // "mam"
      {"Gp-s1e", 'm', 1, 1, KODA_DE, "", -9850000},
      {"Vd", 'n', 2, 1, KODA_SL, "", -260000000},         // "&ccaron;e"
      {"Gvpt3m", 'n', 4, 2, KODA_SL, "", -1010000000},    // "ni so" as one form
      {"Gvpt3m", 'n', 4, 1, KODA_SL, "", -10000000},
      {"Sometn", 'n', 4, 2, KODA_SL, "", -10000000},
      {"Gvpt3m", 'n', 4, 2, KODA_DE, "", -10000000},
      {"Gp-d-em", 'O', 6, 1, KODA_SL, "", -20000000},
      {"Gp-d-em", 'O', 3, 1, KODA_SL, "", -2000000000},   // "dejal"
      {"Gp-d-em", 'O', 3, 1, KODA_DE, "", -20000000},
      {"Sometn", 'Y', 6, 1, KODA_SL, "", -100000},
      {"Sometn", 'y', 6, 1, KODA_SL, "", -1000000000},
      {"Vdedn", 'v', 6, 1, KODA_SL, "", -50000000},
      {"Vdedd", 'v', 6, 1, KODA_SL, "", 0},
      {"Sometn", 'I', 6, 1, KODA_SL, "", -100000},
  };
  for (const auto& p : primeri) {
    const std::string t = Oznaka(p.crke, p.znak);
    NastaviOznako(p.polozaj, t);
    a->kodaJezika = p.jezik;
    const Izid iz = Zapisi(Vozlisce(p.polozaj, p.besed), 1, -1, nullptr, 0, nullptr, nullptr, p.predhodno);
    ASSERT_EQ(iz.rezultat, 0) << t;
    EXPECT_EQ(iz.sprememba, p.sprememba) << t << " at " << p.polozaj << " language " << p.jezik;
    // Mode 2 of a one-element node writes and scores the same.
    const Izid iz2 = Zapisi(Vozlisce(p.polozaj, p.besed), 2, -1, nullptr, 0, nullptr, nullptr, p.predhodno);
    EXPECT_EQ(iz2.besedilo, iz.besedilo) << t;
    EXPECT_EQ(iz2.sprememba, iz.sprememba) << t;
  }
}

TEST_F(ZapisLista, WordGroupOnlyScoreByTag) {
  const struct {
    const char* crke;
    char znak;
    int32_t polozaj;
    int16_t besed;
    int32_t jezik;
    int64_t sprememba;
  } primeri[] = {
      {"Zs--d-d", '-', 6, 1, KODA_SL, 1000},
      {"Zs--d-n", '-', 6, 1, KODA_SL, 0},
      {"Sometn", 'g', 6, 1, KODA_SL, -10000000},
      {"Sometn", 'i', 6, 1, KODA_SL, -10000000},
      {"Sometn", 'm', 6, 1, KODA_SL, -10000000},
      {"Sometn", 'n', 6, 1, KODA_SL, 0},
      {"Sometn", 'y', 6, 1, KODA_SL, 0},
      {"Gvpt3m", 'n', 4, 2, KODA_SL, -1000000000},
      {"Gvpt3m", 'n', 4, 2, KODA_DE, 0},
  };
  for (const auto& p : primeri) {
    const std::string t = Oznaka(p.crke, p.znak);
    NastaviOznako(p.polozaj, t);
    a->kodaJezika = p.jezik;
    const Izid iz = Zapisi(Vozlisce(p.polozaj, p.besed), 0);
    ASSERT_EQ(iz.rezultat, 0) << t;
    EXPECT_EQ(iz.besedilo[0], '[') << t;
    EXPECT_EQ(iz.sprememba, p.sprememba) << t;
  }
}

TEST_F(ZapisLista, LemmaWeightMatcherValueAndFirstDescription) {
  // Listed three times in a row: 400,000, which times 200,000 is far past
  // 32 bits.
  a->utezeneLeme.stevilo = 3;
  for (int32_t i = 0; i < 3; ++i) {
    a->utezeneLeme.idLeme[i] = 0x16;
    a->utezeneLeme.utez[i] = 1;
  }
  z.opisi[0x40] = {"", 0x4 | 0x8, '-', 0, {}};
  NastaviOznako(6, "Sometn");
  T_VOZLISCE_ANALIZE v = Vozlisce(6);
  v.VrednostIskanja = 7;
  EXPECT_EQ(Zapisi(v, 1).sprememba, -80000000000 + 7);
  EXPECT_EQ(Zapisi(v, 0).sprememba, -80000000000 + 7);
  a->kodaJezika = KODA_DE;
  EXPECT_EQ(Zapisi(v, 0).sprememba, -80000000000);  // the matcher value counts in Slovenian only
  a->kodaJezika = KODA_SL;
  Branje(6).opisi[0] = 0x40;
  EXPECT_EQ(Zapisi(v, 0).sprememba, -80000000000 + 7 - 11000000);
  EXPECT_EQ(Zapisi(v, 1).sprememba, -80000000000 + 7 - 10900000);

  // Without a state nothing is scored; a score at the bottom stays there.
  char izhod[64] = "";
  char* polozaj = izhod;
  EXPECT_EQ(a->ZapisiOznakoBesede(&v, izhod, 64, &polozaj, nullptr, 1, -1, nullptr, 0, nullptr, nullptr), 0);
  polozaj = izhod;
  int64_t ocena = INT64_MIN + 5;
  EXPECT_EQ(a->ZapisiOznakoBesede(&v, izhod, 64, &polozaj, &ocena, 1, -1, nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(ocena, INT64_MIN);
}

TEST_F(ZapisLista, ModesElementsAndSpans) {
  // Elements: a literal over "ni", a reading of "so" covering two words,
  // a reading of "velika".
  Branje(5).idGesla = 0x2a;
  Branje(5).steviloBesed = 2;
  Branje(5).opisi[0] = 0x31;
  NastaviOznako(5, "Gvpt3m");
  Branje(7).idGesla = 0x2b;
  NastaviOznako(7, "Ppnzei");
  T_VOZLISCE_ANALIZE v = {};
  v.Enota = 4;
  v.SteviloElementov = 3;
  v.SteviloBesed = 4;
  v.Branja[0] = -1;
  v.Branja[1] = Indeks(5);
  v.Branja[2] = Indeks(7);
  T_VOZLISCE_ANALIZE drugo = Vozlisce(1), dodatno = Vozlisce(0);
  const std::string so = "{2a;31}[7,8]<" + Hex(z.Oznaka("Gvpt3m")) + ">";
  const std::string velika = "<" + Hex(z.Oznaka("Ppnzei")) + ">";

  const struct {
    int32_t nacin;
    int32_t element;
    const T_VOZLISCE_ANALIZE* drugo;
    const T_VOZLISCE_ANALIZE* dodatno;
    std::string pricakovano;
  } primeri[] = {
      {0, -1, nullptr, nullptr, "[6,7,8,9]"},
      {1, -1, nullptr, nullptr, "[6,7,8,9]"},  // the first element is a literal
      {2, -1, nullptr, nullptr, "{2b;}[6,7,8,9]" + velika},
      {1, 0, nullptr, nullptr, "[6]"},
      {1, 1, nullptr, nullptr, so},
      {2, 1, nullptr, nullptr, so},
      {0, 1, nullptr, nullptr, "[7,8]"},
      {1, 2, nullptr, nullptr, "{2b;}[9]" + velika},
      {0, -1, &drugo, nullptr, "[3,4,5,6,7,8,9]"},
      {0, -1, nullptr, &dodatno, "[6,7,8,9,2]"},
      {1, 1, nullptr, &dodatno, "{2a;31}[7,8,2]<" + Hex(z.Oznaka("Gvpt3m")) + ">"},
      {0, 2, &drugo, nullptr, "[3,4,5,6,7,8,9]"},
  };
  for (const auto& p : primeri) {
    const Izid iz = Zapisi(v, p.nacin, p.element, p.drugo, 0, p.dodatno);
    EXPECT_EQ(iz.rezultat, 0) << p.pricakovano;
    EXPECT_EQ(iz.besedilo, p.pricakovano) << p.nacin << " " << p.element;
  }
}

TEST_F(ZapisLista, RefusesNodesThatDoNotDescribeTheText) {
  T_VOZLISCE_ANALIZE v = Vozlisce(6, 2);
  EXPECT_EQ(Zapisi(v, 3).rezultat, -1);
  EXPECT_EQ(Zapisi(v, -1).rezultat, -1);
  EXPECT_EQ(Zapisi(v, 1, 1).rezultat, -1);   // one element only
  EXPECT_EQ(Zapisi(v, 1, -2).rezultat, -1);
  EXPECT_EQ(Zapisi(v, 1, -1, nullptr, 4).rezultat, -1);
  T_VOZLISCE_ANALIZE drugo = Vozlisce(7);
  EXPECT_EQ(Zapisi(Vozlisce(6), 0, -1, &drugo).rezultat, -1);  // the span would run backwards
  T_VOZLISCE_ANALIZE slabo = v;
  slabo.SteviloElementov = 0;
  EXPECT_EQ(Zapisi(slabo, 0).rezultat, -1);
  slabo.SteviloElementov = 6;
  EXPECT_EQ(Zapisi(slabo, 0).rezultat, -1);
  slabo = v;
  slabo.SteviloBesed = 0;
  EXPECT_EQ(Zapisi(slabo, 0).rezultat, -1);
  slabo = Vozlisce(7, 2);  // one word past the input's last
  EXPECT_EQ(Zapisi(slabo, 0).rezultat, -1);
  slabo = Vozlisce(0);
  slabo.Enota = -PRVA - 1;  // before the input's first word
  EXPECT_EQ(Zapisi(slabo, 0).rezultat, -1);
  slabo.Enota = INT32_MAX;
  EXPECT_EQ(Zapisi(slabo, 0).rezultat, -1);
  EXPECT_EQ(Zapisi(Vozlisce(0), 0, -1, nullptr, 0, &slabo).rezultat, -1);
  // An element whose reading covers far more words than exist.
  Branje(6).steviloBesed = INT32_MAX;
  EXPECT_EQ(Zapisi(Vozlisce(6), 0, 0).rezultat, -1);

  // A reading index outside the input's readings is no reading.
  slabo = Vozlisce(6);
  slabo.Branja[0] = vhod_->steviloOznak;
  EXPECT_EQ(Zapisi(slabo, 1).besedilo, "[8]");
  slabo.Branja[0] = -7;
  EXPECT_EQ(Zapisi(slabo, 1).besedilo, "[8]");

  // A position outside the buffer that the capacity describes.
  char blok[48] = "";
  char* izhod = blok + 4;
  char* polozaj = izhod + 32;
  EXPECT_EQ(a->ZapisiOznakoBesede(&v, izhod, 32, &polozaj, nullptr, 0, -1, nullptr, 0, nullptr, nullptr), -1);
  polozaj = blok;
  EXPECT_EQ(a->ZapisiOznakoBesede(&v, izhod, 32, &polozaj, nullptr, 0, -1, nullptr, 0, nullptr, nullptr), -1);
  EXPECT_EQ(polozaj, blok);
  polozaj = izhod;
  EXPECT_EQ(a->ZapisiOznakoBesede(nullptr, izhod, 32, &polozaj, nullptr, 0, -1, nullptr, 0, nullptr, nullptr), -1);
  EXPECT_EQ(a->ZapisiOznakoBesede(&v, izhod, 0, &polozaj, nullptr, 0, -1, nullptr, 0, nullptr, nullptr), -1);
}

TEST_F(ZapisLista, IdFilterKeepsDescriptionsByClass) {
  const struct {
    int32_t id;
    char razred;
    int32_t lastnosti;
  } opisi[] = {{0x11, 'x', 0}, {0x12, 'y', 0x8}, {0x13, 'q', 0x4}, {0x14, 'X', 0}, {0x15, '-', 0}};
  TOznakaBesede& b = Branje(6);
  for (int32_t i = 0; i < 5; ++i) {
    z.opisi[opisi[i].id] = {"", opisi[i].lastnosti, opisi[i].razred, 0, {}};
    b.opisi[i] = opisi[i].id;
  }
  int32_t nadaljevanje[] = {0x16, 0};  // a sixth id, of no class
  b.nadaljevanje = nadaljevanje;
  b.idGesla = 0x1f;
  NastaviOznako(6, "Sometn");
  const std::string oznaka = "<" + Hex(z.Oznaka("Sometn")) + ">";
  const struct {
    int32_t filter;
    const char* idji;
    int64_t sprememba;  // from the first id written
  } primeri[] = {
      {0, "11,12,13,14,15,16", 0},
      {1, "11,14", 0},
      {2, "12", -900000},
      {3, "13", -10000000},
  };
  for (const auto& p : primeri) {
    const Izid iz = Zapisi(Vozlisce(6), 1, -1, nullptr, p.filter);
    EXPECT_EQ(iz.besedilo, std::string("{1f;") + p.idji + "}[8]" + oznaka) << p.filter;
    EXPECT_EQ(iz.sprememba, p.sprememba) << p.filter;
  }
  b.nadaljevanje = nullptr;
  for (int32_t& id : b.opisi) id = 0x15;
  EXPECT_EQ(Zapisi(Vozlisce(6), 1, -1, nullptr, 1).besedilo, "{1f;}[8]" + oznaka);  // every id filtered out
}

TEST_F(ZapisLista, FirstDescriptionSetsFeatureBitsAndPenalties) {
  const struct {
    int32_t lastnosti;
    int32_t povezan;
    int32_t posebni;   // special id 73 (0: the lexicon lists none)
    int32_t posebni86;
    const char* crke;
    int16_t vezava;
    uint16_t znacilke;
    int64_t sprememba;
  } primeri[] = {
      {0x10000, 0, 0, 0, "Sometn", 0, 0x001, 0},
      {0x20000, 0, 0, 0, "Sometn", 0, 0x002, 0},
      {0x800000, 0, 0, 0, "Sometn", 0, 0x100, 0},
      {0x10, 0, 0, 0, "Sometn", 0, 0, 0},
      {0x8000, 0, 0, 0, "Sometn", 0, 0, 0},
      {0x10 | 0x8000, 0, 0, 0, "Sometn", 0, 0x200, 0},
      {0, 55, 55, 0, "Sometn", 0, 0x004, 0},
      {0, 55, 0, 55, "Sometn", 0, 0x004, 0},
      {0, 55, 56, 0, "Sometn", 0, 0, 0},
      {0, 0, 0, 0, "Sometn", 0, 0, 0},    // no association, no special id: no match
      {0, 0, 0, 55, "Sometn", 0, 0, 0},
      {0x4, 0, 0, 0, "Sometn", 1, 0, -10000000},
      {0x4, 0, 0, 0, "Vd", 1, 0, -800000000},
      {0x4, 0, 0, 0, "Vd", 0, 0, -10000000},
      {0x8, 0, 0, 0, "Sometn", 0, 0, -900000},
      {0x4 | 0x8 | 0x10000, 0, 0, 0, "Sometn", 0, 0x001, -10900000},
  };
  Branje(6).opisi[0] = 0x50;
  Branje(6).opisi[1] = 0x51;  // a second id adds nothing
  z.opisi[0x51] = {"", 0x4 | 0x8 | 0x10000 | 0x20000, '-', 55, {}};
  for (const auto& p : primeri) {
    z.opisi[0x50] = {"", p.lastnosti, '-', p.povezan, {}};
    z.posebniIdji[73] = p.posebni;
    z.posebniIdji[86] = p.posebni86;
    NastaviOznako(6, p.crke);
    T_VOZLISCE_ANALIZE v = Vozlisce(6);
    v.NajdenaVezava = p.vezava;
    uint16_t znacilke = 0x8000;  // bits already set stay
    const Izid iz = Zapisi(v, 1, -1, nullptr, 0, nullptr, &znacilke);
    ASSERT_EQ(iz.rezultat, 0);
    EXPECT_EQ(znacilke, 0x8000 | p.znacilke) << std::hex << p.lastnosti << " " << std::dec << p.povezan;
    EXPECT_EQ(iz.sprememba, p.sprememba) << std::hex << p.lastnosti;
  }
}

TEST_F(ZapisLista, CapacityBoundsEveryWriteAndFailureChangesNothing) {
  z.opisi[0x50] = {"", 0x8 | 0x10000, '-', 0, {}};
  Branje(5).idGesla = 0x2a;
  Branje(5).opisi[0] = 0x50;
  Branje(5).steviloBesed = 2;
  NastaviOznako(5, Oznaka("Gvpt3m", 'Y'));
  T_VOZLISCE_ANALIZE v = Vozlisce(5, 2);
  T_VOZLISCE_ANALIZE dodatno = Vozlisce(0);
  const std::string polno = Zapisi(v, 1, -1, nullptr, 0, &dodatno).besedilo;
  ASSERT_EQ(polno, "{2a;50}[7,8,2]<" + Hex(z.Oznaka(Oznaka("Gvpt3m", 'Y'))) + ">");

  constexpr int32_t kZacetek = 2;  // the leaf follows "ab"
  int32_t najmanj = -1;
  for (int32_t k = 1; k < 64; ++k) {
    char izhod[80];
    std::memset(izhod, 'Z', sizeof izhod);
    std::memcpy(izhod, "ab", 3);
    char* polozaj = izhod + kZacetek;
    int64_t ocena = 5;
    uint16_t znacilke = 0;
    const int32_t r = a->ZapisiOznakoBesede(&v, izhod, k, &polozaj, &ocena, 1, -1, nullptr, 0, &dodatno, &znacilke);
    for (int32_t i = std::max(k, 3); i < 80; ++i) ASSERT_EQ(izhod[i], 'Z') << "capacity " << k << " byte " << i;
    if (r == 0) {
      if (najmanj < 0) najmanj = k;
      EXPECT_EQ(std::string(izhod + kZacetek, polozaj), polno);
      EXPECT_EQ(*polozaj, 0);
      EXPECT_EQ(ocena, 5 - 900000 - 100000);
      EXPECT_EQ(znacilke, 1);
    } else {
      EXPECT_EQ(r, -1);
      EXPECT_LT(najmanj, 0) << "capacity " << k << " failed after " << najmanj << " fitted";
      EXPECT_EQ(polozaj, izhod + kZacetek);
      EXPECT_STREQ(izhod, "ab");
      EXPECT_EQ(ocena, 5);
      EXPECT_EQ(znacilke, 0);
    }
  }
  // Numbers need ten characters and one stays free: the tag id, written
  // last, needs eleven from where it starts; the closing '>' and the NUL
  // need two after it.
  const int32_t dolzina = kZacetek + static_cast<int32_t>(polno.size());
  const int32_t idOznake = static_cast<int32_t>(Hex(z.Oznaka(Oznaka("Gvpt3m", 'Y'))).size());
  EXPECT_EQ(najmanj, std::max(dolzina - 1 - idOznake + 11, dolzina + 1));

  // The smallest leaf, "[8]", needs twelve characters.
  const T_VOZLISCE_ANALIZE beseda = Vozlisce(6);
  for (int32_t k : {11, 12}) {
    char izhod[16] = "";
    char* polozaj = izhod;
    EXPECT_EQ(a->ZapisiOznakoBesede(&beseda, izhod, k, &polozaj, nullptr, 0, -1, nullptr, 0, nullptr, nullptr),
              k == 12 ? 0 : -1);
  }
}

}  // namespace
