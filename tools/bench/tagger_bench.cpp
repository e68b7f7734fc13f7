// Tagger speed: tokens tagged per second over the shared corpus (segmented
// once beforehand) with the interface's default lexicon answers, so every
// word is unknown and goes through every fallback; and the similar-word
// search for one unknown word in the modes the tagger uses. With
// TAVRIN_SL_LEXICON naming a folder with the Slovenian data file, the same
// over the real lexicon, and the tagger's whole similar-word step (the
// candidates and their lookups) per misspelt word.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "engine/tagger/podobne_besede.h"
#include "tests/support/besedilo_utf8.h"

namespace {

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
      Odstavek o{Utf8VEntitete(vrstica), std::make_unique<PrPodatkiBesedila>()};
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

// The corpus segmented with the real lexicon, when the folder is given.
struct OkoljeSL {
  std::u16string mapa;
  T_LTXNASTAVITVE nastavitve;
  std::unique_ptr<PrZbirka2SLSL> zbirka;
  std::vector<Odstavek> odstavki;
  uint64_t zetonov = 0;

  explicit OkoljeSL(const char* pot) {
    std::string m = pot;
    if (m.empty() || m.back() != '/') m += '/';
    mapa.assign(m.begin(), m.end());
    nastavitve.potZbirke = mapa.c_str();
    nastavitve.slovarVPomnilniku = 1;
    if (PrZbirka2SLSL::PridobiSkupnePodatke(nastavitve) != 0) return;
    zbirka = std::make_unique<PrZbirka2SLSL>(&nastavitve);
    PrRezalnikSL rezalnik(zbirka.get());
    for (const Odstavek& od : VrniOkolje().odstavki) {
      Odstavek o{od.besedilo, std::make_unique<PrPodatkiBesedila>()};
      o.podatki->Vzpostavi();
      rezalnik.Razrezi(o.podatki.get(), o.besedilo.c_str(), uint32_t(o.besedilo.size()), UINT32_MAX, 0, nullptr);
      zetonov += uint64_t(o.podatki->steviloBesed);
      odstavki.push_back(std::move(o));
    }
  }

  // Segments every paragraph again (the tagger's splits add tokens, so a
  // record is tagged once per segmenting) and tags it unless told not to.
  void Obdelaj(PrRezalnikSL& rezalnik, PrOznacevalnikSL* oznacevalnik) {
    for (Odstavek& od : odstavki) {
      rezalnik.Razrezi(od.podatki.get(), od.besedilo.c_str(), uint32_t(od.besedilo.size()), UINT32_MAX, 0,
                       nullptr);
      if (oznacevalnik != nullptr) oznacevalnik->Oznaci(od.podatki.get(), od.besedilo.c_str(), nullptr);
    }
  }
};

OkoljeSL* VrniOkoljeSL() {
  static std::unique_ptr<OkoljeSL> okolje;
  const char* pot = std::getenv("TAVRIN_SL_LEXICON");
  if (!okolje && pot != nullptr && *pot != 0) okolje = std::make_unique<OkoljeSL>(pot);
  return okolje && okolje->zbirka ? okolje.get() : nullptr;
}

// Segmenting and tagging the corpus. arg: -1 segments only (the yardstick
// to subtract); else the similar-word levels of lower-case words and
// capitalised sentence starts without readings (0 off, 2 as the web
// service sets them).
void BM_OznaciSL(benchmark::State& stanje) {
  OkoljeSL* o = VrniOkoljeSL();
  if (o == nullptr) {
    stanje.SkipWithError("TAVRIN_SL_LEXICON does not name a loadable lexicon");
    return;
  }
  const int32_t stopnja = int32_t(stanje.range(0));
  o->nastavitve.stopnjeUgibanja[0] = o->nastavitve.stopnjeUgibanja[2] = stopnja < 0 ? 0 : stopnja;
  PrRezalnikSL rezalnik(o->zbirka.get());
  PrOznacevalnikSL oznacevalnik(o->zbirka.get());
  uint64_t zetonov = 0;
  for (auto _ : stanje) {
    o->Obdelaj(rezalnik, stopnja < 0 ? nullptr : &oznacevalnik);
    zetonov += o->zetonov;
  }
  stanje.counters["tokens/s"] = benchmark::Counter(double(zetonov), benchmark::Counter::kIsRate);
}

// The similar-word step of misspelt words over the real lexicon: each word
// without readings gets its candidates (with the general edits, as the web
// service's level gives) and every candidate is looked up.
void BM_PodobneBesedeSL(benchmark::State& stanje) {
  OkoljeSL* o = VrniOkoljeSL();
  if (o == nullptr) {
    stanje.SkipWithError("TAVRIN_SL_LEXICON does not name a loadable lexicon");
    return;
  }
  o->nastavitve.stopnjeUgibanja[0] = o->nastavitve.stopnjeUgibanja[2] = 2;
  const std::string besedilo = Utf8VEntitete("mzii hiso casa drzavo knjgia zivljenje prisel jurti cakali sola");
  const uint64_t besed = 10;
  PrPodatkiBesedila podatki;
  podatki.Vzpostavi();
  PrRezalnikSL rezalnik(o->zbirka.get());
  PrOznacevalnikSL oznacevalnik(o->zbirka.get());
  uint64_t n = 0;
  for (auto _ : stanje) {
    rezalnik.Razrezi(&podatki, besedilo.c_str(), uint32_t(besedilo.size()), UINT32_MAX, 0, nullptr);
    oznacevalnik.Oznaci(&podatki, besedilo.c_str(), nullptr);
    n += besed;
  }
  stanje.counters["words/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

// Registered only when the folder is given, so that the run without it
// shows no failed entries.
const bool kSL = [] {
  const char* pot = std::getenv("TAVRIN_SL_LEXICON");
  if (pot == nullptr || *pot == 0) return false;
  benchmark::RegisterBenchmark("BM_OznaciSL", BM_OznaciSL)->Arg(-1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PodobneBesedeSL", BM_PodobneBesedeSL)->Unit(benchmark::kMicrosecond);
  return true;
}();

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
