// Writing a lexicon data file, read back with the lexicon's own readers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/io/fiz_datoteka.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"
#include "engine/lexicon/uporabniski_slovar.h"

namespace {

using fiksna::Zbirka;

uint32_t U32(const std::vector<uint8_t>& d, uint32_t p) { return zbirka::Beri32(d.data() + p); }

// The dictionary section of a written file read back into a dictionary.
int32_t PreberiSlovar(const std::string& pot, uint32_t odmik, PrUporabniskiSlovar* s) {
  const std::u16string u(pot.begin(), pot.end());
  RFizDatoteka d(u.c_str(), DATOTEKA_BRANJE);
  if (d.Premakni(odmik, IZHODISCE_ZACETEK) != odmik) return -100;
  return s->PreberiIzZbirke(&d, 1);
}

TEST(ZapisiZbirko, NewFileWithTagTableAndDictionary) {
  Zbirka f;
  f.mapa.Zapisi("PRSLSLST.TXT", "abc#x\n");
  f.mapa.Zapisi("PRSLSLGE.TXT", "biti+G*:je\n");
  PrUporabniskiSlovar slovar;
  ASSERT_EQ(slovar.Nalozi(&f.nastavitve, KODA_SL, KODA_SL, f.z.get(), 1), 0);
  f.z->skupniSlovar = &slovar;
  ASSERT_EQ(f.z->ZapisiZbirko(0), 0);
  const std::vector<uint8_t> d = fiksna::Preberi(f.mapa.Pot("PRSLSL1.QDX"));
  ASSERT_GT(d.size(), 192u);
  EXPECT_EQ(U32(d, zbirka::ODMIK_CAROVNIJE), zbirka::CAROVNIJA);
  EXPECT_EQ(U32(d, zbirka::ODMIK_RAZLICICE), zbirka::RAZLICICA);
  EXPECT_GT(U32(d, zbirka::ODMIK_DNEVA), 2460000u);
  EXPECT_EQ(U32(d, 148), 188u);
  const uint32_t slovarOdmik = U32(d, 152);
  EXPECT_NE(slovarOdmik, 0u);
  for (uint32_t p = 156; p < 188; p += 4) EXPECT_EQ(U32(d, p), 0u) << p;
  // The tag table descrambles to the pair's table.
  const uint32_t n = U32(d, 188);
  ASSERT_EQ(n % 20, 1u);
  std::vector<uint8_t> blok(d.begin() + 192, d.begin() + 192 + n);
  zbirka::PremesajOznake(blok.data(), blok.size());
  EXPECT_EQ(std::memcmp(blok.data(), f.skupni.tabela.data(), n), 0);
  EXPECT_EQ(blok[n - 1], 0);
  EXPECT_EQ(f.skupni.tabela[n - 1], 0);
  // The dictionary reads back equal.
  PrUporabniskiSlovar prebran;
  ASSERT_EQ(PreberiSlovar(f.mapa.Pot("PRSLSL1.QDX"), slovarOdmik, &prebran), 0);
  EXPECT_STREQ(prebran.NajdiVnosST("abc"), "x");
  int32_t e = 0, t = 0;
  ASSERT_EQ(f.z->NajdiGesloPoVzorcu("biti+G*", &e, &t), 0);
  EXPECT_STREQ(prebran.NajdiVnosGE(e, 0), "je");
  // As a lexicon the file is incomplete.
  ZacasnaMapa druga;
  fiksna::Zapisi(druga.Pot("PRSLSL.QDX"), d);
  const std::u16string potDruge = druga.PotU("");
  T_LTXNASTAVITVE nastavitve;
  nastavitve.potZbirke = potDruge.c_str();
  {
    PrZbirka2 z(&nastavitve, KODA_SL, KODA_SL, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(z.stanje, PrZbirka2::MANJKA_ODSEK);
    // Mode 2 appends the dictionary to the pair's file.
    z.skupniSlovar = &slovar;
    ASSERT_EQ(z.ZapisiZbirko(2), 0);
  }
  const std::vector<uint8_t> d2 = fiksna::Preberi(druga.Pot("PRSLSL.QDX"));
  ASSERT_EQ(U32(d2, 152), d.size());
  PrUporabniskiSlovar dodan;
  ASSERT_EQ(PreberiSlovar(druga.Pot("PRSLSL.QDX"), uint32_t(d.size()), &dodan), 0);
  EXPECT_STREQ(dodan.NajdiVnosST("abc"), "x");
}

TEST(ZapisiZbirko, ModesAndFailures) {
  Zbirka f;
  // Without a dictionary only the tag table's offset is set.
  ASSERT_EQ(f.z->ZapisiZbirko(0), 0);
  std::vector<uint8_t> d = fiksna::Preberi(f.mapa.Pot("PRSLSL1.QDX"));
  EXPECT_EQ(U32(d, 148), 188u);
  EXPECT_EQ(U32(d, 152), 0u);
  // Two tags: two entries and the final 0.
  std::vector<char> tabela(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK, 0);
  std::memcpy(tabela.data(), "Somei--------------\0Gp-----------------", 40);
  f.z->tabelaOznak = tabela.data();
  ASSERT_EQ(f.z->ZapisiZbirko(0), 0);
  d = fiksna::Preberi(f.mapa.Pot("PRSLSL1.QDX"));
  EXPECT_EQ(U32(d, 188), 41u);
  // The pair's own file (modes 1 and others) cannot be replaced while a
  // lexicon object holds it open.
  EXPECT_EQ(f.z->ZapisiZbirko(1), -9);
  EXPECT_EQ(f.z->ZapisiZbirko(7), -9);
  // Mode 2 on a missing file creates nothing.
  ZacasnaMapa prazna;
  const std::u16string pot = prazna.PotU("");
  T_LTXNASTAVITVE nastavitve;
  nastavitve.potZbirke = pot.c_str();
  f.z->nastavitve = &nastavitve;
  EXPECT_EQ(f.z->ZapisiZbirko(2), -10);
  EXPECT_FALSE(prazna.Obstaja("PRSLSL.QDX"));
}

}  // namespace
