/*
 * Checks the conversions between calendar dates, day numbers and a millisecond count, in both
 * directions. Day numbers count whole days, with 1 January 2000 at 2451545, while an RDatum holds
 * one 64-bit value with MS_NA_DAN milliseconds to a day. The constructors from other time formats
 * are checked by comparing that value with the one of an RDatum built from plain fields.
 */
#include "base/core/datum.h"

#include <gtest/gtest.h>

namespace {

TEST(Datum, StevilkeDnevaNaRobovih) {
  struct Primer {
    int32_t dan, mesec, leto, stevilka;
  };
  // The rows sit on both sides of the leap day rule: 2000 has a 29 February (2451604) before 1
  // March (2451605), while in 1900 the numbers of 28 February and 1 March are neighbours, 2415079
  // and 2415080.
  const Primer primeri[] = {
      {1, 1, 2000, 2451545}, {29, 2, 2000, 2451604}, {1, 3, 2000, 2451605},
      {15, 10, 1582, 2299161}, {1, 1, 1601, 2305814}, {1, 1, 1970, 2440588},
      {31, 12, 1999, 2451544}, {28, 2, 1900, 2415079}, {1, 3, 1900, 2415080},
      {30, 12, 1899, 2415019}, {31, 12, 9999, 5373484}, {1, 1, 1, 1721426},
  };
  for (const Primer& p : primeri) {
    EXPECT_EQ(IzracunajStevilkoDneva(p.dan, p.mesec, p.leto), p.stevilka)
        << p.dan << "." << p.mesec << "." << p.leto;
    int32_t d = 0, m = 0, l = 0;
    EXPECT_TRUE(RazcleniStevilkoDneva(p.stevilka, &d, &m, &l));
    EXPECT_EQ(d, p.dan);
    EXPECT_EQ(m, p.mesec);
    EXPECT_EQ(l, p.leto);
  }
  // Each output may be null; here it is enough that the call returns.
  RazcleniStevilkoDneva(2451545, nullptr, nullptr, nullptr);
}

TEST(Datum, VsakDanTjaInNazaj) {
  // 73200 days from 15 October 1582 are a little over 200 years, so the walk crosses 1600, a leap
  // year, and 1700, which is not one.
  for (int32_t n = 2299161; n < 2299161 + 200 * 366; ++n) {
    int32_t d, m, l;
    RazcleniStevilkoDneva(n, &d, &m, &l);
    ASSERT_EQ(IzracunajStevilkoDneva(d, m, l), n);
  }
}

TEST(Datum, FiletimeNicJeLeto1601) {
  const RDatum datum{plat::FILETIME{}};
  EXPECT_EQ(datum.vrednost, DATUM_FILETIME_IZHODISCE);
  int32_t d, m, l, h, mi, s, ms;
  RazcleniCas(datum.vrednost, &d, &m, &l, &h, &mi, &s, &ms);
  EXPECT_EQ(l, 1601);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(h + mi + s + ms, 0);
  EXPECT_EQ(RDatum(1, 1, 1970).vrednost, DATUM_UNIX_IZHODISCE);
}

TEST(Datum, RazcleniCasSamoDatumPustiOstalo) {
  const RDatum datum(31, 12, 2023, 23, 59, 58, 999);
  int32_t d = 0, m = 0, l = 0, h = -1, mi = -1, s = -1, ms = -1;
  RazcleniCas(datum.vrednost, &d, &m, &l, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(d, 31);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(l, 2023);
  RazcleniCas(datum.vrednost, nullptr, nullptr, nullptr, &h, &mi, &s, &ms);
  EXPECT_EQ(h, 23);
  EXPECT_EQ(mi, 59);
  EXPECT_EQ(s, 58);
  EXPECT_EQ(ms, 999);
}

TEST(Datum, PretvoriVTm) {
  struct tm tm;
  EXPECT_EQ(PretvoriVTm(RDatum(1, 1, 2000, 12, 34, 56).vrednost, &tm), 1);
  // Days of the week count from Sunday as 0, so 6 is a Saturday; months count from 0 and years
  // from 1900, hence 0 and 100 below.
  EXPECT_EQ(tm.tm_wday, 6);
  EXPECT_EQ(tm.tm_mon, 0);
  EXPECT_EQ(tm.tm_year, 100);
  EXPECT_EQ(tm.tm_hour, 12);
  EXPECT_EQ(tm.tm_min, 34);
  EXPECT_EQ(tm.tm_sec, 56);
  EXPECT_EQ(tm.tm_mday, 1);
  EXPECT_EQ(tm.tm_yday, 0);
  PretvoriVTm(RDatum(16, 12, 2026).vrednost, &tm);
  EXPECT_EQ(tm.tm_wday, 3);  // a Wednesday
}

TEST(Datum, DrugiKonstruktorji) {
  plat::SYSTEMTIME st;
  st.wYear = 2024;
  st.wMonth = 2;
  st.wDay = 29;
  st.wHour = 1;
  st.wMinute = 2;
  st.wSecond = 3;
  st.wMilliseconds = 4;
  const RDatum izSistemskega(st);
  EXPECT_EQ(izSistemskega.vrednost, RDatum(29, 2, 2024, 1, 2, 3, 4).vrednost);
  const T_DATUMCAS dc{4, 3, 2, 1, 29, 2, 2024};
  EXPECT_EQ(RDatum(dc).vrednost, izSistemskega.vrednost);
  // OLE dates: whole seconds.
  EXPECT_EQ(RDatum(0.0).vrednost, RDatum(30, 12, 1899).vrednost);
  // The added 0.4 / 86400 is 0.4 of a second as a part of a day. It is dropped, which leaves noon
  // of day 36526, 1 January 2000.
  EXPECT_EQ(RDatum(36526.5 + 0.4 / 86400).vrednost, RDatum(1, 1, 2000, 12).vrednost);
  // The fraction counts forward even in a negative OLE date: -1 is 29 December 1899, and 0.25 of a
  // day after its midnight is 06:00.
  EXPECT_EQ(RDatum(-1.25).vrednost, RDatum(29, 12, 1899, 6).vrednost);
  // A day count far outside the calendar gives the value 0.
  EXPECT_EQ(RDatum(1e9).vrednost, 0);
}

TEST(Datum, Zdaj) {
  plat::FILETIME ft;
  plat::GetSystemTimeAsFileTime(&ft);
  const int64_t pred = RDatum(ft).vrednost;
  const int64_t zdaj = RDatum::Zdaj();
  EXPECT_GE(zdaj, pred);
  EXPECT_LT(zdaj - pred, 60000);
  int32_t ms = -1;
  const int32_t dan = VrniTrenutniDan(&ms);
  EXPECT_EQ(dan, static_cast<int32_t>(zdaj / MS_NA_DAN));
  EXPECT_GE(ms, 0);
  EXPECT_LT(ms, MS_NA_DAN);
}

}  // namespace
