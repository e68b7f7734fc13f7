// T_STANJE_ANALIZE_S: a constituent state, one phrase (or a finished clause)
// while the phrase grammar or the clause-sequence assembly builds it, before
// the chart stores it as a T_CLEN_ANALIZE. A state is set to zero before use
// and copied whole (Kopiraj copies only the used parts of the string and the
// tail). Appends refuse what passes the string's limit and raise the chart's
// overflow flag; what was appended before the limit stays.
#pragma once

#include <cstdint>

#include "engine/parser/meje.h"

// Closing flags (ZastaviceZakljucka).
enum : uint8_t {
  ZAKLJUCEK_OVOJ = 0x01,          // a wrapper (predicate-object, open SFR/DSF or PFR/DPF group) is due
  ZAKLJUCEK_RAZRED_4 = 0x04,      // one wrapper per semantic-id class
  ZAKLJUCEK_RAZRED_8 = 0x08,
  ZAKLJUCEK_VSTAVI_10 = 0x10,     // a wrapper to insert at the insertion point
  ZAKLJUCEK_LIST = 32,            // the value of a lexical leaf
  ZAKLJUCEK_VSTAVI_40 = 0x40,
};

struct T_STANJE_ANALIZE_S {
  static constexpr int32_t NIZ = meje::NIZ_STANJA_S;  // characters of the string, at most
  static constexpr int32_t REP = 16;                  // characters of the tail, at most

  int64_t Ocena;                 // score of the constituent
  uint8_t ZastaviceZakljucka;    // ZAKLJUCEK_* bits, or ZAKLJUCEK_LIST
  uint8_t SteviloClanov;         // coordinated members; non-zero: Crke2 hold the agreement letters
  uint8_t ZastavicaA;            // phrase flags (0x04 a PFR/DPF is open)
  uint8_t ZastavicaB;            // further phrase flags
  uint16_t ZastaviceBesede;      // phrase flags; 0x2 a complete noun-like group
  int16_t OdprtihOklepajev;      // ")" still due at the end of the string
  uint64_t Dolzina;              // string length (at most NIZ)
  uint64_t DolzinaRepa;          // tail length (at most REP)
  // Letters 1 to 8 (index 0 to 7): gender, number, case, a fourth, a fifth,
  // a second number letter, an override number letter, an override case
  // letter; index 12 the predicate-object letter; 13 to 15 the leaf letters.
  // A finished clause carries here the 12 letters of the candidate's Opis1.
  char Crke1[20];
  char ShranjeneCrke[12];        // letters before the current coordinated member
  char Crke2[12];                // letters of the current coordinated member
  char Crke3[12];                // a further group for stacked members
  uint64_t TockaVstavljanja;     // string position where the current phrase began
  int32_t OdpiralnoVozlisce;     // chart node at which the constituent began
  uint16_t MaskaClanov;          // bit mask of coordinated members
  uint8_t Vrsta;                 // phrase-state kind that steers the phrase grammar
  uint8_t Stopnja;               // 0 complete, 1-9 open, 200-203 wrapped, 23 genitive wrapper, 10-22 / 100-106 clauses
  uint8_t Razred;                // class of the constituent
  uint8_t Oznaka;                // '*' or 0
  uint8_t KodaClena;             // the letter after the mark
  uint8_t Lastnosti;             // property bits 0x01-0x08
  int32_t Blokada;               // non-zero: not to be stored; an open two-part conjunction's awaited entry
  int32_t ZapomnjenoVozlisce;    // node of a pending first part of a two-part conjunction
  uint8_t OznakaL;               // 'l' after certain groups
  uint8_t Globina;               // open DPF groups
  uint16_t Zastavice2;           // 0x8 dual variant, 0x10 plural variant, 0x80 genitive wrapper, ...
  uint8_t PosnetekClanov;        // member count when a two-part conjunction's first part was entered
  int8_t PosnetekGlobine;        // bracket depth at that moment
  char Niz[NIZ + 1];             // the bracketed string (not terminated; one byte for a NUL written by the chart)
  char Rep[REP + 4];             // a short tail (the date rules keep the day digits here)

  // Copies the fields, the used part of the string and of the tail.
  void Kopiraj(const T_STANJE_ANALIZE_S* izvor);
  // Append text or one character; -1 and *prekoracitev = 1 when the string
  // already holds NIZ characters (what was appended before stays), else 0.
  int32_t DodajNiz(const char* besedilo, int32_t* prekoracitev);
  int32_t DodajZnak(char znak, int32_t* prekoracitev);
  // The same for n characters of `znaki` (NULs included).
  int32_t DodajZnake(const char* znaki, uint64_t n, int32_t* prekoracitev);
  // The used length of the string, never more than NIZ.
  uint64_t DolzinaNiza() const { return Dolzina < static_cast<uint64_t>(NIZ) ? Dolzina : NIZ; }
  // Writes a NUL after the used string and returns it.
  const char* ZakljucenNiz() {
    Niz[DolzinaNiza()] = 0;
    return Niz;
  }
};
