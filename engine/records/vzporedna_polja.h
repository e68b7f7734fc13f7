// Parallel arrays of the text records: every level of a record is a set of
// arrays with one capacity, allocated, grown and freed together on the
// private heap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct T_VZPOREDNOPOLJE {
  void** polje;      // where the record keeps the array
  size_t velikost;   // bytes per entry
};

template <class T>
T_VZPOREDNOPOLJE Polje(T*& polje) {
  return {reinterpret_cast<void**>(&polje), sizeof(T)};
}
// The arrays of a record that is only read (a copy's source).
template <class T>
T_VZPOREDNOPOLJE Polje(T* const& polje) {
  return {reinterpret_cast<void**>(const_cast<T**>(&polje)), sizeof(T)};
}

// Replaces every array by a new one of n entries (none when n is 0), zero-
// filled when `nicle` is set. All or nothing: when any allocation fails the
// new arrays are freed, the old ones stay and the result is false.
bool ZamenjajPolja(const T_VZPOREDNOPOLJE* polja, size_t k, int32_t n, bool nicle);

// Enlarges every array to n entries, keeping its content. Stops at the first
// array that cannot grow (those enlarged before it stay enlarged) and
// returns false.
bool PovecajPolja(const T_VZPOREDNOPOLJE* polja, size_t k, int32_t n);

// Frees every array and sets it to null.
void SprostiPolja(const T_VZPOREDNOPOLJE* polja, size_t k);

template <size_t K>
using T_POLJARAVNI = std::array<T_VZPOREDNOPOLJE, K>;

template <size_t K>
bool ZamenjajPolja(const T_POLJARAVNI<K>& polja, int32_t n, bool nicle) {
  return ZamenjajPolja(polja.data(), K, n, nicle);
}
template <size_t K>
bool PovecajPolja(const T_POLJARAVNI<K>& polja, int32_t n) {
  return PovecajPolja(polja.data(), K, n);
}
template <size_t K>
void SprostiPolja(const T_POLJARAVNI<K>& polja) {
  SprostiPolja(polja.data(), K);
}

// The capacity of a level grown by a step, or -1 when it would overflow.
int32_t NovaKapaciteta(int32_t kapaciteta, int32_t korak);
