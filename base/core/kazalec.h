// RKazalec: owner of one uninitialised block the size of T on the private
// heap. No constructor or destructor of T runs: T is a plain record.
#pragma once

#include <type_traits>

#include "base/core/element.h"
#include "base/core/kopica.h"
#include "platform/heap.h"

template <class T>
class RKazalec : public RElement {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                "the block is used as a plain record");
  static_assert(alignof(T) <= 16, "heap blocks are 16-byte aligned");

 public:
  T* kazalec = nullptr;

  // With `ustvari` the block is allocated at once; the user tests `kazalec`.
  explicit RKazalec(bool ustvari = false) {
    if (ustvari) Ustvari();
  }
  RKazalec(const RKazalec&) = delete;
  RKazalec& operator=(const RKazalec&) = delete;
  ~RKazalec() override {
    if (kazalec) Sprosti();
  }

  // Allocates the block on an empty holder: 0, or 0x80000006.
  virtual T_KODA Ustvari() {
    kazalec = static_cast<T*>(plat::HeapAlloc(VrniKopico(), 0, sizeof(T)));
    return kazalec ? 0 : KODA_NIPOMNILNIKA;
  }

  // Frees the block: 0, or 8 when none was held.
  virtual T_KODA Sprosti() {
    if (!kazalec) return KODA_NICNIBILO;
    plat::HeapFree(VrniKopico(), 0, kazalec);
    kazalec = nullptr;
    return 0;
  }

  T* operator->() const { return kazalec; }
};
