// Bounds-checked reads of the word entries, readings and tags of a text data
// record and of the analysis texts, shared by the rule families. Every read
// outside the record's arrays answers as for a missing entry, so a rule never
// reads past the data it was given.
#pragma once

#include <cstdint>

class PrPodatkiBesedila;
class PrZbirka;
struct TOznakaBesede;

namespace besede {

bool Obstaja(const PrPodatkiBesedila* p, int32_t i);
// Non-zero separator flag (punctuation, sign or a period token).
bool JeLocilo(const PrPodatkiBesedila* p, int32_t i);
int32_t Zacetek(const PrPodatkiBesedila* p, int32_t i);
int32_t Dolzina(const PrPodatkiBesedila* p, int32_t i);
int32_t SteviloBranj(const PrPodatkiBesedila* p, int32_t i);
// The word's reading k, or null.
const TOznakaBesede* Branje(const PrPodatkiBesedila* p, int32_t i, int32_t k);
// Index of the word's reading k in the reading array, or -1.
int32_t IndeksBranja(const PrPodatkiBesedila* p, int32_t i, int32_t k);
// The word's text in the chunk (not terminated), or "".
const char* Besedilo(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// The word reads as t: exactly, or ignoring ASCII case.
bool Je(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t);
bool JeTocno(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t);
// Word i ends exactly where word j starts.
bool Sosednji(const PrPodatkiBesedila* p, int32_t i, int32_t j);

// The 19-letter tag of a reading; an empty tag for a negative or unknown id.
const char* Oznaka(PrZbirka* zbirka, const TOznakaBesede* b);
// The tag of the word's first reading ("" without one).
const char* OznakaPrvega(PrZbirka* zbirka, const PrPodatkiBesedila* p, int32_t i);
// Letter n of a tag or an analysis text: 0 past its end.
char Znak(const char* t, int32_t n);
// A generated form that is one: neither null, empty nor "*" (no form).
bool ImaObliko(const char* oblika);
// A tag into a buffer of 20: padded with '-' to 19 letters, then a 0.
void KopirajOznako(char* cilj, const char* oznaka);

}  // namespace besede
