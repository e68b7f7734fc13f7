// Language pairs, language names and icons, and the language score.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/lexicon/jezikovni_par.h"
#include "platform/types.h"

// The engine's pair table (not a copy) and its count; either pointer may be
// null. 0x81200007 when the engine is not set up.
T_KODA LTXVrniJezikovnePare(const T_LTXJEZIKOVNIPAR** pari, uint64_t* stevilo);
// The table's pair with exactly these two languages, or null.
const T_LTXJEZIKOVNIPAR* LTXNajdiJezikovniPar(uint16_t izvorni, uint16_t ciljni);

// The language's name inside the string resource (not copied): 0;
// 0x81200003 for a language without a name; 0x81200007 when not set up;
// the look-up's code when the resources lack it.
T_KODA LTXVrniImeJezika(uint16_t jezik, const char16_t** ime, uint16_t jezikVira);
// The name into a buffer (code page 1250 / wide / entity text): 0; when there
// is none, the language's ISO 639 code in capitals or its number, and
// 0x01200021. The buffer always ends with a 0 (a name is cut to fit).
T_KODA LTXVrniImeJezikaA(uint16_t jezik, char* medpomnilnik, uint64_t velikost, uint16_t jezikVira);
T_KODA LTXVrniImeJezikaW(uint16_t jezik, char16_t* medpomnilnik, uint64_t velikost, uint16_t jezikVira);
T_KODA LTXVrniImeJezikaSgml(uint16_t jezik, char* medpomnilnik, uint64_t velikost, uint16_t jezikVira);

// Language icons. The program carries no icon images, so these end where the
// images would be needed: the look-up's code (after falling back to the
// general group 27904), 0x81200034 when no image fits, 0x81200035 when no
// icon can be made from one. `ikona` is never set.
T_KODA LTXVrniIkonoJezika(uint16_t jezik, int32_t sirina, int32_t visina, int32_t globina, uint32_t zastavice,
                          plat::HANDLE* ikona, uint16_t jezikVira);
T_KODA RisiIkonoJezika(uint16_t izvorni, uint16_t ciljni, int32_t sirina, int32_t visina, int32_t globina,
                       uint32_t zastavice, plat::HANDLE* ikona, uint16_t jezikVira);
T_KODA LTXVrniBitnoSlikoJezika(uint16_t izvorni, uint16_t ciljni, int32_t sirina, int32_t visina,
                               int32_t globina, uint32_t zastavice, plat::HANDLE* ikona, uint16_t jezikVira);
T_KODA LTXVrniBitnoSlikoPara(const uint8_t identifikator[16], int32_t sirina, int32_t visina, int32_t globina,
                             uint32_t zastavice, plat::HANDLE* ikona, uint16_t jezikVira);

// Where the two language icons of a pair icon go: margins of a sixteenth,
// each icon 11/12 wide and 7/12 high of the free square, the source at the
// top left and the target at the bottom right.
struct T_RAZPOREDITEVIKONE {
  int32_t robX, robY, stranica, sirina, visina, drugiX, drugiY;
};
T_RAZPOREDITEVIKONE RazporediIkonoPara(int32_t sirina, int32_t visina);

// Letter class of a byte of UTF-8 text (0..39).
uint32_t VrniRazredCrke(uint8_t bajt);
// How typical of Slovenian the zero-terminated UTF-8 text looks by its letter
// trigrams and short words: 0 to 100. Always 0.
T_KODA OceniTrigrame(const char* besedilo, uint8_t* ocena);
// The same for wide text (up to the length or a 0), 8-bit text in code page
// 1250 and internal entity text, lower-cased under the locale first.
T_KODA LTXOceniJezik(const char16_t* besedilo, uint64_t dolzina, uint8_t* ocena, plat::LCID lokal);
T_KODA LTXOceniJezik1250(const char* besedilo, uint64_t dolzina, uint8_t* ocena, plat::LCID lokal);
T_KODA LTXOceniJezikSgml(const char* besedilo, uint64_t dolzina, uint8_t* ocena, plat::LCID lokal);

// The trigram tables (trigrami_tabela.cpp, derived from Slovenian text by
// tools/trigrami): bit (c3 mod 8) of byte 200*c1 + 5*c2 + c3/8.
extern const uint8_t kTrigramiDolgihBesed[8000];
extern const uint8_t kKratkeBesede[8000];
