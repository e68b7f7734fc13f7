// RNizP: the string template of the whole system, for 8-bit text in a code
// page (char) and UTF-16 text (char16_t). Up to N-1 characters live in an
// inline buffer inside the object; longer texts move to a block of the private
// heap. Capacity grows in steps of 128 characters below 1,024 and by one eighth
// above, so repeated appends stay linear.
//
// Invariants: podatki[dolzina] == 0; dolzina < kapaciteta; podatki points at
// `notranji` exactly when the string owns no heap block (kapaciteta == N).
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/core/element.h"

namespace plat {
struct CrtLocale;
using HMODULE = void*;
}

template <class T, uint64_t N = 8>
class RNizP : public RElement {
  static_assert(N >= 2);

 public:
  using Znak = T;
  using DrugiZnak = std::conditional_t<sizeof(T) == 1, char16_t, char>;  // the other width
  static constexpr uint64_t VSE = UINT64_MAX;  // "no limit" for counts

  T* podatki;
  T notranji[N];
  uint64_t dolzina;
  uint64_t kapaciteta;

  RNizP() noexcept;
  // Empty with room for n characters (exact).
  explicit RNizP(uint64_t n);
  // The first min(n, its length) characters of another string (a 0 inside
  // is copied too).
  RNizP(const RNizP& drugi, uint64_t n);
  RNizP(const RNizP& drugi) : RNizP(drugi, VSE) {}
  // The characters of a buffer before its first 0, at most n.
  RNizP(const T* besedilo, uint64_t n = VSE);
  // n copies of a character.
  RNizP(T znak, uint64_t n);
  // Formatted text (Microsoft printf dialect under the locale; null = "C").
  // A template so that RNizA and RNizU inherit it.
  template <class... Argumenti>
  RNizP(const T* oblika, const plat::CrtLocale* lokal, Argumenti... argumenti) : RNizP() {
    Formatiraj(oblika, lokal, argumenti...);
  }
  // Takes over the other's heap block, or copies its inline text; the other
  // is left empty.
  RNizP(RNizP&& drugi) noexcept;

  // Conversions between the widths under a code page (niz_pretvorba.cpp).
  // Text of the other width: the characters before its first 0 within n (and
  // within a string's length), converted.
  RNizP(const DrugiZnak* besedilo, uint64_t n, uint32_t kodnaTabela);
  RNizP(const RNizP<DrugiZnak, N>& drugi, uint64_t n, uint32_t kodnaTabela);
  // n copies of a character of the other width, converted; n characters of
  // value 0 when it does not convert.
  RNizP(DrugiZnak znak, uint64_t n, uint32_t kodnaTabela);
  ~RNizP() override;

  RNizP& operator=(const RNizP& drugi);
  RNizP& operator=(RNizP&& drugi) noexcept;

  // Capacity for n characters, content kept. 0, or KODA_NIPOMNILNIKA with the
  // string unchanged.
  T_KODA Rezerviraj(uint64_t n, bool tocno);
  // The same capacity rule, content not kept: the caller overwrites the text.
  // The length stays (cut below the new capacity) and is terminated.
  T_KODA Pripravi(uint64_t n, bool tocno);

  // Replaces the content with the characters of a buffer before its first 0,
  // at most n; returns the length.
  uint64_t Dodeli(const T* besedilo, uint64_t n = VSE);

  // Appending. When the string cannot grow (the private heap refuses the
  // block, or the length would overflow) nothing is appended: the reporting
  // forms answer KODA_NIPOMNILNIKA, the others leave the length unchanged,
  // which their result shows.
  //
  // The characters before the first 0, at most n: 0 or KODA_NIPOMNILNIKA.
  T_KODA DodajPreverjeno(const T* besedilo, uint64_t n = VSE);
  // n copies of a character: 0 or KODA_NIPOMNILNIKA.
  T_KODA DodajZnakePreverjeno(T znak, uint64_t n);
  // One character: 0 or KODA_NIPOMNILNIKA. Inline while the character and
  // the terminator fit; growing is out of line.
  T_KODA DodajZnakPreverjeno(T znak) {
    const uint64_t d = dolzina;
    if (d + 1 >= kapaciteta) return DodajZnakePreverjeno(znak, 1);
    podatki[d] = znak;
    podatki[d + 1] = 0;
    dolzina = d + 1;
    return 0;
  }
  // Appends a 0-terminated text; returns the data pointer.
  T* Dodaj(const T* besedilo);
  // Appends the characters before the first 0, at most n; returns the length.
  uint64_t DodajN(const T* besedilo, uint64_t n);
  // Appends one character; returns the data pointer.
  T* DodajZnak(T znak) {
    DodajZnakPreverjeno(znak);
    return podatki;
  }
  // Appends n copies of a character; returns the length.
  uint64_t DodajZnake(T znak, uint64_t n);
  // Takes a buffer over as the string's storage: the inline buffer or a block
  // of the private heap (which the string then owns). With `sprostiStaro` the
  // block held before is freed. Null makes the string empty. Returns the length.
  uint64_t Prevzemi(T* blok, uint64_t n, bool sprostiStaro);

  // Appends formatted text (Microsoft printf dialect, explicit locale); returns
  // the new length.
  uint64_t DodajFormatV(const T* oblika, const plat::CrtLocale* lokal, va_list argumenti);
  // Replaces the content with formatted text; returns the length.
  uint64_t FormatirajV(const T* oblika, const plat::CrtLocale* lokal, va_list argumenti);
  // Variable-argument form of FormatirajV.
  uint64_t Formatiraj(const T* oblika, const plat::CrtLocale* lokal, ...);
  // The 8-bit name of FormatirajV.
  uint64_t OblikujV(const T* oblika, const plat::CrtLocale* lokal, va_list argumenti);

