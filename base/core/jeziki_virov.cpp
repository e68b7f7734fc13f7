/*
 * Builds the C run-time locale that belongs to a resource language and manages its ownership. The
 * constructor assembles a name from the system's locale data and the code page, and
 * UstvariPodrocneNastavitve narrows that name and creates the locale. Copying creates a locale
 * again from the category and name, while moving hands the pointer over.
 */
#include "base/core/jeziki_virov.h"

#include <clocale>
#include <utility>

#include "base/core/kopica.h"
#include "base/core/niz.h"
#include "platform/codepage.h"
#include "platform/locale_info.h"

namespace {

// Appends a locale item of the language (nothing when it is unknown).
void DodajPodatekJezika(RNizU& niz, uint32_t jezik, plat::LCTYPE vrsta) {
  char16_t podatek[80];
  if (plat::GetLocaleInfoW(jezik, vrsta, podatek, 80) > 0) niz.Dodaj(podatek);
}

void DodajStevilo(RNizU& niz, uint32_t stevilo) {
  // Digits come out lowest first and are appended in reverse: 1250 is stored as 0, 5, 2, 1. Ten
  // places hold the largest value, 4294967295.
  char16_t stevke[10];
  int n = 0;
  do stevke[n++] = static_cast<char16_t>(u'0' + stevilo % 10);
  while (stevilo /= 10);
  while (n) niz.DodajZnak(stevke[--n]);
}

const plat::CrtLocale* Kopija(const plat::CrtLocale* lokal) {
  return lokal ? plat::CreateLocale(lokal->category, lokal->name) : nullptr;
}

}  // namespace

RJezikVirov::RJezikVirov(uint32_t jezik_, int32_t kodnaStran_)
    : jezik(jezik_), kodnaStran(kodnaStran_), lokal(nullptr) {
  RNizU ime;
  DodajPodatekJezika(ime, jezik, plat::LOCALE_SENGLANGUAGE);
  ime.DodajZnak(u'_');
  DodajPodatekJezika(ime, jezik, plat::LOCALE_SENGCOUNTRY);
  ime.DodajZnak(u'.');
  DodajStevilo(ime, static_cast<uint32_t>(kodnaStran));
  lokal = UstvariPodrocneNastavitve(LC_ALL, ime.Besedilo());
}

RJezikVirov::RJezikVirov(const RJezikVirov& drugi)
    : jezik(drugi.jezik), kodnaStran(drugi.kodnaStran), lokal(Kopija(drugi.lokal)) {}

RJezikVirov::RJezikVirov(RJezikVirov&& drugi) noexcept
    : jezik(drugi.jezik), kodnaStran(drugi.kodnaStran), lokal(std::exchange(drugi.lokal, nullptr)) {}

RJezikVirov& RJezikVirov::operator=(const RJezikVirov& drugi) {
  // The copy is made before the old locale is freed; the move assignment then takes it over and
  // leaves the temporary with null.
  if (this != &drugi) *this = RJezikVirov(drugi);
  return *this;
}

RJezikVirov& RJezikVirov::operator=(RJezikVirov&& drugi) noexcept {
  // Without this test a self-move would free the locale and keep the freed pointer.
  if (this != &drugi) {
    plat::FreeLocale(lokal);
    jezik = drugi.jezik;
    kodnaStran = drugi.kodnaStran;
    lokal = std::exchange(drugi.lokal, nullptr);
  }
  return *this;
}

RJezikVirov::~RJezikVirov() { plat::FreeLocale(lokal); }

int64_t RJezikiVirov::Primerjaj(const RJezikVirov* a, const RJezikVirov* b) {
  return a->jezik < b->jezik ? -1 : a->jezik > b->jezik ? 1 : 0;
}

const plat::CrtLocale* UstvariPodrocneNastavitve(int kategorija, const char16_t* ime) {
  const int znakov = static_cast<int>(DolzinaDo(ime, 1250));
  int bajtov = 0;
  // WideCharToMultiByte treats a zero length as an error, so an empty name skips both conversions
  // and becomes just the terminator.
  if (znakov > 0) {
    bajtov = plat::WideCharToMultiByte(1250, 0, ime, znakov, nullptr, 0, nullptr, nullptr);
    if (bajtov <= 0) return nullptr;
  }
  char* ozko = static_cast<char*>(PrilagodiPomnilnik(nullptr, static_cast<size_t>(bajtov) + 1));
  if (!ozko) return nullptr;
  if (znakov > 0) plat::WideCharToMultiByte(1250, 0, ime, znakov, ozko, bajtov, nullptr, nullptr);
  ozko[bajtov] = 0;
  const plat::CrtLocale* lokal = plat::CreateLocale(kategorija, ozko);
  SprostiPomnilnik(ozko);
  return lokal;
}
