/*
 * Keeps a path-sorted list of per-language resource libraries and loads them on demand.
 * NaloziKnjiznicoVirov checks the folder first, then fills a node that is not yet linked and links
 * it only when it is complete, so a failure leaves the list as it was. An entry may stay listed
 * with its library unloaded; NaloziKnjiznico loads it again from the stored path. Each entry owns
 * its module handle and two strings, which are released before the node itself.
 */
#include "base/core/baza_virov.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/core/kopica.h"
#include "base/core/niz.h"
#include "base/core/primerjava.h"
#include "base/core/viri.h"
#include "platform/codepage.h"
#include "platform/library.h"
#include "platform/system_locale.h"

namespace {

using IzvozJezika = T_KODA (*)(uint32_t* jezik, uint32_t* langid);

char16_t* Kopija(const char16_t* besedilo, uint64_t dolzina) {
  auto* kopija = static_cast<char16_t*>(PrilagodiPomnilnik(nullptr, (dolzina + 1) * sizeof(char16_t)));
  if (!kopija) return nullptr;
  memcpy(kopija, besedilo, dolzina * sizeof(char16_t));
  kopija[dolzina] = 0;
  return kopija;
}

std::string Utf8(const char16_t* besedilo, uint64_t dolzina) {
  if (dolzina == 0 || dolzina > INT32_MAX) return {};
  const int n = plat::WideCharToMultiByte(plat::CP_UTF8, 0, besedilo, static_cast<int>(dolzina), nullptr, 0,
                                          nullptr, nullptr);
  if (n <= 0) return {};
  std::string izhod(static_cast<size_t>(n), '\0');
  plat::WideCharToMultiByte(plat::CP_UTF8, 0, besedilo, static_cast<int>(dolzina), izhod.data(), n, nullptr,
                            nullptr);
  return izhod;
}

// The canonical form of a folder, or empty when it does not resolve.
std::string Kanonicna(const std::string& mapa) {
  char* pot = realpath(mapa.c_str(), nullptr);
  if (!pot) return {};
  std::string izhod = pot;
  free(pot);
  return izhod;
}

// The folder part of a path (up to its last separator).
uint64_t DolzinaMape(const char16_t* pot) {
  // Counts up to and including the last separator, so "/a/b.so" gives 3, the length of "/a/". A
  // bare file name gives 0, which JeMapaPrograma answers with false.
  uint64_t mapa = 0;
  for (uint64_t i = 0; pot[i]; ++i)
    if (pot[i] == u'/' || pot[i] == u'\\') mapa = i + 1;
  return mapa;
}

void Sprosti(T_KNJIZNICAVIROV& z) {
  if (z.modul) plat::FreeLibrary(z.modul);
  SprostiPomnilnik(z.opis);
  SprostiPomnilnik(z.pot);
  z = T_KNJIZNICAVIROV{};
}

}  // namespace

bool JeMapaPrograma(const char16_t* mapa, uint64_t dolzina) {
  char16_t program[4096];
  const plat::DWORD n = plat::GetModuleFileNameW(nullptr, program, 4096);
  // A result equal to the buffer size means the path was cut off, and a cut path must not be
  // compared.
  if (n == 0 || n >= 4096) return false;
  std::string programska = Utf8(program, DolzinaMape(program));
  std::string dana = Utf8(mapa, dolzina);
  for (char& c : dana)
    if (c == '\\') c = '/';
  if (programska.empty() || dana.empty()) return false;
  const std::string a = Kanonicna(programska), b = Kanonicna(dana);
  // Kanonicna gives an empty string for a folder that does not resolve, so without the first test
  // two failures would compare as equal.
  return !a.empty() && a == b;
}

RBazaVirov::~RBazaVirov() { SprostiVse(); }

