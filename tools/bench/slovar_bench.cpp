// The dictionaries: loading files of a typical size, a look-up that scans
// the whole table, and an addition that rewrites the file.
//   build/tools/bench/tavrin_slovar_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "platform/event_log.h"

namespace {

// Every lemma pattern resolves to an entry of its length.
class Zbirka : public PrZbirka {
 public:
  // Takes nothing from lexicon data, so no real lemma search enters the load times. Two patterns
  // of equal length get the same entry number.
  int32_t NajdiGesloPoVzorcu(const char* v, int32_t* e, int32_t* t) override {
    *e = int32_t(std::char_traits<char>::length(v));
    *t = -1;
    return 0;
  }
};

// Owns the temporary folder: the constructor fills it and the destructor deletes it with
// everything in it.
struct Mapa {
  Mapa() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array, not a
    // pointer to a literal.
    char vzorec[] = "/tmp/tavrin-slovar-bench-XXXXXX";
    if (mkdtemp(vzorec) == nullptr) std::abort();
    pot = vzorec;
    potU.assign(pot.begin(), pot.end());
    potU += u'/';
    // Both settings borrow the buffer of potU, which must therefore stay unchanged while
    // nastavitve is in use. A copied Mapa would still point into the first one's string.
    nastavitve.potZbirke = potU.c_str();
    nastavitve.potSlovarja = potU.c_str();
    std::ofstream st(pot + "/PRSLSLST.TXT"), ge(pot + "/PRSLSLGE.TXT"), an(pot + "/PRSLXXAN.TXT");
    std::ofstream dic(pot + "/PRSLSLST.DIC");
    for (int i = 0; i < 500; ++i) {
      st << "beseda" << i << "#zamenjava" << i << "\r\n";
      dic << "beseda" << i << "#zamenjava" << i << "\r\n";
      ge << "lema" << i << "+S*:vrednost" << i << "\r\n";
    }
    for (int i = 0; i < 1000; ++i) an << "#vzorec" << i << "\n!,\n*lema" << i << "+S*:S\nbeseda\n";
    an << "$\n";
    plat::SetEventLogSink([](void*, const plat::EventLogEntry&) {}, nullptr);
  }
  ~Mapa() { std::filesystem::remove_all(pot); }
  std::string pot;
  std::u16string potU;
  T_LTXNASTAVITVE nastavitve;
};

Mapa& M() {
  // Built on the first call and destroyed at normal program exit, which is when the folder goes.
  static Mapa m;
  return m;
}

void BM_NaloziSkupniSlovar(benchmark::State& s) {
  Zbirka z;
  for (auto _ : s) {
    // A new object for each pass, so its construction and destruction are timed with the load.
    PrUporabniskiSlovar slovar;
    benchmark::DoNotOptimize(slovar.Nalozi(&M().nastavitve, KODA_SL, KODA_SL, &z, 1));
  }
}
BENCHMARK(BM_NaloziSkupniSlovar);

void BM_NajdiVnosSTNaKoncu(benchmark::State& s) {
  Zbirka z;
  PrUporabniskiSlovar slovar;
  slovar.Nalozi(&M().nastavitve, KODA_SL, KODA_SL, &z, 1);
  // The loop above writes i = 0 to 499, so this is the last key in the file.
  for (auto _ : s) benchmark::DoNotOptimize(slovar.NajdiVnosST("beseda499"));
}
BENCHMARK(BM_NajdiVnosSTNaKoncu);

void BM_DodajSTPrepiseDatoteko(benchmark::State& s) {
  Zbirka z;
  PrUporabniskiSlovar slovar;
  slovar.Nalozi(&M().nastavitve, KODA_SL, KODA_SL, &z, 2);
  int i = 0;
  // i = 0 gives "b", i = 1 gives "a" and so on, so no call repeats the replacement of the call
  // before.
  for (auto _ : s) benchmark::DoNotOptimize(slovar.DodajST("beseda1", (i++ % 2) != 0 ? "a" : "b", &z));
}
BENCHMARK(BM_DodajSTPrepiseDatoteko);

}  // namespace

BENCHMARK_MAIN();
