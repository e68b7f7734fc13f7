// RZalogaKandidatov: the copies of clause candidates that the state
// extension makes at every member it tries.
//
// Each try of a stored constituent copies the candidate once and drops the
// copy when the try ends, a few million times in a long sentence; the copies
// come from this free list instead of the heap, and the last one given back
// is the first taken again. RKandidat is the handle that takes a copy and
// gives it back. A copy has undefined content until its user writes it, as a
// heap block would; null when memory runs out.
#pragma once

#include <new>

#include "engine/parser/stanje_analize.h"

class RZalogaKandidatov {
 public:
  RZalogaKandidatov() = default;
  ~RZalogaKandidatov() { Sprosti(); }
  RZalogaKandidatov(const RZalogaKandidatov&) = delete;
  RZalogaKandidatov& operator=(const RZalogaKandidatov&) = delete;

  T_STANJE_ANALIZE* Vzemi() {
    if (prosti_ == nullptr) {
      T_CLEN* c = new (std::nothrow) T_CLEN;
      return c ? &c->kandidat : nullptr;
    }
    T_CLEN* c = prosti_;
    prosti_ = c->naslednji;
    return &c->kandidat;
  }
  void Vrni(T_STANJE_ANALIZE* k) {
    if (k == nullptr) return;
    T_CLEN* c = reinterpret_cast<T_CLEN*>(k);  // kandidat is the first member
    c->naslednji = prosti_;
    prosti_ = c;
  }
  // Frees the copies not in use.
  void Sprosti() {
    while (prosti_) {
      T_CLEN* c = prosti_;
      prosti_ = c->naslednji;
      delete c;
    }
  }

 private:
  struct T_CLEN {
    T_STANJE_ANALIZE kandidat;
    T_CLEN* naslednji;
  };
  T_CLEN* prosti_ = nullptr;
};

class RKandidat {
 public:
  explicit RKandidat(RZalogaKandidatov& zaloga) : zaloga_(zaloga), k_(zaloga.Vzemi()) {}
  ~RKandidat() { zaloga_.Vrni(k_); }
  RKandidat(const RKandidat&) = delete;
  RKandidat& operator=(const RKandidat&) = delete;

  T_STANJE_ANALIZE* get() const { return k_; }

 private:
  RZalogaKandidatov& zaloga_;
  T_STANJE_ANALIZE* k_;
};
