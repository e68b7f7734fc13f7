/*
 * Offers file operations for 8-bit and UTF-16 names, each pair sharing one template, and works on
 * paths in memory. The file operations widen the name through SirokoIme and call the platform;
 * apart from the existence test they turn its last error into a T_KODA. UstvariImenik walks down a
 * private copy of the path, while NormalizirajPotT compacts the caller's buffer with a read and a
 * write position.
 */
#include "base/core/datoteke.h"

#include <cstring>

#include "base/core/imena.h"
#include "platform/file_system.h"

namespace {

template <class T>
bool JeLocilo(T znak) {
  return znak == T('/') || znak == T('\\');
}

template <class T>
bool ObstajaDatotekaT(const T* ime, int64_t dolzina) {
  // The temporary SirokoIme lives until the end of the full expression, so its text stays valid
  // during the call.
  return plat::GetFileAttributesW(SirokoIme(ime, dolzina).Besedilo()) != plat::INVALID_FILE_ATTRIBUTES;
}

template <class T>
T_KODA IzbrisiDatotekoT(const T* ime, int64_t dolzina) {
  if (plat::DeleteFileW(SirokoIme(ime, dolzina).Besedilo())) return 0;
  return PretvoriZadnjoNapako(KODA_NAPAKABRISANJA);
}

template <class T>
T_KODA PremakniDatotekoT(const T* staro, const T* novo) {
  if (plat::MoveFileW(SirokoIme(staro).Besedilo(), SirokoIme(novo).Besedilo())) return 0;
  return PretvoriZadnjoNapako(KODA_NAPAKAPREMIKA);
}

template <class T>
T_KODA KopirajDatotekoT(const T* vir, const T* cilj) {
  if (plat::CopyFileW(SirokoIme(vir).Besedilo(), SirokoIme(cilj).Besedilo(), plat::FALSE)) return 0;
  return PretvoriZadnjoNapako(KODA_NAPAKAKOPIRANJA);
}

// Is the output segment that ends before position n (behind its separator)
// a ".." that stayed?
template <class T>
bool JeOstalNazaj(const T* pot, uint64_t zacetek, uint64_t konec) {
  return konec - zacetek == 2 && pot[zacetek] == T('.') && pot[zacetek + 1] == T('.');
}

template <class T>
uint64_t NormalizirajPotT(T* pot, uint64_t dolzina) {
  const uint64_t i = DolzinaDo(pot, dolzina);
  uint64_t n = 0;  // write position, never past the read position
  uint64_t r = 0;
  while (r < i) {
    uint64_t e = r;
    while (e < i && !JeLocilo(pot[e])) ++e;
    const uint64_t segment = e - r;
    const bool locilo = e < i;
    const uint64_t naprej = locilo ? e + 1 : e;
    if (segment == 1 && pot[r] == T('.')) {
      r = naprej;
      continue;
    }
    // Dropping a segment only moves the write position back. For "/a/b/../c" the output is "/a/b/"
    // with n = 5; k stops at 3, the start of "b", so n becomes 3 and "c" follows to give "/a/c".
    // JeOstalNazaj keeps a ".." from cancelling one that stayed, so "/../../a" is unchanged.
    if (segment == 2 && pot[r] == T('.') && pot[r + 1] == T('.') && n > 0 && JeLocilo(pot[n - 1])) {
      // The previous output segment runs from behind the separator before it.
      uint64_t k = n - 1;
      while (k > 0 && !JeLocilo(pot[k - 1])) --k;
      if (k > 0 && !JeOstalNazaj(pot, k, n - 1)) {
        n = k;
        r = naprej;
        continue;
      }
    }
    // Source and target can overlap in the one buffer, so memcpy would not do here.
    std::memmove(pot + n, pot + r, segment * sizeof(T));
    n += segment;
    if (locilo) pot[n++] = T('/');
    r = naprej;
  }
  // If nothing was dropped, n equals i and no 0 is written, because pot[i] may lie beyond the
  // length the caller allowed.
  if (n < i) pot[n] = 0;
  return n;
}

}  // namespace

bool ObstajaDatoteka(const char* ime, int64_t dolzina) { return ObstajaDatotekaT(ime, dolzina); }
bool ObstajaDatoteka(const char16_t* ime, int64_t dolzina) { return ObstajaDatotekaT(ime, dolzina); }

T_KODA IzbrisiDatoteko(const char* ime, int64_t dolzina) { return IzbrisiDatotekoT(ime, dolzina); }
T_KODA IzbrisiDatoteko(const char16_t* ime, int64_t dolzina) { return IzbrisiDatotekoT(ime, dolzina); }

T_KODA PremakniDatoteko(const char* staro, const char* novo) { return PremakniDatotekoT(staro, novo); }
T_KODA PremakniDatoteko(const char16_t* staro, const char16_t* novo) { return PremakniDatotekoT(staro, novo); }

T_KODA KopirajDatoteko(const char* vir, const char* cilj) { return KopirajDatotekoT(vir, cilj); }
T_KODA KopirajDatoteko(const char16_t* vir, const char16_t* cilj) { return KopirajDatotekoT(vir, cilj); }

T_KODA UstvariImenik(const char16_t* pot, const char16_t* predloga) {
  if (!pot) return KODA_NAPACENPARAMETER;
  RNizU kopija(pot);
  // A length that differs from the source means the copy failed; going on would create folders for
  // a different path.
  if (kopija.dolzina != DolzinaDo(pot, RNizU::VSE)) return KODA_NIPOMNILNIKA;
  char16_t* besedilo = kopija.podatki;
  T_KODA koda = 0;
  uint64_t zacetek = 0;  // start of the current segment
  for (;;) {
    uint64_t konec = zacetek;
    while (konec < kopija.dolzina && !JeLocilo(besedilo[konec])) ++konec;
    if (konec > zacetek) {
      const char16_t locilo = besedilo[konec];
      // Ends the path behind the current segment for one call, so "a/b/c" is tried as "a", "a/b"
      // and "a/b/c". The saved character is the closing 0 for the last segment and is put back
      // before the walk continues.
      besedilo[konec] = 0;
      const bool uspelo = predloga ? plat::CreateDirectoryExW(predloga, besedilo, nullptr)
                                   : plat::CreateDirectoryW(besedilo, nullptr);
      besedilo[konec] = locilo;
      koda = uspelo ? 0 : PretvoriZadnjoNapako(KODA_NAPAKAUSTVARJANJAIMENIKA);
      if (koda < 0 && koda != KODA_ZEOBSTAJA && koda != KODA_DOSTOPZAVRNJEN) return koda;
    }
    if (konec >= kopija.dolzina) return koda;
    zacetek = konec + 1;
  }
}

uint64_t NormalizirajPot(char* pot, uint64_t dolzina) { return NormalizirajPotT(pot, dolzina); }
uint64_t NormalizirajPot(char16_t* pot, uint64_t dolzina) { return NormalizirajPotT(pot, dolzina); }
