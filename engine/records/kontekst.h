// PrKontekst: the sentence parser's memory of recent phrase descriptions, a
// weighted pool of up to 500 bracketed node texts, each with a key, four
// attribute letters and a weight. The parser adds the phrases it builds and
// asks for the best remembered description that fits given attributes;
// weights change through pending amounts applied once per stored analysis,
// decay after every sentence (halved) and at the end of a text (quartered),
// and descriptions whose weight reaches 0 are dropped.
#pragma once

#include <cstdint>

#include "base/core/koda.h"

class PrZbirka;

// The parser's routine that fills a nine-letter feature record ("-" where
// the group gives nothing) for a phrase group; -1 when it knows no such
// group (engine/parser/skupine.h). The context wants the features that
// agreement reads, so it calls it with steviloIzOznake 1 (a quantity counts
// as third person singular, the head's tag gives the numbers), vrsta 0 (the
// whole group) and the other flags 0.
using T_DOLOCILASTNOSTISKUPINE = int32_t (*)(const char* vozlisce, char* lastnosti, PrZbirka* zbirka,
                                             int32_t steviloIzOznake, int32_t vrsta, int32_t soglasno,
                                             int32_t brezIzvora, int32_t brezSpolaOpisa);

class PrKontekst {
 public:
  static constexpr int32_t KAPACITETA = 500;
  static constexpr int32_t BAJTOV = 50000;

  PrKontekst() = default;
  virtual ~PrKontekst();
  PrKontekst(const PrKontekst&) = delete;
  PrKontekst& operator=(const PrKontekst&) = delete;

  // Keeps the lexicon and empties the context; the first call allocates the
  // entries and the pool. 0, or 0x80A00001 when they cannot be allocated
  // (the context then remembers nothing).
  T_KODA Vzpostavi(PrZbirka* zbirka);
  // Forgets every entry; the arrays and the pool stay.
  void Pocisti();
  // Remembers the node at t under the key (*kljuc). 1: an equal
  // description was renewed (new key, +100 pending); 0: added; -2: all
  // entries in use; -3: the pool is full.
  int32_t DodajOpis(const int32_t* kljuc, const char* t);
  // The n-th best (0 to 4) remembered description that fits the letters
  // (or, for x "M", that holds "(-IMPm:" and the start of t), or null.
  const char* NajdiOpis(int32_t n, const int32_t* kljuc, char x, char a, char b, char d,
                        const char* t);
  // Adds every pending change to its weight.
  void UveljaviUtezi();
  // Halve / quarter every non-zero weight, then compact.
  void PrepoloviUtezi();
  void RazcetrtiUtezi();
  // Drops the text of every entry whose weight and pending change are 0.
  void Stisni();

  PrZbirka* zbirka = nullptr;
  // Set by the parser that owns the context; without it every description
  // other than a PDO one gets the letters "----".
  T_DOLOCILASTNOSTISKUPINE dolociLastnosti = nullptr;
  int32_t kapaciteta = 0;
  int32_t stevilo = 0;  // entries in use, freed slots below it included
  int32_t* kljuci = nullptr;
  char* crka1 = nullptr;  // part of speech ("-" none)
  char* crka2 = nullptr;
  char* crka3 = nullptr;
  char* crka4 = nullptr;
  int32_t* odmiki = nullptr;  // pool offset of the text; 0 marks a free slot
  int32_t* utezi = nullptr;
  int32_t* spremembe = nullptr;  // pending change
  int32_t kapacitetaNizov = 0;
  int32_t dolzinaNizov = 0;
  char* nizi = nullptr;

 private:
  void Razdeli(int32_t delitelj);
};
