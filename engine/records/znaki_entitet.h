// Letter classes, counts and case changes of entity text.
//
// A character of entity text is one byte other than "&", or a reference: "&"
// up to and including the next ";" (to the end of the text when no ";"
// follows). The stages work on entity text directly, so a word such as
// "&Scaron;ola" must begin with a capital, count four characters and
// lower-case to "&scaron;ola".
//
// Lengths: a negative length means up to the NUL; a character is taken whole
// when it starts before the length.
#pragma once

#include <cstdint>

// 1 when the character at the text is a capital: a byte A to Z, or a
// reference whose name begins with A to Z; else 0.
int32_t JeVelikaCrka(const char* t);
// 1 when the character is a small letter: a byte a to z, or a letter
// reference (token class 2) whose name begins with a to z; else 0.
int32_t JeMalaCrka(const char* t);

// The number of characters when every one passes the test, else 0 (also for
// the empty text).
int32_t PrestejVseVelike(const char* t, int32_t dolzina);
int32_t PrestejVseVelikeAliStevke(const char* t, int32_t dolzina);
int32_t PrestejVseVelikeStevkeAliVezaje(const char* t, int32_t dolzina);
int32_t PrestejVseMale(const char* t, int32_t dolzina);
int32_t PrestejZVelikoZacetnico(const char* t, int32_t dolzina);
int32_t PrestejVseMaleZVezaji(const char* t, int32_t dolzina);
int32_t PrestejZVelikoZacetnicoZVezaji(const char* t, int32_t dolzina);
// The number of characters.
int32_t PrestejZnake(const char* t, int32_t dolzina);

// Bytes of the character at the text: 0 at the NUL, 1 for a byte, the whole
// reference through its ";" (or to the end of the text).
int32_t VrniDolzinoZnaka(const char* t);

// Token classes.
enum : int32_t {
  ZNAK_OZNAKA = 0,     // begins with the marker byte 0x12
  ZNAK_PRESLEDEK = 1,  // white space
  ZNAK_CRKA = 2,       // letter or digit, and every non-symbol reference
  ZNAK_DRUGO = 3,      // punctuation, symbols, symbol references
  ZNAK_PIKA = 4,       // exactly "."
  ZNAK_KONEC = 5,      // "...", "....", "!", "?", or a token beginning "&hellip;"
};
// The class of a 0-terminated token.
int32_t VrniVrstoZnaka(const char* t);
// The class of the token t[0..n), as if a NUL followed it.
int32_t VrniVrstoZnakaN(const char* t, int32_t n);

// In place, on 0-terminated text:
// A to Z and the first four name bytes of a reference become small ("&Idot;"
// stays).
void PretvoriVMaleCrke(char* t);
// a to z and the first name byte of a reference become capitals; the symbol
// references of the capitals exception list stay.
void PretvoriVVelike(char* t);
// The first letter (or the first name byte of a leading reference) becomes a
// capital, unless the text begins with an excepted reference.
void PretvoriPrvoVVeliko(char* t);
// "&" X "acute;", "grave;" or "circ;" becomes X alone.
void OdstraniNaglase(char* t);

// Case-insensitive comparison of two 0-terminated 8-bit texts (ASCII letters
// only, bytes compared unsigned): negative, 0 or positive.
int32_t PrimerjajNizaBrezVelikosti(const char* a, const char* b);
