// Character classes and case mapping through the system's locale functions
// (GetStringTypeW/A with CT_CTYPE1, LCMapStringW/A with linguistic casing),
// one character at a time. U+01D1 and U+01D2 (O and o with caron) are mapped
// by hand in the wide forms, whatever the locale data say.
#pragma once

#include <cstdint>

#include "platform/char_type.h"
#include "platform/types.h"

// True when the character has a class of the mask (the C1_* bits of
// CT_CTYPE1); the run time's classes decide when the system call fails.
bool JeZnakVrste(char16_t znak, plat::WORD maska);
// The same for a byte in the code page of a Windows locale (0: user default).
bool JeZnakVrste(char znak, plat::WORD maska, plat::LCID lokal);

// The lower-case form of a character.
char16_t VMaloCrko(char16_t znak, plat::LCID lokal);

// Upper-case in place, one character at a time, up to the length or a 0;
// return the text.
char16_t* VVelikeCrke(char16_t* besedilo, plat::LCID lokal);
char16_t* VVelikeCrke(char16_t* besedilo, uint64_t dolzina, plat::LCID lokal);
char* VVelikeCrke(char* besedilo, uint64_t dolzina, plat::LCID lokal);
// Lower-case in place up to the 0; returns the text.
char16_t* VMaleCrke(char16_t* besedilo, plat::LCID lokal);
