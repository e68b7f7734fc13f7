/*
 * Classifies characters and changes their case through the Windows locale functions. A class query
 * that the platform call cannot answer goes to the C run time, and a character that cannot be
 * mapped stays as it is, so no function reports an error. The string forms work in place and
 * return the pointer they were given, null included.
 */
#include "base/core/znaki.h"

#include <cwctype>

namespace {

constexpr plat::DWORD kVMale = plat::LCMAP_LINGUISTIC_CASING | plat::LCMAP_LOWERCASE;
constexpr plat::DWORD kVVelike = plat::LCMAP_LINGUISTIC_CASING | plat::LCMAP_UPPERCASE;
// This pair is swapped by hand before the locale call, so its result does not depend on the
// locale.
constexpr char16_t kVelikiOKljukica = 0x01D1;
constexpr char16_t kMaliOKljukica = 0x01D2;

// The run time's classes for the mask bits (in its "C" locale).
bool RazredCRT(wint_t c, plat::WORD maska) {
  using namespace plat;
  // One matching bit is enough; a mask of 0 gives false.
  return ((maska & C1_UPPER) && std::iswupper(c)) || ((maska & C1_LOWER) && std::iswlower(c)) ||
         ((maska & C1_DIGIT) && std::iswdigit(c)) || ((maska & C1_SPACE) && std::iswspace(c)) ||
         ((maska & C1_PUNCT) && std::iswpunct(c)) || ((maska & C1_CNTRL) && std::iswcntrl(c)) ||
         ((maska & C1_BLANK) && std::iswblank(c)) || ((maska & C1_XDIGIT) && std::iswxdigit(c)) ||
         ((maska & C1_ALPHA) && std::iswalpha(c));
}

char16_t Preslikaj(char16_t znak, plat::DWORD zastavice, plat::LCID lokal) {
  char16_t izhod;
  // The output is read only when exactly one unit was written, since it is otherwise
  // uninitialised.
  return plat::LCMapStringW(lokal, zastavice, &znak, 1, &izhod, 1) == 1 ? izhod : znak;
}

char16_t VVelikoCrko(char16_t znak, plat::LCID lokal) {
  return znak == kMaliOKljukica ? kVelikiOKljukica : Preslikaj(znak, kVVelike, lokal);
}

}  // namespace

bool JeZnakVrste(char16_t znak, plat::WORD maska) {
  plat::WORD vrsta;
  if (plat::GetStringTypeW(plat::CT_CTYPE1, &znak, 1, &vrsta)) return (vrsta & maska) != 0;
  return RazredCRT(znak, maska);
}

bool JeZnakVrste(char znak, plat::WORD maska, plat::LCID lokal) {
  plat::WORD vrsta;
  if (plat::GetStringTypeA(lokal, plat::CT_CTYPE1, &znak, 1, &vrsta)) return (vrsta & maska) != 0;
  // Unsigned first, because a signed char from 0x80 up would be negative and pass the comparison.
  const auto bajt = static_cast<unsigned char>(znak);
  return bajt < 0x80 && RazredCRT(bajt, maska);
}

char16_t VMaloCrko(char16_t znak, plat::LCID lokal) {
  return znak == kVelikiOKljukica ? kMaliOKljukica : Preslikaj(znak, kVMale, lokal);
}

char16_t* VVelikeCrke(char16_t* besedilo, plat::LCID lokal) {
  return VVelikeCrke(besedilo, UINT64_MAX, lokal);
}

char16_t* VVelikeCrke(char16_t* besedilo, uint64_t dolzina, plat::LCID lokal) {
  // Ends at the length or at a 0 unit, whichever comes first.
  for (uint64_t i = 0; besedilo && i < dolzina && besedilo[i] != 0; ++i)
    besedilo[i] = VVelikoCrko(besedilo[i], lokal);
  return besedilo;
}

char* VVelikeCrke(char* besedilo, uint64_t dolzina, plat::LCID lokal) {
  for (uint64_t i = 0; besedilo && i < dolzina && besedilo[i] != 0; ++i) {
    char izhod;
    if (plat::LCMapStringA(lokal, kVVelike, besedilo + i, 1, &izhod, 1) == 1) besedilo[i] = izhod;
  }
  return besedilo;
}

char16_t* VMaleCrke(char16_t* besedilo, plat::LCID lokal) {
  // Has no length limit, so the text must end with a 0.
  for (uint64_t i = 0; besedilo && besedilo[i] != 0; ++i) besedilo[i] = VMaloCrko(besedilo[i], lokal);
  return besedilo;
}
