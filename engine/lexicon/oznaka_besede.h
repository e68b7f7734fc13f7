// TOznakaBesede: one reading of a word, the element of every reading array
// of the engine (the tagger's readings in the text data, the lexicon's look-up
// results). Further description ids after the first five live in a
// continuation on the private heap that the record's owner frees.
#pragma once

#include <cstdint>

struct TOznakaBesede {
  int32_t idGesla = 0;      // entry id (guessed: 0x80000000 | row; derived: 0xE0000000 | index)
  uint32_t idOznake = 0;    // tag id; bits 31 and 30 are the stages' own marks
  int32_t steviloBesed = 0; // tokens covered (more than 1 for a multi-word unit)
  int32_t opisi[5] = {};    // first further description ids; 0 ends the list
  int32_t* nadaljevanje = nullptr;  // further ids after the five, ended by 0, or null

  // The index-th further description id: 0 to 4 from the record, later ones
  // from the continuation; 0 beyond the list.
  int32_t VrniId(uint64_t indeks) const {
    if (indeks < 5) return opisi[indeks];
    if (nadaljevanje == nullptr || opisi[4] == 0) return 0;
    // Walk the continuation up to the wanted id, never past its closing 0.
    for (const int32_t* id = nadaljevanje;; ++id) {
      if (*id == 0 || static_cast<uint64_t>(id - nadaljevanje) == indeks - 5) return *id;
    }
  }
};
