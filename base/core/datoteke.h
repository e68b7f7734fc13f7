// Files and folders by name, in an 8-bit form (names in the ANSI code page)
// and a UTF-16 form that behave alike. Where a length is taken, -1 means a
// name that ends with its 0, any other length at most that many characters.
// `/` and `\` both separate folders; paths are written with `/`.
#pragma once

#include <cstdint>

#include "base/core/koda.h"

// True when a file or folder of that name exists.
bool ObstajaDatoteka(const char* ime, int64_t dolzina = -1);
bool ObstajaDatoteka(const char16_t* ime, int64_t dolzina = -1);

// Deletes a file. 0, or default KODA_NAPAKABRISANJA.
T_KODA IzbrisiDatoteko(const char* ime, int64_t dolzina = -1);
T_KODA IzbrisiDatoteko(const char16_t* ime, int64_t dolzina = -1);

// Renames or moves a file or folder; an existing target is never replaced
// (KODA_ZEOBSTAJA). 0, or default KODA_NAPAKAPREMIKA.
T_KODA PremakniDatoteko(const char* staro, const char* novo);
T_KODA PremakniDatoteko(const char16_t* staro, const char16_t* novo);

// Copies a file; an existing target is overwritten. 0, or default
// KODA_NAPAKAKOPIRANJA.
T_KODA KopirajDatoteko(const char* vir, const char* cilj);
T_KODA KopirajDatoteko(const char16_t* vir, const char16_t* cilj);

// Creates a folder with every missing folder above it, each with the
// permissions of the template folder when one is given. Folders on the way
// that exist already or may not be created (KODA_ZEOBSTAJA,
// KODA_DOSTOPZAVRNJEN) are passed over; any other failure (default
// KODA_NAPAKAUSTVARJANJAIMENIKA) stops and is returned. Otherwise the result
// of the last creation: 0, or one of the two passed-over codes, so a folder
// that existed already gives KODA_ZEOBSTAJA. The root and empty segments
// (doubled separators) are not created; a path beginning with two separators
// is a rooted path (there are no server names here).
T_KODA UstvariImenik(const char16_t* pot, const char16_t* predloga = nullptr);

// Normalises a path in place and returns its new length: "." segments are
// dropped and ".." removes the segment before it, separators are written as
// `/`. A ".." with nothing before it to remove (at the start of a relative
// path, directly behind the root, or behind another such "..") stays. Works
// on the characters before the first 0, at most `dolzina`; a shorter result
// is ended with a 0. Never fails.
uint64_t NormalizirajPot(char* pot, uint64_t dolzina);
uint64_t NormalizirajPot(char16_t* pot, uint64_t dolzina);
