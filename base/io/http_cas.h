// Time text of HTTP headers.
#pragma once

#include <cstdint>

class RNizA;
namespace plat {
struct CrtLocale;
}

// The format used in "Date" and "Last-Modified" (UTC).
constexpr const char* OBLIKA_CASA_HTTP = "%a, %d %b %Y %H:%M:%S GMT";

// Formats a time (RDatum milliseconds) with strftime under the locale into
// the string; the formatted length. A format whose text stays empty gives 0
// (the buffer grows to 64 KiB at most before it gives up).
uint64_t FormatirajCas(int64_t cas, RNizA* niz, const char* oblika, const plat::CrtLocale* lokal);
