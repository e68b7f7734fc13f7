/*
 * Walks a directory search one entry ahead of the caller: Odpri already fetches the first match
 * into podatki, and PreberiNaslednjo hands out what is held there before it fetches the next. The
 * flag konec says that podatki holds nothing more to hand out, and it is set before the first
 * search, after a failed one and after closing.
 */
#include "base/io/iskalnik_datotek.h"

#include "base/core/datum.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

RIskalnikDatotek::~RIskalnikDatotek() {
  if (ImaRocaj()) RIskalnikDatotek::Zapri();
}

T_KODA RIskalnikDatotek::Odpri(const char16_t* vzorec) {
  if (ImaRocaj()) Zapri();
  rocaj = plat::FindFirstFileW(vzorec, &podatki);
  if (!ImaRocaj()) {
    rocaj = plat::INVALID_HANDLE_VALUE;
    konec = true;
    return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAISKANJA);
  }
  // Finds the length up to and including the last separator: "c:\x\*.txt" gives 5, and the folder
  // is kept as "c:/x/".
  uint64_t dolzina = 0;
  for (uint64_t i = 0; vzorec[i]; ++i)
    if (vzorec[i] == u'\\' || vzorec[i] == u'/') dolzina = i + 1;
  imenik.Dodeli(vzorec, dolzina);
  for (uint64_t i = 0; i < imenik.dolzina; ++i)
    if (imenik.podatki[i] == u'\\') imenik.podatki[i] = u'/';
  konec = false;
  return 0;
}

T_KODA RIskalnikDatotek::PreberiNaslednjo(T_NAJDENADATOTEKA* zapis) {
  if (konec) return KODA_NIVECELEMENTOV;
  zapis->atributi = podatki.dwFileAttributes;
  zapis->velikost = (uint64_t{podatki.nFileSizeHigh} << 32) | podatki.nFileSizeLow;
  zapis->ustvarjena = RDatum(podatki.ftCreationTime).vrednost;
  zapis->dostop = RDatum(podatki.ftLastAccessTime).vrednost;
  zapis->sprememba = RDatum(podatki.ftLastWriteTime).vrednost;
  constexpr uint64_t kKratko = sizeof(zapis->kratkoIme) / sizeof(char16_t);
  for (uint64_t i = 0; i < kKratko; ++i) {
    zapis->kratkoIme[i] = podatki.cAlternateFileName[i];
    if (!podatki.cAlternateFileName[i]) break;
  }
  // The folder, then the name, cut so that the path and its terminating
  // zero fit the field.
  constexpr uint64_t kPot = sizeof(zapis->pot) / sizeof(char16_t);
  uint64_t n = 0;
  for (uint64_t i = 0; i < imenik.dolzina && n < kPot - 1; ++i) zapis->pot[n++] = imenik.podatki[i];
  // Points into this very record, so a plain copy of the record would still refer to the path of
  // the original.
  zapis->ime = zapis->pot + n;
  for (uint64_t i = 0; podatki.cFileName[i] && i < plat::MAX_PATH && n < kPot - 1; ++i)
    zapis->pot[n++] = podatki.cFileName[i];
  zapis->pot[n] = 0;
  // A failure here concerns the next entry only; the one just copied is still returned with 0, and
  // the following call reports the end.
  if (!plat::FindNextFileW(rocaj, &podatki)) konec = true;
  return 0;
}

T_KODA RIskalnikDatotek::Zapri() {
  konec = true;
  return ZapriZ(plat::FindClose);
}
