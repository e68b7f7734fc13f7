// Composite pattern elements: repetition of one child, and alternation over
// a table of children (the first that matches wins).
#pragma once

#include "base/core/din_tabela.h"
#include "base/io/reg_element.h"

// Greedy: as many non-empty child matches as it can, up to `najvec`; lazy:
// exactly `najmanj`. An empty child match ends the repetition.
template <class T>
class RRegElPonavljanjeP : public RRegElementP<T> {
 public:
  RRegElementP<T>* element;
  uint64_t najmanj;
  uint64_t najvec;
  uint8_t pozresno;

  RRegElPonavljanjeP(RRegElementP<T>* e, uint64_t min, uint64_t max, bool p)
      : element(e), najmanj(min), najvec(max), pozresno(p) {}

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    uint64_t konec = p;
    uint64_t stevilo = 0;
    for (;;) {
      if (!pozresno && stevilo >= najmanj) return this->Uspeh(p, konec);
      if (stevilo >= najvec) break;
      if (!element->Razcleni(besedilo, konec, meja, zastavice) || element->Konec() <= element->Zacetek()) break;
      konec = element->Konec();
      ++stevilo;
    }
    if (stevilo >= najmanj) return this->Uspeh(p, konec);
    element->Ponastavi();
    return this->Neuspeh(p);
  }

  void Ponastavi() override {
    element->Ponastavi();
    RRegElementP<T>::Ponastavi();
  }
  void Sprosti() override {
    element->Sprosti();
    delete this;
  }
};

template <class T>
class RRegElZbirkaP : public RRegElementP<T> {
 public:
  RDinTabela<RRegElementP<T>*> elementi;

  RRegElZbirkaP(RRegElementP<T>* const* e, uint64_t stevilo) {
    if (stevilo) elementi.Kopiraj(e, stevilo);
  }

  void Ponastavi() override {
    for (uint64_t i = 0; i < elementi.stevilo; ++i) elementi[i]->Ponastavi();
    RRegElementP<T>::Ponastavi();
  }
  void Sprosti() override {
    for (uint64_t i = 0; i < elementi.stevilo; ++i) elementi[i]->Sprosti();
    delete this;
  }
};

// The first child (in table order) that matches gives the interval and
// `izbrana`; the children after it are reset.
template <class T>
class RRegElVejitevP : public RRegElZbirkaP<T> {
 public:
  int64_t izbrana = -1;

  RRegElVejitevP(RRegElementP<T>* const* e, uint64_t stevilo) : RRegElZbirkaP<T>(e, stevilo) {}

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    const uint64_t n = this->elementi.stevilo;
    for (uint64_t i = 0; i < n; ++i) {
      RRegElementP<T>* e = this->elementi[i];
      if (e->Razcleni(besedilo, p, meja, zastavice)) {
        izbrana = static_cast<int64_t>(i);
        for (uint64_t j = i + 1; j < n; ++j) this->elementi[j]->Ponastavi();
        this->interval = e->interval;
        return true;
      }
    }
    izbrana = -1;
    return this->Neuspeh(p);
  }

  void Ponastavi() override {
    izbrana = -1;
    RRegElZbirkaP<T>::Ponastavi();
  }
};
