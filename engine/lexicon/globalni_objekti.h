// The process-wide objects that the engine takes without ever creating them.
// They are defined in one translation unit (globalni_objekti.cpp) in this
// order, built before main runs and, where they have a destructor, destroyed
// in the reverse order after it returns:
//  1   ZaklepPogona: the engine lock, an unnamed mutex handle, never closed;
//  2   TabelaJezikovnihParov: the engine's language-pair table, empty;
//  3   OdsekPravopisnika: the rule checker fills its shared tables once under it;
//  4-9 OdsekAnalize[SL, EN, SQ, HR, FR, DE]: each analyser class fills its
//      tables once under its own;
//  10-99 SkupniPodatkiZbirk[PAR_SLSL .. PAR_HRHR]: per pair the shared and
//      the user dictionary, the tag lock, the use-count lock and the user
//      dictionary's lock (a reader-writer lock that cannot fail);
//  100-102 the process mutex, the crash lock and the private heap, which live
//      in the base library (ProcesniMutex, ZaklepIzjem, VrniKopico) and are
//      made here, in their place in the order, by their first use.
// A lock that cannot be created ends the process before main with a message
// on standard error: no section ever runs without its lock.
#pragma once

#include "base/core/din_tabela.h"
#include "base/core/sinhronizator.h"
#include "engine/lexicon/jezikovni_par.h"
#include "engine/lexicon/skupni_podatki.h"
#include "platform/types.h"

enum T_JEZIKANALIZE : uint32_t { ANALIZA_SL, ANALIZA_EN, ANALIZA_SQ, ANALIZA_HR, ANALIZA_FR, ANALIZA_DE,
                                 STEVILO_ANALIZ };

extern plat::HANDLE ZaklepPogona;
extern RDinTabela<T_LTXJEZIKOVNIPAR> TabelaJezikovnihParov;
extern RNevarenOdsek OdsekPravopisnika;
extern RNevarenOdsek OdsekAnalize[STEVILO_ANALIZ];
extern T_SKUPNIPODATKIZBIRKE SkupniPodatkiZbirk[STEVILO_PAROV];

// True when every lock above and the base library's process mutex, crash
// lock and private heap exist.
bool GlobalniObjektiObstajajo();

// Ends the process with exit code 1 and a line on standard error naming the
// objects when `obstajajo` is false; does nothing otherwise.
void ZahtevajGlobalneObjekte(bool obstajajo);
