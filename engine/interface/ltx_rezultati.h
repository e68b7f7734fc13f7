// T_LTXREZULTATI: what a caller gets back from the paragraph drivers: flat
// arrays of paragraphs, sentences, words, readings and errors with indexes
// between them, and a pool of UTF-16 suggestion texts. Each chunk's paragraph
// data are appended with their indexes shifted into the whole record and
// their word positions shifted into the paragraph text.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/lexicon/oznaka_besede.h"

class RLTXZbirka;
class RLTXPodatkiOdstavka;

struct T_LTXREZODSTAVEK {
  uint64_t prviStavek, konecStavkov;
};

struct T_LTXREZSTAVEK {
  uint64_t prvaBeseda, konecBesed;
  uint64_t prvaNapaka, konecNapak;  // empty at the error count of the time when none
  int32_t vrstaStavka;              // from the sentence's analysis string
};

// Word flags.
enum : uint32_t {
  BESEDA_ZNAK = 1,         // punctuation or another sign
  BESEDA_BREZ_OZNAKE = 2,  // no covering reading has a tag whose 19th place is not "x"
};

struct T_LTXREZBESEDA {
  uint64_t zacetek, konec;  // UTF-16 positions in the paragraph text
  uint64_t prvaOznaka, konecOznak;
  uint32_t zastavice;
};

struct T_LTXREZOZNAKA {
  int32_t idGesla;
  int32_t idOznake;       // with the stages' marks
  uint64_t steviloBesed;  // words covered
  uint64_t prviId, konecId;  // the further description ids in the record's id array
};

struct T_LTXREZNAPAKA {
  int32_t vrstaNapake;  // VrstaNapake, 0 to 133
  uint64_t prvaBeseda, konecBesed;
  uint8_t raven;
  int32_t vrstaZamenjave;
  uint64_t predlog;  // offset in the suggestion pool, 0 none
};

// A position correction for PopraviOdmike: text at `stari` now lies at `novi`.
struct T_LTXPARODMIKOV {
  uint64_t novi, stari;
};

struct T_LTXREZULTATI {
  uint64_t steviloOdstavkov = 0;
  T_LTXREZODSTAVEK* odstavki = nullptr;
  uint64_t steviloStavkov = 0;
  T_LTXREZSTAVEK* stavki = nullptr;
  uint64_t steviloBesed = 0;
  T_LTXREZBESEDA* besede = nullptr;
  uint64_t steviloOznak = 0;
  T_LTXREZOZNAKA* oznake = nullptr;
  uint64_t steviloIdOpisov = 0;
  int32_t* idOpisov = nullptr;
  uint64_t steviloNapak = 0;
  T_LTXREZNAPAKA* napake = nullptr;
  uint64_t dolzinaPredlogov = 0;   // units used, zeros included; at least 1
  char16_t* predlogi = nullptr;    // starts with the empty text at offset 0

  // All counts 0, no arrays, a pool of one 0; 0 (0x81200001 when the pool
  // cannot be allocated).
  T_KODA Vzpostavi();
  // Counts to 0 and the pool back to the empty text; the blocks stay. 0.
  T_KODA Pocisti();
  // Frees every block; Vzpostavi before further use. 0.
  T_KODA Sprosti();
  // Keeps only the first n error entries (fewer: nothing changes); the
  // sentences' error ranges are cut to them.
  void OdreziNapake(uint64_t n);
  // Moves word positions for callers that removed stretches of text: the
  // pairs ascend by old position, the words are in text order. 0.
  T_KODA PopraviOdmike(const T_LTXPARODMIKOV* pari, uint64_t n);
};

// Appends a chunk's paragraph data (word offsets already UTF-16 positions of
// the chunk) with `zacetek` as the chunk's start in the paragraph. With an
// engine object the word flags look at the readings' tags. Error entries
// whose words lie outside the chunk's words are not written. 0, or 0x81200001
// when an array cannot grow (the record is then unchanged).
T_KODA DodajRezultateKosa(RLTXZbirka* objekt, uint64_t zacetek, RLTXPodatkiOdstavka& podatki,
                          T_LTXREZULTATI& rezultati);

// Readings prepared as empty (entry 0, tag -1, nothing covered, no ids) and
// their continuations freed; 0.
T_KODA LTXPripraviOznake(TOznakaBesede* oznake, uint64_t n);
T_KODA LTXSprostiOznake(TOznakaBesede* oznake, uint64_t n);

// The sentence type of an analysis string (null: no analysis).
int32_t VrstaStavka(const char* analiza);
