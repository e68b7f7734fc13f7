// The members of RNizP that convert between the two widths under a code page.
#include <algorithm>

#include "base/core/niz.h"
#include "base/core/pretvorba.h"
#include "platform/system_locale.h"

namespace {

// The two overloads let the constructors measure a source without knowing its width: 8-bit text is
// measured under its code page, while UTF-16 text ends at its first 0 whatever the code page.
uint64_t DolzinaDrugega(const char* vir, uint64_t n, uint32_t kodnaTabela) {
  return DolzinaVira(vir, n, kodnaTabela);
}
uint64_t DolzinaDrugega(const char16_t* vir, uint64_t n, uint32_t) { return DolzinaDo(vir, n); }

}  // namespace

// Replaces (or with `dodaj` appends) the string's content with exactly m
// characters of the other width, converted. A failed conversion adds nothing.
template <class T, uint64_t N, class D>
uint64_t VpisiPretvorjeno(RNizP<T, N>& cilj, const D* vir, uint64_t m, uint32_t kodnaTabela,
                          bool dodaj) {
  const uint64_t staro = dodaj ? cilj.dolzina : 0;
  // The first pass has no target and yields the count k that sizes the storage.
  const uint64_t k = m ? PretvoriZnake(vir, m, static_cast<T*>(nullptr), 0, kodnaTabela) : 0;
  // Appending needs Rezerviraj, which keeps the old text; replacing can use Pripravi, which may
  // drop it. Appending k = 3 to an inline text of 5 asks for 8, not below the capacity of 8, so
  // the text moves to a block of 128 characters.
  const T_KODA koda = dodaj ? cilj.Rezerviraj(staro + k, false) : cilj.Pripravi(k, true);
  if (koda != 0) {
    if (!dodaj) cilj.Pripravi(0, true);
    return cilj.dolzina;
  }
  // The target pointer is taken after the reservation, which may have moved the storage.
  const uint64_t dobljeno = k ? PretvoriZnake(vir, m, cilj.podatki + staro, k, kodnaTabela) : 0;
  // Pripravi leaves an old length behind, so it must be set here; with nothing converted, a
  // replace ends empty and an append keeps its old length.
  cilj.dolzina = staro + dobljeno;
  cilj.podatki[cilj.dolzina] = 0;
  return cilj.dolzina;
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(const DrugiZnak* besedilo, uint64_t n, uint32_t kodnaTabela) : RNizP() {
  VpisiPretvorjeno(*this, besedilo, DolzinaDrugega(besedilo, n, kodnaTabela), kodnaTabela, false);
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(const RNizP<DrugiZnak, N>& drugi, uint64_t n, uint32_t kodnaTabela)
    : RNizP() {
  // The length bounds the scan, so VSE is a valid n. A UTF-16 source also ends at an embedded 0,
  // unlike in the same-width copy.
  const uint64_t m = DolzinaDrugega(drugi.podatki, std::min(n, drugi.dolzina), kodnaTabela);
  VpisiPretvorjeno(*this, drugi.podatki, m, kodnaTabela, false);
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(DrugiZnak znak, uint64_t n, uint32_t kodnaTabela) : RNizP() {
  T pretvorjen = 0;
  // Exactly one character of this width, or 0.
  if (PretvoriZnake(&znak, 1, &pretvorjen, 1, kodnaTabela) != 1) pretvorjen = 0;
  // A character that did not convert still gives length n: n = 3 makes three 0s.
  DodajZnake(pretvorjen, n);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodeliA(const RNizP<char, N>& vir, uint64_t n, uint32_t kodnaTabela)
  requires(sizeof(T) == 2)
{
  const uint64_t m = DolzinaVira(vir.podatki, std::min(n, vir.dolzina), kodnaTabela);
  return VpisiPretvorjeno(*this, vir.podatki, m, kodnaTabela, false);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodajA(const RNizP<char, N>& vir, uint64_t n, uint32_t kodnaTabela)
  requires(sizeof(T) == 2)
{
  const uint64_t m = DolzinaVira(vir.podatki, std::min(n, vir.dolzina), kodnaTabela);
  // An unchanged result means that nothing was appended.
  return VpisiPretvorjeno(*this, vir.podatki, m, kodnaTabela, true);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodeliU(const RNizP<char16_t, N>& vir, uint64_t n, uint32_t kodnaTabela)
  requires(sizeof(T) == 1)
{
  const uint64_t m = DolzinaDo(vir.podatki, std::min(n, vir.dolzina));
  return VpisiPretvorjeno(*this, vir.podatki, m, kodnaTabela, false);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodeliU(const char16_t* vir, uint64_t n, uint32_t kodnaTabela)
  requires(sizeof(T) == 1)
{
  // A null source measures 0 and so empties the string.
  return VpisiPretvorjeno(*this, vir, DolzinaDo(vir, n), kodnaTabela, false);
}

// The text is built in a temporary and moved in, so the old content is lost even when memory runs
// out; the result is then 0.
template <class T, uint64_t N>
uint64_t RNizP<T, N>::NapolniZnakomU(char16_t znak, uint64_t n, uint32_t kodnaTabela)
  requires(sizeof(T) == 1)
{
  *this = RNizP(znak, n, kodnaTabela);
  return dolzina;
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::NapolniZnakomA(char znak, uint64_t n, uint32_t kodnaTabela)
  requires(sizeof(T) == 2)
{
  *this = RNizP(znak, n, kodnaTabela);
  return dolzina;
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::NaloziVir(plat::HMODULE modul, uint32_t id, uint16_t jezik,
                               uint32_t kodnaTabela)
  requires(sizeof(T) == 1)
{
  const RNizU besedilo(modul, id, jezik);
  // An absent entry arrives as an empty text and leaves this string empty.
  return DodeliU(besedilo, VSE, kodnaTabela);
}

template <class T, uint64_t N>
RNizP<char, N> RNizP<T, N>::PretvoriVUTF8(uint64_t n) const
  requires(sizeof(T) == 2)
{
  // n counts UTF-16 units, not bytes: the single unit U+010D becomes 2 bytes.
  return RNizP<char, N>(*this, n, plat::CP_UTF8);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodajDekodiranoURL(const char* besedilo, uint64_t n)
  requires(sizeof(T) == 1)
{
  // The source must lie outside this string, whose storage may move. One reservation covers the
  // loop, which writes without capacity checks.
  const uint64_t m = DolzinaDo(besedilo, n);
  // The decoded text is never longer than the encoded one.
  if (Rezerviraj(dolzina + m, false) != 0) return dolzina;
  for (uint64_t i = 0; i < m;) {
    const char c = besedilo[i++];
    if (c == '+') {
      podatki[dolzina++] = ' ';
    } else if (c == '%') {
      // Digits are looked up only below m, so a "%" at the end is kept as it is.
      const int h1 = i < m ? VrednostSestnajstiske(besedilo[i]) : -1;
      const int h2 = h1 >= 0 && i + 1 < m ? VrednostSestnajstiske(besedilo[i + 1]) : -1;
      if (h2 >= 0) {
        // "%41" gives 4 * 16 + 1 = 65, "A".
        podatki[dolzina++] = static_cast<char>(h1 * 16 + h2);
        i += 2;
      } else {
        podatki[dolzina++] = '%';
        // In "%4G" the "%" and "4" are copied and "G" goes through the loop; in "%+" the "+" still
        // becomes a space.
        if (h1 >= 0) podatki[dolzina++] = besedilo[i++];
      }
    } else {
      podatki[dolzina++] = c;
    }
  }
  // The loop overwrites the old terminator, so the invariant holds again from here.
  podatki[dolzina] = 0;
  return dolzina;
}

uint64_t PretvoriVSiroki(RNizU& cilj, const char* vir, uint64_t n, uint32_t kodnaTabela) {
  return VpisiPretvorjeno(cilj, vir, DolzinaVira(vir, n, kodnaTabela), kodnaTabela, false);
}

// niz.h declares the template extern, so members defined here need a line for each width they
// serve.
template RNizP<char, 8>::RNizP(const char16_t*, uint64_t, uint32_t);
template RNizP<char16_t, 8>::RNizP(const char*, uint64_t, uint32_t);
template RNizP<char, 8>::RNizP(const RNizP<char16_t, 8>&, uint64_t, uint32_t);
template RNizP<char16_t, 8>::RNizP(const RNizP<char, 8>&, uint64_t, uint32_t);
template RNizP<char, 8>::RNizP(char16_t, uint64_t, uint32_t);
template RNizP<char16_t, 8>::RNizP(char, uint64_t, uint32_t);
template uint64_t RNizP<char16_t, 8>::DodeliA(const RNizP<char, 8>&, uint64_t, uint32_t);
template uint64_t RNizP<char16_t, 8>::DodajA(const RNizP<char, 8>&, uint64_t, uint32_t);
template uint64_t RNizP<char, 8>::DodeliU(const RNizP<char16_t, 8>&, uint64_t, uint32_t);
template uint64_t RNizP<char, 8>::DodeliU(const char16_t*, uint64_t, uint32_t);
template uint64_t RNizP<char, 8>::NapolniZnakomU(char16_t, uint64_t, uint32_t);
template uint64_t RNizP<char16_t, 8>::NapolniZnakomA(char, uint64_t, uint32_t);
template RNizP<char, 8> RNizP<char16_t, 8>::PretvoriVUTF8(uint64_t) const;
template uint64_t RNizP<char, 8>::DodajDekodiranoURL(const char*, uint64_t);
template uint64_t RNizP<char, 8>::NaloziVir(plat::HMODULE, uint32_t, uint16_t, uint32_t);
