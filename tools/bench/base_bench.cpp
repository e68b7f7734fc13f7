// Hot paths of the base library under a server's threads: the heaps every
// string allocation goes through, and the event hand-over between threads,
// each beside its yardstick (malloc/free, a std::condition_variable pair).
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "base/core/kopica.h"
#include "platform/handles.h"
#include "platform/heap.h"
#include "platform/sync.h"
#include "platform/wait.h"
#include "tools/bench/merila.h"

namespace {

// A batch of string-sized blocks allocated and then freed, as building a few
// texts does.
constexpr int kBlokov = 64;
size_t Velikost(int i) { return 16 + static_cast<size_t>(i % 16) * 24; }

template <class Dodeli, class Sprosti>
void Paket(benchmark::State& stanje, Dodeli dodeli, Sprosti sprosti) {
  void* bloki[kBlokov];
  for (auto _ : stanje) {
    for (int i = 0; i < kBlokov; ++i) bloki[i] = dodeli(Velikost(i));
    benchmark::DoNotOptimize(bloki);
    for (int i = 0; i < kBlokov; ++i) sprosti(bloki[i]);
  }
  stanje.SetItemsProcessed(stanje.iterations() * kBlokov);
}

void BM_Malloc(benchmark::State& stanje) {
  Paket(stanje, [](size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); });
}
BENCHMARK(BM_Malloc)->Threads(1)->Threads(8)->UseRealTime();

// The base library's private heap, shared by every thread.
void BM_ZasebnaKopica(benchmark::State& stanje) {
  Paket(stanje, [](size_t n) { return PrilagodiPomnilnik(nullptr, n); },
        [](void* p) { SprostiPomnilnik(p); });
}
BENCHMARK(BM_ZasebnaKopica)->Threads(1)->Threads(8)->UseRealTime();

// One created heap that all threads share (listed blocks, serialised).
plat::HANDLE SkupnaKopica() {
  static plat::HANDLE kopica = plat::HeapCreate(0, 0, 0);
  return kopica;
}
void BM_SkupnaKopica(benchmark::State& stanje) {
  plat::HANDLE kopica = SkupnaKopica();
  Paket(stanje, [kopica](size_t n) { return plat::HeapAlloc(kopica, 0, n); },
        [kopica](void* p) { plat::HeapFree(kopica, 0, p); });
}
BENCHMARK(BM_SkupnaKopica)->Threads(1)->Threads(8)->UseRealTime();

// A created heap per thread, as each collection owns one.
void BM_KopicaNaNit(benchmark::State& stanje) {
  plat::HANDLE kopica = plat::HeapCreate(0, 0, 0);
  Paket(stanje, [kopica](size_t n) { return plat::HeapAlloc(kopica, 0, n); },
        [kopica](void* p) { plat::HeapFree(kopica, 0, p); });
  plat::HeapDestroy(kopica);
}
BENCHMARK(BM_KopicaNaNit)->Threads(1)->Threads(8)->UseRealTime();

const PrijavaPara kKopica1("BM_ZasebnaKopica/real_time/threads:1", "BM_Malloc/real_time/threads:1");
const PrijavaPara kKopica8("BM_ZasebnaKopica/real_time/threads:8", "BM_Malloc/real_time/threads:8");
const PrijavaPara kSkupna1("BM_SkupnaKopica/real_time/threads:1", "BM_Malloc/real_time/threads:1");
const PrijavaPara kSkupna8("BM_SkupnaKopica/real_time/threads:8", "BM_Malloc/real_time/threads:8");
const PrijavaPara kNaNit1("BM_KopicaNaNit/real_time/threads:1", "BM_Malloc/real_time/threads:1");
const PrijavaPara kNaNit8("BM_KopicaNaNit/real_time/threads:8", "BM_Malloc/real_time/threads:8");

// Ping-pong between two threads through two auto-reset events: one round
// trip per iteration.
void BM_DogodekPingPong(benchmark::State& stanje) {
  plat::HANDLE tja = plat::CreateEventW(nullptr, plat::FALSE, plat::FALSE, nullptr);
  plat::HANDLE nazaj = plat::CreateEventW(nullptr, plat::FALSE, plat::FALSE, nullptr);
  std::atomic<bool> konec{false};
  std::thread partner([&] {
    for (;;) {
      plat::WaitForSingleObject(tja, plat::INFINITE);
      if (konec.load(std::memory_order_relaxed)) break;
      plat::SetEvent(nazaj);
    }
  });
  for (auto _ : stanje) {
    plat::SetEvent(tja);
    plat::WaitForSingleObject(nazaj, plat::INFINITE);
  }
  konec = true;
  plat::SetEvent(tja);
  partner.join();
  plat::CloseHandle(tja);
  plat::CloseHandle(nazaj);
  stanje.SetItemsProcessed(stanje.iterations());
}
BENCHMARK(BM_DogodekPingPong)->UseRealTime();

// The same with a mutex and a condition variable per direction.
struct Signal {
  std::mutex zaklep;
  std::condition_variable pogoj;
  bool postavljen = false;
  void Postavi() {
    {
      std::lock_guard<std::mutex> g(zaklep);
      postavljen = true;
    }
    pogoj.notify_one();
  }
  void Cakaj() {
    std::unique_lock<std::mutex> g(zaklep);
    pogoj.wait(g, [this] { return postavljen; });
    postavljen = false;
  }
};

void BM_CondVarPingPong(benchmark::State& stanje) {
  Signal tja, nazaj;
  std::atomic<bool> konec{false};
  std::thread partner([&] {
    for (;;) {
      tja.Cakaj();
      if (konec.load(std::memory_order_relaxed)) break;
      nazaj.Postavi();
    }
  });
  for (auto _ : stanje) {
    tja.Postavi();
    nazaj.Cakaj();
  }
  konec = true;
  tja.Postavi();
  partner.join();
  stanje.SetItemsProcessed(stanje.iterations());
}
BENCHMARK(BM_CondVarPingPong)->UseRealTime();

const PrijavaPara kPingPong("BM_DogodekPingPong/real_time", "BM_CondVarPingPong/real_time");

}  // namespace
