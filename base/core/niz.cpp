#include "base/core/niz.h"

#include <algorithm>
#include <cstring>

#include "base/core/kopica.h"
#include "platform/bstr.h"
#include "platform/codepage.h"

namespace {

constexpr uint64_t kKorak = 128;     // growth step below kMeja
constexpr uint64_t kMeja = 1024;     // above it capacity grows by one eighth

// New capacity in characters for room for n characters; 0 when it would not
// fit in memory at all. Room for n characters means n + 1 with the
// terminator, so n = UINT64_MAX ("no limit") can never be granted.
template <class T>
uint64_t NovaKapaciteta(uint64_t n, bool tocno, uint64_t kapaciteta, uint64_t vrstica) {
  if (n == UINT64_MAX) return 0;
  uint64_t nova;
  if (tocno) {
    nova = std::max(n + 1, vrstica);
  } else if (n + 1 <= vrstica) {
    nova = vrstica;
  } else {
    const uint64_t dodatek = kapaciteta < kMeja ? kKorak : kapaciteta / 8;
    if (__builtin_add_overflow(n, dodatek, &nova)) return 0;
    nova -= nova % kKorak;
  }
  uint64_t bajtov;
  if (__builtin_mul_overflow(nova, sizeof(T), &bajtov)) return 0;
  return nova;
}

}  // namespace

template <class T, uint64_t N>
RNizP<T, N>::RNizP() noexcept {
  NastaviPrazno();
}

