// Time formatting under a run-time locale (_strftime_l). Day and month
// names are the "C" ones under every locale: the program formats times only
// for protocol headers, which need exactly those.
#pragma once

#include <cstddef>
#include <ctime>

#include "platform/crt_locale.h"

namespace plat {

// strftime() into `buffer`: the length written without the closing 0, or 0
// when the text does not fit.
size_t _strftime_l(char* buffer, size_t size, const char* format, const struct tm* time, const CrtLocale* locale);

}  // namespace plat
