// Proper-name candidates at a token of a tagged text (company names, first
// names with surnames, names of places and institutions), and two routines
// over the parser's bracketed analysis strings: assembling a sentence's
// analysis from its clauses and rewriting an analysis into a normal form.
#pragma once

#include <cstddef>
#include <cstdint>

class PrPodatkiBesedila;
class PrZbirka;

struct T_KANDIDATIMENA {
  int32_t vrsta;          // 1 a multi-word name, 2 a single reading's own name
  int32_t steviloBesed;   // tokens covered
  int32_t ocena;          // score (kind 2: 1 text from a description, 0 a lemma)
  int32_t izvor;          // 0; 1 with a following word or noun; 2 with a capitalised token
  char besedilo[500];     // words separated by single spaces
};

// The candidates of the readings of a token; at most `kapaciteta` are
// written. Their number (0 for a token index outside the text).
int32_t PredlagajLastnaImena(const PrPodatkiBesedila* podatki, int32_t beseda, const char* besedilo,
                             PrZbirka* zbirka, T_KANDIDATIMENA* kandidati, int32_t kapaciteta);

// The analysis string of a sentence (an entry of the paragraph level, whose
// clauses are entries of the sentence level) from its clauses' analyses,
// with references to other clauses expanded. 0; -1 a reference to a missing
// or already used clause or alternative; -2 the output does not fit. On
// failure the output is empty.
int32_t SestaviAnalizoPovedi(const PrPodatkiBesedila* podatki, int32_t poved, char* izhod, int32_t dolzina,
                             int32_t zOznacenimi, int32_t zAlternativami);

// The normal form of an analysis string into a buffer of `dolzina` bytes:
// 0, or -1 when it does not fit (the output is then empty).
int32_t NormalizirajAnalizo(const char* analiza, char* izhod, size_t dolzina);
