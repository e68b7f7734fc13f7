// Formatting into strings: the text is written straight into the string's
// storage, which grows and is retried only when the text did not fit.
#include <algorithm>
#include <cstdarg>

#include "base/core/niz.h"
#include "base/core/niz_format.h"
#include "platform/format.h"

namespace {

// The size to retry with after a text filled `prostor` characters: 128 more
// below 1,024, one eighth more above, rounded down to a multiple of 128.
uint64_t VecjiProstor(uint64_t prostor) {
  const uint64_t vec = prostor < 1024 ? prostor + 128 : prostor + prostor / 8;
  return vec - vec % 128;
}

// Whether a failed pass filled the whole space (the text did not fit) rather
// than stopping at a formatting error. A wide pass whose last character is
// U+FFFF counts as an error.
template <class T>
bool ZapolnilProstor(const T* zacetek, uint64_t prostor) {
  if (prostor == 0) return true;
  if constexpr (sizeof(T) == 2) {
    if (zacetek[prostor - 1] == 0xFFFF) return false;
  }
  return DolzinaDo(zacetek, prostor) == prostor;
}

// One formatting pass into `cilj` with room for `prostor` characters: the
// count of characters the text needs (>= prostor when it did not fit), or the
// count written before a formatting error.
template <class T>
uint64_t Prehod(T* cilj, uint64_t prostor, const T* oblika, const plat::CrtLocale* lokal,
                va_list argumenti, bool* napaka) {
  va_list kopija;
  va_copy(kopija, argumenti);
  const int r = plat::FormatV(cilj, prostor, oblika, lokal, kopija);
  va_end(kopija);
  *napaka = false;
  if (r >= 0) return static_cast<uint64_t>(r);
  if (ZapolnilProstor(cilj, prostor)) return VecjiProstor(prostor);
  *napaka = true;
  return prostor ? DolzinaDo(cilj, prostor - 1) : 0;
}

}  // namespace

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodajFormatV(const T* oblika, const plat::CrtLocale* lokal,
                                   va_list argumenti) {
  for (;;) {
    const uint64_t prostor = kapaciteta - dolzina;
    bool napaka;
    const uint64_t stevilo = Prehod(podatki + dolzina, prostor, oblika, lokal, argumenti, &napaka);
    if (stevilo < prostor || napaka) {
      dolzina += std::min(stevilo, prostor - 1);
      podatki[dolzina] = 0;
      Rezerviraj(dolzina, true);
      return dolzina;
    }
    if (Rezerviraj(dolzina + stevilo, false) != 0) {
      podatki[dolzina] = 0;  // out of memory: drop the partial text
      return dolzina;
    }
  }
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::FormatirajV(const T* oblika, const plat::CrtLocale* lokal,
                                  va_list argumenti) {
  for (;;) {
    const uint64_t prostor = kapaciteta;
    bool napaka;
    const uint64_t stevilo = Prehod(podatki, prostor, oblika, lokal, argumenti, &napaka);
    if (stevilo < prostor || napaka) {
      dolzina = std::min(stevilo, prostor - 1);
      podatki[dolzina] = 0;
      Rezerviraj(dolzina, true);
      return dolzina;
    }
    if (Pripravi(stevilo, false) != 0) {
      dolzina = 0;
      podatki[0] = 0;
      return 0;
    }
  }
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::OblikujV(const T* oblika, const plat::CrtLocale* lokal,
                               va_list argumenti) {
  return FormatirajV(oblika, lokal, argumenti);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::Formatiraj(const T* oblika, const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const uint64_t n = FormatirajV(oblika, lokal, argumenti);
  va_end(argumenti);
  return n;
}

#define TAVRIN_NIZ_FORMAT(T)                                                              \
  template uint64_t RNizP<T, 8>::DodajFormatV(const T*, const plat::CrtLocale*, va_list); \
  template uint64_t RNizP<T, 8>::FormatirajV(const T*, const plat::CrtLocale*, va_list);  \
  template uint64_t RNizP<T, 8>::OblikujV(const T*, const plat::CrtLocale*, va_list);     \
  template uint64_t RNizP<T, 8>::Formatiraj(const T*, const plat::CrtLocale*, ...);
TAVRIN_NIZ_FORMAT(char)
TAVRIN_NIZ_FORMAT(char16_t)
#undef TAVRIN_NIZ_FORMAT

uint64_t FormatirajNizW(RNizU& niz, const char16_t* oblika, const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const uint64_t dolzina = niz.DodajFormatV(oblika, lokal, argumenti);
  va_end(argumenti);
  return dolzina;
}

uint64_t FormatirajNizA(RNizA& niz, const char* oblika, const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const uint64_t dolzina = niz.DodajFormatV(oblika, lokal, argumenti);
  va_end(argumenti);
  return dolzina;
}

uint64_t PrepisiNizW(RNizU& niz, const char16_t* oblika, const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const uint64_t dolzina = niz.FormatirajV(oblika, lokal, argumenti);
  va_end(argumenti);
  return dolzina;
}

namespace {

template <class T>
int64_t Oblikuj(T* medpomnilnik, uint64_t velikost, const T* oblika, const plat::CrtLocale* lokal,
                va_list argumenti) {
  bool napaka;
  const uint64_t stevilo = Prehod(medpomnilnik, velikost, oblika, lokal, argumenti, &napaka);
  return napaka ? -1 : static_cast<int64_t>(stevilo);
}

}  // namespace

int64_t OblikujUV(char16_t* medpomnilnik, uint64_t velikost, const char16_t* oblika,
                  const plat::CrtLocale* lokal, va_list argumenti) {
  return Oblikuj(medpomnilnik, velikost, oblika, lokal, argumenti);
}

int64_t OblikujAV(char* medpomnilnik, uint64_t velikost, const char* oblika,
                  const plat::CrtLocale* lokal, va_list argumenti) {
  return Oblikuj(medpomnilnik, velikost, oblika, lokal, argumenti);
}

int64_t OblikujU(char16_t* medpomnilnik, uint64_t velikost, const char16_t* oblika,
                 const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const int64_t r = OblikujUV(medpomnilnik, velikost, oblika, lokal, argumenti);
  va_end(argumenti);
  return r;
}

int64_t OblikujA(char* medpomnilnik, uint64_t velikost, const char* oblika,
                 const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const int64_t r = OblikujAV(medpomnilnik, velikost, oblika, lokal, argumenti);
  va_end(argumenti);
  return r;
}

int32_t OblikujKratkoU(char16_t* medpomnilnik, uint64_t najvec, const char16_t* oblika, ...) {
  constexpr uint64_t kProstor = 32;
  if (!medpomnilnik) return -1;
  const uint64_t meja = najvec < kProstor - 1 ? najvec : kProstor - 1;
  va_list argumenti;
  va_start(argumenti, oblika);
  const int r = plat::FormatV(medpomnilnik, meja + 1, oblika, nullptr, argumenti);
  va_end(argumenti);
  if (r >= 0 && static_cast<uint64_t>(r) <= meja) return r;
  medpomnilnik[meja] = 0;
  return -1;
}
