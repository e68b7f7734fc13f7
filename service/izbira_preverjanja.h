// The choices a check request makes before the engine runs: the language of
// the text ("language", "auto" with "preferredVariants"), the rule switches
// ("enabledOnly", "enabledRules", "disabledRules"), and the answer language
// from the languages of the program's resources.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "base/core/seznam.h"
#include "base/io/http_zahteva.h"
#include "engine/lexicon/nastavitve.h"

class RJezikiVirov;

constexpr uint16_t JEZIK_SLOVENSCINA = 36;

// The language of a "language" value: the tag's language, or for "auto"
// Slovenian, or the first Slovenian tag among the comma-separated
// "preferredVariants" (null or empty: none).
int32_t IzberiJezik(const char16_t* jezik, uint64_t dolzina, const char16_t* variante,
                    uint64_t dolzinaVariant);

// Whether "enabledOnly" is in force: "true" without regard to case, or a
// number value other than 0. A missing value (null) is not.
bool VeljaSamoIzbrana(const char16_t* vrednost, uint64_t dolzina);

// The 134 switches (1 = off): all off when only the enabled ones count, else
// the default set with 13 types off; then "enabledRules" switches on and,
// unless only the enabled ones count, "disabledRules" switches off. A null
// list is absent.
void NastaviStikala(uint8_t stikala[STEVILO_VRST_NAPAK], bool samoIzbrana,
                    const char16_t* vklopljena, uint64_t dolzinaVklopljenih,
                    const char16_t* izklopljena, uint64_t dolzinaIzklopljenih);

// Sets switch n of every item of a comma-separated list to the value: an item
// is white space, then a decimal number below 134 (its digits up to the first
// other character); other items are skipped.
void UporabiSeznamPravil(uint8_t stikala[STEVILO_VRST_NAPAK], const char16_t* seznam,
                         uint64_t dolzina, uint8_t vrednost);

// The answer language for a language of a request: the resource language
// with the same identifier, else the first one with the same primary
// language; 0 when none.
uint16_t NajdiJezikVirov(const RJezikiVirov& jeziki, int32_t jezik);

// The answer language of a request from its "Accept-Language" header lines
// (names and values are intervals of the head `besedilo`): all values are parsed into
// one list by descending weight (equal weights in order), and the first tag
// that finds a resource language gives it; 2048 when none does. A weight of
// 0 counts like any other.
constexpr uint16_t JEZIK_ODGOVORA_PRIVZETI = 2048;
uint16_t IzberiJezikOdgovora(const char* besedilo, const RSeznam<RRegElHTTPGlava>& glave,
                             const RJezikiVirov& jeziki);

// The status of a check's answer from the engine's result and the result of
// building the answer: 200 when both succeeded; 503 when the check was
// stopped (0x01200020: the process is stopping or the check's time ran out),
// so that no partial list of matches passes for a whole one; 500 for any
// failure of either.
uint32_t StatusPreverjanja(T_KODA preverjanje, T_KODA odgovor);

// Whether a check was large enough that the memory it used should be given
// back to the system at once: a text or an answer of a megabyte or more.
bool JeVelikoPreverjanje(uint64_t znakovBesedila, uint64_t znakovOdgovora);
