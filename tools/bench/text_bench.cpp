// Text hot paths of a check request: building strings, formatting answers,
// UTF-8 in and out, and the engine's entity text in both directions.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/entitete.h"
#include "base/core/niz_format.h"
#include "base/core/pretvorba.h"
#include "platform/codepage.h"

namespace {

// A Slovenian paragraph of about 5,000 characters (the size of one chunk).
std::u16string Odstavek() {
  const std::u16string stavek =
      u"V\u010Deraj sva se s \u0161ofer\u017Eem pogovarjala o \u010Dudnih "
      u"\u017Eivalih, ki \u017Eivijo ob reki. ";
  std::u16string besedilo;
  while (besedilo.size() < 5000) besedilo += stavek;
  return besedilo;
}

void BM_DodajZnak(benchmark::State& stanje) {
  for (auto _ : stanje) {
    RNizA s;
    for (int i = 0; i < 5000; ++i) s.DodajZnak('a');
    benchmark::DoNotOptimize(s.podatki);
  }
  stanje.SetItemsProcessed(stanje.iterations() * 5000);
}
BENCHMARK(BM_DodajZnak);

void BM_FormatirajNizA(benchmark::State& stanje) {
  for (auto _ : stanje) {
    RNizA s;
    for (int i = 0; i < 100; ++i)
      FormatirajNizA(s, "{\"offset\":%I64u,\"length\":%d,\"message\":\"%hs\"},", nullptr,
                     uint64_t{1234} + i, 7, "Neznana napaka");
    benchmark::DoNotOptimize(s.podatki);
  }
  stanje.SetItemsProcessed(stanje.iterations() * 100);
}
BENCHMARK(BM_FormatirajNizA);

void BM_Utf8Ven(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  for (auto _ : stanje) {
    RNizA utf8 = PretvoriVUTF8(besedilo.data(), besedilo.size());
    benchmark::DoNotOptimize(utf8.podatki);
  }
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_Utf8Ven);

void BM_Utf8Noter(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  const RNizA utf8 = PretvoriVUTF8(besedilo.data(), besedilo.size());
  std::u16string izhod(besedilo.size() + 1, u'\0');
  for (auto _ : stanje) {
    const int n = plat::MultiByteToWideChar(65001, 0, utf8.podatki, static_cast<int>(utf8.dolzina),
                                            izhod.data(), static_cast<int>(izhod.size()));
    benchmark::DoNotOptimize(n);
  }
  stanje.SetBytesProcessed(stanje.iterations() * utf8.dolzina);
}
BENCHMARK(BM_Utf8Noter);

void BM_EntitetnoBesedilo(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  for (auto _ : stanje) {
    RNizA entitete;
    DodajZEntitetami(entitete, besedilo.data(), besedilo.size(), 0);
    benchmark::DoNotOptimize(entitete.podatki);
  }
  stanje.SetItemsProcessed(stanje.iterations() * besedilo.size());
}
BENCHMARK(BM_EntitetnoBesedilo);

void BM_IzEntitetnegaBesedila(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  RNizA entitete;
  DodajZEntitetami(entitete, besedilo.data(), besedilo.size(), 0);
  std::u16string izhod(besedilo.size() + 1, u'\0');
  for (auto _ : stanje) {
    const uint64_t n = PretvoriAvUZEntitetami(izhod.data(), izhod.size(), entitete.podatki,
                                              entitete.dolzina, 0);
    benchmark::DoNotOptimize(n);
  }
  stanje.SetItemsProcessed(stanje.iterations() * besedilo.size());
}
BENCHMARK(BM_IzEntitetnegaBesedila);

}  // namespace
