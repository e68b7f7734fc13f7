#include "base/core/viri.h"

#include "base/core/pretvorba.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

using plat::DWORD;
using plat::HMODULE;
using plat::HRSRC;
using plat::LANGID;
using plat::WORD;

namespace {

// The module's resource (type, id) in the language that serves `jezik`; null
// with the last error set when the module has it in no language.
HRSRC NajdiVir(HMODULE modul, WORD vrsta, WORD id, LANGID jezik) {
  LANGID izbrani = 0;
  if (!plat::SelectResourceLanguage(modul, vrsta, id, jezik, &izbrani)) return nullptr;
  return plat::FindResourceExW(modul, vrsta, id, izbrani);
}

// The code of an absent string: the last error mapped, KODA_NIVIRA when
// nothing reported an error.
T_KODA KodaOdsotnegaNiza() {
  return PretvoriZadnjoNapako(KODA_NIVIRA);
}

uint32_t Odsoten(const char16_t** besedilo) {
  plat::Fail(plat::ERROR_RESOURCE_NAME_NOT_FOUND);
  if (besedilo) *besedilo = nullptr;
  return 0;
}

// The depth a depth of 0 stands for. The service has no display, so the
// display's device context cannot be created, which gives 24.
constexpr int32_t kGlobinaBrezZaslona = 24;

uint32_t Beri16(const uint8_t* p) { return p[0] | (uint32_t{p[1]} << 8); }

int64_t Razlika(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

}  // namespace

uint32_t PoisciNizVira(HMODULE modul, uint32_t id, const char16_t** besedilo, LANGID jezik) {
  if (besedilo) *besedilo = nullptr;
  if (id > 0xFFFF) return Odsoten(besedilo);
  // Id n is entry n & 15 of block (n >> 4) + 1.
  HRSRC vir = NajdiVir(modul, plat::RT_STRING, static_cast<WORD>((id >> 4) + 1), jezik);
  if (!vir) return 0;
  const void* podatki = plat::LockResource(plat::LoadResource(modul, vir));
  if (!podatki) return 0;
  const char16_t* p = static_cast<const char16_t*>(podatki);
  const char16_t* const konec = p + plat::SizeofResource(modul, vir) / 2;
  for (uint32_t i = 0; i < (id & 15) && p < konec; ++i) p += 1 + *p;
  if (p >= konec || *p == 0 || *p > konec - p - 1) return Odsoten(besedilo);
  uint32_t dolzina = *p;
  const char16_t* zacetek = p + 1;
  if (zacetek[dolzina - 1] == 0) --dolzina;  // the closing 0 is not counted
  if (dolzina == 0) return Odsoten(besedilo);
  if (besedilo) *besedilo = zacetek;
  return dolzina;
}

T_KODA VrniNizVira(HMODULE modul, uint32_t id, const char16_t** besedilo, LANGID jezik) {
  return PoisciNizVira(modul, id, besedilo, jezik) ? 0 : KodaOdsotnegaNiza();
}

T_KODA PreberiNizVira(HMODULE modul, uint32_t id, RNizU& niz, LANGID jezik) {
  const char16_t* besedilo = nullptr;
  const uint32_t dolzina = PoisciNizVira(modul, id, &besedilo, jezik);
  if (!dolzina) return KodaOdsotnegaNiza();
  return niz.Dodeli(besedilo, dolzina) == dolzina ? 0 : KODA_NIPOMNILNIKA;
}

T_KODA KopirajNizVira(HMODULE modul, uint32_t id, char16_t* medpomnilnik, uint64_t stevilo,
                      LANGID jezik) {
  const char16_t* besedilo = nullptr;
  const uint32_t dolzina = PoisciNizVira(modul, id, &besedilo, jezik);
  if (!dolzina) return KodaOdsotnegaNiza();
  for (uint64_t i = 0; i < stevilo && i < dolzina; ++i) {
    medpomnilnik[i] = besedilo[i];
    if (besedilo[i] == 0) break;
  }
  return 0;
}

T_KODA KopirajNizViraOzki(HMODULE modul, uint32_t id, char* medpomnilnik, uint64_t velikost,
                          LANGID jezik, uint32_t kodnaTabela) {
  const char16_t* besedilo = nullptr;
  const uint32_t dolzina = PoisciNizVira(modul, id, &besedilo, jezik);
  if (!dolzina) return KodaOdsotnegaNiza();
  plat::SetLastError(0);
  if (PretvoriUvA(medpomnilnik, velikost, besedilo, dolzina, kodnaTabela) == 0)
    return KodaOdsotnegaNiza();
  return 0;
}

T_KODA NaloziVir(HMODULE modul, WORD vrsta, WORD id, const void** podatki, DWORD* velikost,
                 LANGID jezik) {
  HRSRC vir = NajdiVir(modul, vrsta, id, jezik);
  if (!vir) return KODA_NAPAKAISKANJA;
  plat::SetLastError(0);
  const DWORD bajtov = plat::SizeofResource(modul, vir);
  if (bajtov == 0 && plat::GetLastError() != 0) return KODA_NIVIRA;
  plat::HGLOBAL nalozen = plat::LoadResource(modul, vir);
  if (!nalozen) return KODA_NAPAKANALAGANJA;
  const void* zaklenjen = plat::LockResource(nalozen);
  if (!zaklenjen) return KODA_NIVIRA;
  *podatki = zaklenjen;
  *velikost = bajtov;
  return 0;
}

WORD IzberiSlikoIkone(const void* skupina, int32_t sirina, int32_t visina, int32_t globina) {
  if (globina == 0) globina = kGlobinaBrezZaslona;
  // Icon group: 16-bit reserved, type and count, then 14-byte entries: width,
  // height, colours, reserved (bytes), planes, bit count (16-bit), size
  // (32-bit), image id (16-bit).
  const uint8_t* p = static_cast<const uint8_t*>(skupina);
  const uint32_t stevilo = Beri16(p + 4);
  // The image with the smallest distance among those whose bit count fits
  // (the first on ties); -1 when none fits.
  auto izberi = [&](auto ustreza) -> int64_t {
    int64_t najboljsa = -1, najmanj = INT64_MAX;
    for (uint32_t i = 0; i < stevilo; ++i) {
      const uint8_t* slika = p + 6 + 14 * i;
      if (slika[0] == 0 || !ustreza(static_cast<int32_t>(Beri16(slika + 6)))) continue;
      const int64_t razdalja = Razlika(slika[0], sirina) + Razlika(slika[1], visina);
      if (razdalja < najmanj) najmanj = razdalja, najboljsa = i;
    }
    return najboljsa;
  };
  int64_t i = izberi([globina](int32_t bitov) { return bitov == globina; });
  if (i < 0) i = izberi([globina](int32_t bitov) { return bitov >= globina; });
  if (i < 0) i = izberi([](int32_t) { return true; });
  return i < 0 ? 0 : static_cast<WORD>(Beri16(p + 6 + 14 * i + 12));
}
