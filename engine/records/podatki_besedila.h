// PrPodatkiBesedila: everything the engine knows about one chunk of text,
// passed from stage to stage: the words (tokens) with their byte spans and
// kinds, the sentences (or, in the analysis view, the clauses), the paragraph
// entries, every reading of every word and a pool of texts.
//
// Each level is a set of parallel arrays on the private heap with a capacity
// and a count. The entry at index `count` always exists: a stage fills it and
// then commits it with the level's Dodaj* operation, which makes room for the
// next one first. Texts live in the pool, named by their byte offset; offset
// 0 is the empty text and means "none".
//
// The capacities are what the stages see; the arrays behind them may be
// larger. Set-up (Vzpostavi) and growth reuse arrays that already have room,
// so a record reused chunk after chunk allocates only when a chunk needs
// more than any before it, and a copy into a reused record costs no
// allocation. The readings array reads as zeros when allocated and is never
// cleared at set-up; a large one is not written to get there (its pages are
// given back to the system and come back as zero pages when first used), and
// releasing it reads only its pages in use, so a record costs the memory its
// chunks use, whether new or reused. The record owns the pool, all arrays
// and every reading's continuation; it is never copied implicitly (Kopiraj
// makes a deep copy).
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/records/sgml.h"
#include "engine/lexicon/oznaka_besede.h"

class PrZbirka;

// Token kinds of word entries; a negative kind -1 - i names the chunk's
// i-th predefined cut.
enum T_VRSTABESEDE : int32_t {
  VB_NAVADNA = 0,
  VB_URL = 1,
  VB_IP = 2,
  VB_EPOSTA = 3,
  VB_SMESKO = 9,
  VB_ULOMEK = 10,
  VB_DECIMALNO = 11,
  VB_CAS = 30,
  VB_TELEFON = 41,
  VB_FORMULA = 42,
};

// Word kinds.
enum : int32_t {
  BESEDA_BESEDA = 0,   // word or number
  BESEDA_LOCILO = 1,   // punctuation or another sign
  BESEDA_PIKA = 2,     // a period the segmenter did not take as a sentence end
};

// Quotation flags of paragraph entries.
enum : uint8_t {
  ODSTAVEK_V_NAREKOVAJU = 1,
  ODSTAVEK_ODPRE_NAREKOVAJ = 2,
  ODSTAVEK_ZAPRE_NAREKOVAJ = 4,
};

class PrPodatkiBesedila : public RSgml {
 public:
  // Capacities the segmenter and the paragraph data use for every chunk.
  static constexpr int32_t PRIVZETO_ODSTAVKOV = 100;
  static constexpr int32_t PRIVZETO_STAVKOV = 100;
  static constexpr int32_t PRIVZETO_BESED = 2000;
  static constexpr int32_t PRIVZETO_OZNAK = 60000;
  static constexpr int32_t PRIVZETO_NIZOV = 50000;
  // Levels grow by this many entries.
  static constexpr int32_t KORAK_RASTI = 100;

  // Empty: no arrays, every capacity and count 0. Vzpostavi before use.
  PrPodatkiBesedila() = default;
  virtual ~PrPodatkiBesedila();
  PrPodatkiBesedila(const PrPodatkiBesedila&) = delete;
  PrPodatkiBesedila& operator=(const PrPodatkiBesedila&) = delete;

  // Builds a search-query text from the words of this record, with lemmas
  // and related forms taken from the other record's readings at the same
  // word index; returns 0.
  virtual int32_t TvoriPoizvedbo(const char* besedilo, const PrPodatkiBesedila* drugi,
                                 PrZbirka* zbirka, char* izhod, int32_t velikost,
                                 int32_t filter, int32_t sorodne);

