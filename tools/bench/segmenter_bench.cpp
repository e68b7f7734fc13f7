// Segmenter speed over a real corpus: tokens and sentences per second and
// heap allocations per paragraph. The corpus is a UTF-8 file with one
// paragraph per line (TAVRIN_KORPUS, default the shared LibreOffice help
// corpus); each line is turned into the engine's entity text once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "tests/support/besedilo_utf8.h"

// Every heap allocation of the process is counted (the private heap and
// operator new both end in malloc). Under AddressSanitizer, which owns
// malloc, nothing is counted.
#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_STEJ_ALOKACIJE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_STEJ_ALOKACIJE 0
#endif
#endif
#ifndef TAVRIN_STEJ_ALOKACIJE
#define TAVRIN_STEJ_ALOKACIJE 1
#endif

static uint64_t alokacij = 0;
#if TAVRIN_STEJ_ALOKACIJE
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* malloc(size_t n) {
  ++alokacij;
  return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t m) {
  ++alokacij;
  return __libc_calloc(n, m);
}
extern "C" void* realloc(void* p, size_t n) {
  ++alokacij;
  return __libc_realloc(p, n);
}
#endif

namespace {

const std::vector<std::string>& Odstavki() {
  static const std::vector<std::string> odstavki = [] {
    std::vector<std::string> v;
    const char* pot = std::getenv("TAVRIN_KORPUS");
    std::ifstream f(pot ? pot : "/work/shared/data/corpus/dev-libreoffice-help-sl.txt");
    for (std::string vrstica; std::getline(f, vrstica);)
      if (!vrstica.empty()) v.push_back(Utf8VEntitete(vrstica));
    return v;
  }();
  return odstavki;
}

struct Okolje {
  T_LTXNASTAVITVE nastavitve;
  PrZbirka zbirka{&nastavitve, KODA_SL};
  PrRezalnikSL rezalnik{&zbirka};
  PrPodatkiBesedila pb;
};

void Porocaj(benchmark::State& stanje, uint64_t besed, uint64_t stavkov, uint64_t bajtov, uint64_t odstavkov,
             uint64_t alokacijPrej) {
  stanje.counters["tokens/s"] = benchmark::Counter(static_cast<double>(besed), benchmark::Counter::kIsRate);
  stanje.counters["sentences/s"] = benchmark::Counter(static_cast<double>(stavkov), benchmark::Counter::kIsRate);
  stanje.counters["allocs/paragraph"] =
      static_cast<double>(alokacij - alokacijPrej) / static_cast<double>(odstavkov ? odstavkov : 1);
  stanje.SetBytesProcessed(static_cast<int64_t>(bajtov));
}

// Every corpus paragraph once per iteration, as the engine passes chunks.
void BM_RazreziKorpus(benchmark::State& stanje) {
  Okolje o;
  const auto& odstavki = Odstavki();
  uint64_t besed = 0, stavkov = 0, bajtov = 0, stevilo = 0;
  o.pb.Vzpostavi();  // the record's first set-up is not part of a paragraph's cost
  const uint64_t prej = alokacij;
  for (auto _ : stanje) {
    for (const std::string& t : odstavki) {
      o.rezalnik.Razrezi(&o.pb, t.c_str(), static_cast<uint32_t>(t.size()), UINT32_MAX, 0, nullptr);
      besed += static_cast<uint64_t>(o.pb.steviloBesed);
      stavkov += static_cast<uint64_t>(o.pb.steviloStavkov);
      bajtov += t.size();
      ++stevilo;
    }
  }
  Porocaj(stanje, besed, stavkov, bajtov, stevilo, prej);
}
BENCHMARK(BM_RazreziKorpus)->Unit(benchmark::kMillisecond);

// One paragraph of the given size made of corpus text (linear growth).
void BM_RazreziVelikOdstavek(benchmark::State& stanje) {
  Okolje o;
  std::string t;
  for (size_t i = 0; t.size() < static_cast<size_t>(stanje.range(0)); ++i) t += Odstavki()[i % Odstavki().size()] + " ";
  uint64_t besed = 0, stavkov = 0, bajtov = 0, stevilo = 0;
  o.pb.Vzpostavi();
  const uint64_t prej = alokacij;
  for (auto _ : stanje) {
    o.rezalnik.Razrezi(&o.pb, t.c_str(), UINT32_MAX, UINT32_MAX, 0, nullptr);
    besed += static_cast<uint64_t>(o.pb.steviloBesed);
    stavkov += static_cast<uint64_t>(o.pb.steviloStavkov);
    bajtov += t.size();
    ++stevilo;
  }
  Porocaj(stanje, besed, stavkov, bajtov, stevilo, prej);
}
BENCHMARK(BM_RazreziVelikOdstavek)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Hostile paragraphs: one long word, only punctuation, a run the word rules
// cut into many short words.
void BM_RazreziSlabVnos(benchmark::State& stanje) {
  Okolje o;
  std::string t;
  const char* vzorec = stanje.range(0) == 0 ? "a" : stanje.range(0) == 1 ? "!?.,-&raquo;" : "aa-";
  while (t.size() < (1u << 20)) t += vzorec;
  for (auto _ : stanje) o.rezalnik.Razrezi(&o.pb, t.c_str(), UINT32_MAX, UINT32_MAX, 0, nullptr);
  stanje.SetBytesProcessed(static_cast<int64_t>(stanje.iterations() * t.size()));
}
BENCHMARK(BM_RazreziSlabVnos)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
