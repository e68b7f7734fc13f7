// RCiscenje: the reading pruning of one sentence (PrAnaliza1::OcistiOznake).
//
// Before a sentence is cut into clauses, readings that the word's spelling,
// its neighbours or the lexicon's flags rule out are marked removed: short
// words that are not abbreviations, accent-marked forms, proper-name readings
// of lower-case words and common readings of capitalised ones, single-token
// readings under a multi-word unit, fixed expressions, and the language's
// two-word and three-word rules. Nothing is scored; each rule removes readings
// or leaves them. The steps run in a fixed order, each over the whole
// sentence, and every step sees the removals of the steps before it.
//
// The object is a view of the analyser's current sentence and lives for one
// call; it owns nothing. Its steps are grouped by kind over several files:
// ciscenje.cpp (driver, word-form rules), ciscenje_glagoli.cpp (verb
// readings), ciscenje_polozaji.cpp (per-position hooks and the shared
// dictionary), ciscenje_zacetnice.cpp (capitalisation and names),
// ciscenje_locila.cpp (readings next to punctuation) and ciscenje_enote.cpp
// (units after numbers, multi-word units, "ki" clauses).
//
// Positions count from the sentence's first word; every read goes through the
// analyser's bounds-checked accessors, and the rules themselves stay inside
// the sentence unless a rule looks at the text around it on purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace ciscenje {

// The tag matches the pattern from its start: '.' matches any letter, every
// other pattern letter must equal the tag's letter (a short tag reads '-'
// past its end). "Sx" is every tag that begins so, "S.s" every noun with
// letter 2 's'.
inline bool Ustreza(const char* oznaka, const char* vzorec) {
  for (int32_t k = 0; vzorec[k] != 0; ++k)
    if (vzorec[k] != '.' && oznaka::Crka(oznaka, k) != vzorec[k]) return false;
  return true;
}

// The letter is one of the letters of the set (never the terminating NUL).
inline bool JeMed(char c, const char* nabor) {
  for (; *nabor; ++nabor)
    if (*nabor == c) return true;
  return false;
}

// Classes the agreement rules test again and again: an adjective that can
// modify a noun (type other than 'g'), an ordinal or collective numeral
// written as a word, a pronoun used as an adjective ('p') or as a noun ('s').
inline bool PridevnikPrilastek(const char* t) { return oznaka::Crka(t, 0) == 'P' && oznaka::Crka(t, 1) != 'g'; }
inline bool StevnikBesedni(const char* t) {
  return oznaka::Crka(t, 0) == 'K' && JeMed(oznaka::Crka(t, 1), "vd") && oznaka::Crka(t, 5) == 'b';
}
inline bool ZaimekPS(const char* t) { return oznaka::Crka(t, 0) == 'Z' && JeMed(oznaka::Crka(t, 10), "ps"); }

// Tokens a reading covers, at least one: a corrupt count of 0 or less never
// makes a rule look at the word itself or before it.
inline int32_t Pokritih(const TOznakaBesede& b) { return b.steviloBesed > 1 ? b.steviloBesed : 1; }

class RCiscenje {
 public:
  explicit RCiscenje(PrAnaliza1& analiza);

  // All steps in their order.
  void Izvedi();

  // --- reading helpers over the current sentence ---
  int32_t Branj(int32_t p) const { return a.SteviloBranj(p); }
  const TOznakaBesede* B(int32_t p, int32_t r) const { return a.Branje(p, r); }
  bool Zivo(int32_t p, int32_t r) const {
    const TOznakaBesede* b = a.Branje(p, r);
    return b != nullptr && PrAnaliza1::Zivo(*b);
  }
  // Tag text of a reading ("" for none).
  const char* T(int32_t p, int32_t r) const {
    const TOznakaBesede* b = a.Branje(p, r);
    return b ? a.Oznaka(*b) : "";
  }
  char Crka(int32_t p, int32_t r, int32_t k) const { return oznaka::Crka(T(p, r), k); }
  // The word has a live reading whose tag matches the pattern.
  bool ImaZivo(int32_t p, const char* vzorec) const;
  // Removes (the last live reading stays) every live reading of the word
  // whose tag matches the pattern and, when given, covers that many tokens.
  void Odstrani(int32_t p, const char* vzorec, int32_t tokov = 0);
  void OdstraniBranje(int32_t p, int32_t r) { a.OdstraniOznakoBesede(p, r, 0); }
  // Entry flags of a reading's entry (VrniZastaviceGesla).
  int32_t ZastaviceGesla(int32_t p, int32_t r) const;

