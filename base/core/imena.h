// Names and texts between the 8-bit and the UTF-16 forms of the process
// services: the system calls take UTF-16 names, and 8-bit names and results
// are in the ANSI code page, as Windows converts them.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "platform/system_locale.h"

// A name as the wide calls take it: its characters before the first 0, at
// most n of them (n = -1: up to the 0); an 8-bit name converted from the ANSI
// code page.
inline RNizU SirokoIme(const char16_t* ime, int64_t n = -1) {
  return RNizU(ime, n < 0 ? RNizU::VSE : static_cast<uint64_t>(n));
}
inline RNizU SirokoIme(const char* ime, int64_t n = -1) {
  return RNizU(ime, n < 0 ? RNizU::VSE : static_cast<uint64_t>(n), plat::CP_ACP);
}

// A wide result handed to a string of the caller's width (8-bit: in the ANSI
// code page).
inline void VrniVNiz(RNizP<char16_t>& izhod, RNizU&& sirok) { izhod = static_cast<RNizP<char16_t>&&>(sirok); }
inline void VrniVNiz(RNizP<char>& izhod, RNizU&& sirok) { izhod.DodeliU(sirok, RNizA::VSE, plat::CP_ACP); }
