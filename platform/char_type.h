// Character classes and case mapping with the Windows interfaces, answered
// from generated Unicode tables (see tools/char_tables) rather than from the
// C library, whose classes differ (glibc does not count U+00A0 as space).
//
// GetStringTypeW/A support CT_CTYPE1 only. The 8-bit forms read and write
// text in the ANSI code page of the given locale identifier (0 and the default
// identifiers: the user default sl-SI, code page 1250); an identifier whose
// code page is unknown fails with ERROR_INVALID_PARAMETER.
//
// LCMapStringW/A support LCMAP_LOWERCASE or LCMAP_UPPERCASE (exactly one),
// optionally with LCMAP_LINGUISTIC_CASING, using Unicode's simple one-to-one
// case mapping for every locale (the system's languages have no special
// casing rules). In the 8-bit form a byte whose mapped character the code page
// does not hold stays as it is. Lengths: -1 means up to and including the
// terminator; a target length of 0 asks for the size; a target too small
// fails with ERROR_INSUFFICIENT_BUFFER. The target may be the source.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr DWORD CT_CTYPE1 = 0x0001;

constexpr WORD C1_UPPER = 0x0001;
constexpr WORD C1_LOWER = 0x0002;
constexpr WORD C1_DIGIT = 0x0004;
constexpr WORD C1_SPACE = 0x0008;
constexpr WORD C1_PUNCT = 0x0010;
constexpr WORD C1_CNTRL = 0x0020;
constexpr WORD C1_BLANK = 0x0040;
constexpr WORD C1_XDIGIT = 0x0080;
constexpr WORD C1_ALPHA = 0x0100;
constexpr WORD C1_DEFINED = 0x0200;

constexpr DWORD LCMAP_LOWERCASE = 0x00000100;
constexpr DWORD LCMAP_UPPERCASE = 0x00000200;
constexpr DWORD LCMAP_LINGUISTIC_CASING = 0x01000000;

BOOL GetStringTypeW(DWORD infoType, const WCHAR* src, int srcLength, WORD* charType);
BOOL GetStringTypeA(LCID locale, DWORD infoType, const char* src, int srcLength, WORD* charType);

int LCMapStringW(LCID locale, DWORD flags, const WCHAR* src, int srcLength, WCHAR* dst, int dstLength);
int LCMapStringA(LCID locale, DWORD flags, const char* src, int srcLength, char* dst, int dstLength);

// One unit at a time, for callers that classify or map single characters.
WORD CharType1(char16_t unit);
char16_t ToLowerSimple(char16_t unit);
char16_t ToUpperSimple(char16_t unit);

}  // namespace plat
