/*
 * Writes text to standard output or standard error, choosing the system call by the character
 * width and by whether the stream is a console. Formatted text is first built whole in a string,
 * and string-table text is loaded as UTF-16. Both then take the path of plain text:
 * IzpisiBesediloT cuts the length and looks up the stream, and one of the Zapisi overloads makes a
 * single write. The handles recorded in OkoljeProcesa are only read here.
 */
#include "base/core/izpis.h"

#include <algorithm>

#include "base/core/kopica.h"
#include "base/core/niz.h"
#include "base/core/okolje.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/file.h"

namespace {

using plat::DWORD;

struct StandardniTok {
  plat::HANDLE rocaj = nullptr;
  bool konzola = false;
};

// GetStdHandle gives null when the process has no such stream and INVALID_HANDLE_VALUE when it
// fails, so both count as no handle.
bool JeRocaj(plat::HANDLE rocaj) { return rocaj && rocaj != plat::INVALID_HANDLE_VALUE; }

// The handle of stream 1 or 2 and whether it is a console: as the process
// start-up recorded them, else (before start-up) asked now.
bool NajdiTok(int32_t tok, StandardniTok* izhod) {
  if (tok != 1 && tok != 2) return false;
  const plat::HANDLE zabelezen = tok == 1 ? OkoljeProcesa.stdIzhod : OkoljeProcesa.stdNapake;
  if (JeRocaj(zabelezen)) {
    izhod->rocaj = zabelezen;
    izhod->konzola = tok == 1 ? OkoljeProcesa.izhodJeKonzola : OkoljeProcesa.napakeJeKonzola;
    return true;
  }
  izhod->rocaj = plat::GetStdHandle(tok == 1 ? plat::STD_OUTPUT_HANDLE : plat::STD_ERROR_HANDLE);
  if (!JeRocaj(izhod->rocaj)) return false;
  DWORD nacin = 0;
  // GetConsoleMode succeeds only on a console handle, so its result answers the question; the mode
  // itself is not used.
  izhod->konzola = plat::GetConsoleMode(izhod->rocaj, &nacin);
  return true;
}

DWORD Zapisi(const StandardniTok& tok, const char* besedilo, DWORD n) {
  DWORD zapisano = 0;
  if (tok.konzola)
    plat::WriteConsoleA(tok.rocaj, besedilo, n, &zapisano, nullptr);
  else
    plat::WriteFile(tok.rocaj, besedilo, n, &zapisano, nullptr);
  return zapisano;
}

DWORD Zapisi(const StandardniTok& tok, const char16_t* besedilo, DWORD n) {
  DWORD zapisano = 0;
  if (tok.konzola) {
    plat::WriteConsoleW(tok.rocaj, besedilo, n, &zapisano, nullptr);
    return zapisano;
  }
  const uint32_t kodnaTabela = plat::GetConsoleOutputCP();
  const int dolzina = static_cast<int>(n);
  // The first conversion only measures. The length is passed explicitly, so no terminator is
  // counted or written, and it fits an int because IzpisiBesediloT caps it at 0x7FFFFFFF.
  const int bajtov = plat::WideCharToMultiByte(kodnaTabela, 0, besedilo, dolzina, nullptr, 0, nullptr, nullptr);
  if (bajtov <= 0) return 0;
  char* blok = static_cast<char*>(PrilagodiPomnilnik(nullptr, static_cast<size_t>(bajtov)));
  if (!blok) return 0;
  plat::WideCharToMultiByte(kodnaTabela, 0, besedilo, dolzina, blok, bajtov, nullptr, nullptr);
  plat::WriteFile(tok.rocaj, blok, static_cast<DWORD>(bajtov), &zapisano, nullptr);
  SprostiPomnilnik(blok);
  // Counts converted bytes, not code units: in UTF-8 the single unit U+010D gives 2.
  return zapisano;
}

template <class T>
uint32_t IzpisiBesediloT(int32_t tok, const T* besedilo, uint64_t stevilo) {
  StandardniTok izhod;
  // One write takes at most what an int counts.
  const uint64_t n = std::min<uint64_t>(DolzinaDo(besedilo, stevilo), 0x7FFFFFFF);
  if (n == 0 || !NajdiTok(tok, &izhod)) return 0;
  return Zapisi(izhod, besedilo, static_cast<DWORD>(n));
}

template <class T>
uint32_t IzpisiOblikovanoT(int32_t tok, const T* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  RNizP<T> besedilo(uint64_t{1000});
  besedilo.FormatirajV(oblika, lokal, argumenti);
  // The result passes the same cut as plain text, so a 0 character inside it ends the output.
  return IzpisiBesediloT(tok, besedilo.podatki, besedilo.dolzina);
}

}  // namespace

uint32_t IzpisiBesedilo(int32_t tok, const char* besedilo, uint64_t stevilo) {
  return IzpisiBesediloT(tok, besedilo, stevilo);
}
uint32_t IzpisiBesedilo(int32_t tok, const char16_t* besedilo, uint64_t stevilo) {
  return IzpisiBesediloT(tok, besedilo, stevilo);
}
uint32_t IzpisiBesedilo(int32_t tok, plat::HMODULE modul, uint32_t id, uint16_t jezik) {
  const RNizU besedilo(modul, id, jezik);
  return IzpisiBesediloT(tok, besedilo.podatki, besedilo.dolzina);
}

uint32_t IzpisiOblikovano(int32_t tok, const char* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  return IzpisiOblikovanoT(tok, oblika, lokal, argumenti);
}
uint32_t IzpisiOblikovano(int32_t tok, const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  return IzpisiOblikovanoT(tok, oblika, lokal, argumenti);
}
uint32_t IzpisiOblikovano(int32_t tok, plat::HMODULE modul, uint32_t id, uint16_t jezik,
                          const plat::CrtLocale* lokal, va_list argumenti) {
  // The format is UTF-16, so in the Microsoft dialect a plain %s in it takes a UTF-16 argument.
  const RNizU oblika(modul, id, jezik);
  return IzpisiOblikovanoT(tok, oblika.podatki, lokal, argumenti);
}
