// printf-style formatting in the Microsoft dialect, for 8-bit and UTF-16
// text, under a run-time locale (crt_locale.h; null means "C").
//
// Format: %[flags][width][.precision][length]conversion with flags "-+ #0",
// width and precision as digits or '*' (a negative width argument means
// left-justified, a negative precision means none), lengths h, l (32 bits, as
// on Windows), ll, I64, I32, I (pointer-sized), z, and conversions d i u o x
// X c C s S p e E f g G and %%. %n and anything else is a formatting error.
//
// Width of string and character arguments: %hs/%hc are 8-bit and %ls/%lc are
// UTF-16 in either format; without a length, %s/%c have the format's own
// width and %S/%C the other one. An argument of the other width is converted
// under the locale's code page: in "C" a byte is the character U+0000..U+00FF
// and only those characters convert back; a character that does not convert
// (or an invalid byte sequence) is a formatting error. A precision limits the
// characters read from a string argument, so "%.*hs" never reads past them; a
// null string prints "(null)".
//
// %p prints 16 upper-case hexadecimal digits without a prefix. Floating point
// is formatted in the "C" numeric conventions (decimal point '.').
//
// Result, for the length L of the whole text and the buffer size `count`
// (in characters):
// - L < count: the text and a terminator are written; returns L;
// - L == count: the buffer holds the text without a terminator; returns count;
// - L > count: the buffer holds the first count characters, no terminator;
//   returns -1;
// - a formatting error: returns -1; the text formatted before the faulty
//   conversion stays in the buffer, followed by a terminator when it fits.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "platform/crt_locale.h"

namespace plat {

int FormatV(char* buffer, size_t count, const char* format, const CrtLocale* locale, va_list args);
int FormatV(char16_t* buffer, size_t count, const char16_t* format, const CrtLocale* locale,
            va_list args);

int Format(char* buffer, size_t count, const char* format, const CrtLocale* locale, ...);
int Format(char16_t* buffer, size_t count, const char16_t* format, const CrtLocale* locale, ...);

}  // namespace plat
