/*
 * Converts between calendar parts, system clock formats and one signed count of milliseconds.
 * Calendar parts pass through IzracunajStevilkoDneva and then IzDelov, while a FILETIME only needs
 * scaling and a shift of origin. RazcleniCas goes the other way: it splits off the day number for
 * RazcleniStevilkoDneva and takes the time of day from the remainder. PretvoriVTm builds on it.
 */
#include "base/core/datum.h"

#include <cmath>
#include <cstring>

#include "base/core/okolje.h"

namespace {

int64_t IzDelov(int64_t dan, int64_t ure, int64_t minute, int64_t sekunde, int64_t milisekunde) {
  return dan * MS_NA_DAN + ((ure * 3600 + minute * 60 + sekunde) * 1000 + milisekunde);
}

// 1899-12-30, day 0 of OLE automation dates.
constexpr int64_t kOleIzhodisce = 2415019;

}  // namespace

// Counts years from March, so that a leap day falls at the end of a year and January and February
// belong to the year before as months 13 and 14. The month term gives the days before the month: 0
// for March, 31 for April, 61 for May. 2000-01-01 becomes day 1, month 13 of 1999: 1 + 306 + 36159
// + 693960 + 1721119 = 2451545.
int32_t IzracunajStevilkoDneva(int32_t d, int32_t m, int32_t y) {
  int64_t dan = d, mesec = m, leto = y;
  if (mesec < 3) {
    leto -= 1;
    mesec += 12;
  }
  return static_cast<int32_t>(dan + (153 * mesec - 457) / 5 + (leto % 100) * 1461 / 4 +
                              (leto / 100) * 146097 / 4 + 1721119);
}

// Undoes IzracunajStevilkoDneva by peeling off centuries (a), years (c) and months counted from
// March (k). For 2451545, a = 19, c = 99 and k = 10; k above 9 means January or February, so the
// month is 1 and the year 1900 + 99 + 1 = 2000.
bool RazcleniStevilkoDneva(int32_t stevilka, int32_t* dan, int32_t* mesec, int32_t* leto) {
  const int64_t n = stevilka;
  const int64_t a = (4 * n - 6884477) / 146097;
  const int64_t b = ((4 * n - 6884477 - 146097 * a) / 4) * 4;
  const int64_t c = (b + 3) / 1461;
  const int64_t e = ((b - 1461 * c + 7) / 4) * 5;
  const int64_t k = (e - 3) / 153;
  if (dan) *dan = static_cast<int32_t>(((e - 3) % 153 + 5) / 5);
  if (mesec) *mesec = static_cast<int32_t>(k < 10 ? k + 3 : k - 9);
  if (leto) *leto = static_cast<int32_t>(100 * a + c + (k > 9 ? 1 : 0));
  return true;
}

bool RazcleniCas(int64_t cas, int32_t* dan, int32_t* mesec, int32_t* leto, int32_t* ure,
                 int32_t* minute, int32_t* sekunde, int32_t* milisekunde) {
  const int64_t n = cas / MS_NA_DAN;
  RazcleniStevilkoDneva(static_cast<int32_t>(n), dan, mesec, leto);
  if (!ure && !minute && !sekunde && !milisekunde) return true;
  const int64_t ms = cas - n * MS_NA_DAN;
  if (milisekunde) *milisekunde = static_cast<int32_t>(ms % 1000);
  if (sekunde) *sekunde = static_cast<int32_t>((ms / 1000) % 60);
  if (minute) *minute = static_cast<int32_t>((ms / 60000) % 60);
  if (ure) *ure = static_cast<int32_t>(ms / 3600000);
  return true;
}

RDatum::RDatum(int32_t dan, int32_t mesec, int32_t leto, int32_t ure, int32_t minute,
               int32_t sekunde, int32_t milisekunde)
    : vrednost(IzDelov(IzracunajStevilkoDneva(dan, mesec, leto), ure, minute, sekunde,
                       milisekunde)) {}

RDatum::RDatum(const T_DATUMCAS& c)
    : RDatum(c.dan, c.mesec, static_cast<int32_t>(c.leto), c.ure, c.minute, c.sekunde,
             c.milisekunde) {}

RDatum::RDatum(const plat::SYSTEMTIME& c)
    : RDatum(c.wDay, c.wMonth, c.wYear, c.wHour, c.wMinute, c.wSecond, c.wMilliseconds) {}

// FILETIME counts 100-ns units, so dividing by 10000 gives whole milliseconds and drops the rest.
RDatum::RDatum(const plat::FILETIME& c)
    : vrednost(static_cast<int64_t>(plat::FileTimeToU64(c) / 10000) + DATUM_FILETIME_IZHODISCE) {}

// The range test is written as a negated "inside" so that NaN, which fails every comparison, also
// leaves the value at 0.
RDatum::RDatum(double ole) : vrednost(0) {
  // The fraction is the time of day whatever the sign of the day part
  // (-1.25 is 1899-12-29 06:00).
  if (!(ole > -657435.0 && ole < 2958466.0)) return;  // 100-01-01 .. 9999-12-31
  double dni;
  const double del = std::fabs(std::modf(ole, &dni));
  int64_t dan = static_cast<int64_t>(dni) + kOleIzhodisce;
  int64_t sekunde = std::llround(del * 86400.0);
  if (sekunde >= 86400) {
    sekunde -= 86400;
    dan += ole < 0 ? -1 : 1;
  }
  vrednost = IzDelov(dan, 0, 0, sekunde, 0);
}

int64_t RDatum::Zdaj() {
  // Every answer's date header reads the clock: the hook is read atomically
  // rather than under the process mutex, so that threads never queue here.
  plat::FILETIME cas;
  const auto ura = RUraProcesa(OkoljeProcesa.GetSystemTimeAsFileTime).load(std::memory_order_acquire);
  if (ura)
    ura(&cas);
  else
    plat::GetSystemTimeAsFileTime(&cas);
  return RDatum(cas).vrednost;
}

// The day and the milliseconds come from one clock reading, so they agree even when the call falls
// at midnight.
int32_t VrniTrenutniDan(int32_t* milisekundeDneva) {
  plat::SYSTEMTIME cas;
  plat::GetSystemTime(&cas);
  if (milisekundeDneva)
    *milisekundeDneva = static_cast<int32_t>(IzDelov(0, cas.wHour, cas.wMinute, cas.wSecond,
                                                     cas.wMilliseconds));
  return IzracunajStevilkoDneva(cas.wDay, cas.wMonth, cas.wYear);
}

int32_t PretvoriVTm(int64_t cas, struct tm* izhod) {
  int32_t dan, mesec, leto, ure, minute, sekunde, ms;
  RazcleniCas(cas, &dan, &mesec, &leto, &ure, &minute, &sekunde, &ms);
  memset(izhod, 0, sizeof *izhod);
  izhod->tm_sec = sekunde;
  izhod->tm_min = minute;
  izhod->tm_hour = ure;
  izhod->tm_mday = dan;
  izhod->tm_mon = mesec - 1;
  izhod->tm_year = leto - 1900;
  const int64_t n = cas / MS_NA_DAN;
  // Day numbers divisible by 7 are Mondays, and the shift by one makes Sunday 0. Day 2451545
  // leaves 5, which gives 6, a Saturday.
  izhod->tm_wday = static_cast<int>(((n % 7) + 1) % 7);
  return 1;
}
