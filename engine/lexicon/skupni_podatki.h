// T_SKUPNIPODATKIZBIRKE: the data that every lexicon object of one language
// pair shares, one process-wide block per pair (globalni_objekti.h). The two
// dictionaries and the three locks are built when the process starts, in the
// order of the fields, and destroyed in the reverse order when it ends; the
// plain fields start at 0 and nothing writes them at start (the blocks lie
// in zeroed memory that the process touches only when a pair loads). The
// lexicon's loader fills the frequent-word cache, the tag table and the
// whole-file image (zbirka2.h).
#pragma once

#include <cstdint>
#include <shared_mutex>

#include "base/core/sinhronizator.h"
#include "engine/lexicon/deljeni_bloki.h"
#include "engine/lexicon/indeks_oznak.h"
#include "engine/lexicon/oznaka_besede.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka0.h"

struct T_SKUPNIPODATKIZBIRKE {
  // Readings of the frequent words: STEVILO_POGOSTIH_BRANJ records (private
  // heap, zeroed) from the pair's load to its release, else null. An array
  // here would be written whole for every pair at start (the records'
  // initialisers), 5.8 MB before main.
  TOznakaBesede* branja = nullptr;
  uint64_t stevila[STEVILO_POGOSTIH];            // readings per frequent word
  uint64_t prviIndeksi[STEVILO_POGOSTIH];        // first reading of each
  // The interned tags; zero bytes behind the table keep every read inside.
  char tabelaOznak[VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK];
  int32_t stanjeNalaganja = 0;     // 0 not loaded, 1 loading, 2 loaded
  uint64_t identiteta = 0;         // identity of the current load (PrZbirka::IdentitetaPodatkov)
  int32_t steviloUporabnikov = 0;  // use count, under zaklepUporabnikov
  uint8_t* slikaZbirke = nullptr;  // whole-file image of the data file (private heap), or null
  uint64_t velikostSlike = 0;
  // The ids of the ending table's tags (private heap), interned once per
  // load and shared by the pair's lexicon objects; null when not loaded.
  int32_t* idOznakKoncnic = nullptr;
  PrUporabniskiSlovar skupniSlovar;       // shared, read-only
  PrUporabniskiSlovar uporabniskiSlovar;  // the user's, writable
  RNevarenOdsek zaklepOznak;              // the tag table; handed to the loader
  RIndeksOznak indeksOznak;               // over the tag table, under zaklepOznak
  RDeljeniBloki bloki;                    // the data file's blocks read from disk
  RNevarenOdsek zaklepUporabnikov;        // the use count, loading and clearing
  std::shared_mutex zaklepSlovarja;       // the user dictionary: look-ups share, additions alone
};

// The language pairs (source, target) in the order of their blocks.
enum T_JEZIKOVNIPAR : uint32_t {
  PAR_SLSL, PAR_SLEN, PAR_SLSQ, PAR_SLDE,
  PAR_ENSL, PAR_ENEN, PAR_ENSQ,
  PAR_SQSL, PAR_SQEN, PAR_SQSQ,
  PAR_FRSL, PAR_FREN, PAR_FRFR,
  PAR_DESL, PAR_DEEN, PAR_DEDE,
  PAR_HRSL, PAR_HRHR,
  STEVILO_PAROV
};