int64_t RBazaVirov::Primerjaj(const T_KNJIZNICAVIROV* a, const T_KNJIZNICAVIROV* b) {
  const char16_t* pa = a->pot ? a->pot : u"";
  const char16_t* pb = b->pot ? b->pot : u"";
  const int64_t r = PrimerjajBrezVelikosti(pa, pb, plat::LOCALE_SYSTEM_DEFAULT);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

T_KODA RBazaVirov::NaloziKnjiznico(T_KNJIZNICAVIROV* z, bool nalozi) {
  if (nalozi) {
    if (z->modul) return KODA_ZENALOZENO;
    z->modul = plat::LoadLibraryExW(z->pot, nullptr, plat::LOAD_WITH_ALTERED_SEARCH_PATH);
    return z->modul ? 0 : KODA_NAPAKANALAGANJA;
  }
  if (!z->modul) return KODA_NICNIBILO;
  // When the unload fails the handle is kept, so the entry still counts as loaded and the call can
  // be repeated.
  if (!plat::FreeLibrary(z->modul)) return KODA_NAPAKASPROSTITVEMODULA;
  z->modul = nullptr;
  return 0;
}

T_KODA RBazaVirov::SprostiVse() {
  while (Vozlisce* n = prvi) {
    ::Sprosti(n->vrednost);
    Odstrani(n);
  }
  return 0;
}

T_KODA NaloziKnjiznicoVirov(RBazaVirov* seznam, const char16_t* pot, uint32_t jezik,
                            T_KNJIZNICAVIROV** izhod) {
  *izhod = nullptr;
  // This check has to come before the load, because loading a library already runs its
  // initialisers.
  if (!JeMapaPrograma(pot, DolzinaMape(pot))) {
    fprintf(stderr, "resource library %s skipped: not in the program's folder\n",
            Utf8(pot, DolzinaDo(pot, UINT32_MAX)).c_str());
    return KODA_NAPAKANALAGANJA;
  }
  RBazaVirov::Vozlisce* n = seznam->Ustvari();
  if (!n) return KODA_NIPOMNILNIKA;
  T_KNJIZNICAVIROV& z = n->vrednost;
  z = T_KNJIZNICAVIROV{};
  T_KODA koda = 0;
  const char16_t* opis = nullptr;
  uint32_t dolzinaOpisa = 0;
  IzvozJezika izvoz = nullptr;
  z.modul = plat::LoadLibraryExW(pot, nullptr, plat::LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!z.modul) {
    koda = KODA_NAPAKANALAGANJA;
  } else if (!(izvoz = reinterpret_cast<IzvozJezika>(plat::GetProcAddress(z.modul, "VrniJezikModula")))) {
    koda = KODA_VIRBREZJEZIKA;
  } else if (!(z.pot = Kopija(pot, DolzinaDo(pot, UINT32_MAX)))) {
    koda = KODA_NIPOMNILNIKA;
  } else if (JeNapaka(izvoz(&z.jezik, &z.langid))) {
    koda = KODA_NAPAKAJEZIKAVIRA;
  } else if ((dolzinaOpisa = PoisciNizVira(z.modul, 0, &opis, 0)) == 0) {
    koda = KODA_VIRBREZOPISA;
  } else if (!(z.opis = Kopija(opis, dolzinaOpisa))) {
    koda = KODA_NIPOMNILNIKA;
  }
  // Shared exit for the failures above. The entry was zeroed at the start, so fields the chain did
  // not reach are null here. The node is handed back with seznam->Sprosti because it was never
  // linked.
  if (koda != 0) {
    Sprosti(z);
    seznam->Sprosti(n);
    return koda;
  }
  // A library of another language loses only its module. Its description and path are copies, so
  // they outlive the unload, and the entry is still added and returned together with
  // KODA_VIRNEUSTREZA.
  if (z.jezik != jezik) {
    plat::FreeLibrary(z.modul);
    z.modul = nullptr;
    koda = KODA_VIRNEUSTREZA;
  }
  // Linking waits until pot is set, because Primerjaj orders the entries by it.
  seznam->Dodaj(n);
  *izhod = &n->vrednost;
  return koda;
}
