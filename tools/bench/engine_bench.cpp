// The engine's paragraph path: cutting a paragraph into chunks and turning
// them into internal text, a whole check through the stand-in stages (the
// driver's own cost), and the language score.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_gonilniki.h"
#include "engine/interface/ltx_pogon.h"
#include "tests/support/najmanjsa_zbirka.h"
#include "tools/bench/odstavek.h"

namespace {

// A Slovenian paragraph of about 50,000 characters: ten chunks.
std::u16string Odstavek() { return SlovenskiOdstavek(50000); }

void BM_RazrezInPretvorba(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = besedilo.c_str();
  odstavek.konec = besedilo.size();
  RNizA kos;
  RDinTabela<T_DoLoCeNiRaZrEz> razrezi;
  for (auto _ : stanje) {
    for (uint64_t p = 0; p < odstavek.konec;) {
      const uint64_t q = odstavek.NajdiKonecKosa(p, KONEC_OB_VRSTICI);
      benchmark::DoNotOptimize(PretvoriKos(kos, razrezi, besedilo.c_str(), p, q, nullptr, 0));
      p = q;
    }
  }
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_RazrezInPretvorba);

void BM_PreveriOdstavek(benchmark::State& stanje) {
  LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0);
  RLTXPravopisnik* objekt = nullptr;
  LTXOdpriPravopisnik(&objekt, &JEZIKOVNIPAR_SLSL);
  T_LTXREZULTATI rezultati;
  rezultati.Vzpostavi();
  // Argument: the paragraph's length in characters (1,000: one web request).
  const std::u16string besedilo = SlovenskiOdstavek(static_cast<size_t>(stanje.range(0)));
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = besedilo.c_str();
  odstavek.konec = besedilo.size();
  for (auto _ : stanje) {
    rezultati.Pocisti();
    benchmark::DoNotOptimize(LTXPreveriOdstavek(objekt, &rezultati, &odstavek));
  }
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
  rezultati.Sprosti();
  LTXSprostiModul(objekt);
  LTXZakljuci();
}
BENCHMARK(BM_PreveriOdstavek)->Arg(1000)->Arg(50000);

// One chunk's record set-up as the stages do it, over reused records: clear
// both text records and the error list, then copy a small token record into
// the analysis record (as an analyser that passes tokens on does).
void BM_PripravaZapisovKosa(benchmark::State& stanje) {
  RLTXPodatkiOdstavka podatki;
  for (auto _ : stanje) {
    benchmark::DoNotOptimize(podatki.Pocisti());
    PrPodatkiBesedila& zetoni = podatki.zetoni;
    for (int32_t i = 0; i < 150; ++i) {
      zetoni.zacetekBesede[zetoni.steviloBesed] = i * 6;
      zetoni.dolzinaBesede[zetoni.steviloBesed] = 5;
      zetoni.DodajBesedo();
    }
    benchmark::DoNotOptimize(podatki.analiza.Kopiraj(zetoni, 1));
  }
}
BENCHMARK(BM_PripravaZapisovKosa);

void BM_OceniJezik(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek().substr(0, 5000);
  uint8_t ocena = 0;
  for (auto _ : stanje) benchmark::DoNotOptimize(LTXOceniJezik(besedilo.c_str(), besedilo.size(), &ocena, 0));
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_OceniJezik);

}  // namespace
