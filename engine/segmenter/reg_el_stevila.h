// Pattern elements of the segmenter for dates, times of day, fractions,
// signed and mixed numbers, decimal numbers, integers with group separators
// and Roman numerals, over entity text. They are composites over elements the
// segmenter owns (integers over digit elements, character sets, white space);
// a composite never deletes its children except through Sprosti.
//
// On failure a composite resets its children (except the grouped integer and
// the Roman numeral), so that a caller that reads a child's state after a
// match sees only the parts that took part in it. White space inside these
// elements never includes line feed or form feed.
#pragma once

#include <cstdint>

#include "base/io/reg_el_stevnik.h"
#include "base/io/reg_el_znak.h"

using RRegElStevnik = RRegElStevnikCeliP<char>;
using RRegElMaska = RRegElMaskaOsnP<char>;

// Date formats (bits of the format word), tried in this order.
enum : int32_t {
  DATUM_DMY = 1,    // D S M S Y
  DATUM_MDY = 2,    // M S D S Y
  DATUM_YMD = 4,    // Y S M S D
  DATUM_YM = 8,     // Y S M
  DATUM_MY = 16,    // M S Y
  DATUM_DM = 32,    // D S M, optionally followed by S
  DATUM_MD = 64,    // M S D, optionally followed by S
};

// A date in one of the enabled formats: white space may stand around each
// separator, a second separator must be the same character as the first, the
// month is 1 to 12 and the day fits the month (29 days for February, whatever
// the year).
class RRegElDatumP : public RRegElementP<char> {
 public:
  int32_t oblike;
  RRegElStevnik* dan;
  RRegElStevnik* mesec;
  RRegElStevnik* leto;
  RRegElMaska* locilo;
  RRegElementP<char>* presledek;

  RRegElDatumP(int32_t oblike, RRegElStevnik* dan, RRegElStevnik* mesec, RRegElStevnik* leto, RRegElMaska* locilo,
               RRegElementP<char>* presledek)
      : oblike(oblike), dan(dan), mesec(mesec), leto(leto), locilo(locilo), presledek(presledek) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Ponastavi() override;
  void Sprosti() override;

 private:
  bool Oblika(int32_t bit, const char* t, uint64_t p, uint64_t meja, uint32_t zastavice, uint64_t* konec);
};

// H S M [S s [D f]]: minutes and seconds below 60, the second separator the
// same character as the first, a fraction of a second below 1000. No white
// space inside.
class RRegElCasP : public RRegElementP<char> {
 public:
  RRegElStevnik* ure;
  RRegElStevnik* minute;
  RRegElStevnik* sekunde;
  RRegElStevnik* delSekunde;
  RRegElMaska* locilo;
  RRegElMaska* decimalnoLocilo;

  RRegElCasP(RRegElStevnik* ure, RRegElStevnik* minute, RRegElStevnik* sekunde, RRegElStevnik* delSekunde,
             RRegElMaska* locilo, RRegElMaska* decimalnoLocilo)
      : ure(ure), minute(minute), sekunde(sekunde), delSekunde(delSekunde), locilo(locilo),
        decimalnoLocilo(decimalnoLocilo) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Ponastavi() override;
  void Sprosti() override;
};

// numerator, bar, denominator, each right after the previous.
class RRegElUlomekP : public RRegElementP<char> {
 public:
  RRegElStevnik* stevec;
  RRegElMaska* crta;
  RRegElStevnik* imenovalec;

  RRegElUlomekP(RRegElStevnik* stevec, RRegElMaska* crta, RRegElStevnik* imenovalec)
      : stevec(stevec), crta(crta), imenovalec(imenovalec) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Ponastavi() override;
  void Sprosti() override;
};

// [sign] integer, [sign] integer white-space fraction (a mixed number), or
// [sign] fraction. The caller reads whether `ulomek` matched.
class RRegElSteviloRacionalnoP : public RRegElementP<char> {
 public:
  RRegElMaska* plus;  // the sign sets may be null
  RRegElMaska* minus;
  RRegElMaska* plusMinus;
  RRegElStevnik* celo;
  RRegElementP<char>* presledek;
  RRegElUlomekP* ulomek;

  RRegElSteviloRacionalnoP(RRegElMaska* plus, RRegElMaska* minus, RRegElMaska* plusMinus, RRegElStevnik* celo,
                           RRegElementP<char>* presledek, RRegElUlomekP* ulomek)
      : plus(plus), minus(minus), plusMinus(plusMinus), celo(celo), presledek(presledek), ulomek(ulomek) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Ponastavi() override;
  void Sprosti() override;
};

// An integer with groups of exactly three digit bytes after a group
// separator, every separator the same character ("1.000.000", "12 345").
// `locenaSkupina` tells whether a separator was taken.
class RRegElStevnikCeli10LTP : public RRegElStevnik {
 public:
  RRegElStevnik* celo;
  RRegElMaska* locilo;
  bool locenaSkupina = false;

  RRegElStevnikCeli10LTP(RRegElStevnik* celo, RRegElMaska* locilo) : celo(celo), locilo(locilo) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Ponastavi() override;
  void Sprosti() override;
};

// [sign] [grouped integer] [decimal separator fraction digits]
// [exponent mark (plus | minus) exponent digits]; an integer part or a
// fraction is needed. The caller reads `celo->locenaSkupina` and whether the
// fraction and exponent digits matched.
class RRegElSteviloDecimalnoP : public RRegElementP<char> {
 public:
  RRegElMaska* plus;
  RRegElMaska* minus;
  RRegElMaska* plusMinus;
  RRegElStevnikCeli10LTP* celo;
  RRegElMaska* decimalnoLocilo;
  RRegElStevnik* decimalke;
  RRegElMaska* eksponent;
  RRegElMaska* eksponentPlus;
  RRegElMaska* eksponentMinus;
  RRegElStevnik* stevkeEksponenta;

  RRegElSteviloDecimalnoP(RRegElMaska* plus, RRegElMaska* minus, RRegElMaska* plusMinus, RRegElStevnikCeli10LTP* celo,
                          RRegElMaska* decimalnoLocilo, RRegElStevnik* decimalke, RRegElMaska* eksponent,
                          RRegElMaska* eksponentPlus, RRegElMaska* eksponentMinus, RRegElStevnik* stevkeEksponenta)
      : plus(plus), minus(minus), plusMinus(plusMinus), celo(celo), decimalnoLocilo(decimalnoLocilo),
        decimalke(decimalke), eksponent(eksponent), eksponentPlus(eksponentPlus), eksponentMinus(eksponentMinus),
        stevkeEksponenta(stevkeEksponenta) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Ponastavi() override;
  void Sprosti() override;
};

// A Roman numeral over nine symbol sets (1, 5, 10, 50, 100, 500, 1000, 5000,
// 10000): subtractive pairs only of the usual kinds, at most three equal
// symbols in a row except for the symbol the numeral begins with. Matches
// when the value is not 0.
class RRegElStevnikRimskiP : public RRegElStevnik {
 public:
  RRegElMaska* simboli[9];

  explicit RRegElStevnikRimskiP(RRegElMaska* const (&s)[9]) {
    for (int i = 0; i < 9; ++i) simboli[i] = s[i];
  }
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;
  void Sprosti() override;
};
