/*
 * Reads the system clocks and breaks a FILETIME down into calendar fields with integer arithmetic
 * alone. Wall time comes from the realtime clock, whereas ticks come from the monotonic one, so
 * setting the clock does not move them.
 */
#include "platform/clock.h"

#include <time.h>

namespace plat {

void GetSystemTimeAsFileTime(FILETIME* time) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t units = static_cast<int64_t>(now.tv_sec) * 10000000 + now.tv_nsec / 100;
  *time = U64ToFileTime(kFileTimeUnixEpoch + static_cast<uint64_t>(units));
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
  const uint64_t units = FileTimeToU64(*fileTime);
  // FILETIME values from the top bit on are not times.
  if (units >> 63) return FALSE;
  const uint64_t ms = units / 10000;
  const uint64_t days = ms / 86400000;
  const uint64_t msOfDay = ms % 86400000;
  // Civil date from days since 1601-01-01 (a Monday), proleptic Gregorian.
  int64_t z = static_cast<int64_t>(days) - 134774;  // days since 1970-01-01
  // Counts days from 0000-03-01 instead. With March first, the leap day falls at the end of the
  // year.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out of the day within the 400-year era, leaving a year from 0 to 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March as 0; five months from there span 153 days.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the next calendar year. For 1970-01-01, era is 4, yoe 369, doy
  // 306 and mp 10, which gives month 1, day 1 and 369 + 1600 + 1 = 1970.
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  if (year > 30827) return FALSE;
  systemTime->wYear = static_cast<WORD>(year);
  systemTime->wMonth = static_cast<WORD>(month);
  systemTime->wDay = static_cast<WORD>(day);
  systemTime->wDayOfWeek = static_cast<WORD>((days + 1) % 7);  // 0 = Sunday
  systemTime->wHour = static_cast<WORD>(msOfDay / 3600000);
  systemTime->wMinute = static_cast<WORD>(msOfDay / 60000 % 60);
  systemTime->wSecond = static_cast<WORD>(msOfDay / 1000 % 60);
  systemTime->wMilliseconds = static_cast<WORD>(msOfDay % 1000);
  return TRUE;
}

void GetSystemTime(SYSTEMTIME* time) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  FileTimeToSystemTime(&now, time);
}

uint64_t GetTickCount64() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

// Keeps the low 32 bits; an unsigned difference of two counts stays right across one wrap.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

}  // namespace plat
