// Strings loaded from the program's string tables, and string-table entries
// used as formats.
#include <algorithm>
#include <cstdarg>

#include "base/core/niz.h"
#include "base/core/niz_format.h"
#include "base/core/viri.h"

// PoisciNizVira yields a pointer and a count, so the text is copied by that count and the
// terminator is added here. With a count of 0 the string becomes empty.
template <class T, uint64_t N>
uint64_t RNizP<T, N>::NaloziVir(plat::HMODULE modul, uint32_t id, uint16_t jezik)
  requires(sizeof(T) == 2)
{
  const char16_t* besedilo = nullptr;
  const uint32_t m = PoisciNizVira(modul, id, &besedilo, jezik);
  // A failed Pripravi ends the call before anything is copied, and the caller gets dolzina rather
  // than m.
  if (Pripravi(m, true) != 0) return dolzina;
  if (m) std::copy(besedilo, besedilo + m, podatki);
  dolzina = m;
  podatki[m] = 0;
  return m;
}

template uint64_t RNizP<char16_t, 8>::NaloziVir(plat::HMODULE, uint32_t, uint16_t);

uint64_t OblikujNizVira(RNizU& niz, plat::HMODULE modul, uint32_t id, uint16_t jezik,
                        const plat::CrtLocale* lokal, ...) {
  // The format is held in its own string, which must live until FormatirajV has read it.
  RNizU oblika(modul, id, jezik);
  va_list argumenti;
  va_start(argumenti, lokal);
  const uint64_t dolzina = niz.FormatirajV(oblika.podatki, lokal, argumenti);
  va_end(argumenti);
  return dolzina;
}
