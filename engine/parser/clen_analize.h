// T_CLEN_ANALIZE: one completed constituent of the chart, the target of a
// "#n" reference in the bracket notation. Entry 0 is scratch; references
// start at 1. Most fields are copies of the constituent state at the moment
// the entry was stored.
#pragma once

#include <cstdint>

// Stages of an entry.
enum : uint8_t {
  STOPNJA_CLENA_KONCAN = 0,
  STOPNJA_ZADNJA_ODPRTA = 9,     // 1 to 9: an open phrase
  STOPNJA_VRINJEN_STAVEK = 15,   // an inserted clause
  STOPNJA_STAVEK_21 = 21,        // clause-like constituents
  STOPNJA_STAVEK_23 = 23,        // also the genitive wrapper
  STOPNJA_PRVI_DEL = 100,        // 100 to 106: clauses the part builders store
  STOPNJA_ZADNJI_DEL = 106,
  STOPNJA_OVITA = 200,           // 200 to 203: copies wrapped by the closing step
  STOPNJA_OVITA_201 = 201,
  STOPNJA_OVITA_202 = 202,       // a predicate-object wrapper, scored in place
  STOPNJA_OVITA_203 = 203,
  STOPNJA_CLENA_UMAKNJEN = 255,  // withdrawn: every reader skips it
};

// Mark bits.
enum : uint8_t {
  CLEN_ZDRUZLJIV = 1,        // may be grouped into alternatives
  CLEN_ZASTAVICA_4 = 2,      // non-empty string and state flag 0x4
  CLEN_PRVI_VRSTE = 4,       // first of its kind
  CLEN_ZASTAVICA_200 = 8,    // non-empty string and state flag 0x200
};

// A bit of an entry's ZastaviceBesede: the phrase is finished.
constexpr uint16_t CLEN_POPOLN = 0x2;

struct T_CLEN_ANALIZE {
  int32_t Zacetek;           // first word position
  int32_t Enota;             // unit of the start word
  int32_t Konec;             // position after the last word
  int32_t KonecRazpona;      // max(end, unit + 1): end of the unit-table copies
  int32_t Vozlisce;          // node that completed it (0 from the part builders)
  int32_t SteviloEnot;
  // The position after SteviloEnot units walked from Zacetek through the
  // entry's own unit-table copies; 0 when that walk leaves them (or the
  // entry was not made by DodajClen): the load then walks the sentence.
  int32_t KonecEnot;
  int32_t OdmikTabele;       // first index of the unit-table copies
  int32_t DolzinaPovzetka;   // bytes of the evaluation summary, 0 none
  int32_t OdmikPovzetka;
  uint8_t ZastaviceZakljucka;
  uint8_t Stopnja;
  uint8_t ZastavicaA;
  uint8_t ZastavicaB;
  uint16_t ZastaviceBesede;  // 0x2 (CLEN_POPOLN): a finished phrase; 0x20: a coordinated group
  char Crke1[20];            // gender, number, case, ...; 12 predicate-object letter; 13-15 leaf letters
  char CrkeClana[12];        // agreement letters of the current coordinated member
  uint8_t Oznaka;            // '*' or 0
  uint8_t KodaClena;         // the letter after the mark
  uint8_t Razred;
  uint8_t SteviloClanov;     // non-zero: CrkeClana hold the agreement letters
  uint16_t MaskaClanov;
  int16_t OdprtihOklepajev;  // closing brackets the stored string lacks
  int64_t Ocena;
  int32_t OdpiralnoVozlisce;
  int64_t OcenaPredOceno;    // the score when the entry was made
  int16_t OdmikSeznamaId;    // first top-level id list in the string, 0 none
  uint8_t Raven;
  uint8_t Lastnosti;
  uint8_t PosebnaLema;       // 0 not yet known, else 1 + the special-lemma answer
  uint8_t Oznake;            // CLEN_* bits
  int32_t OdmikNiza;         // offset of the stored string in the pool, 0 none
  char Rep[20];              // the state's tail, NUL-terminated
};
