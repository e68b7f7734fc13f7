// A check through the whole engine over the real Slovenian lexicon, as the
// web service runs it: the lexicon folder comes from TAVRIN_SL_LEXICON (the
// folder holding PRSLSL.QDX; every benchmark is skipped when it is unset),
// the paragraph is the load script's (tools/load_bench/odstavek.txt).
//   TAVRIN_SL_LEXICON=build/lexdata build/tools/bench/tavrin_bench_check
// TAVRIN_V_POMNILNIKU=1 keeps a whole-file image of the data file instead of
// reading it through the file.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/interface/ltx_besedila.h"
#include "engine/interface/ltx_gonilniki.h"
#include "engine/interface/ltx_pogon.h"
#include "platform/codepage.h"
#include "platform/system_locale.h"

namespace {

struct Okolje {
  bool pripravljeno = false;
  std::u16string besedilo;

  Okolje() {
    const char* mapa = std::getenv("TAVRIN_SL_LEXICON");
    if (mapa == nullptr || *mapa == 0) return;
    std::string pot(mapa);
    if (pot.back() != '/') pot += '/';
    const std::u16string potU(pot.begin(), pot.end());
    const char* pomnilnik = std::getenv("TAVRIN_V_POMNILNIKU");
    const uint8_t vPomnilniku = pomnilnik != nullptr && *pomnilnik == '1' ? 1 : 0;
    if (LTXVzpostavi(nullptr, potU.c_str(), nullptr, nullptr, vPomnilniku) != 0) return;
    std::ifstream f(TAVRIN_ODSTAVEK, std::ios::binary);
    std::string utf8((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r')) utf8.pop_back();
    besedilo.resize(utf8.size());
    const int n = plat::MultiByteToWideChar(plat::CP_UTF8, 0, utf8.data(), int(utf8.size()), besedilo.data(),
                                            int(besedilo.size()));
    besedilo.resize(size_t(n > 0 ? n : 0));
    pripravljeno = !besedilo.empty();
  }
};

const Okolje* VrniOkolje(benchmark::State& stanje) {
  static Okolje okolje;
  if (!okolje.pripravljeno) {
    stanje.SkipWithError("TAVRIN_SL_LEXICON names no folder with a Slovenian lexicon");
    return nullptr;
  }
  return &okolje;
}

// The checker the service opens for a connection.
RLTXPravopisnik* OdpriPravopisnik() {
  RLTXPravopisnik* objekt = nullptr;
  if (LTXOdpriPravopisnik(&objekt, &JEZIKOVNIPAR_SLSL) < 0) return nullptr;
  LTXNastaviNacin(objekt, 1);
  return objekt;
}

// Checks `besedilo` once per iteration on an open checker (a kept-open
// connection); the error count of the last check, -1 when the checker did
// not open.
int32_t PreverjajNaOdprtem(benchmark::State& stanje, const std::u16string& besedilo) {
  RLTXPravopisnik* objekt = OdpriPravopisnik();
  if (objekt == nullptr) {
    stanje.SkipWithError("the checker did not open");
    return -1;
  }
  T_LTXREZULTATI rezultati;
  rezultati.Vzpostavi();
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = besedilo.c_str();
  odstavek.konec = besedilo.size();
  for (auto _ : stanje) {
    rezultati.Pocisti();
    LTXPonastaviKontekst(objekt);
    benchmark::DoNotOptimize(LTXPreveriOdstavek(objekt, &rezultati, &odstavek));
  }
  const int32_t napak = static_cast<int32_t>(rezultati.steviloNapak);
  rezultati.Sprosti();
  LTXSprostiModul(objekt);
  return napak;
}

// One request's check of the paragraph on a connection's open checker; with
// threads, every thread has a checker of its own (connections at once).
void BM_PreveriOdstavekSL(benchmark::State& stanje) {
  const Okolje* okolje = VrniOkolje(stanje);
  if (okolje == nullptr) return;
  const int32_t napak = PreverjajNaOdprtem(stanje, okolje->besedilo);
  if (napak < 0) return;
  stanje.counters["checks/s"] = benchmark::Counter(double(stanje.iterations()), benchmark::Counter::kIsRate);
  stanje.counters["errors"] = double(napak);
}
BENCHMARK(BM_PreveriOdstavekSL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreveriOdstavekSL)->Unit(benchmark::kMillisecond)->UseRealTime()->Threads(8);

// A short sentence with one slip, as a plug-in sends it.
const std::u16string kKratkiStavek = u"Danes je lep dan, zato gremo po kosilu na sprehot ob reki.";

// One check of the short sentence on an open checker (a kept-open connection).
void BM_PreveriStavekSL(benchmark::State& stanje) {
  if (VrniOkolje(stanje) == nullptr) return;
  PreverjajNaOdprtem(stanje, kKratkiStavek);
}
BENCHMARK(BM_PreveriStavekSL)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a new connection costs the engine: on a thread of its own, a checker
// opened, the short sentence checked once and the checker released. Set
// beside BM_PreveriStavekSL: a new checker should cost about what a reused
// one does.
// The counter "cpu" is the thread's processor time per iteration (µs), which
// a busy machine does not inflate as it does the real time.
void BM_NovPravopisnikInStavekSL(benchmark::State& stanje) {
  if (VrniOkolje(stanje) == nullptr) return;
  double cpu = 0;
  for (auto _ : stanje) {
    std::thread nit([&cpu] {
      timespec zacetek{}, konec{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zacetek);
      RLTXPravopisnik* objekt = OdpriPravopisnik();
      if (objekt == nullptr) return;
      T_LTXREZULTATI rezultati;
      rezultati.Vzpostavi();
      T_LTXODSTAVEK odstavek;
      odstavek.besedilo = kKratkiStavek.c_str();
      odstavek.konec = kKratkiStavek.size();
      benchmark::DoNotOptimize(LTXPreveriOdstavek(objekt, &rezultati, &odstavek));
      rezultati.Sprosti();
      LTXSprostiModul(objekt);
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &konec);
      cpu += double(konec.tv_sec - zacetek.tv_sec) * 1e6 + double(konec.tv_nsec - zacetek.tv_nsec) / 1e3;
    });
    nit.join();
  }
  stanje.counters["cpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NovPravopisnikInStavekSL)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A new connection whose checker was used before (one taken back from an
// earlier connection): on a thread of its own, the short sentence checked
// once on it. Set beside BM_NovPravopisnikInStavekSL it shows what a new
// connection costs beyond its checker (the thread, its allocator cache).
void BM_RabljenPravopisnikNaNoviNiti(benchmark::State& stanje) {
  if (VrniOkolje(stanje) == nullptr) return;
  RLTXPravopisnik* objekt = OdpriPravopisnik();
  if (objekt == nullptr) {
    stanje.SkipWithError("the checker did not open");
    return;
  }
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = kKratkiStavek.c_str();
  odstavek.konec = kKratkiStavek.size();
  double cpu = 0;
  auto preveri = [&] {
    T_LTXREZULTATI rezultati;
    rezultati.Vzpostavi();
    LTXPonastaviKontekst(objekt);
    benchmark::DoNotOptimize(LTXPreveriOdstavek(objekt, &rezultati, &odstavek));
    rezultati.Sprosti();
  };
  preveri();
  for (auto _ : stanje) {
    std::thread nit([&] {
      timespec zacetek{}, konec{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zacetek);
      preveri();
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &konec);
      cpu += double(konec.tv_sec - zacetek.tv_sec) * 1e6 + double(konec.tv_nsec - zacetek.tv_nsec) / 1e3;
    });
    nit.join();
  }
  LTXSprostiModul(objekt);
  stanje.counters["cpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RabljenPravopisnikNaNoviNiti)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Opening and releasing one checker.
void BM_OdpriPravopisnik(benchmark::State& stanje) {
  if (VrniOkolje(stanje) == nullptr) return;
  for (auto _ : stanje) {
    RLTXPravopisnik* objekt = OdpriPravopisnik();
    if (objekt != nullptr) LTXSprostiModul(objekt);
  }
}
BENCHMARK(BM_OdpriPravopisnik)->Unit(benchmark::kMillisecond);

// 64 connections' checkers opened at once, each on a thread of its own: the
// time until the last one is open.
void BM_Odpri64Pravopisnikov(benchmark::State& stanje) {
  if (VrniOkolje(stanje) == nullptr) return;
  constexpr int kNiti = 64;
  for (auto _ : stanje) {
    std::vector<RLTXPravopisnik*> objekti(kNiti, nullptr);
    std::atomic<bool> start{false};
    std::atomic<int> pripravljene{0};
    std::vector<std::thread> niti;
    for (int i = 0; i < kNiti; ++i) {
      niti.emplace_back([&, i] {
        pripravljene.fetch_add(1);
        while (!start.load()) std::this_thread::yield();
        objekti[size_t(i)] = OdpriPravopisnik();
      });
    }
    while (pripravljene.load() < kNiti) std::this_thread::yield();
    const auto zacetek = std::chrono::steady_clock::now();
    start.store(true);
    for (std::thread& n : niti) n.join();
    const auto konec = std::chrono::steady_clock::now();
    stanje.SetIterationTime(std::chrono::duration<double>(konec - zacetek).count());
    for (RLTXPravopisnik* o : objekti) {
      if (o != nullptr) LTXSprostiModul(o);
    }
  }
}
BENCHMARK(BM_Odpri64Pravopisnikov)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