  // The string-table entry `id` of a module in a language, with exactly its
  // capacity; an absent entry gives the empty string and 0. Returns the length.
  uint64_t NaloziVir(plat::HMODULE modul, uint32_t id, uint16_t jezik)
    requires(sizeof(T) == 2);
  // The same converted to a code page (niz_pretvorba.cpp).
  uint64_t NaloziVir(plat::HMODULE modul, uint32_t id, uint16_t jezik, uint32_t kodnaTabela)
    requires(sizeof(T) == 1);

  // A new automation string with the first min(n, length) characters (UTF-16
  // strings only); null when memory runs out. The caller frees it.
  char16_t* VrniBSTR(uint64_t n = VSE) const
    requires(sizeof(T) == 2);

  // Replace (Dodeli*) or append (DodajA) the content with text of the other
  // width converted under a code page, as the converting constructors do;
  // return the new length.
  uint64_t DodeliA(const RNizP<char, N>& vir, uint64_t n, uint32_t kodnaTabela)
    requires(sizeof(T) == 2);
  uint64_t DodajA(const RNizP<char, N>& vir, uint64_t n, uint32_t kodnaTabela)
    requires(sizeof(T) == 2);
  uint64_t DodeliU(const RNizP<char16_t, N>& vir, uint64_t n, uint32_t kodnaTabela)
    requires(sizeof(T) == 1);
  uint64_t DodeliU(const char16_t* vir, uint64_t n, uint32_t kodnaTabela)
    requires(sizeof(T) == 1);
  // n copies of a character of the other width, converted (0s when it does
  // not convert); return the length.
  uint64_t NapolniZnakomU(char16_t znak, uint64_t n, uint32_t kodnaTabela)
    requires(sizeof(T) == 1);
  uint64_t NapolniZnakomA(char znak, uint64_t n, uint32_t kodnaTabela)
    requires(sizeof(T) == 2);
  // Appends form-encoded text decoded ("+" is a space, "%xx" a byte), up to n
  // bytes or its first 0; returns the length.
  uint64_t DodajDekodiranoURL(const char* besedilo, uint64_t n)
    requires(sizeof(T) == 1);
  // The first min(n, length) characters, before the first 0, in UTF-8.
  RNizP<char, N> PretvoriVUTF8(uint64_t n = VSE) const
    requires(sizeof(T) == 2);

  // A new automation string with the characters before the first 0 within the
  // first min(n, length) bytes converted from the code page (8-bit strings
  // only); null when memory runs out or the text does not convert.
  char16_t* PretvoriVBSTR(uint64_t n, uint32_t kodnaTabela) const
    requires(sizeof(T) == 1);

  const T* Besedilo() const { return podatki; }
  uint64_t Dolzina() const { return dolzina; }
  bool JeVrstici() const { return podatki == notranji; }

 private:
  void NastaviPrazno() noexcept;
  // Replaces the content with exactly m characters (0s included) from a
  // buffer outside our storage, with exact capacity; returns the length.
  uint64_t PrepisiZnake(const T* besedilo, uint64_t m);
  bool JeZnotraj(const T* p) const { return p >= podatki && p < podatki + kapaciteta; }
  void Zamenjaj(RNizP& drugi) noexcept;
};

// The layers between the template and the two string classes add no behaviour.
template <class T, uint64_t N>
using RNizNP = RNizP<T, N>;
template <class T, uint64_t N>
using RNizOP = RNizP<T, N>;
template <class T, uint64_t N>
using RNizVP = RNizP<T, N>;

extern template class RNizP<char, 8>;
extern template class RNizP<char16_t, 8>;

// 8-bit string in a code page.
class RNizA : public RNizP<char, 8> {
 public:
  using RNizP::RNizP;
  // The text of a string-table entry in the ANSI code page (1250); empty when
  // absent.
  RNizA(plat::HMODULE modul, uint32_t id, uint16_t jezik) { NaloziVir(modul, id, jezik, 0); }
  RNizA(const RNizP& drugi) : RNizP(drugi) {}
  RNizA(RNizP&& drugi) noexcept : RNizP(static_cast<RNizP&&>(drugi)) {}
  RNizA(const RNizA&) = default;
  RNizA(RNizA&&) noexcept = default;
  RNizA& operator=(const RNizA&) = default;
  RNizA& operator=(RNizA&&) noexcept = default;
};

// UTF-16 string.
class RNizU : public RNizP<char16_t, 8> {
 public:
  using RNizP::RNizP;
  // The text of a string-table entry; empty when absent.
  RNizU(plat::HMODULE modul, uint32_t id, uint16_t jezik) { NaloziVir(modul, id, jezik); }
  RNizU(const RNizP& drugi) : RNizP(drugi) {}
  RNizU(RNizP&& drugi) noexcept : RNizP(static_cast<RNizP&&>(drugi)) {}
  RNizU(const RNizU&) = default;
  RNizU(RNizU&&) noexcept = default;
  RNizU& operator=(const RNizU&) = default;
  RNizU& operator=(RNizU&&) noexcept = default;
};

// Characters before the first 0 within at most n characters; nothing past
// the first 0 or the n-th character is read.
template <class T>
uint64_t DolzinaDo(const T* besedilo, uint64_t n) {
  uint64_t i = 0;
  if (besedilo)
    while (i < n && besedilo[i] != 0) ++i;
  return i;
}

// The 8-bit form through the C library's word-at-a-time scans.
template <>
inline uint64_t DolzinaDo<char>(const char* besedilo, uint64_t n) {
  if (!besedilo) return 0;
  return n >= SIZE_MAX ? std::strlen(besedilo) : ::strnlen(besedilo, static_cast<size_t>(n));
}
