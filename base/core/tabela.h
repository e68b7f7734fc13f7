// RTabela: an array of n elements allocated once with operator new and
// released as a whole. The elements are default-initialised, which leaves
// plain records and numbers unset: users fill them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/core/element.h"

template <class T>
class RTabela : public RElement {
 public:
  T* tabela = nullptr;
  uint64_t stevilo = 0;

  RTabela() = default;
  // The user tests `tabela` to see whether the allocation succeeded.
  explicit RTabela(uint64_t n) { Ustvari(n); }
  RTabela(const RTabela&) = delete;
  RTabela& operator=(const RTabela&) = delete;
  ~RTabela() override {
    if (tabela) Sprosti();
  }

  // Allocates n elements on an empty table: 0, or 0x80000006 with the table
  // empty when the array would be larger than any object can be or memory
  // runs out. n = 0 holds none.
  virtual T_KODA Ustvari(uint64_t n) {
    if (n == 0) return 0;
    // Even the nothrow new[] throws std::bad_array_new_length (it never
    // returns null) for an array above the largest object size, which is
    // PTRDIFF_MAX less the room for the element count in front; such counts
    // are refused here so that no exception leaves the call.
    constexpr uint64_t kNajvec = (PTRDIFF_MAX - sizeof(size_t) - alignof(T)) / sizeof(T);
    if (n > kNajvec) return KODA_NIPOMNILNIKA;
    tabela = new (std::nothrow) T[n];
    if (!tabela) return KODA_NIPOMNILNIKA;
    stevilo = n;
    return 0;
  }

  // Frees the elements: 0, or 8 when nothing was held.
  virtual T_KODA Sprosti() {
    stevilo = 0;
    if (!tabela) return KODA_NICNIBILO;
    delete[] tabela;
    tabela = nullptr;
    return 0;
  }

  T& operator[](uint64_t i) { return tabela[i]; }
  const T& operator[](uint64_t i) const { return tabela[i]; }
};
