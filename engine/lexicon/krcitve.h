// Contracted forms: written words that stand for two words, such as the
// Slovenian "zame" (za + mene) or "nanj" (na + njega). The table is built
// into the program; only the rows of a lexicon's source language are used.
#pragma once

#include <cstdint>

// One reading of a contracted form as RazstaviKrcitev fills it.
struct T_KRCITEV {
  int32_t steviloDelov;      // number of parts
  int32_t nestandardna;      // 1: the standard language writes two words
  int32_t rezervirano;       // 0
  int32_t idOznake;          // tag id of the form's tag
  char lema[100];
  char deli[3][100];         // part texts
  int32_t idOznakDelov[3];   // part tag ids
};

// A row of the contraction table.
struct T_VRSTICAKRCITVE {
  int32_t jezik;             // language code of the row (0 Slovenian, ...)
  const char* oblika;        // the contracted form; null ends the table
  const char* lema;
  const char* oznaka;
  int32_t nestandardna;
  const char* deli[3];       // up to three parts, ended by a null
  const char* oznakeDelov[3];
};

// The most rows any one form has: an array of this many records always
// holds what RazstaviKrcitev writes.
constexpr int32_t NAJVEC_KRCITEV = 12;

// The table, in its fixed order, ended by a row without a form.
const T_VRSTICAKRCITVE* VrniTabeloKrcitev();