template <class T, uint64_t N>
void RNizP<T, N>::NastaviPrazno() noexcept {
  podatki = notranji;
  notranji[0] = 0;
  dolzina = 0;
  kapaciteta = N;
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(uint64_t n) : RNizP() {
  Pripravi(n, true);
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(const RNizP& drugi, uint64_t n) : RNizP() {
  PrepisiZnake(drugi.podatki, std::min(n, drugi.dolzina));
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(const T* besedilo, uint64_t n) : RNizP() {
  Dodeli(besedilo, n);
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(T znak, uint64_t n) : RNizP() {
  DodajZnake(znak, n);
}

template <class T, uint64_t N>
RNizP<T, N>::RNizP(RNizP&& drugi) noexcept : RNizP() {
  Zamenjaj(drugi);
}

template <class T, uint64_t N>
RNizP<T, N>::~RNizP() {
  if (!JeVrstici()) SprostiPomnilnik(podatki);
}

template <class T, uint64_t N>
RNizP<T, N>& RNizP<T, N>::operator=(const RNizP& drugi) {
  // The whole length: a copy keeps 0 characters inside the text.
  if (this != &drugi) PrepisiZnake(drugi.podatki, drugi.dolzina);
  return *this;
}

template <class T, uint64_t N>
RNizP<T, N>& RNizP<T, N>::operator=(RNizP&& drugi) noexcept {
  if (this != &drugi) {
    RNizP prazen;
    Zamenjaj(prazen);  // frees our block when `prazen` goes
    Zamenjaj(drugi);
  }
  return *this;
}

// Swaps contents; inline texts are copied, heap blocks change owner.
template <class T, uint64_t N>
void RNizP<T, N>::Zamenjaj(RNizP& drugi) noexcept {
  T* mojBlok = JeVrstici() ? nullptr : podatki;
  T* njegovBlok = drugi.JeVrstici() ? nullptr : drugi.podatki;
  T zacasno[N];
  std::memcpy(zacasno, notranji, sizeof notranji);
  std::memcpy(notranji, drugi.notranji, sizeof notranji);
  std::memcpy(drugi.notranji, zacasno, sizeof notranji);
  std::swap(dolzina, drugi.dolzina);
  std::swap(kapaciteta, drugi.kapaciteta);
  podatki = njegovBlok ? njegovBlok : notranji;
  drugi.podatki = mojBlok ? mojBlok : drugi.notranji;
}

template <class T, uint64_t N>
T_KODA RNizP<T, N>::Rezerviraj(uint64_t n, bool tocno) {
  if (!tocno && n < kapaciteta) return 0;
  const uint64_t nova = NovaKapaciteta<T>(n, tocno, kapaciteta, N);
  if (nova == 0) return KODA_NIPOMNILNIKA;
  if (!JeVrstici()) {
    if (nova > N) {
      void* blok = PrilagodiPomnilnik(podatki, nova * sizeof(T));
      if (!blok) return KODA_NIPOMNILNIKA;
      podatki = static_cast<T*>(blok);
    } else {
      std::memcpy(notranji, podatki, std::min(nova, dolzina + 1) * sizeof(T));
      SprostiPomnilnik(podatki);
      podatki = notranji;
    }
  } else if (nova > N) {
    void* blok = PrilagodiPomnilnik(nullptr, nova * sizeof(T));
    if (!blok) return KODA_NIPOMNILNIKA;
    std::memcpy(blok, notranji, std::min(nova, dolzina + 1) * sizeof(T));
    podatki = static_cast<T*>(blok);
  }
  kapaciteta = JeVrstici() ? N : nova;
  if (dolzina >= kapaciteta) {
    dolzina = kapaciteta - 1;
    podatki[dolzina] = 0;
  }
  return 0;
}

template <class T, uint64_t N>
T_KODA RNizP<T, N>::Pripravi(uint64_t n, bool tocno) {
  if (!tocno && n < kapaciteta) return 0;
  const uint64_t nova = NovaKapaciteta<T>(n, tocno, kapaciteta, N);
  if (nova == 0) return KODA_NIPOMNILNIKA;
  const uint64_t bajtov = nova * sizeof(T);
  if (nova <= N) {
    if (!JeVrstici()) {
      SprostiPomnilnik(podatki);
      podatki = notranji;
      podatki[0] = 0;
    }
  } else if (JeVrstici()) {
    void* blok = PrilagodiPomnilnik(nullptr, bajtov);
    if (!blok) return KODA_NIPOMNILNIKA;
    podatki = static_cast<T*>(blok);
    podatki[0] = 0;
  } else if (VelikostBloka(podatki) >= bajtov) {
    // Large enough: shrink in place (a refused shrink keeps the block).
    if (void* blok = PrilagodiPomnilnik(podatki, bajtov)) podatki = static_cast<T*>(blok);
  } else {
    // Too small: the new block is allocated before the old one goes, so a
    // refusal leaves the string as it was.
    void* blok = PrilagodiPomnilnik(nullptr, bajtov);
    if (!blok) return KODA_NIPOMNILNIKA;
    SprostiPomnilnik(podatki);
    podatki = static_cast<T*>(blok);
    podatki[0] = 0;
  }
  kapaciteta = JeVrstici() ? N : nova;
  if (dolzina >= kapaciteta) dolzina = kapaciteta - 1;
  podatki[dolzina] = 0;
  return 0;
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::Dodeli(const T* besedilo, uint64_t n) {
  const uint64_t m = DolzinaDo(besedilo, n);
  if (m && JeZnotraj(besedilo)) {
    // The source lies in our own storage, which Pripravi may free.
    RNizP kopija(besedilo, m);
    Zamenjaj(kopija);
    return dolzina;
  }
  return PrepisiZnake(besedilo, m);
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::PrepisiZnake(const T* besedilo, uint64_t m) {
  if (Pripravi(m, true) != 0) return dolzina;
  if (m) std::memcpy(podatki, besedilo, m * sizeof(T));
  dolzina = m;
  podatki[m] = 0;
  return dolzina;
}

template <class T, uint64_t N>
T_KODA RNizP<T, N>::DodajPreverjeno(const T* besedilo, uint64_t n) {
  const uint64_t m = DolzinaDo(besedilo, n);
  if (m == 0) return 0;
  if (m < kapaciteta - dolzina) {
    // Room for the text and the terminator: nothing moves, so even a source
    // inside our own storage stays where it is.
    std::memmove(podatki + dolzina, besedilo, m * sizeof(T));
    dolzina += m;
    podatki[dolzina] = 0;
    return 0;
  }
  if (m >= VSE - dolzina) return KODA_NIPOMNILNIKA;
  const bool lastno = JeZnotraj(besedilo);
  const uint64_t odmik = lastno ? static_cast<uint64_t>(besedilo - podatki) : 0;
  if (Rezerviraj(dolzina + m, false) != 0) return KODA_NIPOMNILNIKA;
  if (lastno) besedilo = podatki + odmik;  // storage may have moved
  std::memmove(podatki + dolzina, besedilo, m * sizeof(T));
  dolzina += m;
  podatki[dolzina] = 0;
  return 0;
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodajN(const T* besedilo, uint64_t n) {
  DodajPreverjeno(besedilo, n);
  return dolzina;
}

template <class T, uint64_t N>
T* RNizP<T, N>::Dodaj(const T* besedilo) {
  DodajPreverjeno(besedilo, VSE);
  return podatki;
}

template <class T, uint64_t N>
T_KODA RNizP<T, N>::DodajZnakePreverjeno(T znak, uint64_t n) {
  if (n == 0) return 0;
  if (n >= VSE - dolzina) return KODA_NIPOMNILNIKA;
  if (Rezerviraj(dolzina + n, false) != 0) return KODA_NIPOMNILNIKA;
  std::fill_n(podatki + dolzina, n, znak);
  dolzina += n;
  podatki[dolzina] = 0;
  return 0;
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::DodajZnake(T znak, uint64_t n) {
  DodajZnakePreverjeno(znak, n);
  return dolzina;
}

template <class T, uint64_t N>
uint64_t RNizP<T, N>::Prevzemi(T* blok, uint64_t n, bool sprostiStaro) {
  if (sprostiStaro && !JeVrstici() && podatki != blok) SprostiPomnilnik(podatki);
  if (!blok || blok == notranji) {
    const uint64_t m = blok ? DolzinaDo(notranji, std::min(n, N - 1)) : 0;
    podatki = notranji;
    kapaciteta = N;
    dolzina = m;
    podatki[m] = 0;
    return m;
  }
  const uint64_t kap = VelikostBloka(blok) / sizeof(T);
  if (kap == 0) {  // no room even for the terminator
    SprostiPomnilnik(blok);
    NastaviPrazno();
    return 0;
  }
  podatki = blok;
  kapaciteta = kap;
  // A block without a 0 within its capacity is cut so the terminator fits.
  dolzina = DolzinaDo(blok, std::min(n, kap - 1));
  podatki[dolzina] = 0;
  return dolzina;
}

template <class T, uint64_t N>
char16_t* RNizP<T, N>::VrniBSTR(uint64_t n) const
  requires(sizeof(T) == 2)
{
  // The constraint keeps 8-bit callers out; the `if constexpr` only lets
  // compilers that instantiate the member for both widths get past the body.
  if constexpr (sizeof(T) == 2) {
    const uint64_t m = std::min(n, dolzina);
    if (m > UINT32_MAX) return nullptr;
    return plat::SysAllocStringLen(podatki, static_cast<uint32_t>(m));
  } else {
    return nullptr;
  }
}

template <class T, uint64_t N>
char16_t* RNizP<T, N>::PretvoriVBSTR(uint64_t n, uint32_t kodnaTabela) const
  requires(sizeof(T) == 1)
{
  if constexpr (sizeof(T) == 1) {
    const uint64_t m = DolzinaDo(podatki, std::min(n, dolzina));
    if (m > INT32_MAX) return nullptr;
    if (m == 0) return plat::SysAllocStringLen(nullptr, 0);
    const plat::DWORD zastavice = kodnaTabela < 65000 ? plat::MB_PRECOMPOSED : 0;
    const int enot = plat::MultiByteToWideChar(kodnaTabela, zastavice, podatki, static_cast<int>(m),
                                               nullptr, 0);
    if (enot <= 0) return nullptr;
    char16_t* bstr = plat::SysAllocStringLen(nullptr, static_cast<uint32_t>(enot));
    if (!bstr) return nullptr;
    if (plat::MultiByteToWideChar(kodnaTabela, zastavice, podatki, static_cast<int>(m), bstr,
                                  enot) != enot) {
      plat::SysFreeString(bstr);
      return nullptr;
    }
    return bstr;
  } else {
    return nullptr;
  }
}

template class RNizP<char, 8>;
template class RNizP<char16_t, 8>;
