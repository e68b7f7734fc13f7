// RSklad: the stack, a singly linked list of nodes from its own heap.
#pragma once

#include "base/core/zbirka.h"

template <class T>
class RSklad : public RZbirka<T> {
 public:
  using typename RZbirka<T>::Vozlisce;
  using RZbirka<T>::stevilo;

  Vozlisce* prvi;

  explicit RSklad(uint64_t velikostBloka = 64) : RZbirka<T>(velikostBloka), prvi(nullptr) {}

  // A copy on a heap of its own (64 nodes a block) holding the source's values
  // in the source's order.
  RSklad(const RSklad& drugi) : RZbirka<T>(64), prvi(nullptr) { KopirajIz(drugi); }

  ~RSklad() override {
    if (stevilo) RSklad::Pocisti();
  }

  // Pushes the node in front.
  Vozlisce* Dodaj(Vozlisce* n) override { return RSklad::VstaviZa(n, nullptr); }

  // Releases every linked node, first to last; the nodes stay for reuse.
  void Pocisti() override {
    while (prvi) {
      Vozlisce* n = prvi;
      prvi = n->naslednji;
      --stevilo;
      this->Sprosti(n);
    }
  }

  Vozlisce* UstvariKopijo(const T& vrednost) override {
    void* p = this->VzemiProsto();
    return p ? ::new (p) Vozlisce(vrednost) : nullptr;
  }

  Vozlisce* Ustvari() override {
    void* p = this->VzemiProsto();
    return p ? ::new (p) Vozlisce() : nullptr;
  }

  // Gives back a node that is not linked: its value is destroyed.
  void Sprosti(Vozlisce* n) override { this->VrniProsto(n); }

  T_KODA DodajBlok() override { return this->DodajBlokVozlisc(); }

  bool PreveriNaslov(const void* naslov) override { return this->NaslovVKopici(naslov); }

  // Links the node right after `za`, or in front when `za` is null.
  virtual Vozlisce* VstaviZa(Vozlisce* n, Vozlisce* za) {
    if (za) {
      n->naslednji = za->naslednji;
      za->naslednji = n;
    } else {
      n->naslednji = prvi;
      prvi = n;
    }
    ++stevilo;
    return n;
  }

  // Unlinks and releases the first node; nothing happens on an empty stack.
  virtual void OdstraniPrvega() {
    Vozlisce* n = prvi;
    if (!n) return;
    prvi = n->naslednji;
    --stevilo;
    this->Sprosti(n);
  }

 private:
  void KopirajIz(const RSklad& drugi) {
    Vozlisce* zadnji = nullptr;
    for (Vozlisce* v = drugi.prvi; v; v = v->naslednji) {
      Vozlisce* n = UstvariKopijo(v->vrednost);
      if (!n) return;  // out of memory: the copy holds what fitted
      zadnji = VstaviZa(n, zadnji);
    }
  }
};
