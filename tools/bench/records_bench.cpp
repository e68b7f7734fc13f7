// Per-chunk work of the text records: setting a record up again for the
// next chunk, converting a chunk to entity text, mapping its word spans back
// to UTF-16 positions and recording errors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/premik_besed.h"
#include "engine/records/pretvorbe_entitet.h"
#include "engine/lexicon/nastavitve.h"

namespace {

// One chunk of about 5,000 characters as entity text, with its words.
struct Kos {
  std::string besedilo;
  std::vector<int32_t> zacetki, dolzine;

  Kos() {
    const std::u16string stavek =
        u"V\u010Deraj sva se s \u0161ofer\u017Eem pogovarjala o \u010Dudnih "
        u"\u017Eivalih, ki \u017Eivijo ob reki. ";
    std::u16string siroko;
    while (siroko.size() < 5000) siroko += stavek;
    std::vector<char> e(siroko.size() * 8 + 1);
    const int32_t n = PretvoriUVEntitete(siroko.c_str(), e.data(), static_cast<int32_t>(e.size()), -1);
    besedilo.assign(e.data(), n);
    for (size_t i = 0; i < besedilo.size();) {
      const size_t konec = std::min(besedilo.find(' ', i), besedilo.size());
      zacetki.push_back(static_cast<int32_t>(i));
      dolzine.push_back(static_cast<int32_t>(konec - i));
      i = konec + 1;
    }
  }
};

void BM_VzpostaviZaNaslednjiKos(benchmark::State& stanje) {
  PrPodatkiBesedila p;
  p.Vzpostavi();
  for (auto _ : stanje) benchmark::DoNotOptimize(p.Vzpostavi());
}
BENCHMARK(BM_VzpostaviZaNaslednjiKos);

// A short chunk's use of a record: 12 words with two readings each.
void NapolniKratekKos(PrPodatkiBesedila& p) {
  for (int32_t i = 0; i < 12; ++i) {
    const int32_t b = p.steviloBesed;
    p.zacetekBesede[b] = i * 6;
    p.dolzinaBesede[b] = 5;
    p.prvaOznakaBesede[b] = p.steviloOznak;
    p.steviloOznakBesede[b] = 2;
    for (int32_t r = 0; r < 2; ++r) p.oznake[p.steviloOznak++] = {i + 1, 7, 1, {1, 2, 0, 0, 0}, nullptr};
    p.DodajBesedo();
  }
}

// A new checker's record (set up, one short chunk, released) beside a
// reused one's next chunk: the two should cost about the same.
void BM_NovZapisKratkegaKosa(benchmark::State& stanje) {
  for (auto _ : stanje) {
    PrPodatkiBesedila p;
    benchmark::DoNotOptimize(p.Vzpostavi());
    NapolniKratekKos(p);
  }
}
BENCHMARK(BM_NovZapisKratkegaKosa);

void BM_RabljenZapisKratkegaKosa(benchmark::State& stanje) {
  PrPodatkiBesedila p;
  p.Vzpostavi();
  for (auto _ : stanje) {
    benchmark::DoNotOptimize(p.Vzpostavi());
    NapolniKratekKos(p);
  }
}
BENCHMARK(BM_RabljenZapisKratkegaKosa);

void BM_PretvoriUVEntitete(benchmark::State& stanje) {
  const std::u16string stavek = u"V\u010Deraj sva se s \u0161ofer\u017Eem pogovarjala. ";
  std::u16string siroko;
  while (siroko.size() < 5000) siroko += stavek;
  std::vector<char> e(siroko.size() * 8 + 1);
  for (auto _ : stanje) {
    benchmark::DoNotOptimize(
        PretvoriUVEntitete(siroko.c_str(), e.data(), static_cast<int32_t>(e.size()), -1));
  }
  stanje.SetItemsProcessed(stanje.iterations() * static_cast<int64_t>(siroko.size()));
}
BENCHMARK(BM_PretvoriUVEntitete);

void BM_PretvoriBesedeIzEntitet(benchmark::State& stanje) {
  const Kos kos;
  std::vector<int32_t> z, d;
  for (auto _ : stanje) {
    z = kos.zacetki;
    d = kos.dolzine;
    benchmark::DoNotOptimize(PretvoriBesedeIzEntitet(kos.besedilo.c_str(), 1, z.data(), d.data(),
                                                     static_cast<int32_t>(z.size())));
  }
  stanje.SetItemsProcessed(stanje.iterations() * static_cast<int64_t>(kos.zacetki.size()));
}
BENCHMARK(BM_PretvoriBesedeIzEntitet);

void BM_DodajNapako(benchmark::State& stanje) {
  const Kos kos;
  PrPodatkiBesedila p;
  p.Vzpostavi();
  for (size_t i = 0; i < kos.zacetki.size(); ++i) {
    p.zacetekBesede[p.steviloBesed] = kos.zacetki[i];
    p.dolzinaBesede[p.steviloBesed] = kos.dolzine[i];
    p.DodajBesedo();
  }
  T_LTXNASTAVITVE nastavitve;
  PrNapakeBesedila napake;
  for (auto _ : stanje) {
    napake.Vzpostavi(p.steviloStavkov + 2, 10000, 100);
    for (int32_t w = 0; w < 200; ++w) {
      napake.DodajNapako(5, 3, w, 1, 1, "=&ccaron;udno", &nastavitve, kos.besedilo.c_str(), &p);
    }
  }
  stanje.SetItemsProcessed(stanje.iterations() * 200);
}
BENCHMARK(BM_DodajNapako);

}  // namespace
