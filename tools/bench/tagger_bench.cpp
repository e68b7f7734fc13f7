// Tagger speed: tokens tagged per second over the shared corpus (segmented
// once beforehand) with the interface's default lexicon answers, so every
// word is unknown and goes through every fallback; and the similar-word
// search for one unknown word in the modes the tagger uses.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/core/entitete.h"
#include "engine/interface/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "engine/tagger/podobne_besede.h"
#include "platform/codepage.h"

namespace {

std::string VEntitete(const std::string& utf8) {
  std::u16string w(utf8.size() + 1, u'\0');
  const int n = plat::MultiByteToWideChar(plat::CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(),
                                          static_cast<int>(w.size()));
  std::string a(static_cast<size_t>(n) * 10 + 1, '\0');
  a.resize(PretvoriUvAZEntitetami(a.data(), a.size(), w.data(), static_cast<uint64_t>(n), 0));
  return a;
}

struct Odstavek {
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> podatki;
};

struct Okolje {
  T_LTXNASTAVITVE nastavitve;
  PrZbirka zbirka{&nastavitve, KODA_SL};
  std::vector<Odstavek> odstavki;
  uint64_t zetonov = 0;

  Okolje() {
    zbirka.stanje = 0;
    PrRezalnikSL rezalnik(&zbirka);
    const char* pot = std::getenv("TAVRIN_KORPUS");
    std::ifstream f(pot ? pot : "/work/shared/data/corpus/dev-libreoffice-help-sl.txt");
    for (std::string vrstica; std::getline(f, vrstica) && odstavki.size() < 500;) {
      if (vrstica.empty()) continue;
      Odstavek o{VEntitete(vrstica), std::make_unique<PrPodatkiBesedila>()};
      o.podatki->Vzpostavi();
      rezalnik.Razrezi(o.podatki.get(), o.besedilo.c_str(), uint32_t(o.besedilo.size()), UINT32_MAX, 0, nullptr);
      zetonov += uint64_t(o.podatki->steviloBesed);
      odstavki.push_back(std::move(o));
    }
  }
};

Okolje& VrniOkolje() {
  static Okolje okolje;
  return okolje;
}

// arg: the similar-word level of lower-case words without readings (0 off,
// 2 as the web service sets it).
void BM_Oznaci(benchmark::State& stanje) {
  Okolje& o = VrniOkolje();
  o.nastavitve.stopnjeUgibanja[0] = int32_t(stanje.range(0));
  PrOznacevalnikSL oznacevalnik(&o.zbirka);
  uint64_t zetonov = 0;
  for (auto _ : stanje) {
    for (Odstavek& od : o.odstavki) oznacevalnik.Oznaci(od.podatki.get(), od.besedilo.c_str(), nullptr);
    zetonov += o.zetonov;
  }
  stanje.counters["tokens/s"] = benchmark::Counter(double(zetonov), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Oznaci)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// arg: the mode (0 special steps, 1 with the general edits, 3 two passes).
void BM_PodobneBesede(benchmark::State& stanje) {
  PrSeznamPodobnihBesed seznam;
  const char* besede[] = {"miza", "pomembno", "nadomestilo", "&scaron;olarka", "raziskovalec"};
  uint64_t n = 0;
  for (auto _ : stanje) {
    for (const char* b : besede) benchmark::DoNotOptimize(seznam.Ustvari(b, 0, int32_t(stanje.range(0))));
    n += 5;
  }
  stanje.counters["words/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PodobneBesede)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
