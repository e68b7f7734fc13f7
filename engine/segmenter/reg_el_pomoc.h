// Small helpers the segmenter's composite pattern elements share.
#pragma once

#include <cstdint>

#include "base/io/reg_element.h"

// Matches the element at k and moves k to its end; false (k unchanged) when
// it does not match or is null.
template <class E>
inline bool Ujemi(E* e, const char* t, uint64_t& k, uint64_t meja, uint32_t z) {
  if (!e || !e->Razcleni(t, k, meja, z)) return false;
  k = e->Konec();
  return true;
}

// Skips white space matched by the element.
inline void Presledki(RRegElementP<char>* presledek, const char* t, uint64_t& k, uint64_t meja, uint32_t z) {
  while (presledek->Razcleni(t, k, meja, z) && presledek->Konec() > k) k = presledek->Konec();
}

// An optional sign: the first of the (possibly null) sign sets that matches.
template <class E>
inline void Predznak(E* plus, E* minus, E* plusMinus, const char* t, uint64_t& k, uint64_t meja, uint32_t z) {
  Ujemi(plus, t, k, meja, z) || Ujemi(minus, t, k, meja, z) || Ujemi(plusMinus, t, k, meja, z);
}

template <class... E>
inline void PonastaviVse(E*... e) {
  ((e ? e->Ponastavi() : void()), ...);
}

template <class... E>
inline void SprostiVse(E*... e) {
  ((e ? e->Sprosti() : void()), ...);
}