  // --- word helpers ---
  bool Je(int32_t p, const char* literal) const { return a.JeBeseda(p, literal) != 0; }
  template <size_t N>
  bool JeEnaOd(int32_t p, const char* const (&seznam)[N]) const {
    for (const char* s : seznam)
      if (a.JeBeseda(p, s)) return true;
    return false;
  }
  bool Beseda(int32_t p) const { return a.Beseda(p) >= 0 && a.VrstaBesede(p) == BESEDA_BESEDA; }
  // Positions inside the sentence; a word after p inside the sentence, and
  // a word after p anywhere in the input text.
  bool VPovedi(int32_t p) const { return p >= 0 && p < n; }
  bool ImaNaslednjo(int32_t p) const { return p + 1 < n; }
  bool NaslednjaVBesedilu(int32_t p) const { return a.Beseda(p + 1) >= 0; }
  // Letter tests on the word's text (false for an empty word).
  bool ZVeliko(int32_t p) const;
  bool ZMalo(int32_t p) const;
  bool VseVelike(int32_t p) const;
  bool VseMale(int32_t p) const;
  bool VelikaInMale(int32_t p) const;
  bool Vsebuje(int32_t p, char c) const;
  bool VsebujeNiz(int32_t p, const char* niz) const;
  bool ZacneZ(int32_t p, const char* niz) const;
  // All readings of the word belong to one entry.
  bool EnoGeslo(int32_t p) const;
  // Offset of the word's text in the chunk, -1 outside the input.
  int32_t Zacetek(int32_t p) const;
  // A blank (space, tab, line end or "&nbsp;") stands right before the word.
  bool PresledekPred(int32_t p) const;

  PrAnaliza1& a;
  PrZbirka* zbirka;
  const int32_t n;          // words of the sentence
  const uint32_t moznosti;  // option word of the settings (0 without settings)
  const int32_t nacin;      // mode word of the settings
  const int32_t jezik;      // KODA_*

 private:
  // ciscenje.cpp
  void EnocrkovneBesede();          // one-letter words (SL, EN)
  void NaglaseneOblike();           // accent-marked forms (SL)
  void IzloceneOblike();            // readings marked 'z'
  void BesedePoJezikih();           // word rules by language
  void BesedePoJezikihEN(int32_t w);
  void BesedePoJezikihDE(int32_t w);
  void BesedePoJezikihSL(int32_t w);
  bool KotSamostalnik(int32_t w) const;  // "kot" may be the noun here
  void PodobneBesede();             // readings marked 'Y' (mode 1)
  // ciscenje_glagoli.cpp
  void NemskiPredponi();            // German verb particles
  void DeljeneOblike();             // split verb forms
  void GlagoliBrezVezav();          // verb readings without valency
  // ciscenje_polozaji.cpp
  void PoPolozajih();               // language hooks and shared dictionary
  void PraviDaJe(int32_t w);        // "pravi , da" and ", da je"
  void VzorciSlovarja(int32_t w);
  void ZenskoImePredPriimkom(int32_t w);
  // ciscenje_zacetnice.cpp
  void ZacetniceInImena();          // proper and common readings by case
  void MalaZacetnica(int32_t w);
  void VelikaZacetnica(int32_t w);
  void GeslaVelikihCrk(int32_t w);
  void GeslaMesanihCrk(int32_t w);
  bool PridevnikKraja(int32_t p, int32_t r) const;
  void OznaciKotPridevnik(int32_t p, int32_t r);
  bool Ime(int32_t p, int32_t r) const;       // live first-name reading
  bool Priimek(int32_t p, int32_t r) const;   // live surname reading
  bool ImaIme(int32_t p) const;
  bool ImaPriimek(int32_t p) const;
  void ZaporedjaImen();             // capitalised sequences (names)
  void NaslovVelikihCrk();          // capital heading
  // ciscenje_locila.cpp
  void PredlogiPredLocili();
  void VezniskiZaBesedo();
  void VeznikZaBesedo(int32_t c);
  void CleniZaLocili();
  bool NadaljujeZaLocilom(int32_t c) const;
  bool KoncaSPiko(int32_t p) const;
  // ciscenje_enote.cpp
  void EnoteZaStevili();            // unit nouns after numbers
  void VecbesedneEnote();           // multi-word units win
  bool StalnaZveza(int32_t y) const;
  // The word is one of the alternatives ("a|b|c"; "*" is any word).
  bool JeIzmed(int32_t p, const char* alternative) const;
  void OdvisniKi();                 // "ki" relative clauses (SL)
};

}  // namespace ciscenje
