// The pair's loader fills both dictionaries: the shared one from the data
// file's section when it has one, else from its files; the user's always
// from its files.
#include <gtest/gtest.h>

#include "engine/lexicon/tests/fiksna_zbirka.h"
#include "engine/lexicon/uporabniski_slovar.h"

namespace {

int32_t Nalozi(fiksna::Zbirka& f, fiksna::Skupni& s, PrUporabniskiSlovar& skupni, PrUporabniskiSlovar& uporabniski) {
  return PrZbirka2::NaloziSkupnePodatke(&f.nastavitve, KODA_SL, KODA_SL, s.tabela.data(), &s.zaklep, &skupni,
                                        &uporabniski, nullptr, &s.stanjeNalaganja, VrniPogosteBesede(KODA_SL), s.prvi,
                                        s.stevila, s.branja.data(), &s.slika, &s.velikostSlike,
                                        VrniTabeloKoncnic(KODA_SL));
}

TEST(NalaganjeSlovarjev, FromFilesThenFromTheDataFilesSection) {
  fiksna::Zbirka f("", true);  // the lexicon object reads an image, not the file
  f.nastavitve.potSlovarja = f.pot.c_str();
  f.mapa.Zapisi("PRSLSLST.TXT", "abc#x\n");
  f.mapa.Zapisi("PRSLSLGE.TXT", "biti+G*:je\n");
  f.mapa.Zapisi("PRSLSLST.DIC", "moj#y\n");
  fiksna::Skupni s;
  PrUporabniskiSlovar skupni, uporabniski;
  ASSERT_EQ(Nalozi(f, s, skupni, uporabniski), 0);
  EXPECT_EQ(skupni.stanje, 0);
  EXPECT_STREQ(skupni.NajdiVnosST("abc"), "x");
  ASSERT_EQ(skupni.tabelaGE.stevilo, 1);
  EXPECT_NE(skupni.tabelaGE.v[0].idGesla, 0);  // resolved through the loading lexicon
  EXPECT_EQ(uporabniski.nacin, 2);
  EXPECT_STREQ(uporabniski.NajdiVnosST("moj"), "y");

  // The shared dictionary goes into the data file; the files change.
  f.z->skupniSlovar = &skupni;
  ASSERT_EQ(f.z->ZapisiZbirko(2), 0);
  f.mapa.Zapisi("PRSLSLST.TXT", "abc#z\n");
  fiksna::Skupni s2;
  PrUporabniskiSlovar skupni2, uporabniski2;
  ASSERT_EQ(Nalozi(f, s2, skupni2, uporabniski2), 0);
  EXPECT_STREQ(skupni2.NajdiVnosST("abc"), "x");  // from the section
  EXPECT_EQ(skupni2.tabelaST.kapaciteta, 2);      // the section's count + 1
  EXPECT_STREQ(uporabniski2.NajdiVnosST("moj"), "y");
}

}  // namespace
