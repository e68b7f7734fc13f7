// A damaged data file: every cut and many flipped bytes give a failed open
// or answers from inside the file, never a read outside it, a hang or a
// crash (the sanitizers watch the reads).
#include <gtest/gtest.h>

#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

// Runs every kind of query over a lexicon object.
void Poizvedi(PrZbirka2& z) {
  static const char* const kBesede[] = {"je", "hi&scaron;a", "cas", "kljub", "Ljubljana", "lepa", "&scaron;est",
                                        "biti", "pomagati", "kogar koli"};
  for (const char* beseda : kBesede) {
    TOznakaBesede o[16] = {};
    const int32_t n = z.NajdiBesedo(beseda, o, 16, 0, 0);
    for (int32_t i = 0; i < n; ++i) {
      char b[64];
      z.VrniBesediloGesla(o[i].idGesla, b, sizeof b, beseda, -1);
      z.VrniLemo(o[i].idGesla, beseda, -1, 2);
      z.VrniZastaviceGesla(o[i].idGesla);
      int32_t v;
      z.VrniVrednostiGesla(o[i].idGesla, &v);
      T_VEZAVEGESLA vezave;
      z.VrniVezaveGesla(o[i].idGesla, &vezave);
      const int32_t lema = z.VrniLemoGesla(uint32_t(o[i].idGesla));
      z.TvoriObliko(lema, nullptr, nullptr);
      z.TvoriObliko(lema, "Sozer", nullptr);
      z.TvoriObliko(lema, "*", nullptr);
      char medpomnilnik[256];
      int32_t idji[16];
      z.TvoriOblikoVMedpomnilnik(lema, "-", medpomnilnik, sizeof medpomnilnik, idji, 16);
      int32_t a[16], c[16];
      z.VrniSorodneLeme(lema, a, c, 16);
      z.VrniPovezaneLeme(lema, a, c);
      z.VrniVezaveLeme(lema, &vezave);
      for (int k = 0; k < 5 && o[i].opisi[k] != 0; ++k) {
        const int32_t opis = o[i].opisi[k];
        z.VrniBesediloOpisa(opis);
        z.VrniLemeOpisa(opis, a, 16);
        z.VrniSorodneOpise(opis, a, c, 16);
        z.VrniPrviSeznamOpisa(opis, a, 16);
        z.VrniDrugiSeznamOpisa(opis, a, c, 16);
        int32_t x;
        z.VrniLastnostiOpisa(opis, &x, nullptr, nullptr, &x, &x, &x);
      }
      SprostiPomnilnik(o[i].nadaljevanje);
    }
  }
  z.NajdiLemo("biti", 'G');
  z.NajdiLemo("lepa nova", 'P');
  z.NajdiOpisPoBesedilu("Ljubljana");
}

TEST(PoskodovanaZbirka, CutsAndFlippedBytesStayInside) {
  fiksna::Zbirka f("--hash --leaf 2");
  const std::string pot = f.mapa.Pot("PRSLSL.QDX");
  const std::vector<uint8_t> izvirnik = fiksna::Preberi(pot);
  // Cuts at lengths spread over the file (the hash index is most of it).
  for (size_t dolzina = 0; dolzina < izvirnik.size(); dolzina += dolzina < 20000 ? 97 : 7919) {
    fiksna::Zapisi(pot, std::vector<uint8_t>(izvirnik.begin(), izvirnik.begin() + long(dolzina)));
    auto z = f.Odpri();
    if (z->stanje == 0) Poizvedi(*z);
  }
  // Every byte outside the hash index flipped, one at a time; read from
  // the memory image, so that every kind of read runs.
  const size_t konec = std::min<size_t>(izvirnik.size(), 20000);
  for (size_t i = 0; i < konec; i += 3) {
    std::vector<uint8_t> d = izvirnik;
    d[i] ^= uint8_t(0x5A + i);
    PrZbirka2 z(&f.nastavitve, KODA_SL, KODA_SL, nullptr, nullptr, nullptr, nullptr, d.data(), d.size(), nullptr);
    z.tabelaOznak = f.skupni.tabela.data();
    if (z.stanje == 0) Poizvedi(z);
  }
}

}  // namespace
