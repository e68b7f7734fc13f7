// Points in time as a signed 64-bit count of milliseconds on the Julian-day
// scale: day number * 86,400,000 + milliseconds of the day, UTC. A day number
// is the Julian Day Number of a date in the proleptic Gregorian calendar
// (2000-01-01 is day 2,451,545).
#pragma once

#include <cstdint>
#include <ctime>

#include "base/core/element.h"
#include "platform/clock.h"

// 1601-01-01 (the FILETIME origin) as a time value.
constexpr int64_t DATUM_FILETIME_IZHODISCE = 199222329600000;
// 1970-01-01 as a time value.
constexpr int64_t DATUM_UNIX_IZHODISCE = 210866803200000;
constexpr int64_t MS_NA_DAN = 86400000;

struct __attribute__((packed)) T_DATUMCAS {
  uint16_t milisekunde;
  uint8_t sekunde;
  uint8_t minute;
  uint8_t ure;
  uint8_t dan;
  uint8_t mesec;  // 1 to 12
  uint32_t leto;
};

class RDatum : public RElement {
 public:
  RDatum() : vrednost(0) {}
  explicit RDatum(int64_t v) : vrednost(v) {}
  RDatum(int32_t dan, int32_t mesec, int32_t leto, int32_t ure = 0, int32_t minute = 0,
         int32_t sekunde = 0, int32_t milisekunde = 0);
  explicit RDatum(const T_DATUMCAS& cas);
  explicit RDatum(const plat::SYSTEMTIME& cas);
  explicit RDatum(const plat::FILETIME& cas);
  // An OLE automation date (days since 1899-12-30, the fraction the time of
  // day), to the nearest whole second; outside the years 100 to 9999: 0.
  explicit RDatum(double oleDatum);

  // The current time, read under the process mutex.
  static int64_t Zdaj();

  int64_t vrednost;
};

int32_t IzracunajStevilkoDneva(int32_t dan, int32_t mesec, int32_t leto);
// Every output may be null. True.
bool RazcleniStevilkoDneva(int32_t stevilka, int32_t* dan, int32_t* mesec, int32_t* leto);
// Every output may be null; with the four time outputs null only the date is
// computed. True.
bool RazcleniCas(int64_t cas, int32_t* dan, int32_t* mesec, int32_t* leto, int32_t* ure,
                 int32_t* minute, int32_t* sekunde, int32_t* milisekunde);
// Today's day number (UTC) and, when asked, the milliseconds of the day.
int32_t VrniTrenutniDan(int32_t* milisekundeDneva);
// Fills a struct tm (weekday 0 = Sunday; day of the year and the
// daylight-saving flag 0). Returns 1.
int32_t PretvoriVTm(int64_t cas, struct tm* izhod);
