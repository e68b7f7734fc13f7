// The paragraph drivers: a paragraph of UTF-16 text is cut into chunks,
// each chunk converted into internal text with its predefined cuts, run
// through one level's chunk operation, mapped back onto the paragraph and
// appended to the caller's results. The results are appended to, never
// cleared. One flat pair of operations per level.
#pragma once

#include <cstdint>

#include "engine/interface/ltx_odstavek.h"
#include "engine/interface/ltx_rezultati.h"
#include "engine/interface/ltx_stopnje.h"

// One paragraph: 0, the level's failure code, or 0x01200020 when stopped
// (the chunks before stay appended); 0x81200001 when memory runs out. The
// stop comes from the stages' stop question or, before each chunk, from the
// process's stop request or the object's deadline (LTXNastaviMejeObjekta).
// Once the results hold the object's largest number of error entries, the
// driver cuts them there and ends with 0.
T_KODA LTXRazreziOdstavek(RLTXRezalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek);
T_KODA LTXOznaciOdstavek(RLTXOznacevalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek);
T_KODA LTXAnalizirajOdstavek(RLTXAnalizator* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek);
T_KODA LTXPreveriOdstavek(RLTXPravopisnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek);

// The bounds of an object's next single-paragraph checks: the largest number
// of error entries in the results (UINT64_MAX: none) and the deadline on the
// monotonic clock (plat::GetTickCount64, ms; 0: none); the parse's deadline
// on the same clock and its budget per sentence (ms; 0: none, the default). 0.
T_KODA LTXNastaviMejeObjekta(RLTXRezalnik* objekt, uint64_t najvecNapak, uint64_t rokMs,
                             uint64_t rokRazclenitveMs = 0, uint32_t casPovediMs = 0);

// Many paragraphs in one batch of every stage; paragraph i is appended to
// results record i, and a failure or stop appends nothing for any of them.
T_KODA LTXRazreziOdstavke(RLTXRezalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                          uint64_t n, uint64_t uporabniskaVrednost);
T_KODA LTXOznaciOdstavke(RLTXOznacevalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                         uint64_t n, uint64_t uporabniskaVrednost);
T_KODA LTXAnalizirajOdstavke(RLTXAnalizator* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                             uint64_t n, uint64_t uporabniskaVrednost);
T_KODA LTXPreveriOdstavke(RLTXPravopisnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                          uint64_t n, uint64_t uporabniskaVrednost);

// Creating, opening and releasing engine objects of each level (the release
// operations are one: Zapri, then delete).
T_KODA LTXOdpriRezalnik(RLTXRezalnik** objekt, const T_LTXJEZIKOVNIPAR* par);
T_KODA LTXOdpriRezalnikZaJezik(RLTXRezalnik** objekt, uint16_t izvorni, uint16_t ciljni);
T_KODA LTXOdpriOznacevalnik(RLTXOznacevalnik** objekt, const T_LTXJEZIKOVNIPAR* par);
T_KODA LTXOdpriOznacevalnikZaJezik(RLTXOznacevalnik** objekt, uint16_t izvorni, uint16_t ciljni);
T_KODA LTXOdpriAnalizator(RLTXAnalizator** objekt, const T_LTXJEZIKOVNIPAR* par);
T_KODA LTXOdpriAnalizatorZaJezik(RLTXAnalizator** objekt, uint16_t izvorni, uint16_t ciljni);
T_KODA LTXOdpriPravopisnik(RLTXPravopisnik** objekt, const T_LTXJEZIKOVNIPAR* par);
T_KODA LTXOdpriPravopisnikZaJezik(RLTXPravopisnik** objekt, uint16_t izvorni, uint16_t ciljni);
T_KODA LTXSprostiRezalnik(RLTXZbirka* objekt);
T_KODA LTXSprostiOznacevalnik(RLTXZbirka* objekt);
T_KODA LTXSprostiAnalizator(RLTXZbirka* objekt);
T_KODA LTXSprostiModul(RLTXZbirka* objekt);
