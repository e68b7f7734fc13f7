#include "platform/crt_time.h"

#include <locale.h>

namespace plat {

size_t _strftime_l(char* buffer, size_t size, const char* format, const struct tm* time, const CrtLocale*) {
  // One "C" locale for the process, made on first use and kept.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (!buffer || !format || !time || size == 0) return 0;
  if (!c) return strftime(buffer, size, format, time);
  return strftime_l(buffer, size, format, time, c);
}

}  // namespace plat
