// Process services: the module path, the current folder, environment
// variables and the user's account name. Each exists in an 8-bit form (names
// and results in the ANSI code page, RNizA) and a UTF-16 form (RNizU) that
// behave alike. A failing call gives its mapped Windows error, or the
// operation's default code; the string is then empty.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "base/core/niz.h"
#include "platform/module.h"

// The full path of a module's file (null: the program). 0, or the mapped
// error with default KODA_NAPAKAPOTIMODULA.
T_KODA VrniPotModula(plat::HMODULE modul, RNizP<char>& pot);
T_KODA VrniPotModula(plat::HMODULE modul, RNizP<char16_t>& pot);

// The path buffer's next size in characters when a module path did not fit:
// below 1,024 by 128, else by one eighth, then rounded down to a multiple of
// 128 (260 grows to 384).
uint32_t NaslednjaVelikostPoti(uint32_t velikost);

// The current folder. 0, or default KODA_NAPAKATRENUTNEGAIMENIKA.
T_KODA VrniTrenutniImenik(RNizP<char>& imenik);
T_KODA VrniTrenutniImenik(RNizP<char16_t>& imenik);

// Makes a folder the current one. 0, or default KODA_NAPAKANASTAVITVEIMENIKA.
T_KODA NastaviTrenutniImenik(const char* imenik);
T_KODA NastaviTrenutniImenik(const char16_t* imenik);

// The value of an environment variable; the name matches exactly first, then
// without regard to case. A variable that is not set, or whose value cannot
// be read, is a failure (default KODA_NAPAKAOKOLJA), so that callers fall back
// to their own default.
T_KODA VrniSpremenljivkoOkolja(const char* ime, RNizP<char>& vrednost);
T_KODA VrniSpremenljivkoOkolja(const char16_t* ime, RNizP<char16_t>& vrednost);

// The account the process runs under as "host\user" (the effective user).
// 0, or default KODA_NAPAKAUPORABNIKA.
T_KODA VrniImeUporabnika(RNizP<char>& ime);
T_KODA VrniImeUporabnika(RNizP<char16_t>& ime);
