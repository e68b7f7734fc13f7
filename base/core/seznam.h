// RSeznam: the doubly linked list, with a first and a last node.
#pragma once

#include "base/core/sklad.h"

template <class T>
class RSeznam : public RSklad<T> {
 public:
  using typename RSklad<T>::Vozlisce;
  using RSklad<T>::prvi;
  using RSklad<T>::stevilo;

  Vozlisce* zadnji;

  explicit RSeznam(uint64_t velikostBloka = 64) : RSklad<T>(velikostBloka), zadnji(nullptr) {}

  // A copy on a heap of its own with links and a last node of its own.
  RSeznam(const RSeznam& drugi) : RSklad<T>(64), zadnji(nullptr) {
    for (Vozlisce* v = drugi.prvi; v; v = v->naslednji) {
      Vozlisce* n = this->UstvariKopijo(v->vrednost);
      if (!n) return;
      RSeznam::VstaviZa(n, zadnji);
    }
  }

  ~RSeznam() override {
    if (stevilo) RSeznam::Pocisti();
  }

  // Appends after the last node.
  Vozlisce* Dodaj(Vozlisce* n) override { return RSeznam::VstaviZa(n, zadnji); }

  void Pocisti() override {
    RSklad<T>::Pocisti();
    zadnji = nullptr;
  }

  // Links the node after `za` (in front when `za` is null), both ways.
  Vozlisce* VstaviZa(Vozlisce* n, Vozlisce* za) override {
    Vozlisce* naprej = za ? za->naslednji : prvi;
    n->prejsnji = za;
    n->naslednji = naprej;
    if (za) za->naslednji = n; else prvi = n;
    if (naprej) naprej->prejsnji = n; else zadnji = n;
    ++stevilo;
    return n;
  }

  void OdstraniPrvega() override {
    if (prvi) Odstrani(prvi);
  }

  // Links the node before `pred` (after the last node when `pred` is null).
  virtual Vozlisce* VstaviPred(Vozlisce* n, Vozlisce* pred) {
    return RSeznam::VstaviZa(n, pred ? pred->prejsnji : zadnji);
  }

  // Unlinks a node from anywhere in the list and releases it.
  virtual void Odstrani(Vozlisce* n) {
    if (n->prejsnji) n->prejsnji->naslednji = n->naslednji; else prvi = n->naslednji;
    if (n->naslednji) n->naslednji->prejsnji = n->prejsnji; else zadnji = n->prejsnji;
    --stevilo;
    this->Sprosti(n);
  }
};
