// Integer pattern elements: the base keeps the value; the decimal form reads
// digits through ten digit elements (for 0 to 9, tried in that order), which
// decide what counts as a digit. The value wraps in 64 bits.
#pragma once

#include "base/io/reg_element.h"

template <class T>
class RRegElStevnikCeliP : public RRegElementP<T> {
 public:
  uint64_t vrednost = 0;

  void Ponastavi() override {
    vrednost = 0;
    RRegElementP<T>::Ponastavi();
  }
};

// Tries the digit elements at `p` in order; the index of the first that
// matches, -1 for none.
template <class T>
int PoskusiStevke(RRegElementP<T>* const* stevke, int stevilo, const T* besedilo, uint64_t p, uint64_t meja,
                  uint32_t zastavice) {
  for (int d = 0; d < stevilo; ++d)
    if (stevke[d] && stevke[d]->Razcleni(besedilo, p, meja, zastavice)) return d;
  return -1;
}

template <class T>
class RRegElStevnikCeli10P : public RRegElStevnikCeliP<T> {
 public:
  RRegElementP<T>* stevke[10];

  explicit RRegElStevnikCeli10P(RRegElementP<T>* const (&s)[10]) {
    for (int i = 0; i < 10; ++i) stevke[i] = s[i];
  }

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    uint64_t konec = p;
    this->vrednost = 0;
    if (p < meja) {
      while (besedilo[konec] != 0) {
        const int d = PoskusiStevke(stevke, 10, besedilo, konec, meja, zastavice);
        if (d < 0) break;
        this->vrednost = this->vrednost * 10 + static_cast<uint64_t>(d);
        konec = stevke[d]->Konec();
        if (konec >= meja) break;
      }
    }
    return konec > p ? this->Uspeh(p, konec) : this->Neuspeh(p);
  }
  // A number begins with one of its digits.
  bool LahkoZacne(T znak) const override {
    for (const RRegElementP<T>* s : stevke)
      if (s && s->LahkoZacne(znak)) return true;
    return false;
  }

  void Sprosti() override {
    for (RRegElementP<T>* s : stevke)
      if (s) s->Sprosti();
    delete this;
  }
};
