// T_STANJE_ANALIZE: a clause candidate of the clause search, a clause built
// from left to right: its bracketed string (in a buffer shared by all copies
// of one search), its score, and the bookkeeping the node grammar uses to
// decide what may follow. Copies are made whole; a candidate owns only its
// fields and its length, never the buffers its pointers reach.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/meje.h"

// Bits of T_STANJE_ANALIZE::ObveznaDopolnila. The first four are met by the
// feature bit of the same value in Lastnosti; a Slovenian prepositional object
// comes as a prepositional-phrase member and is met by one in the string.
constexpr uint8_t DOPOLNILO_POVEDKOVNIK = 0x1;
constexpr uint8_t DOPOLNILO_RODILNIK = 0x2;
constexpr uint8_t DOPOLNILO_DAJALNIK = 0x4;
constexpr uint8_t DOPOLNILO_PREDMET = 0x8;
constexpr uint8_t DOPOLNILO_PREDLOZNI = 0x10;

struct T_STANJE_ANALIZE {
  int64_t Ocena;               // score of the candidate
  uint8_t Polozaj;             // position flags (0x41 after a particle, 0x04, 0x10, 0x80)
  uint8_t PrviClen;            // first-member marker (1 verb first, 2, 3)
  uint8_t Dopolnilo1;          // form letter of the first verbal complement found
  uint8_t Zahteva1;            // form letter the valency requires for it
  uint32_t Lastnosti;          // feature bits
  uint64_t Dolzina;            // length of the string in Niz (at most 4,999; not terminated)
  char Opis1[12];              // predicate agreement: 0 gender, 1 number, 3 person
  char Opis2[12];              // subject agreement
  char Opis3[12];              // object agreement
  uint16_t Dovoljeno;          // complement classes the valency still allows
  uint8_t Zastavice;
  uint8_t Zastavice2;          // pending operations of the clause-sequence assembly
  int32_t CakajocaLema;        // verb entry awaiting its detached particle
  uint16_t DovoljenoPrej;      // saved complement mask of an inner valency
  uint8_t VrstaGlagola;        // kind of the finite verb form
  uint8_t Vprasalnica;         // question-word letter
  uint8_t Veznik;              // conjunction letter
  uint8_t SteviloDelov;        // clause-level members entered
  uint8_t Zaporedje;           // order marker: 0, 1 set, 2 closed
  uint8_t Pricakovanje;        // expectation code for the next member
  uint8_t Osebek;              // subject kind
  uint8_t Pomoznik;            // auxiliary kind
  uint8_t Nacin;               // code of a GPO head
  uint8_t Deleznik;            // code of a non-finite head
  uint8_t Dolocilo;            // code of a GDB head
  uint8_t Glagol;              // code of a GVE head
  uint8_t SteviloVstavkov;     // PRS, PDX and inserted-clause members
  uint8_t Povratni;            // reflexive particles seen
  uint8_t KodaClena;           // code after a constituent's mark; 1 to 3 a complement clause
  uint8_t ImaOkvir1;           // the predicate's valency frame is filled
  uint8_t ImaOkvir2;
  uint8_t ImaOkvir3;
  uint8_t NacinUjemanja;       // agreement with a coordinated subject
  uint8_t StanjeAvtomata;      // clause automaton state
  uint8_t ObveznaDopolnila;    // obligatory complement classes (DOPOLNILO_* below)
  uint8_t ZahtevaGlagola;      // verb requirement marker
  uint8_t ShranjenNacin;
  uint8_t ShranjenoDolocilo;
  uint8_t ShranjeniPovratni;
  uint8_t ShranjenaVrstaGlagola;
  uint8_t Zastavice3;
  uint8_t Dopolnilo2;          // form letter of the second verbal complement found
  uint8_t Zahteva2;            // form letter required for it
  uint8_t OznakaZaprtja;
  const char* CakajociNiz;     // pending group text (not owned)
  const char* CakajociNiz2;
  char* Niz;                   // the shared string buffer (not owned)
  T_VEZAVEGESLA* Okvir1;       // the shared valency frames (not owned)
  T_VEZAVEGESLA* Okvir2;
  T_VEZAVEGESLA* Okvir3;

  // Longest string a candidate holds; Niz has one byte more, for the NUL a
  // search writes at Dolzina.
  static constexpr uint64_t NAJDALJSI_NIZ = meje::NIZ_STANJA;

  // Append at Dolzina and advance it: 0, or -1 when the string would pass
  // NAJDALJSI_NIZ (what fits stays appended, the overflow flag becomes 1)
  // or the candidate has no buffer.
  int32_t DodajNiz(const char* besedilo, int32_t* prekoracitev);
  int32_t DodajZnak(char znak, int32_t* prekoracitev);
};
