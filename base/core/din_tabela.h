// RDinTabela: a growable array on the private heap. Users append through the
// public fields: Rezerviraj(stevilo + k, false), fill tabela[stevilo...],
// then raise stevilo.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "base/core/element.h"
#include "base/core/kopica.h"

template <class T>
class RDinTabela : public RElement {
  static constexpr bool kKotBajti = std::is_trivially_copyable_v<T>;
  static constexpr bool kZDestruktorjem = !std::is_trivially_destructible_v<T>;
  static_assert(kKotBajti || std::is_nothrow_move_constructible_v<T>,
                "elements move to a new buffer by move construction");
  static_assert(alignof(T) <= 16, "heap blocks are 16-byte aligned");

 public:
  T* tabela = nullptr;
  uint64_t stevilo = 0;
  uint64_t kapaciteta = 0;

  RDinTabela() = default;
  explicit RDinTabela(uint64_t zacetna) { Rezerviraj(zacetna, true); }
  RDinTabela(const RDinTabela& drugi) { KopirajIzTabele(drugi); }
  RDinTabela(const RDinTabela& drugi, uint64_t n) { KopirajIzTabele(drugi, n); }
  RDinTabela& operator=(const RDinTabela&) = delete;

  ~RDinTabela() override {
    Unici(0, stevilo);
    SprostiPomnilnik(tabela);
  }

  // Sets the capacity: exactly n, or (not exact) at least n, growing by the
  // larger of 128 elements and a tenth of the capacity. Elements beyond a
  // smaller capacity are destroyed once the new buffer is in place; when the
  // heap refuses, the table is unchanged and the result is 0x80000006.
  virtual T_KODA Rezerviraj(uint64_t n, bool natancno) {
    uint64_t c = n;
    if (!natancno) {
      if (n < kapaciteta) return 0;
      const uint64_t korak = kapaciteta / 10 > 128 ? kapaciteta / 10 : 128;
      if (__builtin_add_overflow(n, korak, &c)) return KODA_NIPOMNILNIKA;
    }
    if (c != kapaciteta) {
      size_t bajtov;
      if (__builtin_mul_overflow(c, sizeof(T), &bajtov)) return KODA_NIPOMNILNIKA;
      if (!Premesti(c, bajtov)) return KODA_NIPOMNILNIKA;
      kapaciteta = c;
    }
    if (stevilo > kapaciteta) stevilo = kapaciteta;
    return 0;
  }

  // Copies n elements from the array; the count becomes n. Returns n, or 0
  // with the table unchanged when it cannot grow.
  uint64_t Kopiraj(const T* izvor, uint64_t n) {
    if (kapaciteta < n && Rezerviraj(n, false) < 0) return 0;
    Prepisi(izvor, n);
    return n;
  }

  // Copies the first n (all by default) elements of another table; returns
  // how many: the smaller of n and its count, or 0 when this table cannot grow.
  uint64_t KopirajIzTabele(const RDinTabela& drugi, uint64_t n = UINT64_MAX) {
    const uint64_t m = n < drugi.stevilo ? n : drugi.stevilo;
    if (&drugi == this) {
      Unici(m, stevilo);
      stevilo = m;
      return m;
    }
    if (kapaciteta < m && Rezerviraj(m, false) < 0) return 0;
    Prepisi(drugi.tabela, m);
    return m;
  }

  // Destroys every element in use; the buffer and the capacity stay.
  void Pocisti() {
    Unici(0, stevilo);
    stevilo = 0;
  }

  T& operator[](uint64_t i) { return tabela[i]; }
  const T& operator[](uint64_t i) const { return tabela[i]; }

 private:
  void Unici(uint64_t od, uint64_t doIzkljucno) {
    if constexpr (kZDestruktorjem)
      for (uint64_t i = od; i < doIzkljucno; ++i) tabela[i].~T();
  }

  // Makes the table hold n elements copied from `izvor` (n <= capacity):
  // assigns over live elements, constructs the rest, destroys the excess.
  void Prepisi(const T* izvor, uint64_t n) {
    if constexpr (kKotBajti) {
      if (n) __builtin_memmove(static_cast<void*>(tabela), izvor, n * sizeof(T));
    } else {
      const uint64_t zivih = stevilo < n ? stevilo : n;
      for (uint64_t i = 0; i < zivih; ++i) tabela[i] = izvor[i];
      for (uint64_t i = zivih; i < n; ++i) ::new (static_cast<void*>(tabela + i)) T(izvor[i]);
      Unici(n, stevilo);
    }
    stevilo = n;
  }

  // Brings the buffer to c elements (`bajtov` bytes). Trivially copyable
  // elements move with the block; others are move-constructed into a new
  // block, and only then are the old ones (and those that did not fit)
  // destroyed. False when memory runs out; nothing has changed then.
  bool Premesti(uint64_t c, size_t bajtov) {
    const uint64_t ostane = stevilo < c ? stevilo : c;
    if constexpr (kKotBajti) {
      if (c == 0) {
        SprostiPomnilnik(tabela);
        tabela = nullptr;
        return true;
      }
      void* nov = PrilagodiPomnilnik(tabela, bajtov);
      if (!nov) return false;
      tabela = static_cast<T*>(nov);
    } else {
      T* nov = nullptr;
      if (c) {
        nov = static_cast<T*>(PrilagodiPomnilnik(nullptr, bajtov));
        if (!nov) return false;
        for (uint64_t i = 0; i < ostane; ++i) ::new (static_cast<void*>(nov + i)) T(std::move(tabela[i]));
      }
      Unici(0, stevilo);
      SprostiPomnilnik(tabela);
      tabela = nov;
    }
    stevilo = ostane;
    return true;
  }
};