  // (Re)allocates and clears the record for the given capacities; each level
  // gets room for at least one entry. 0, or 0x80A00001 when memory runs out
  // (the record then keeps its old arrays and stays usable).
  T_KODA Vzpostavi(int32_t odstavkov, int32_t stavkov, int32_t besed, int32_t oznak,
                   int32_t bajtovNizov);
  // Vzpostavi with the default capacities.
  T_KODA Vzpostavi() {
    return Vzpostavi(PRIVZETO_ODSTAVKOV, PRIVZETO_STAVKOV, PRIVZETO_BESED, PRIVZETO_OZNAK,
                     PRIVZETO_NIZOV);
  }

  // Makes this record a deep copy of the source's levels; with texts also of
  // its pool and readings (each continuation in a block of its own). 0, or
  // -1 when this record cannot be set up.
  int32_t Kopiraj(const PrPodatkiBesedila& izvor, int32_t zBesedili);

  // Commit the entry at index count of the level (count + 1), first growing
  // the level by KORAK_RASTI entries when the next index would not exist.
  // 0, or 0x80A00001 with the count unchanged.
  T_KODA DodajOdstavek();
  T_KODA DodajStavek();
  T_KODA DodajBesedo();

  // Room for n more bytes in the pool (growth by n + 10,000 bytes).
  T_KODA ZagotoviProstor(int32_t n);
  // Appends the text with its NUL to the pool; its offset, or -1.
  int32_t DodajNiz(const char* niz);
  // The pool text at an offset ("" for an offset outside the pool).
  const char* VrniNiz(int32_t odmik) const;

  // The paragraph kind of the chunk (T_LTXVRSTAODSTAVKA).
  uint32_t vrstaOdstavka = 0;

  // Text pool.
  int32_t kapacitetaNizov = 0;
  int32_t dolzinaNizov = 0;
  char* nizi = nullptr;

  // Readings.
  int32_t kapacitetaOznak = 0;
  int32_t steviloOznak = 0;
  TOznakaBesede* oznake = nullptr;

  // Paragraph entries.
  int32_t kapacitetaOdstavkov = 0;
  int32_t steviloOdstavkov = 0;
  int32_t* prviStavekOdstavka = nullptr;
  int32_t* steviloStavkovOdstavka = nullptr;
  int32_t* besediloOdstavka = nullptr;  // pool offset, 0 none
  uint8_t* zastaviceOdstavka = nullptr;  // ODSTAVEK_* flags

  // Sentence entries (clauses in the analysis view).
  int32_t kapacitetaStavkov = 0;
  int32_t steviloStavkov = 0;
  int32_t* prvaBesedaStavka = nullptr;
  int32_t* steviloBesedStavka = nullptr;
  int32_t* analizaStavka = nullptr;  // pool offset of the bracketed analysis
  int32_t* oznakaStavka = nullptr;   // 1: the syntax rules skip the clause
  uint8_t* vezStavka = nullptr;      // the analyser's link value

  // Word entries.
  int32_t kapacitetaBesed = 0;
  int32_t steviloBesed = 0;
  int32_t* zacetekBesede = nullptr;   // byte offset in the chunk text
  int32_t* dolzinaBesede = nullptr;   // bytes
  int32_t* vrstaBesede = nullptr;     // BESEDA_*
  int32_t* vrstaZetona = nullptr;     // T_VRSTABESEDE
  int32_t* steviloOznakBesede = nullptr;
  int32_t* prvaOznakaBesede = nullptr;
  int32_t* rezervaBesede = nullptr;   // cleared by the tagger
  int32_t* dodatniIdBesede = nullptr; // description id from the parser, 0 none

 private:
  // Frees the continuations of readings [od, do_); of a large range only
  // those on pages in use are read.
  void SprostiNadaljevanja(int32_t od, int32_t do_);
  void SprostiVse();

  // Entries (bytes for the pool) the arrays of each level really hold; never
  // less than the capacity.
  int32_t prostorNizov_ = 0;
  int32_t prostorOznak_ = 0;
  int32_t prostorOdstavkov_ = 0;
  int32_t prostorStavkov_ = 0;
  int32_t prostorBesed_ = 0;
};
