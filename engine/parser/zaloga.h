// RZaloga<T>: a free list of heap blocks of one type, for the copies that a
// step takes and gives back many times over (a few million in a long
// sentence): the blocks come from the list instead of the heap, and the last
// one given back is the first taken again. RIzZaloge<T> is the handle that
// takes a block and gives it back when it goes out of scope. A block has
// undefined content until its user writes it, as a heap block would; it is
// null when memory runs out.
#pragma once

#include <new>

template <class T>
class RZaloga {
 public:
  RZaloga() = default;
  ~RZaloga() { Sprosti(); }
  RZaloga(const RZaloga&) = delete;
  RZaloga& operator=(const RZaloga&) = delete;

  // A block with undefined content, or null when memory runs out.
  T* Vzemi() {
    if (prosti_ == nullptr) {
      T_CLEN* c = new (std::nothrow) T_CLEN;
      return c ? &c->vsebina : nullptr;
    }
    T_CLEN* c = prosti_;
    prosti_ = c->naslednji;
    return &c->vsebina;
  }
  void Vrni(T* t) {
    if (t == nullptr) return;
    T_CLEN* c = reinterpret_cast<T_CLEN*>(t);  // vsebina is the first member
    c->naslednji = prosti_;
    prosti_ = c;
  }
  // Frees the blocks not in use.
  void Sprosti() {
    while (prosti_) {
      T_CLEN* c = prosti_;
      prosti_ = c->naslednji;
      delete c;
    }
  }

 private:
  struct T_CLEN {
    T vsebina;
    T_CLEN* naslednji;
  };
  T_CLEN* prosti_ = nullptr;
};

template <class T>
class RIzZaloge {
 public:
  explicit RIzZaloge(RZaloga<T>& zaloga) : zaloga_(zaloga), t_(zaloga.Vzemi()) {}
  ~RIzZaloge() { zaloga_.Vrni(t_); }
  RIzZaloge(const RIzZaloge&) = delete;
  RIzZaloge& operator=(const RIzZaloge&) = delete;

  T* get() const { return t_; }
  T* operator->() const { return t_; }
  explicit operator bool() const { return t_ != nullptr; }

 private:
  RZaloga<T>& zaloga_;
  T* t_;
};
