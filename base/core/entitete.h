// The engine's entity text and the table of SGML character entities.
//
// Entity text is 8-bit text of the bytes 1 to 127 in which every other
// character is written as a reference: "&name;" with a name of the entity
// table (case-sensitive), "&#x<hex>;" (written with lower-case digits) or
// "&#<decimal>;" (read only). "&" occurs only as the start of a reference.
//
// The table holds 1,016 names sorted in byte order; each names one character,
// or a letter with one or two combining marks. A second array lists the rows
// sorted by their code units, so a character finds its name as quickly as a
// name finds its character. Both are constant and built into the program.
#pragma once

#include <cstdint>

class RNizA;

struct T_ENTITETASGML {
  char ime[12];         // ASCII name, at most 11 characters, NUL-padded
  char16_t kode[3];     // the character, then up to two combining marks; 0 when unused
};

constexpr uint64_t STEVILO_ENTITET = 1016;

// Rows 0 to 1,015 sorted by name; row 1,016 is all zeros.
extern const T_ENTITETASGML TabelaEntitet[STEVILO_ENTITET + 1];
// Row numbers sorted by (first, second, third) code unit, equal units in row
// order; the last entry is 0.
extern const uint16_t IndeksEntitetPoKodi[STEVILO_ENTITET + 1];

// Flag word of the entity conversions: ASCII characters that are also written
// as references (wide to entity text) or whose references stay undecoded
// (entity text to wide).
constexpr uint64_t ENT_NAVEDNICA = 1u << 0;   // "
constexpr uint64_t ENT_APOSTROF = 1u << 1;    // '
constexpr uint64_t ENT_AMPERSAND = 1u << 2;   // & (always a reference when written)
constexpr uint64_t ENT_MANJVECJE = 1u << 3;   // < >
constexpr uint64_t ENT_POSEVNICA = 1u << 4;   // backslash
constexpr uint64_t ENT_DOLAR = 1u << 5;       // $
constexpr uint64_t ENT_ODSTOTEK = 1u << 6;    // %
constexpr uint64_t ENT_AFNA = 1u << 7;        // @
constexpr uint64_t ENT_LOJTRA = 1u << 8;      // #
constexpr uint64_t ENT_OKLEPAJI = 1u << 9;    // ( )
constexpr uint64_t ENT_ZAVITI = 1u << 10;     // { }
constexpr uint64_t ENT_OGLATI = 1u << 11;     // [ ]
constexpr uint64_t ENT_VSE = 1u << 31;        // every character that has a name

// The flag bit that selects a character (0 when none does).
uint64_t ZastavicaZnakaEntitete(char16_t znak);

// The row's code units for a name (the text between "&" and ";"), or null.
// The name ends at the length or at a 0 byte, whichever comes first.
const char16_t* NajdiEntitetoPoImenu(const char* ime, uint64_t dolzina);

// The row (its name) for a character and up to two combining marks: the
// first unit, then further units while within the count and not 0. For a
// character with several names, the first in byte order. Null when none.
const char* NajdiEntitetoPoKodi(const char16_t* kode, uint64_t n);

// The ";" that ends a reference, given the text just after its "&"; null when
// a 0 byte, "&", white space or the end of the length comes first.
const char* NajdiKonecEntitete(const char* besedilo, uint64_t dolzina);

// Code units of the character at the start of the text and of the combining
// marks that follow it within the count: at least 1, at most the count.
uint64_t DolzinaSestavljenegaZnaka(const char16_t* besedilo, uint64_t n);

// Wide text (up to the count or its 0; VSE: up to the 0) to entity text.
// Returns the bytes written; a 0 byte follows when there is room. A full
// buffer cuts the text (a reference may be cut) and gets no terminator.
uint64_t PretvoriUvAZEntitetami(char* izhod, uint64_t velikost, const char16_t* vhod,
                                uint64_t n, uint32_t zastavice);

// The same, appended to a string.
void DodajZEntitetami(RNizA& cilj, const char16_t* vhod, uint64_t n, uint64_t zastavice);

// One code unit by itself appended to a string: its name, else "&#x<hex>;"
// from 0x80 up, else the plain byte.
void DodajEnotoZEntiteto(RNizA& cilj, char16_t enota);

// Entity text (up to the length or its 0 byte) to wide text. Returns the
// code units written; a 0 unit follows when there is room. A full buffer cuts
// the text (a reference may be cut) and gets no terminator. A numeric
// reference gives one unit up to U+FFFF, a surrogate pair up to U+10FFFF and
// U+FFFD beyond (also when the number overflows); one with a sign or without
// a digit after "#" or "#x" is no reference. What is no reference (unknown
// name, no ";", a flag keeps it) stays as its bytes; bytes above 127 widen to
// the character of the same value.
uint64_t PretvoriAvUZEntitetami(char16_t* izhod, uint64_t velikost, const char* vhod,
                                uint64_t dolzina, uint64_t zastavice);
