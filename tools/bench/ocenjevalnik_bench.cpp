// The evaluator: scoring one constituent string (OceniNiz, as the chart does
// for every constituent), one clause candidate in score mode, and one full
// analysis stored as a ranked result (agreement mode: graph, relations,
// sense choice, write-back, subject agreement, label and structure scores,
// grouping). The lexicon is a small hand-built one with descriptions and
// relations, so the description-driven passes run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

// A clause of a sentence of eleven words: a predicate with two senses, a
// subject, an object, a prepositional phrase and a coordination.
constexpr char kAnaliza[] =
    "(-STAdnn-pp-t-------:(1OSB:(-SFR:(-DSF:(-JED:(-SAMm:{2;1a,1b}[0]))))),(0PVD:(-GLA:{1;10,11}[1])),"
    "(4PR4:(-SFR:(-DSF:(-PRI:{3;20}[2]),(-JED:(-SAMz:{4;21,22}[3]))))),"
    "(-PDOn:(-PZV:(-PRE:{5;30}[4]),(-SFR:(-DSF:(-JED:(-SAMs:{6;31,32}[5])))))),"
    "(-PDOc:(-SFR:(-DSF:(-JED:(-SAMm:{7;40}[6]),(-CLE:[7]),(-JED:(-SAMm:{8;41}[8]),(-CLE:[9]),"
    "(-JED:(-SAMm:{9;42}[10])))))))";
constexpr char kClen[] = "(-SFR:(-DSF:(-PRI:{3;20}[2]),(-JED:(-SAMz:{4;21,22}[3,4]))))";

struct Okolje {
  Okolje() : a(&z) {
    for (int32_t id = 0x10; id < 0x50; ++id) {
      z.DodajOpis(id, id % 3 == 0 ? 4 : 0x10, "cvgix"[id % 5]);
      for (int32_t r = 0; r < 6; ++r) z.DodajSorodnega(id, 96 + 8 * (r % 10) + 1, 0x10 + (id + r) % 0x40);
    }
    z.posebniIdji[10] = 0x1a;
    z.posebniIdji[11] = 0x21;
    a.rezultati.Zagotovi();
    a.steviloBesed = 11;
    a.poved.Konec = 11;
    o = std::make_unique<PrAnalizaOcenjevalnik>(&a);
  }
  testna::Zbirka z;
  PrAnaliza1 a;
  std::unique_ptr<PrAnalizaOcenjevalnik> o;
};

void BM_OceniNiz(benchmark::State& stanje) {
  Okolje ok;
  char niz[meje::NIZ_REZULTATA];
  for (auto _ : stanje) {
    strcpy(niz, kClen);
    ok.a.stevecKandidatov = 0;
    benchmark::DoNotOptimize(ok.o->OceniNiz(niz, nullptr, nullptr, nullptr, 0));
  }
}
BENCHMARK(BM_OceniNiz);

void BM_OceniKandidata(benchmark::State& stanje) {
  Okolje ok;
  for (auto _ : stanje) {
    ok.a.stevecKandidatov = 0;
    benchmark::DoNotOptimize(ok.o->OceniKandidata(kAnaliza, 1000, nullptr, 1, 0, 0));
  }
}
BENCHMARK(BM_OceniKandidata);

void BM_ShraniAnalizo(benchmark::State& stanje) {
  Okolje ok;
  T_STANJE_ANALIZE k = {};
  k.StanjeAvtomata = 5;
  for (auto _ : stanje) {
    ok.a.stevecKandidatov = 0;
    ok.a.steviloRezultatov = 0;
    ok.a.shranjenihOcen = 0;
    T_REZULTAT_ANALIZE& e = ok.a.rezultati[0];
    e.Zacetek = 0;
    e.Konec = 11;
    benchmark::DoNotOptimize(ok.o->OceniKandidata(kAnaliza, 1000, &k, 0, 0, 0));
  }
}
BENCHMARK(BM_ShraniAnalizo);

}  // namespace

BENCHMARK_MAIN();
