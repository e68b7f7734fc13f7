// The engine's flat interface in one header: set-up and shutdown, pairs and
// names, texts and options, engine objects, paragraph drivers and results,
// the loader thread.
#pragma once

#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_besedila.h"
#include "engine/interface/ltx_gonilniki.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_niti.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/ltx_rezultati.h"
