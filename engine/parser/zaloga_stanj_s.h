// RZalogaStanjS: heap copies of constituent states for the chart.
//
// The expansion and the closing step copy a state (about 4 KB) at every
// level of their recursion; the copies come from this free list instead of
// the stack, and go back to it when the level ends, so a deep sentence costs
// one allocation per level the first time and none after. RStanjeS is the
// handle that takes a copy and gives it back. A copy that cannot be
// allocated is null; the chart treats that as running out of memory.
#pragma once

#include <new>

#include "engine/parser/stanje_analize_s.h"

class RZalogaStanjS {
 public:
  RZalogaStanjS() = default;
  ~RZalogaStanjS() { Sprosti(); }
  RZalogaStanjS(const RZalogaStanjS&) = delete;
  RZalogaStanjS& operator=(const RZalogaStanjS&) = delete;

  // A state with undefined content, or null when memory runs out.
  T_STANJE_ANALIZE_S* Vzemi() {
    if (prosti_ == nullptr) {
      T_CLEN* c = new (std::nothrow) T_CLEN;
      return c ? &c->stanje : nullptr;
    }
    T_CLEN* c = prosti_;
    prosti_ = c->naslednji;
    return &c->stanje;
  }
  void Vrni(T_STANJE_ANALIZE_S* s) {
    if (s == nullptr) return;
    T_CLEN* c = reinterpret_cast<T_CLEN*>(s);  // stanje is the first member
    c->naslednji = prosti_;
    prosti_ = c;
  }
  // Frees the states not in use.
  void Sprosti() {
    while (prosti_) {
      T_CLEN* c = prosti_;
      prosti_ = c->naslednji;
      delete c;
    }
  }

 private:
  struct T_CLEN {
    T_STANJE_ANALIZE_S stanje;
    T_CLEN* naslednji;
  };
  T_CLEN* prosti_ = nullptr;
};

class RStanjeS {
 public:
  explicit RStanjeS(RZalogaStanjS& zaloga) : zaloga_(zaloga), s_(zaloga.Vzemi()) {}
  ~RStanjeS() { zaloga_.Vrni(s_); }
  RStanjeS(const RStanjeS&) = delete;
  RStanjeS& operator=(const RStanjeS&) = delete;

  T_STANJE_ANALIZE_S* get() const { return s_; }
  T_STANJE_ANALIZE_S* operator->() const { return s_; }
  explicit operator bool() const { return s_ != nullptr; }

 private:
  RZalogaStanjS& zaloga_;
  T_STANJE_ANALIZE_S* s_;
};
