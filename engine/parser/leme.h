// The lemma tables that the analyser's rules compare reading lemmas with.
//
// TabelaLemSL holds the lexicon entry ids of 55 Slovenian lemmas, addressed
// by the indexes below; TabelaLemOstalih 15 lemmas of the English, Albanian,
// Croatian and French classes. Both are process-wide: the first analyser of
// the owning classes fills them once, under its class lock, and from then on
// they are only read. An entry the lexicon does not know holds 0, which the
// rules treat as "no lemma" (a guessed reading also has entry id 0).
//
// UtezeneLeme, per analyser, lists weighted lemmas in order: a lemma listed
// two or three times in a row weighs 100 or 10,000 times as much as one
// listed once.
#pragma once

#include <cstdint>

#include "engine/parser/meje.h"

// Indexes of TabelaLemSL (each comment is the lemma pattern).
enum IndeksLemeSL : int32_t {
  LEMA_ODA = 0,           // "oda+S*"
  LEMA_MISLITI = 2,       // "misliti+G*"
  LEMA_POMAGATI = 8,
  LEMA_PRITI = 19,
  LEMA_DRVETI = 20,
  LEMA_PADATI = 21,
  LEMA_PRAVI = 22,        // "pravi+P*"
  LEMA_DATI = 23,
  LEMA_ITI = 24,
  LEMA_IZITI = 25,
  LEMA_ODITI = 26,
  LEMA_GORETI = 27,
  LEMA_BRATI = 28,
  LEMA_KOTA = 29,         // "kota+S*"
  LEMA_JESTI = 30,
  LEMA_SKUHATI = 31,
  LEMA_NASTATI = 32,
  LEMA_OPISATI = 33,
  LEMA_POJAVLJATI = 34,
  LEMA_LET = 42,          // "let+S*"
  LEMA_LETATI = 44,
  LEMA_LETETI = 45,
  LEMA_SEDETI = 46,
  LEMA_IMETI = 47,
  LEMA_STRINJATI = 48,
  LEMA_STATI = 49,
  LEMA_OSTATI = 50,
  LEMA_PONEHATI = 51,
  LEMA_SVETITI = 52,
  LEMA_RAZMISLJATI = 53,
  LEMA_KUPITI = 54,
  STEVILO_LEM_SL = 55,
};

enum IndeksLemeOstalih : int32_t {
  LEMA_EN_BE_V = 4,
  LEMA_EN_HAVE_V = 6,
  LEMA_EN_CAN = 7,
  LEMA_EN_SKI = 9,
  LEMA_EN_STEP = 10,
  LEMA_EN_BE = 11,
  LEMA_EN_MUST = 12,
  LEMA_EN_MAY = 13,
  LEMA_EN_BUY = 14,
  STEVILO_LEM_OSTALIH = 15,
};

extern int32_t TabelaLemSL[STEVILO_LEM_SL];
extern int32_t TabelaLemOstalih[STEVILO_LEM_OSTALIH];

// The entry id at an index of a table, 0 for an index outside it.
int32_t LemaSL(int32_t indeks);
int32_t LemaOstalih(int32_t indeks);

struct T_UTEZENE_LEME {
  int32_t stevilo = 0;
  int32_t idLeme[meje::UTEZENIH_LEM] = {};
  int32_t utez[meje::UTEZENIH_LEM] = {};

  // The first index that holds the id, -1 none. The leaf writer asks for
  // every reading it writes, so the answer comes from an index sorted by id
  // (made when the list is first asked after it was filled) instead of a
  // scan of some 950 entries.
  int32_t Najdi(int32_t id);

 private:
  int32_t urejeno_[meje::UTEZENIH_LEM] = {};
  int32_t urejenih_ = -1;  // entries the index was made over; -1 none
};
