/*
 * Asks Windows for texts of unknown length and hands them to the caller's string in either
 * character width. The module path is read straight in the caller's width into a block that grows
 * until the path fits. The current folder, environment variables and the account name are read as
 * UTF-16, first for the size and then for the text, and Vrni passes the result on. Names given by
 * the caller are widened with SirokoIme before the call.
 */
#include "base/core/proces.h"

#include "base/core/imena.h"
#include "base/core/kopica.h"
#include "platform/account.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/last_error.h"
#include "platform/win_error.h"

namespace {

using plat::DWORD;

// The two overloads let VrniPotModulaT choose the wide or the ANSI call by the type of its block.
plat::DWORD PotModula(plat::HMODULE modul, char16_t* blok, DWORD velikost) {
  return plat::GetModuleFileNameW(modul, blok, velikost);
}
plat::DWORD PotModula(plat::HMODULE modul, char* blok, DWORD velikost) {
  return plat::GetModuleFileNameA(modul, blok, velikost);
}

// GetModuleFileName does not tell the size it needs, so the block starts at 260 characters and
// grows until the answer is smaller than the block. The string then takes the block over without a
// copy.
template <class T>
T_KODA VrniPotModulaT(plat::HMODULE modul, RNizP<T>& pot) {
  uint32_t velikost = 260;
  T* blok = nullptr;
  for (;;) {
    blok = static_cast<T*>(ZagotoviBlok(blok, velikost * sizeof(T), true));
    if (!blok) {
      pot.Prevzemi(nullptr, 0, true);
      return KODA_NIPOMNILNIKA;
    }
    const DWORD dolzina = PotModula(modul, blok, velikost);
    if (dolzina == 0) break;
    // A result equal to the size means a cut path; a whole one leaves room for its 0.
    if (dolzina < velikost) {
      pot.Prevzemi(blok, dolzina, true);
      return 0;
    }
    velikost = NaslednjaVelikostPoti(velikost);  // the path was cut
  }
  // The last error is read before the block is freed, because freeing may change it.
  const T_KODA koda = PretvoriZadnjoNapako(KODA_NAPAKAPOTIMODULA);
  SprostiPomnilnik(blok);
  pot.Prevzemi(nullptr, 0, true);
  return koda;
}

// A text that a call writes the Windows way: asked with no buffer, it answers
// the units it needs with the 0; asked again with that room, its length.
template <class Klic>
T_KODA BeriBesedilo(RNizU& izhod, Klic klic, T_KODA privzeta) {
  // For "C:\Temp" the first call answers 8, with the 0, and the second 7. An empty value answers 1
  // and then 0, which is a success and not an error.
  const DWORD potrebno = klic(nullptr, 0);
  if (potrebno == 0) return PretvoriZadnjoNapako(privzeta);
  if (izhod.Pripravi(potrebno - 1, true) != 0) return KODA_NIPOMNILNIKA;
  const DWORD dolzina = klic(izhod.podatki, potrebno);
  // The text grew in between, or the second call failed.
  if (dolzina >= potrebno || (dolzina == 0 && potrebno > 1)) return PretvoriZadnjoNapako(privzeta);
  izhod.dolzina = dolzina;
  izhod.podatki[dolzina] = 0;
  return 0;
}

// Hands a wide result to the caller's string; empty on failure.
template <class T>
T_KODA Vrni(T_KODA koda, RNizU&& sirok, RNizP<T>& izhod) {
  // Failure codes are negative; the caller must not get a half-filled buffer.
  if (koda < 0) sirok.Pripravi(0, true);
  VrniVNiz(izhod, static_cast<RNizU&&>(sirok));
  return koda;
}

template <class T>
T_KODA VrniTrenutniImenikT(RNizP<T>& imenik) {
  RNizU sirok;
  const T_KODA koda = BeriBesedilo(
      sirok, [](char16_t* blok, DWORD velikost) { return plat::GetCurrentDirectoryW(velikost, blok); },
      KODA_NAPAKATRENUTNEGAIMENIKA);
  return Vrni(koda, static_cast<RNizU&&>(sirok), imenik);
}

template <class T>
T_KODA NastaviTrenutniImenikT(const T* imenik) {
  // The widened name is a temporary that lives until the call has returned.
  if (plat::SetCurrentDirectoryW(SirokoIme(imenik).Besedilo())) return 0;
  return PretvoriZadnjoNapako(KODA_NAPAKANASTAVITVEIMENIKA);
}

template <class T>
T_KODA VrniSpremenljivkoOkoljaT(const T* ime, RNizP<T>& vrednost) {
  const RNizU sirokoIme = SirokoIme(ime);
  RNizU sirok;
  const T_KODA koda = BeriBesedilo(
      sirok,
      [&sirokoIme](char16_t* blok, DWORD velikost) {
        return plat::GetEnvironmentVariableW(sirokoIme.Besedilo(), blok, velikost);
      },
      KODA_NAPAKAOKOLJA);
  return Vrni(koda, static_cast<RNizU&&>(sirok), vrednost);
}

// BeriBesedilo does not fit here: GetUserNameExW returns only success or failure, passes the size
// through a pointer and reports the need for room as ERROR_MORE_DATA.
template <class T>
T_KODA VrniImeUporabnikaT(RNizP<T>& ime) {
  RNizU sirok;
  plat::ULONG velikost = 0;
  T_KODA koda = 0;
  if (plat::GetUserNameExW(plat::NameSamCompatible, nullptr, &velikost) ||
      plat::GetLastError() != plat::ERROR_MORE_DATA || velikost == 0) {
    koda = KODA_NAPAKAUPORABNIKA;  // the first call must ask for room
  } else if (sirok.Pripravi(velikost - 1, true) != 0) {
    koda = KODA_NIPOMNILNIKA;
  } else if (plat::ULONG dolzina = velikost;
             !plat::GetUserNameExW(plat::NameSamCompatible, sirok.podatki, &dolzina) || dolzina >= velikost) {
    koda = PretvoriZadnjoNapako(KODA_NAPAKAUPORABNIKA);
  } else {
    // On success the count comes back without the 0, although it went in as the room with the 0.
    sirok.dolzina = dolzina;
    sirok.podatki[dolzina] = 0;
  }
  return Vrni(koda, static_cast<RNizU&&>(sirok), ime);
}

}  // namespace

