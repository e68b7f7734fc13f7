// T_DEL_POVEDI: one sentence part, a clause (or a chain of clauses) analysed
// from one clause start, with the candidate that completed it, its score, its
// bracketed text in the parts' text pool and its reading references. The
// driver sorts the parts and searches the best sequence that covers the
// sentence; the cross-clause step turns that sequence into clause analyses.
#pragma once

#include <cstdint>

#include "engine/parser/meje.h"
#include "engine/parser/stanje_analize.h"

struct T_DEL_POVEDI {
  int32_t Zacetek;            // first position; -1 when the driver disabled the part
  int32_t ShranjeniZacetek;   // the first position kept when the part is disabled
  int32_t Konec;              // position after the part's last token
  char Koda[4];               // code letters (the driver's connective parts: "di", "dn")
  T_STANJE_ANALIZE Stanje;    // the candidate of the ranked result (pointers not used)
  int64_t Ocena;
  int32_t PrvaReferenca;      // first entry in the two part reading arrays
  int32_t Besedilo;           // offset of the text in the part text pool
  int32_t Obdelan;            // alternative mark, later the group number
  int32_t IndeksVSkupini;     // alternative number within its clause group
  int32_t Povezava1;          // > 0 asks for an earlier part carrying the negative; < 0 offers
  int32_t Povezava2;
  uint8_t VlogaSklica;        // role letter of the cross-clause step
  uint8_t PodedovanaCrka;     // letter handed down by the cross-clause step
  uint8_t VrstaVeze;          // 2 coordinated "g" clause with LOCzv and VEZpv-, 1 LOCzv, 0
  uint8_t Veznik;             // 1 for the driver's connective parts
  int32_t SklicujociDel;      // the part whose text first referred to this one
  uint16_t Indeks;            // after sorting: creation number -> sorted position
  uint16_t Zaporedna;         // creation number
};

// One entry of the driver's alternatives list: a part and its score (part -1
// and the smallest score when empty). Entry 0 is the best single part.
struct T_ALTERNATIVA_DELA {
  int32_t Del;
  int64_t Ocena;
};

// The best sequence of parts found by the driver's search: the parts in
// order, their count, the total score (the smallest value when none), the
// best single part (-1 none) and the alternatives of that part.
struct T_NAJBOLJSE_ZAPOREDJE {
  int32_t deli[meje::NIVOJEV_ISKANJA];
  int32_t dolzina;
  int64_t ocena;
  T_ALTERNATIVA_DELA alternative[meje::ALTERNATIV];
};

// The order of the parts: the later first position first, then the earlier
// creation; -1, 0 or 1.
int32_t PrimerjajDele(const T_DEL_POVEDI* a, const T_DEL_POVEDI* b);
