// Fuzzing the lexicon's reader: the input is taken as a pair's lexicon data
// file. It is written to a scratch folder and loaded like a pair's shared
// data (check record, section layout, header, tag table, whole-file image),
// then a lexicon object over the image runs every kind of query on words,
// entries, lemmas and descriptions that the file itself leads to. Any read
// outside the data, hang, unbounded recursion or sanitizer report is a
// finding. A changed byte fails the file's check record, so for half of the
// inputs (by the second byte) the record is written anew first: those reach
// the layout checks and the queries, the others the record's check.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/core/kopica.h"
#include "base/core/sinhronizator.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/koncnice.h"
#include "engine/lexicon/pogoste_besede.h"
#include "engine/lexicon/zbirka2.h"

namespace {

struct Okolje {
  std::string mapa;
  std::u16string mapaU;
  T_LTXNASTAVITVE nastavitve;
  T_LTXNASTAVITVE varianta;  // the same with the caron-variant passes
  std::vector<char> tabela = std::vector<char>(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK);
  RNevarenOdsek zaklep{0};
  std::vector<TOznakaBesede> branja = std::vector<TOznakaBesede>(STEVILO_POGOSTIH_BRANJ);
  uint64_t prvi[STEVILO_POGOSTIH] = {};
  uint64_t stevila[STEVILO_POGOSTIH] = {};

  Okolje() {
    char vzorec[] = "/tmp/fuzz_lexicon-XXXXXX";
    if (mkdtemp(vzorec) == nullptr) std::abort();
    mapa = vzorec;
    mapaU.assign(mapa.begin(), mapa.end());
    mapaU += u'/';
    nastavitve.potZbirke = mapaU.c_str();
    nastavitve.slovarVPomnilniku = 1;
    varianta = nastavitve;
    varianta.iskanjeVariant = 1;
  }
};

Okolje& VrniOkolje() {
  static Okolje okolje;
  return okolje;
}

void Poizvedi(PrZbirka2& z) {
  static const char* const kBesede[] = {"je", "hi&scaron;a", "cas", "na", "Novo", "mesto", "a", "3D",
                                        "&amp;", "kdor koli", "ccsszz"};
  int32_t a[64], c[64];
  for (const char* beseda : kBesede) {
    TOznakaBesede o[32] = {};
    const int32_t n = z.NajdiBesedo(beseda, o, 32, 0, 1);
    for (int32_t i = 0; i < n; ++i) {
      char b[128];
      z.VrniBesediloGesla(o[i].idGesla, b, sizeof b, beseda, -1);
      z.VrniLemo(o[i].idGesla, beseda, -1, 1);
      z.VrniZastaviceGesla(o[i].idGesla);
      z.VrniDodatneZastaviceGesla(o[i].idGesla);
      z.VrniVrednostiGesla(o[i].idGesla, a);
      T_VEZAVEGESLA vezave;
      z.VrniVezaveGesla(o[i].idGesla, &vezave);
      const int32_t lema = z.VrniLemoGesla(uint32_t(o[i].idGesla));
      z.TvoriObliko(lema, nullptr, nullptr);
      z.TvoriObliko(lema, z.VrniOznako(o[i].idOznake), c);
      z.TvoriObliko(lema, "*", c);
      char medpomnilnik[512];
      z.TvoriOblikoVMedpomnilnik(lema, "-", medpomnilnik, sizeof medpomnilnik, c, 64);
      z.VrniSorodneLeme(lema, a, c, 64);
      z.VrniPovezaneLeme(lema, a, c);
      z.VrniPareLeme(lema, a, nullptr, a, c);
      z.VrniVezaveLeme(lema, &vezave);
      for (int k = 0; k < 5 && o[i].opisi[k] != 0; ++k) {
        const int32_t opis = o[i].opisi[k];
        z.VrniBesediloOpisa(opis);
        z.VrniLemeOpisa(opis, a, 64);
        z.VrniSorodneOpise(opis, a, c, 64);
        z.VrniPrviSeznamOpisa(opis, a, 64);
        z.VrniDrugiSeznamOpisa(opis, a, c, 64);
        z.VrniLastnostiOpisa(opis, a, nullptr, nullptr, a, a, a);
        z.NajdiOpisPoBesedilu(z.VrniBesediloOpisa(opis));
      }
    }
    for (int32_t i = 0; i < n; ++i) SprostiPomnilnik(o[i].nadaljevanje);
  }
  z.NajdiLemo("biti", 'G');
  z.NajdiLemo("hi&scaron;a", 'S');
  z.NajdiOpisPoBesedilu("Ljubljana");
  for (int32_t i = 0; i < 89; ++i) z.VrniPosebniId(i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Okolje& o = VrniOkolje();
  const std::string pot = o.mapa + "/PRSLSL.QDX";
  std::vector<uint8_t> datoteka(data, data + size);
  if (size >= zbirka::VELIKOST_GLAVE && size <= UINT32_MAX && data[1] % 2 == 0) {
    zbirka::ZapisiPreveritev(datoteka.data(), datoteka.size());
  }
  FILE* f = std::fopen(pot.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(datoteka.data(), 1, datoteka.size(), f);
  std::fclose(f);
  uint8_t* slika = nullptr;
  uint64_t velikost = 0;
  int32_t stanje = 0;
  const int32_t r = PrZbirka2::NaloziSkupnePodatke(&o.nastavitve, KODA_SL, KODA_SL, o.tabela.data(), &o.zaklep,
                                                   nullptr, nullptr, nullptr, &stanje, VrniPogosteBesede(KODA_SL),
                                                   o.prvi, o.stevila, o.branja.data(), &slika, &velikost,
                                                   VrniTabeloKoncnic(KODA_SL));
  if (r == 0) {
    // The ending table's tags are not interned: they come from the program,
    // not the file, and cost most of a run.
    PrZbirka2 z(data[0] % 2 == 0 ? &o.nastavitve : &o.varianta, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL),
                o.prvi, o.stevila, o.branja.data(), slika, velikost, nullptr);
    z.tabelaOznak = o.tabela.data();
    z.zaklepOznak = &o.zaklep;
    if (z.stanje == 0) {
      Poizvedi(z);
      TOznakaBesede p[16];
      for (int32_t i = z.NajdiPogostoBesedo("je", p, 16); i > 0; --i) SprostiPomnilnik(p[i - 1].nadaljevanje);
    }
  }
  PrZbirka0::SprostiPogosteBesede(o.branja.data());
  SprostiPomnilnik(slika);
  return 0;
}
