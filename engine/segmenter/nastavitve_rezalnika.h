// The segmenter's language settings and word lists.
//
// T_NASTAVITVEREZALNIKA holds 48 pointer-sized fields: character sets in
// entity text (each character or reference one member), a date-format bit
// set, and the NUL-separated list of element symbols. A null set field means
// the default (where there is one) or the empty set.
#pragma once

#include <cstdint>

struct T_NASTAVITVEREZALNIKA {
  const char* plus;                 // 0  signs of numbers
  const char* minus;                // 1
  const char* plusMinus;            // 2
  const char* ulomkoveCrte;         // 3
  const char* locilaSkupin;         // 4  group (thousands) separators
  const char* decimalnaLocila;      // 5
  const char* eksponent;            // 6
  const char* eksponentPlus;        // 7
  const char* eksponentMinus;       // 8
  const char* neuporabljeno9;       // 9
  const char* stevke[10];           // 10-19 digit classes 0 to 9
  const char* rimske[9];            // 20-28 Roman letters for 1, 5, ..., 10000
  const char* smeskoPredpona;       // 29
  const char* smeskoOci;            // 30
  const char* smeskoNos;            // 31
  const char* smeskoUsta;           // 32
  const char* smeskiEnoznakovni;    // 33
  intptr_t oblikeDatuma;            // 34 date formats (DATUM_* bits), not a pointer
  const char* locilaDatuma;         // 35
  const char* locilaCasa;           // 36
  const char* neuporabljeno37[3];   // 37-39
  const char* telefonStevke;        // 40
  const char* telefonPlus;          // 41 one character
  const char* telefonOklepaji;      // 42
  const char* telefonZaklepaji;     // 43
  const char* telefonLocila;        // 44
  const char* kemijskiSimboli;      // 45 NUL-separated texts ended by an empty text
  const char* kemijskeStevke;       // 46
  const char* naboji;               // 47
};
static_assert(sizeof(T_NASTAVITVEREZALNIKA) == 48 * sizeof(void*), "48 pointer-sized fields");

// The settings field with its default filled in.
const char* PoljeZPrivzetim(const T_NASTAVITVEREZALNIKA& n, int polje);

// Language rows: only group and decimal separators, date formats and date
// separators differ; every other field is null (the defaults).
extern const T_NASTAVITVEREZALNIKA NastavitveRezalnikaSL;
extern const T_NASTAVITVEREZALNIKA NastavitveRezalnikaEN;
extern const T_NASTAVITVEREZALNIKA NastavitveRezalnikaSQ;
extern const T_NASTAVITVEREZALNIKA NastavitveRezalnikaFR;
extern const T_NASTAVITVEREZALNIKA NastavitveRezalnikaDE;
extern const T_NASTAVITVEREZALNIKA NastavitveRezalnikaHR;

// Abbreviation lists, ended by a null pointer. An entry may begin with "!"
// (no abbreviation when the text ends right after its point) or, in the
// first list only, "#" (the same, and an abbreviation only before a space and
// a digit); then "=" marks a case-sensitive entry.
extern const char* const SeznamKraticSL[];
extern const char* const SeznamKoncnihKraticSL[];
extern const char* const SeznamKraticEN[];
extern const char* const SeznamKoncnihKraticEN[];
extern const char* const SeznamKraticDE[];
extern const char* const SeznamKoncnihKraticDE[];
extern const char* const SeznamKraticPrazen[];

// Units the word rules split off a number, in the order they are tried.
extern const char* const SeznamEnot[];

// The symbols of the chemical elements 1 to 111 by atomic number, the
// systematic symbols of 112 to 118, then D, J and T: 121 texts, each ended
// by a NUL, the list by an empty text. The order decides which symbol an
// alternation takes.
extern const char SeznamKemijskihElementov[];