uint32_t NaslednjaVelikostPoti(uint32_t velikost) {
  // The sum is 64-bit, so it cannot wrap before rounding. 260 + 128 = 388 rounds down to 384;
  // 1,152 + 144 = 1,296 rounds down to 1,280.
  const uint64_t vecja = velikost < 1024 ? velikost + 128ull : velikost + velikost / 8ull;
  return static_cast<uint32_t>(vecja & ~127ull);
}

T_KODA VrniPotModula(plat::HMODULE modul, RNizP<char>& pot) { return VrniPotModulaT(modul, pot); }
T_KODA VrniPotModula(plat::HMODULE modul, RNizP<char16_t>& pot) { return VrniPotModulaT(modul, pot); }

T_KODA VrniTrenutniImenik(RNizP<char>& imenik) { return VrniTrenutniImenikT(imenik); }
T_KODA VrniTrenutniImenik(RNizP<char16_t>& imenik) { return VrniTrenutniImenikT(imenik); }

T_KODA NastaviTrenutniImenik(const char* imenik) { return NastaviTrenutniImenikT(imenik); }
T_KODA NastaviTrenutniImenik(const char16_t* imenik) { return NastaviTrenutniImenikT(imenik); }

T_KODA VrniSpremenljivkoOkolja(const char* ime, RNizP<char>& vrednost) {
  return VrniSpremenljivkoOkoljaT(ime, vrednost);
}
T_KODA VrniSpremenljivkoOkolja(const char16_t* ime, RNizP<char16_t>& vrednost) {
  return VrniSpremenljivkoOkoljaT(ime, vrednost);
}

T_KODA VrniImeUporabnika(RNizP<char>& ime) { return VrniImeUporabnikaT(ime); }
T_KODA VrniImeUporabnika(RNizP<char16_t>& ime) { return VrniImeUporabnikaT(ime); }
