// The copies of clause candidates that the state extension makes at every
// member it tries: each try copies the candidate once and drops the copy
// when the try ends, so the copies come from a free list.
#pragma once

#include "engine/parser/stanje_analize.h"
#include "engine/parser/zaloga.h"

using RZalogaKandidatov = RZaloga<T_STANJE_ANALIZE>;
using RKandidat = RIzZaloge<T_STANJE_ANALIZE>;
