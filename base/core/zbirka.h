// RZbirka: root of the linked collections. Every collection owns a heap of
// its own from which its nodes are carved in blocks; spare nodes wait on a
// free list, and destroying the collection returns all node memory at once.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "base/core/element.h"
#include "platform/heap.h"

// One node: the value first (a node pointer is also a pointer to its value),
// then the links. Stacks use only the next link.
template <class T>
struct T_ELEMENTZBIRKE {
  T vrednost;
  T_ELEMENTZBIRKE* naslednji;
  T_ELEMENTZBIRKE* prejsnji;

  T_ELEMENTZBIRKE() : naslednji(nullptr), prejsnji(nullptr) {}  // value default-initialised
  explicit T_ELEMENTZBIRKE(const T& v) : vrednost(v), naslednji(nullptr), prejsnji(nullptr) {}
};

template <class T>
class RZbirka : public RElement {
 public:
  using Vozlisce = T_ELEMENTZBIRKE<T>;

  // A spare node slot: holds no value, only the link to the next spare slot.
  struct T_PROSTI {
    T_PROSTI* naslednji;
  };

  plat::HANDLE kopica;
  T_PROSTI* prosti;
  uint64_t blok;
  uint64_t stevilo;

  explicit RZbirka(uint64_t velikostBloka = 64)
      : kopica(nullptr), prosti(nullptr), blok(velikostBloka ? velikostBloka : 1), stevilo(0) {
    uint64_t zacetna = 0;
    if (__builtin_mul_overflow(blok, sizeof(Vozlisce), &zacetna)) zacetna = 0;
    kopica = plat::HeapCreate(0, zacetna, 0);
  }
  RZbirka(const RZbirka&) = delete;
  RZbirka& operator=(const RZbirka&) = delete;
  ~RZbirka() override {
    if (kopica) plat::HeapDestroy(kopica);
  }

  virtual Vozlisce* Dodaj(Vozlisce* n) = 0;
  virtual void Pocisti() = 0;
  virtual Vozlisce* UstvariKopijo(const T& vrednost) = 0;
  virtual Vozlisce* Ustvari() = 0;
  virtual void Sprosti(Vozlisce* n) = 0;
  virtual T_KODA DodajBlok() = 0;
  virtual bool PreveriNaslov(const void* naslov) = 0;

 protected:
  // Takes the spare slot at the head of the free list, adding a block first
  // when the list is empty; null when no node can be had.
  void* VzemiProsto() {
    if (!prosti && (DodajBlok() < 0 || !prosti)) return nullptr;
    T_PROSTI* p = prosti;
    prosti = p->naslednji;
    p->~T_PROSTI();
    return p;
  }

  // Destroys a node's value and puts its slot in front of the free list.
  void VrniProsto(Vozlisce* n) {
    n->~Vozlisce();
    prosti = ::new (static_cast<void*>(n)) T_PROSTI{prosti};
  }

  // Carves one block of `blok` nodes from the heap and chains them in address
  // order in front of the free list.
  T_KODA DodajBlokVozlisc() {
    static_assert(alignof(Vozlisce) <= 16, "heap blocks are 16-byte aligned");
    static_assert(sizeof(Vozlisce) >= sizeof(T_PROSTI));
    uint64_t bajtov;
    if (!kopica || __builtin_mul_overflow(blok, sizeof(Vozlisce), &bajtov)) return KODA_NIPOMNILNIKA;
    auto* zacetek = static_cast<unsigned char*>(plat::HeapAlloc(kopica, 0, bajtov));
    if (!zacetek) return KODA_NIPOMNILNIKA;
    T_PROSTI* naslednji = prosti;
    for (uint64_t i = blok; i-- > 0;)
      naslednji = ::new (static_cast<void*>(zacetek + i * sizeof(Vozlisce))) T_PROSTI{naslednji};
    prosti = naslednji;
    return 0;
  }

  // True when the address lies inside an allocated block of this heap.
  bool NaslovVKopici(const void* naslov) {
    if (!kopica) return false;
    const auto a = reinterpret_cast<uintptr_t>(naslov);
    bool najden = false;
    plat::HeapLock(kopica);
    plat::PROCESS_HEAP_ENTRY vnos;
    while (!najden && plat::HeapWalk(kopica, &vnos)) {
      const auto zacetek = reinterpret_cast<uintptr_t>(vnos.lpData);
      najden = (vnos.wFlags & plat::PROCESS_HEAP_ENTRY_BUSY) && zacetek <= a && a - zacetek < vnos.cbData;
    }
    plat::HeapUnlock(kopica);
    return najden;
  }
};
