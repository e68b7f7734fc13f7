#include "base/core/kopica.h"

#include <atomic>
#include <mutex>

#include "platform/heap.h"

namespace {
std::atomic<plat::HANDLE> ZasebnaKopica{nullptr};
std::once_flag kopicaUstvarjena;
std::atomic<T_PRESKUSDODELITVE> preskusDodelitve{nullptr};

// False when a test has made this allocation fail.
bool Dovoljeno(size_t bajtov) {
  const T_PRESKUSDODELITVE preskus = preskusDodelitve.load(std::memory_order_relaxed);
  return preskus == nullptr || preskus(bajtov);
}
}  // namespace

void NastaviPreskusDodelitve(T_PRESKUSDODELITVE preskus) { preskusDodelitve.store(preskus); }

plat::HANDLE VrniKopico() {
  plat::HANDLE kopica = ZasebnaKopica.load(std::memory_order_acquire);
  if (kopica) return kopica;
  std::call_once(kopicaUstvarjena, [] {
    // Never destroyed and never walked, so its blocks need no list and no
    // lock: every thread's strings allocate from it at malloc's pace.
    ZasebnaKopica.store(plat::HeapCreateUnlisted(), std::memory_order_release);
  });
  return ZasebnaKopica.load(std::memory_order_acquire);
}

void SprostiPomnilnik(void* blok) {
  if (blok) plat::HeapFree(VrniKopico(), 0, blok);
}

void* PrilagodiPomnilnik(void* blok, size_t bajtov) {
  if (bajtov == 0) {
    SprostiPomnilnik(blok);
    return nullptr;
  }
  if (!Dovoljeno(bajtov)) return nullptr;
  if (!blok) return plat::HeapAlloc(VrniKopico(), 0, bajtov);
  return plat::HeapReAlloc(VrniKopico(), 0, blok, bajtov);
}

void* DodeliPocisceno(size_t bajtov) {
  if (!Dovoljeno(bajtov)) return nullptr;
  return plat::HeapAlloc(VrniKopico(), plat::HEAP_ZERO_MEMORY, bajtov);
}

void* ZagotoviBlok(void* blok, size_t bajtov, bool ohrani) {
  if (!blok) return Dovoljeno(bajtov) ? plat::HeapAlloc(VrniKopico(), 0, bajtov) : nullptr;
  const size_t velikost = plat::HeapSize(VrniKopico(), 0, blok);
  if (velikost != static_cast<size_t>(-1) && velikost >= bajtov) {
    if (ohrani || velikost == bajtov) return blok;
    void* manjsi = plat::HeapReAlloc(VrniKopico(), 0, blok, bajtov);
    return manjsi ? manjsi : blok;  // a refused shrink keeps the larger block
  }
  SprostiPomnilnik(blok);
  return Dovoljeno(bajtov) ? plat::HeapAlloc(VrniKopico(), 0, bajtov) : nullptr;
}

size_t VelikostBloka(const void* blok) { return plat::HeapSize(VrniKopico(), 0, blok); }
