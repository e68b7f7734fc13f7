/*
 * Allocates, grows and frees a group of arrays through a table of pointer addresses and entry
 * sizes. Replacement first obtains all new blocks and only then touches the record, while growth
 * stores each block as soon as it is obtained. Sizes go through a checked multiplication first.
 */
#include "engine/records/vzporedna_polja.h"

#include "base/core/kopica.h"

namespace {

bool Bajtov(int32_t n, size_t velikost, size_t* bajtov) {
  if (n < 0) return false;
  return !__builtin_mul_overflow(static_cast<size_t>(n), velikost, bajtov);
}

}  // namespace

bool ZamenjajPolja(const T_VZPOREDNOPOLJE* polja, size_t k, int32_t n, bool nicle) {
  constexpr size_t kNajvec = 16;
  void* nova[kNajvec] = {};
  if (k > kNajvec) return false;
  for (size_t i = 0; i < k; ++i) {
    size_t bajtov;
    // A negative count or an overflowing size is marked with SIZE_MAX, which skips the allocation
    // and lands in the same cleanup as a failed one.
    if (!Bajtov(n, polja[i].velikost, &bajtov)) bajtov = SIZE_MAX;
    if (bajtov == 0) continue;
    if (bajtov != SIZE_MAX) nova[i] = nicle ? DodeliPocisceno(bajtov) : PrilagodiPomnilnik(nullptr, bajtov);
    if (nova[i] == nullptr) {
      for (size_t j = 0; j < i; ++j) SprostiPomnilnik(nova[j]);
      return false;
    }
  }
  for (size_t i = 0; i < k; ++i) {
    SprostiPomnilnik(*polja[i].polje);
    *polja[i].polje = nova[i];
  }
  return true;
}

bool PovecajPolja(const T_VZPOREDNOPOLJE* polja, size_t k, int32_t n) {
  for (size_t i = 0; i < k; ++i) {
    size_t bajtov;
    if (!Bajtov(n, polja[i].velikost, &bajtov) || bajtov == 0) return false;
    void* novo = PrilagodiPomnilnik(*polja[i].polje, bajtov);
    // The arrays before this one already hold their new pointers, so the caller must keep its old
    // capacity as the common one.
    if (novo == nullptr) return false;
    *polja[i].polje = novo;
  }
  return true;
}

void SprostiPolja(const T_VZPOREDNOPOLJE* polja, size_t k) {
  for (size_t i = 0; i < k; ++i) {
    SprostiPomnilnik(*polja[i].polje);
    *polja[i].polje = nullptr;
  }
}

int32_t NovaKapaciteta(int32_t kapaciteta, int32_t korak) {
  int32_t nova;
  // For example, 2147483000 + 1000 does not fit and gives -1.
  if (kapaciteta < 0 || korak < 0 || __builtin_add_overflow(kapaciteta, korak, &nova)) return -1;
  return nova;
}
