// Conversion between 8-bit text in a code page and UTF-16, with the
// semantics of the Windows calls of the same names:
// - a length of -1 means the text runs to its terminator, which is converted
//   too and counted in the result;
// - a target length of 0 asks for the size the result needs;
// - a target too small fails with ERROR_INSUFFICIENT_BUFFER (result 0);
// - a length of 0, a null text or an unknown code page fails with
//   ERROR_INVALID_PARAMETER; flags a code page does not take fail with
//   ERROR_INVALID_FLAGS.
// Code pages: CP_ACP (0) and CP_THREAD_ACP (3) are 1250, CP_OEMCP (1) is 852;
// UTF-8 (65001) with our own codec; UTF-16LE (1200), which the text layer also
// accepts as a byte encoding so that a body declared UTF-16 decodes; the
// single-byte pages 437, 852, 874, 1250-1258, 28591-28599 and 28605 from
// generated tables; the double-byte pages 932, 936, 949, 950 and UTF-7 (65000)
// through iconv.
//
// Decoding never stops at bad input: in UTF-8 every invalid, overlong or
// surrogate sequence (each maximal ill-formed part) becomes U+FFFD, in the
// iconv pages every byte that does not convert becomes U+FFFD, an odd final
// byte of UTF-16LE becomes U+FFFD; with MB_ERR_INVALID_CHARS any of these
// fails with ERROR_NO_UNICODE_TRANSLATION instead. Single-byte pages define
// every byte (undefined positions are the code point of the same value).
//
// Encoding to 8-bit is an exact reverse mapping: a character the code page
// does not hold becomes the default character ('?' unless one is given) and
// sets *usedDefault. There is no best-fit mapping (no "similar" character is
// chosen), so WC_NO_BEST_FIT_CHARS changes nothing. In UTF-8 a lone surrogate
// becomes EF BF BD, or fails with WC_ERR_INVALID_CHARS. MB_PRECOMPOSED,
// MB_COMPOSITE, MB_USEGLYPHCHARS, WC_COMPOSITECHECK, WC_DISCARDNS,
// WC_SEPCHARS and WC_DEFAULTCHAR are accepted and do nothing further.
#pragma once

#include "platform/system_locale.h"
#include "platform/types.h"

namespace plat {

constexpr DWORD MB_PRECOMPOSED = 0x0001;
constexpr DWORD MB_COMPOSITE = 0x0002;
constexpr DWORD MB_USEGLYPHCHARS = 0x0004;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x0008;

constexpr DWORD WC_DISCARDNS = 0x0010;
constexpr DWORD WC_SEPCHARS = 0x0020;
constexpr DWORD WC_DEFAULTCHAR = 0x0040;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x0080;
constexpr DWORD WC_COMPOSITECHECK = 0x0200;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x0400;

int MultiByteToWideChar(uint32_t codePage, DWORD flags, const char* src, int srcLength,
                        WCHAR* dst, int dstLength);

// For UTF-8, UTF-7 and UTF-16LE defaultChar and usedDefault must be null.
int WideCharToMultiByte(uint32_t codePage, DWORD flags, const WCHAR* src, int srcLength,
                        char* dst, int dstLength, const char* defaultChar, BOOL* usedDefault);

// True for a lead byte of a double-byte page (932: 0x81-0x9F and 0xE0-0xFC;
// 936, 949, 950: 0x81-0xFE); false for every byte of any other page.
BOOL IsDBCSLeadByteEx(uint32_t codePage, BYTE byte);

// True for a code page these conversions support; false for the symbolic
// values CP_ACP, CP_OEMCP, CP_MACCP and CP_THREAD_ACP.
BOOL IsValidCodePage(uint32_t codePage);

}  // namespace plat
