// The Slovenian personal pronoun for a descriptor: letter 0 person ('p'
// first, 'd' second, 'v' polite, else third), 1 gender ('m', 'z', else
// neuter), 2 number ('e' singular, else plural), 4 case (i, r, d, t, m, o),
// 9 'd' for the short (clitic) form, 10 's' for the reflexive pronoun.
#pragma once

#include "engine/rules/predlog.h"

void DodajOsebniZaimek(RPredlog& predlog, const char* opis);
