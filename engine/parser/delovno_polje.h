// RDelovnoPolje: one work area of the sentence analyser, an array of plain
// records on the private heap.
//
// The analyser keeps about 65 MB of work areas, and the engine keeps one
// analyser per checker, so the areas must cost nothing until a sentence needs
// them: an area is allocated the first time it is asked for, never
// value-initialised (a fresh large block is untouched pages, which count in
// no process's resident memory), and after a sentence that grew it past its
// first size it goes back to that size with its pages returned to the
// system. An area that cannot be allocated stays empty and says so; callers
// treat that as running out of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/core/kopica.h"
#include "platform/virtual_memory.h"

template <class T>
class RDelovnoPolje {
  static_assert(std::is_trivially_copyable_v<T>, "work areas hold plain records");

 public:
  explicit RDelovnoPolje(int64_t prvaVelikost) : prvaVelikost_(prvaVelikost) {}
  ~RDelovnoPolje() { SprostiPomnilnik(p); }
  RDelovnoPolje(const RDelovnoPolje&) = delete;
  RDelovnoPolje& operator=(const RDelovnoPolje&) = delete;

  // Allocates the area at its first size unless it exists; false when memory
  // runs out.
  bool Zagotovi() { return p != nullptr || Prestavi(prvaVelikost_); }
  // Grows the area to n elements, keeping its content; false when memory runs
  // out (the area is then unchanged).
  bool Povecaj(int64_t n) { return n <= kapaciteta ? Zagotovi() : Prestavi(n); }
  // After a sentence: an area grown past its first size goes back to it (its
  // content is lost); the pages of the first size are kept.
  void Skrci() {
    if (kapaciteta > prvaVelikost_) {
      SprostiPomnilnik(p);
      p = nullptr;
      kapaciteta = 0;
      Prestavi(prvaVelikost_);
    }
  }
  // Returns the area's pages to the system; the area stays allocated and its
  // content is lost.
  void VrniStrani() {
    if (p) plat::DiscardVirtualMemory(p, static_cast<size_t>(kapaciteta) * sizeof(T));
  }
  void Sprosti() {
    SprostiPomnilnik(p);
    p = nullptr;
    kapaciteta = 0;
  }

  int64_t PrvaVelikost() const { return prvaVelikost_; }
  T& operator[](int64_t i) { return p[i]; }
  const T& operator[](int64_t i) const { return p[i]; }

  T* p = nullptr;
  int64_t kapaciteta = 0;

 private:
  bool Prestavi(int64_t n) {
    if (n <= 0 || static_cast<uint64_t>(n) > SIZE_MAX / sizeof(T)) return false;
    void* nov = PrilagodiPomnilnik(p, static_cast<size_t>(n) * sizeof(T));
    if (nov == nullptr) return false;
    p = static_cast<T*>(nov);
    kapaciteta = n;
    return true;
  }

  int64_t prvaVelikost_;
};
