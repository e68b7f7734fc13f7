// Bounds-checked reads of the word entries, readings and tags of a text data
// record and of the analysis texts, shared by the rule families. Every read
// outside the record's arrays answers as for a missing entry, so a rule never
// reads past the data it was given.
#pragma once

#include <cstdint>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"

namespace besede {

// The accessors below are called for every word and reading by every rule
// family, so they are inline.
inline bool Obstaja(const PrPodatkiBesedila* p, int32_t i) { return p && i >= 0 && i < p->steviloBesed; }
// Non-zero separator flag (punctuation, sign or a period token).
inline bool JeLocilo(const PrPodatkiBesedila* p, int32_t i) { return Obstaja(p, i) && p->vrstaBesede[i] != 0; }
inline int32_t Zacetek(const PrPodatkiBesedila* p, int32_t i) { return Obstaja(p, i) ? p->zacetekBesede[i] : 0; }
inline int32_t Dolzina(const PrPodatkiBesedila* p, int32_t i) { return Obstaja(p, i) ? p->dolzinaBesede[i] : 0; }
inline int32_t SteviloBranj(const PrPodatkiBesedila* p, int32_t i) {
  if (!Obstaja(p, i)) return 0;
  const int32_t prvo = p->prvaOznakaBesede[i], n = p->steviloOznakBesede[i];
  if (prvo < 0 || n <= 0 || prvo > p->steviloOznak || n > p->steviloOznak - prvo) return 0;
  return n;
}
// Index of the word's reading k in the reading array, or -1.
inline int32_t IndeksBranja(const PrPodatkiBesedila* p, int32_t i, int32_t k) {
  return k >= 0 && k < SteviloBranj(p, i) ? p->prvaOznakaBesede[i] + k : -1;
}
// The word's reading k, or null.
inline const TOznakaBesede* Branje(const PrPodatkiBesedila* p, int32_t i, int32_t k) {
  const int32_t j = IndeksBranja(p, i, k);
  return j < 0 ? nullptr : &p->oznake[j];
}
// The word's text in the chunk (not terminated), or "".
const char* Besedilo(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// The word reads as t: exactly, or ignoring ASCII case.
bool Je(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t);
bool JeTocno(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t);
// Word i ends exactly where word j starts.
bool Sosednji(const PrPodatkiBesedila* p, int32_t i, int32_t j);
// Word i is a quotation mark: Slovenian quotes with »«, „“ and "" (and
// their single forms); the segmenter gives each mark as a token of its own.
bool JeNarekovaj(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// Word i stands alone between quotation marks written against it ("»bg«"):
// the text is quoted, not used, and its letters are as the writer quotes them.
bool NavedenaBeseda(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// Word i is written in capitals only, or has a capital initial and directly
// follows another word (no punctuation between): in running text such a
// word is a name or the label of a command ("kliknite Uredi", "ZAPRI lahko
// združi"), never a verb form in use.
bool JeNapis(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// Word i is written in capitals only (two letters at least).
bool SameVelike(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// Word i is the "da" that closes a compound conjunction ("češ da",
// "namesto da", "kot da", "ne da bi", "samo da", "le da", "tako da"): the
// comma goes before the conjunction's first word, none between.
bool DaSestavljenegaVeznika(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);
// Word i is an indefinite pronoun with "koli", written together
// ("karkoli", "komurkoli") or apart ("kar koli").
bool JeZKoli(const char* besedilo, const PrPodatkiBesedila* p, int32_t i);

// A reading given by the similar-word search ('y', 'Y' at letter 18): a
// guess at another word, which the spelling rules report.
inline bool JePodobnica(const char* oznaka) {
  int32_t n = 0;
  while (n < 18 && oznaka[n]) ++n;
  return n == 18 && (oznaka[18] == 'y' || oznaka[18] == 'Y');
}

// The 19-letter tag of a reading; an empty tag for a negative or unknown id.
inline const char* Oznaka(PrZbirka* zbirka, const TOznakaBesede* b) {
  if (zbirka == nullptr || b == nullptr || static_cast<int32_t>(b->idOznake) < 0) return "";
  const char* t = zbirka->VrniOznako(b->idOznake & 0x3FFFFFFFu);
  return t ? t : "";
}
// The tag of the word's first reading ("" without one).
inline const char* OznakaPrvega(PrZbirka* zbirka, const PrPodatkiBesedila* p, int32_t i) {
  return Oznaka(zbirka, Branje(p, i, 0));
}
// Whether some valid reading of word w passes the test (given its tag).
template <typename Pogoj>
bool KateroBranje(PrZbirka* zbirka, const PrPodatkiBesedila* p, int32_t w, Pogoj&& pogoj) {
  for (int32_t r = 0; r < SteviloBranj(p, w); ++r) {
    const TOznakaBesede* x = Branje(p, w, r);
    if (x && static_cast<int32_t>(x->idOznake) >= 0 && pogoj(Oznaka(zbirka, x))) return true;
  }
  return false;
}
// The analysis text of sentence s ("" when it has none or s lies outside
// the record).
inline const char* AnalizaStavka(const PrPodatkiBesedila* p, int32_t s) {
  if (p == nullptr || s < 0 || s >= p->steviloStavkov || p->analizaStavka == nullptr || p->analizaStavka[s] == 0)
    return "";
  return p->VrniNiz(p->analizaStavka[s]);
}
// Letter n of a tag or an analysis text: 0 past its end.
inline char Znak(const char* t, int32_t n) {
  if (t == nullptr || n < 0) return 0;
  for (int32_t k = 0; k < n; ++k)
    if (t[k] == 0) return 0;
  return t[n];
}
// A generated form that is one: neither null, empty nor "*" (no form).
bool ImaObliko(const char* oblika);
// A tag into a buffer of 20: padded with '-' to 19 letters, then a 0.
void KopirajOznako(char* cilj, const char* oznaka);
// A word before which the preposition "z" is written "s" (its first letter
// is voiceless: c, f, h, k, p, q, s, t, "č", "š", either case).
bool ZahtevaS(const char* beseda);
// Where word w's index stands in an analysis before konec: "[w]", or "[w,"
// in a group (the first form looked for first); null when it does not.
const char* IndeksBesede(const char* od, const char* konec, int32_t w);
// The parse node that follows word w (its absolute index written "[w]", or
// "[w," in a group) in the first analysis of the text (before its '&');
// null when there is none.
const char* VozlisceZaBesedo(const char* analiza, int32_t w);

}  // namespace besede
